// Question 3304: custom animation, an exit effect from the effect tool bar, the effect dialogs, eight
// spokes, then the effect options from the animation list (three ways) and the sound "风铃".
#include "AnimationSteps.h"
#include "ComboBox_Ex.h"
#include "QuestionFactory.h"

using namespace kit;

// Walks from the ribbon through the effect tool bar and its dialogs to a list, then to the effect
// options. Backing out of the dialogs in frames 3 and 4 returns to the tool bar in frame 2, and
// Cancel in frame 7 returns to the pop-up in frame 6.
class CTM3304 : public CAnimationQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            tabFourItem(m_pMenu, 1370, kit::kPictureToolsContext);
            break;
        case 2:
            m_pToolBar = effectBar(3, 6);
            break;
        case 3:
            // OK and Cancel both go back here, so the hot spot is the way forward.
            effectChoiceFrame(2);
            break;
        case 4:
            effectConfirmFrame(5, 2);
            break;
        case 5:
            m_pCombo = combo(CRect(876, 258, 1015, 377),
                             {"1轮辐图案(&1)", "2轮辐图案(&2)", "3轮辐图案(&3)", "4轮辐图案(&4)", "8轮辐图案(&8)"}, 3);
            // The labels skip from 4 to 8, so index 4 is "8轮辐图案(&8)".
            judgeSelChange(m_pCombo, next(1), selectionIs(m_pCombo, 4));
            break;
        case 6:
            m_pPopup = entryMenu(4, {openLeftTop(813, 307, 1012, 375), {820, 375}, openLeftTop(987, 311, 1008, 330), {820, 331}});
            onDoubleClick(areaClick(openLeftTop(812, 307, 988, 375), next(3)));
            break;
        case 7: {
            m_pCombo2 = combo(CRect(339, 246, 464, 366), animation::kSounds, 0);
            CButtonST* ok = imageButton("btn_ok", 409, 372);
            // The sound is tested when OK is clicked, unlike frame 5, where the selection change
            // is judged; index 4 is "风铃".
            judge(ok, next(1), selectionIs(m_pCombo2, 4));
            judge(imageButton("btn_quxiao", 493, 372), go(1, 6));
            blink({ok});
            break;
        }
        }
    }

private:
    M* m_pMenu { nullptr };
    CTbPPTEffect* m_pToolBar { nullptr };
    CComboBox_Ex* m_pCombo { nullptr };
    CPopPPTEffect* m_pPopup { nullptr };
    CComboBox_Ex* m_pCombo2 { nullptr };
};

REGISTER_QUESTION(CTM3304, 3304)
