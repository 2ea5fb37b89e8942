#pragma once
// How a menu's choice shows once it is made where no step judges it: the entry or cell marked as the menu's
// current choice, as the program marks it, and a colour picked from a palette in the colour bar of the button
// the palette drops from (形状填充's bucket, 字体颜色's letter), as the program's colour buttons keep the last
// colour picked.
#include <QColor>
#include <QImage>

#include <optional>

namespace ribbon {

// The colour a palette's swatch shows: a small picture whose middle is one colour; none for any other.
std::optional<QColor> swatchColour(const QImage& picture);

// The picture of a menu's entry, gallery cell or swatch marked as the current choice: an entry (a row wide for
// its words) round its picture, a cell whole, a swatch framed, its colour as it is.
QImage markedAsChosen(const QImage& picture);

// The button's picture with its colour bar (the strip of one strong colour under its icon) in `colour`; the
// picture itself where it shows no such bar.
QImage withColourBar(const QImage& picture, const QColor& colour);

}  // namespace ribbon
