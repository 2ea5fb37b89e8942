/*
 * Recognises the Chinese names of gallery cells and paints the thumbnail that belongs to each. One
 * set of functions matches the words against tables and patterns and packs the result into a
 * Sample, whose variant, amount and colour mean something different for each kind; an empty Sample
 * says the words were not recognised. drawFamilySample then switches on the kind and hands the
 * Sample to the drawer that unpacks it. Both halves share the tables, so a row's place or value
 * has to agree with the drawer's switch. Rotations and cell styles are drawn from the Sample's
 * name as well, which the recognisers here do not fill in, so it has to be set before drawing.
 */
#include "SampleFamilies.h"

#include "EffectTiles.h"

#include "DrawingScale.h"
#include "GuiForDrawing.h"
#include "LabelDrawing.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRegularExpression>
#include <QTransform>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>
#include <cstdint>
#include <string_view>

namespace coursegen::samples {

namespace {

using Kind = Sample::Kind;

// Slot 0 is the dark blue used for choices named after the text colour; slots 1 to 6 are the
// numbered accents, so an accent's number in a name indexes the table directly. accent() clamps to
// 0..6 and relies on there being seven entries. The values carry no alpha, which is fine because
// QColor ignores it here and makes the colour opaque.
constexpr QRgb kAccents[] { 0x1F497D, 0x4F81BD, 0xC0504D, 0x9BBB59, 0x8064A2, 0x4BACC6, 0xF79646 };

// Finds the part anywhere in the text, so a short word also hits inside longer ones. Callers that
// tell names apart this way depend on the order of their tests.
bool contains(const std::string& text, std::string_view part)
{
    return text.find(part) != std::string::npos;
}

// The pattern is searched for, not matched whole, so a caller that means the entire name has to
// write ^ and $ itself. The returned match keeps its own shared copy of the text, so it may
// outlive the temporary strings built here.
QRegularExpressionMatch matched(const char* pattern, const std::string& words)
{
    return QRegularExpression(QString::fromUtf8(pattern)).match(QString::fromStdString(words));
}

// The first whole number in the words, or the fallback.
int numberIn(const std::string& words, int fallback)
{
    // The fallback serves only words without digits. A run of digits too long for an int gives 0,
    // because that is what toInt returns on failure.
    const auto match = matched("(\\d+)", words);
    return match.hasMatch() ? match.captured(1).toInt() : fallback;
}

// Compares whole names and returns the row's position, or -1; the first equal row wins. The
// position is not the row's value: "双波形" stands at position 28 of kTransforms but has value 21, so
// callers that want the value read it from the row afterwards.
template <class Table>
int indexIn(const Table& table, const std::string& words)
{
    const auto found = std::find_if(std::begin(table), std::end(table), [&](const auto& row) { return row.name == words; });
    return found == std::end(table) ? -1 : int(found - std::begin(table));
}

// The share comes off each of the four sides, so 0.1 of a 100 by 50 box leaves 80 by 40. The two
// axes are scaled apart and the result keeps the box's proportions; squareIn is used where a
// square is wanted. A share of 0.5 or more would leave nothing.
QRectF inset(const QRectF& box, double share)
{
    return box.adjusted(box.width() * share, box.height() * share, -box.width() * share, -box.height() * share);
}

using dialogs::squareIn;

// Sizes are cut to whole pixels and held at 6 or more, so a tiny cell still gets a valid font; Qt
// rejects a pixel size of zero or less.
QFont fontOfPixels(double pixels, bool bold = false)
{
    QFont font(QString::fromUtf8(kFontFamily));
    font.setPixelSize(std::max(6, int(pixels)));
    font.setBold(bold);
    return font;
}

// --- lists ------------------------------------------------------------------------------------------

struct Named {
    std::string_view name;
    int value;
};

// The values are the cases of bulletMark. 0 and 1 are the filled and the hollow circle, 2 and 3
// the filled and the hollow square, and the odd one of each pair is drawn without a brush.
constexpr Named kBullets[] { {"带填充效果的圆形项目符号", 0}, {"空心圆形项目符号", 1}, {"带填充效果的大方形项目符号", 2},
                             {"空心方形项目符号", 3},         {"星形项目符号", 4},     {"箭头项目符号", 5},
                             {"对号项目符号", 6} };

// A row's position becomes the numbering Sample's variant, and the text does double duty:
// listSample compares names with it and drawList splits it at the spaces into three marks. The
// circled digits in row 3 have no spaces and are handled apart there.
constexpr std::string_view kNumberMarks[] { "1. 2. 3.", "1) 2) 3)", "I. II. III.", "①②③", "A. B. C.", "a) b) c)", "a. b. c." };

// Pen and brush are set up once for the plain shapes; the star and the arrowhead then drop the
// pen, so that an outline an eighth of the mark's width does not fatten their points.
void bulletMark(QPainter& painter, const QRectF& r, int bullet)
{
    const QColor ink(0x40, 0x40, 0x40);
    painter.setPen(QPen(ink, std::max(1.0, r.width() / 8)));
    painter.setBrush(bullet == 1 || bullet == 3 ? QBrush(Qt::NoBrush) : QBrush(ink));
    switch (bullet) {
    case 0:
    case 1: painter.drawEllipse(inset(r, 0.15)); break;
    case 2:
    case 3: painter.drawRect(inset(r, 0.1)); break;
    case 4: {
        // Ten corners, 36 degrees apart, alternate between half the width and a fifth of it. The
        // first angle is minus 90 degrees, which on a canvas whose y grows downwards is straight
        // up, so the star stands on two points.
        QPolygonF star;
        for (int k = 0; k < 10; ++k) {
            const double angle = -M_PI / 2 + k * M_PI / 5, radius = (k % 2 ? 0.2 : 0.5) * r.width();
            star << QPointF(r.center().x() + radius * std::cos(angle), r.center().y() + radius * std::sin(angle));
        }
        painter.setPen(Qt::NoPen);
        painter.drawPolygon(star);
        break;
    }
    case 5: {
        // The arrowhead the slide's text sets as this bullet (➢): notched at its back, its lower half darker.
        const QPointF tip(r.right(), r.center().y()), notch(r.left() + r.width() * 0.3, r.center().y());
        painter.setPen(Qt::NoPen);
        painter.drawPolygon(QPolygonF({r.topLeft(), tip, notch}));
        // QColor's own darker takes a factor in hundredths: 160 divides the brightness by 1.6,
        // turning 0x40 into 0x28.
        painter.setBrush(ink.darker(160));
        painter.drawPolygon(QPolygonF({notch, tip, r.bottomLeft()}));
        break;
    }
    // The tick is a stroke, not a filled shape, so it uses the pen chosen at the top: down to the
    // bottom at 40% of the width, then up to the top right corner. Values outside the table end
    // here too.
    default:
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(QPolygonF({QPointF(r.left(), r.center().y()), QPointF(r.left() + r.width() * 0.4, r.bottom()),
                                        QPointF(r.right(), r.top())}));
        break;
    }
}

// Three lines of a list, each with its mark and a grey run of words.
void drawList(QPainter& painter, const QRectF& box, const Sample& sample)
{
    const QRectF area = inset(box, 0.14);
    const double row = area.height() / 3;
    // Splitting at spaces turns "1) 2) 3)" into three marks. The circled digits would come out as
    // one piece, so they are listed by hand. The variant indexes the table unchecked and must be
    // one of its positions, which is what listSample stores.
    const QStringList marks =
        sample.kind == Kind::Numbering
            ? (sample.variant == 3 ? QStringList { QStringLiteral("①"), QStringLiteral("②"), QStringLiteral("③") }
                                   : QString::fromUtf8(kNumberMarks[std::size_t(sample.variant)]).split(' '))
            : QStringList();
    const QFont font = fontOfPixels(row * 0.62);
    // Numberings of every sort reserve the width of "III.", so the grey words begin at the same
    // place whichever marks are shown, and the right-aligned marks end in one line. Bullets have a
    // fixed size and need only half a row.
    const double markWidth = sample.kind == Kind::Numbering ? QFontMetricsF(font).horizontalAdvance(QStringLiteral("III.")) : row * 0.5;
    for (int k = 0; k < 3; ++k) {
        const double y = area.top() + k * row;
        if (sample.kind == Kind::Numbering) {
            painter.setFont(font);
            painter.setPen(QColor(0x30, 0x30, 0x30));
            // value(k) gives an empty string when there are fewer than three marks, where indexing
            // would be out of bounds.
            painter.drawText(QRectF(area.left(), y, markWidth, row), Qt::AlignRight | Qt::AlignVCenter, marks.value(k));
        } else {
            // The mark's square is 0.44 of the row and starts 0.28 down, which centres it on the
            // row (0.28 + 0.22 = 0.5); the grey run at 0.42 with a thickness of 0.16 is centred
            // the same way.
            bulletMark(painter, QRectF(area.left(), y + row * 0.28, row * 0.44, row * 0.44), sample.variant);
        }
        const double from = area.left() + markWidth + row * 0.3;
        painter.fillRect(QRectF(from, y + row * 0.42, area.right() - from, std::max(1.5, row * 0.16)), QColor(0xB0, 0xB0, 0xB0));
    }
}

// The choice of none where the program shows its word: "无" in the middle of the cell.
void drawNothing(QPainter& painter, const QRectF& box)
{
    painter.setFont(fontOfPixels(std::max(12.0, box.height() * 0.28)));
    painter.setPen(QColor(0x30, 0x30, 0x30));
    painter.drawText(box, Qt::AlignCenter, QString::fromUtf8("无"));
}

// --- fills ------------------------------------------------------------------------------------------

// How a gradient runs: along a line, or out from a point; in unit coordinates of its box.
struct GradientWay {
    std::string_view name;
    QPointF from;
    QPointF to;  // a radial gradient: to == from
};

// fillSample stores the row's position as the variant and drawGradient reads the row back, so rows
// may be reordered as long as nothing else keeps their numbers. Equal points mark a radial shade,
// as in the corner and centre rows, and two names may share one picture.
constexpr GradientWay kGradientWays[] {
    {"线性对角", {0, 0}, {1, 1}},     {"线性向下", {0.5, 0}, {0.5, 1}}, {"线性向右", {0, 0.5}, {1, 0.5}},
    {"线性向左", {1, 0.5}, {0, 0.5}}, {"线性向上", {0.5, 1}, {0.5, 0}}, {"线性向上对角", {0, 1}, {1, 0}},
    {"从右下角", {1, 1}, {1, 1}},     {"从左下角", {0, 1}, {0, 1}},     {"从中心", {0.5, 0.5}, {0.5, 0.5}},
    {"从右上角", {1, 0}, {1, 0}},     {"从左上角", {0, 0}, {0, 0}},     {"从标题", {0.5, 0.15}, {0.5, 0.15}},
    {"从角部", {0, 0}, {0, 0}},
};

// The amount picks the pair of colours: 0 runs from a pale accent to the accent, 1 from the accent
// to a darker one, 2 from white to a paler accent. The first of the pair stands where the way
// begins, or at the centre of a radial shade. A variant of -1 means no gradient and fills flat.
void drawGradient(QPainter& painter, const QRectF& box, const Sample& sample)
{
    const QRectF r = inset(box, 0.1);
    const QColor base = accent(1);
    const QColor light = sample.amount == 1 ? base : sample.amount == 2 ? QColor(Qt::white) : lighter(base, 80);
    const QColor dark = sample.amount == 1 ? darker(base, 55) : sample.amount == 2 ? lighter(base, 45) : base;
    if (sample.variant < 0) {
        painter.fillRect(r, base);
    } else {
        const GradientWay& way = kGradientWays[std::size_t(sample.variant)];
        // Turns unit coordinates into painter coordinates; {0.5, 0} becomes the middle of the top
        // edge whatever the cell's size.
        const auto at = [&](QPointF p) { return QPointF(r.left() + p.x() * r.width(), r.top() + p.y() * r.height()); };
        if (way.from == way.to) {
            // The radius is 0.8 of the diagonal. From a corner the opposite corner lies beyond it
            // and simply keeps the end colour; from the centre the corners are half a diagonal
            // away and reach 0.5 / 0.8, about 62% of the shade.
            QRadialGradient shade(at(way.from), std::hypot(r.width(), r.height()) * 0.8);
            shade.setColorAt(0, light);
            shade.setColorAt(1, dark);
            painter.fillRect(r, shade);
        } else {
            QLinearGradient shade(at(way.from), at(way.to));
            shade.setColorAt(0, light);
            shade.setColorAt(1, dark);
            painter.fillRect(r, shade);
        }
    }
    painter.setPen(QColor(0xA0, 0xA0, 0xA0));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r);
}

// --- effects of a shape -------------------------------------------------------------------------------

// The shape an effect is shown on: a rounded rectangle in the first accent.
void accentShape(QPainter& painter, const QRectF& r, const QColor& colour = accent(1))
{
    // The shade runs from a lighter colour at the top down to the colour itself. The painter's pen
    // and brush are left changed, so what is drawn after the shape has to set its own.
    QLinearGradient body(r.topLeft(), r.bottomLeft());
    body.setColorAt(0, lighter(colour, 25));
    body.setColorAt(1, colour);
    painter.setPen(QPen(darker(colour, 25), 1));
    painter.setBrush(body);
    painter.drawRoundedRect(r, r.width() / 10, r.width() / 10);
}

// Variant 0 is a shadow outside, 1 inside, 2 one in perspective, and a negative one none. The
// first and the last must be painted before the shape, which covers part of them; the inner one
// comes after it, or the shape would hide it.
void drawShadow(QPainter& painter, const QRectF& box, const Sample& sample)
{
    const QRectF shape = inset(box, 0.24);
    // The amount packs the direction as effectSample builds it, (dx + 1) * 3 + (dy + 1), and the
    // integer division undoes it. For lower right, 8 / 3 - 1 = 1 and 8 % 3 - 1 = 1, so in a box of
    // 100 by 100 the shadow moves 8 pixels each way. 4 stands for no direction.
    const double dx = (sample.amount / 3 - 1) * box.width() * 0.08, dy = (sample.amount % 3 - 1) * box.height() * 0.08;
    const QColor shadow(0, 0, 0, 90);
    if (sample.variant == 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(shadow);
        const QRectF cast = shape.translated(dx, dy);
        // A centred shadow has no offset and would vanish behind the shape, so it is made three
        // pixels larger all round.
        painter.drawRoundedRect(sample.amount == 4 ? cast.adjusted(-3, -3, 3, 3) : cast, 3, 3);
    } else if (sample.variant == 2) {
        // A shadow cast on the ground behind the shape, leaning as the light falls.
        const QPointF lean(dx * 2.5, 0);
        // The near edge stays on the shape's foot and only the far edge moves. With a shape 50
        // high, light from behind (dy above 0) lays it 15 pixels below the foot; otherwise it
        // rises 27.5 pixels behind the shape, leaning sideways by the slant.
        const QPolygonF cast({shape.bottomLeft(), shape.bottomRight(),
                              QPointF(shape.right(), shape.bottom() - shape.height() * (dy > 0 ? -0.3 : 0.55)) + lean,
                              QPointF(shape.left(), shape.bottom() - shape.height() * (dy > 0 ? -0.3 : 0.55)) + lean});
        painter.setPen(Qt::NoPen);
        painter.setBrush(shadow);
        painter.drawPolygon(cast);
    }
    accentShape(painter, shape);
    if (sample.variant == 1) {
        // A shadow inside the shape, along the edges the light does not reach (all round for a centred one).
        painter.save();
        // The clip keeps what falls inside the shape and hides the parts of the outlines that are
        // moved beyond it. It is undone by the restore below, so the cell's later drawing is not
        // cut.
        painter.setClipRect(shape);
        painter.setBrush(Qt::NoBrush);
        const double depth = std::max(2.0, box.width() * 0.06);
        // Three outlines of falling strength (alpha 90, 65, 40) make a soft edge. They move
        // against the direction: for an upper left shadow dx and dy are negative, the outlines go
        // right and down, their left and top sides come into view inside the clip and the other
        // two leave it.
        for (int k = 0; k < 3; ++k) {
            painter.setPen(QPen(QColor(0, 0, 0, 90 - 25 * k), depth));
            painter.drawRect(shape.translated(-dx * (1 + k * 0.3), -dy * (1 + k * 0.3)).adjusted(k * depth / 2, k * depth / 2, -k * depth / 2,
                                                                                               -k * depth / 2));
        }
        painter.restore();
    }
}

void drawReflection(QPainter& painter, const QRectF& box, const Sample& sample)
{
    // The shape sits in the upper half, ending at 0.52 of the box, to leave room for its mirror.
    // It takes the same place when there is no reflection, so the cells of one gallery line up.
    const QRectF shape(box.left() + box.width() * 0.22, box.top() + box.height() * 0.08, box.width() * 0.56, box.height() * 0.44);
    accentShape(painter, shape);
    if (sample.variant < 0)
        return;
    // The amount is the offset in points, scaled so that a box 110 high shows one pixel a point.
    // The variant sets how much of the shape is mirrored: 0 about a third, 1 somewhat over half, 2
    // all of it.
    const double gap = sample.amount * box.height() / 110;
    const double size = sample.variant == 0 ? 0.35 : sample.variant == 1 ? 0.6 : 1.0;
    const QRectF mirror(shape.left(), shape.bottom() + 1 + gap, shape.width(), shape.height() * size);
    QLinearGradient fade(mirror.topLeft(), mirror.bottomLeft());
    // No picture is flipped: the mirror is a rounded box whose fill runs from a half transparent
    // accent at the shape's foot to nothing at its far end, which is enough at this size.
    fade.setColorAt(0, QColor(accent(1).red(), accent(1).green(), accent(1).blue(), 120));
    fade.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(fade);
    painter.drawRoundedRect(mirror, 3, 3);
}

void drawGlow(QPainter& painter, const QRectF& box, const Sample& sample)
{
    const QRectF shape = inset(box, 0.28);
    if (sample.variant >= 0) {
        // The reach grows with the points and stops at 22% of the width, so a wide glow stays near
        // the cell. In a box 100 wide 8 points reach about 10.9 pixels, and 18 points already
        // arrive at the limit of 22.
        const double reach = std::min(box.width() * 0.22, 2.0 + sample.amount * box.width() / 90);
        // Painted from the widest ring inwards, with alpha 50, 80, 110 and 140. The rings overlap,
        // so the colour thickens towards the shape; painted the other way round the faint outer
        // rings would veil the strong inner one.
        for (int k = 4; k >= 1; --k) {
            QColor halo = lighter(sample.colour, 30);
            halo.setAlpha(50 + 30 * (4 - k));
            painter.setPen(Qt::NoPen);
            painter.setBrush(halo);
            painter.drawRoundedRect(shape.adjusted(-reach * k / 4, -reach * k / 4, reach * k / 4, reach * k / 4), 5, 5);
        }
    }
    accentShape(painter, shape);
}

// The edges fade inward over a width that grows with the points chosen (in quarter points), the widest
// leaving a blurred core; none leaves the shape's own edge.
void drawSoftEdge(QPainter& painter, const QRectF& box, const Sample& sample)
{
    const QRectF shape = inset(box, 0.22);
    if (sample.variant < 0) {
        accentShape(painter, shape);
        return;
    }
    const double side = std::min(shape.width(), shape.height());
    // The amount is in quarter points, hence the division by 4. A shape of 56 pixels with 10
    // points (amount 40) fades over 1 + 10 * 56 / 110, about 6.1 pixels. The cap at 45% of the
    // side keeps the innermost layer from turning inside out.
    const double fade = std::min(side * 0.45, 1.0 + sample.amount / 4.0 * side / 110);
    const int steps = std::max(2, int(std::ceil(fade)));
    QColor layer = accent(1);
    // The layers lie on one another, and what they let through multiplies. Each lets 0.08 to the
    // power 1/steps through, so all of them together leave 0.08 and the core is 92% opaque for any
    // number of steps; with 7 steps a layer's alpha is about 0.3.
    layer.setAlphaF(1.0 - std::pow(0.08, 1.0 / steps));
    painter.setPen(Qt::NoPen);
    painter.setBrush(layer);
    for (int k = 0; k < steps; ++k) {
        // The first layer has the shape's full size and each later one is a little smaller, so the
        // rim is covered by one faint layer and the core by all of them.
        const double in = fade * k / steps;
        painter.drawRoundedRect(shape.adjusted(in, in, -in, -in), side / 8, side / 8);
    }
}

// The variant is the bevel's index as dialogs::bevelIndex gave it; a negative one leaves the plain
// shape. A square is cut out of the box first, so the bevel is as wide as it is high in oblong
// cells too.
void drawBevel(QPainter& painter, const QRectF& box, const Sample& sample)
{
    const QRectF r = squareIn(box, 0.18);
    if (sample.variant < 0) {
        accentShape(painter, r);
        return;
    }
    dialogs::drawBevelled(painter, r, sample.variant, accent(1));
}

using dialogs::drawTurned;
using dialogs::Turn;
using dialogs::turnOf;

// The variant says only whether there is a turn at all. Which turn it is comes from the words,
// through turnOf, so a rotation Sample drawn without its name has lost its direction.
void drawRotation(QPainter& painter, const QRectF& box, const Sample& sample, const std::string& words)
{
    if (sample.variant < 0) {
        accentShape(painter, squareIn(box, 0.2));
        return;
    }
    drawTurned(painter, box, turnOf(words), accent(1));
}

// A preset: one of the bevels, turned one of the ways.
void drawPreset(QPainter& painter, const QRectF& box, const Sample& sample)
{
    if (sample.variant < 0) {
        accentShape(painter, squareIn(box, 0.2));
        return;
    }
    // One turn for each of the gallery's twelve presets, so no two of its cells look alike (the first and
    // the last stand square on, told apart by their bevels).
    static const char* const kTurns[] { "", "透视右", "等轴左下", "倾斜右下", "透视上", "离轴 1 左",
                                        "透视左", "等轴右上", "倾斜左上", "透视下", "倾斜右上", "" };
    // Presets count from 1. Raising a 0 to 1 keeps the table index below from going negative, and
    // the remainder there wraps numbers past twelve, so 13 stands as 1 does.
    const int number = std::max(1, sample.variant);
    // Stepping by five keeps neighbouring presets on bevels that are far apart in the list, and
    // the remainder keeps the index within however many bevels there are.
    const int bevel = number * 5 % dialogs::bevelCount();
    const std::string turnName = kTurns[std::size_t((number - 1) % int(std::size(kTurns)))];
    if (turnName.empty()) {
        dialogs::drawBevelled(painter, squareIn(box, 0.18), bevel, accent(1));
        return;
    }
    drawTurned(painter, box, turnOf(turnName), accent(1));
    const Turn turn = turnOf(turnName);
    const QRectF r = squareIn(box, 0.02);
    // The turn's face is given in unit coordinates; this matrix scales it to r and moves it to r's
    // corner, so the point (0.5, 0.5) lands in the middle of r.
    const QPolygonF face = QTransform(r.width(), 0, 0, r.height(), r.left(), r.top()).map(turn.face);
    // A highlight set a fifth of the face up and to the left of its centre. Its radius grows with
    // the width of the preset's bevel, and this is how a turned preset shows its bevel, since the
    // turn itself is drawn without one.
    QRadialGradient shine(face.boundingRect().center() - QPointF(face.boundingRect().width() * 0.2, face.boundingRect().height() * 0.2),
                          face.boundingRect().width() * (0.3 + dialogs::bevelWidth(bevel)));
    shine.setColorAt(0, QColor(255, 255, 255, 150));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shine);
    painter.drawPolygon(face);
}

// WordArt's transforms: "abc" in the shape the name gives it.
constexpr Named kTransforms[] {
    {"上收缩", 0},   {"下收缩", 1},   {"收缩", 2},     {"按钮", 3},     {"细上弯弧", 4}, {"细下弯弧", 5}, {"圆", 6},
    {"正方形", 7},   {"停止", 8},     {"正三角", 9},   {"倒三角", 10},  {"正V形", 11},   {"倒V形", 12},   {"内环", 13},
    {"外环", 14},    {"上弯弧", 15},  {"下弯弧", 16},  {"桶形上弯", 17}, {"桶形下弯", 18}, {"波形 1", 19},  {"波形 2", 20},
    {"双波形 1", 21}, {"双波形 2", 22}, {"膨胀", 23},    {"下部膨胀", 24}, {"下部收缩", 25}, {"上部膨胀", 26}, {"上部收缩", 27},
    {"双波形", 21},
};

// The warps of the gallery's lower rows: shapes the letters' lines take (a triangle, a chevron, a ring, an
// arch, a can, waves) or the way they swell or shrink.
QPointF warpedMore(QPointF p, const QRectF& r, int transform, double u, double v)
{
    // Gets the point together with u and v, its shares along and down the letters' own box, both 0
    // to 1 (v is 0 at the tops). Formulas using v bend the top and bottom lines differently; those
    // without it move both alike. The cases are the values of kTransforms from 7 up.
    const double h = r.height(), middle = r.center().y();
    const double peak = 0.5 - std::abs(u - 0.5);  // 0 at the ends, 0.5 in the middle
    switch (transform) {
    case 7:  // square: the letters stretched to fill the box
        return QPointF(p.x(), middle + (p.y() - middle) * 1.5);
    case 8:  // stop: the corners cut
        // The distance from the middle, doubled, runs from 0 to 1. Up to 0.6 the letters are
        // stretched by 1.4; beyond that the factor falls evenly to 1.4 - 1.2 * 0.4 = 0.92 at the
        // ends, which cuts the four corners.
        return QPointF(p.x(), middle + (p.y() - middle) * (1.4 - 1.2 * std::max(0.0, std::abs(u - 0.5) * 2 - 0.6)));
    case 9:
        // The factor (1 - v) leaves the feet on a straight line and raises the tops by up to 0.5 *
        // 1.2 = 0.6 of the height in the middle. The next case mirrors it: tops straight, feet
        // pulled down.
        return QPointF(p.x(), p.y() - peak * h * 1.2 * (1 - v));
    case 10:
        return QPointF(p.x(), p.y() + peak * h * 1.2 * v);
    case 11:
        // Without v in the formula tops and feet shift together, by up to 0.45 of the height, so
        // the line bends into a chevron and the letters keep their height.
        return QPointF(p.x(), p.y() - peak * h * 0.9);
    case 12:
        return QPointF(p.x(), p.y() + peak * h * 0.9);
    case 13:
    case 14: {  // a ring of letters, their feet inwards or outwards
        // The angle falls from 270 degrees at u = 0 to -90 at u = 1, so the word starts at the
        // bottom of the ring and runs clockwise over the left, the top and the right back to the
        // bottom.
        const double angle = M_PI * 2 * (1 - u) - M_PI / 2;
        // For 13 the tops lie at 0.7 of the radius and the feet at all of it, so the feet point
        // outwards; for 14 the tops are outside and the feet at 0.7, pointing to the centre.
        const double radius = r.width() * 0.4 * (transform == 13 ? 0.7 + 0.3 * v : 1 - 0.3 * v);
        return QPointF(r.center().x() + radius * std::cos(angle), middle - radius * std::sin(angle) * 0.8);
    }
    case 15:
        // The tops rise by up to 0.6 of the height and the feet by half as much, so the letters
        // grow taller in the middle of the arch. The case below hangs the same arch downwards,
        // with the feet moving furthest.
        return QPointF(p.x(), p.y() - std::sin(u * M_PI) * h * 0.6 * (1 - 0.5 * v));
    case 16:
        return QPointF(p.x(), p.y() + std::sin(u * M_PI) * h * 0.6 * (0.5 + 0.5 * v));
    case 17:
        // Both lines follow one and the same arc, as on the wall of a can, after the letters are
        // stretched to 1.3 of their height about the middle.
        return QPointF(p.x(), middle + (p.y() - middle) * 1.3 - std::sin(u * M_PI) * h * 0.25);
    case 18:
        return QPointF(p.x(), middle + (p.y() - middle) * 1.3 + std::sin(u * M_PI) * h * 0.25);
    case 19:
    case 20:
        // One full wave over the word, and the case below has two; the second of each pair is the
        // same wave upside down.
        return QPointF(p.x(), p.y() + (transform == 19 ? 1 : -1) * std::sin(u * 2 * M_PI) * h * 0.3);
    case 21:
    case 22:
        return QPointF(p.x(), p.y() + (transform == 21 ? 1 : -1) * std::sin(u * 4 * M_PI) * h * 0.25);
    case 23:
        return QPointF(p.x(), middle + (p.y() - middle) * (1 + 0.9 * std::sin(u * M_PI)));
    case 24:
    case 25:
        // Points in the upper 30% stay where they are. Below that the shift grows with the depth
        // and is strongest in the middle of the word: down for 24, which swells the foot, up for
        // 25, which shrinks it. The default does the same to the tops, measured from 0.7 upwards.
        return QPointF(p.x(), p.y() + (transform == 24 ? 1 : -1) * std::max(0.0, v - 0.3) * h * std::sin(u * M_PI));
    default:  // 26, 27: the top swollen or shrunk
        return QPointF(p.x(), p.y() - (transform == 26 ? 1 : -1) * std::max(0.0, 0.7 - v) * h * std::sin(u * M_PI));
    }
}

// Maps one point of the letters to its warped place; r must be the box of the letters before any
// of them moved, and neither side of it may be zero, since both are divisors. The cases here are
// the values 0 to 6 of kTransforms; others go on to warpedMore with u and v worked out.
QPointF warped(QPointF p, const QRectF& r, int transform)
{
    const double u = (p.x() - r.left()) / r.width(), v = (p.y() - r.top()) / r.height();
    const double middle = r.center().y();
    switch (transform) {
    case 0:  // the top pulled in towards the middle
        // Only points above the middle are squeezed: to 0.45 of their distance from the middle
        // line at the centre of the word, rising to the full distance at its ends. The next case
        // does this to the lower half.
        return QPointF(p.x(), middle + (p.y() - middle) * (v < 0.5 ? 0.45 + 0.55 * std::abs(u - 0.5) * 2 : 1));
    case 1:
        return QPointF(p.x(), middle + (p.y() - middle) * (v > 0.5 ? 0.45 + 0.55 * std::abs(u - 0.5) * 2 : 1));
    case 2:
        return QPointF(p.x(), middle + (p.y() - middle) * (0.5 + std::abs(u - 0.5)));
    case 3:
    case 6: {  // round: the letters along a circle (the button's upper half)
        // The button runs from 180 degrees to 0, over the top from left to right. The circle takes
        // a full turn from 270 to -90 degrees, beginning and ending at the bottom.
        const double angle = M_PI * (1 - u) * (transform == 6 ? 2 : 1) - (transform == 6 ? M_PI / 2 : 0);
        // The radius shrinks by up to 35% towards the feet, so the letters stand on the inner side
        // of the ring with their tops outwards.
        const double radius = r.width() * 0.45 * (1 - 0.35 * v);
        return QPointF(r.center().x() + radius * std::cos(angle), r.center().y() + r.height() * 0.1 - radius * std::sin(angle) * 0.9);
    }
    case 4:
        return QPointF(p.x(), p.y() - std::sin(u * M_PI) * r.height() * 0.35);
    case 5:
        return QPointF(p.x(), p.y() + std::sin(u * M_PI) * r.height() * 0.35);
    default:
        return warpedMore(p, r, transform, u, v);
    }
}

void drawTransform(QPainter& painter, const QRectF& box, const Sample& sample)
{
    const QRectF r = inset(box, 0.12);
    QPainterPath letters;
    // Round text is set smaller, as wrapping it onto a ring needs room above and below the line.
    const QFont font = fontOfPixels(r.height() * (sample.variant == 6 || sample.variant == 3 ? 0.3 : 0.42), true);
    const QString word = QStringLiteral("abcde");
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(word);
    // addText wants the start of the baseline, not a corner. Taking off ink.left() cancels the
    // first letter's side bearing, and as "abcde" has nothing below the baseline, half the ink's
    // height under the centre puts the letters in the middle.
    letters.addText(r.center().x() - ink.width() / 2 - ink.left(), r.center().y() + ink.height() / 2, font, word);
    if (sample.variant >= 0) {
        // Measured once, before any point moves. Taking the bounds inside the loop would measure
        // letters already bent, and later points would be warped against a different box.
        const QRectF span = letters.boundingRect();
        // The elements include the control points of the curves, so these bend along with the
        // corners and the outlines stay smooth. The number and kind of the elements do not change,
        // only their places.
        for (int k = 0; k < letters.elementCount(); ++k) {
            const QPointF moved = warped(letters.elementAt(k), span, sample.variant);
            letters.setElementPositionAt(k, moved.x(), moved.y());
        }
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(accent(1));
    painter.drawPath(letters);
}

// --- pictures -----------------------------------------------------------------------------------------

// A small landscape photograph, in its own colours or recoloured.
enum class Colouring { Natural, Grey, Sepia, Washout, BlackWhite, Dark, Light };

// Changes one colour at a time, working from its grey value except for the natural and washed out
// ones. Only Dark and Light look at the tint, so the others may be called without one.
QColor recoloured(QColor natural, Colouring colouring, const QColor& tint)
{
    const int grey = qGray(natural.rgb());
    switch (colouring) {
    case Colouring::Natural: return natural;
    case Colouring::Grey: return QColor(grey, grey, grey);
    case Colouring::Sepia: return QColor(std::min(255, grey + 40), std::min(255, grey + 20), grey);
    case Colouring::Washout: return lighter(natural, 70);
    case Colouring::BlackWhite: return grey > 128 ? Qt::white : Qt::black;
    // The strength falls as the natural colour gets brighter, from 90 for black to 30 for white,
    // so the picture's lights and darks survive in the tint. Light does the reverse: its strength
    // rises from 10 for black to 80 for white.
    case Colouring::Dark: return darker(tint, 100 - grey * 60 / 255 - 10);
    case Colouring::Light: return lighter(tint, grey * 70 / 255 + 10);
    }
    return natural;
}

void landscape(QPainter& painter, const QRectF& r, Colouring colouring = Colouring::Natural, const QColor& tint = {})
{
    // Every colour of the scene passes through this, which is why a single function serves the
    // plain picture and each recolouring. The parts are painted back to front, sky, sun, far hill,
    // near hill, and later ones cover earlier ones.
    const auto c = [&](QRgb rgb) { return recoloured(QColor(rgb), colouring, tint); };
    painter.fillRect(r, c(0x9CC8F0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(c(0xF8D040));
    painter.drawEllipse(QPointF(r.left() + r.width() * 0.75, r.top() + r.height() * 0.28), r.width() * 0.1, r.width() * 0.1);
    painter.setBrush(c(0x5A9A48));
    painter.drawPolygon(QPolygonF({r.bottomLeft(), QPointF(r.left() + r.width() * 0.35, r.top() + r.height() * 0.45),
                                   QPointF(r.left() + r.width() * 0.65, r.top() + r.height() * 0.72), r.bottomRight()}));
    painter.setBrush(c(0x3C7030));
    painter.drawPolygon(QPolygonF({QPointF(r.left() + r.width() * 0.45, r.bottom()), QPointF(r.left() + r.width() * 0.8, r.top() + r.height() * 0.6),
                                   r.bottomRight()}));
}

// The values are the numbers of Colouring from Natural to BlackWhite, because drawRecolour casts
// the variant straight to it. Inserting a member in that enumeration means changing this table
// too. Dark and Light have no row; they come from names with a tint.
constexpr Named kRecolours[] { {"无重新着色", 0}, {"灰度", 1}, {"褐色", 2}, {"冲蚀", 3}, {"黑白", 4} };

void drawRecolour(QPainter& painter, const QRectF& box, const Sample& sample)
{
    const QRectF r = inset(box, 0.12);
    landscape(painter, r, Colouring(sample.variant), sample.colour);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r);
}

// What a picture style does to the picture, one flag a word of its name.
enum StyleFlag : int {
    // Each flag is a bit of its own, so the words of a name can be joined with | and kept in the
    // Sample's variant: a thick frame is 1 | 2 = 3.
    Frame = 1, Thick = 2, Double = 4, Ellipse = 8, Rounded = 16, Shadow = 32, Reflected = 64, Perspective = 128,
    SoftEdge = 256, Bevelled = 512, Metal = 1024, Rotated = 2048, CutCorners = 4096, RoundCorners = 8192,
};

// Every word found in the name adds its flags, so the order of the rows does not matter. "柔化边缘椭圆"
// gives 256 | 8 = 264, a soft-edged ellipse, and some words bring a frame along with their own
// flag.
constexpr Named kStyleWords[] {
    {"框架", Frame},         {"亚光", Frame | Thick}, {"厚重", Thick},         {"双", Double},         {"复杂", Double},
    {"椭圆", Ellipse},       {"圆角", Rounded},       {"阴影", Shadow},        {"投影", Shadow},       {"映像", Reflected},
    {"透视", Perspective},   {"柔化边缘", SoftEdge},  {"棱台", Bevelled},      {"金属", Metal | Frame}, {"旋转", Rotated | Frame},
    {"剪裁对角", CutCorners}, {"圆形对角", RoundCorners},
};

// The media styles, as the picture styles they resemble.
constexpr int kMediaStyles[] { Frame, Frame | Thick, Shadow, Reflected | Rounded, SoftEdge, Double | Frame, Bevelled,
                               Perspective | Shadow, Ellipse, Metal | Frame, Rotated | Frame, CutCorners | Frame };

// Variant holds the style flags and a nonzero amount asks for a black frame instead of a white
// one. The order counts: the turn is set up first so that everything follows it, then shadow,
// picture, bevel and border are laid over one another, and the reflection comes last, outside the
// turn.
void drawPictureStyle(QPainter& painter, const QRectF& box, const Sample& sample)
{
    const int flags = sample.variant;
    const QColor frame = sample.amount ? QColor(0x20, 0x20, 0x20) : QColor(Qt::white);
    QRectF r = inset(box, 0.16);
    // A reflected picture moves up and shrinks to 0.7 of its height, ending at about 0.58 of the
    // box, which frees the space below for the mirror.
    if (flags & Reflected)
        r = QRectF(r.left(), box.top() + box.height() * 0.1, r.width(), r.height() * 0.7);
    painter.save();
    if (flags & Rotated) {
        // Moving the origin to the picture's centre and back makes it turn about its own middle; a
        // bare rotate would swing it round the canvas's corner.
        painter.translate(r.center());
        painter.rotate(-8);
        painter.translate(-r.center());
    }
    // The shear is also taken about the centre. The last argument, true, combines it with the
    // transformation already in force, so a rotation and the caller's own transformation are kept.
    if (flags & Perspective)
        painter.setTransform(QTransform().translate(r.center().x(), r.center().y()).shear(0, -0.18).translate(-r.center().x(), -r.center().y()),
                             true);
    QPainterPath outline;
    // One outline serves as shadow, clip and border. Where a name sets several shapes the ellipse
    // wins, then the rounded corners, then the cut ones. The cut polygon repeats its first point
    // because addPolygon does not close the path, and the border would otherwise miss a side.
    if (flags & Ellipse)
        outline.addEllipse(r);
    else if (flags & Rounded || flags & RoundCorners)
        outline.addRoundedRect(r, r.width() / 6, r.width() / 6);
    else if (flags & CutCorners)
        outline.addPolygon(QPolygonF({r.topLeft() + QPointF(r.width() / 5, 0), r.topRight(), r.bottomRight() - QPointF(r.width() / 5, 0),
                                      r.bottomLeft(), r.topLeft() + QPointF(r.width() / 5, 0)}));
    else
        outline.addRect(r);
    if (flags & Shadow) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 80));
        painter.drawPath(outline.translated(box.width() * 0.05, box.height() * 0.05));
    }
    // Without the Frame flag there is no border, even for a thick style. In a box 100 wide the
    // frame is 4.5 pixels, or 8 when thick, and it stays at 2 or more in small cells.
    const double border = flags & Frame ? std::max(2.0, box.width() * (flags & Thick ? 0.08 : 0.045)) : 0;
    // This inner save is for the clip alone. The border's stroke lies half outside the outline, so
    // the clip must be gone before it is drawn, while the turn has to stay.
    painter.save();
    painter.setClipPath(outline);
    landscape(painter, r);
    if (flags & SoftEdge) {
        // The edge is softened by painting white over it, not by making the picture transparent,
        // so it blends with a white cell. The middle stays clear up to 0.6 of the radius and the
        // white is full at the radius itself.
        QRadialGradient fade(r.center(), std::max(r.width(), r.height()) * 0.62);
        fade.setColorAt(0.6, QColor(255, 255, 255, 0));
        fade.setColorAt(1, QColor(255, 255, 255, 255));
        painter.fillRect(r, fade);
    }
    painter.restore();
    if (flags & Bevelled) {
        painter.setPen(QPen(QColor(255, 255, 255, 160), std::max(2.0, box.width() * 0.05)));
        painter.drawLine(r.topLeft(), r.topRight());
        painter.setPen(QPen(QColor(0, 0, 0, 90), std::max(2.0, box.width() * 0.05)));
        painter.drawLine(r.bottomLeft(), r.bottomRight());
    }
    if (border > 0) {
        // Metal overrides the black or white of the frame. The border is stroked over the
        // picture's edge and hides any roughness the clip left there.
        painter.setPen(QPen(flags & Metal ? QColor(0x9A, 0xA4, 0xB0) : frame, border));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(outline);
        if (flags & Double) {
            // The second line takes the opposite colour, dark on a white frame and white on a dark
            // one, so that it shows. It is the same outline scaled to 0.82 about the centre and
            // appears only on styles that have a frame.
            painter.setPen(QPen(frame == Qt::white ? QColor(0x20, 0x20, 0x20) : QColor(Qt::white), 1));
            painter.drawPath(QTransform().translate(r.center().x(), r.center().y()).scale(0.82, 0.82).translate(-r.center().x(), -r.center().y())
                                 .map(outline));
        }
    }
    // Ends the turn, so the mirror below is painted upright from the picture's unturned rectangle.
    painter.restore();
    if (flags & Reflected) {
        // Starts two pixels under the picture and stops one short of the box's edge. The tint is
        // the green of the landscape's far hill, which stands along the picture's foot.
        const QRectF mirror(r.left(), r.bottom() + 2, r.width(), box.bottom() - r.bottom() - 3);
        QLinearGradient fade(mirror.topLeft(), mirror.bottomLeft());
        fade.setColorAt(0, QColor(0x5A, 0x9A, 0x48, 110));
        fade.setColorAt(1, QColor(255, 255, 255, 0));
        painter.fillRect(mirror, fade);
    }
}

// --- styles by number ---------------------------------------------------------------------------------

// A background style: the theme's light, dark or accent colour in a plain fill (first row), a soft shade
// (second row) or a strong one (third row).
void drawBackgroundStyle(QPainter& painter, const QRectF& box, const Sample& sample)
{
    const QRectF slide = inset(box, 0.1);
    // The cell is filled by the same function that hands out the brush for a whole slide, so both
    // always show the same shade; the rectangle is passed because the gradient is laid out in its
    // coordinates.
    painter.fillRect(slide, backgroundStyleFill(sample.variant, slide));
    painter.setPen(QColor(0x90, 0x90, 0x90));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(slide);
}

// A chart style: its columns in greys, in many colours or in one accent (column of the gallery), plain,
// outlined, shaded, bevelled or strong, or on a dark ground (row).
void drawChartStyle(QPainter& painter, const QRectF& box, const Sample& sample)
{
    // Styles count from 1 and there are eight to a row. Style 26 has index 25, which is scheme 1
    // (many colours) and treatment 3 (shaded across). A number of 0 is taken as the first style.
    const int index = std::max(0, sample.variant - 1);
    const int scheme = index % 8, treatment = index / 8;
    const QRectF area = inset(box, 0.12);
    if (treatment == 5)
        painter.fillRect(area, QColor(0x30, 0x30, 0x30));
    const double heights[] { 0.55, 0.85, 0.4, 0.7 };
    const double w = area.width() / 4;
    for (int k = 0; k < 4; ++k) {
        // Scheme 0 gives greys of brightness 80, 120, 160 and 200, scheme 1 a different accent for
        // each column, and schemes 2 to 7 the accents 1 to 6, every other column paler so that
        // neighbours can be told apart.
        QColor colour = scheme == 0 ? QColor::fromHsv(0, 0, 80 + 40 * k)
                      : scheme == 1 ? accent(1 + k)
                                    : (k % 2 ? accent(scheme - 1) : lighter(accent(scheme - 1), 35));
        const QRectF bar(area.left() + k * w + w * 0.15, area.bottom() - area.height() * heights[k], w * 0.7, area.height() * heights[k]);
        if (treatment == 2 || treatment == 3) {
            // The same two colours run downwards for treatment 2 and sideways for treatment 3; the
            // second makes the column look rounded.
            QLinearGradient shade(bar.topLeft(), treatment == 2 ? bar.bottomLeft() : bar.topRight());
            shade.setColorAt(0, lighter(colour, 45));
            shade.setColorAt(1, colour);
            painter.fillRect(bar, shade);
        } else {
            painter.fillRect(bar, treatment == 4 ? darker(colour, 15) : colour);
        }
        if (treatment == 1 || treatment == 4) {
            painter.setPen(QPen(treatment == 1 ? darker(colour, 40) : QColor(Qt::white), 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(bar);
        }
    }
    painter.setPen(treatment == 5 ? QColor(0xD0, 0xD0, 0xD0) : QColor(0x80, 0x80, 0x80));
    painter.drawLine(area.bottomLeft(), area.bottomRight());
}

// A chart layout: where its title, legend and axis titles stand (and a data table), by the layout's number.
void drawChartLayout(QPainter& painter, const QRectF& box, const Sample& sample)
{
    const int layout = std::max(1, sample.variant);
    const QRectF area = inset(box, 0.08);
    // The parts follow from the number by rule: remainder 1 after division by 3 puts the legend at
    // the right, 2 at the bottom, and 0 leaves it out. Layout 11, for one, has a title, a strip at
    // the bottom, an axis title and a data table.
    const bool title = layout != 4 && layout != 8, legendRight = layout % 3 == 1, legendBottom = layout % 3 == 2;
    const bool axisTitles = layout >= 8, table = layout == 5 || layout == 11;
    const QColor bar(0x4F, 0x81, 0xBD), mark(0x80, 0x80, 0x80);
    // What is left for the columns. Each part below paints itself and then cuts its strip off this
    // rectangle, and later parts are placed against what remains, so changing their order moves
    // them.
    QRectF plot = area;
    if (title) {
        painter.fillRect(QRectF(area.center().x() - area.width() * 0.25, area.top(), area.width() * 0.5, area.height() * 0.08), mark);
        plot.setTop(area.top() + area.height() * 0.16);
    }
    if (legendRight) {
        for (int k = 0; k < 3; ++k)
            painter.fillRect(QRectF(area.right() - area.width() * 0.18, plot.top() + plot.height() * (0.3 + 0.15 * k), area.width() * 0.16,
                                    area.height() * 0.06),
                             accent(1 + k));
        plot.setRight(area.right() - area.width() * 0.22);
    }
    if (legendBottom || table) {
        painter.fillRect(QRectF(area.left() + area.width() * 0.2, area.bottom() - area.height() * 0.08, area.width() * 0.6, area.height() * 0.06),
                         table ? mark : accent(2));
        // A data table needs more room than a legend, a quarter of the height against 0.14; its
        // two thin rules are drawn in the strip this sets free.
        plot.setBottom(area.bottom() - area.height() * (table ? 0.25 : 0.14));
        if (table)
            for (int k = 0; k < 2; ++k)
                painter.fillRect(QRectF(plot.left(), plot.bottom() + area.height() * (0.04 + 0.06 * k), plot.width(), 1), mark);
    }
    if (axisTitles) {
        painter.fillRect(QRectF(area.left(), plot.center().y() - area.height() * 0.15, area.width() * 0.05, area.height() * 0.3), mark);
        plot.setLeft(area.left() + area.width() * 0.1);
    }
    const double w = plot.width() / 4;
    const double heights[] { 0.5, 0.85, 0.35, 0.65 };
    for (int k = 0; k < 4; ++k)
        painter.fillRect(QRectF(plot.left() + k * w + w * 0.2, plot.bottom() - plot.height() * heights[k], w * 0.6, plot.height() * heights[k]),
                         k % 2 ? bar : lighter(bar, 40));
    painter.fillRect(QRectF(plot.left(), plot.bottom(), plot.width(), 1), mark);
}

// --- the spreadsheet ----------------------------------------------------------------------------------

struct CellLook {
    std::string_view name;
    QRgb fill;
    QRgb ink;
    int border;  // 0 none, 1 thin box, 2 double box, 3 underline, 4 thick underline, 5 lines above and below
    bool bold;
};

// The row's position is the Sample's variant, and names are compared whole, so "标题" and "标题 1" do
// not get mixed up. Styles made from an accent have no row: they use variant -1 and carry their
// fill in the Sample's colour.
constexpr CellLook kCellLooks[] {
    {"常规", 0xFFFFFF, 0x000000, 0, false}, {"差", 0xFFC7CE, 0x9C0006, 0, false},     {"好", 0xC6EFCE, 0x006100, 0, false},
    {"适中", 0xFFEB9C, 0x9C6500, 0, false}, {"计算", 0xF2F2F2, 0xFA7D00, 1, true},   {"检查单元格", 0xA5A5A5, 0xFFFFFF, 2, true},
    {"解释性文本", 0xFFFFFF, 0x7F7F7F, 0, false}, {"警告文本", 0xFFFFFF, 0xFF0000, 0, false}, {"链接单元格", 0xFFFFFF, 0xFA7D00, 3, false},
    {"输出", 0xF2F2F2, 0x3F3F3F, 1, true},  {"输入", 0xFFCC99, 0x3F3F76, 1, false},   {"注释", 0xFFFFCC, 0x000000, 1, false},
    {"标题", 0xFFFFFF, 0x1F497D, 0, true},  {"标题 1", 0xFFFFFF, 0x1F497D, 4, true},  {"标题 2", 0xFFFFFF, 0x1F497D, 4, true},
    {"标题 3", 0xFFFFFF, 0x1F497D, 3, true}, {"标题 4", 0xFFFFFF, 0x1F497D, 0, true}, {"汇总", 0xFFFFFF, 0x000000, 5, true},
    {"百分比", 0xFFFFFF, 0x000000, 0, false}, {"货币", 0xFFFFFF, 0x000000, 0, false}, {"货币[0]", 0xFFFFFF, 0x000000, 0, false},
    {"千位分隔", 0xFFFFFF, 0x000000, 0, false}, {"千位分隔[0]", 0xFFFFFF, 0x000000, 0, false},
};

// The cell-style gallery shows each style's name written in that style.
void drawCellStyle(QPainter& painter, const QRectF& box, const Sample& sample, const std::string& words)
{
    const QRectF cell = inset(box, 0.06);
    QColor fill = Qt::white, ink = Qt::black;
    int border = 0;
    bool bold = false;
    if (sample.variant >= 0) {
        const CellLook& look = kCellLooks[std::size_t(sample.variant)];
        fill = QColor(look.fill);
        ink = QColor(look.ink);
        border = look.border;
        bold = look.bold;
    } else {
        fill = sample.colour;
        // Picks the letters' colour from the fill's grey value: the first accent comes to 121 and
        // gets white, the sixth to 170 and gets black. The table's own styles name their ink and
        // skip this.
        ink = qGray(fill.rgb()) < 150 ? QColor(Qt::white) : QColor(Qt::black);
    }
    painter.fillRect(cell, fill);
    // The box is stroked once for both borders 1 and 2, and the heavier one differs by its pen of
    // two pixels. The other borders are lines in the accent blue and set their pens below.
    painter.setPen(QPen(QColor(0x7F, 0x7F, 0x7F), border == 2 ? 2 : 1));
    painter.setBrush(Qt::NoBrush);
    if (border == 1 || border == 2)
        painter.drawRect(cell);
    if (border == 3 || border == 4) {
        painter.setPen(QPen(QColor(0x4F, 0x81, 0xBD), border == 4 ? 3 : 1.5));
        painter.drawLine(cell.bottomLeft(), cell.bottomRight());
    }
    if (border == 5) {
        painter.setPen(QPen(QColor(0x4F, 0x81, 0xBD), 1));
        painter.drawLine(cell.topLeft(), cell.topRight());
        // The total's foot has two lines two pixels apart, the lower one on the cell's edge,
        // against a single line at the top.
        painter.drawLine(cell.bottomLeft() - QPointF(0, 2), cell.bottomRight() - QPointF(0, 2));
        painter.drawLine(cell.bottomLeft(), cell.bottomRight());
    }
    painter.setPen(ink);
    TextSetting text = setText(cell.toAlignedRect().adjusted(2, 0, -2, 0), QString::fromStdString(words), kSmallestLetters,
                               Qt::AlignLeft | Qt::AlignVCenter, 2);
    text.font.setBold(bold);
    drawText(painter, text);
}

struct NamedColour {
    std::string_view name;
    QRgb rgb;
};
// How an icon set's icons are drawn: arrows in their colours, four icons where the family has three or
// five, lights on a rim or symbols in circles.
constexpr int kIconSetColoured = 1, kIconSetFour = 2, kIconSetRimmed = 4;

// A colour's position is packed into four bits of a colour scale's variant, so the table may grow
// to sixteen rows, and moving a row changes what a packed number means. The data bars use the same
// colours.
constexpr NamedColour kScaleColours[] { {"红", 0xF8696B}, {"黄", 0xFFEB84}, {"绿", 0x63BE7B}, {"白", 0xFCFCFF}, {"蓝", 0x5A8AC6},
                                        {"橙", 0xFFB628}, {"紫", 0xB27AB4}, {"浅蓝", 0x63C3E9} };

// Four bits can hold numbers up to 15 while the table is shorter, so the index is clamped to the
// last row before it is used.
QColor scaleColour(int index)
{
    return QColor(kScaleColours[std::size_t(std::clamp(index, 0, int(std::size(kScaleColours)) - 1))].rgb);
}

void drawDataBars(QPainter& painter, const QRectF& box, const Sample& sample)
{
    const QRectF area = inset(box, 0.12);
    const double lengths[] { 0.9, 0.45, 0.7, 0.25 };
    for (int k = 0; k < 4; ++k) {
        // Two pixels are left free above and below each bar, so the four rows stay apart. The
        // lengths are fixed samples and only the colour comes from the Sample.
        const QRectF bar(area.left(), area.top() + area.height() * k / 4 + 2, area.width() * lengths[k], area.height() / 4 - 4);
        QLinearGradient shade(bar.topLeft(), bar.topRight());
        shade.setColorAt(0, sample.colour);
        shade.setColorAt(1, lighter(sample.colour, 85));
        painter.fillRect(bar, shade);
    }
}

void drawColourScale(QPainter& painter, const QRectF& box, const Sample& sample)
{
    const QRectF area = inset(box, 0.12);
    const int stops = sample.amount;
    for (int k = 0; k < 9; ++k) {
        // Multiplying by 5 modulo 9 visits all nine steps once, in the order 0, 5, 1, 6, 2, 7, 3,
        // 8, 4. The cells therefore look like mixed data and still show the whole scale, from 0 to
        // 1.
        const double t = double((k * 5) % 9) / 8;
        const double at = t * (stops - 1);
        // Finds the two stops the value lies between. With three stops, 5/8 becomes 1.25: a
        // quarter of the way from the second to the third. The cap at stops - 2 is for the value
        // 1, which would otherwise start at the last stop and have nothing to blend with; it
        // becomes low 1, mix 1.
        const int low = std::min(int(at), stops - 2);
        const double mix = at - low;
        // Each stop is a four-bit position in kScaleColours, the first in the lowest bits, as
        // spreadsheetSample packs them.
        const QColor a = scaleColour((sample.variant >> (4 * low)) & 0xF), b = scaleColour((sample.variant >> (4 * (low + 1))) & 0xF);
        const QColor colour(int(a.red() + (b.red() - a.red()) * mix), int(a.green() + (b.green() - a.green()) * mix),
                            int(a.blue() + (b.blue() - a.blue()) * mix));
        painter.fillRect(QRectF(area.left() + area.width() * (k % 3) / 3, area.top() + area.height() * (k / 3) / 3, area.width() / 3 - 1,
                                area.height() / 3 - 1),
                         colour);
    }
}

// Icons of a set, left to right as the set ranks them: arrows turned from up to down (green, yellow and red
// where coloured, grey otherwise), traffic lights (on a dark rim where it has one), symbols (in circles where
// it has them), signs, flags, circles from red to black, rising bars and circles filled by quarters.
void drawIconSet(QPainter& painter, const QRectF& box, const Sample& sample)
{
    const QRectF area = inset(box, 0.1);
    // The families are the numbers spreadsheetSample hands out: 0 to 2 arrows (three, four, five),
    // 3 lights, 4 symbols, 5 signs, 6 flags, 7 red to black, 8 rising bars, 9 quarters. The first
    // icon stands for the highest rank.
    const int family = sample.variant;
    const bool four = sample.amount & kIconSetFour;
    // Families 1 and 7 have four icons, 2 and 9 five, and the lights and bars depend on the flag:
    // three or four lights, five or four bars. The rest have three. The colour tables below are
    // indexed up to this count, so a new family needs a table long enough.
    const int count = family == 1 || ((family == 3 || family == 8) && four) ? 4
                    : family == 2 || family == 8 || family == 9 ? 5 : family == 7 ? 4 : 3;
    const double side = std::min(area.width() / count, area.height()) * 0.9;
    static const QRgb kLights[] { 0x63BE7B, 0xFFEB84, 0xF8696B };
    static const QRgb kFourLights[] { 0x63BE7B, 0xFFEB84, 0xF8696B, 0x404040 };
    static const QRgb kRedToBlack[] { 0xE03C31, 0xF4A6A0, 0xA6A6A6, 0x202020 };
    // Where a coloured set ranks five, its middle ones blend green to yellow to red.
    static const QRgb kFiveColours[] { 0x3E9E4F, 0x9ACD4A, 0xF2C230, 0xF08A2C, 0xD9342B };
    const QColor shade(0x80, 0x80, 0x80);
    for (int k = 0; k < count; ++k) {
        const QRectF r(area.left() + k * area.width() / count + (area.width() / count - side) / 2, area.center().y() - side / 2, side, side);
        // Matches the palette to the count so that the index stays in range. Only the arrows use
        // this colour; the other families pick theirs in their own case.
        const QRgb rank = count == 3 ? kLights[k] : count == 4 ? kFourLights[k] : kFiveColours[k];
        painter.setPen(Qt::NoPen);
        switch (family) {
        case 3:
            // The rim goes down first as a dark rounded square, and the light on it is drawn
            // smaller (inset 0.22 instead of 0.1) so that the rim shows around it.
            if (sample.amount & kIconSetRimmed) {
                painter.setBrush(QColor(0x30, 0x30, 0x30));
                painter.drawRoundedRect(r, side / 5, side / 5);
            }
            painter.setBrush(QColor(four ? kFourLights[k] : kLights[k]));
            painter.drawEllipse(inset(r, (sample.amount & kIconSetRimmed) ? 0.22 : 0.1));
            break;
        case 4: {
            const bool circled = sample.amount & kIconSetRimmed;
            if (circled) {
                painter.setBrush(QColor(kLights[k]));
                painter.drawEllipse(inset(r, 0.05));
            }
            // In a circle the rank's colour is the ground and the mark is white; without one the
            // mark itself takes the colour. The marks are a tick, an upright stroke and a slanting
            // one, from the highest rank down.
            painter.setPen(QPen(circled ? QColor(Qt::white) : QColor(kLights[k]), std::max(1.5, side / 7)));
            painter.setBrush(Qt::NoBrush);
            if (k == 0)
                painter.drawPolyline(QPolygonF({r.center() + QPointF(-side * 0.3, 0), r.center() + QPointF(-side * 0.05, side * 0.25),
                                                r.center() + QPointF(side * 0.3, -side * 0.25)}));
            else if (k == 1)
                painter.drawLine(r.center() + QPointF(0, -side * 0.3), r.center() + QPointF(0, side * 0.1));
            else
                painter.drawLine(r.topLeft() + QPointF(side * 0.25, side * 0.25), r.bottomRight() - QPointF(side * 0.25, side * 0.25));
            break;
        }
        case 5:  // a circle, a triangle and a diamond
            painter.setBrush(QColor(kLights[k]));
            if (k == 0)
                painter.drawEllipse(inset(r, 0.1));
            else if (k == 1)
                painter.drawPolygon(QPolygonF({QPointF(r.center().x(), r.top() + side * 0.08), r.bottomRight() - QPointF(side * 0.06, side * 0.1),
                                               r.bottomLeft() + QPointF(side * 0.06, -side * 0.1)}));
            else
                painter.drawPolygon(QPolygonF({QPointF(r.center().x(), r.top()), QPointF(r.right(), r.center().y()),
                                               QPointF(r.center().x(), r.bottom()), QPointF(r.left(), r.center().y())}));
            break;
        case 6:  // flags on their poles
            painter.setPen(QPen(QColor(0x50, 0x50, 0x50), std::max(1.0, side / 12)));
            painter.drawLine(r.topLeft() + QPointF(side * 0.2, side * 0.05), r.bottomLeft() + QPointF(side * 0.2, -side * 0.05));
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(kLights[k]));
            painter.drawPolygon(QPolygonF({r.topLeft() + QPointF(side * 0.24, side * 0.08), r.topLeft() + QPointF(side * 0.9, side * 0.3),
                                           r.topLeft() + QPointF(side * 0.24, side * 0.55)}));
            break;
        case 7:
            painter.setBrush(QColor(kRedToBlack[k]));
            painter.drawEllipse(inset(r, 0.1));
            break;
        case 8: {  // bars rising to the rank's height
            const int bars = 4;
            // Counts the bars to light for this rank. Five levels go from 4 bars down to none.
            // With four levels this starts at 3, and the extra b <= lit below adds one, so they go
            // from 4 down to 1.
            const int lit = count - 1 - k;
            for (int b = 0; b < bars; ++b) {
                // Four bars with gaps of a third of a bar fill the side exactly: 4 + 3 * 1/3 = 5
                // bar widths, hence the division by bars + 1. Their heights climb from 0.475 of
                // the side to all of it.
                const double barWidth = side / (bars + 1);
                const double barHeight = side * (0.3 + 0.7 * (b + 1) / bars);
                painter.setBrush(b < lit || (count == 4 && b <= lit) ? QColor(0x1F, 0x6F, 0xC5) : QColor(0xC8, 0xC8, 0xC8));
                painter.drawRect(QRectF(r.left() + b * (barWidth + barWidth / (bars - 1)), r.bottom() - barHeight, barWidth, barHeight));
            }
            break;
        }
        case 9: {  // a circle filled by quarters, the first whole
            const QRectF circle = inset(r, 0.08);
            painter.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
            painter.setBrush(Qt::white);
            painter.drawEllipse(circle);
            painter.setBrush(QColor(0x40, 0x40, 0x40));
            // Four quarters down to none. The full one is drawn as an ellipse, because a pie of
            // 360 degrees would show its radius. Qt counts in sixteenths of a degree, so 90 * 16
            // is twelve o'clock and the negative span runs clockwise.
            const int quarters = count - 1 - k;
            if (quarters == 4)
                painter.drawEllipse(circle);
            else if (quarters > 0)
                painter.drawPie(circle, 90 * 16, -quarters * 90 * 16);
            break;
        }
        default: {
            // An arrow turned from up (the first) to down (the last).
            const double angle = -90 + 180.0 * k / (count - 1);
            // The arrow is drawn pointing right about the origin and turned into place; the
            // painter's positive angles go clockwise, so -90 is up and 90 down. Three icons stand
            // at -90, 0 and 90, five in steps of 45. Saving and restoring for each icon keeps the
            // moves from adding up.
            painter.save();
            painter.translate(r.center());
            painter.rotate(angle);
            painter.setBrush((sample.amount & kIconSetColoured) ? QColor(rank) : shade);
            painter.drawPolygon(QPolygonF({{side * 0.45, 0}, {0, -side * 0.35}, {0, -side * 0.12}, {-side * 0.4, -side * 0.12},
                                           {-side * 0.4, side * 0.12}, {0, side * 0.12}, {0, side * 0.35}}));
            painter.restore();
            break;
        }
        }
    }
}

// --- SmartArt colours -----------------------------------------------------------------------------------

constexpr Named kSchemes[] { {"彩色 - ", 0}, {"彩色范围 - ", 1}, {"彩色填充 - ", 2}, {"彩色轮廓 - ", 3}, {"渐变循环 - ", 4},
                             {"渐变范围 - ", 5}, {"透明渐变范围 - ", 6} };

}  // namespace

// Works out the fill, line and line width for shape k of count. The variant is the scheme: 0 to 6
// from kSchemes, 7 and 8 the dark outline and dark fill from smartArtColourSample. Cases without a
// branch, 2 and 8, keep the flat colour with its darker line.
SmartArtShapeColours schemeColours(const Sample& sample, int k, int count)
{
    const double t = count > 1 ? double(k) / (count - 1) : 0;  // how far along the graphic the shape stands
    const auto mix = [](const QColor& a, const QColor& b, double f) {
        return QColor(int(std::lround(a.red() + (b.red() - a.red()) * f)), int(std::lround(a.green() + (b.green() - a.green()) * f)),
                      int(std::lround(a.blue() + (b.blue() - a.blue()) * f)), int(std::lround(a.alpha() + (b.alpha() - a.alpha()) * f)));
    };
    QColor fill = sample.colour, line = darker(sample.colour, 25);
    switch (sample.variant) {
    // Goes through the accents 2 to 6 and begins again, so the sixth shape has the first one's
    // colour.
    case 0: fill = accent(2 + k % 5); break;
    // Blends from the chosen accent to the next as the shapes go along; the remainder makes accent
    // 6 run on to accent 1.
    case 1: fill = mix(accent(sample.amount), accent(sample.amount % 6 + 1), t); break;
    case 3:
    case 7: fill = Qt::white; line = sample.colour; break;
    // The share of the paler colour is 0 at both ends and 1 in the middle, so three shapes read
    // full, pale, full, and the cycle closes on the colour it began with.
    case 4: fill = mix(sample.colour, lighter(sample.colour, 40), 1 - std::abs(2 * t - 1)); break;
    case 5: fill = lighter(sample.colour, int(std::lround(50 * (1 - t)))); break;
    // Opacity falls along the graphic from 255 to 115, so the last shape is still visible. A
    // single shape has t = 0 and stays opaque.
    case 6: fill.setAlpha(int(std::lround(255 - 140 * t))); break;
    default: break;
    }
    return {fill, line, sample.variant == 3 || sample.variant == 7 ? 2 : 1};
}

namespace {

void drawSmartArtColours(QPainter& painter, const QRectF& box, const Sample& sample)
{
    const QRectF area = inset(box, 0.12);
    // The side is bounded by the width as well as the height, so three shapes fit next to each
    // other. The step of (width - side) / 2 puts the first at the left edge, the last at the right
    // and the second midway.
    const double side = std::min(area.width() / 3.2, area.height() * 0.8);
    for (int k = 0; k < 3; ++k) {
        const QRectF shape(area.left() + k * (area.width() - side) / 2, area.center().y() - side / 2, side, side);
        const SmartArtShapeColours colours = schemeColours(sample, k, 3);
        painter.setPen(QPen(colours.line, colours.weight));
        painter.setBrush(colours.fill);
        painter.drawRoundedRect(shape, side / 6, side / 6);
    }
}

// --- chart types the icon set lacks ---------------------------------------------------------------------

constexpr Named kChartTypes[] { {"复合饼图", 0}, {"复合条饼图", 1}, {"百分比堆积折线图", 2}, {"带数据标记的百分比堆积折线图", 3},
                                {"曲面图", 4}, {"三维曲面图", 5}, {"三维曲面图（框架图）", 6}, {"曲面图（俯视框架图）", 7} };

void drawChartType(QPainter& painter, const QRectF& box, const Sample& sample)
{
    const QRectF area = inset(box, 0.12);
    const double w = area.width(), h = area.height();
    switch (sample.variant) {
    case 0:
    case 1: {  // a pie with one slice taken out into a second, smaller pie (or a bar)
        const QRectF pie(area.left(), area.center().y() - w * 0.28, w * 0.56, w * 0.56);
        painter.setPen(QPen(Qt::white, 1));
        // Angles are in sixteenths of a degree. The slices begin at 30, 140 and 250 degrees and
        // the last ends at 360, which leaves the 30 degrees above three o'clock open on the side
        // facing the second figure.
        for (int k = 0; k < 3; ++k) {
            painter.setBrush(accent(1 + k));
            painter.drawPie(pie, (30 + k * 110) * 16, 110 * 16);
        }
        painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
        painter.drawLine(QPointF(pie.right() - 2, pie.top() + pie.height() * 0.3), QPointF(area.right() - w * 0.2, area.top() + h * 0.25));
        painter.drawLine(QPointF(pie.right() - 2, pie.bottom() - pie.height() * 0.3), QPointF(area.right() - w * 0.2, area.bottom() - h * 0.25));
        if (sample.variant == 0) {
            painter.setBrush(accent(4));
            painter.drawEllipse(QPointF(area.right() - w * 0.15, area.center().y()), w * 0.14, w * 0.14);
        } else {
            for (int k = 0; k < 3; ++k)
                painter.fillRect(QRectF(area.right() - w * 0.22, area.top() + h * (0.25 + 0.17 * k), w * 0.14, h * 0.16), accent(4 + k));
        }
        break;
    }
    case 2:
    case 3: {  // lines stacked to the whole, the top one along the top edge
        // Shares of the height measured from the top. The last line is all zeros because lines
        // stacked to a hundred percent always end with one along the upper edge.
        const double tops[3][4] { {0.75, 0.6, 0.7, 0.55}, {0.45, 0.35, 0.4, 0.3}, {0, 0, 0, 0} };
        for (int line = 0; line < 3; ++line) {
            QPolygonF points;
            for (int k = 0; k < 4; ++k)
                points << QPointF(area.left() + w * k / 3, area.top() + h * tops[line][k]);
            painter.setPen(QPen(accent(1 + line), 2));
            painter.drawPolyline(points);
            if (sample.variant == 3)
                for (const QPointF& p : points)
                    painter.fillRect(QRectF(p.x() - 2, p.y() - 2, 4, 4), accent(1 + line));
        }
        break;
    }
    default: {  // a surface: a grid bent over the ground, in bands of colour, or its lines alone, or seen from above
        // 4 and 5 are filled, 6 and 7 lines only; 4 and 7 are seen from above, which drops both
        // the slant and the lift.
        const bool lines = sample.variant == 6 || sample.variant == 7, above = sample.variant == 4 || sample.variant == 7;
        for (int row = 0; row < 4; ++row)
            for (int col = 0; col < 4; ++col) {
                // Neighbouring patches get their shared corners from the same formula, so they
                // meet without gaps. The sideways shift of 0.06 a row gives the slanted view, and
                // the sine raises and lowers the points to bend the sheet.
                const auto corner = [&](int r, int c) {
                    const double lift = above ? 0 : std::sin((r + c) * 0.9) * h * 0.12;
                    const double x = area.left() + w * (0.1 + 0.2 * c + (above ? 0 : 0.06 * r));
                    const double y = above ? area.top() + h * (0.1 + 0.2 * r) : area.top() + h * (0.3 + 0.15 * r) - lift;
                    return QPointF(x, y);
                };
                const QPolygonF patch({corner(row, col), corner(row, col + 1), corner(row + 1, col + 1), corner(row + 1, col)});
                painter.setPen(QPen(lines ? accent(1) : QColor(0xFF, 0xFF, 0xFF, 160), 1));
                painter.setBrush(lines ? QBrush(Qt::NoBrush) : QBrush(accent(1 + (row + col) % 3)));
                painter.drawPolygon(patch);
            }
        break;
    }
    }
}


// --- slide layouts ---------------------------------------------------------------------------------------

// Each layout's placeholders on a slide of 1 x 0.75, as the layout gallery pictures them.
struct LayoutBox {
    enum Kind { Title, Text, Content, Picture, VerticalText, VerticalTitle } kind;
    // Each axis has its own share: a height of 0.64 means 64% of the slide's height, not of its
    // width.
    QRectF place;  // in shares of the slide
};
// A layout without boxes is a real one, the blank slide, and not a sign of an unknown name.
struct SlideLayout {
    std::string_view name;
    std::vector<LayoutBox> boxes;
};

// A layout's position here is the variant slideLayoutSample returns and drawSlideLayout reads, so
// both go through this function. The list is built at the first call and kept, which makes the
// returned reference good for the rest of the run.
const std::vector<SlideLayout>& slideLayouts()
{
    using B = LayoutBox;
    static const std::vector<SlideLayout> layouts {
        {"标题幻灯片", {{B::Title, {0.1, 0.3, 0.8, 0.18}}, {B::Text, {0.2, 0.56, 0.6, 0.14}}}},
        {"标题和内容", {{B::Title, {0.08, 0.06, 0.84, 0.16}}, {B::Content, {0.08, 0.28, 0.84, 0.64}}}},
        {"节标题", {{B::Text, {0.1, 0.3, 0.8, 0.14}}, {B::Title, {0.1, 0.5, 0.8, 0.2}}}},
        {"两栏内容", {{B::Title, {0.08, 0.06, 0.84, 0.16}}, {B::Content, {0.08, 0.28, 0.4, 0.64}}, {B::Content, {0.52, 0.28, 0.4, 0.64}}}},
        {"比较", {{B::Title, {0.08, 0.06, 0.84, 0.14}}, {B::Text, {0.08, 0.24, 0.4, 0.1}}, {B::Text, {0.52, 0.24, 0.4, 0.1}},
                 {B::Content, {0.08, 0.38, 0.4, 0.54}}, {B::Content, {0.52, 0.38, 0.4, 0.54}}}},
        {"仅标题", {{B::Title, {0.08, 0.06, 0.84, 0.16}}}},
        {"空白", {}},
        {"内容与标题", {{B::Title, {0.06, 0.08, 0.32, 0.14}}, {B::Text, {0.06, 0.26, 0.32, 0.62}}, {B::Content, {0.42, 0.08, 0.52, 0.84}}}},
        {"图片与标题", {{B::Picture, {0.2, 0.06, 0.6, 0.56}}, {B::Title, {0.2, 0.66, 0.6, 0.1}}, {B::Text, {0.2, 0.8, 0.6, 0.12}}}},
        {"标题和竖排文字", {{B::Title, {0.08, 0.06, 0.84, 0.16}}, {B::VerticalText, {0.08, 0.28, 0.84, 0.64}}}},
        {"垂直排列标题与文本", {{B::VerticalText, {0.08, 0.08, 0.64, 0.84}}, {B::VerticalTitle, {0.76, 0.08, 0.16, 0.84}}}},
    };
    return layouts;
}

// A placeholder: its dashed frame and what it holds drawn small (a title's thick line, a text's lines, a
// content box's lines and its six insert icons, a picture's landscape).
void drawLayoutBox(QPainter& painter, const QRectF& slide, const LayoutBox& box)
{
    const QRectF place(slide.left() + slide.width() * box.place.left(), slide.top() + slide.height() * box.place.top(),
                       slide.width() * box.place.width(), slide.height() * box.place.height());
    const QColor ink(0x7F, 0x7F, 0x7F);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0xA6, 0xA6, 0xA6), 1, Qt::DotLine));
    painter.drawRect(place);
    const QRectF inner = place.adjusted(2, 2, -2, -2);
    // The thickness of a line follows the slide, a fortieth of its height but at least a pixel.
    // All spacing below is counted in it, so the picture keeps its look at different sizes.
    const double line = std::max(1.0, slide.height() / 40);
    switch (box.kind) {
    case LayoutBox::Title:
        painter.fillRect(QRectF(inner.center().x() - inner.width() * 0.35, inner.center().y() - line, inner.width() * 0.7, 2 * line), ink);
        break;
    case LayoutBox::Text:
    case LayoutBox::Content:
        for (int k = 0; k < 3; ++k) {
            const double y = inner.top() + line + k * 3 * line;
            // Low boxes hold fewer lines: drawing stops at the first that would cross the frame,
            // so the comparison's heading boxes do not spill over.
            if (y + line > inner.bottom())
                break;
            painter.fillRect(QRectF(inner.left() + line, y, inner.width() * (k == 0 ? 0.8 : 0.6), line), ink);
        }
        if (box.kind == LayoutBox::Content) {
            // The icons form two rows of three, with a pitch of 1.2 sides. The offsets run from
            // -1.7 to +1.7 sides about the middle, so the block is centred, and it is measured up
            // from the bottom to stay clear of the text lines.
            const double side = std::min(inner.width() / 5, inner.height() / 4);
            for (int k = 0; k < 6; ++k)
                painter.fillRect(QRectF(inner.center().x() + (k % 3 - 1.5) * side * 1.2 + side * 0.1,
                                        inner.bottom() - side * 2.4 + (k / 3) * side * 1.2, side, side),
                                 accent(1 + k % 6));
        }
        break;
    case LayoutBox::VerticalText:
    case LayoutBox::VerticalTitle:
        for (int k = 0; k < (box.kind == LayoutBox::VerticalTitle ? 1 : 4); ++k) {
            // Columns are counted from the right edge leftwards, the direction vertical Chinese is
            // read in. A title gets a single column of double thickness, and a narrow box stops
            // early.
            const double x = inner.right() - (k + 1) * 3 * line;
            if (x < inner.left())
                break;
            painter.fillRect(QRectF(x, inner.top() + line, box.kind == LayoutBox::VerticalTitle ? 2 * line : line,
                                    inner.height() * (k == 0 ? 0.8 : 0.6)), ink);
        }
        break;
    case LayoutBox::Picture: {
        const QRectF scene = squareIn(inner, 0.2);
        painter.fillRect(scene, QColor(0xDB, 0xE5, 0xF1));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x76, 0x92, 0x3C));
        painter.drawPolygon(QPolygonF({scene.bottomLeft(), QPointF(scene.left() + scene.width() * 0.4, scene.top() + scene.height() * 0.4),
                                       QPointF(scene.left() + scene.width() * 0.65, scene.top() + scene.height() * 0.7),
                                       QPointF(scene.left() + scene.width() * 0.8, scene.top() + scene.height() * 0.55),
                                       scene.bottomRight()}));
        painter.setBrush(QColor(0xF7, 0x96, 0x46));
        painter.drawEllipse(QPointF(scene.right() - scene.width() * 0.25, scene.top() + scene.height() * 0.25),
                            scene.width() * 0.1, scene.width() * 0.1);
        break;
    }
    }
}

// A white slide with the layout's placeholders.
void drawSlideLayout(QPainter& painter, const QRectF& box, const Sample& sample)
{
    // The largest 4:3 slide the box holds: for 120 by 60 the width is min(120, 80) = 80 and the
    // slide 80 by 60. Half of that height is three eighths of the width, which centres it
    // vertically.
    const double width = std::min(box.width(), box.height() * 4 / 3);
    const QRectF slide(box.center().x() - width / 2, box.center().y() - width * 3 / 8, width, width * 3 / 4);
    painter.fillRect(slide, Qt::white);
    painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(slide.adjusted(0, 0, -1, -1));
    const auto& layouts = slideLayouts();
    // An index outside the list still leaves a blank white slide with its frame.
    if (sample.variant >= 0 && sample.variant < int(layouts.size()))
        for (const LayoutBox& placeholder : layouts[std::size_t(sample.variant)].boxes)
            drawLayoutBox(painter, slide, placeholder);
}

}  // namespace

// Names may carry a digit from 0 to 9 while the table ends at 6, so the number is clamped: 9 gives
// the sixth accent.
QColor accent(int index)
{
    return QColor(kAccents[std::size_t(std::clamp(index, 0, 6))]);
}

// The family is the gallery the words come from. It decides names that mean nothing by themselves,
// such as the word for none or bare marks like "a. b. c."; the bullets' and numberings' full names
// are recognised without it.
Sample listSample(const std::string& words, Sample::Kind family)
{
    if (words == "无" && (family == Kind::Bullet || family == Kind::Numbering))
        return {Kind::Nothing, {}, 0};
    if (const int bullet = indexIn(kBullets, words); bullet >= 0)
        return {Kind::Bullet, {}, kBullets[std::size_t(bullet)].value};
    // A dialog's numbering cell reads its marks alone ("1. 2. 3.").
    if (family == Kind::Numbering)
        for (std::size_t k = 0; k < std::size(kNumberMarks); ++k)
            if (kNumberMarks[k] == words)
                return {Kind::Numbering, {}, int(k)};
    const auto numbering = matched("^(?:数字|罗马数字|带圈数字|字母)编号 (.+)$", words);
    if (numbering.hasMatch()) {
        // The part after the numbering's sort is compared with the same table as the bare marks,
        // so "数字编号 1. 2. 3." and a dialog's "1. 2. 3." give the same Sample. Unlisted marks end in
        // an empty Sample.
        const std::string marks = numbering.captured(1).toStdString();
        for (std::size_t k = 0; k < std::size(kNumberMarks); ++k)
            if (kNumberMarks[k] == marks)
                return {Kind::Numbering, {}, int(k)};
    }
    return {};
}

// Reads gradients first and textures after. A gradient's variant is its row in kGradientWays and
// its amount the shade, 1 for dark and 2 for light; "深色线性向下" becomes shade 1, row 1. The entry for
// no gradient has variant -1.
Sample fillSample(const std::string& words)
{
    if (words == "无渐变")
        return {Kind::Gradient, {}, -1};
    std::string way = words;
    int shade = 0;
    for (const auto& [prefix, value] : {std::pair<std::string_view, int>("深色", 1), std::pair<std::string_view, int>("浅色", 2)})
        if (way.rfind(prefix, 0) == 0) {
            // Only the copy loses the prefix. The texture lookup further down is given the words
            // as they came.
            way = way.substr(prefix.size());
            shade = value;
        }
    if (const int index = indexIn(kGradientWays, way); index >= 0)
        return {Kind::Gradient, {}, index, shade};
    if (const int texture = dialogs::textureIndex(words); texture >= 0)
        return {Kind::Texture, dialogs::textureColour(texture), texture};
    return {};
}

// The tests run from the exact to the loose, and several loose ones would also accept names meant
// for an earlier one, so moving them changes results. In the Samples returned, a variant of -1
// stands for none and the drawers then show the bare shape.
Sample effectSample(const std::string& words, Sample::Kind family)
{
    // The value of these rows is the effect's Kind as a number, cast back on return, so "none" of
    // every effect is told by its name without needing the family.
    static constexpr Named kNone[] { {"无阴影", int(Kind::Shadow)}, {"无映像", int(Kind::Reflection)}, {"无发光", int(Kind::Glow)}, {"无柔化边缘", int(Kind::SoftEdge)},
                                     {"无棱台", int(Kind::Bevel)}, {"无旋转", int(Kind::Rotation)},    {"无预设", int(Kind::Preset)},
                                     {"无转换", int(Kind::Transform)} };
    if (const int none = indexIn(kNone, words); none >= 0)
        return {Kind(kNone[std::size_t(none)].value), {}, -1};
    // "圆" counts as a transform only in that gallery. Elsewhere it goes on to the tests below,
    // bevelIndex among them. The variant is the row's value and not its position, so two names can
    // share a picture.
    if (const int transform = indexIn(kTransforms, words); transform >= 0 && (words != "圆" || family == Kind::Transform))
        return {Kind::Transform, {}, kTransforms[std::size_t(transform)].value};
    // The first digit is the accent and the second number the size: "强调文字颜色 2，8 pt 发光" gives
    // accent 2 with an amount of 8 points.
    if (const auto glow = matched("^强调文字颜色 (\\d)，(\\d+) pt( 发光)?$", words); glow.hasMatch())
        return {Kind::Glow, accent(glow.captured(1).toInt()), 0, glow.captured(2).toInt()};
    // A soft edge's width reads as a line's weight does; only its menu says which it is.
    if (const auto soft = matched("^(\\d+(?:\\.\\d+)?) 磅$", words); soft.hasMatch() && family == Kind::SoftEdge)
        return {Kind::SoftEdge, {}, 0, int(soft.captured(1).toDouble() * 4)};
    if (words == "发光变体")
        return {Kind::Glow, accent(1), 0, 8};
    if (matched("^(紧密|半|全|浅色|柔化)映像", words).hasMatch()) {
        // 0 is the tight reflection and 2 the full one; the half one and the other accepted names
        // fall to 1. The number in the name counts as an offset only where the offset is named,
        // otherwise the mirror touches the shape.
        const int size = contains(words, "紧密") ? 0 : contains(words, "全") ? 2 : 1;
        return {Kind::Reflection, {}, size, contains(words, "偏移量") ? numberIn(words, 0) : 0};
    }
    // Shadows as the gallery names them: "右下斜偏移" (or "外部右下斜偏移") outside, "内部左上角" inside, and
    // "左上对角透视" (or "透视左上对角") cast in perspective.
    const bool perspectiveShadow = matched("透视\\s*-?\\s*(下方|上方|右上对角|左上对角|右下对角|左下对角)", words).hasMatch() ||
                                   matched("^(下方|上方|右上对角|左上对角|右下对角|左下对角)透视$", words).hasMatch();
    const bool outerShadow = contains(words, "外部") || matched("偏移$", words).hasMatch();
    // Has to come before the test for turns: a perspective shadow such as "透视左上对角" starts with the
    // same word as the perspective turns and would be taken for one.
    if (outerShadow || contains(words, "内部") || perspectiveShadow) {
        const int dx = contains(words, "右") ? 1 : contains(words, "左") ? -1 : 0;
        const int dy = contains(words, "上") ? -1 : contains(words, "下") ? 1 : 0;
        // Packs the direction into one number from 0 to 8 for drawShadow. Lower right is (1 + 1) *
        // 3 + 1 + 1 = 8, and a name without a direction gives 4, the centred shadow.
        return {Kind::Shadow, {}, outerShadow ? 0 : contains(words, "内部") ? 1 : 2, (dx + 1) * 3 + dy + 1};
    }
    if (const int bevel = dialogs::bevelIndex(words); bevel >= 0)
        return {Kind::Bevel, {}, bevel};
    // Only the start of the name is checked and the variant is a bare 0; drawRotation reads the
    // actual turn from the name again.
    if (matched("^(等轴|倾斜|离轴|透视|宽松透视|适度宽松透视)", words).hasMatch())
        return {Kind::Rotation, {}, 0};
    // The name holds nothing but a number, so it is accepted only for the preset gallery or where
    // no family is given.
    if (const auto preset = matched("^预设 (\\d+)$", words); preset.hasMatch() && (family == Kind::Preset || family == Kind::None))
        return {Kind::Preset, {}, preset.captured(1).toInt()};
    return {};
}

Sample pictureSample(const std::string& words)
{
    // The value is passed on as a Colouring number, which drawRecolour casts back.
    if (const int recolour = indexIn(kRecolours, words); recolour >= 0)
        return {Kind::Recolour, {}, kRecolours[std::size_t(recolour)].value};
    // The three ways of naming a colour are separate groups, and the ones that did not match come
    // back empty, which is how the colour is chosen below. For the text and background colours the
    // digit is not used. "强调文字颜色 3 深色" gives accent 3 in Dark.
    if (const auto tint = matched("^(?:强调文字颜色 (\\d)|文字颜色 (\\d)|背景颜色 (\\d)) (深色|浅色)$", words); tint.hasMatch()) {
        const QColor colour = !tint.captured(1).isEmpty() ? accent(tint.captured(1).toInt())
                            : !tint.captured(2).isEmpty() ? accent(0)
                                                          : QColor(0xC4, 0xBD, 0x97);
        return {Kind::Recolour, colour, tint.captured(4) == QStringLiteral("深色") ? int(Colouring::Dark) : int(Colouring::Light)};
    }
    if (const auto media = matched("^媒体样式 (\\d+)$", words); media.hasMatch()) {
        // The twelve looks repeat, and every second round has a dark frame. Style 14 becomes 13,
        // which is look 1 (a thick frame) with 13 / 12 % 2 = 1, so black.
        const int number = std::max(1, media.captured(1).toInt()) - 1;
        return {Kind::PictureStyle, {}, kMediaStyles[std::size_t(number % int(std::size(kMediaStyles)))], number / 12 % 2};
    }
    // A picture style's name tells its frame, its outline or its shadow, or ends on its frame's colour; the
    // names of the 3-D turns and reflections start with their own words.
    static constexpr std::string_view kStyleNames[] { "框架", "亚光", "厚重", "椭圆", "矩形", "对角", "阴影", "投影", "柔化边缘", "金属",
                                                      "旋转，", "，白色", "，黑色" };
    // Decides first whether the words are a picture style at all, since the flags alone cannot
    // tell: a plain rectangle has none. "透视" at the start of a name belongs to the turns and is
    // accepted only further in.
    const bool named = std::any_of(std::begin(kStyleNames), std::end(kStyleNames), [&](std::string_view w) { return contains(words, w); }) ||
                       (contains(words, "透视") && words.rfind("透视", 0) != 0);
    if (!named)
        return {};
    // Zero is a valid result here, an unframed rectangle, and not a failure.
    int flags = 0;
    for (const Named& word : kStyleWords)
        if (contains(words, word.name))
            flags |= word.value;
    return {Kind::PictureStyle, {}, flags, contains(words, "黑色") ? 1 : 0};
}

Sample styleNumberSample(const std::string& words, Sample::Kind family)
{
    if (const auto background = matched("^背景样式 (\\d+)$", words); background.hasMatch())
        return {Kind::BackgroundStyle, {}, background.captured(1).toInt()};
    if (const auto layout = matched("^布局 (\\d+)$", words); layout.hasMatch())
        return {Kind::Chart, {}, layout.captured(1).toInt()};
    // "样式 5" alone does not say whose style it is, so the family supplies the kind, and with other
    // families the words stay unrecognised. Background styles and layouts have their own word and
    // need no family.
    const auto style = matched("^样式 (\\d+)$", words);
    if (style.hasMatch() && (family == Kind::BackgroundStyle || family == Kind::ChartStyle))
        return {family, {}, style.captured(1).toInt()};
    return {};
}

Sample spreadsheetSample(const std::string& words)
{
    if (const int look = indexIn(kCellLooks, words); look >= 0)
        return {Kind::CellStyle, {}, look};
    // The percentage is how much of the accent stays, so the lightening is the rest: "20% - 强调文字颜色
    // 1" lightens the first accent by 80. The variant -1 sends drawCellStyle to this colour
    // instead of the table.
    if (const auto share = matched("^(\\d+)% - 强调文字颜色 (\\d)$", words); share.hasMatch())
        return {Kind::CellStyle, lighter(accent(share.captured(2).toInt()), 100 - share.captured(1).toInt()), -1};
    if (const auto whole = matched("^强调文字颜色 (\\d)$", words); whole.hasMatch())
        return {Kind::CellStyle, accent(whole.captured(1).toInt()), -1};
    if (const auto bars = matched("^(.+)数据条$", words); bars.hasMatch()) {
        const std::string colour = bars.captured(1).toStdString();
        // Only the beginning of the words is compared, as the colour's name is followed by the
        // character for colour: "红色" starts with the table's "红". An unknown colour falls through
        // to the tests below.
        for (std::size_t k = std::size(kScaleColours); k-- > 0;)
            if (colour.rfind(kScaleColours[k].name, 0) == 0)
                return {Kind::DataBar, QColor(kScaleColours[k].rgb), 0};
    }
    if (const auto scale = matched("^(.+)色阶$", words); scale.hasMatch()) {
        // Splits at the hyphens and packs each colour's position into four bits, the first in the
        // lowest. "绿-黄-红" has positions 2, 1 and 0 and gives 2 + 1 * 16 + 0 * 256 = 18, with an
        // amount of 3 stops. A single unknown name rejects the whole scale.
        const QStringList names = scale.captured(1).split('-');
        int packed = 0;
        for (int k = 0; k < names.size(); ++k) {
            const auto colour = std::find_if(std::begin(kScaleColours), std::end(kScaleColours),
                                             [&](const NamedColour& c) { return names[k].toStdString() == c.name; });
            if (colour == std::end(kScaleColours))
                return {};
            packed |= int(colour - std::begin(kScaleColours)) << (4 * k);
        }
        return {Kind::ColourScale, {}, packed, int(names.size())};
    }
    // An icon set: its family (variant) and, in `amount`, how its icons are drawn (kIconSet… flags).
    if (contains(words, "向箭头"))
        return {Kind::IconSet, {}, contains(words, "四向") ? 1 : contains(words, "五向") ? 2 : 0,
                contains(words, "彩色") ? kIconSetColoured : 0};
    // The two properties are independent bits, so a set may have four lights, a rim, both or
    // neither.
    if (contains(words, "交通灯"))
        return {Kind::IconSet, {}, 3, (contains(words, "四色") ? kIconSetFour : 0) | (contains(words, "有边框") ? kIconSetRimmed : 0)};
    if (contains(words, "符号（"))
        return {Kind::IconSet, {}, 4, contains(words, "有圆圈") ? kIconSetRimmed : 0};
    if (words == "三标志")
        return {Kind::IconSet, {}, 5};
    if (words == "三色旗")
        return {Kind::IconSet, {}, 6};
    if (words == "红-黑渐变")
        return {Kind::IconSet, {}, 7};
    if (words == "四等级" || words == "五等级")
        return {Kind::IconSet, {}, 8, words == "四等级" ? kIconSetFour : 0};
    if (words == "五象限图")
        return {Kind::IconSet, {}, 9};
    return {};
}

Sample smartArtColourSample(const std::string& words)
{
    // The names in the table end in their hyphen and space, so the first, "彩色 - ", is not mistaken
    // for the start of "彩色范围 - ".
    for (const Named& scheme : kSchemes)
        if (words.rfind(scheme.name, 0) == 0) {
            // Only the first accent of a range is kept. "强调文字颜色 5 至 6" gives 5 as colour and
            // amount, and schemeColours takes the next accent as the other end. A name without an
            // accent starts from the first.
            const auto accents = matched("强调文字颜色 (\\d)(?: 至 (\\d))?", words);
            const int first = accents.hasMatch() ? accents.captured(1).toInt() : 1;
            return {Kind::SmartArtColour, accent(first), scheme.value, first};
        }
    // The dark pair has no scheme row; 7 and 8 continue the table's numbers for the outline and
    // the fill. Dark 1 is a deep grey, other numbers the dark blue of the text colour.
    if (const auto dark = matched("^深色 (\\d) (轮廓|填充)$", words); dark.hasMatch())
        return {Kind::SmartArtColour, dark.captured(1) == QStringLiteral("1") ? QColor(0x40, 0x40, 0x40) : accent(0),
                dark.captured(2) == QStringLiteral("轮廓") ? 7 : 8};
    return {};
}

Sample slideLayoutSample(const std::string& words)
{
    const auto& layouts = slideLayouts();
    const auto found = std::find_if(layouts.begin(), layouts.end(), [&](const SlideLayout& layout) { return layout.name == words; });
    // The variant is the layout's position in the shared list, and drawSlideLayout uses it to find
    // the boxes again.
    return found == layouts.end() ? Sample {} : Sample {Kind::SlideLayout, Qt::white, int(found - layouts.begin())};
}

Sample chartTypeSample(const std::string& words)
{
    const int type = indexIn(kChartTypes, words);
    return type < 0 ? Sample {} : Sample {Kind::ChartType, {}, kChartTypes[std::size_t(type)].value};
}

// False means that nothing was painted and the kind is not one of these, so the cell is still the
// caller's to draw. The drawers set pen, brush and font as they need and mostly do not put them
// back. The rotation and the cell style also need the Sample's name.
bool drawFamilySample(QPainter& painter, const QRectF& box, const Sample& sample)
{
    switch (sample.kind) {
    case Kind::Bullet:
    case Kind::Numbering: drawList(painter, box, sample); return true;
    case Kind::Nothing: drawNothing(painter, box); return true;
    case Kind::Gradient: drawGradient(painter, box, sample); return true;
    case Kind::Texture: dialogs::drawTextureTile(painter, box, sample.variant); return true;
    case Kind::Shadow: drawShadow(painter, box, sample); return true;
    case Kind::Reflection: drawReflection(painter, box, sample); return true;
    case Kind::Glow: drawGlow(painter, box, sample); return true;
    case Kind::SoftEdge: drawSoftEdge(painter, box, sample); return true;
    case Kind::Bevel: drawBevel(painter, box, sample); return true;
    case Kind::Rotation: drawRotation(painter, box, sample, sample.name); return true;
    case Kind::Preset: drawPreset(painter, box, sample); return true;
    case Kind::Transform: drawTransform(painter, box, sample); return true;
    case Kind::Recolour: drawRecolour(painter, box, sample); return true;
    case Kind::PictureStyle: drawPictureStyle(painter, box, sample); return true;
    case Kind::BackgroundStyle: drawBackgroundStyle(painter, box, sample); return true;
    case Kind::ChartStyle: drawChartStyle(painter, box, sample); return true;
    case Kind::Chart: drawChartLayout(painter, box, sample); return true;
    case Kind::CellStyle: drawCellStyle(painter, box, sample, sample.name); return true;
    case Kind::DataBar: drawDataBars(painter, box, sample); return true;
    case Kind::ColourScale: drawColourScale(painter, box, sample); return true;
    case Kind::IconSet: drawIconSet(painter, box, sample); return true;
    case Kind::SmartArtColour: drawSmartArtColours(painter, box, sample); return true;
    case Kind::ChartType: drawChartType(painter, box, sample); return true;
    case Kind::SlideLayout: drawSlideLayout(painter, box, sample); return true;
    default: return false;
    }
}

}  // namespace coursegen::samples

namespace coursegen {

// Numbers count from 1, four to a row: 7 has index 6, column 2 (the dark blue) and row 1 (the soft
// shade). The gradient is laid out in the coordinates of the given area, so the brush fits only
// that rectangle and has to be asked for again when the area moves or changes size.
QBrush backgroundStyleFill(int number, const QRectF& area)
{
    using samples::darker;
    using samples::lighter;
    const int index = std::max(0, number - 1);
    static const QRgb kColumns[] { 0xFFFFFF, 0xEEECE1, 0x1F497D, 0x000000 };
    const QColor base(kColumns[index % 4]);
    const int row = index / 4;
    if (row == 0)
        return QBrush(base);
    QLinearGradient shade(area.topLeft(), row == 1 ? area.bottomLeft() : area.bottomRight());
    // The two light columns run from the base to something darker and the two dark ones from
    // something lighter to the base; black could not be darkened, nor white lightened, so each
    // group moves the only way that shows. The third row shades harder and along the diagonal.
    shade.setColorAt(0, index % 4 >= 2 ? lighter(base, row == 1 ? 25 : 45) : base);
    shade.setColorAt(1, index % 4 >= 2 ? base : darker(base, row == 1 ? 12 : 25));
    return QBrush(shade);
}

// Takes a texture's name and answers false, with nothing painted, for other names, gradients
// included, so the caller can go on to another kind of fill.
bool drawTextureTiles(QPainter& painter, const QRect& area, const std::string& name)
{
    const Sample sample = samples::fillSample(name);
    if (sample.kind != Sample::Kind::Texture)
        return false;
    // The program repeats a texture's picture across what it fills; one tile is the gallery cell's face
    // a little larger, so the filled object reads as the cell it was chosen from.
    constexpr int kTile = 64;
    QImage tile = canvas(QSize(kTile, kTile), QImage::Format_ARGB32_Premultiplied);
    {
        // The inner block ends this painter before the image is made into a brush; an image should
        // not be read while a painter is still active on it.
        QPainter tilePainter(&tile);
        tilePainter.setRenderHint(QPainter::Antialiasing);
        dialogs::drawTextureFace(tilePainter, QRectF(0, 0, kTile, kTile), sample.variant);
    }
    painter.fillRect(area, textureBrush(tile));
    return true;
}

}  // namespace coursegen
