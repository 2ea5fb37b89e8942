#pragma once
// How a learner reaches a ribbon panel: the opener items from its tab-level panel down to it, found in the
// ribbon's own tables (which item's click or hover callback opens which panel).
#include "CWnd.h"
#include "RibbonEngine.h"

#include <optional>
#include <span>
#include <vector>

namespace ribbontest {

// One step of an opener chain: the item (panel row and item number) and whether it opens on hover.
struct Step {
    int panelRow { -1 };
    int item { 0 };
    bool hover { false };
};

inline std::optional<Step> openerOf(const ribbon::RibbonModel& model, ribbon::Callback callback)
{
    for (std::size_t r = 0; r < model.panels.size(); ++r)
        for (const ribbon::Opener& opener : model.panels[r].openers) {
            if (opener.click == callback)
                return Step { int(r), opener.item, false };
            if (opener.hover == callback)
                return Step { int(r), opener.item, true };
        }
    return std::nullopt;
}

// The opener items from the tab-level panel down to the panel of `row`, outermost first. `openCallbacks`
// are the ribbon's open callbacks, one for each of the model's open rows.
inline std::vector<Step> chainTo(const ribbon::RibbonModel& model, std::span<const ribbon::Callback> openCallbacks,
                                 int row)
{
    std::vector<Step> chain;
    for (int current = row;;) {
        const short slot = model.panels[std::size_t(current)].slot;
        std::optional<Step> step;
        for (std::size_t o = 0; o < model.opens.size() && !step; ++o)
            if (model.opens[o].target == slot)
                step = openerOf(model, openCallbacks[o]);
        if (!step)
            return chain;
        chain.insert(chain.begin(), *step);
        current = step->panelRow;
    }
}

// The callback of the head's button that opens the tab-level panel of `slot`: the Office button, the
// quick-access arrow or a tab button; null when none does.
template <class Ribbon>
ribbon::Callback tabButtonCallback(short slot, short officeSlot, short quickAccessSlot)
{
    if (slot == officeSlot)
        return &Ribbon::OnOfficeButton;
    if (slot == quickAccessSlot)
        return &Ribbon::OnQuickAccessArrow;
    const ribbon::RibbonModel& model = Ribbon::Tables().model();
    for (std::size_t t = 0; t < model.tabs.size(); ++t)
        if (model.tabs[t].slot == slot)
            return Ribbon::TabCallbacks()[t];
    return nullptr;
}

}  // namespace ribbontest
