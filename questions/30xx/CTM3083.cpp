// Question 3083: tab-1 item btn_01_47 or Ctrl+H, then the replace dialog with "match case" set.
#include "ButtonEx.h"
#include "ButtonST.h"
#include "EditEx.h"
#include "FindReplaceSteps.h"
#include "QuestionFactory.h"

using namespace kit;

// Opens the replace dialog, checks its settings when replace all is pressed, and ends with OK on
// the message that follows. Closing the dialog on frame 2 leads back to frame 1.
class CTM3083 : public CFindReplaceQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            dialogOpener(m_pMenu, 46, 'H');
            break;
        case 2:
            // The box and both edits are created before the button, whose condition reads all
            // three. The two texts differ in case alone, so the box must be ticked (state 1) as
            // well as the texts typed.
            m_pButtonEx = checkBox(CRect(669, 509, 679, 520));
            m_pEdit = edit(CRect(670, 448, 888, 463));
            m_pEdit2 = edit(CRect(670, 486, 888, 501));
            m_pButton = listed("btn_all", 920, 513, next(1),
                               allOf({checkIs(m_pButtonEx, 1), textIs(m_pEdit, {"CPA"}), textIs(m_pEdit2, {"cpa"})}));
            m_pButton->SetTipText("", TRUE);
            m_pButton2 = closeButton(go(1, 1));
            break;
        case 3:
            // Frame 4 has no case here, so this is the last judged step.
            m_pButton3 = listed("btn_ok", 480, 339, go(1, 4));
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CButtonEx* m_pButtonEx { nullptr };
    CEditEx* m_pEdit { nullptr };
    CEditEx* m_pEdit2 { nullptr };
    CButtonST* m_pButton { nullptr };
    CButtonST* m_pButton2 { nullptr };
    CButtonST* m_pButton3 { nullptr };
};

REGISTER_QUESTION(CTM3083, 3083)
