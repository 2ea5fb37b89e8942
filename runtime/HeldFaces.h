#pragma once
// What the steps before a frame left on the ribbon its class lays, drawn over the shared picture of the window
// that shows it: a box's value or a check box's tick over an item's button, the document's name over the
// title bar. The frame's script holds the faces by the picture's stem ("RIBBON_n" lines); the pictures stay
// the shared ones every question uses, and the window keeps its place and what it answers to.
//
// The choice the frame's slide holds (the selected text's alignment, its bullets or numbering) is marked the
// same way on the entry, gallery cell or button that names it, in every menu, gallery or ribbon that shows
// it ("CHOSEN_n" lines): as the program marks the current choice, the place round its picture filled in a
// frame, a tick in the picture's column for an entry without a picture.
#include "FrameScript.h"
#include "WinTypes.h"

#include <QImage>

#include <optional>
#include <string>

class CDC;
class QPainter;
class QRect;
class CWnd;

// Draws the faces held for `pictureStem` over the picture `wnd` shows at `origin`, on the frame `wnd` stands
// on; nothing for a window of no frame or a frame that holds none.
void drawHeldFaces(const CWnd* wnd, const std::string& pictureStem, CDC* pDC, CPoint origin);

// What the program names the item `wnd` shows for `pictureStem` where its frame holds it a face of another
// choice (an empty name: none); nothing where the shared table names it.
std::optional<std::string> heldNameOf(const CWnd* wnd, const std::string& pictureStem);

// The picture `wnd` shows for `pictureStem`, marked as the current choice where its frame holds it one; the
// picture itself otherwise.
QImage withChoiceMarked(const CWnd* wnd, const std::string& pictureStem, const QImage& picture);

// The current choice's mark on an item's picture: the place round its picture in a menu's picture column (the
// column 22 pixels wide, 2 from the entry's left), or the whole cell or button; what the place shows darkened
// by the mark's light fill, as it lies under the picture's ink, in a frame, with a tick where the entry has no
// picture of its own.
namespace heldfaces {
QImage markChoice(const QImage& picture, framescript::ChosenItem::Mark mark);
// The same mark painted over an item's picture standing at `item` (a drawn screen's ribbon).
void paintChoiceMark(QPainter& painter, const QRect& item, framescript::ChosenItem::Mark mark);
inline constexpr COLORREF kChosenFill = RGB(252, 216, 140);
inline constexpr COLORREF kChosenEdge = RGB(226, 146, 48);
}  // namespace heldfaces
