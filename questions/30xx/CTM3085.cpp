// Question 3085: a hot spot; tab-1 item btn_01_47 or Ctrl+H; the replace dialog: find, replace, close.
#include "ButtonST.h"
#include "EditEx.h"
#include "FindReplaceSteps.h"
#include "QuestionFactory.h"
#include "RibbonFrame.h"

using namespace kit;

// Selects the body, opens the replace dialog, then takes find, replace and close as separate
// frames. Closing too early on frame 3 or 4 leads back to frame 2, where the dialog is opened, and
// not to frame 1, so the first click stands.
class CTM3085 : public CFindReplaceQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            onLeftDown(hotSpot(0, 1));
            break;
        case 2:
            dialogOpener(m_pMenu, 46, 'H', GetterStyle::LastStored, kDrawingToolsContext);  // the body selected
            break;
        case 3:
            m_pEdit = edit(CRect(670, 448, 888, 463));
            m_pEdit2 = edit(CRect(670, 486, 888, 501));
            // The texts are checked at this press only; frame 4 has no edits and judges just the
            // replace button.
            m_pButton = listed("btn_find", 920, 432, next(1), allOf({textIs(m_pEdit, {"准则"}), textIs(m_pEdit2, {"原则"})}));
            m_pButton->SetTipText("", TRUE);
            m_pButton2 = closeButton(go(1, 2));
            break;
        case 4:
            m_pButton3 = listed("btn_tihuan", 920, 486, go(1, 5));
            m_pButton4 = closeButton(go(1, 2));
            break;
        case 5:
            // With the replacement done, close is the right answer and leads on to frame 6, which
            // has no case here.
            m_pButton5 = closeButton(go(1, 6));
            blink({m_pButton5}, true);
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CEditEx* m_pEdit { nullptr };
    CEditEx* m_pEdit2 { nullptr };
    CButtonST* m_pButton { nullptr };
    CButtonST* m_pButton2 { nullptr };
    CButtonST* m_pButton3 { nullptr };
    CButtonST* m_pButton4 { nullptr };
    CButtonST* m_pButton5 { nullptr };
};

REGISTER_QUESTION(CTM3085, 3085)
