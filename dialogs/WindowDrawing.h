#pragma once
// Drawing a dialog window: its frame and title, its own items as its statements name them (SceneStatement.h,
// a definition in a frame's state gives them: DialogDefinitions.h) and the boxes of the live controls the
// class lays over it, each recorded with the painter as drawn where it stands. The course build draws a
// frame's screenshot with it, the program an open dialog, alike.
#include "DialogArt.h"
#include "LaidControls.h"
#include "SceneStatement.h"
#include "ScreenPainter.h"

#include <QRect>
#include <QString>

#include <vector>

namespace dialogs {

// The height of a dialog window's title bar.
inline constexpr int kWindowTitleHeight = 26;
// Where a dialog's help button "?" stands in its title bar, beside its close button.
QRect helpButtonPlace(const QRect& window);
// Where its close button × stands, at the right end of its title bar.
QRect closeButtonPlace(const QRect& window);
// A dialog window's frame and title, with the help button where `helpButton` says the window has one.
void drawWindowFrame(ScreenPainter& screen, const QRect& box, const QString& title, bool helpButton = true);
// Where each tab of a dialog's row of tabs stands ("tabs X,Y TAB|TAB [widths=W,W]": each as wide as its words
// and a margin, or as given, side by side from X,Y), the selected one as high as the others.
std::vector<QRect> tabPlaces(const SceneStatement& tabs);
// Where each entry of a list box stands that its box has room for ("list L,T,R,B A|B [row=H]": rows of H,
// 18 by default, from just inside its top).
std::vector<QRect> listEntryPlaces(const SceneStatement& list);
// Where each cell of a gallery stands ("gallery L,T,R,B w=W h=H A|B": rows of W x H cells from just inside its
// corner, as many to a row as its width holds), down to the last its place holds whole. A gallery a scrolled
// page shows only a part of ("cutabove=N cutbelow=N": how much of it is out of sight above and below) lays them
// on the whole; cells beyond the part shown stand there too, out of sight.
std::vector<QRect> galleryCellPlaces(const SceneStatement& gallery);
// A list scrolled down its entries ("from=K": the K-th entry the first in its box) as its box shows it: the
// entries above left out, its selected, ticked and focused entries counted from the first shown.
SceneStatement listAsScrolled(const SceneStatement& list);
// The box the screen frames round a live edit the class lays (platform::look::editPlace), with room for its
// spin arrows past it where it holds a number (`spin`).
QRect framedEdit(const QRect& edit, bool spin);
// Whether a box the class lays stands where a drawn box stands: their corners close enough to be one place.
bool standsAt(const QRect& box, const QRect& drawn);
// Where a line of words ("text X,Y WORDS") stands whole, the picture leading a task pane's link included.
QRect linkPlace(const SceneStatement& text);
// Where a caption of a live control stands: after a check box or radio button, before any other control.
QRect captionPlace(const QRect& control, const QString& words, bool after);
// The frame's own items (dialog captions, lists, buttons…) and the boxes of its live controls.
// `laid`: what the class lays on any frame of the question; a box to tick, a radio button, a box or a button
// drawn where the class lays one is drawn as the class's shows it (its size; a button its face).
// `art`: the pictures the items show that the dialog's drawing does not make itself.
void drawWindowItems(ScreenPainter& screen, const DialogArt& art, const std::vector<SceneStatement>& items,
                     const std::vector<LiveControl>& controls, const ClassLaid& laid = {});

}  // namespace dialogs
