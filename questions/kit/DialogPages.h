#pragma once
// Dialog pages laid over stored screenshots: the page's step button, which the hint blinks and the page
// lists among its children, judged under the page's condition, and the buttons that lead back to an
// earlier frame (each records method 1 for the page it leaves).
#include "RibbonFrame.h"

#include <string>

class CDialogQuestion : public CRibbonQuestion {
protected:
    CButtonST* stepButton(const std::string& stem, int x, int y, kit::Outcome outcome, kit::Condition also = {})
    {
        CButtonST* button = imageButton(stem, x, y);
        judge(button, std::move(outcome), std::move(also));
        blink({button}, true);
        return button;
    }
    CButtonST* backButton(const std::string& stem, int x, int y, int frame)
    {
        CButtonST* button = imageButton(stem, x, y);
        judge(button, kit::go(1, frame));
        return button;
    }
};
