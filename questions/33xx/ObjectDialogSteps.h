#pragma once
// The insert-object questions: tab-2 item btn_02_16 opens the object dialog (tab 1 marked while tab 2's
// panel shows), whose steps then pass its pages with a few live buttons.
#include "StepButtons.h"

class CObjectDialogQuestion : public CStepButtonsQuestion {
protected:
    void objectRibbonFrame()
    {
        ribbonFrame(m_pMenu, {.builders = {&CMenu_PPT07Main::BuildPanel_02}},
                    {{kit::item(916), kit::next(1)}}, {kit::item(916), kit::tabButton(1)});
    }

    // The buttons of a dialog that return to `frame` without the step's choice.
    void backButtons(const char* ok, CPoint okAt, const char* cancel, CPoint cancelAt, int frame)
    {
        buttonRow({{ok, okAt.x, okAt.y, kit::go(1, frame)}, {cancel, cancelAt.x, cancelAt.y, kit::go(1, frame)}});
    }

    CMenu_PPT07Main* m_pMenu { nullptr };
};
