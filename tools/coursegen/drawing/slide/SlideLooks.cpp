/*
 * Reads the options of a scene statement into plain look records and draws text marks and shapes
 * from them with Qt. For text, textLookOf gathers the options, fontOf and shownWords turn the look
 * into a font and the letters to show, and drawUnderline and markMisspelled draw on the rectangle
 * those words occupy. For shapes, shapePath builds an outline from a table keyed by type name,
 * effectsOf reads the effects, and paintWithEffects layers them around the filled path. flipOf and
 * turnOf give transforms about the centre of the drawn box. Nothing mutable is shared between
 * calls, and the painting functions restore the painter's state before they return.
 */
#include "SlideLooks.h"

#include "GuiForDrawing.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>

namespace coursegen {

namespace {

// A plain substring search over bytes, case-sensitive, so a Chinese part matches only when both
// strings hold the same encoding.
bool named(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

std::vector<std::string> listOption(const SceneStatement& s, const std::string& key)
{
    // An empty option gives an empty list, because the first getline already fails. Parts are not
    // trimmed: "shadow, soft" yields "shadow" and " soft", and the second with its space equals no
    // effect name.
    std::vector<std::string> parts;
    std::istringstream in(s.option(key));
    for (std::string part; std::getline(in, part, ',');)
        parts.push_back(part);
    return parts;
}

// Shares run from 0 to 1 across the box, with y growing downward. In a box 100 wide whose left is
// 10, a share of 0.5 lands at x = 60.
QPolygonF cornersAt(const QRectF& r, std::initializer_list<std::pair<double, double>> shares)
{
    QPolygonF points;
    for (const auto& [x, y] : shares)
        points << QPointF(r.left() + x * r.width(), r.top() + y * r.height());
    return points;
}

QPainterPath outlineThrough(const QPolygonF& points)
{
    QPainterPath path;
    path.addPolygon(points);
    // Closing joins the last corner to the first, so a pen strokes that edge as well and makes a
    // proper join there.
    path.closeSubpath();
    return path;
}

QPainterPath starPath(const QRectF& r, int points, double inner)
{
    QPolygonF star;
    // Outer and inner corners alternate, so there are twice as many corners as points. The angle
    // starts at -90 degrees, which is the top because y grows downward, and five points give steps
    // of 36 degrees. The radii follow half the width and half the height separately, so the star
    // stretches with its box.
    for (int k = 0; k < 2 * points; ++k) {
        const double angle = -M_PI / 2 + k * M_PI / points;
        const double radius = k % 2 ? inner : 1.0;
        star << QPointF(r.center().x() + radius * r.width() / 2 * std::cos(angle),
                        r.center().y() + radius * r.height() / 2 * std::sin(angle));
    }
    return outlineThrough(star);
}

QPainterPath arrowPath(const QRectF& r)
{
    return outlineThrough(cornersAt(r, {{0, 0.25}, {0.67, 0.25}, {0.67, 0}, {1, 0.5}, {0.67, 1}, {0.67, 0.75}, {0, 0.75}}));
}

// An arrow bent upward in an arc (上弧形箭头): a thick band along the upper half of an ellipse, its head at
// the right end pointing down.
QPainterPath arcArrowPath(const QRectF& r)
{
    const double band = r.height() * 0.28;
    // Only the upper part of this ellipse is used. In a box 100 high it is 160 high with its
    // centre 80 below the top, and the band is 28 thick. The 0.86 leaves room at the right for the
    // arrowhead.
    const QRectF outer(r.left(), r.top(), r.width() * 0.86, r.height() * 1.6);
    const QRectF inner = outer.adjusted(band, band, -band, -band);
    QPainterPath path;
    path.arcMoveTo(outer, 180);
    // Qt counts angles counter-clockwise from the right, so -160 runs clockwise from the left end
    // over the top and stops at 20 degrees, short of the right end.
    path.arcTo(outer, 180, -160);
    const QPointF outerEnd = path.currentPosition();
    // A scratch path, used only to ask Qt where 20 degrees falls on the inner ellipse; it is never
    // drawn.
    QPainterPath back;
    back.arcMoveTo(inner, 20);
    const QPointF innerEnd = back.currentPosition();
    path.lineTo(QPointF(r.right(), outerEnd.y()));
    path.lineTo(QPointF((outerEnd.x() + innerEnd.x()) / 2 + band * 0.3, r.bottom()));
    path.lineTo(QPointF(innerEnd.x() - band * 0.6, innerEnd.y()));
    // Runs back along the inner ellipse from 20 to 180 degrees, against the direction of the outer
    // arc, so that the outline closes as one band.
    path.arcTo(inner, 20, 160);
    path.closeSubpath();
    return path;
}

QPainterPath framePath(const QRectF& r)
{
    QPainterPath path;
    path.addRect(r);
    // The second rectangle becomes a hole through QPainterPath's default odd-even fill rule; with
    // winding fill the frame would be solid.
    path.addRect(r.adjusted(r.width() * 0.12, r.height() * 0.12, -r.width() * 0.12, -r.height() * 0.12));
    return path;
}

QPainterPath heartPath(const QRectF& r)
{
    // Both curves share the bottom point and the notch at 0.28 of the height. Some control points
    // lie outside the box, but they only pull the curves: halfway along, the left one is about
    // 0.14 of the width in from the left edge.
    QPainterPath path(QPointF(r.center().x(), r.bottom()));
    path.cubicTo(r.left() - r.width() * 0.1, r.top() + r.height() * 0.55, r.left() + r.width() * 0.15, r.top() - r.height() * 0.15,
                 r.center().x(), r.top() + r.height() * 0.28);
    path.cubicTo(r.right() - r.width() * 0.15, r.top() - r.height() * 0.15, r.right() + r.width() * 0.1,
                 r.top() + r.height() * 0.55, r.center().x(), r.bottom());
    return path;
}

// Shapes drawn from the box alone, by the share of its width and height each corner stands at.
using PathOf = QPainterPath (*)(const QRectF&);
// The path is a bare function pointer, so a lambda in the table can capture nothing and must work
// from the rectangle alone.
struct ShapeRule {
    const char* type;
    PathOf path;
};

// The first entry must stay the plain rectangle, because shapePath falls back on it for unknown
// types. The search takes the first match, so a second entry with the same name would never be
// reached.
const std::array kShapes {
    ShapeRule {"rect", [](const QRectF& r) { QPainterPath p; p.addRect(r); return p; }},
    ShapeRule {"bevel", [](const QRectF& r) { QPainterPath p; p.addRect(r); return p; }},
    ShapeRule {"comment", [](const QRectF& r) { QPainterPath p; p.addRect(r); return p; }},  // its marker
    ShapeRule {"ellipse", [](const QRectF& r) { QPainterPath p; p.addEllipse(r); return p; }},
    ShapeRule {"oval", [](const QRectF& r) { QPainterPath p; p.addEllipse(r); return p; }},
    ShapeRule {"roundrect", [](const QRectF& r) { QPainterPath p; p.addRoundedRect(r, r.height() / 5.0, r.height() / 5.0); return p; }},
    ShapeRule {"plaque", [](const QRectF& r) {
                   QPainterPath p;
                   p.addRect(r);
                   // The bites are circles centred on the corners, with a radius of a sixth of the
                   // shorter side: a 120 by 60 box loses quarter circles of radius 10.
                   const double c = std::min(r.width(), r.height()) / 6;
                   for (const QPointF& corner : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
                       QPainterPath bite;
                       bite.addEllipse(corner, c, c);
                       p = p.subtracted(bite);
                   }
                   return p;
               }},
    ShapeRule {"triangle", [](const QRectF& r) { return outlineThrough(cornersAt(r, {{0, 1}, {0.5, 0}, {1, 1}})); }},
    ShapeRule {"rtriangle", [](const QRectF& r) { return outlineThrough(cornersAt(r, {{0, 0}, {1, 1}, {0, 1}})); }},
    ShapeRule {"diamond", [](const QRectF& r) { return outlineThrough(cornersAt(r, {{0.5, 0}, {1, 0.5}, {0.5, 1}, {0, 0.5}})); }},
    ShapeRule {"parallelogram", [](const QRectF& r) { return outlineThrough(cornersAt(r, {{0.25, 0}, {1, 0}, {0.75, 1}, {0, 1}})); }},
    ShapeRule {"trapezoid", [](const QRectF& r) { return outlineThrough(cornersAt(r, {{0.2, 0}, {0.8, 0}, {1, 1}, {0, 1}})); }},
    ShapeRule {"hexagon", [](const QRectF& r) { return outlineThrough(cornersAt(r, {{0.25, 0}, {0.75, 0}, {1, 0.5}, {0.75, 1}, {0.25, 1}, {0, 0.5}})); }},
    ShapeRule {"octagon", [](const QRectF& r) {
                   return outlineThrough(cornersAt(r, {{0.3, 0}, {0.7, 0}, {1, 0.3}, {1, 0.7}, {0.7, 1}, {0.3, 1}, {0, 0.7}, {0, 0.3}}));
               }},
    ShapeRule {"cross", [](const QRectF& r) {
                   return outlineThrough(cornersAt(r, {{0.3, 0}, {0.7, 0}, {0.7, 0.3}, {1, 0.3}, {1, 0.7}, {0.7, 0.7}, {0.7, 1}, {0.3, 1},
                                             {0.3, 0.7}, {0, 0.7}, {0, 0.3}, {0.3, 0.3}}));
               }},
    ShapeRule {"arrow", arrowPath},
    ShapeRule {"arcarrow", arcArrowPath},
    ShapeRule {"star", [](const QRectF& r) { return starPath(r, 5, 0.4); }},
    ShapeRule {"frame", framePath},
    ShapeRule {"donut", [](const QRectF& r) {
                   QPainterPath p;
                   p.addEllipse(r);
                   // Moving in by a quarter on each side makes the inner ellipse half the size of
                   // the outer, and the odd-even rule turns it into the hole.
                   p.addEllipse(r.adjusted(r.width() / 4, r.height() / 4, -r.width() / 4, -r.height() / 4));
                   return p;
               }},
    ShapeRule {"diaground", [](const QRectF& r) {
                   // Rounded at the upper left and lower right, square at the other two corners.
                   const double k = std::min(r.width(), r.height()) / 4;
                   QPainterPath p(QPointF(r.left() + k, r.top()));
                   p.lineTo(r.topRight());
                   p.lineTo(r.right(), r.bottom() - k);
                   // The curve's control point is the box corner itself, so the rounding leaves
                   // and meets the straight edges without a kink.
                   p.quadTo(r.bottomRight(), QPointF(r.right() - k, r.bottom()));
                   p.lineTo(r.bottomLeft());
                   p.lineTo(r.left(), r.top() + k);
                   p.quadTo(r.topLeft(), QPointF(r.left() + k, r.top()));
                   p.closeSubpath();
                   return p;
               }},
    ShapeRule {"heart", heartPath},
    ShapeRule {"流程图：内部贮存", [](const QRectF& r) {
                   // A box with a line along its top and one down its left, a little inside the edges.
                   QPainterPath p;
                   p.addRect(r);
                   const double inset = std::min(r.width(), r.height()) / 6;
                   // Each moveTo starts a new open subpath. A single straight line encloses no
                   // area, so these two show only under a pen and leave the fill of the box whole.
                   p.moveTo(r.left() + inset, r.top());
                   p.lineTo(r.left() + inset, r.bottom());
                   p.moveTo(r.left(), r.top() + inset);
                   p.lineTo(r.right(), r.top() + inset);
                   return p;
               }},
    ShapeRule {"can", [](const QRectF& r) {
                   QPainterPath p;
                   const double lid = r.height() / 6;
                   // Corner radii of half the width make the rounded corners meet in the middle,
                   // so the top and bottom become half ellipses, each a sixth of the height deep.
                   p.addRoundedRect(r, r.width() / 2, lid, Qt::AbsoluteSize);
                   return p;
               }},
    ShapeRule {"line", [](const QRectF& r) { QPainterPath p(r.topLeft()); p.lineTo(r.bottomRight()); return p; }},
    // An elbow connector from the box's top left to its bottom right, bending down at its middle.
    ShapeRule {"elbowconnector", [](const QRectF& r) {
                   // Left open so that the pen draws just the three legs. Qt closes open subpaths
                   // when it fills them, so a brush passed along with this path would colour the
                   // areas beside the bend.
                   QPainterPath p(r.topLeft());
                   p.lineTo(r.center().x(), r.top());
                   p.lineTo(r.center().x(), r.bottom());
                   p.lineTo(r.bottomRight());
                   return p;
               }},
    ShapeRule {"callout", [](const QRectF& r) {
                   QPainterPath p;
                   p.addRoundedRect(r.adjusted(0, 0, 0, -r.height() / 4), 8, 8);
                   // The tail hangs in the bottom quarter left free by the body. In a 120 by 80
                   // box the body is 60 high, and the tail goes from x = 30 down to x = 20 at the
                   // bottom and back up to x = 40.
                   p.moveTo(r.left() + r.width() / 4, r.bottom() - r.height() / 4);
                   p.lineTo(r.left() + r.width() / 6, r.bottom());
                   p.lineTo(r.left() + r.width() / 3, r.bottom() - r.height() / 4);
                   return p;
               }},
};

// Matches the whole name exactly, case included. The pointer leads into the constant table, so it
// stays valid and nobody has to free it; nullptr means the type is unknown.
const ShapeRule* shapeRule(const std::string& type)
{
    for (const ShapeRule& rule : kShapes)
        if (type == rule.type)
            return &rule;
    return nullptr;
}

// A symbol font's face for each letter: the same letter, the same symbol.
QChar symbolFor(QChar letter)
{
    static const QString symbols = QString::fromUtf8("◆◇●○■□▲△▼▽★☆♦♣♠♥※§¤◎◐◑");
    // The code unit modulo the 22 symbols picks the symbol: 'A' is 65, which leaves 21, the last
    // one, and 'B' starts again at the first. Each symbol must fit in one QChar, or indexing would
    // cut it in half.
    return symbols.at(int(letter.unicode()) % symbols.size());
}

bool isSymbolFont(const std::string& face)
{
    return named(face, "Wingdings") || named(face, "Webdings") || named(face, "Symbol");
}

// The lit and shaded edges of a bevel: a band along the path's edge, light at the upper left, dark at the
// lower right.
void bevelEdges(QPainter& painter, const QPainterPath& path, double scale)
{
    const QRectF r = path.boundingRect();
    // The bevel is as deep on a large shape as on a small one, as the program sets it in points: a depth
    // that grew with the shape would light whole arms of a narrow-armed one (a cross).
    constexpr double kDeepest = 8;
    // A twelfth or so of the shorter side, held between 3 and 8 before scaling: a side of 40 gives
    // 4.8, a side of 200 gives 8. The scale is floored at 0.3 so the band does not vanish in small
    // drawings.
    const double band = std::clamp(std::min(r.width(), r.height()) * 0.12, 3.0, kDeepest) * std::max(0.3, scale);
    QLinearGradient light(r.topLeft(), r.bottomRight());
    light.setColorAt(0, QColor(255, 255, 255, 170));
    light.setColorAt(0.5, QColor(255, 255, 255, 0));
    // White and black are both fully clear at the middle, so the switch from light to shade
    // happens where nothing shows.
    light.setColorAt(0.5001, QColor(0, 0, 0, 0));
    light.setColorAt(1, QColor(0, 0, 0, 120));
    painter.save();
    // The pen is centred on the outline, so half its width falls outside. The clip cuts that half
    // off, which is why the pen is twice the band. Intersecting keeps a clip the caller has
    // already set.
    painter.setClipPath(path, Qt::IntersectClip);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QBrush(light), band * 2));
    painter.drawPath(path);
    painter.restore();
}

void glowAround(QPainter& painter, const QPainterPath& path, const QColor& glow, double scale)
{
    painter.save();
    painter.setBrush(Qt::NoBrush);
    // Widest and faintest first: at scale 1 the pens are 16, 12, 8 and 4 wide with alphas 50, 75,
    // 100 and 125. They overlap, so the glow grows denser towards the outline. The ring's alpha
    // replaces the one carried by the glow colour.
    for (int k = 4; k >= 1; --k) {
        QColor ring = glow;
        ring.setAlpha(50 + (4 - k) * 25);
        painter.setPen(QPen(ring, 4.0 * k * std::max(0.3, scale), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(path);
    }
    painter.restore();
}

void shadowUnder(QPainter& painter, const QPainterPath& path, double scale)
{
    painter.save();
    painter.setPen(Qt::NoPen);
    const double step = std::max(0.5, scale);
    // Three faint copies, offset by 5, 4 and 3 at scale 1. Where all three overlap the black adds
    // up to about 40 percent, while the rims stay lighter and give a soft border.
    for (int k = 3; k >= 1; --k) {
        painter.setBrush(QColor(0, 0, 0, 40));
        painter.drawPath(path.translated(step * (2 + k), step * (2 + k)));
    }
    painter.restore();
}

// Edges that fade into what lies behind, or darken inward for an inner shadow.
void edgeBands(QPainter& painter, const QPainterPath& path, const QColor& colour, double scale)
{
    painter.save();
    painter.setClipPath(path, Qt::IntersectClip);
    painter.setBrush(Qt::NoBrush);
    // The clip leaves the inner half of each pen, so at scale 1 the bands reach 10, 8, 6, 4 and 2
    // inward.
    for (int k = 5; k >= 1; --k) {
        QColor band = colour;
        // Multiplying before dividing matters in integers, since (6 - k) / 6 alone would be 0. An
        // alpha of 255 gives 42, 85, 127, 170 and 212 from the widest band to the narrowest.
        band.setAlpha(colour.alpha() * (6 - k) / 6);
        painter.setPen(QPen(band, 4.0 * k * std::max(0.3, scale)));
        painter.drawPath(path);
    }
    painter.restore();
}

// The shape mirrored under itself, fading downward.
void reflectionBelow(QPainter& painter, const QPainterPath& path, const QBrush& fill)
{
    const QRectF r = path.boundingRect();
    QTransform mirror;
    // Qt applies the later scale to a point first, so y becomes 2 * bottom + 4 - y. With the
    // bottom at 100, y = 100 goes to 104 and y = 80 to 124: a gap of 4, then the shape upside
    // down.
    mirror.translate(0, r.bottom() * 2 + 4);
    mirror.scale(1, -1);
    const QPainterPath below = mirror.map(path);
    QLinearGradient fade(QPointF(0, r.bottom() + 4), QPointF(0, r.bottom() + 4 + r.height() * 0.6));
    // Only a solid brush has one colour to reflect; gradients, textures and the empty brush get a
    // neutral grey.
    QColor top = fill.style() == Qt::SolidPattern ? fill.color() : QColor(150, 150, 150);
    top.setAlpha(110);
    QColor bottom = top;
    bottom.setAlpha(0);
    fade.setColorAt(0, top);
    fade.setColorAt(1, bottom);
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(fade);
    painter.drawPath(below);
    painter.restore();
}

}  // namespace

// A missing or unreadable colour name gives the fallback. The statement's one "alpha" percentage
// applies to whichever colour results, the fallback included: 50 becomes 127. An invalid fallback
// stays invalid, which effectsOf relies on to mean no glow.
QColor colourOf(const SceneStatement& s, const std::string& key, const QColor& fallback)
{
    const std::string name = s.option(key);
    QColor colour = name.empty() || !QColor::isValidColorName(QString::fromStdString(name)) ? fallback
                                                                    : QColor::fromString(QString::fromStdString(name));
    if (s.options.count("alpha") != 0 && colour.isValid())
        colour.setAlpha(std::clamp(s.number("alpha", 100), 0, 100) * 255 / 100);
    return colour;
}

TextLook textLookOf(const SceneStatement& s, int pixels, const QColor& ink)
{
    TextLook look;
    look.pixels = s.number("px", pixels);
    look.ink = colourOf(s, "ink", ink);
    look.bold = s.flag("bold");
    look.italic = s.flag("italic");
    look.underline = s.option("underline");
    // The ink must be read before this line, as the underline takes the text's colour unless it
    // has its own.
    look.underlineInk = colourOf(s, "uline", look.ink);
    look.face = s.option("font");
    look.spacing = s.number("spacing", 0);
    look.leading = std::max(50, s.number("leading", 100));
    look.before = s.number("before", 0);
    look.after = s.number("after", 0);
    look.shadow = s.flag("textshadow");
    look.misspelled = QString::fromStdString(s.option("misspelled"));
    return look;
}

// Every face is drawn with one family, and weight and width stand in for the named face. The
// pixels passed in are the size actually drawn and may differ from look.pixels, the size the
// statement set.
QFont fontOf(const TextLook& look, int pixels)
{
    QFont font(kFontFamily);
    font.setPixelSize(std::max(1, pixels));
    font.setBold(look.bold || named(look.face, "黑体") || named(look.face, "雅黑") || named(look.face, "姚体"));
    font.setItalic(look.italic);
    const std::string& face = look.face;
    // The first matching group wins: 135 widens, 82 narrows, 115 widens slightly. A face in none
    // of them keeps the normal width.
    if (named(face, "隶"))
        font.setStretch(135);
    else if (named(face, "楷") || named(face, "舒体") || named(face, "新魏") || named(face, "魏碑") || named(face, "仿宋"))
        font.setStretch(82);
    else if (named(face, "彩云") || named(face, "幼圆") || named(face, "琥珀"))
        font.setStretch(115);
    if (isSymbolFont(face))
        font.setStretch(100);
    // Spacing was given for look.pixels, so it shrinks or grows with the drawn size: a spacing of
    // 2 set at 48 pixels becomes 1 when drawn at 24. The floor of 1 keeps the division from
    // meeting zero.
    if (look.spacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, look.spacing * double(pixels) / std::max(1, look.pixels));
    return font;
}

QString shownWords(const TextLook& look, const QString& words)
{
    if (!isSymbolFont(look.face))
        return words;
    // Each character gives exactly one character and spaces stay spaces, so length and word gaps
    // match the original text.
    QString shown;
    for (QChar letter : words)
        shown += letter.isSpace() ? letter : symbolFor(letter);
    return shown;
}

void drawUnderline(QPainter& painter, const QRect& words, const TextLook& look, double scale)
{
    if (look.underline.empty() || look.underline == "none" || words.isEmpty())
        return;
    const double weight = std::max(1.0, (look.underline == "thick" ? 3.0 : 1.5) * std::max(0.3, scale) * look.pixels / 24.0);
    QPen pen(look.underlineInk.isValid() ? look.underlineInk : look.ink, weight);
    if (look.underline == "dash")
        pen.setStyle(Qt::DashLine);
    else if (look.underline == "dot")
        pen.setStyle(Qt::DotLine);
    const double y = words.bottom() - std::max(1.0, look.pixels * 0.08 * scale);
    painter.save();
    painter.setPen(pen);
    if (look.underline == "wave") {
        // Up and down every few pixels: a wave, where a step as long as the swing drew a straight line.
        const double step = 3 * std::max(0.3, scale);
        QPainterPath wave(QPointF(words.left(), y));
        int k = 0;
        for (double x = words.left() + step; x <= words.right(); x += step)
            wave.lineTo(x, y + (k++ % 2 ? -1.5 : 1.5) * std::max(0.5, scale));
        painter.drawPath(wave);
    } else {
        // Any style without a branch of its own ends here as a single plain line; dash and dot
        // differ only in the pen.
        painter.drawLine(QPointF(words.left(), y), QPointF(words.right(), y));
        if (look.underline == "double")
            painter.drawLine(QPointF(words.left(), y + weight * 2), QPointF(words.right(), y + weight * 2));
    }
    painter.restore();
}

void markMisspelled(QPainter& painter, const QRect& words, const QString& shown, const QFont& font, const TextLook& look,
                    double scale)
{
    // The empty check also protects the search below, because an empty string would be found at
    // every position.
    if (look.misspelled.isEmpty() || words.isEmpty())
        return;
    // A crisp red zigzag a pixel wide under the word's letters, however small they are set.
    const QFontMetrics metrics(font);
    const double swing = std::max(1.0, 2 * scale), y = words.bottom() - swing;
    painter.save();
    // Without smoothing, the one-pixel pen stays full red instead of being spread over
    // neighbouring pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor(255, 0, 0), 1));
    // Marks every occurrence, stepping on by one character so that overlapping ones are found too.
    for (qsizetype at = shown.indexOf(look.misspelled); at >= 0; at = shown.indexOf(look.misspelled, at + 1)) {
        // The place comes from measuring the text before the word, so the font must be the one the
        // words were drawn with, and the text must start at the rectangle's left edge.
        const double left = words.left() + metrics.horizontalAdvance(shown.left(at));
        const double right = left + metrics.horizontalAdvance(look.misspelled);
        QPolygonF zigzag;
        int k = 0;
        for (double x = left; x <= right; x += swing)
            zigzag << QPointF(x, y + (k++ % 2 ? swing : 0));
        painter.drawPolyline(zigzag);
    }
    painter.restore();
}

ShapeEffects effectsOf(const SceneStatement& s)
{
    ShapeEffects effects;
    // Flags are only ever switched on, so order and repeats make no difference, and unknown names
    // are ignored.
    for (const std::string& effect : listOption(s, "effect")) {
        effects.shadow = effects.shadow || effect == "shadow";
        effects.innerShadow = effects.innerShadow || effect == "inner";
        effects.soft = effects.soft || effect == "soft";
        effects.bevel = effects.bevel || effect == "bevel";
        effects.reflection = effects.reflection || effect == "reflection";
    }
    effects.glow = colourOf(s, "glow", QColor());
    effects.turn = s.option("turn");
    return effects;
}

// Lets a caller tell an unknown type apart, since shapePath gives a rectangle for it without any
// sign.
bool knownShape(const std::string& type)
{
    return shapeRule(type) != nullptr;
}

QPainterPath shapePath(const QRectF& r, const std::string& type)
{
    const ShapeRule* rule = shapeRule(type);
    return rule ? rule->path(r) : kShapes.front().path(r);
}

void paintWithEffects(QPainter& painter, const QPainterPath& path, const QBrush& fill, const QPen& pen,
                      const ShapeEffects& effects, double scale)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The order of the layers matters. Reflection, shadow and glow lie beneath, so the fill covers
    // their inner parts; bevel and inner shadow must come after the fill or it would hide them.
    if (effects.reflection)
        reflectionBelow(painter, path, fill);
    if (effects.shadow)
        shadowUnder(painter, path, scale);
    if (effects.glow.isValid())
        glowAround(painter, path, effects.glow, scale);
    painter.setBrush(fill);
    // Soft edges drop the pen, as an outline would leave the hard rim that the bands are meant to
    // hide.
    painter.setPen(effects.soft ? QPen(Qt::NoPen) : pen);
    painter.drawPath(path);
    if (effects.bevel)
        bevelEdges(painter, path, scale);
    if (effects.innerShadow)
        edgeBands(painter, path, QColor(0, 0, 0, 110), scale);
    // Drawn last, so that the white also fades the bevel and inner shadow near the edge.
    if (effects.soft)
        edgeBands(painter, path, QColor(255, 255, 255, 255), scale);
    painter.restore();
}

QTransform flipOf(const SceneStatement& s, const QRectF& drawn)
{
    const std::string flip = s.option("flip");
    QTransform mirror;
    const QPointF c = drawn.center();
    // Transforms reach a point in reverse order: centre to the origin, mirror, then back. With the
    // centre at x = 50, "h" takes x = 10 to 90. Any value other than "h" or "v" leaves everything
    // in place.
    mirror.translate(c.x(), c.y());
    mirror.scale(flip == "h" ? -1 : 1, flip == "v" ? -1 : 1);
    mirror.translate(-c.x(), -c.y());
    return mirror;
}

QTransform turnOf(const SceneStatement& s, const QRectF& drawn)
{
    QTransform turn;
    const QPointF c = drawn.center();
    turn.translate(c.x(), c.y());
    // Degrees, turning clockwise on screen for positive values because y grows downward.
    turn.rotate(s.number("rotate", 0));
    turn.translate(-c.x(), -c.y());
    const std::string tilt = s.option("turn");
    if (tilt == "iso" || tilt == "perspective") {
        const QRectF r = drawn;
        const double lift = r.height() * (tilt == "iso" ? 0.22 : 0.14);
        const QPolygonF from({r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()});
        // The corners follow the same order as in the source quad, or the shape would twist. For a
        // box 100 high, "iso" drops the top left by 22 and raises the bottom right by 22, making a
        // slanted parallelogram; "perspective" shortens the right side to 72 and keeps the left.
        const QPolygonF to = tilt == "iso"
                                 ? QPolygonF({r.topLeft() + QPointF(r.width() * 0.08, lift), r.topRight() - QPointF(r.width() * 0.08, 0),
                                              r.bottomRight() - QPointF(r.width() * 0.08, lift), r.bottomLeft() + QPointF(r.width() * 0.08, 0)})
                                 : QPolygonF({r.topLeft(), r.topRight() + QPointF(0, lift), r.bottomRight() - QPointF(0, lift), r.bottomLeft()});
        QTransform tilted;
        // If Qt finds no mapping between the quads, the plain rotation remains. In the product the
        // left factor acts first, so the shape is rotated and then tilted.
        if (QTransform::quadToQuad(from, to, tilted))
            turn = turn * tilted;
    }
    return turn;
}

}  // namespace coursegen
