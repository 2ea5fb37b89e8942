#pragma once
// Questions 3011 to 3014 open help the same way on frame 1: title-bar button 7 (method 2) or F1 (method 1).
#include "RibbonFrame.h"

class CHelpQuestion : public CRibbonQuestion {
protected:
    void helpFrame()
    {
        using M = CMenu_PPT07Main;
        ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_01, &M::BuildPanel_02}}, {{kit::barButton(6), kit::next(2)}},
                    {kit::barButton(6)});
        onKey(VK_F1, VK_F1, kit::next(1));
    }

    CMenu_PPT07Main* m_pMenu { nullptr };
};
