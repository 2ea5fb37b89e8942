#pragma once
// Which button brings up a hidden panel of a component: the button whose click (or, where the component
// opens its menus on hover, whose hover) runs the callback that shows the panel. Each component family
// knows its panels and the callbacks that open them from its own tables; the button is found among the
// component's live buttons, so a judged item's place is where the component put it.
#include "ButtonST.h"
#include "CMenu_PPT07Main.h"
#include "TbXPSMenu.h"

#include <algorithm>
#include <span>
#include <type_traits>
#include <vector>

class CWnd;

namespace kit {

struct OpenBy {
    const CWnd* button { nullptr };  // null: the component does not open the panel
    bool hover { false };
};

// Among the buttons, the first whose click slot holds one of the callbacks (else whose hover slot does),
// a shown button before a hidden one.
OpenBy buttonCalling(const std::vector<CButtonST*>& buttons, const std::vector<CButtonST::Slot>& callbacks);

// Whether the window and every window it stands on are shown.
bool shownOnScreen(const CWnd* window);

template <class C>
OpenBy openerIn(C* component, const CWnd* panel)
{
    std::vector<CButtonST*> buttons;
    std::vector<CButtonST::Slot> callbacks;
    auto addButtons = [&buttons](std::span<CButtonST*> more) { buttons.insert(buttons.end(), more.begin(), more.end()); };
    if constexpr (requires { C::OpenCallbacks(); }) {
        const ribbon::RibbonModel& model = C::Tables().model();
        auto shows = [&](int slot) { return slot >= 0 && slot < int(std::size(component->m_pPanels)) && component->m_pPanels[slot] == panel; };
        for (std::size_t r = 0; r < model.opens.size(); ++r)
            if (shows(model.opens[r].target))
                callbacks.emplace_back(C::OpenCallbacks()[r]);
        for (std::size_t t = 0; t < model.tabs.size(); ++t)
            if (shows(model.tabs[t].slot))
                callbacks.emplace_back(C::TabCallbacks()[t]);
        // The Office button and the quick-access arrow toggle their menus through a callback of their own.
        for (const ribbon::MenuButton& menu : model.menuButtons)
            if (shows(menu.slot) && menu.tabIndex >= 0 && menu.tabIndex < int(std::size(component->m_pTabButtons)))
                return OpenBy {component->m_pTabButtons[menu.tabIndex]};
        addButtons(component->m_pTabButtons);
        addButtons(component->m_pBarButtons);
        addButtons(component->m_pItems);
    } else if constexpr (requires { component->View().openClick; }) {
        const auto view = component->View();
        for (int i = 0; i < view.count; ++i) {
            if (view.panels[std::size_t(i)] && *view.panels[std::size_t(i)] == panel)
                callbacks.insert(callbacks.end(), {view.openClick[std::size_t(i)], view.openHover[std::size_t(i)]});
            addButtons(view.items[std::size_t(i)]);
        }
    } else if constexpr (requires { component->View().toggle; }) {
        const auto view = component->View();
        for (int i = 0; i < view.count; ++i) {
            if (view.panels[std::size_t(i)] && *view.panels[std::size_t(i)] == panel) {
                // A bar button's click opens its drop-down; a drop-down entry's click would close the open
                // tool, so the panels below come up as the mouse rests on their entry.
                const auto toggle = view.toggle[std::size_t(i)];
                const bool fromBar = std::any_of(view.barButtons.begin(), view.barButtons.end(),
                                                 [&](CButtonST* b) { return b && b->m_pfnOnClick == toggle; });
                if (fromBar)
                    callbacks.push_back(toggle);
                callbacks.push_back(view.reopen[std::size_t(i)]);
            }
            addButtons(view.items[std::size_t(i)]);
        }
        addButtons(view.barButtons);
        // A drop-down's item opens its sub-menu as the cursor comes to rest on it; a click there would
        // close the sub-menu the cursor has just opened.
        OpenBy by = callbacks.empty() ? OpenBy {} : buttonCalling(buttons, callbacks);
        if (by.button && std::find(view.barButtons.begin(), view.barButtons.end(), by.button) == view.barButtons.end())
            by.hover = true;
        return by;
    } else if constexpr (std::is_same_v<C, CTbXPSMenu>) {
        if (panel == component->m_pStartPanel)
            callbacks.emplace_back(&CTbXPSMenu::OnStartButtonClick);
        for (const startmenu::Cascade& cascade : startmenu::Cascades()) {
            CBkDialog** word = component->PanelWord(cascade.key);
            if (word && *word == panel)
                callbacks.push_back(CTbXPSMenu::OpenerOf(cascade.key));
            addButtons(component->Items(cascade.key));
        }
        addButtons(std::span<CButtonST*>(&component->m_pStartButton, 1));
        addButtons(component->m_pStartItems);
    }
    return callbacks.empty() ? OpenBy {} : buttonCalling(buttons, callbacks);
}

}  // namespace kit
