// Question 3355: package the presentation for CD as "审计内容" with three options, copied to a folder
// picked in the folder browser (a click, a double click, a click), then OK and Yes.
#include "ButtonEx.h"
#include "PackageForCd.h"
#include "QuestionFactory.h"

using namespace kit;

// Chains the packaging dialogs with a folder view and a closing question. The name and ribbon
// steps come from the base class; the rest is laid out here. Dialogs that come up again, such as
// the copy dialog in frames 5 and 10, reuse their buttons with other outcomes, so the frame number
// tells whether a folder has been chosen.
class CTM3355 : public CPackageQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        // While the folder is still being picked, both buttons return to frame 5; from frame 9 on
        // the first of them moves forward.
        if (n >= 6 && n <= 8)
            buttonRow({{"btn_xuanzhe", 733, 489, go(1, 5)}, {"btn_quxiao", 816, 488, go(1, 5)}});
        switch (n) {
        case 1:
            packageRibbon();
            break;
        case 2:
            packageName("审计内容");
            break;
        case 3: {
            CButtonEx* first = checkBox(CRect(205, 268, 215, 278));
            CButtonEx* second = checkBox(CRect(205, 286, 215, 296));
            CButtonEx* third = checkBox(CRect(205, 369, 215, 379));
            // All three boxes must be ticked together when OK is pressed; the order of ticking
            // plays no part in the condition.
            stepButton("btn_ok", 426, 391, next(1), allOf({checkIs(first, 1), checkIs(second, 1), checkIs(third, 1)}));
            backButton("btn_quxiao", 510, 391, 2);
            break;
        }
        case 4:
            stepButton("btn_copy", 201, 336, go(1, 5));
            backButton("btn_close", 486, 336, 1);
            break;
        case 5:
            stepButton("btn_liunan", 501, 270, go(1, 6));
            // OK leads back to frame 4 here because no folder has been picked; the same button
            // moves on in frame 10.
            buttonRow({{"btn_ok", 417, 294, go(1, 4)}, {"btn_quxiao", 501, 294, go(1, 4)}});
            break;
        case 6:
        case 8:
            onLeftDown(hotSpot(0, 1));
            break;
        case 7:
            onDoubleClick(hotSpot(0, 1));
            break;
        case 9:
            stepButton("btn_xuanzhe", 733, 489, go(1, 10));
            backButton("btn_quxiao", 816, 488, 5);
            break;
        case 10:
            stepButton("btn_ok", 417, 294, go(1, 11));
            backButton("btn_quxiao", 501, 294, 4);
            break;
        case 11:
            stepButton("btn_yes", 392, 349, go(1, 12));
            // Both refusals return to frame 10, where the folder is already chosen, so just the
            // last OK is repeated.
            buttonRow({{"btn_no", 480, 349, go(1, 10)}, {"btn_quxiao1", 569, 349, go(1, 10)}});
            break;
        }
    }
};

REGISTER_QUESTION(CTM3355, 3355)
