#pragma once
// Drawing a simulated control's label: the text fitted into the control's face (narrowed rather than cut
// where the face is small) and, where the real control has an icon, a small glyph beside or above it.
#include "Labels.h"

#include <QPainter>
#include <QRect>
#include <QString>

namespace coursegen {

// Text fitted into the rectangle: the largest size up to maxPixels, then narrower letters, never clipped
// unless even the narrowest letters do not fit.
void drawFittedText(QPainter& painter, const QRect& rect, const QString& text, int maxPixels,
                    Qt::Alignment align = Qt::AlignCenter);

// A small icon for the label: a sign where the control has a well-known one (close, minimise, undo…),
// else a tinted square with the label's first letter.
void drawGlyph(QPainter& painter, const QRect& rect, const std::string& label);

// A control face's label: glyph above the text on a tall face, beside it on a wide one, alone on a face
// too small for text; nothing without a label.
void drawLabel(QPainter& painter, const QRect& face, const Label* label, const QColor& ink);

}  // namespace coursegen
