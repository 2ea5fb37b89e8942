/*
 * Finds the button that runs one of the given callbacks, matching its click or hover slot and
 * preferring buttons whose whole parent chain is visible.
 */
#include "Openers.h"

#include "CWnd.h"

#include <algorithm>

namespace kit {

bool shownOnScreen(const CWnd* window)
{
    // A null window counts as shown.
    for (; window; window = window->GetParent())
        if (!(window->GetStyle() & WS_VISIBLE))
            return false;
    return true;
}

OpenBy buttonCalling(const std::vector<CButtonST*>& buttons, const std::vector<CButtonST::Slot>& callbacks)
{
    auto among = [&callbacks](const CButtonST::Slot& slot) {
        return slot && std::find(callbacks.begin(), callbacks.end(), slot) != callbacks.end();
    };
    // Visibility outranks the kind of slot: a shown button's hover match beats a hidden button's
    // click match.
    for (const bool mustBeShown : {true, false})
        for (const bool byHover : {false, true})
            for (CButtonST* button : buttons)
                if (button && (!mustBeShown || shownOnScreen(button)) &&
                    among(byHover ? button->m_pfnOnHover : button->m_pfnOnClick))
                    return {button, byHover};
    return {};
}

}  // namespace kit
