// Question 3377: the text-effect format dialog from tab 1 or the text's menu; the third of five options,
// two hot spots, the gradient type "射线" confirmed with the direction button, a hot spot, then close.
#include "ComboBox_Ex.h"
#include "QuestionFactory.h"
#include "TextFormat.h"

using namespace kit;

class CTM3377 : public CTextMenuQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            textEntryFrame(44, openLeftTop(424, 215, 776, 287), 14, kDrawingToolsContext);
            break;
        case 2:
            fiveOptions(3);
            closeBack();
            break;
        case 3:
        case 4:
        case 6:
            hotSpotPage();
            break;
        case 5: {
            CComboBox_Ex* type = combo(CRect(479, 247, 538, 369), {"线性", "射线", "矩形", "路径"}, 0);
            stepButton("btn_fangxiang", 481, 274, next(1), selectionIs(type, 1));
            closeBack();
            break;
        }
        case 7:
            closeStep(go(1, 8));
            break;
        }
    }
};

REGISTER_QUESTION(CTM3377, 3377)
