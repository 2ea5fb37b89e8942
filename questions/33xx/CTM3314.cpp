// Question 3314: a SmartArt graphic's entrance effect from the effect tool bar, its dialogs, the effect
// options from the animation list (three ways), the direction "自顶部" and the grouping "整批发送".
#include "AnimationSteps.h"
#include "ComboBox_Ex.h"
#include "QuestionFactory.h"

using namespace kit;

// Builds one frame of the exercise per call: BeginFrame prepares frame n, and the switch then adds
// the controls and judges for it. Frames 1 to 6 lead from the slide through the effect bar and its
// dialogs to the pop-up or double click on the list entry. Frames 7 and 8 are the two options
// dialogs, where a combo box must be set before the judged button leads on. The member pointers
// stay null until their own frame creates the control.
class CTM3314 : public CAnimationQuestion {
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
            tabFourItem(m_pMenu, 1370, kit::kSmartArtToolsContext);
            break;
        case 3:
            m_pToolBar = effectBar(1, 6);
            break;
        case 4:
            effectChoiceFrame(3);
            break;
        case 5:
            effectConfirmFrame(6, 3);
            break;
        case 6:
            m_pPopup = entryMenu(4, {openLeftTop(813, 307, 988, 334), {819, 331}, openLeftTop(987, 310, 1008, 330), {820, 331}});
            onDoubleClick(areaClick(openLeftTop(812, 307, 990, 334), next(3)));
            break;
        // The braces give smart a scope of its own; without them the jump to case 8 would cross
        // its initialisation and not compile.
        case 7: {
            m_pCombo = combo(CRect(337, 200, 462, 322), {"自底部", "自左侧", "自右侧", "自顶部"}, 0);
            CButtonST* smart = imageButton("btn_smart", 324, 156);
            // Indexes count from 0, so 3 is "自顶部"; the list opens on 0, "自底部".
            judge(smart, next(1), selectionIs(m_pCombo, 3));
            blink({smart});
            effectDialog(go(1, 6), go(1, 6), 394, 372);
            break;
        }
        case 8: {
            m_pCombo2 = combo(CRect(322, 182, 543, 302), {"作为一个对象", "整批发送", "逐个"}, 0);
            CButtonST* ok = imageButton("btn_ok", 394, 372);
            judge(ok, next(1), selectionIs(m_pCombo2, 1));
            judge(imageButton("btn_quxiao", 478, 372), go(1, 6));
            blink({ok});
            break;
        }
        }
    }

private:
    M* m_pMenu { nullptr };
    CTbPPTEffect* m_pToolBar { nullptr };
    CPopPPTEffect* m_pPopup { nullptr };
    CComboBox_Ex* m_pCombo { nullptr };
    CComboBox_Ex* m_pCombo2 { nullptr };
};

REGISTER_QUESTION(CTM3314, 3314)
