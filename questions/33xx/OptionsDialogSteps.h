#pragma once
// Questions 3408 and 3409: Office-menu item btn_08_10 opens the options dialog; a place in it clicked,
// btn_xingren opens the settings dialog, whose choice OK takes; OK again closes the options.
#include "StepButtons.h"

class COptionsDialogQuestion : public CStepButtonsQuestion {
protected:
    // Frames 1 to 3 and 5. OK and Cancel stand where the options dialog keeps them on every page.
    bool optionsFrame(int n)
    {
        switch (n) {
        case 1:
            officeMenuFrame(m_pMenu, {&CMenu_PPT07Main::BuildPanel_08, &CMenu_PPT07Main::BuildPanel_02}, 1539,
                            {kit::item(1539), kit::tabButton(7)});
            return true;
        case 2:
            leaveButtons();
            onLeftDown(hotSpot(0, 1));
            return true;
        case 3:
            stepButton("btn_xingren", {700, 395}, kit::go(1, 4));
            leaveButtons();
            return true;
        case 5:
            stepButton("btn_ok", {672, 534}, kit::go(1, 6));
            buttonRow({{"btn_quxiao", 756, 534, kit::go(1, 1)}});
            return true;
        }
        return false;
    }

    // Frame 4: OK takes the settings once `chosen` holds.
    void settingsFrame(kit::Condition chosen)
    {
        stepButton("btn_ok", {687, 534}, kit::next(1), std::move(chosen));
        buttonRow({{"btn_quxiao", 771, 534, kit::go(1, 1)}});
    }

    CMenu_PPT07Main* m_pMenu { nullptr };

private:
    void leaveButtons()
    {
        buttonRow({{"btn_ok", 672, 534, kit::go(1, 1)}, {"btn_quxiao", 756, 534, kit::go(1, 1)}});
    }
};
