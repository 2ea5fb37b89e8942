#pragma once
// Questions 3017 to 3020: item 1 of the Office-button menu on frame 1, then dialog frames, each a row of
// buttons that record method 1 and jump, the frames with a hot spot judging a left click inside it, and the
// buttons of the finishing frame blinking.
#include "RibbonFrame.h"

#include <span>

struct DialogFrame {
    int frame;
    bool hotSpot;
    std::span<const kit::DialogButton> buttons;
    bool finishing;  // its first button finishes the step: blink and children
};

// The create dialog while its hot spot is still due: either button leads back to frame 1.
inline const kit::DialogButton kCreateDialogCancelled[] { {"btn_create", 632, 534, kit::go(1, 1)},
                                                          {"btn_quxiao", 716, 534, kit::go(1, 1)} };

class CCreateDialogQuestion : public CRibbonQuestion {
protected:
    void officeNewFrame()
    {
        using M = CMenu_PPT07Main;
        ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_08, &M::BuildPanel_02}}, {{kit::item(1530), kit::next(1)}},
                    {kit::item(1530), kit::tabButton(7)});
    }

    void dialogFrame(const DialogFrame& frame)
    {
        std::vector<CButtonST*> row;
        for (const kit::DialogButton& button : frame.buttons) {
            row.push_back(imageButton(button.stem, button.x, button.y));
            judge(row.back(), button.outcome);
        }
        if (frame.finishing && !row.empty())
            blink({row.front()}, true);
        if (frame.hotSpot)
            onLeftDown(hotSpot(0, 1));
    }

    // Frame 1, or the dialog frame of that number.
    void setUp(int n, std::span<const DialogFrame> frames)
    {
        if (n == 1)
            officeNewFrame();
        for (const DialogFrame& frame : frames)
            if (frame.frame == n)
                dialogFrame(frame);
    }

    CMenu_PPT07Main* m_pMenu { nullptr };
};
