#pragma once
// Questions 3022 to 3025 open the open dialog the same way on frame 1: item 2 of the Office-button menu
// (method 1) or the O key with or without a modifier (method 2): Ctrl+O, and O alone or with Alt, the access
// key of 打开(O) in the open Office menu.
#include "SaveOpenDialogs.h"

class COpenDialogQuestion : public CSaveOpenQuestion {
protected:
    void officeOpenFrame()
    {
        using M = CMenu_PPT07Main;
        ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_08, &M::BuildPanel_02}}, {{kit::item(1531), kit::next(1)}},
                    {kit::item(1531), kit::tabButton(7)});
        onKey('O', 'O', kit::next(2));
    }

    // A dialog frame whose step is a left click inside hot spot 0, with its cancel button.
    void hotSpotFrame()
    {
        cancelButton(816, 488);
        onLeftDown(hotSpot(0, 1));
    }

    CMenu_PPT07Main* m_pMenu { nullptr };
};
