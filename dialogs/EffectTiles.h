#pragma once
// The faces of the choices a box of pictures drops (a fill's textures, a shape's bevels, materials, lightings
// and 3-D rotations), drawn from their names alone: the course build's gallery samples and the program's
// galleries dropped at run time draw them alike, at whatever resolution the painter draws.
#include <QColor>
#include <QPainter>
#include <QPolygonF>
#include <QRect>

#include <string>

namespace dialogs {

// The colour mixed towards white (percent of white) or towards black (percent darker).
QColor lighter(QColor colour, int percentOfWhite);
QColor darker(QColor colour, int percentDarker);
// The largest square of the box, shrunk by a share of its side on each side.
QRectF squareIn(const QRectF& box, double share);

// A texture of the program's by its name: its place among them (-1: no texture), its main colour, and its grain
// filling the rectangle with no frame round it.
int textureIndex(const std::string& name);
QColor textureColour(int index);
void drawTextureFace(QPainter& painter, const QRectF& r, int index);
// Its tile in a gallery's cell: the face a little inside the box, framed.
void drawTextureTile(QPainter& painter, const QRectF& box, int index);

// A bevel by its profile's name ("圆", "松散嵌入"): its place among them (-1: none), how many there are, and the
// square `r` raised or sunk by it in `colour`.
int bevelIndex(const std::string& name);
int bevelCount();
// How wide its slope is, a share of the square's side.
double bevelWidth(int index);
void drawBevelled(QPainter& painter, const QRectF& r, int index, const QColor& colour);

// A square turned in 3-D as a rotation's name says ("等轴右上", "透视前"), in unit coordinates, with the way its
// depth shows; square on for a name that says no turn.
struct Turn {
    QPolygonF face;
    QPointF depth;
};
Turn turnOf(const std::string& words);
void drawTurned(QPainter& painter, const QRectF& box, const Turn& turn, const QColor& colour);

// Whether a box of pictures may drop tiles of that kind ("texture", "bevel", "material", "lighting", "rotation").
bool isTileKind(const std::string& kind);
// The cell one tile of that kind takes in its dropped gallery, and how many stand in a row.
QSize tileCell(const std::string& kind);
int tilesPerRow(const std::string& kind);
// The tile of the choice of that name in the rectangle: its picture, framed where the kind frames it; false where
// the name is no choice of that kind (nothing drawn).
bool drawTile(QPainter& painter, const QRect& rect, const std::string& kind, const std::string& name);

}  // namespace dialogs
