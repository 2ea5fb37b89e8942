#pragma once
// The table-tools ribbon (context 4) that questions 3421 and 3422 build anew on each ribbon frame; the
// getter finds the one of the frame shown.
#include "RibbonFrame.h"

class CTableToolsQuestion : public CRibbonQuestion {
protected:
    using M = CMenu_PPT07Main;
    static constexpr int kTab10Panel = 260;
    static constexpr int kTab11Panel = 288;

    // The ribbon with tab `tab`'s panel shown, `judged` closing it (method 1, next; -1: none); the blink list gets
    // the context tab's button.
    void tableFrame(M*& member, std::initializer_list<void (M::*)()> builders, int panel, int tab, int judged,
                    std::initializer_list<kit::RibbonButton> blinking)
    {
        const kit::RibbonSetup setup { .builders = builders, .context = 4, .shownPanel = panel, .tab = tab,
                                       .getter = kit::GetterStyle::FrameSelecting };
        if (judged < 0)
            ribbonFrame(member, setup, {}, blinking);
        else
            ribbonFrame(member, setup, {{kit::item(judged), kit::next(1)}}, blinking);
        blink({kit::buttonOf(member, kit::tabButton(tab - 1))});
    }
};
