#pragma once
// The first two steps of questions 3031 to 3033: item 5 of the save drop-down of the Office-button menu,
// then a web-page type chosen from the save dialog's save-type list.
#include "ButtonST.h"
#include "ComboBox_Ex.h"
#include "CQuestion.h"
#include "SaveTypes.h"

#include <optional>
#include <utility>

class SaveAsWebSteps : public CQuestion {
protected:
    // Frame 1: ribbon with the Office-button menu and its save drop-down built; item 1545 judged.
    void saveAsItem()
    {
        CMenu_PPT07Main* menu = ribbon<CMenu_PPT07Main>(g_pfnGetMenu_PPT07Main, 0,
                                                        {&CMenu_PPT07Main::BuildPanel_08,
                                                         &CMenu_PPT07Main::BuildPanel_08_04,
                                                         &CMenu_PPT07Main::BuildPanel_02},
                                                        40, 2);
        judgeItem(menu, menu->m_pItems[1545], kit::next(1));
        blink({menu->m_pItems[1545], menu->m_pItems[1533], menu->m_pTabButtons[7]});
        onLeftDown(closeOnClickOf(menu));
    }
    // Frame 2: choosing `entry` moves on; btn_save and btn_quxiao lead back to frame 1.
    void saveTypeStep(int entry)
    {
        CComboBox_Ex* types = combo(CRect(342, 454, 819, 574), kit::kSaveTypes, 0);
        judgeSelChange(types, kit::next(1), kit::selectionIs(types, entry));
        saveCancelRow({});
    }
    // btn_save, then btn_quxiao (back to frame 1); btn_save records and leaves for `save` (frame 1 when
    // none is given).
    CButtonST* saveCancelRow(std::optional<kit::Outcome> save)
    {
        return buttonRow({{"btn_save", 745, 494, save.value_or(kit::go(1, 1))},
                          {"btn_quxiao", 828, 493, kit::go(1, 1)}})[0];
    }
    // Frames 1 to 3: the save-as item, the web-page type `entry`, and the listed button at (x, y) that
    // opens the dialog of the question's own steps; false on the question's own frames.
    bool firstSteps(int n, int entry, const char* opener, int x, int y)
    {
        if (n == 1)
            saveAsItem();
        else if (n == 2)
            saveTypeStep(entry);
        else if (n == 3)
            nextDialogStep(opener, x, y);
        return n >= 1 && n <= 3;
    }
    // Frame 3: the listed button at (x, y) that opens the next dialog (frame 4), over the save row.
    void nextDialogStep(const char* opener, int x, int y)
    {
        CButtonST* button = imageButton(opener, x, y);
        judge(button, kit::go(1, 4));
        blink({button}, true);
        saveCancelRow({});
    }
    // A dialog's last step: `stem` at (x, y) moves on while `done` holds, and finishes; btn_quxiao at
    // `cancel` leads back to frame 3.
    void finishingStep(const char* stem, int x, int y, kit::Condition done, CPoint cancel)
    {
        CButtonST* button = imageButton(stem, x, y);
        judge(button, kit::next(1), std::move(done));
        finishing(button);
        judge(imageButton("btn_quxiao", cancel.x, cancel.y), kit::go(1, 3));
    }
    // The button that finishes a dialog: no tooltip text, in the frame's children and blink lists.
    void finishing(CButtonST* button)
    {
        button->SetTipText("", TRUE);
        blink({button}, true);
    }
};
