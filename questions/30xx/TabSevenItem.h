#pragma once
// Questions 3047 to 3061 open with an item of ribbon tab 7, laid over panel bk_02 with tab 2 selected.
#include "CQuestion.h"

class CTabSevenQuestion : public CQuestion {
protected:
    // The ribbon with panels 07 and 02 built; the item in `slot` moves on, a press on the frame closes the
    // ribbon's menus.
    void tabSevenItem(int slot)
    {
        using namespace kit;
        CMenu_PPT07Main* menu = ribbon<CMenu_PPT07Main>(
            g_pfnGetMenu_PPT07Main, 0, {&CMenu_PPT07Main::BuildPanel_07, &CMenu_PPT07Main::BuildPanel_02}, 40, 2);
        judgeItem(menu, menu->m_pItems[slot], next(1));
        blink({menu->m_pItems[slot], menu->m_pTabButtons[6]});
        onLeftDown(closeOnClickOf(menu));
    }
};

// A question that is only that item; with `hotSpotMethod`, hot spot 0 reached after the menus close is
// the other way, recorded as that method.
template <int Slot, int HotSpotMethod = 0>
class CTabSevenItemQuestion : public CTabSevenQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n) || n != 1)
            return;
        tabSevenItem(Slot);
        if constexpr (HotSpotMethod != 0)
            onLeftDown(hotSpot(0, HotSpotMethod));
    }
};
