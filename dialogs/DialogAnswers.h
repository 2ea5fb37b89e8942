#pragma once
// What an open dialog does with a learner's use of its controls, as the program's dialog does: a box to tick
// ticks or clears, a radio button takes its choice from the others of its group, a tab or a list of pages shows
// its page, a list selects its entry, a page longer than its room scrolls by its bar's arrows and track, the
// wheel and the page keys. A greyed control answers nothing. These change only the dialog's state, which the
// program then draws (LiveDialog.h); none of them is a step of the question.
#include "DialogDefinitions.h"

namespace dialogs {

enum class DialogAnswer {
    None,     // nothing there answers
    Changed,  // the dialog shows something else now
    Closed,   // 取消, 关闭 or the title bar's ×: the dialog goes, leaving the program as it was before it opened
};

// A press of the left button at `point` (the frame's coordinates).
DialogAnswer answerPress(DialogState& state, CPoint point);
// A turn of the wheel at `point`, `notches` towards the learner (down the page) when positive.
bool answerWheel(DialogState& state, CPoint point, int notches);
// A key of the page shown (Page Down, Page Up, Home, End, the arrows down and up) scrolls a long page.
bool answerKey(DialogState& state, unsigned virtualKey);
// A scroll bar the question lays over a long page's own bar: the page as far down as the bar is along its range.
bool followBar(DialogState& state, const CRect& bar, int position, int maximum);

}  // namespace dialogs
