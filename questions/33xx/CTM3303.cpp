// Question 3303: custom animation from tab 4, entry 4 of the effect tool bar's first sub-menu, then the
// effect's "缩小" and a slower speed.
#include "AnimationSteps.h"
#include "ComboBox_Ex.h"
#include "QuestionFactory.h"

using namespace kit;

// Gives each frame one control whose judge ends the step, from the hot spot through the ribbon and
// the effect tool bar to two lists. The lists have no OK button, so choosing the wanted entry is
// itself the answer.
class CTM3303 : public CAnimationQuestion {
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
            tabFourItem(m_pMenu, 1370, kit::kPictureToolsContext);
            break;
        case 3:
            // Both numbers count from 1, so this judges m_pSubmenu01Items[3].
            m_pToolBar = effectBar(1, 4);
            break;
        case 4:
            m_pCombo = combo(CRect(876, 258, 1015, 378), {"放大", "缩小"}, 0);
            judgeSelChange(m_pCombo, next(1), selectionIs(m_pCombo, 1));
            break;
        case 5:
            m_pCombo2 = combo(CRect(876, 281, 1015, 400), animation::kSpeeds, 2);
            // Indexes count from 0: the list starts at 2, "中速", and 1 is "慢速".
            judgeSelChange(m_pCombo2, next(1), selectionIs(m_pCombo2, 1));
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CTbPPTEffect* m_pToolBar { nullptr };
    CComboBox_Ex* m_pCombo { nullptr };
    CComboBox_Ex* m_pCombo2 { nullptr };
};

REGISTER_QUESTION(CTM3303, 3303)
