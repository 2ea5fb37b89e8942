#pragma once
// Dialog steps of the questions whose frames lay the ribbon: the button a step expects, blinking and in the
// frame's list of children, judged with its outcome once its condition holds.
#include "RibbonFrame.h"

#include "ButtonST.h"

#include <initializer_list>

class CStepButtonsQuestion : public CRibbonQuestion {
protected:
    CButtonST* stepButton(const char* stem, CPoint at, kit::Outcome outcome, kit::Condition also = {})
    {
        CButtonST* button = imageButton(stem, at.x, at.y);
        judge(button, std::move(outcome), std::move(also));
        blink({button}, true);
        return button;
    }

    // The Office menu with the panels it needs, its judged item and the frame's blink list; the getter
    // answers with this frame's ribbon (`FrameSelecting`) or with the last one built.
    void officeMenuFrame(CMenu_PPT07Main*& member, std::initializer_list<void (CMenu_PPT07Main::*)()> builders,
                         int judged, std::initializer_list<kit::RibbonButton> blinking,
                         kit::GetterStyle getter = kit::GetterStyle::LastStored)
    {
        ribbonFrame(member, {.builders = builders, .getter = getter}, {{kit::item(judged), kit::next(1)}}, blinking);
    }

    // A print-preview ribbon (its single tab selected) with the judged item of one of its drop-downs.
    void printPreviewFrame(CMenu_PPT07Main*& member, std::initializer_list<void (CMenu_PPT07Main::*)()> builders,
                           int judged, std::initializer_list<kit::RibbonButton> blinking)
    {
        ribbonFrame(member,
                    {.builders = builders, .context = 11, .shownPanel = 321, .tab = 1,
                     .getter = kit::GetterStyle::FrameSelecting},
                    {{kit::item(judged), kit::next(1)}}, blinking);
    }

    // Tab-7 item btn_07_05 opens the slide master (tab 2's panel shown, the ribbon of this frame alone).
    void openSlideMaster(CMenu_PPT07Main*& member)
    {
        ribbonFrame(member,
                    {.builders = {&CMenu_PPT07Main::BuildPanel_07, &CMenu_PPT07Main::BuildPanel_02},
                     .getter = kit::GetterStyle::FrameSelecting},
                    {{kit::item(1510), kit::next(1)}}, {kit::item(1510), kit::tabButton(6)});
    }

    // The master tab's item btn_10_19 closes the master view; `fromHomeTab`: the steps before left the home
    // tab in view, the master tab's panel built but hidden until the learner opens it again; `context`: the
    // master view's ribbon, with the drawing tools' tab while a placeholder is selected.
    void closeSlideMaster(CMenu_PPT07Main*& member, bool fromHomeTab = false, int context = kit::kSlideMasterView)
    {
        using M = CMenu_PPT07Main;
        const kit::RibbonSetup onMasterTab {.builders = {&M::BuildPanel_Muban_10}, .context = context, .shownPanel = 296,
                                            .getter = kit::GetterStyle::FrameSelecting};
        const kit::RibbonSetup onHomeTab {.builders = {&M::BuildPanel_Muban_10, &M::BuildPanel_01}, .context = context,
                                          .shownPanel = 0, .tab = 1, .getter = kit::GetterStyle::FrameSelecting};
        ribbonFrame(member, fromHomeTab ? onHomeTab : onMasterTab, {{kit::item(10135), kit::next(1)}},
                    {kit::item(10135), kit::tabButton(9)});
    }
};
