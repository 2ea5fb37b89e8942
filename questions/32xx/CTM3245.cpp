// Question 3245: the chart chosen, item 1 of sub-menu 06 of the chart menu, then "空调" typed over "列1" and
// committed by a click on the data sheet or by Enter, as the sheet ends a cell's edit.
#include "DialogControls.h"
#include "QuestionFactory.h"

using namespace kit;

namespace q3245 {
inline constexpr CommittedBox kSeriesName { CRect(696, 210, 761, 224), "列1", "空调", range(550, 1002, 209, 528) };
}  // namespace q3245

class CTM3245 : public CDialogControlsQuestion {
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
            m_pPopup = component<CPopPPTTubiao>(g_pfnGetPopPPTTubiao, GetterStyle::LastStored, 23, 361);
            onRightDown(contextMenu(m_pPopup, {range(690, 765, 206, 532)}));
            judgeItem(m_pPopup, m_pPopup->m_pSubmenu06Items[0], next(1));
            blink({m_pPopup->m_pSubmenu06Items[0], m_pPopup->m_pItems[5]});
            break;
        case 3:
            m_pEdit = committedBox(q3245::kSeriesName);
            break;
        }
    }

private:
    CPopPPTTubiao* m_pPopup { nullptr };
    CEditEx* m_pEdit { nullptr };
};

REGISTER_QUESTION(CTM3245, 3245)
