// Question 3081: find a text three times: tab-1 item btn_01_46 or Ctrl+F, then the find dialog.
#include "ButtonST.h"
#include "EditEx.h"
#include "FindReplaceSteps.h"
#include "QuestionFactory.h"

using namespace kit;

// Opens the find dialog on frame 1 and presses its find button on frames 2 to 4. The searched text
// is checked on frame 2 alone; the later frames have no edit and judge only the button. Closing
// the dialog early leads back to frame 1 to open it again.
class CTM3081 : public CFindReplaceQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            // Slot 45 is btn_01_46, counted from 0; the call also fills m_pMenu.
            dialogOpener(m_pMenu, 45, 'F');
            break;
        case 2: {
            m_pEdit = edit(CRect(670, 467, 890, 482));
            // The edit must exist first, since the condition is built from its pointer. The braces
            // around the case keep row local, as a later case label may not jump past its
            // initialisation.
            const auto row = findRow(next(1), textIs(m_pEdit, {"会计师"}));
            m_pButton = row[0];
            m_pButton2 = row[1];
            break;
        }
        case 3: {
            const auto row = findRow(go(1, 4));
            m_pButton3 = row[0];
            m_pButton4 = row[1];
            break;
        }
        case 4: {
            const auto row = findRow(go(1, 5));
            m_pButton5 = row[0];
            m_pButton6 = row[1];
            break;
        }
        }
    }

private:
    // The find button (with its tip, listed) and the close button that goes back to frame 1.
    std::vector<CButtonST*> findRow(Outcome found, Condition also = {})
    {
        // The returned order matters: callers take row[0] as find and row[1] as close.
        CButtonST* find = imageButton("btn_find", 920, 451);
        find->SetTipText("", TRUE);
        judge(find, found, std::move(also));
        blink({find}, true);
        CButtonST* close = imageButton("btn_close", 920, 478);
        judge(close, go(1, 1));
        return {find, close};
    }

    M* m_pMenu { nullptr };
    CEditEx* m_pEdit { nullptr };
    CButtonST* m_pButton { nullptr };
    CButtonST* m_pButton2 { nullptr };
    CButtonST* m_pButton3 { nullptr };
    CButtonST* m_pButton4 { nullptr };
    CButtonST* m_pButton5 { nullptr };
    CButtonST* m_pButton6 { nullptr };
};

REGISTER_QUESTION(CTM3081, 3081)
