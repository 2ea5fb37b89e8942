// Question 3359: a hot spot, a click at the left edge with Shift (method 1) or Ctrl (method 2), then the
// outline menu's entry 4 or the first entry of its sub-menu, a hot spot, and entry 9 of a second menu.
#include "DialogPages.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3359 : public CDialogQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
        case 4:
            onLeftDown(hotSpot(0, 1));
            break;
        case 2: {
            constexpr Area kMargin = openLeftTop(0, 403, 38, 434);
            onLeftDown(areaClick(kMargin, go(1, 3), keyHeld(VK_SHIFT)));
            onLeftDown(areaClick(kMargin, go(2, 3), keyHeld(VK_CONTROL)));
            break;
        }
        case 3:
            m_pPopup = outlineMenu(openLeftTop(7, 182, 338, 439));
            judgeItem(m_pPopup, m_pPopup->m_pItems[3], next(1));
            judgeItem(m_pPopup, m_pPopup->m_pSubmenu04Items[0], next(2));
            blink({m_pPopup->m_pItems[3], m_pPopup->m_pSubmenu04Items[0]});
            break;
        case 5:
            m_pPopup2 = outlineMenu(openLeftTop(26, 304, 334, 374));
            judgeItem(m_pPopup2, m_pPopup2->m_pItems[8], next(1));
            blink({m_pPopup2->m_pItems[8]});
            break;
        }
    }

private:
    CPopPPTDagang* outlineMenu(Area trigger)
    {
        auto* popup = component<CPopPPTDagang>(g_pfnGetPopPPTDagang, GetterStyle::FrameSelecting, 23, 361);
        onRightDown(contextMenu(popup, {trigger}));
        return popup;
    }

    CPopPPTDagang* m_pPopup { nullptr };
    CPopPPTDagang* m_pPopup2 { nullptr };
};

REGISTER_QUESTION(CTM3359, 3359)
