// Question 3310: the timing of an effect from the animation list's pop-up (two ways): a delay of "2", the
// speed "快速(1 秒)" and the rewind box ticked, confirmed together.
#include "AnimationSteps.h"
#include "ButtonEx.h"
#include "ComboBox_Ex.h"
#include "EditEx.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3310 : public CAnimationQuestion {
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
            m_pPopup = entryMenu(5, {openLeftTop(814, 331, 1015, 355), {820, 352}, openLeftTop(987, 333, 1010, 352), {820, 353}});
            break;
        case 3: {
            m_pEdit = edit(CRect(280, 197, 336, 210), "0");
            m_pCheck = checkBox(CRect(222, 264, 232, 274));
            m_pCombo = combo(CRect(277, 216, 393, 336),
                             {"非常慢(5 秒)", "慢速(3 秒)", "中速(2 秒)", "快速(1 秒)", "非常快(0.5 秒)"}, 2);
            CButtonST* ok = imageButton("btn_ok", 409, 382);
            judge(ok, next(1), allOf({checkIs(m_pCheck, 1), textIs(m_pEdit, {"2"}), selectionIs(m_pCombo, 3)}));
            judge(imageButton("btn_quxiao", 493, 382), go(1, 2));
            blink({ok});
            break;
        }
        }
    }

private:
    CPopPPTEffect* m_pPopup { nullptr };
    CEditEx* m_pEdit { nullptr };
    CButtonEx* m_pCheck { nullptr };
    CComboBox_Ex* m_pCombo { nullptr };
};

REGISTER_QUESTION(CTM3310, 3310)
