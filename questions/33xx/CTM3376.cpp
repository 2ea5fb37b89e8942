// Question 3376: the text-effect format dialog from tab 1 or the text's menu; a hot spot, the alignment
// "中部居中" (the choice itself is the step), both margins 2 cm (with or without a blank), then close.
#include "ComboBox_Ex.h"
#include "EditEx.h"
#include "QuestionFactory.h"
#include "TextFormat.h"

using namespace kit;

class CTM3376 : public CTextMenuQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            textEntryFrame(44, openLeftTop(397, 283, 800, 481), 14, kDrawingToolsContext);
            break;
        case 2:
            hotSpotPage();
            break;
        case 3: {
            CComboBox_Ex* alignment =
                combo(CRect(485, 147, 587, 270), {"顶端对齐", "中部对齐", "底端对齐", "顶部居中", "中部居中", "底部居中"}, 1);
            judgeSelChange(alignment, next(1), selectionIs(alignment, 4));
            closeBack();
            break;
        }
        case 4: {
            CEditEx* top = edit(CRect(437, 303, 497, 317), "0.25厘米");
            CEditEx* bottom = edit(CRect(437, 324, 497, 337), "0.25厘米");
            closeStep(next(1), allOf({textIs(top, {"2厘米", "2 厘米"}), textIs(bottom, {"2厘米", "2 厘米"})}));
            break;
        }
        }
    }
};

REGISTER_QUESTION(CTM3376, 3376)
