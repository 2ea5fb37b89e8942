// Question 3332: a custom action button drawn, its mouse-over action linked to "www.example.com" (any
// letter case).
#include "ActionButtonSteps.h"
#include "ButtonEx.h"
#include "ComboBox_Ex.h"
#include "EditEx.h"
#include "QuestionFactory.h"

using namespace kit;

// Draws the button, turns to the mouse-over page and picks the action that asks for an address.
// The address box in frame 5 is a dialog on top of the action dialog, which frame 6 then confirms.
class CTM3332 : public CActionButtonQuestion {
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
            drawingFrame({382, 387}, {634, 499});
            break;
        case 3:
            mouseOverPageFrame(m_pClick, m_pMouseOver);
            break;
        case 4:
            m_pActions = actionListFrame(8);
            break;
        case 5:
            m_pAddress = edit(CRect(247, 262, 530, 276), "");
            // Keep the expected text in lower case, as the typed text is compared in that form.
            leadingButton("btn_ok", {375, 282}, next(1), lowerTextIs(m_pAddress, {"www.example.com"}));
            // Backs out of the address box alone, to the list in frame 4; the cancel in frame 6
            // goes back to the drawing in frame 2.
            backButton("btn_quxiao", {459, 282}, 4);
            break;
        case 6:
            leadingButton("btn_ok", action::kOk, go(1, 7));
            backButton("btn_quxiao", action::kCancel, 2);
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CButtonEx* m_pClick { nullptr };
    CButtonEx* m_pMouseOver { nullptr };
    CComboBox_Ex* m_pActions { nullptr };
    CEditEx* m_pAddress { nullptr };
};

REGISTER_QUESTION(CTM3332, 3332)
