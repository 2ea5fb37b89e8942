// Question 3349: a new custom show named "审计概念" with two slides picked (the second with Shift) and
// added. The two picking clicks are tested in frame client coordinates, same numbers.
#include "CustomShows.h"
#include "EditEx.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3349 : public CCustomShowQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (n >= 3 && n <= 6)
            backButton("btn_quxiao", 606, 372, 2);
        switch (n) {
        case 1:
            customShowRibbon();
            break;
        case 2:
            stepButton("btn_new", 481, 187, go(1, 3));
            backButton("btn_close", 394, 340, 1);
            break;
        case 3: {
            CEditEx* name = edit(CRect(213, 157, 513, 170), "自定义放映 1");
            onLeftDown(areaClick(openLeftTop(99, 231, 305, 255), next(1), textIs(name, {"审计概念"})));
            break;
        }
        case 4:
            onLeftDown(areaClick(openLeftTop(99, 287, 306, 307), go(1, 5), keyHeld(VK_SHIFT)));
            break;
        case 5:
            stepButton("btn_add", 336, 254, go(1, 6));
            break;
        case 6:
            stepButton("btn_ok", 522, 372, go(1, 7));
            break;
        case 7:
            stepButton("btn_close", 394, 340, go(1, 8));
            break;
        }
    }
};

REGISTER_QUESTION(CTM3349, 3349)
