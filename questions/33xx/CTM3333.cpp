// Question 3333: a custom action button drawn, its text "下一张" typed from the shape's pop-up, then a
// shape style from the drawing tools' format tab.
#include "ActionButtonSteps.h"
#include "EditEx.h"
#include "QuestionFactory.h"

using namespace kit;

// Draws the button and accepts its action dialog unchanged, then works on the shape itself: frame
// 4 opens its text from the pop-up, frame 5 takes the words and frame 6 the style. The two ribbon
// frames keep separate menu pointers, one for the gallery and one for the format tab.
class CTM3333 : public CActionButtonQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            galleryFrame(m_pMenu, 424, 1179, GetterStyle::FrameSelecting);
            break;
        case 2:
            drawingFrame({630, 175}, {813, 302});
            break;
        case 3:
            leadingButton("btn_ok", action::kOk, go(1, 4));
            backButton("btn_quxiao", action::kCancel, 2);
            break;
        case 4:
            m_pPopup = component<CPopPPTTuxing>(g_pfnGetPopPPTTuxing, GetterStyle::LastStored, 23, 361);
            onRightDown(contextMenu(m_pPopup, {openLeftTop(661, 227, 790, 294)}));
            judgeItem(m_pPopup, m_pPopup->m_pItems[3], next(1));
            blink({m_pPopup->m_pItems[3]});
            break;
        case 5:
            m_pText = shapeWordsBox(CRect(678, 242, 767, 282));
            // Judged as the text changes, so the step ends when the words are complete, without a
            // button or a click elsewhere.
            judgeChange(m_pText, next(1), textIs(m_pText, {"下一张"}));
            break;
        case 6:
            // Item 4950 is the one paired with a step. The designated initialisers must follow the
            // order in which the members are declared, or this does not compile.
            ribbonFrame(m_pMenu2,
                        {.builders = {&M::BuildPanel_Art_10, &M::BuildPanel_Art_10_17}, .context = 5, .shownPanel = 161,
                         .tab = 10, .getter = GetterStyle::FrameSelecting},
                        {{item(4950), next(1)}}, {item(4573), item(4950), tabButton(9)});
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CPopPPTTuxing* m_pPopup { nullptr };
    CEditEx* m_pText { nullptr };
    M* m_pMenu2 { nullptr };
};

REGISTER_QUESTION(CTM3333, 3333)
