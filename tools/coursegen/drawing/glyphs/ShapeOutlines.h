#pragma once
// The shapes of the shapes gallery that the office icon set has no true picture of, drawn from their own
// geometry so that each cell shows its own shape: the rectangles with cut and rounded corners, the
// polygons, frames and stripes, the bent and curved arrows, the equation shapes, the many-pointed stars,
// the ribbons and waves, the line callouts with their accent bars and the action buttons with their glyphs.
// A gallery draws them in the icon set's manner (a dark outline around a light face); a slide draws an
// action button in its own colours.
#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

#include <string_view>

namespace coursegen {

// The shape of that name (as the gallery's label reads it), or -1 for a shape not drawn here.
int shapeOutlineOf(std::string_view name);

struct ShapeColours {
    QColor line { 0x3A, 0x3A, 0x38 };
    QColor face { 0xFA, 0xFA, 0xFA };
    QColor glyph { 0x3A, 0x3A, 0x38 };  // an action button's sign
};

// The shape's face and its lone lines (a callout's leader) stretched over `box`, for a slide to
// paint with a shape's fill, outline and effects; both empty for an action button, drawn whole alone.
struct ShapeOutlinePaths {
    QPainterPath face;
    QPainterPath lines;
};
ShapeOutlinePaths shapeOutlinePaths(const QRectF& box, int shape);

// The shape filling the largest square of `box` (a rectangle's shapes a little wider than high).
void drawShapeOutline(QPainter& painter, const QRectF& box, int shape, const ShapeColours& colours = {});
// Whether the shape is one of the action buttons.
bool isActionButton(int shape);
// An action button drawn over the whole box, as a slide shows one dragged out: its sign in the middle;
// false (nothing drawn) for a shape that is no action button.
bool drawActionButtonOver(QPainter& painter, const QRectF& box, int shape, const ShapeColours& colours);

}  // namespace coursegen
