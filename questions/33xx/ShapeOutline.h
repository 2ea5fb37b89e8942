#pragma once
// Questions 3374 and 3380 lay a new ribbon on every step's frame (the getter hands the ribbon callbacks the
// ribbon of the frame shown): tab 1's panel with the drop-downs of the step, one judged item.
#include "DialogPages.h"

class CShapeRibbonQuestion : public CDialogQuestion {
protected:
    // A colour of the outline drop-down bk_01_43.
    void outlineColour(CMenu_PPT07Main*& member, int slot)
    {
        using namespace kit;
        using M = CMenu_PPT07Main;
        ribbonFrame(member, {.builders = {&M::BuildPanel_01, &M::BuildPanel_01_43}, .context = kit::kDrawingToolsContext, .shownPanel = 0, .tab = 1, .getter = kOwnFrame},
                    {{item(slot), next(1)}}, {item(42), item(slot), tabButton(0)});
    }
    // The weight "6 磅" of the outline drop-down's weight sub-menu bk_01_43_10.
    void outlineWeight(CMenu_PPT07Main*& member)
    {
        using namespace kit;
        using M = CMenu_PPT07Main;
        ribbonFrame(member,
                    {.builders = {&M::BuildPanel_01, &M::BuildPanel_01_43, &M::BuildPanel_01_43_10}, .context = kit::kDrawingToolsContext, .shownPanel = 0, .tab = 2, .getter = kOwnFrame},
                    {{item(718), next(1)}}, {item(42), item(707), item(718), tabButton(0)});
    }

    static constexpr kit::GetterStyle kOwnFrame = kit::GetterStyle::FrameSelecting;
};
