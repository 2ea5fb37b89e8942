#pragma once
// What an open dialog does with a learner's use of its controls, as the program's dialog does: a box to tick
// ticks or clears, a radio button takes its choice from the others of its group, a tab or a list of pages shows
// its page, a list selects its entry, a page longer than its room scrolls by its bar's arrows and track, the
// wheel and the page keys, a number's spin arrows step it by one, a drop-down box opens its list under it (the
// words it holds, the one choice the dialog's definition knows) and any press closes it again, a box that takes
// words takes the keyboard at a press and the characters typed then. A greyed control answers nothing. These change only the dialog's state, which the
// program then draws (LiveDialog.h); none of them is a step of the question.
#include "DialogDefinitions.h"

#include <optional>

namespace dialogs {

enum class DialogAnswer {
    None,     // nothing there answers
    Changed,  // the dialog shows something else now
    Closed,   // 取消, 关闭 or the title bar's ×: the dialog goes, leaving the program as it was before it opened
};

// What of an open dialog holds the learner's attention between uses: the box whose list is dropped down, the
// box that has the keyboard; empty names for none.
struct DialogHeld {
    std::string dropped;
    std::string typing;
};

// A press of the left button at `point` (the frame's coordinates). `held`, where given, says what is dropped down
// and what has the keyboard: a press on a drop-down box drops it, any press closes it; a press on a box that takes
// words gives it the keyboard, a press elsewhere takes it away (without it, those boxes do nothing).
DialogAnswer answerPress(DialogState& state, CPoint point, DialogHeld* held = nullptr);
// A character typed (UTF-32) into the box `typing` names: it joins the box's words at their end, a backspace takes
// the last away; what the box has no room left for, or a control character, changes nothing.
bool answerCharacter(DialogState& state, const std::string& typing, char32_t character);
// The state as drawn: the box that has the keyboard shows its caret.
DialogState withCaret(DialogState state, const std::string& typing);
// A turn of the wheel at `point`, `notches` towards the learner (down the page) when positive.
bool answerWheel(DialogState& state, CPoint point, int notches);
// A key of the page shown (Page Down, Page Up, Home, End, the arrows down and up) scrolls a long page.
bool answerKey(DialogState& state, unsigned virtualKey);
// The list a dropped-down box shows under it, in the frame's coordinates; none while no box is dropped down.
std::optional<SceneStatement> droppedList(const DialogState& state, const std::string& dropped);
// A scroll bar the question lays over a long page's own bar: the page as far down as the bar is along its range.
bool followBar(DialogState& state, const CRect& bar, int position, int maximum);

}  // namespace dialogs
