// Question 3366: program options, opened from the Office menu or by a click (released, or a double click)
// on the frame's hot spot; an option ticked (the tick itself is the step), then OK.
#include "ButtonEx.h"
#include "OptionsDialog.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3366 : public COptionsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        const bool common = optionsStart(n);
        if (n == 1) {
            onLeftUp(hotSpot(0, 1));
            onDoubleClick(hotSpot(0, 1));
        }
        if (common)
            return;
        switch (n) {
        case 3: {
            combo(CRect(310, 129, 507, 265), {"PowerPoint 演示文稿", "启用宏的 PowerPoint演示文稿", "PowerPoint 97-2003 演示文稿"}, 0);
            CButtonEx* box = checkBox(CRect(171, 415, 181, 426));
            judge(box, next(1), checkIs(box, 1));
            leaveButtons(1);
            break;
        }
        case 4:
            okStep(go(1, 5));
            break;
        }
    }
};

REGISTER_QUESTION(CTM3366, 3366)
