#pragma once
// Questions 3036, 3037 and 3066 open with an item of tab 1's drop-down bk_01_06, which item 5 opens; 3036
// and 3037 go on into a file dialog that waits for hot spot 0 before its confirming button.
#include "CQuestion.h"

class CDropDown0106Question : public CQuestion {
protected:
    // Frame 1: the ribbon with bk_01_06 built over panel bk_01; the item in `slot` moves on. With
    // `openerFirst` item 5 leads the blink list, else the judged item does.
    void dropDown0106Item(int slot, bool openerFirst)
    {
        using namespace kit;
        CMenu_PPT07Main* menu = ribbon<CMenu_PPT07Main>(
            g_pfnGetMenu_PPT07Main, 0, {&CMenu_PPT07Main::BuildPanel_01_06, &CMenu_PPT07Main::BuildPanel_01}, 0, 1);
        judgeItem(menu, menu->m_pItems[slot], next(1));
        if (openerFirst)
            blink({menu->m_pItems[5], menu->m_pItems[slot], menu->m_pTabButtons[0]});
        else
            blink({menu->m_pItems[slot], menu->m_pItems[5], menu->m_pTabButtons[0]});
        onLeftDown(closeOnClickOf(menu));
    }

    // The file dialog waiting for hot spot 0; btn_quxiao leads back to `back`.
    void fileDialogHotSpot(int back)
    {
        buttonRow({{"btn_quxiao", 816, 488, kit::go(1, back)}});
        onLeftDown(hotSpot(0, 1));
    }

    // The file dialog's listed confirming button `stem` leads to `to`, btn_quxiao back to `back`.
    void fileDialogConfirm(const char* stem, int to, int back)
    {
        blink({buttonRow({{stem, 733, 489, kit::go(1, to)}, {"btn_quxiao", 816, 488, kit::go(1, back)}})[0]}, true);
    }
};
