#pragma once
// The options questions that open a second dialog from the trust page (btn_xingren): its OK and Cancel
// stand 15 pixels right of the options dialog's.
#include "OptionsDialog.h"

class CSecondDialogQuestion : public COptionsQuestion {
protected:
    void trustPage()
    {
        stepButton("btn_xingren", 700, 395, kit::go(1, 4));
        leaveButtons(1);
    }
    // The second dialog's OK and Cancel, both leading back to frame 1.
    void secondLeaveButtons(bool okIsTheHint = false)
    {
        CButtonST* ok = backButton("btn_ok", kSecondOkX, kButtonY, 1);
        if (okIsTheHint)
            blink({ok}, true);
        backButton("btn_quxiao", kSecondCancelX, kButtonY, 1);
    }
    void secondOkStep(kit::Condition also)
    {
        stepButton("btn_ok", kSecondOkX, kButtonY, kit::next(1), std::move(also));
        backButton("btn_quxiao", kSecondCancelX, kButtonY, 1);
    }

    static constexpr int kSecondOkX = kOkX + 15;
    static constexpr int kSecondCancelX = kCancelX + 15;
};
