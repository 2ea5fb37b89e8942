// Question 3045: item 7 of the slides' context menu, then the publishing dialogs: btn_liunan, a hot spot,
// a double click, a hot spot, btn_xuanzhe and btn_fabu (question 3044 without its btn_all frame). Every
// button records method 1 for the frame it leaves, the backward ones too.
//
// | Frame | Built on first display                                                | Judged                                             | Method | Then                    |
// |-------|-----------------------------------------------------------------------|----------------------------------------------------|--------|-------------------------|
// | 1     | pop-up CPopPPTHdpyj at (23, 361), hidden; blink item 7                | right button down in x 592..998, y 161..312 or x 9..998, y 309..471 | none | the menu opens there |
// | 1     |                                                                       | click of item 7 (btn_hdpyj_07)                     | 1      | menu closed; next frame |
// | 2     | btn_liunan (723, 508) children, blink; btn_quxiao (728, 547)          | btn_liunan / btn_quxiao                            | 1      | frame 3 / frame 1       |
// | 3     | btn_xuanzhe (729, 505); btn_quxiao (812, 504)                         | left button down inside hot spot 0                 | 1      | next frame              |
// | 3     |                                                                       | btn_xuanzhe or btn_quxiao                          | 1      | frame 2                 |
// | 4     | as frame 3                                                            | double click inside hot spot 0                     | 1      | next frame              |
// | 4     |                                                                       | btn_xuanzhe or btn_quxiao                          | 1      | frame 2                 |
// | 5     | as frame 3                                                            | left button down inside hot spot 0                 | 1      | next frame              |
// | 5     |                                                                       | btn_xuanzhe or btn_quxiao                          | 1      | frame 2                 |
// | 6     | btn_xuanzhe (729, 505) children, blink; btn_quxiao (812, 504)         | btn_xuanzhe / btn_quxiao                           | 1      | frame 7 / frame 2       |
// | 7     | btn_fabu (644, 547) children, blink; btn_quxiao (728, 547)            | btn_fabu / btn_quxiao                              | 1      | frame 8 / frame 1       |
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
