#pragma once
// The chrome of a simulated ribbon, drawn one way wherever it shows: the course build draws the ribbon's
// pictures with it (and the frames it puts together round them), and the live ribbon draws a button's pressed
// look with it. A button shows its face alone at rest (its icon and words on the surface it stands on), is lit
// under the pointer (a light fill in a thin frame) and pressed while held (a darker fill); of the tab row only
// the selected tab stands as a tab joined to the body under it, the others are plain words, lit under the
// pointer; the program button is round, at the corner of the title bar and the tab row.
#include <QColor>
#include <QImage>
#include <QRect>
#include <QSize>

class QPainter;

namespace ribbon {

// The body under the tab row, on which a band's buttons stand.
inline const QColor kBandFace(226, 236, 250);
// The edge round the body and the selected tab.
inline const QColor kBodyEdge(141, 171, 212);
// A menu's surface, on which its entries stand.
inline const QColor kMenuFace(250, 250, 250);
inline const QColor kLitFill(255, 228, 158);
inline const QColor kLitEdge(218, 170, 72);
inline const QColor kPressedFill(246, 184, 92);
inline const QColor kPressedEdge(186, 128, 40);

// The main bar: the title bar over the tab row, the body's top edge along the tabs' foot.
inline constexpr int kTitleBarHeight = 28;
inline constexpr int kTabTop = 30;
inline constexpr int kTabHeight = 22;
inline constexpr int kBodyEdgeRow = kTabTop + kTabHeight - 1;  // the tabs' last row: the selected tab hides it

enum class FaceState { Rest, Lit, Pressed };

// A button's face: at rest nothing (the surface it stands on shows), lit or pressed its fill in a thin frame.
void drawButtonFace(QPainter& painter, const QRect& all, FaceState state);

// The main bar's surface without its words and buttons, `size` from the bar's top left: the title bar, the tab
// row and, under the tabs' foot, the top of the body.
void drawMainBarSurface(QPainter& painter, QSize size);

// A tab of the tab row over the main bar's surface at `tab`: a plain tab draws nothing (its words stand on the
// bar), a lit one a faint tab, the selected one a tab of the body's face joined to the body below it.
enum class TabState { Plain, Lit, Selected };
void drawTabShape(QPainter& painter, const QRect& tab, TabState state);

// The program button: a round button of its own, with three bars on it for the menu it opens, in `all` over
// whatever it stands on.
void drawProgramButton(QPainter& painter, const QRect& all, FaceState state);
// Where the program button stands on the main bar, and the size of its picture.
inline constexpr QPoint kProgramButtonAt(2, 0);
inline constexpr QSize kProgramButtonSize(44, 44);

// The narrow column beside a gallery laid on a band: ▲ and ▼ scroll its line of choices, ▾ under a bar (其他)
// opens it whole. Each is a small framed button even at rest, lit and pressed as any other.
enum class GalleryButton { Up, Down, More };
void drawGalleryButton(QPainter& painter, const QRect& all, GalleryButton which, FaceState state);

// A ribbon button's pressed look made from its lit picture: the lit fill and frame darkened, its icon and
// words kept. The live ribbon shows it while the button is held.
QImage pressedLook(const QImage& lit);

}  // namespace ribbon
