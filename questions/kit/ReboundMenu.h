#pragma once
// A pop-up item whose judge depends on how its menu came up: each trigger (a right press, or a left press
// in a small area such as a list entry's arrow) shows the menu at a fixed point and binds the item to the
// method of that trigger; the item then records the method of the trigger used last. Until a trigger runs
// the item holds the first trigger's method.
//
//     reboundItem(m_pPopup, m_pPopup->m_pItems[3], {{Act::RightDown, openLeftTop(813, 307, 1012, 375), {820, 375}, 1},
//                                                   {Act::LeftDown, openLeftTop(987, 311, 1008, 330), {820, 331}, 2}});
#include "CQuestion.h"
#include "Components.h"

#include "ButtonST.h"

#include <initializer_list>
#include <memory>
#include <string>

namespace kit {

struct MenuTrigger {
    Act act { Act::RightDown };  // RightDown or LeftDown on the frame
    Area area;
    CPoint at;                   // where the menu's main panel opens, frame client coordinates
    int method { 1 };
};

}  // namespace kit

template <class Base>
class CReboundMenus : public Base {
protected:
    template <kit::Component Popup>
    void reboundItem(Popup* popup, CButtonST* item, std::initializer_list<kit::MenuTrigger> triggers,
                     kit::Outcome outcome = kit::next(1))
    {
        using namespace kit;
        if (!popup || !item || triggers.size() == 0)
            return;
        for (std::size_t k = 0; k < std::size(popup->m_pItems); ++k)
            if (popup->m_pItems[k] == item)
                this->nameWindow(item, "menu item " + std::to_string(k + 1));
        const auto bound = std::make_shared<int>(triggers.begin()->method);
        for (const MenuTrigger& trigger : triggers) {
            Rule opener = this->fixedMenu(popup, {trigger.area}, trigger.at);
            const int opening = opener.opening;
            Rule binding = [opener, bound, method = trigger.method] {
                if (!opener())
                    return false;
                *bound = method;
                return true;
            };
            binding.opening = opening;
            if (trigger.act == Act::LeftDown)
                this->onLeftDown(std::move(binding));
            else
                this->onRightDown(std::move(binding));
            Outcome settled = outcome;
            settled.method = trigger.method;
            const Condition boundHere([bound, method = trigger.method] { return *bound == method; },
                                      Want {.openedBy = opening});
            this->onClick(item, this->accept(boundHere, settled.closing(closerOf(popup))));
        }
    }
};
