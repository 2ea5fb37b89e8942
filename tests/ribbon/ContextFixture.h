#pragma once
// A question frame with the spreadsheet ribbon's pictures in the current subject's store, for the tests of
// its contextual tool tabs: every picture the tables name, at its size, "in" pictures in one colour and the
// "ro" / "out" looks in others. The ribbon made by ribbon() is the one the getter yields; windows and the
// ribbon are deleted with the question at the end of the test.
#include "OpenerChains.h"
#include "RibbonFixture.h"

#include "CMenu_Excel07Main.h"

namespace ribbontest {

class ContextTabsTest : public RibbonQuestionTest<CMenu_Excel07Main, g_pfnGetMenu_Excel07Main> {
protected:
    // The context tab button whose click is the tab callback, or null.
    static CButtonST* tabButton(CMenu_Excel07Main& menu, ribbon::Callback callback)
    {
        for (CButtonST* button : menu.m_pTabButtons)
            if (button && button->m_pfnOnClick == callback)
                return button;
        return nullptr;
    }

    // Item k (from 1) of the panel in the slot: the button on the panel, whoever holds its item slot.
    static CButtonST* item(CMenu_Excel07Main& menu, int panelSlot, int k)
    {
        CBkDialog* panel = menu.m_pPanels[panelSlot];
        if (!panel || k < 1 || k > int(panel->m_arChildren.size()))
            return nullptr;
        return static_cast<CButtonST*>(panel->m_arChildren[std::size_t(k - 1)]);
    }
};

}  // namespace ribbontest
