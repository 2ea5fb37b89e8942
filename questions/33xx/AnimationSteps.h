#pragma once
// What the animation questions 3301 to 3314 share: the effect tool bar opened at its place on the task
// pane, an effect dialog's OK and Cancel, and the animation list's pop-up whose item judge follows the way
// the pop-up came up (a right click on the list entry, or a click of the entry's arrow), with a double
// click on the entry as a further way.
#include "ReboundMenu.h"
#include "RibbonFrame.h"
#include "ToolBars.h"

#include "ToolButtonsCascading.h"

#include <span>

namespace animation {

using M = CMenu_PPT07Main;

// The speed list of the effect options.
inline constexpr const char* kSpeeds[] { "非常慢", "慢速", "中速", "快速", "非常快" };
// The sound list of the effect options and the action settings.
inline constexpr const char* kSounds[] { "[无声音]", "[停止前一声音]", "爆炸", "打字机", "风铃", "鼓声", "鼓掌", "激光", "其它声音" };

// The animation list's pop-up: a right click in `list` shows it at `rightAt` (method 1), a click in `arrow`
// at `arrowAt` (method 2).
struct EntryMenu {
    kit::Area list;
    CPoint rightAt;
    kit::Area arrow;
    CPoint arrowAt;
};

}  // namespace animation

class CAnimationQuestion : public CReboundMenus<CRibbonQuestion> {
protected:
    using M = animation::M;

    // Tab 4's panel, one item judged (method 1) and blinking with the tab's button; `context`: the tools of
    // the object selected on the slide.
    M* tabFourItem(M*& member, int slot, int context = 0, std::initializer_list<void (M::*)()> builders = {&M::BuildPanel_04},
                   int shownPanel = 56, kit::GetterStyle getter = kit::GetterStyle::LastStored)
    {
        using namespace kit;
        return ribbonFrame(member, {.builders = builders, .context = context, .shownPanel = shownPanel, .getter = getter},
                           {{item(slot), next(1)}}, {item(slot), tabButton(3)});
    }

    // The effect tool bar on the task pane; entry `entry` of its sub-menu `subMenu` moves on, and a click on
    // the frame closes the bar.
    CTbPPTEffect* effectBar(int subMenu, int entry)
    {
        using namespace kit;
        auto* bar = component<CTbPPTEffect>(g_pfnGetTbPPTEffect, GetterStyle::LastStored, 814, 189);
        const std::span<CButtonST*> entries[] { bar->m_pSubmenu01Items, bar->m_pSubmenu02Items, bar->m_pSubmenu03Items,
                                                bar->m_pSubmenu04Items };
        CButtonST* judged = entries[subMenu - 1][std::size_t(entry - 1)];
        judgeItem(bar, judged, next(1));
        blink({judged, bar->m_pItems[subMenu - 1], bar->m_pButton});
        onLeftDown(closeOnClickOf(bar));
        return bar;
    }

    // A tool's drop-down entry that closes only the drop-down before it records; the entry and the bar's
    // button blink.
    template <kit::Component Tool>
    void dropDownEntry(Tool* tool, int entry, kit::Outcome outcome)
    {
        CButtonST* judged = tool->m_pItems[entry - 1];
        nameWindow(judged, "menu item " + std::to_string(entry));
        judge(judged, outcome.closing(kit::closeDropDown(tool)));
        blink({judged, tool->m_pButton});
    }

    // OK and Cancel of an effect dialog at the task pane's height.
    std::vector<CButtonST*> effectDialog(kit::Outcome ok, kit::Outcome cancel, int x = 371, int y = 465)
    {
        return buttonRow({{"btn_ok", x, y, ok}, {"btn_quxiao", x + 84, y, cancel}});
    }

    // An effect dialog whose choice is a hot spot: OK and Cancel lead back to `back`.
    void effectChoiceFrame(int back)
    {
        effectDialog(kit::go(1, back), kit::go(1, back));
        onLeftDown(hotSpot(0, 1));
    }

    // The dialog's OK moves on to `ok` (and blinks), Cancel leads back to `back`.
    void effectConfirmFrame(int ok, int back) { blink({effectDialog(kit::go(1, ok), kit::go(1, back))[0]}); }

    // The animation list's pop-up with `item` judged by the way it came up, and any other click closing it.
    CPopPPTEffect* entryMenu(int item, const animation::EntryMenu& menu)
    {
        using namespace kit;
        auto* popup = component<CPopPPTEffect>(g_pfnGetPopPPTEffect, GetterStyle::LastStored, 23, 361);
        CButtonST* judged = popup->m_pItems[item - 1];
        reboundItem(popup, judged, {{Act::RightDown, menu.list, menu.rightAt, 1}, {Act::LeftDown, menu.arrow, menu.arrowAt, 2}});
        onLeftDown(closeOnClickOf(popup));
        blink({judged});
        return popup;
    }
};
