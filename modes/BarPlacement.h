#pragma once
// Where a stage's control bar stands so that it never hides what the learner must reach: at home (the
// stage layout's place, or the place the learner dragged it to, wholly on the screen) unless the bar would
// cover a judged place of the frame now shown, the frame's hint box (open or not, so that opening it never
// makes the bar jump) or a pop-up opened since the frame appeared (a menu, a drop-down, a sub-menu, a
// list); then at the first free place of the corners of the room beside the stage and, failing those, the
// free place nearest home. The room reaches no further from the stage than the bar's own size, so the bar
// keeps to the stage's edge on a screen of any size, never off in a far corner. Where no place is free the bar covers as little of them as it can. Among the places that leave
// those free it takes one off what the learner reads: what the frame shows its step changed, what a later
// step needs, what the question changes by its end (on the last frame: what it changed, and the finish
// panel), what the frame's dialog windows give to read (their titles, texts and controls) and what the
// program window shows (its ribbon, the slide's words, pictures and shapes); else the one that hides least
// of them, what the step changed and what a later step needs weighing most. A dialog window the frame shows
// is read whole: a place that leaves it (and the pop-ups) uncovered comes before all that weighing, where the
// screen has one beside it; where it has none, the dialog is a wide place (below): the bar may lie over its
// edge, never over its middle, however bare that is now.
//
// A wide place (an area of the slide where a press anywhere counts, at least as large as the bar) is
// reached wherever the bar is not: the bar may lie over its edge, but never over its middle nor over more
// than a quarter of it. On a 1024 x 768 screen the stage leaves the bar too little room to keep off such an
// area whole.
#include "FreePlace.h"
#include "WinTypes.h"

#include <vector>

class CWnd;

namespace barplace {

// The top-left corner that puts a bar of `bar` size wholly on the screen, as near `at` as it can.
CPoint OnScreen(CSize screen, CSize bar, CPoint at);

// Where a bar of `bar` size may stand beside a stage at `stage`: the stage and a bar's size around it, on the
// screen.
CRect RoomBeside(CSize screen, const CRect& stage, CSize bar);

// Whether a bar standing at `bar` keeps the learner from `place` (see above for wide places).
bool Covers(const CRect& bar, const CRect& place);

// The top-left corner of the bar in `room`: home (put in the room), else the first place that covers none of
// `keepClear` and hides nothing of `inView`, else the one that covers none of `keepClear` and hides least
// of `inView`, else the one that covers least of `keepClear`. An open pop-up (`keepWhole`: a menu, a
// gallery, a drop-down, a list) is a judged place the bar leaves whole, its edge as much as its middle;
// where no place leaves both the pop-ups and `keepClear` free, the bar still leaves the pop-ups whole and
// hides as little as it can of the rest. An open dialog window (`dialogs`) is read whole: before all that,
// the bar takes a place that leaves the dialogs and the pop-ups uncovered and `keepClear` free, hiding least
// of `inView`, where the screen has one; else each dialog counts among `keepClear`.
CPoint Choose(const CRect& room, CSize bar, CPoint home, const std::vector<CRect>& keepClear,
              const freeplace::InView& inView = {}, const std::vector<CRect>& keepWhole = {},
              const std::vector<CRect>& dialogs = {});

// What the current question's frame keeps clear on the screen: its judged places, the words its step works
// on and its hint box.
std::vector<CRect> FramePlaces();
// What the learner reads on the current frame, on the screen: what its dialog windows, its program window
// and its finish panel show and what the question changes by its end (on the last frame, what it changed);
// dearer, what its step changed and what a later frame's judges watch.
freeplace::InView ShownPlaces();
// The dialog windows the current frame shows, on the screen.
std::vector<CRect> OpenDialogs();

}  // namespace barplace
