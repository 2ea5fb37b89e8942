#pragma once
// Questions 3081 to 3085 open the find or replace dialog from tab 1 of the ribbon or by its shortcut, and
// step through the dialog's buttons.
#include "ButtonST.h"
#include "CQuestion.h"

#include <utility>

class CFindReplaceQuestion : public CQuestion {
protected:
    using M = CMenu_PPT07Main;

    // The ribbon with tab 1 shown, beside the tools of what is selected (`context`): item `slot` opens the
    // dialog (method 1), Ctrl+`key` too (method 2).
    void dialogOpener(M*& menu, int slot, int key, kit::GetterStyle getter = kit::GetterStyle::LastStored, int context = 0)
    {
        using namespace kit;
        menu = ribbon<M>(g_pfnGetMenu_PPT07Main, context, {&M::BuildPanel_01}, 0, 1, getter);
        judgeItem(menu, menu->m_pItems[slot], next(1));
        onKey(key, VK_CONTROL, next(2));
        onLeftDown(closeOnClickOf(menu));
        blink({menu->m_pItems[slot], menu->m_pTabButtons[0]});
    }

    // A dialog button that leads on: judged, in the children and blink lists.
    CButtonST* listed(const char* stem, int x, int y, kit::Outcome outcome, kit::Condition also = {})
    {
        CButtonST* button = imageButton(stem, x, y);
        judge(button, outcome, std::move(also));
        blink({button}, true);
        return button;
    }

    // The dialog's btn_close, in the column of its buttons.
    CButtonST* closeButton(kit::Outcome outcome)
    {
        CButtonST* button = imageButton("btn_close", 920, 459);
        judge(button, outcome);
        return button;
    }
};
