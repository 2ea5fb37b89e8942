// Question 3068: a vertical text box from either of two tab-2 drop-downs, drawn with the mouse;
// "市场营销的含义" typed into it; its text selected; item 17 of bk_01_11; tab-1 item btn_01_16.
//
// The getter answers with the ribbon of the frame shown, none on frames 2 to 4.
#include "EditEx.h"
#include "QuestionFactory.h"
#include "ShapeDrawnSteps.h"
#include "TabOneRibbon.h"

using namespace kit;
using M = CMenu_PPT07Main;

namespace q3068 {
constexpr CPoint kAnchor { 559, 290 };
constexpr CPoint kSelectTo { 580, 375 };
}  // namespace q3068

class CTM3068 : public CShapeDrawnSteps<CTabOneRibbonQuestion> {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            shapeItems(m_pMenu, 1033, 1181, GetterStyle::FrameSelecting);
            break;
        case 2:
            drawShapeStep();
            break;
        case 3:
            m_pEdit = typedWordsBox(CRect(562, 296, 580, 454), runtime::kVerticalTextBoxTyping);
            judgeChange(m_pEdit, next(1), textIs(m_pEdit, {"市场营销的含义"}));
            break;
        case 4:
            selectArea({.anchor = q3068::kAnchor, .overlayTarget = q3068::kSelectTo,
                        .end = square(q3068::kSelectTo, 30), .outcome = next(1)});
            onMouseMove(crossOver({square(q3068::kAnchor, 30)}));
            break;
        case 5:
            // The text box was drawn from the insert tab, which stays in view.
            m_pMenu2 = tabOneRibbon({&M::BuildPanel_01_11, &M::BuildPanel_01, &M::BuildPanel_02}, 110, 10, 2);
            break;
        case 6:
            m_pMenu3 = tabOneRibbon({&M::BuildPanel_01}, 15, -1);
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CEditEx* m_pEdit { nullptr };
    M* m_pMenu2 { nullptr };
    M* m_pMenu3 { nullptr };
};

REGISTER_QUESTION(CTM3068, 3068)
