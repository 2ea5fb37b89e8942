// Question 3330: a custom action button drawn, its mouse-over action linked to another presentation.
#include "ActionButtonSteps.h"
#include "ButtonEx.h"
#include "ComboBox_Ex.h"
#include "QuestionFactory.h"

using namespace kit;

// Draws the button in frames 1 and 2, sets its mouse-over action in frames 3 and 4, and picks the
// presentation in frames 5 and 6. Frame 7 confirms the action dialog. The actions combo box
// belongs to frame 4, where the choice opens the file dialog.
class CTM3330 : public CActionButtonQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            galleryFrame(m_pMenu, 424, 1179);
            break;
        case 2:
            drawingFrame({503, 389}, {804, 493});
            break;
        case 3:
            mouseOverPageFrame(m_pClick, m_pMouseOver);
            break;
        case 4:
            m_pActions = actionListFrame(9);
            break;
        case 5:
            backButton("btn_quxiao", {816, 488}, 4);
            onLeftDown(hotSpot(0, 1));
            break;
        case 6:
            leadingButton("btn_ok", {733, 489}, go(1, 7));
            // Cancelling the file dialog falls back to the action list in frame 4, while
            // cancelling the action dialog in frame 7 falls back further, to the drawing in frame
            // 2.
            backButton("btn_quxiao", {816, 488}, 4);
            break;
        case 7:
            leadingButton("btn_ok", action::kOk, go(1, 8));
            backButton("btn_quxiao", action::kCancel, 2);
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CButtonEx* m_pClick { nullptr };
    CButtonEx* m_pMouseOver { nullptr };
    CComboBox_Ex* m_pActions { nullptr };
};

REGISTER_QUESTION(CTM3330, 3330)
