#pragma once
// The first frame of the print-preview questions: the Office menu's print sub-menu, entry btn_08_05_03.
#include "StepButtons.h"

class CPrintPreviewQuestion : public CStepButtonsQuestion {
protected:
    void openPrintPreview(CMenu_PPT07Main*& member)
    {
        officeMenuFrame(member, {&CMenu_PPT07Main::BuildPanel_08, &CMenu_PPT07Main::BuildPanel_08_05,
                                 &CMenu_PPT07Main::BuildPanel_02},
                        1548, {kit::item(1534), kit::item(1548), kit::tabButton(7)}, kit::GetterStyle::FrameSelecting);
    }
};
