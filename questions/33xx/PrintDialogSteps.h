#pragma once
// Questions 3410 and 3411: the print dialog from the Office menu's print sub-menu (method 1) or Ctrl+P
// (method 2).
#include "StepButtons.h"

class CPrintDialogQuestion : public CStepButtonsQuestion {
protected:
    void openPrintDialog()
    {
        officeMenuFrame(m_pMenu, {&CMenu_PPT07Main::BuildPanel_08, &CMenu_PPT07Main::BuildPanel_08_05,
                                  &CMenu_PPT07Main::BuildPanel_02},
                        1546, {kit::item(1534), kit::item(1546), kit::tabButton(7)});
        onKey('P', VK_CONTROL, kit::next(2));
    }

    CMenu_PPT07Main* m_pMenu { nullptr };
};
