#pragma once
// What the exercise bar and the exam bar do alike: their caption for an item, stepping one item back or on,
// and handing a button's click to the bar's own handler from a table.
#include "CWnd.h"

#include <functional>
#include <span>

namespace questionbar {

// The bar's caption for item n: "第n题".
void ShowItemCaption(CWnd& bar, int n);

// Goes to item current + step (step is 1 or -1) through `go`; past either end of the `count` items the bar
// tells the learner there is no such item instead.
void StepItem(CWnd& bar, int current, int count, int step, const std::function<void(int)>& go);

template <class Bar>
struct Command {
    UINT id;
    void (Bar::*handler)();
};

// Runs the handler of the clicked button; false when the message is no click of a button in the table.
template <class Bar>
bool RunCommand(Bar& bar, std::span<const Command<Bar>> commands, WPARAM wParam)
{
    if (HIWORD(wParam) != BN_CLICKED)
        return false;
    for (const Command<Bar>& command : commands)
        if (command.id == LOWORD(wParam)) {
            (bar.*command.handler)();
            return true;
        }
    return false;
}

}  // namespace questionbar
