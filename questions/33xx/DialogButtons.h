#pragma once
// Dialog frames of the questions 3315 to 3341: image buttons that carry the step, listed among the frame's
// children and blinking, and buttons that only lead back.
#include "CQuestion.h"

#include <initializer_list>
#include <utility>

template <class Base>
class CDialogSteps : public Base {
protected:
    // An image button with its outcome (only while the condition holds), among the children and blinking.
    CButtonST* leadingButton(const char* stem, CPoint at, kit::Outcome outcome, kit::Condition condition = {})
    {
        CButtonST* button = this->imageButton(stem, at.x, at.y);
        this->judge(button, outcome, std::move(condition));
        this->blink({button}, true);
        return button;
    }

    // A button that leads back to `frame` (method 1).
    CButtonST* backButton(const char* stem, CPoint at, int frame)
    {
        return this->buttonRow({{stem, at.x, at.y, kit::go(1, frame)}})[0];
    }
};
