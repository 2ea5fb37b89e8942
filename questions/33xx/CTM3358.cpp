// Question 3358: a hot spot, the outline scrolled half-way down, a second hot spot, then entries 9 and
// 12 of the outline menu, one menu per frame; a click on the frame leaves an open menu open.
#include "DialogPages.h"
#include "QuestionFactory.h"
#include "ScrollBarEx.h"

using namespace kit;

class CTM3358 : public CDialogQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
        case 3:
            onLeftDown(hotSpot(0, 1));
            break;
        case 2: {
            CScrollBarEx* bar = scrollBar(CRect(336, 184, 351, 532), 30, 0);
            judgeScroll(bar, next(1), scrollAtLeast(bar, 15));
            break;
        }
        case 4:
            outlineMenu(m_pPopup, openLeftTop(0, 316, 91, 346), 9);
            break;
        case 5:
            outlineMenu(m_pPopup2, openLeftTop(0, 314, 80, 346), 12);
            break;
        }
    }

private:
    void outlineMenu(CPopPPTDagang*& popup, Area trigger, int entry)
    {
        popup = component<CPopPPTDagang>(g_pfnGetPopPPTDagang, GetterStyle::FrameSelecting, 23, 361);
        onRightDown(contextMenu(popup, {trigger}));
        judgeItem(popup, popup->m_pItems[entry - 1], next(1));
        blink({popup->m_pItems[entry - 1]});
    }

    CPopPPTDagang* m_pPopup { nullptr };
    CPopPPTDagang* m_pPopup2 { nullptr };
};

REGISTER_QUESTION(CTM3358, 3358)
