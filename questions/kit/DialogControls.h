#pragma once
// Steps that recur in the table, chart and SmartArt questions: the two number boxes of the table-size
// dialog, the insert-picture chain (a spot, a file, the Insert button, three times over), the table's
// menu frame (context menu or table-tools tab 11 on one frame), a group of four radio buttons and the
// close button of the table dialogs.
#include "RibbonFrame.h"

#include "PopupsPizhuToZiti.h"

#include <array>
#include <string>
#include <vector>

class CEditEx;

namespace kit {

// The two number boxes, preset to "5" and "2", with their OK and Cancel buttons.
struct NumberBoxes {
    CEditEx* first { nullptr };
    CEditEx* second { nullptr };
    CButtonST* ok { nullptr };
    CButtonST* cancel { nullptr };
};

// The table's menu frame: a right press in the trigger opens the table menu, whose item records method 1;
// the tab-11 item of the table tools records method 2. The menu item is main item `mainItem` (1-based),
// or item `submenu10Item` (1-based) of the sub-menu main item 10 opens.
struct TableMenuFrame {
    Area trigger;
    int mainItem { 0 };
    int submenu10Item { 0 };
    bool dropDown03 { false };       // tab 11's drop-down bk_11_03 is built too
    int ribbonItem { 0 };
    int ribbonOpener { 0 };          // the tab-11 item that opens the drop-down holding ribbonItem; 0: none
};

// A box of a chart's data sheet, its first text, the text it must hold and where the click that commits
// it lands (the place of the next box, or beside the sheet).
struct CommittedBox {
    CRect box;
    const char* text;
    const char* wanted;
    Area commit;
};

// Four radio buttons at x 379-391, 18 pixels apart; the second starts the group, and is checked.
inline constexpr std::array<CRect, 4> kRadioRects { CRect(379, 138, 391, 151), CRect(379, 156, 391, 169),
                                                    CRect(379, 174, 391, 187), CRect(379, 192, 391, 205) };

}  // namespace kit

class CDialogControlsQuestion : public CRibbonQuestion {
protected:
    // Number boxes at (492, 269, 573, 283) and (492, 290, 573, 303); btn_ok (434, 310), kept and blinking,
    // records method 1 and moves on while the boxes hold `first` and `second`; btn_quxiao (518, 310)
    // records method 1 and goes back to `cancelFrame`.
    kit::NumberBoxes numberBoxes(const char* first, const char* second, int cancelFrame);

    // The insert-picture chain whose steps start on frame `first` and end on `last`, each step three frames:
    // a hot spot; the file dialog's hot spot with btn_quxiao (816, 488) back to the step's start; btn_insert
    // (713, 489), kept and blinking, on to the next step, with btn_quxiao back to the step's start.
    void insertChain(int frame, int first, int last);

    // The table tools' ribbon (context 4) on tab 10 or 11, the builders run in their order, its item
    // `target` judged (the ribbon closed, method 1, next frame) and the blink list; a click on the frame
    // closes the ribbon's menus.
    using Builder = void (CMenu_PPT07Main::*)();
    CMenu_PPT07Main* tableRibbon(CMenu_PPT07Main*& member, int tab, std::initializer_list<Builder> builders, int target,
                                 std::initializer_list<kit::RibbonButton> blinking,
                                 kit::GetterStyle getter = kit::GetterStyle::LastStored);

    // The table menu on the frame: a right press in the trigger opens it at the cursor; its main item
    // `mainItem` (or, when that is 0, item `submenu10Item` of sub-menu 10) records method 1 and moves on.
    // The judged item blinks, then main item 10 when the item lies in its sub-menu.
    CPopPPTTable* tableMenu(kit::Area trigger, int mainItem, int submenu10Item = 0);

    // The menu frame's table menu and table-tools ribbon (tab 11 shown), in that order, each judged.
    void tableMenuFrame(CPopPPTTable*& menu, CMenu_PPT07Main*& ribbon, const kit::TableMenuFrame& spec);

    // The group of four radio buttons, the second one checked; the judged one's click moves on once the
    // second is unchecked and the judged one checked.
    std::array<CButtonEx*, 4> radioGroup(int judged);

    // A cell of a data sheet on the frame, which a click selects whole; a left press inside its commit area, or
    // Enter typed in it, while it holds the wanted text records method 1 and moves on, as the sheet ends a
    // cell's edit either way.
    CEditEx* committedBox(const kit::CommittedBox& step, DWORD style = kEditStyle);

    // btn_ok at (x, y) judged with `ok`, and btn_quxiao 84 pixels to its right back to frame 1.
    std::vector<CButtonST*> okCancel(int x, int y, kit::Outcome ok);

    // btn_close of the table dialogs at (655, 473), judged with the outcome once `also` holds; kept and
    // blinking when `kept`.
    CButtonST* closeButton(kit::Outcome outcome, bool kept = false, kit::Condition also = {});
};
