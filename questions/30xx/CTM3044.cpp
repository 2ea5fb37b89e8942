// Question 3044: item 7 of the slides' context menu, then the publishing dialogs: btn_all, btn_liunan, a
// hot spot, a double click, a hot spot, btn_xuanzhe and btn_fabu. Every button records method 1 for the
// frame it leaves, the backward ones too.
#include "QuestionFactory.h"
#include "SlidesMenuSteps.h"

using namespace kit;

class CTM3044 : public CSlidesMenuQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (n == 1)
            slidesMenuItem({range(2, 162, 185, 545)}, 6);
        else if (n == 2)
            leadingButton({"btn_all", 224, 483, go(1, 3)}, {728, 547, 1});
        else
            publishingDialogs(n, 3);
    }
};

REGISTER_QUESTION(CTM3044, 3044)
