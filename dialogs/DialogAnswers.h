#pragma once
// What an open dialog does with a learner's use of its controls, as the program's dialog does: a box to tick
// ticks or clears, a radio button takes its choice from the others of its group, a tab or a list of pages shows
// its page, a list selects its entry, a page longer than its room scrolls by its bar's arrows and track, the
// wheel and the page keys, a number's spin arrows step it by one, a drop-down box opens its list under it (the
// entries its definition names, else the words it holds), a press on an entry chooses it and any press closes
// the list, a list pressed takes the keyboard and its keys move its selection, a box that takes words takes
// the keyboard at a press and the characters typed then. A greyed control answers nothing. These change only the dialog's state, which the
// program then draws (LiveDialog.h); none of them is a step of the question.
#include "DialogDefinitions.h"

#include <QRect>

#include <optional>
#include <vector>

namespace dialogs {

enum class DialogAnswer {
    None,     // nothing there answers
    Changed,  // the dialog shows something else now
    Closed,   // 取消, 关闭 or the title bar's ×: the dialog goes, leaving the program as it was before it opened
};

// What of an open dialog holds the learner's attention between uses: the box whose list is dropped down, the
// box that has the keyboard, the list that has the keyboard; empty names for none.
struct DialogHeld {
    std::string dropped;
    std::string typing;
    std::string list;
    int droppedFrom { 0 };  // the first entry the dropped-down list shows; 0: as it opens, the held entry in view
    bool paneMenu { false };   // a pane's menu (移动, 大小, 关闭) open under its ▼
    bool paneCross { false };  // a pane's × pressed where closing it would show no frame of the program without it
    std::string pressed {};    // a pane's button held down, whose work the screen does not show: it shows pressed
};

// A press of the left button at `point` (the frame's coordinates). `held`, where given, says what is dropped down
// and what has the keyboard: a press on a drop-down box drops it, a press on an entry of its list chooses that
// entry, any press closes it; a press on a box that takes words or on a list gives it the keyboard, a press
// elsewhere takes it away (without it, those boxes do nothing).
DialogAnswer answerPress(DialogState& state, CPoint point, DialogHeld* held = nullptr);
// A character typed (UTF-32) into the box `typing` names: it joins the box's words at their end, a backspace takes
// the last away; what the box has no room left for, or a control character, changes nothing.
bool answerCharacter(DialogState& state, const std::string& typing, char32_t character);
// The state as drawn: the box that has the keyboard shows its caret, the list that has it the dotted focus frame
// round its chosen entry, the button held down its pressed face.
DialogState withKeyboard(DialogState state, const DialogHeld& held);
// A turn of the wheel at `point`, `notches` towards the learner (down the page) when positive.
bool answerWheel(DialogState& state, CPoint point, int notches);
// A key of the page shown (Page Down, Page Up, Home, End, the arrows down and up) scrolls a long page.
bool answerKey(DialogState& state, unsigned virtualKey);
// A key pressed while the list `list` names has the keyboard: the arrows up and down, Home, End, Page Up and Page
// Down select the entry that far away, the list scrolling to show it (a list of pages shows the page).
bool answerListKey(DialogState& state, const std::string& list, unsigned virtualKey);
// A number's words stepped by one, up or down, as its spin arrows step it: a whole number by one, a fraction to
// the whole number next to it that way, never below 0; its unit kept; an empty box counts from 0. Words that
// start with no number stay.
std::string steppedNumber(const std::string& words, bool up);
// The list a dropped-down box shows under it, in the frame's coordinates, the entry the box holds selected, as
// wide as its widest entry needs; none while no box is dropped down. A list of more entries than it shows at
// once ("bar") shows them from entry `from` (0: as it opens, the held entry in view). A box of pictures
// ("tiles=KIND", EffectTiles.h) drops a gallery of its choices' tiles instead, the one it holds framed.
std::optional<SceneStatement> droppedList(const DialogState& state, const std::string& dropped, int from = 0);
// The choices a dropped-down list or gallery shows, each where a press chooses it: a list's entries as far as it
// is scrolled, a gallery's tiles.
struct DroppedChoice {
    QRect place;
    std::string words;
};
std::vector<DroppedChoice> droppedChoices(const SceneStatement& dropped);
// The scroll bar along a dropped-down list's right edge, for a list of more entries than it shows.
std::optional<SceneStatement> droppedBar(const SceneStatement& list);
// A press on the dropped-down list's bar scrolls it a list's height up or down, the list staying down; false
// where the press is not on its bar.
bool pressDroppedBar(const DialogState& state, DialogHeld& held, CPoint point);
// The wheel turned while a list is dropped down scrolls it three entries a notch; false where it has nothing
// to scroll.
bool wheelDropped(const DialogState& state, DialogHeld& held, int notches);
// A box to tick or radio button of the page shown: its mark, where a press works it (the mark with its words,
// as the program's words are part of their control, and a little round the mark), and the row of its mark alone
// with its words (no room above or below the mark: a press there may be on the control beside it).
struct ShownMark {
    QRect mark;
    QRect pressed;
    QRect row;
    bool greyed { false };
};
std::vector<ShownMark> marksShown(const DialogState& state);
// A scroll bar the question lays over a long page's own bar: the page as far down as the bar is along its range.
bool followBar(DialogState& state, const CRect& bar, int position, int maximum);

}  // namespace dialogs
