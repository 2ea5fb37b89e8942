#pragma once
// How the slide's objects look once a step has formatted them, as their statements say (Scene.h): the words'
// font, slant, underline, spacing and colour; a shape's outline, its effects (shadow, glow, soft edges,
// bevel, reflection, a 3-D rotation's tilt), its rotation and flip; and the outlines of the shapes a
// gallery draws, so that what a step chose shows on the slide.
#include "Scene.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include <QString>
#include <QTransform>

#include <string>

namespace coursegen {

// A colour a statement names ("purple", "#7030a0"), else the fallback; "alpha=N" (percent) makes it show
// the slide through.
QColor colourOf(const SceneStatement& s, const std::string& key, const QColor& fallback);

// The words of a title, body, line, text box or shape:
//   px=N ink=COLOUR bold italic underline=single|dash|thick|double|wave uline=COLOUR (the underline's own
//   colour) font=NAME (a font as the program lists it: "华文隶书", "黑体", "Wingdings") spacing=N (pixels
//   between letters) leading=PERCENT (line spacing) before=N after=N (pixels before and after a paragraph)
//   textshadow misspelled=WORD
struct TextLook {
    int pixels { 18 };
    QColor ink;
    bool bold { false };
    bool italic { false };
    std::string underline;
    QColor underlineInk;
    std::string face;
    int spacing { 0 };
    int leading { 100 };
    int before { 0 };
    int after { 0 };
    bool shadow { false };
    QString misspelled;  // a word the spelling check does not know, underlined red and wavy wherever it stands

    int lineHeight(int single) const { return single * leading / 100; }
};

TextLook textLookOf(const SceneStatement& s, int pixels, const QColor& ink);

// The font the words are set in at that size: the course's one CJK family shaped as the named font looks (a
// clerical script wide and flat, a brush or round script narrow and light, a black face bold).
QFont fontOf(const TextLook& look, int pixels);
// The words as the font shows them: a symbol font (Wingdings, Webdings, Symbol) turns letters into symbols.
QString shownWords(const TextLook& look, const QString& words);
// The underline under words whose ink stands at `words`, in its style and colour, `scale` the slide's.
void drawUnderline(QPainter& painter, const QRect& words, const TextLook& look, double scale);
// The spelling check's red wave under each misspelled word of `shown`, set in `font` from `words`' left.
void markMisspelled(QPainter& painter, const QRect& words, const QString& shown, const QFont& font, const TextLook& look,
                    double scale);

// What a step did to a shape, picture or WordArt beyond its fill and outline:
//   effect=shadow,inner,soft,bevel,reflection (any of them) glow=COLOUR turn=iso|perspective (a 3-D
//   rotation's tilt) rotate=DEGREES flip=v|h dash=dash|dot (the outline's dashes)
struct ShapeEffects {
    bool shadow { false };
    bool innerShadow { false };
    bool soft { false };
    bool bevel { false };
    bool reflection { false };
    QColor glow;
    std::string turn;
};

ShapeEffects effectsOf(const SceneStatement& s);

// The outline of a shape of that type in the box ("rect", "ellipse", "roundrect", "triangle", "rtriangle",
// "diamond", "arrow", "star", "cross", "bevel", "plaque", "hexagon", "octagon", "trapezoid", "parallelogram",
// "can", "heart", "arcarrow", "callout", "line", "frame", "donut", "diaground" …; an unknown type is a
// rectangle). A shape named by its gallery label (an action button among them) is drawn by ShapeOutlines.
QPainterPath shapePath(const QRectF& r, const std::string& type);
// Whether the type is one the outline knows; a statement naming another would draw a plain rectangle.
bool knownShape(const std::string& type);

// Fills and strokes the path with its effects: the shadow and glow under it, the bevel's lit and shaded
// edges, the soft edges and the inner shadow over it, the reflection below it.
void paintWithEffects(QPainter& painter, const QPainterPath& path, const QBrush& fill, const QPen& pen,
                      const ShapeEffects& effects, double scale);

// The turn a statement gives its object (rotation, a 3-D rotation's tilt) about the centre of the box where
// it is drawn; the identity for none.
QTransform turnOf(const SceneStatement& s, const QRectF& drawn);
// The mirror a flip gives an outline or a picture ("flip=h|v") about the box's centre. A shape's words are
// not mirrored: a vertical flip turns them upside down, as the program turns them.
QTransform flipOf(const SceneStatement& s, const QRectF& drawn);

}  // namespace coursegen
