#pragma once
// Words as letter outlines (WordArt, a shape's bent words) read straight from the font files with FreeType, in
// font units, and laid out from the fonts' design advances: the same words at the same size come out the same
// whatever the course build drew before them. Qt's own outlines come from a FreeType face its font engines
// share, whose glyph loads for earlier text leave their sub-pixel offset on it and shift later outlines.
#include <QFont>
#include <QPainterPath>
#include <QPointF>
#include <QString>

namespace coursegen {

// The width the words' letters take side by side at the font's size, letter spacing and stretch.
double designWidth(const QFont& font, const QString& words);
// The words' letter outlines, the first letter's origin at `baselineStart` on the baseline; thickened and
// slanted as Qt thickens and slants a font without a bold or italic face of its own.
QPainterPath letterOutlines(const QFont& font, const QString& words, const QPointF& baselineStart);

}  // namespace coursegen
