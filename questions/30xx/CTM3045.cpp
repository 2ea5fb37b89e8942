// Question 3045: item 7 of the slides' context menu, then the publishing dialogs: btn_liunan, a hot spot,
// a double click, a hot spot, btn_xuanzhe and btn_fabu (question 3044 without its btn_all frame). Every
// button records method 1 for the frame it leaves, the backward ones too.
#include "QuestionFactory.h"
#include "SlidesMenuSteps.h"

using namespace kit;

class CTM3045 : public CSlidesMenuQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (n == 1)
            slidesMenuItem({range(592, 998, 161, 312), range(9, 998, 309, 471)}, 6);
        else
            publishingDialogs(n, 2);
    }
};

REGISTER_QUESTION(CTM3045, 3045)
