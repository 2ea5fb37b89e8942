// Question 3305: an emphasis effect from the effect tool bar, its dialogs, a slower speed, then the effect
// options from the animation list (three ways) and "播放动画后隐藏" from the colour drop-down.
#include "AnimationSteps.h"
#include "ComboBox_Ex.h"
#include "QuestionFactory.h"
#include "ToolBars.h"
#include "ToolButtonsPlain.h"

using namespace kit;

// Chains the ribbon, the effect tool bar, its dialogs and a speed list, then reopens the effect
// from the animation list to set its colour drop-down. Frame 7 takes the choice and frame 8 its
// confirmation, and leaving either dialog by Cancel returns to the pop-up in frame 6.
class CTM3305 : public CAnimationQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            tabFourItem(m_pMenu, 1370, kDrawingToolsContext);  // the body's words selected
            break;
        case 2:
            m_pToolBar = effectBar(2, 6);
            break;
        case 3:
            effectChoiceFrame(2);
            break;
        case 4:
            effectConfirmFrame(5, 2);
            break;
        case 5:
            m_pCombo = combo(CRect(876, 281, 1015, 400), animation::kSpeeds, 2);
            judgeSelChange(m_pCombo, next(1), selectionIs(m_pCombo, 1));
            break;
        case 6:
            m_pPopup = entryMenu(4, {openLeftTop(813, 307, 1015, 334), {819, 331}, openLeftTop(987, 310, 1008, 330), {820, 331}});
            onDoubleClick(areaClick(openLeftTop(812, 307, 987, 330), next(3)));
            break;
        case 7: {
            m_pColour = component<CTbPPTBgColorDh>(g_pfnGetTbPPTBgColorDh, GetterStyle::LastStored, 339, 223);
            // Entry 11 is m_pItems[10]; its outcome closes the drop-down before the step is
            // recorded.
            dropDownEntry(m_pColour, 11, next(1));
            // Until the entry is chosen, OK counts no more than Cancel: both lead to frame 6.
            effectDialog(go(1, 6), go(1, 6), 409, 372);
            onLeftDown(closeOnClick({closeDropDown(m_pColour)}));
            break;
        }
        case 8:
            // Element 0 of the returned row is OK, which goes on to 9, past the last case here.
            blink({effectDialog(go(1, 9), go(1, 6), 409, 372)[0]});
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CTbPPTEffect* m_pToolBar { nullptr };
    CComboBox_Ex* m_pCombo { nullptr };
    CPopPPTEffect* m_pPopup { nullptr };
    CTbPPTBgColorDh* m_pColour { nullptr };
};

REGISTER_QUESTION(CTM3305, 3305)
