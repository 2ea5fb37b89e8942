/*
 * Paints the sample pictures of the effects' galleries: textures, bevels, materials, lightings and
 * rotations. drawTile takes a kind and a name, finds the name's row in that kind's constant table
 * and hands it to the matching painter; a rotation has no table, so turnOf works its shape out
 * from the words in the name. A row's position is the index the texture and bevel functions
 * exchange, and -1 stands for an unknown name. Nothing is kept between calls, and all measures are
 * shares of the box or table constants, so a tile can be drawn at different sizes.
 */
#include "EffectTiles.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string_view>

namespace dialogs {

namespace {

bool tileNameHas(const std::string& text, std::string_view part)
{
    return text.find(part) != std::string::npos;
}

// Takes the first row whose name matches exactly, or gives -1; a second row of the same name would
// never be reached. Works on any array whose rows have a `name`.
template <class Table>
int placeIn(const Table& table, const std::string& name)
{
    const auto found = std::find_if(std::begin(table), std::end(table), [&](const auto& row) { return row.name == name; });
    return found == std::end(table) ? -1 : int(found - std::begin(table));
}

// A classic random sequence, so a texture's grain is the same in every build and every run.
class Grain {
public:
    // The multiplier sets neighbouring seeds far apart, since neighbouring textures ask for
    // neighbouring seeds. Unsigned arithmetic wraps round, so overflow is well defined here and in
    // next().
    explicit Grain(std::uint32_t seed) : m_state(seed * 2654435761u + 1) {}
    // Steps the sequence and gives a number from 0 to 1, both ends included.
    double next()
    {
        m_state = m_state * 214013u + 2531011u;
        // Takes the 15 bits above the lowest 16, because the low bits of such a sequence repeat in
        // short cycles.
        return double((m_state >> 16) & 0x7FFF) / 32767.0;
    }

private:
    std::uint32_t m_state;
};

// The ways drawTextureFace marks a face over its base colour. Several textures share one and
// differ in colour and seed; a value without a case there would leave a plain face.
enum class Pattern { Grain, Weave, Twill, Drops, Speckle, Veins, Mesh, Ruled, Flowers, Soft, Swirls, Mottled };

struct Texture {
    std::string_view name;
    // Red, green and blue only; QColor's constructor from a QRgb ignores the alpha byte and makes
    // it opaque.
    QRgb colour;
    Pattern pattern;
};

// The order matters: a row's position is its index and also seeds its grain, so a row put in the
// middle changes the look of all those after it.
constexpr Texture kTextures[] {
    {"纸莎草纸", 0xE3D3A0, Pattern::Grain},  {"画布", 0xE2D8C2, Pattern::Weave},     {"斜纹布", 0x4A6A96, Pattern::Twill},
    {"编织物", 0xC8B07E, Pattern::Weave},    {"水滴", 0x5A8FC8, Pattern::Drops},     {"纸袋", 0xC6A472, Pattern::Speckle},
    {"鱼类化石", 0xD6C6A4, Pattern::Swirls}, {"沙滩", 0xE6D29A, Pattern::Speckle},   {"绿色大理石", 0x3E7A58, Pattern::Veins},
    {"白色大理石", 0xECECEC, Pattern::Veins}, {"褐色大理石", 0x8A5A3A, Pattern::Veins}, {"花岗岩", 0x9C9C9C, Pattern::Speckle},
    {"新闻纸", 0xD6D6CE, Pattern::Soft},     {"再生纸", 0xDED4C0, Pattern::Speckle}, {"羊皮纸", 0xEEDCB0, Pattern::Mottled},
    {"信纸", 0xF4F0DE, Pattern::Ruled},      {"蓝色面巾纸", 0xA6C6E6, Pattern::Soft}, {"粉色面巾纸", 0xF0BED0, Pattern::Soft},
    {"紫色网格", 0x6A4A8A, Pattern::Mesh},   {"花束", 0xE6DECE, Pattern::Flowers},   {"软木塞", 0xB68656, Pattern::Speckle},
    {"胡桃", 0x6A4028, Pattern::Grain},      {"栎木", 0xB88448, Pattern::Grain},     {"中等木纹", 0xA0703A, Pattern::Grain},
};

QColor shadeOf(const QColor& colour, double amount)
{
    return amount >= 0 ? lighter(colour, int(amount * 100)) : darker(colour, int(-amount * 100));
}

// A bevel: how wide its slope is, whether the face stands out or sinks in, and whether its slope is flat
// facets, a rounded swell or a ridge.
struct Bevel {
    std::string_view name;
    // A share of the shape's width, taken off both sides, so it must stay under 0.5; the widest
    // here, 0.4, leaves a fifth of the width as face.
    double width;
    // Decides which slopes are lit: top and left when raised, bottom and right when sunk.
    bool raised;
    int slope;  // 0 rounded, 1 facets, 2 ridge
};

constexpr Bevel kBevels[] {
    {"圆", 0.22, true, 0},      {"松散嵌入", 0.16, false, 1}, {"斜面", 0.2, true, 1},      {"冷色斜面", 0.12, true, 1},
    {"角度", 0.24, true, 1},     {"斜角", 0.28, true, 1},      {"棱纹", 0.22, true, 2},     {"草皮", 0.3, true, 2},
    {"凸起", 0.3, true, 0},     {"凹陷", 0.3, false, 0},      {"双重", 0.26, true, 2},     {"尖锐", 0.34, true, 1},
    {"平缓", 0.12, true, 0},    {"悬崖", 0.1, true, 1},       {"浅凹", 0.16, false, 0},    {"浮雕", 0.24, true, 0},
    {"深凹", 0.34, false, 0},   {"硬边缘", 0.14, true, 1},    {"艺术装饰", 0.28, true, 2}, {"锥形", 0.4, true, 1},
    {"陡峭", 0.36, true, 1},    {"柔圆", 0.18, true, 0},       {"圆形凸起", 0.34, true, 0}, {"高边缘", 0.2, false, 2},
    {"十字形", 0.24, false, 1},
};

// The theme's first accent, the colour a shape wears in the effects' galleries.
const QColor kShapeColour(0x4F, 0x81, 0xBD);

// A material: how it takes the light on a ball of the shape's colour.
struct Material {
    std::string_view name;
    int gloss;      // the highlight's strength, 0 to 255
    int rim;        // how much darker its edge turns, percent
    int opacity;    // 255 solid; less: the ground shows through
    bool metal;     // bands of light and shade round it, as polished metal
    bool outlined;  // a hard line round its edge
    int chalk;      // how much paler it is, percent of white
};

constexpr Material kMaterials[] {
    {"亚光效果", 0, 35, 255, false, false, 0},   {"暖色粗糙", 20, 40, 255, false, false, 10}, {"塑料效果", 230, 45, 255, false, false, 0},
    {"金属效果", 160, 30, 255, true, false, 0},  {"深色边缘", 60, 75, 255, false, false, 0},  {"柔边缘", 60, 10, 255, false, false, 20},
    {"平面", 0, 0, 255, false, false, 0},        {"硬边缘", 90, 50, 255, false, true, 0},     {"粉", 0, 20, 255, false, false, 45},
    {"透明粉", 0, 20, 140, false, false, 45},    {"最浅", 120, 20, 70, false, true, 30},
};

// A lighting: where its lights stand round the shape (an angle from the right, counter-clockwise, in degrees), how
// many and how strong, and the colour they give.
struct Lighting {
    std::string_view name;
    QRgb colour;
    int angle;
    int lights;
    int strength;  // 0 to 100: how far the lit side stands from the shaded one
};

constexpr Lighting kLightings[] {
    {"三点", 0xFFFFFF, 135, 3, 60},  {"平衡", 0xFFFFFF, 90, 3, 45},   {"柔和", 0xFFFFFF, 120, 2, 25}, {"强烈", 0xFFFFFF, 135, 1, 95},
    {"两点", 0xFFFFFF, 150, 2, 60},  {"对比", 0xFFFFFF, 180, 2, 85},  {"早晨", 0xFFF4C8, 160, 1, 60}, {"日出", 0xFFC080, 200, 1, 70},
    {"日落", 0xFF8A60, 340, 1, 70},  {"寒冷", 0xB8D8FF, 100, 2, 55},  {"平面", 0xFFFFFF, 90, 1, 5},   {"发光", 0xFFFFE0, 90, 4, 40},
    {"明亮的房间", 0xFFFFFF, 90, 4, 30},
};

void drawMaterial(QPainter& painter, const QRectF& box, const Material& material)
{
    // The share leaves a margin on each side: in a 52 pixel cell the ball is 52 * 0.76, about 39.5
    // pixels wide.
    const QRectF ball = squareIn(box, 0.12);
    const QColor colour = lighter(kShapeColour, material.chalk);
    // The centre sits up and to the left, so the light seems to come from there. The ball's lower
    // right rim lies about 0.75 of its width away, past the 0.7 radius, and so gets the full edge
    // colour.
    QRadialGradient body(ball.center() - QPointF(ball.width() * 0.18, ball.height() * 0.18), ball.width() * 0.7);
    // With a rim of 0 both colours are equal and the ball is a flat disc.
    QColor middle = colour, edge = darker(colour, material.rim);
    middle.setAlpha(material.opacity);
    edge.setAlpha(material.opacity);
    body.setColorAt(0, middle);
    // These bands are opaque whatever the opacity says, so metal goes with an opacity of 255, as
    // in the table.
    if (material.metal) {
        body.setColorAt(0.35, darker(colour, 35));
        body.setColorAt(0.55, lighter(colour, 45));
        body.setColorAt(0.8, darker(colour, 45));
    }
    body.setColorAt(1, edge);
    painter.setPen(material.outlined ? QPen(darker(colour, 60), 1.5) : QPen(Qt::NoPen));
    painter.setBrush(body);
    painter.drawEllipse(ball);
    // A gloss of 0 leaves the ball matt, with no highlight at all.
    if (material.gloss > 0) {
        const QRectF spot(ball.left() + ball.width() * 0.2, ball.top() + ball.height() * 0.14, ball.width() * 0.34, ball.height() * 0.26);
        QRadialGradient shine(spot.center(), spot.width() / 2);
        shine.setColorAt(0, QColor(255, 255, 255, material.gloss));
        shine.setColorAt(1, QColor(255, 255, 255, 0));
        painter.setPen(Qt::NoPen);
        painter.setBrush(shine);
        painter.drawEllipse(spot);
    }
}

void drawLighting(QPainter& painter, const QRectF& box, const Lighting& lighting)
{
    const QRectF ball = squareIn(box, 0.16);
    const double radians = lighting.angle * M_PI / 180;
    // The y is negated because the screen's y grows downwards. An angle of 135 gives the upper
    // left; 340 gives a point to the right and a little below the centre.
    const QPointF toward(std::cos(radians), -std::sin(radians));
    const QColor light(lighting.colour);
    const QColor base(0xA8, 0xB4, 0xC8);
    QRadialGradient lit(ball.center() + toward * ball.width() * 0.3, ball.width() * 0.8);
    // The lit side is halfway between the grey-blue base and the light's colour, then paler by
    // half the strength; the shaded side is darker by the same half. A strength of 60 gives 30
    // percent each way, one of 5 only 2, which looks nearly flat.
    lit.setColorAt(0, lighter(QColor((base.red() + light.red()) / 2, (base.green() + light.green()) / 2, (base.blue() + light.blue()) / 2),
                              lighting.strength / 2));
    lit.setColorAt(1, darker(base, lighting.strength / 2));
    painter.setPen(QPen(darker(base, 40), 1));
    painter.setBrush(lit);
    painter.drawEllipse(ball);
    // The lights themselves, small suns round the ball on its lit side.
    painter.setPen(QPen(darker(light, 35), 1));
    painter.setBrush(light);
    // The ball's radius (0.34 of the box's shorter side), this gap (0.08) and a dot's radius
    // (0.07) come to 0.49, so the suns just fit in the box. Widening any of them means shrinking
    // the ball.
    const double reach = ball.width() / 2 + std::min(box.width(), box.height()) * 0.08;
    const double dot = std::max(2.0, std::min(box.width(), box.height()) * 0.07);
    for (int k = 0; k < lighting.lights; ++k) {
        // Spreads the lights evenly about the main angle, 0.7 radians (some 40 degrees) apart:
        // three stand at -0.7, 0 and 0.7, two at -0.35 and 0.35, and a single one on the angle
        // itself.
        const double at = radians + (k - (lighting.lights - 1) / 2.0) * 0.7;
        const QPointF centre = ball.center() + QPointF(std::cos(at), -std::sin(at)) * reach;
        painter.drawEllipse(centre, dot, dot);
    }
}

// The kinds of tile a box of pictures drops, their cells and how many to a row, as the program's galleries lay them.
struct TileKind {
    std::string_view name;
    int side;
    int perRow;
};

// These names must agree with the branches in drawTile: a kind listed only here gets a cell but no
// picture, and one handled only there is denied by isTileKind.
constexpr TileKind kTileKinds[] { {"texture", 52, 4}, {"bevel", 52, 4}, {"material", 52, 4}, {"lighting", 52, 4}, {"rotation", 60, 4} };

// Null for a kind not in the table; otherwise a pointer into the constant table, which stays valid
// and is not the caller's to free.
const TileKind* tileKindOf(const std::string& kind)
{
    const int k = placeIn(kTileKinds, kind);
    return k < 0 ? nullptr : &kTileKinds[std::size_t(k)];
}

}  // namespace

// Moves each channel the given part of its way to 255 and keeps the alpha: 79 at 55 percent
// becomes 79 + 96 = 175, fractions dropped. The percentage must lie within 0 to 100, or a channel
// leaves its range.
QColor lighter(QColor colour, int percentOfWhite)
{
    const auto mix = [&](int c) { return c + (255 - c) * percentOfWhite / 100; };
    return QColor(mix(colour.red()), mix(colour.green()), mix(colour.blue()), colour.alpha());
}

// Scales each channel toward 0 and keeps the alpha: 79 at 40 percent darker becomes 47. The same
// range of 0 to 100 holds.
QColor darker(QColor colour, int percentDarker)
{
    const auto mix = [&](int c) { return c * (100 - percentDarker) / 100; };
    return QColor(mix(colour.red()), mix(colour.green()), mix(colour.blue()), colour.alpha());
}

// The square is centred in the box, and `share` is the margin on each side, as a part of the
// shorter side: a 60 by 52 box at 0.16 gives 52 * 0.68 = 35.36. A share of 0.5 leaves nothing.
QRectF squareIn(const QRectF& box, double share)
{
    const double side = std::min(box.width(), box.height()) * (1 - 2 * share);
    return QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
}

int textureIndex(const std::string& name)
{
    return placeIn(kTextures, name);
}

// Clamps the index, so the -1 of an unknown name gives the first texture's colour; callers who
// must tell the two apart check textureIndex first.
QColor textureColour(int index)
{
    return QColor(kTextures[std::size_t(std::clamp(index, 0, int(std::size(kTextures)) - 1))].colour);
}

// Fills the rectangle with the base colour and lays the pattern's marks over it. Many marks are
// placed or run beyond the edges on purpose and rely on the clip to cut them.
void drawTextureFace(QPainter& painter, const QRectF& r, int index)
{
    const Texture& texture = kTextures[std::size_t(std::clamp(index, 0, int(std::size(kTextures)) - 1))];
    const QColor base(texture.colour);
    painter.save();
    painter.setClipRect(r);
    painter.fillRect(r, base);
    // Started afresh from the index at each call, so a repaint shows the same marks instead of a
    // flickering new set.
    Grain grain(std::uint32_t(index + 7));
    const double w = r.width(), h = r.height();
    switch (texture.pattern) {
    case Pattern::Grain:
        for (int k = 0; k < 14; ++k) {
            // Fourteen fibres evenly spaced down the face, each pushed down by up to 3 pixels so
            // that they don't look ruled.
            const double y = r.top() + h * k / 14 + grain.next() * 3;
            QPainterPath line(QPointF(r.left(), y));
            // The two control points wander up to 3 pixels either way and the right end up to 2,
            // which bends the fibre gently.
            line.cubicTo(QPointF(r.left() + w / 3, y + grain.next() * 6 - 3), QPointF(r.left() + 2 * w / 3, y + grain.next() * 6 - 3),
                         QPointF(r.right(), y + grain.next() * 4 - 2));
            painter.setPen(QPen(shadeOf(base, k % 2 ? -0.25 : 0.2), 1 + grain.next()));
            painter.drawPath(line);
        }
        break;
    case Pattern::Weave:
    case Pattern::Twill:
    case Pattern::Mesh: {
        // About twelve threads across, but at least 3 pixels apart, so that a small face doesn't
        // close up into one colour.
        const double step = std::max(3.0, w / 12);
        painter.setPen(QPen(shadeOf(base, texture.pattern == Pattern::Mesh ? 0.45 : -0.18), texture.pattern == Pattern::Mesh ? 1 : 1.5));
        // Runs past the right edge by the height. The twill's slanted lines that fill the lower
        // right corner start out there, and in a face taller than wide the level threads need it
        // to reach the bottom.
        for (double x = r.left(); x < r.right() + h; x += step) {
            if (texture.pattern == Pattern::Twill) {
                painter.drawLine(QPointF(x, r.top()), QPointF(x - h, r.bottom()));
            } else {
                painter.drawLine(QPointF(x, r.top()), QPointF(x, r.bottom()));
                painter.drawLine(QPointF(r.left(), r.top() + (x - r.left())), QPointF(r.right(), r.top() + (x - r.left())));
            }
        }
        break;
    }
    case Pattern::Drops:
        painter.setPen(QPen(lighter(base, 60), 1));
        painter.setBrush(shadeOf(base, -0.15));
        for (int k = 0; k < 18; ++k) {
            const double radius = 1.5 + grain.next() * w / 14;
            painter.drawEllipse(QPointF(r.left() + grain.next() * w, r.top() + grain.next() * h), radius, radius);
        }
        break;
    case Pattern::Speckle:
    case Pattern::Soft:
        painter.setPen(Qt::NoPen);
        // The number follows the area, so the density is the same at any size: a 45 by 40 face
        // gets 200 specks, or 100 of the larger soft ones.
        for (int k = 0; k < int(w * h / (texture.pattern == Pattern::Soft ? 18 : 9)); ++k) {
            // Specks range from 40 percent darker to 40 percent lighter than the base; soft ones
            // stay between 40 and 10 percent darker.
            painter.setBrush(shadeOf(base, grain.next() * (texture.pattern == Pattern::Soft ? 0.3 : 0.8) - 0.4));
            const double size = texture.pattern == Pattern::Soft ? 2.5 : 1.5;
            painter.drawRect(QRectF(r.left() + grain.next() * w, r.top() + grain.next() * h, size, size));
        }
        break;
    case Pattern::Veins:
    case Pattern::Swirls:
        for (int k = 0; k < 6; ++k) {
            QPainterPath vein(QPointF(r.left() + grain.next() * w, r.top()));
            vein.cubicTo(QPointF(r.left() + grain.next() * w, r.top() + h / 3), QPointF(r.left() + grain.next() * w, r.top() + 2 * h / 3),
                         QPointF(r.left() + grain.next() * w, r.bottom()));
            painter.setPen(QPen(shadeOf(base, texture.pattern == Pattern::Veins ? -0.35 : -0.2), 1 + grain.next()));
            // drawPath also fills an open curve with the current brush, and the caller may have
            // left one set.
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(vein);
        }
        break;
    case Pattern::Mottled: {
        // Parchment: soft clouds of a deeper tan over the cream, a few fine fibres through them. Each cloud
        // wraps round the face's edges, so that faces laid side by side fill without a seam.
        painter.setPen(Qt::NoPen);
        for (int k = 0; k < 9; ++k) {
            const QPointF c(r.left() + grain.next() * w, r.top() + grain.next() * h);
            const double radius = std::max(w, h) * (0.15 + grain.next() * 0.25);
            QColor deep = shadeOf(base, -0.08 - grain.next() * 0.1);
            // Draws nine copies, one face apart, so the part of a cloud that leaves by one edge
            // comes in at the opposite one. One copy each way is enough while the radius, at most
            // 0.4 of the longer side, is no more than the shorter side.
            for (const double dx : {-w, 0.0, w})
                for (const double dy : {-h, 0.0, h}) {
                    QRadialGradient cloud(c + QPointF(dx, dy), radius);
                    QColor clear = deep;
                    // The same tan with no opacity, so the cloud thins out to the face beneath it
                    // without a visible rim.
                    clear.setAlpha(0);
                    cloud.setColorAt(0, deep);
                    cloud.setColorAt(1, clear);
                    painter.setBrush(cloud);
                    painter.drawEllipse(c + QPointF(dx, dy), radius, radius);
                }
        }
        for (int k = 0; k < 5; ++k) {
            const QPointF from(r.left() + grain.next() * w, r.top() + grain.next() * h);
            painter.setPen(QPen(shadeOf(base, -0.3), 0.6));
            painter.drawLine(from, from + QPointF(grain.next() * w / 5, grain.next() * h / 12));
        }
        break;
    }
    case Pattern::Ruled:
        painter.setPen(QPen(QColor(0x9A, 0xB8, 0xD8), 1));
        // Starts an eighth of the height down, which leaves the top edge free of a rule.
        for (double y = r.top() + h / 8; y < r.bottom(); y += h / 8)
            painter.drawLine(QPointF(r.left(), y), QPointF(r.right(), y));
        painter.setPen(QPen(QColor(0xD8, 0x8A, 0x8A), 1));
        painter.drawLine(QPointF(r.left() + w / 6, r.top()), QPointF(r.left() + w / 6, r.bottom()));
        break;
    case Pattern::Flowers:
        for (int k = 0; k < 7; ++k) {
            const QPointF c(r.left() + grain.next() * w, r.top() + grain.next() * h);
            const double petal = 2 + grain.next() * w / 12;
            painter.setPen(Qt::NoPen);
            // Odd flowers take hues from 300 to 360, the pinks and reds, and even ones from 20 to
            // 80, orange to yellow-green.
            painter.setBrush(QColor::fromHsv(int(grain.next() * 60) + (k % 2 ? 300 : 20), 120, 220));
            // 1.2566 radians is a fifth of a turn. A petal's radius equals its distance from the
            // centre, so the five meet there and leave no hole.
            for (int p = 0; p < 5; ++p)
                painter.drawEllipse(c + QPointF(std::cos(p * 1.2566) * petal, std::sin(p * 1.2566) * petal), petal, petal);
        }
        break;
    }
    // Gives the caller back its own clip, pen and brush.
    painter.restore();
}

void drawTextureTile(QPainter& painter, const QRectF& box, int index)
{
    // Keeps 8 percent of the box free on each side as the gap between neighbouring tiles.
    const QRectF r = box.adjusted(box.width() * 0.08, box.height() * 0.08, -box.width() * 0.08, -box.height() * 0.08);
    drawTextureFace(painter, r, index);
    painter.setPen(QColor(0xA0, 0xA0, 0xA0));
    // The frame is drawn last, so the face can't cover it, and without a brush, so that it doesn't
    // cover the face.
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r);
}

int bevelIndex(const std::string& name)
{
    return placeIn(kBevels, name);
}

int bevelCount()
{
    return int(std::size(kBevels));
}

// The slope as a share of the shape's width. An index out of range is clamped to the nearest row,
// as in drawBevelled.
double bevelWidth(int index)
{
    return kBevels[std::size_t(std::clamp(index, 0, bevelCount() - 1))].width;
}

void drawBevelled(QPainter& painter, const QRectF& r, int index, const QColor& colour)
{
    const Bevel& bevel = kBevels[std::size_t(std::clamp(index, 0, bevelCount() - 1))];
    // The slope is equally wide in pixels on all four sides but measured from the width alone, so
    // the height must be more than twice it: at 0.4, a shape 100 wide needs a height over 80.
    const double edge = r.width() * bevel.width;
    const QColor lit = lighter(colour, 55), shade = darker(colour, 40);
    // The light comes from the upper left. `first` goes to the slopes that face it and `second` to
    // those turned away; swapping the two makes the same shape look sunk in.
    const QColor first = bevel.raised ? lit : shade, second = bevel.raised ? shade : lit;
    painter.setPen(Qt::NoPen);
    if (bevel.slope == 0) {
        // The swell is painted over the whole shape and the plain face then laid on its middle, so
        // only a band round the edge shows the gradient.
        QRadialGradient swell(r.center() - QPointF(r.width() * 0.15, r.height() * 0.15), r.width() * 0.75);
        swell.setColorAt(0, first);
        swell.setColorAt(0.6, colour);
        swell.setColorAt(1, second);
        painter.setBrush(swell);
        painter.drawRect(r);
        painter.setBrush(colour);
        painter.drawRect(r.adjusted(edge, edge, -edge, -edge));
    } else {
        // Each facet is a four-sided piece between an outer edge and the matching edge of this
        // inner face, so their slanted ends meet along the corners.
        const QRectF face = r.adjusted(edge, edge, -edge, -edge);
        painter.setBrush(first);
        painter.drawPolygon(QPolygonF({r.topLeft(), r.topRight(), face.topRight(), face.topLeft()}));
        painter.drawPolygon(QPolygonF({r.topLeft(), r.bottomLeft(), face.bottomLeft(), face.topLeft()}));
        painter.setBrush(second);
        painter.drawPolygon(QPolygonF({r.bottomRight(), r.bottomLeft(), face.bottomLeft(), face.bottomRight()}));
        painter.drawPolygon(QPolygonF({r.bottomRight(), r.topRight(), face.topRight(), face.bottomRight()}));
        painter.setBrush(colour);
        painter.drawRect(face);
        // A ridge is the facets plus one line halfway along the slope.
        if (bevel.slope == 2) {
            painter.setPen(QPen(second, 1));
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(r.adjusted(edge / 2, edge / 2, -edge / 2, -edge / 2));
        }
    }
    painter.setPen(QPen(darker(colour, 45), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r);
}

// Gives the face's corners within a unit square, clockwise from the top left, and the depth as an
// offset in the same units. The words are tested in a fixed order, so the first that matches
// decides; a name with none of them still gets a mild perspective.
Turn turnOf(const std::string& words)
{
    // Signs follow the screen: 1 is right or down, -1 left or up, and 0 means the name says
    // neither. Right wins over left and up over down where both occur.
    const int across = tileNameHas(words, "右") ? 1 : tileNameHas(words, "左") ? -1 : 0;
    const int upDown = tileNameHas(words, "上") || tileNameHas(words, "顶部") ? -1 : tileNameHas(words, "下") ? 1 : 0;
    Turn turn { QPolygonF({{0.2, 0.2}, {0.8, 0.2}, {0.8, 0.8}, {0.2, 0.8}}), {0, 0} };
    QPolygonF& f = turn.face;
    // Must come before the other tests: the last branch would otherwise narrow this square into a
    // perspective.
    if (tileNameHas(words, "无旋转"))
        return turn;
    if (tileNameHas(words, "等轴") || tileNameHas(words, "等长")) {
        // Isometric: the square laid on a slant, its depth down the other way.
        const double s = 0.16;
        // For a name turned right, the corners come to (0.34, 0.15), (0.85, 0.27), (0.66, 0.7) and
        // (0.15, 0.58); turned left, the top corner moves to 0.66 instead.
        f = QPolygonF({{0.5 - s * across, 0.15}, {0.85, 0.35 - s * across * 0.5}, {0.5 + s * across, 0.7},
                       {0.15, 0.5 + s * across * 0.5}});
        turn.depth = QPointF(0, upDown < 0 ? -0.12 : 0.12);
    } else if (tileNameHas(words, "倾斜")) {
        // Oblique: the face square on, its depth running off at a slant.
        turn.depth = QPointF(0.14 * (across ? across : 1), 0.14 * (upDown ? upDown : 1));
        // Moved back by half the depth, so that face and depth together stay near the middle: with
        // a depth of 0.14 each way the face spans 0.18 to 0.63 and its back ends at 0.77.
        f = QPolygonF({{0.25, 0.25}, {0.7, 0.25}, {0.7, 0.7}, {0.25, 0.7}}).translated(-turn.depth.x() / 2, -turn.depth.y() / 2);
    } else {
        // Perspective or off-axis: the far edges drawn shorter.
        const double strength = tileNameHas(words, "强烈") ? 0.22 : tileNameHas(words, "对比") ? 0.2
                              : tileNameHas(words, "适度") ? 0.11
                              : tileNameHas(words, "宽松") || tileNameHas(words, "轻松") ? 0.08
                              : tileNameHas(words, "离轴 2") ? 0.18 : 0.13;
        // `strength` is how far each corner of the far edge moves in. A strong right turn, 0.22,
        // leaves the right edge from 0.42 to 0.58 against 0.2 to 0.8 on the left. Sideways words
        // win over up and down.
        if (across > 0)
            f = QPolygonF({{0.2, 0.2}, {0.8, 0.2 + strength}, {0.8, 0.8 - strength}, {0.2, 0.8}});
        else if (across < 0)
            f = QPolygonF({{0.2, 0.2 + strength}, {0.8, 0.2}, {0.8, 0.8}, {0.2, 0.8 - strength}});
        else if (upDown < 0 || tileNameHas(words, "后视"))
            f = QPolygonF({{0.2 + strength, 0.2}, {0.8 - strength, 0.2}, {0.8, 0.8}, {0.2, 0.8}});
        else if (upDown > 0 || tileNameHas(words, "前"))
            f = QPolygonF({{0.2, 0.2}, {0.8, 0.2}, {0.8 - strength, 0.8}, {0.2 + strength, 0.8}});
        else
            f = QPolygonF({{0.2 + strength / 2, 0.2}, {0.8 - strength / 2, 0.2}, {0.8, 0.8}, {0.2, 0.8}});
        // The depth slips to the side opposite the turn, and always a little downwards.
        turn.depth = QPointF(-0.06 * across, 0.06);
    }
    return turn;
}

// Expects a face of exactly four corners, as turnOf makes it.
void drawTurned(QPainter& painter, const QRectF& box, const Turn& turn, const QColor& colour)
{
    const QRectF r = squareIn(box, 0.02);
    const QTransform place(r.width(), 0, 0, r.height(), r.left(), r.top());
    const QPolygonF face = place.map(turn.face);
    // The depth is an offset, not a place, so it is scaled to the box but not moved by the box's
    // corner.
    const QPointF depth(turn.depth.x() * r.width(), turn.depth.y() * r.height());
    painter.setPen(QPen(darker(colour, 45), 1));
    painter.setBrush(darker(colour, 30));
    // Draws a wall from each edge without asking which ones are visible; the face painted
    // afterwards hides those behind it. With no depth they shrink to lines under the face's
    // outline.
    for (int k = 0; k < 4; ++k) {
        const QPointF a = face[k], b = face[(k + 1) % 4];
        painter.drawPolygon(QPolygonF({a, b, b + depth, a + depth}));
    }
    QLinearGradient lit(face.boundingRect().topLeft(), face.boundingRect().bottomRight());
    lit.setColorAt(0, lighter(colour, 30));
    lit.setColorAt(1, colour);
    painter.setBrush(lit);
    painter.drawPolygon(face);
}

bool isTileKind(const std::string& kind)
{
    return tileKindOf(kind) != nullptr;
}

// An unknown kind still gets a cell, 52 pixels square, so a gallery can be laid out without
// checking the kind first; tilesPerRow falls back to 4 in the same way.
QSize tileCell(const std::string& kind)
{
    const TileKind* own = tileKindOf(kind);
    const int side = own ? own->side : 52;
    return QSize(side, side);
}

int tilesPerRow(const std::string& kind)
{
    const TileKind* own = tileKindOf(kind);
    return own ? own->perRow : 4;
}

// True when a tile was drawn. On false the painter hasn't been touched, so the caller can draw
// something else in its place.
bool drawTile(QPainter& painter, const QRect& rect, const std::string& kind, const std::string& name)
{
    if (rect.width() < 4 || rect.height() < 4)
        return false;
    const QRectF box = rect;
    // A row in the kind's table, except for a rotation, where 0 only says that the name holds a
    // known word. That test is needed because turnOf gives a shape for whatever name it is handed.
    int k = -1;
    if (kind == "texture")
        k = textureIndex(name);
    else if (kind == "bevel")
        k = bevelIndex(name);
    else if (kind == "material")
        k = placeIn(kMaterials, name);
    else if (kind == "lighting")
        k = placeIn(kLightings, name);
    else if (kind == "rotation")
        k = tileNameHas(name, "旋转") || tileNameHas(name, "等") || tileNameHas(name, "离轴") || tileNameHas(name, "透视") ||
                    tileNameHas(name, "倾斜")
                ? 0
                : -1;
    if (k < 0)
        return false;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (kind == "texture") {
        drawTextureTile(painter, box, k);
    } else if (kind == "bevel") {
        // squareIn also gives drawBevelled the equal sides that its slope, measured from the
        // width, counts on.
        drawBevelled(painter, squareIn(box, 0.18), k, kShapeColour);
    } else if (kind == "material") {
        drawMaterial(painter, box, kMaterials[std::size_t(k)]);
    } else if (kind == "lighting") {
        drawLighting(painter, box, kLightings[std::size_t(k)]);
    } else {
        drawTurned(painter, box, turnOf(name), kShapeColour);
    }
    painter.restore();
    return true;
}

}  // namespace dialogs
