// Question 3044: item 7 of the slides' context menu, then the publishing dialogs: btn_all, btn_liunan, a
// hot spot, a double click, a hot spot, btn_xuanzhe and btn_fabu. Every button records method 1 for the
// frame it leaves, the backward ones too.
//
// | Frame | Built on first display                                                | Judged                                        | Method | Then                    |
// |-------|-----------------------------------------------------------------------|-----------------------------------------------|--------|-------------------------|
// | 1     | pop-up CPopPPTHdpyj at (23, 361), hidden; blink item 7                | right button down in x 2..162, y 185..545     | none   | the menu opens there    |
// | 1     |                                                                       | click of item 7 (btn_hdpyj_07)                | 1      | menu closed; next frame |
// | 2     | btn_all (224, 483) children, blink; btn_quxiao (728, 547)             | btn_all / btn_quxiao                          | 1      | frame 3 / frame 1       |
// | 3     | btn_quxiao (728, 547); btn_liunan (723, 508) children, blink          | btn_liunan / btn_quxiao                       | 1      | frame 4 / frame 1       |
// | 4     | btn_xuanzhe (729, 505); btn_quxiao (812, 504)                         | left button down inside hot spot 0            | 1      | next frame              |
// | 4     |                                                                       | btn_xuanzhe or btn_quxiao                     | 1      | frame 3                 |
// | 5     | as frame 4                                                            | double click inside hot spot 0                | 1      | next frame              |
// | 5     |                                                                       | btn_xuanzhe or btn_quxiao                     | 1      | frame 3                 |
// | 6     | as frame 4                                                            | left button down inside hot spot 0            | 1      | next frame              |
// | 6     |                                                                       | btn_xuanzhe or btn_quxiao                     | 1      | frame 3                 |
// | 7     | btn_xuanzhe (729, 505) children, blink; btn_quxiao (812, 504)         | btn_xuanzhe / btn_quxiao                      | 1      | frame 8 / frame 3       |
// | 8     | btn_fabu (644, 547) children, blink; btn_quxiao (728, 547)            | btn_fabu / btn_quxiao                         | 1      | frame 9 / frame 1       |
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
