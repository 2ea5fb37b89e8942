#pragma once
// Steps that questions 3038 to 3045 share: slides chosen in a range with Shift or Ctrl held, an item of
// the slides' context menu, and the publishing dialogs that item 7 opens.
#include "CQuestion.h"

#include <initializer_list>

class CSlidesMenuQuestion : public CQuestion {
protected:
    // A left press in `slides` with Shift held records `shiftMethod`, with Ctrl the other of methods 1 and
    // 2; either leads to `frame`.
    void rangeWithShiftOrCtrl(kit::Area slides, int frame, int shiftMethod = 2)
    {
        using namespace kit;
        onLeftDown(areaClick(slides, go(shiftMethod, frame), keyHeld(VK_SHIFT)));
        onLeftDown(areaClick(slides, go(3 - shiftMethod, frame), keyHeld(VK_CONTROL)));
    }

    // The slides' context menu, opened by a right press in `triggers`; its item `slot` moves on.
    void slidesMenuItem(std::initializer_list<kit::Area> triggers, int slot)
    {
        using namespace kit;
        auto* popup = component<CPopPPTHdpyj>(g_pfnGetPopPPTHdpyj, GetterStyle::LastStored, 23, 361);
        onRightDown(contextMenu(popup, triggers));
        judgeItem(popup, popup->m_pItems[slot], next(1));
        blink({popup->m_pItems[slot]});
    }

    // The publishing dialogs from frame `first` on: btn_liunan, a hot spot, a double click, a hot spot,
    // btn_xuanzhe and btn_fabu. Every button records method 1 for the frame it leaves, the backward ones too.
    void publishingDialogs(int n, int first)
    {
        using namespace kit;
        switch (n - first) {
        case 0:
            leadingButton({"btn_liunan", 723, 508, go(1, first + 1)}, {728, 547, 1});
            break;
        case 1:
        case 3:
            chooseRow(first);
            onLeftDown(hotSpot(0, 1));
            break;
        case 2:
            chooseRow(first);
            onDoubleClick(hotSpot(0, 1));
            break;
        case 4:
            leadingButton({"btn_xuanzhe", 729, 505, go(1, first + 5)}, {812, 504, first});
            break;
        case 5:
            leadingButton({"btn_fabu", 644, 547, go(1, first + 6)}, {728, 547, 1});
            break;
        }
    }

    struct CancelAt {
        int x, y;
        int frame;
    };
    // A listed button that leads on, beside btn_quxiao.
    void leadingButton(kit::DialogButton button, CancelAt cancel)
    {
        blink({buttonRow({button, {"btn_quxiao", cancel.x, cancel.y, kit::go(1, cancel.frame)}})[0]}, true);
    }

private:
    // On the frames with a hot spot both buttons lead back to btn_liunan's frame, and neither blinks.
    void chooseRow(int back)
    {
        buttonRow({{"btn_xuanzhe", 729, 505, kit::go(1, back)}, {"btn_quxiao", 812, 504, kit::go(1, back)}});
    }
};
