// A dialog window and its items as a scene names them, and the boxes of the controls the class lays over it.
#include "WindowDrawing.h"

#include "ControlStyles.h"
#include "DialogLook.h"
#include "DialogPanes.h"
#include "EffectTiles.h"
#include "PictureScale.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainterPath>
#include <QTransform>
#include <QRadialGradient>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>

namespace dialogs {

namespace {

const QColor kInk(20, 20, 20);
const QColor kFace(240, 240, 240);
const QColor kBorder(127, 157, 185);
constexpr int kTextPixels = 12;
constexpr int kLinkGlyphRoom = 20;  // a task pane's link: its command's picture and the gap before its words
// Where the words after a box the class lays begin, from the box's last column: the hint's outline round
// the box (3 px out, its stroke 3 px wide) ends 4 px out, the words keep 2 px clear of it, and a glyph's ink
// may reach a pixel before its advance ("忽", "链", "打" at 12 px).
constexpr int kClearOfOutline = platform::look::kWordsAfterMark;
// How far a drawn thing's corner may lie from the class's to be drawn as the class's.
constexpr int kSameCorner = 3;

QString q(const std::string& text)
{
    return QString::fromStdString(text);
}

// The colour a statement's words are written in: "ink=white" on the desktop's blue, "ink=blue" for a link
// of a help page or a web page, "ink=grey" for a control that cannot be used now.
QColor inkOf(const SceneStatement& s, const QColor& fallback)
{
    const std::string ink = s.option("ink");
    if (ink == "white")
        return Qt::white;
    if (ink == "blue")
        return QColor(0, 80, 180);
    if (ink == "grey")
        return QColor(140, 140, 140);
    if (ink == "visited")
        return QColor(128, 0, 128);
    return fallback;
}

QPoint at(const SceneStatement& s)
{
    return QPoint(s.point->x, s.point->y);
}

void sunkenBox(QPainter& painter, const QRect& r)
{
    platform::look::editBox(painter, r);
}

// A small solid arrow at the box's centre pointing along (dx, dy): down (0, 1), up (0, -1), right, left.
void arrowHead(QPainter& painter, const QRect& r, int dx, int dy)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 40, 40));
    const QPoint c = r.center();
    const auto at = [&](int along, int across) { return QPoint(c.x() + along * dx - across * dy, c.y() + along * dy + across * dx); };
    painter.drawPolygon(QPolygon({at(-2, -4), at(-2, 4), at(3, 0)}));
    painter.restore();
}

// A scroll bar: its track, an arrow button at each end and the thumb, along the box's longer side.
void drawScrollBar(ScreenPainter& screen, const SceneStatement& s)
{
    const QRect r = qrectOf(*s.rect);
    QPainter& painter = screen.painter();
    painter.fillRect(r, QColor(234, 236, 240));
    const bool down = r.height() >= r.width();
    const int side = down ? r.width() : r.height();
    const int length = down ? r.height() : r.width();
    const auto part = [&](int from, int size) {
        return down ? QRect(r.left(), r.top() + from, side, size) : QRect(r.left() + from, r.top(), size, side);
    };
    const QRect first = part(0, side), last = part(length - side, side);
    const int track = std::max(0, length - 2 * side);
    const int thumbLength = std::max(side, track / 3);
    const int travel = std::max(0, track - thumbLength);
    const QRect thumb = part(side + travel * std::clamp(s.number("at", 0), 0, 100) / 100, thumbLength).adjusted(1, 1, -1, -1);
    for (const QRect& button : {first, last, thumb}) {
        painter.fillRect(button, QColor(214, 220, 230));
        painter.setPen(QColor(150, 160, 175));
        painter.drawRect(button.adjusted(0, 0, -1, -1));
    }
    arrowHead(painter, first, down ? 0 : -1, down ? -1 : 0);
    arrowHead(painter, last, down ? 0 : 1, down ? 1 : 0);
    screen.drawn(r, "a scroll bar");
}

// A push button as the look draws one (platform::look::pushButton), its words recorded with the screen.
void pushButton(ScreenPainter& screen, const QRect& r, const QString& words, const QColor& ink = kInk, bool pressed = false)
{
    platform::look::pushButtonFace(screen.painter(), r, {false, pressed, true});
    // A tall button (a dialog's column of places) takes words too long for one line on two; pressed, they sink.
    const QRect inside = platform::look::pushButtonWordsPlace(r).translated(pressed ? 1 : 0, pressed ? 1 : 0);
    const QFont font = platform::look::dialogFont();
    if (QFontMetrics(font).horizontalAdvance(words) > inside.width() && r.height() >= 2 * (kTextPixels + 6))
        screen.paragraph(inside, words, kTextPixels, ink, Qt::AlignCenter);
    else
        screen.text(inside, words, font, Qt::AlignCenter, ink);
}

// A button whose arrow past a parting line drops its other ways (打开's, 插入's): its words, or the class's
// picture where the class lays the button, left of the arrow.
void drawSplitButton(ScreenPainter& screen, const QRect& r, const QString& words, const std::pair<CRect, QImage>* own)
{
    constexpr int kArrowPart = 18;
    QPainter& painter = screen.painter();
    platform::look::pushButtonFace(painter, r);
    const QRect main(r.left(), r.top(), r.width() - kArrowPart, r.height());
    if (own)
        painter.drawImage(QPoint(own->first.left, own->first.top), own->second);
    else
        screen.text(platform::look::pushButtonWordsPlace(main), words, platform::look::dialogFont(), Qt::AlignCenter, kInk);
    painter.setPen(QColor(160, 160, 160));
    painter.drawLine(main.right() + 1, r.top() + 4, main.right() + 1, r.bottom() - 4);
    arrowHead(painter, QRect(main.right() + 2, r.top(), kArrowPart - 2, r.height()), 0, 1);
}

// The words after a box to tick or a radio button, `gap` past it: they stand on the face the box stands on,
// over any words of a ribbon item the box was laid on. The caption of the class's own box is set so too.
QRect wordsAfterMark(ScreenPainter& screen, const QRect& mark, const QString& words, int gap, const QColor& ink = kInk)
{
    const QRect box = captionPlace(mark.adjusted(0, 0, gap - kClearOfOutline, 0), words, true);
    screen.painter().fillRect(box.adjusted(-3, 0, 3, 0), screen.colourAt(QPoint(mark.right() + 2, mark.center().y())));
    return screen.text(box, words, kTextPixels, Qt::AlignLeft | Qt::AlignVCenter, ink);
}

// The class's image button whose corner stands at the corner of `r`, if any.
const std::pair<CRect, QImage>* laidButtonAt(const ClassLaid& laid, const QRect& r)
{
    for (const auto& button : laid.buttons)
        if (std::abs(button.first.left - r.left()) <= kSameCorner && std::abs(button.first.top - r.top()) <= kSameCorner)
            return &button;
    return nullptr;
}

// A box drawn where the class may lay its own: its window, and whether the class lays an edit there.
struct LaidBox {
    QRect window;
    bool edit { false };
};

// The place of a box drawn at `r`: the class's drop-down box there, or the frame the screen draws round the
// class's edit there (platform::look::editPlace), with room for its arrows past it (`arrowed`); else `r`
// itself.
LaidBox laidBoxAt(const ClassLaid& laid, const QRect& r, bool arrowed = false)
{
    for (const LiveControl& box : laid.boxes) {
        const QRect own = qrectOf(box.rect);
        const bool edit = box.kind == LiveControl::Kind::Edit;
        const QRect framed = edit ? framedEdit(own, arrowed) : own;
        if (!standsAt(framed, r))
            continue;
        // A drop-down box the class lays on another frame wider than the box stands here keeps to its place:
        // the dialog laid something beside it there (另存为's 发布 beside a 保存类型 narrowed for it).
        if (box.kind == LiveControl::Kind::Combo && framed.right() > r.right() + kSameCorner)
            return {r};
        return {framed, edit};
    }
    return {r};
}

// `classBox`: the box the class lays there on another frame, whose size and frame the drawn box takes;
// `enabled`: false for one that cannot be used now, greyed.
void radioOrCheck(ScreenPainter& screen, const QPoint& corner, const QString& words, bool radio, bool on,
                  const std::optional<QRect>& classBox = std::nullopt, bool enabled = true, int side = 13)
{
    QPainter& painter = screen.painter();
    // A mark the class lays stands at the class's corner at the program's own size: the class's box is the
    // inside of the program's, and drawn smaller it would tell the judged box from its neighbours. The live
    // control takes the same place (LiveDialog.h).
    const QRect mark(classBox ? classBox->topLeft() : corner, QSize(side, side));
    if (radio)
        platform::look::radioMark(painter, mark, on, enabled);
    else
        platform::look::checkMark(painter, mark, on ? 1 : 0, enabled);
    // A dialog's definition sets its words at one place whether a class lays the box or not, so the dialog
    // looks the same in every question.
    const QRect words_ = wordsAfterMark(screen, mark, words, !enabled ? kClearOfOutline : 5,
                                        enabled ? kInk : platform::look::kGreyInk);
    screen.drawn(mark.united(words_), radio ? "a radio button" : "a check box");
    screen.drawn(words_, "a control's caption");
}

// The custom colour page's chooser: every hue across, full colour at the top fading to grey at the foot, and
// beside it the luminance strip from white to black with its pointer at the middle. Drawn alike on every
// frame, whatever values the boxes below hold.
void drawColourSpectrum(QPainter& painter, const QRect& r)
{
    constexpr int kStrip = 14, kGap = 10, kPointer = 6;
    const QRect field(r.left(), r.top(), r.width() - kStrip - kGap - kPointer, r.height());
    const QRect strip(field.right() + kGap, r.top(), kStrip, r.height());
    painter.save();
    QLinearGradient hues(field.topLeft(), field.topRight());
    for (int k = 0; k <= 6; ++k)
        hues.setColorAt(k / 6.0, QColor::fromHsv((k * 60) % 360, 255, 255));
    painter.fillRect(field, hues);
    QLinearGradient grey(field.topLeft(), field.bottomLeft());
    grey.setColorAt(0, QColor(128, 128, 128, 0));
    grey.setColorAt(1, QColor(128, 128, 128));
    painter.fillRect(field, grey);
    QLinearGradient light(strip.topLeft(), strip.bottomLeft());
    light.setColorAt(0, Qt::white);
    light.setColorAt(0.5, QColor(128, 128, 128));
    light.setColorAt(1, Qt::black);
    painter.fillRect(strip, light);
    painter.setPen(QColor(120, 120, 120));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(field.adjusted(0, 0, -1, -1));
    painter.drawRect(strip.adjusted(0, 0, -1, -1));
    const int y = strip.center().y();
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawPolygon(QPolygon({QPoint(strip.right() + 2, y), QPoint(strip.right() + 2 + kPointer, y - kPointer),
                                  QPoint(strip.right() + 2 + kPointer, y + kPointer)}));
    painter.restore();
}

std::string iconTypeOf(const std::string& name, const std::string& given)
{
    if (!given.empty())
        return given;
    const auto dot = name.rfind('.');
    if (dot == std::string::npos)
        return "folder";
    const std::string ext = name.substr(dot + 1);
    if (ext == "jpg" || ext == "png" || ext == "gif" || ext == "bmp" || ext == "wmf")
        return "picture";
    if (ext.rfind("ppt", 0) == 0 || ext.rfind("pps", 0) == 0 || ext.rfind("pot", 0) == 0)
        return "show";
    if (ext == "exe")
        return "program";
    return "file";
}

// A SmartArt layout's face in a gallery cell, by the kind its name says: blocks in steps with arrows, a
// ring, a tree, a pyramid, frames with pictures, or bars of a list.
void smartArtFace(QPainter& painter, const QRect& r, const std::string& name)
{
    const QColor fill(79, 129, 189);
    painter.setPen(QPen(Qt::white, 1));
    painter.setBrush(fill);
    const auto has = [&](const char* word) { return name.find(word) != std::string::npos; };
    if (has("流程") || has("箭头")) {
        for (int k = 0; k < 3; ++k)
            painter.drawRect(QRect(r.left() + k * r.width() / 3 + 2, r.center().y() - 6, r.width() / 4, 12));
    } else if (has("循环") || has("射线") || has("环")) {
        for (int k = 0; k < 5; ++k) {
            const double angle = -M_PI / 2 + k * 2 * M_PI / 5;
            painter.drawEllipse(QPoint(r.center().x() + int(std::cos(angle) * r.width() / 3),
                                       r.center().y() + int(std::sin(angle) * r.height() / 3)),
                                4, 4);
        }
    } else if (has("层次") || has("组织") || has("树")) {
        painter.drawRect(QRect(r.center().x() - 8, r.top() + 2, 16, 9));
        for (int k = 0; k < 3; ++k)
            painter.drawRect(QRect(r.left() + 4 + k * (r.width() - 8) / 3, r.bottom() - 11, (r.width() - 8) / 3 - 3, 9));
    } else if (has("棱锥") || has("金字塔")) {
        painter.drawPolygon(QPolygon({QPoint(r.center().x(), r.top() + 2), QPoint(r.right() - 4, r.bottom() - 2),
                                      QPoint(r.left() + 4, r.bottom() - 2)}));
    } else if (has("图片")) {
        for (int k = 0; k < 3; ++k) {
            const QRect cell(r.left() + 2 + k * r.width() / 3, r.top() + 2, r.width() / 3 - 4, r.height() * 2 / 3);
            painter.setBrush(QColor(200, 220, 240));
            painter.drawRect(cell);
            painter.setBrush(fill);
            painter.drawRect(QRect(cell.left(), cell.bottom() + 2, cell.width(), r.bottom() - cell.bottom() - 3));
        }
    } else {
        for (int k = 0; k < 3; ++k)
            painter.drawRect(QRect(r.left() + 4, r.top() + 2 + k * r.height() / 3, r.width() - 8, r.height() / 3 - 3));
    }
}

// A fill's face in a gallery cell: a pattern of fine strokes, or a shade running from one side or corner,
// each name its own.
bool has(const std::string& name, std::string_view part)
{
    return name.find(part) != std::string::npos;
}


// A blank picture of the logical size at the resolution the painter draws at: a part drawn apart before it is
// laid in.
QImage canvasLike(const QPainter& painter, QSize logical)
{
    const int scale = painter.device() ? int(painter.device()->devicePixelRatio()) : 1;
    return platform::scaledCanvas(logical, QImage::Format_RGB32, std::max(1, scale));
}

// The two colours a preset gradient runs between ("红日西斜" a red sun setting into gold), by its name.
std::optional<std::pair<QColor, QColor>> gradientPresetOf(const std::string& name)
{
    static const std::pair<std::string_view, std::pair<QColor, QColor>> kPresets[] {
        {"红日西斜", {QColor(255, 220, 90), QColor(200, 40, 30)}},  {"碧海青天", {QColor(170, 230, 250), QColor(20, 70, 160)}},
        {"雨后初晴", {QColor(240, 250, 255), QColor(120, 190, 120)}}, {"金色年华", {QColor(255, 240, 170), QColor(190, 140, 30)}},
        {"薄雾浓云", {QColor(245, 245, 245), QColor(110, 115, 125)}}, {"心如止水", {QColor(210, 245, 235), QColor(40, 140, 150)}},
    };
    for (const auto& [words, colours] : kPresets)
        if (name == words)
            return colours;
    return std::nullopt;
}

void fillFace(QPainter& painter, const QRect& r, const std::string& type, const std::string& name)
{
    const std::uint32_t hash = hashOf(name);
    painter.fillRect(r, Qt::white);
    if (type == "pattern") {
        painter.fillRect(r, QBrush(QColor(40, 40, 40), Qt::BrushStyle(Qt::Dense1Pattern + int(hash % 13))));
    } else {
        // A direction runs from the corner or the centre its name gives; a preset wears its own colours.
        const std::pair<std::string_view, QPoint> corners[] { {"右下角", r.bottomRight()}, {"左下角", r.bottomLeft()},
                                                              {"中心", r.center()}, {"右上角", r.topRight()},
                                                              {"左上角", r.topLeft()} };
        QPoint from = corners[hash % 5].second;
        for (const auto& [words, corner] : corners)
            if (has(name, words))
                from = corner;
        const std::pair<QColor, QColor> colours = gradientPresetOf(name).value_or(std::pair {QColor(Qt::white), QColor(79, 129, 189)});
        QRadialGradient shade(from, std::max(r.width(), r.height()));
        shade.setColorAt(0, colours.first);
        shade.setColorAt(1, colours.second);
        painter.fillRect(r, shade);
    }
    painter.setPen(QColor(150, 150, 150));
    painter.drawRect(r.adjusted(0, 0, -1, -1));
}

// A cylinder of a chart: a round body shaded across its width, its round base under it and its lit top over it,
// with no square faces of a box in depth (a bar's run across: its ends are the round ones).
void drawCylinder(QPainter& painter, const QRect& body, const QColor& colour, bool across)
{
    const int cap = std::max(2, (across ? body.height() : body.width()) / 3);
    QLinearGradient shade(across ? body.topLeft() : body.topLeft(), across ? body.bottomLeft() : body.topRight());
    shade.setColorAt(0, colour.darker(115));
    shade.setColorAt(0.35, colour.lighter(135));
    shade.setColorAt(1, colour.darker(140));
    painter.setBrush(shade);
    painter.drawRect(body);
    const QRect base = across ? QRect(body.left() - cap / 2, body.top(), cap, body.height())
                              : QRect(body.left(), body.bottom() - cap / 2, body.width(), cap);
    painter.drawEllipse(base);
    const QRect top = across ? QRect(body.right() - cap / 2, body.top(), cap, body.height())
                             : QRect(body.left(), body.top() - cap / 2, body.width(), cap);
    painter.setBrush(colour.lighter(150));
    painter.drawEllipse(top);
}

// A column or bar chart type: three series of three categories, clustered, stacked or stacked to the whole,
// flat or in depth, as boxes, cylinders, cones or pyramids; a bar chart's run across.
void drawBarChartType(QPainter& painter, const QRect& r, const std::string& name)
{
    const QColor colours[3] { QColor(79, 129, 189), QColor(192, 80, 77), QColor(155, 187, 89) };
    const bool across = has(name, "条形");
    const bool whole = has(name, "百分比"), stacked = whole || has(name, "堆积");
    const bool cylinder = has(name, "圆柱"), cone = has(name, "圆锥"), pyramid = has(name, "棱锥");
    const bool solid = has(name, "三维") || cylinder || cone || pyramid;
    // The 3-D column chart stands its series one behind another.
    const bool rows = name == "三维柱形图";
    const int depth = solid ? 3 : 0;
    const double values[3][3] { {0.45, 0.6, 0.35}, {0.3, 0.25, 0.4}, {0.2, 0.3, 0.25} };
    const int groups = 3, length = across ? r.width() - 6 - depth : r.height() - 4 - depth;
    const int room = (across ? r.height() - depth : r.width() - depth) / groups;
    auto place = [&](double from, double to, int lane, int lanes, int series) {
        const int thickness = std::max(2, (room - 4) / lanes);
        const int start = 2 + series * room + 2 + lane * thickness;
        const int a = int(from * length), b = int(to * length);
        return across ? QRect(r.left() + 2 + a, r.top() + start + depth, b - a, thickness - 1)
                      : QRect(r.left() + start, r.bottom() - b, thickness - 1, b - a);
    };
    painter.setPen(Qt::NoPen);
    for (int group = 0; group < groups; ++group) {
        double sum = 0, total = 0;
        for (int k = 0; k < 3; ++k)
            total += values[k][group];
        for (int k = 0; k < 3; ++k) {
            const double value = whole ? values[k][group] / total : stacked ? values[k][group] * 0.9 : values[k][group] * 1.6;
            QRect bar = stacked ? place(sum, sum + value, 0, 1, group) : place(0, std::min(1.0, value), k, 3, group);
            sum += value;
            if (rows)
                bar.translate(-k * 2, -k * 2 + 2);
            const QColor colour = colours[k];
            if (cone || pyramid) {
                const QPolygon spike = across ? QPolygon({bar.topLeft(), QPoint(bar.right(), bar.center().y()), bar.bottomLeft()})
                                              : QPolygon({bar.bottomLeft(), QPoint(bar.center().x(), bar.top()), bar.bottomRight()});
                painter.setBrush(colour);
                painter.drawPolygon(spike);
                if (pyramid) {
                    painter.setPen(QPen(colour.darker(150), 1));
                    painter.drawLine(spike[1], across ? QPoint(bar.left(), bar.center().y()) : QPoint(bar.center().x(), bar.bottom()));
                    painter.setPen(Qt::NoPen);
                }
                continue;
            }
            if (cylinder) {
                drawCylinder(painter, bar, colour, across);
                continue;
            }
            if (depth) {
                painter.setBrush(colour.darker(135));
                const QPoint back(depth, -depth);
                painter.drawPolygon(QPolygon({bar.topRight(), bar.topRight() + back, bar.bottomRight() + back, bar.bottomRight()}));
                painter.setBrush(colour.lighter(120));
                painter.drawPolygon(QPolygon({bar.topLeft(), bar.topLeft() + back, bar.topRight() + back, bar.topRight()}));
            }
            painter.setBrush(colour);
            painter.drawRect(bar);
        }
    }
}

// A new blank presentation's first slide: white, its title and subtitle placeholders' frames and nothing else.
void blankPresentationFace(QPainter& painter, const QRect& r)
{
    painter.fillRect(r, Qt::white);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QColor(170, 170, 170));
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    painter.setPen(QPen(QColor(150, 150, 150), 1, Qt::DotLine));
    const int w = r.width(), h = r.height();
    painter.drawRect(QRect(r.left() + w / 8, r.top() + h * 3 / 10, w * 3 / 4, h / 5));
    painter.drawRect(QRect(r.left() + w / 5, r.top() + h * 11 / 20, w * 3 / 5, h / 7));
}

// A chart type's picture in a gallery cell.
void galleryPicture(QPainter& painter, const DialogArt& art, const QRect& r, const std::string& type, const std::string& name)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor a(79, 129, 189), b(192, 80, 77), c(155, 187, 89);
    if (type == "chart") {
        if (has(name, "复合")) {
            art.sample(painter, r, name, SampleKind::None);
        } else if (has(name, "饼") || has(name, "圆环")) {
            // A 3-D pie lies tilted on its edge; an exploded one has its slices drawn apart.
            const bool solid = has(name, "三维");
            const int apart = has(name, "分离") ? 3 : 0;
            QRect disc = r.adjusted(6, 2, -6, -2);
            if (solid) {
                disc.setHeight(disc.height() * 2 / 3);
                painter.setPen(Qt::NoPen);
                painter.setBrush(a.darker(130));
                painter.drawRect(QRect(disc.left(), disc.center().y(), disc.width(), disc.height() / 4));
                painter.drawEllipse(disc.translated(0, disc.height() / 4));
            }
            const int spans[3][2] { {0, 200}, {200, 100}, {300, 60} };
            const QColor colours[3] { a, b, c };
            painter.setPen(Qt::white);
            for (int k = 0; k < 3; ++k) {
                const double middle = (spans[k][0] + spans[k][1] / 2.0) * M_PI / 180;
                const QPoint away(int(std::lround(apart * std::cos(middle))), -int(std::lround(apart * std::sin(middle))));
                painter.setBrush(colours[k]);
                painter.drawPie(disc.translated(away), spans[k][0] * 16, spans[k][1] * 16);
            }
            if (name.find("圆环") != std::string::npos) {
                painter.setBrush(Qt::white);
                painter.drawEllipse(r.center(), r.width() / 6, r.height() / 6);
            }
        } else if (name.find("折线") != std::string::npos || name.find("股价") != std::string::npos ||
                   name.find("雷达") != std::string::npos) {
            // Plain lines cross; stacked ones run one over the other; a hundred-percent stack's top is flat.
            const bool stacked = has(name, "堆积"), percent = has(name, "百分比");
            const QPolygon first = stacked ? QPolygon({QPoint(r.left() + 2, r.bottom() - 4), QPoint(r.left() + r.width() / 3, r.bottom() - r.height() / 4),
                                                       QPoint(r.left() + r.width() * 2 / 3, r.bottom() - r.height() / 5),
                                                       QPoint(r.right() - 2, r.center().y())})
                                           : QPolygon({QPoint(r.left() + 2, r.bottom() - 4), QPoint(r.left() + r.width() / 3, r.center().y()),
                                                       QPoint(r.left() + r.width() * 2 / 3, r.bottom() - r.height() / 3),
                                                       QPoint(r.right() - 2, r.top() + 4)});
            painter.setPen(QPen(a, 2));
            painter.drawPolyline(first);
            const QPolygon second = percent ? QPolygon({QPoint(r.left() + 2, r.top() + 4), QPoint(r.right() - 2, r.top() + 4)})
                                    : stacked ? first.translated(0, -r.height() / 3)
                                              : QPolygon({QPoint(r.left() + 2, r.center().y()), QPoint(r.left() + r.width() / 3, r.bottom() - 6),
                                                          QPoint(r.right() - 2, r.center().y())});
            painter.setPen(QPen(b, 2));
            painter.drawPolyline(second);
            if (has(name, "三维")) {
                // A 3-D line is a ribbon: its band runs back from the line.
                painter.setPen(QPen(b.darker(140), 1));
                painter.drawPolyline(second.translated(5, -5));
                for (const QPoint& point : second)
                    painter.drawLine(point, point + QPoint(5, -5));
            }
            if (has(name, "数据标记")) {
                painter.setPen(Qt::NoPen);
                for (const auto& [line, colour] : {std::pair(first, a), std::pair(second, b)}) {
                    painter.setBrush(colour);
                    for (const QPoint& point : line)
                        painter.drawRect(QRect(point - QPoint(2, 2), QSize(5, 5)));
                }
            }
        } else if (name.find("散点") != std::string::npos || name.find("气泡") != std::string::npos) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(a);
            for (int k = 0; k < 6; ++k)
                painter.drawEllipse(QPoint(r.left() + 6 + k * (r.width() - 12) / 5, r.bottom() - 6 - (k * 7 % 5) * r.height() / 6), 3, 3);
        } else if (name.find("面积") != std::string::npos || name.find("曲面") != std::string::npos) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(a);
            painter.drawPolygon(QPolygon({r.bottomLeft(), QPoint(r.left(), r.center().y()), QPoint(r.center().x(), r.top() + 6),
                                          QPoint(r.right(), r.center().y()), r.bottomRight()}));
        } else {
            drawBarChartType(painter, r, name);
        }
    } else if (type == "smartart") {
        smartArtFace(painter, r, name);
    } else if (isTileKind(type) && drawTile(painter, r, type, name)) {
        // A texture, a bevel, a material, a lighting or a 3-D rotation: drawn from its name alone, so that a
        // gallery no picture of the course holds is drawn alike wherever it drops.
    } else if (type == "pattern" || type == "gradient") {
        fillFace(painter, r, type, name);
    } else if (type == "effect") {
        art.sample(painter, r, name, SampleKind::None);  // an effect's preset (a 3-D rotation's turned square…)
    } else if (type == "style" && art.sampleKind(name, SampleKind::BackgroundStyle) == SampleKind::BackgroundStyle) {
        art.sample(painter, r, name, SampleKind::BackgroundStyle);
    } else if (type == "theme" && art.sampleKind(name, SampleKind::None) == SampleKind::Theme) {
        art.sample(painter, r, name, SampleKind::None);  // a theme the program ships: a slide in its own colours, as its slides show
    } else if (type == "theme" && name == "空白演示文稿") {
        blankPresentationFace(painter, r);
    } else {
        // Themes, templates, styles and other galleries: a sample face in colours of the choice's own.
        const ChoiceColours own = art.choiceColours(name);
        painter.fillRect(r, own.light);
        painter.fillRect(QRect(r.left(), r.bottom() - r.height() / 4, r.width(), r.height() / 4 + 1), own.accent);
        painter.setPen(own.dark);
        painter.setFont(ScreenPainter::fontOf(std::max(10, r.height() / 3), true));
        painter.drawText(r.adjusted(0, 0, 0, -r.height() / 4), Qt::AlignCenter, "Aa");
    }
    painter.restore();
}

// A clip the pointer rests on: framed, with a bar down its right side whose arrow at the top opens the
// clip's menu.
// The bar along a found clip's right edge whose arrow opens the clip's menu, shown while the pointer is on it.
constexpr int kClipMenuBarWidth = 15;

void clipMenuBar(QPainter& painter, const QRect& cell)
{
    painter.save();
    painter.setPen(QColor(120, 150, 200));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(cell.adjusted(0, 0, -1, -1));
    const QRect bar(cell.right() - kClipMenuBarWidth + 1, cell.top() + 1, kClipMenuBarWidth - 1, cell.height() - 2);
    painter.fillRect(bar, QColor(226, 234, 246));
    painter.drawRect(bar.adjusted(0, 0, -1, -1));
    arrowHead(painter, QRect(bar.left(), bar.top() + 2, bar.width(), 14), 0, 1);
    painter.restore();
}

// The entries a list shows selected (1-based): "sel=K", a run "sel=K-L" a Shift-click made, or entries
// "sel=K,L" Ctrl-clicks picked; with another key, the entries that option names alike ("ticked=K,L").
std::set<int> selectedEntries(const SceneStatement& s, const std::string& key = "sel")
{
    std::set<int> entries;
    std::istringstream parts(s.option(key));
    for (std::string part; std::getline(parts, part, ',');) {
        int first = 0, last = 0;
        const auto dash = part.find('-');
        try {
            first = std::stoi(part.substr(0, dash));
            last = dash == std::string::npos ? first : std::stoi(part.substr(dash + 1));
        } catch (const std::exception&) {
            continue;
        }
        for (int k = first; k <= last; ++k)
            entries.insert(k);
    }
    return entries;
}

// The dotted frame round the entry of a list that has the keyboard ("focus=K"), where a click or a key
// left it.
void focusFrame(QPainter& painter, const SceneStatement& s, int entry, const QRect& line)
{
    if (s.number("focus", 0) != entry)
        return;
    painter.save();
    painter.setPen(QPen(QColor(20, 20, 20), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(line.adjusted(0, 0, -1, -1));
    painter.restore();
}

// A list entry's columns: its words parted at "^" ("年度总结_001^年度总结": a file's name, then its slide's
// title).
std::vector<std::string> entryColumns(const std::string& entry)
{
    std::vector<std::string> parts;
    std::istringstream words(entry);
    for (std::string part; std::getline(words, part, '^');)
        parts.push_back(part);
    if (parts.empty())
        parts.emplace_back();
    return parts;
}

// A slide's miniature at the start of a list's row ("thumbs=1"): a title slide of that title, at the slide's
// proportions, framed as a thumbnail is. Returns where it stands.
QRect slideThumbnailOf(QPainter& painter, const DialogArt& art, const QRect& line, const std::string& title)
{
    const int height = line.height() - 6;
    const QRect box(line.left() + 2, line.top() + 3, height * 4 / 3, height);
    const QRect drawn = art.slideMiniature(painter, box, title);
    painter.setPen(kBorder);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(drawn.adjusted(-1, -1, 0, 0));
    return drawn;
}

// The caret of a box that has the keyboard ("caret"), after its words.
void drawCaret(QPainter& painter, const SceneStatement& s, const QRect& place)
{
    const QString words = s.words.empty() ? QString() : q(s.words.front());
    // Words longer than the box leave the caret at its right edge, where the edit scrolls them to keep it.
    const int x = std::min(place.left() + platform::look::kEditMargin + QFontMetrics(platform::look::dialogFont()).horizontalAdvance(words),
                           place.right() - 1);
    painter.save();
    painter.setPen(QPen(kInk, 1));
    painter.drawLine(x, place.top() + 2, x, place.bottom() - 2);
    painter.restore();
}

// How high a list's row is before a picture it shows stands over its name rather than before it.
constexpr int kPictureOverName = 48;

void drawList(ScreenPainter& screen, const DialogArt& art, const SceneStatement& s)
{
    const QRect r = qrectOf(*s.rect);
    QPainter& painter = screen.painter();
    sunkenBox(painter, r);
    const std::set<int> selected = selectedEntries(s);
    const std::set<int> ticked = selectedEntries(s, "ticked");
    const std::vector<QRect> entries = listEntryPlaces(s);
    for (std::size_t k = 0; k < entries.size(); ++k) {
        QRect line = entries[k];
        const int row = line.height();
        const bool lit = selected.count(int(k) + 1) != 0;
        // A list whose entries each carry a box to tick ("checks=1", ticked ones "ticked=K,L") draws the box
        // before the entry, outside its highlight, as the program's list of an album's pictures does.
        if (s.flag("checks")) {
            const QRect mark(line.left() + 2, line.center().y() - 6, 13, 13);
            platform::look::checkMark(painter, mark, ticked.count(int(k) + 1) != 0 ? 1 : 0, true);
            screen.drawn(mark, "a check box");
            line.setLeft(mark.right() + 4);
        }
        if (s.flag("thumbs"))
            line.setLeft(slideThumbnailOf(painter, art, line, entryColumns(s.words[k]).back()).right() + 8);
        if (lit)
            painter.fillRect(line, QColor(51, 153, 255));
        if (const int column = s.number("columns", 0); column > 0) {
            const std::vector<std::string> parts = entryColumns(s.words[k]);
            const QColor ink = lit ? QColor(Qt::white) : kInk;
            screen.text(QRect(line.left() + 4, line.top(), column - 8, line.height()), q(parts.front()), kTextPixels,
                        Qt::AlignLeft | Qt::AlignVCenter, ink);
            if (parts.size() > 1)
                screen.text(QRect(r.left() + column, line.top(), r.right() - r.left() - column, line.height()), q(parts.back()),
                            kTextPixels, Qt::AlignLeft | Qt::AlignVCenter, ink);
            focusFrame(painter, s, int(k) + 1, line);
            screen.drawn(line, "a list entry");
            continue;
        }
        // A list of SmartArt categories ("icons=smartart") shows each one's picture before its name, a file
        // dialog's places ("icons=places") each place's; a row tall enough for both stands the picture over
        // the name, as a places bar does.
        const std::string icons = s.option("icons");
        const bool above = !icons.empty() && row >= kPictureOverName;
        const int side = above ? 32 : std::min(16, row - 4);
        const QRect icon = above ? QRect(line.center().x() - side / 2, line.top() + 4, side, side)
                                 : QRect(line.left() + 4, line.center().y() - side / 2, side, side);
        const bool drawnIcon = !icons.empty() &&
                               (icons == "smartart" ? drawSmartArtCategory(painter, art, icon, s.words[k]) : (art.glyph(painter, icon, s.words[k]), true));
        if (above && drawnIcon)
            screen.text(QRect(line.left(), icon.bottom() + 2, line.width(), line.bottom() - icon.bottom() - 2), q(s.words[k]),
                        kTextPixels, Qt::AlignHCenter | Qt::AlignTop, lit ? QColor(Qt::white) : kInk);
        else
            screen.text(line.adjusted(drawnIcon ? side + 10 : 4, 0, -2, 0), q(s.words[k]), kTextPixels, Qt::AlignLeft | Qt::AlignVCenter,
                        lit ? QColor(Qt::white) : kInk);
        focusFrame(painter, s, int(k) + 1, line);
        screen.drawn(line, "a list entry");
    }
    screen.drawn(r, "a list");
}

void drawTabs(ScreenPainter& screen, const SceneStatement& s)
{
    QPainter& painter = screen.painter();
    const int selected = s.number("sel", 1);
    const std::vector<QRect> tabs = tabPlaces(s);
    // The page the tabs stand over ("framed=LEFT,RIGHT,BOTTOM" from the tabs' corner): its frame starts on the
    // tabs' foot line, and the chosen tab opens onto it.
    std::vector<int> frame;
    std::istringstream framed(s.option("framed"));
    for (std::string edge; std::getline(framed, edge, ',');)
        frame.push_back(std::atoi(edge.c_str()));
    const bool paged = frame.size() == 3 && !tabs.empty();
    if (paged) {
        painter.setPen(kBorder);
        painter.drawRect(QRect(QPoint(s.point->x + frame[0], tabs.front().bottom()), QPoint(s.point->x + frame[1] - 1, s.point->y + frame[2] - 1)));
    }
    for (std::size_t k = 0; k < tabs.size(); ++k) {
        const QString words = q(s.words[k]);
        const bool chosen = int(k) + 1 == selected;
        const QRect tab = tabs[k].adjusted(0, chosen ? 0 : 2, 0, 0);
        painter.fillRect(tab, chosen ? QColor(Qt::white) : QColor(232, 236, 242));
        painter.setPen(kBorder);
        if (paged && chosen)
            painter.drawPolyline(QPolygon({tab.bottomLeft(), tab.topLeft(), tab.topRight() - QPoint(1, 0), tab.bottomRight() - QPoint(1, 0)}));
        else
            painter.drawRect(tab.adjusted(0, 0, -1, 0));
        screen.text(tab, words, kTextPixels, Qt::AlignCenter);
        screen.drawn(tab, "a tab");
    }
}

// A gallery choice that is its own words (a bullet, a numbering style): a framed white cell they stand in.
void wordsCell(ScreenPainter& screen, const QRect& cell)
{
    QPainter& painter = screen.painter();
    painter.setPen(QColor(200, 204, 210));
    painter.drawRect(cell.adjusted(2, 2, -3, -3));
}

// A picture bullet of the dialog's list: a small glossy picture in the shape its sign names, lit from the
// upper left as a picture is and no letter of a font is; an outline sign gives a bevelled frame of that shape.
struct BulletPicture {
    std::string_view sign;
    QRgb colour;
    bool hollow;
    std::initializer_list<float> corners;  // on a 10 x 10 grid; none for a round bullet
};
const BulletPicture kBulletPictures[] {
    {"◆", 0x1F6FC5, false, {5, 0, 10, 5, 5, 10, 0, 5}},
    {"●", 0x3C9A3C, false, {}},
    {"■", 0xE07B1A, false, {1, 1, 9, 1, 9, 9, 1, 9}},
    {"★", 0xE8B012, false, {5, 0, 6.2f, 3.6f, 10, 3.8f, 7, 6.1f, 8.1f, 10, 5, 7.8f, 1.9f, 10, 3, 6.1f, 0, 3.8f, 3.8f, 3.6f}},
    {"◇", 0x7A4FB5, true, {5, 0, 10, 5, 5, 10, 0, 5}},
    {"○", 0x2A9D9D, true, {}},
    {"□", 0xC0392B, true, {1, 1, 9, 1, 9, 9, 1, 9}},
    {"▲", 0x2F5F9F, false, {5, 1, 10, 9, 0, 9}},
    {"▼", 0x5B8C2A, false, {0, 1, 10, 1, 5, 9}},
    {"☆", 0xD4A017, true, {5, 0, 6.2f, 3.6f, 10, 3.8f, 7, 6.1f, 8.1f, 10, 5, 7.8f, 1.9f, 10, 3, 6.1f, 0, 3.8f, 3.8f, 3.6f}},
};

void drawPictureBullet(QPainter& painter, const QRect& cell, const std::string& sign, bool selected)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(cell, selected ? QColor(255, 226, 150) : QColor(Qt::white));
    painter.setPen(selected ? QColor(214, 160, 60) : QColor(200, 204, 210));
    painter.drawRect(QRectF(cell).adjusted(0.5, 0.5, -0.5, -0.5));
    const auto found = std::find_if(std::begin(kBulletPictures), std::end(kBulletPictures),
                                    [&](const BulletPicture& b) { return b.sign == sign; });
    const BulletPicture& bullet = found != std::end(kBulletPictures) ? *found : kBulletPictures[1];
    const QRectF area = QRectF(cell).adjusted(cell.width() * 0.2, cell.height() * 0.2, -cell.width() * 0.2, -cell.height() * 0.2);
    QPainterPath outline;
    if (bullet.corners.size() == 0) {
        outline.addEllipse(area);
    } else {
        QPolygonF corners;
        for (auto xy = bullet.corners.begin(); xy + 1 < bullet.corners.end(); xy += 2)
            corners << QPointF(area.left() + xy[0] * area.width() / 10, area.top() + xy[1] * area.height() / 10);
        outline.addPolygon(corners);
        outline.closeSubpath();
    }
    const QColor colour(bullet.colour);
    QRadialGradient gloss(area.left() + area.width() * 0.35, area.top() + area.height() * 0.3, area.width() * 0.75);
    gloss.setColorAt(0, colour.lighter(190));
    gloss.setColorAt(0.45, colour);
    gloss.setColorAt(1, colour.darker(170));
    painter.setPen(QPen(colour.darker(200), 0.8));
    if (bullet.hollow) {
        painter.setBrush(gloss);
        QPainterPath frame = outline;
        const QPointF middle = area.center();
        QTransform shrink;
        shrink.translate(middle.x(), middle.y());
        shrink.scale(0.5, 0.5);
        shrink.translate(-middle.x(), -middle.y());
        frame.addPath(shrink.map(outline));
        frame.setFillRule(Qt::OddEvenFill);
        painter.drawPath(frame);
    } else {
        painter.setBrush(gloss);
        painter.drawPath(outline);
    }
    painter.restore();
}

// Whether the program prints each cell's name under its picture: only the templates of a new presentation
// read theirs; every other gallery of pictures (SmartArt layouts, chart types, styles, textures, presets)
// names the cell in its tip when the pointer rests on it.
bool printsNames(const std::string& type)
{
    return type == "theme";
}

void drawGallery(ScreenPainter& screen, const DialogArt& art, const SceneStatement& s)
{
    constexpr int kFillEdgeToEdge = 36;  // a gradient's cell lower than this shows its fill edge to edge
    const QRect r = qrectOf(*s.rect);
    QPainter& painter = screen.painter();
    painter.fillRect(r, Qt::white);
    painter.setPen(kBorder);
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    const int selected = s.number("sel", -1);
    if (const std::string fault = art.choicesFault(s.words, s.option("type")); !fault.empty())
        screen.problem("gallery at " + std::to_string(r.left()) + "," + std::to_string(r.top()) + ": " + fault);
    // A gallery its page shows a part of shows its cells cut at the part's edges.
    painter.save();
    painter.setClipRect(r);
    const std::vector<QRect> cells = galleryCellPlaces(s);
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const QRect cell = cells[k];
        if (!cell.intersects(r))
            continue;
        if (int(k) + 1 == selected) {
            painter.fillRect(cell, QColor(255, 231, 162));
            painter.setPen(QColor(230, 170, 70));
            painter.drawRect(cell.adjusted(0, 0, -1, -1));
        }
        if (const std::string type = s.option("type"); type == "clipart" || type == "sound" || type == "movie") {
            // The clip under the pointer gives the right of its cell to the bar of its menu.
            const bool pointed = int(k) + 1 == s.number("arrow", -1);
            art.organizerClip(screen, cell.adjusted(3, 3, pointed ? -3 - kClipMenuBarWidth : -3, -3), type, s.words[k]);
            if (pointed)
                clipMenuBar(painter, cell);
            // A picture or a movie shows no words: the organizer names it on hover (a sound prints its name).
            if (type != "sound") {
                screen.named(cell & r, "a clip", s.words[k]);
                continue;
            }
        } else if (s.option("type") == "photo") {
            // A photograph turned ("rotate=90", a quarter turn clockwise) is drawn turned in its cell, and in
            // greys where the dialog shows every picture in black and white ("gray").
            const int turn = s.number("rotate", 0);
            QRect photo = cell.adjusted(3, 3, -3, -3);
            painter.save();
            if (turn % 180 != 0)
                photo = QRect(0, 0, photo.height(), photo.width()).translated(photo.center() - QPoint(photo.height() / 2, photo.width() / 2));
            painter.translate(photo.center());
            painter.rotate(turn);
            painter.translate(-photo.center());
            if (s.flag("gray")) {
                QImage tones = canvasLike(painter, photo.size());
                QPainter photoPainter(&tones);
                art.photo(photoPainter, QRect(QPoint(0, 0), photo.size()), s.words[k]);
                photoPainter.end();
                painter.drawImage(photo.topLeft(), tones.convertToFormat(QImage::Format_Grayscale8));
            } else {
                art.photo(painter, photo, s.words[k]);
            }
            painter.restore();
        } else if (s.option("type") == "gradient" && cell.height() < kFillEdgeToEdge) {
            fillFace(painter, cell.adjusted(3, 3, -3, -3), "gradient", s.words[k]);  // a preset's fill, named on hover
            screen.named(cell & r, "a gallery choice", s.words[k]);
            continue;
        } else if (s.option("type") == "text" && art.sampleKind(s.words[k], SampleKind::Numbering) == SampleKind::Numbering) {
            // A numbering's cell shows three numbered lines, as the program samples it; named on hover.
            wordsCell(screen, cell);
            art.sample(painter, cell.adjusted(4, 4, -4, -4), s.words[k], SampleKind::Numbering);
            screen.named(cell & r, "a gallery choice", s.words[k]);
            continue;
        } else if (s.option("type") == "text") {
            wordsCell(screen, cell);
            screen.text(cell.adjusted(2, 2, -2, -2), q(s.words[k]), s.number("px", 16), Qt::AlignCenter);
        } else if (printsNames(s.option("type"))) {
            // Its picture is named on hover as any gallery's choice is; the words printed under it stay out of
            // the named place, which would else name what it prints.
            const QRect picture = cell.adjusted(8, 4, -8, -20);
            galleryPicture(painter, art, picture, s.option("type"), s.words[k]);
            screen.text(QRect(cell.left(), cell.bottom() - 17, cell.width(), 16), q(s.words[k]), kTextPixels, Qt::AlignCenter);
            screen.named(picture, "a gallery choice's picture", s.words[k]);
        } else {
            if (s.option("type") == "smartart")
                art.sample(painter, cell.adjusted(6, 6, -6, -6), s.words[k], SampleKind::SmartArt);
            else
                galleryPicture(painter, art, cell.adjusted(6, 6, -6, -6), s.option("type"), s.words[k]);
            screen.named(cell & r, "a gallery choice", s.words[k]);
            continue;
        }
        screen.drawn(cell & r, "a gallery choice");
    }
    painter.restore();
    screen.drawn(r, "a gallery");
    // A SmartArt gallery's pane beside it ("preview=L,T,R,B") shows the chosen layout, and stays blank until one
    // is: a layout the learner has still to pick never shows there first.
    if (CRect pane; s.option("type") == "smartart" &&
                    std::sscanf(s.option("preview").c_str(), "%d,%d,%d,%d", &pane.left, &pane.top, &pane.right, &pane.bottom) == 4) {
        const bool chosen = selected >= 1 && selected <= int(s.words.size());
        drawSmartArtPreview(screen, art, qrectOf(pane), chosen ? s.words[std::size_t(selected - 1)] : std::string());
    }
}

// How large a file's icon is before a picture shows its thumbnail rather than a file's sign.
constexpr int kThumbnailSide = 48;

void drawIcon(ScreenPainter& screen, const DialogArt& art, const SceneStatement& s)
{
    const QRect r = qrectOf(*s.rect);
    const std::string name = s.words.front();
    if (art.isLinkPlace(name)) {
        art.placeFace(screen.painter(), r, name, s.flag("selected"));
        screen.drawn(r, "an icon");
        return;
    }
    const int side = std::min(r.width(), std::max(16, r.height() - 20));
    const QRect picture(r.center().x() - side / 2, r.top(), side, side);
    const std::string type = iconTypeOf(name, s.option("type"));
    if (type == "picture" && side >= kThumbnailSide) {
        // A picture file large enough to show its thumbnail shows the photograph itself, framed.
        art.photo(screen.painter(), picture.adjusted(3, 3, -3, -3), name.substr(0, name.rfind('.')));
        screen.painter().setPen(QColor(160, 160, 160));
        screen.painter().setBrush(Qt::NoBrush);
        screen.painter().drawRect(picture.adjusted(2, 2, -3, -3));
    } else {
        art.fileIcon(screen.painter(), picture, type);
    }
    if (s.flag("selected"))
        screen.painter().fillRect(QRect(r.left(), r.top() + side + 1, r.width(), 18), QColor(51, 153, 255));
    const QString words = q(name);
    const int width = std::max(r.width(), ScreenPainter::widthOf(words, kTextPixels) + 4);
    screen.text(QRect(r.center().x() - width / 2, r.top() + side + 1, width, 18), words, kTextPixels, Qt::AlignCenter,
                s.flag("selected") ? QColor(Qt::white) : inkOf(s, kInk));
    screen.drawn(r, "an icon");
}

// A file list's large icons ("view=icons"): each entry in a cell "w=" wide and "h=" high, row after row,
// its picture over its name (a picture file its thumbnail), the selected one's name lit.
void drawFileIcons(ScreenPainter& screen, const DialogArt& art, const SceneStatement& s, const QRect& r)
{
    const int w = s.number("w", 100), h = s.number("h", 80);
    const std::set<int> selected = selectedEntries(s);
    const QPoint first(r.left() + s.number("x", 8), r.top() + s.number("y", 8));
    const int perRow = std::max(1, (r.right() - first.x()) / w);
    for (std::size_t k = 0; k < s.words.size(); ++k) {
        const QRect cell(first.x() + int(k) % perRow * w, first.y() + int(k) / perRow * h, w, h);
        if (cell.bottom() > r.bottom())
            break;
        SceneStatement icon;
        icon.kind = "icon";
        icon.rect = CRect(cell.left() + 8, cell.top() + 4, cell.right() - 8, cell.bottom() - 4);
        icon.words = {s.words[k]};
        if (s.flag("type"))
            icon.options["type"] = s.option("type");
        if (selected.count(int(k) + 1) != 0)
            icon.options["selected"] = "1";
        drawIcon(screen, art, icon);
    }
}

// A file list as its view shows it: rows of a small icon before each name ("row=" high; the default), or
// large icons ("view=icons"); "x=", "y=": where its first entry stands from the list's corner, as far as
// the list is scrolled.
void drawFiles(ScreenPainter& screen, const DialogArt& art, const SceneStatement& s)
{
    const QRect r = qrectOf(*s.rect);
    QPainter& painter = screen.painter();
    painter.fillRect(r, Qt::white);
    painter.setPen(kBorder);
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    if (s.option("view") == "icons") {
        drawFileIcons(screen, art, s, r);
        screen.drawn(r, "a file list");
        return;
    }
    const int row = s.number("row", 22);
    const std::set<int> selected = selectedEntries(s);
    int y = r.top() + s.number("y", 4);
    for (std::size_t k = 0; k < s.words.size() && y + row <= r.bottom(); ++k, y += row) {
        const QRect line(r.left() + s.number("x", 4), y, r.width() - 4 - s.number("x", 4), row - 2);
        if (selected.count(int(k) + 1) != 0)
            painter.fillRect(line, QColor(204, 232, 255));
        art.fileIcon(painter, QRect(line.left() + 2, line.top() + 2, 16, 16), iconTypeOf(s.words[k], s.option("type")));
        screen.text(line.adjusted(24, 0, 0, 0), q(s.words[k]), kTextPixels);
        focusFrame(painter, s, int(k) + 1, line);
        screen.drawn(line, "a file");
    }
    screen.drawn(r, "a file list");
}

// A box of small cells, each with its word, filled row by row; the chosen one lit.
void drawGrid(ScreenPainter& screen, const SceneStatement& s)
{
    const QRect r = qrectOf(*s.rect);
    QPainter& painter = screen.painter();
    sunkenBox(painter, r);
    const int w = s.number("w", 20), h = s.number("h", 20), selected = s.number("sel", 0);
    const int perRow = std::max(1, r.width() / w);
    for (std::size_t k = 0; k < s.words.size(); ++k) {
        const QRect cell(r.left() + int(k) % perRow * w, r.top() + int(k) / perRow * h, w, h);
        if (cell.bottom() > r.bottom())
            break;
        const bool lit = int(k) + 1 == selected;
        if (lit)
            painter.fillRect(cell, QColor(51, 153, 255));
        painter.setPen(QColor(220, 224, 230));
        painter.drawRect(cell.adjusted(0, 0, -1, -1));
        screen.text(cell, q(s.words[k]), kTextPixels, Qt::AlignCenter, lit ? QColor(Qt::white) : kInk);
        screen.drawn(cell, "a grid cell");
    }
    screen.drawn(r, "a grid");
}

// An equation's slot: the dotted box the editor shows where something may be typed, with what it holds.
// An equation's slot has no frame of its own: empty, the editor outlines it dashed to show where typing goes;
// filled, only what was typed shows.
void drawSlot(ScreenPainter& screen, const SceneStatement& s)
{
    const QRect r = qrectOf(*s.rect);
    if (!s.words.empty()) {
        screen.text(r, q(s.words.front()), s.number("px", kTextPixels), Qt::AlignCenter);
    } else {
        QPainter& painter = screen.painter();
        painter.save();
        painter.setPen(QPen(QColor(90, 90, 90), 1, Qt::DashLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(r.adjusted(0, 0, -1, -1));
        painter.restore();
    }
    screen.drawn(r, "an equation's slot");
}

// A theme's colours as the new-theme-colours dialog shows them ("colours=" its text/background colours dark
// 1, light 1, dark 2, light 2, then its accents): a light sample (dark 1's words on light 1) and a dark one
// (light 1's words on dark 2), each with the accents' columns, so each colour changed shows.
void drawThemeSample(ScreenPainter& screen, const DialogArt& art, const SceneStatement& s)
{
    std::vector<QColor> colours;
    std::istringstream in(s.option("colours"));
    for (std::string name; std::getline(in, name, ',');)
        colours.push_back(art.colourOf(name));
    if (colours.size() < 5) {
        screen.problem("a theme sample needs dark 1, light 1, dark 2, light 2 and an accent in \"colours=\"");
        return;
    }
    const QRect r = qrectOf(*s.rect);
    QPainter& painter = screen.painter();
    painter.setPen(QColor(160, 160, 160));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    const int half = (r.width() - 24) / 2;
    const std::vector<QColor> accents(colours.begin() + 4, colours.end());
    for (const bool dark : {false, true}) {
        const QRect panel(r.left() + 8 + (dark ? half + 8 : 0), r.top() + 8, half, r.height() - 16);
        const QColor ground = dark ? colours[2] : colours[1], ink = dark ? colours[1] : colours[0];
        painter.fillRect(panel, ground);
        painter.setPen(QColor(128, 128, 128));
        painter.drawRect(panel.adjusted(0, 0, -1, -1));
        screen.text(QRect(panel.left() + 6, panel.top() + 4, panel.width() - 12, 22), QStringLiteral("文本"), 16,
                    Qt::AlignLeft | Qt::AlignVCenter, ink);
        const int columns = int(accents.size()), step = (panel.width() - 16) / std::max(columns, 1);
        const int floor = panel.bottom() - 10;
        for (int k = 0; k < columns; ++k) {
            const int height = (panel.height() - 50) * (columns + 1 - k) / (columns + 1);
            painter.fillRect(QRect(panel.left() + 8 + k * step + 2, floor - height, step - 4, height), accents[std::size_t(k)]);
        }
    }
    screen.drawn(r, "a theme's sample");
}

// A message box's sign before its words ("sign L,T,R,B warning|information|question|error"): a yellow
// triangle with "!", a blue disc with "i", a blue disc with "?", a red disc with a white cross.
void drawMessageSign(ScreenPainter& screen, const SceneStatement& s)
{
    const QRect r = qrectOf(*s.rect);
    const std::string sign = s.words.front();
    QPainter& painter = screen.painter();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(r).adjusted(1, 1, -1, -1);
    QString mark;
    if (sign == "warning") {
        QLinearGradient fill(box.topLeft(), box.bottomLeft());
        fill.setColorAt(0, QColor(255, 230, 90));
        fill.setColorAt(1, QColor(240, 180, 0));
        painter.setPen(QPen(QColor(170, 120, 0), 1.2));
        painter.setBrush(fill);
        painter.drawPolygon(QPolygonF({QPointF(box.center().x(), box.top()), box.bottomRight(), box.bottomLeft()}));
        mark = QStringLiteral("!");
    } else {
        const bool error = sign == "error";
        QRadialGradient fill(box.center() - QPointF(box.width() / 5, box.height() / 5), box.width() * 0.7);
        fill.setColorAt(0, error ? QColor(250, 120, 110) : QColor(120, 170, 240));
        fill.setColorAt(1, error ? QColor(190, 20, 20) : QColor(20, 80, 190));
        painter.setPen(QPen(error ? QColor(140, 10, 10) : QColor(10, 50, 140), 1));
        painter.setBrush(fill);
        painter.drawEllipse(box);
        mark = error ? QStringLiteral("×") : sign == "question" ? QStringLiteral("?") : QStringLiteral("i");
    }
    painter.restore();
    const QRect markPlace = sign == "warning" ? r.adjusted(0, r.height() / 4, 0, 0) : r;
    screen.text(markPlace, mark, std::max(12, r.height() * 2 / 3), Qt::AlignCenter, sign == "warning" ? QColor(Qt::black) : QColor(Qt::white),
                true);
    screen.drawn(r, "a message's sign");
}

// A caption set beside the control whose corner the statement names, the class's on this frame or another:
// after a box to tick, before a box to fill in.
void drawCaption(ScreenPainter& screen, const SceneStatement& s, const std::vector<LiveControl>& controls, const ClassLaid& laid)
{
    const CPoint corner = *s.point;
    const auto at = [&](const CRect& r) { return std::abs(r.left - corner.x) <= 3 && std::abs(r.top - corner.y) <= 3; };
    std::vector<LiveControl> known = controls;
    known.insert(known.end(), laid.boxes.begin(), laid.boxes.end());
    for (const CRect& r : laid.checkBoxes)
        known.push_back({LiveControl::Kind::Check, r, false, {}, false});
    for (const CRect& r : laid.radios)
        known.push_back({LiveControl::Kind::Radio, r, false, {}, false});
    const auto control = std::find_if(known.begin(), known.end(), [&](const LiveControl& c) { return at(c.rect); });
    if (control == known.end()) {
        screen.problem("no control at " + std::to_string(corner.x) + "," + std::to_string(corner.y) + " for the caption \"" +
                       s.words.front() + "\"");
        return;
    }
    const QString words = q(s.words.front());
    const bool after = control->kind == LiveControl::Kind::Check || control->kind == LiveControl::Kind::Radio;
    if (after) {
        screen.drawn(wordsAfterMark(screen, qrectOf(control->rect), words, kClearOfOutline), "a control's caption");
        return;
    }
    const QRect place = captionPlace(qrectOf(control->rect), words, false);
    screen.text(place, words, kTextPixels, Qt::AlignRight | Qt::AlignVCenter);
    screen.drawn(place, "a control's caption");
}

}  // namespace

std::vector<QRect> tabPlaces(const SceneStatement& tabs)
{
    std::vector<int> widths;
    std::istringstream given(tabs.option("widths"));
    for (std::string width; std::getline(given, width, ',');)
        widths.push_back(std::atoi(width.c_str()));
    std::vector<QRect> places;
    int x = tabs.point->x;
    for (std::size_t k = 0; k < tabs.words.size(); ++k) {
        const int width = k < widths.size() ? widths[k] : ScreenPainter::widthOf(q(tabs.words[k]), kTextPixels) + 16;
        places.emplace_back(x, tabs.point->y, width, 22);
        x += width;
    }
    return places;
}

std::vector<QRect> galleryCellPlaces(const SceneStatement& gallery)
{
    std::vector<QRect> cells;
    if (!gallery.rect)
        return cells;
    const QRect r = qrectOf(*gallery.rect).adjusted(0, -gallery.number("cutabove", 0), 0, gallery.number("cutbelow", 0));
    const int cellW = std::max(1, gallery.number("w", 76)), cellH = std::max(1, gallery.number("h", 64));
    const int perRow = std::max(1, (r.width() - 4) / cellW);
    for (std::size_t k = 0; k < gallery.words.size(); ++k) {
        const QRect cell(r.left() + 2 + int(k) % perRow * cellW, r.top() + 2 + int(k) / perRow * cellH, cellW - 4, cellH - 4);
        if (cell.bottom() > r.bottom())
            break;
        cells.push_back(cell);
    }
    return cells;
}

std::vector<QRect> listEntryPlaces(const SceneStatement& list)
{
    const QRect r = qrectOf(*list.rect);
    const int row = list.number("row", 18);
    std::vector<QRect> places;
    for (int y = r.top() + 2; places.size() < list.words.size() && y + row <= r.bottom() + 1; y += row)
        places.emplace_back(r.left() + 2, y, r.width() - 4, row);
    return places;
}

SceneStatement listAsScrolled(const SceneStatement& list)
{
    const int above = std::clamp(list.number("from", 1), 1, std::max(1, int(list.words.size()))) - 1;
    if (above == 0)
        return list;
    SceneStatement shown = list;
    shown.options.erase("from");
    shown.words.erase(shown.words.begin(), shown.words.begin() + above);
    for (const char* key : {"sel", "ticked", "focus"}) {
        if (!list.flag(key))
            continue;
        std::string entries;
        for (const int entry : selectedEntries(list, key))
            if (entry > above)
                entries += (entries.empty() ? "" : ",") + std::to_string(entry - above);
        shown.options[key] = entries;
    }
    return shown;
}

QRect framedEdit(const QRect& edit, bool spin)
{
    return edit.adjusted(-2, -2, 2 + (spin ? platform::look::kBoxArrowWidth : 0), 2);
}

bool standsAt(const QRect& box, const QRect& drawn)
{
    return std::abs(box.left() - drawn.left()) <= kSameCorner && std::abs(box.top() - drawn.top()) <= kSameCorner;
}

QRect captionPlace(const QRect& control, const QString& words, bool after)
{
    const int width = ScreenPainter::widthOf(words, kTextPixels) + 2;
    return after ? QRect(control.right() + kClearOfOutline, control.center().y() - 9, width, 18)
                 : QRect(control.left() - 6 - width, control.center().y() - 9, width, 18);
}

QRect linkPlace(const SceneStatement& text)
{
    const int pixels = std::max(text.number("px", kTextPixels), ScreenPainter::kSmallestReadable);
    const QString words = text.words.empty() ? QString() : q(text.words.front());
    const int glyph = text.flag("glyph") ? kLinkGlyphRoom : 0;
    return QRect(at(text), QSize(glyph + ScreenPainter::widthOf(words, pixels, text.flag("bold")) + 2, pixels + 6));
}

QRect helpButtonPlace(const QRect& window)
{
    return QRect(window.right() - 56, window.top() + 4, 24, 18);
}

QRect closeButtonPlace(const QRect& window)
{
    return QRect(window.right() - 30, window.top() + 4, 24, 18);
}

void drawWindowFrame(ScreenPainter& screen, const QRect& r, const QString& title, bool helpButton)
{
    QPainter& painter = screen.painter();
    painter.fillRect(r.adjusted(4, 4, 4, 4), QColor(0, 0, 0, 50));
    painter.fillRect(r, kFace);
    QLinearGradient head(r.topLeft(), QPoint(r.left(), r.top() + kWindowTitleHeight));
    head.setColorAt(0, QColor(227, 237, 252));
    head.setColorAt(1, QColor(196, 216, 242));
    painter.fillRect(QRect(r.left(), r.top(), r.width(), kWindowTitleHeight), head);
    painter.setPen(QColor(100, 120, 150));
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    const QRect help = helpButtonPlace(r);
    const int titleRight = helpButton ? help.left() - 4 : r.right() - 50;
    screen.text(QRect(r.left() + 10, r.top(), titleRight - r.left() - 10, kWindowTitleHeight), title, 13,
                Qt::AlignLeft | Qt::AlignVCenter, QColor(20, 40, 80));
    if (helpButton) {
        QLinearGradient face(help.topLeft(), help.bottomLeft());
        face.setColorAt(0, QColor(246, 249, 254));
        face.setColorAt(1, QColor(208, 222, 242));
        painter.fillRect(help, face);
        painter.setPen(QColor(120, 140, 170));
        painter.drawRect(help.adjusted(0, 0, -1, -1));
        screen.text(help, QStringLiteral("?"), 13, Qt::AlignCenter, QColor(20, 40, 80));
    }
    const QRect close = closeButtonPlace(r);
    painter.fillRect(close, QColor(200, 80, 70));
    screen.text(close, QString::fromUtf8("×"), 14, Qt::AlignCenter, Qt::white);
    screen.drawn(r, "the window", true);
}

void drawWindowItems(ScreenPainter& screen, const DialogArt& art, const std::vector<SceneStatement>& items,
                     const std::vector<LiveControl>& controls, const ClassLaid& laid)
{
    QPainter& painter = screen.painter();
    // The boxes of the live controls: an edit box is drawn by the screen around the control, which itself
    // is only the text it holds, as a field there is (platform::look::editPlace); the others paint whole.
    for (const LiveControl& control : controls) {
        const QRect r = qrectOf(control.rect);
        if (control.hollow)
            continue;
        if (control.kind == LiveControl::Kind::Edit) {
            const QRect face = platform::look::boxFace(r.adjusted(-2, -2, 2, 2));
            sunkenBox(painter, face);
            screen.drawn(face, "an edit box");
        } else {
            screen.drawn(r, "a control");
        }
    }
    for (const SceneStatement& s : items) {
        const std::string& kind = s.kind;
        if (kind == "text") {
            QPoint corner = at(s);
            if (s.flag("glyph")) {
                // A task pane's link led by its command's picture.
                art.glyph(painter, QRect(corner, QSize(16, 16)), s.words.front());
                corner.rx() += kLinkGlyphRoom;
            }
            const QRect used = screen.textAt(corner, q(s.words.front()), s.number("px", kTextPixels), inkOf(s, kInk), s.flag("bold"));
            screen.drawn(used, "words");
        } else if (kind == "caption") {
            drawCaption(screen, s, controls, laid);
        } else if (kind == "button") {
            // Where the class lays a button on another frame, the class's: its size, and its own face unless
            // the statement says what else it shows (greyed, a drop-down button's choice).
            QRect r = qrectOf(*s.rect);
            const auto* own = laidButtonAt(laid, r);
            if (own)
                r = QRect(own->first.left, own->first.top, own->first.Width(), own->first.Height());
            if (const std::string held = s.option("swatch"); !held.empty()) {
                // A colour button holding a colour (a theme colour's button): the colour it holds beside
                // the ▾ of its palette, at the class's size where the class lays its own button there.
                art.colourBox(painter, r, art.colourOf(held), QColor());
            } else if (s.flag("split")) {
                r = qrectOf(*s.rect);
                drawSplitButton(screen, r, q(s.words.front()), own);
            } else if (own && s.option("ink") != "grey" && (!s.flag("drop") || s.flag("glyph"))) {
                // A tool-bar button of a command's picture that the class lays as its own (the file dialogs'
                // 工具) shows the class's face on every frame, whatever it drops.
                painter.drawImage(r.topLeft(), own->second);
            } else if (s.flag("drop")) {
                // A tool-bar button whose click opens a drop-down, as the tool bar's own button shows it: its
                // command's icon beside its words where it is a glyph button, the ▾ past a parting line.
                painter.fillRect(r, QColor(250, 250, 250));
                art.dropButton(painter, r, s.words.front(), s.flag("glyph"));
            } else if (s.flag("glyph")) {
                // A tool button showing its command's picture, as the image button a class lays there shows it.
                pushButton(screen, r, QString());
                const int side = std::min({16, r.width() - 4, r.height() - 4});
                art.glyph(painter, QRect(r.center().x() - side / 2 + 1, r.center().y() - side / 2 + 1, side, side), s.words.front());
                // Its picture alone tells it from its neighbours badly: the program names it in its tip.
                screen.named(r, "a button", s.words.front());
                continue;
            } else if (s.option("type") == "bullet") {
                drawPictureBullet(painter, r, s.words.front(), s.flag("selected"));
            } else if (art.isLinkPlace(s.words.front())) {
                // The place the dialog shows lit, as the 链接到 column lights its page's place.
                art.placeFace(painter, r, s.words.front(), s.flag("selected"));
            } else {
                pushButton(screen, r, q(s.words.front()), inkOf(s, kInk), s.flag("pressed"));
            }
            screen.drawn(r, "a button");
        } else if (kind == "field" && s.flag("spectrum")) {
            const QRect r = qrectOf(*s.rect);
            drawColourSpectrum(painter, r);
            screen.drawn(r, "the colour chooser");
        } else if (kind == "field" && s.flag("swatch")) {
            const QRect r = platform::look::boxFace(qrectOf(*s.rect));
            // "to=COLOUR": a gradient's box, fading from its colour to that one.
            const std::string to = s.option("to");
            art.colourBox(painter, r, art.colourOf(s.words.empty() ? std::string() : s.words.front()),
                          to.empty() ? QColor() : art.colourOf(to));
            screen.drawn(r, "a box");
        } else if (kind == "field") {
            // A box as a live edit or drop-down box of that size shows it, its words where the live one lays them;
            // where the class lays one on another frame, the class's place; its face as tall as every box's
            // (platform::look::boxFace), the live box's and the picture's alike. A number's box ("spin") has its
            // spin arrows where a drop-down box has its arrow; one that cannot be used now ("ink=grey") is grey.
            const bool spin = s.flag("spin");
            // An edit the class lays in a box typed into or chosen from (a file's name) is the box's typing
            // part: the box runs on past it to its arrow, as a number's box to its spin arrows.
            const LaidBox box = laidBoxAt(laid, qrectOf(*s.rect), spin || s.flag("editable"));
            const QRect r = platform::look::boxFace(box.window, s.flag("drop") && !box.edit);
            const bool drop = s.flag("drop") || spin;
            const bool greyed = s.option("ink") == "grey";
            if (spin)
                platform::look::spinBox(painter, r);
            else if (drop)
                platform::look::dropBox(painter, r);
            else
                platform::look::editBox(painter, r, greyed ? platform::look::kFace : QColor(Qt::white));
            // Its words where the live control there lays them: the class's edit in its own window, which the
            // face stands round; any other box inside its face.
            const QRect place = box.edit ? platform::look::editPlace(box.window, drop) : platform::look::editPlace(r, drop);
            if (!s.words.empty()) {
                // A box with the keyboard whose words are all selected ("focus=all"), as a dialog opens with
                // the name it proposes.
                const bool chosen = s.option("focus") == "all";
                const QString words = q(s.words.front());
                if (chosen)
                    painter.fillRect(QRect(place.left() + platform::look::kEditMargin - 1, place.top(),
                                           QFontMetrics(platform::look::dialogFont()).horizontalAdvance(words) + 2, place.height()),
                                     QColor(51, 153, 255));
                screen.editWords(place, words, chosen ? QColor(Qt::white) : inkOf(s, platform::look::kBoxInk));
            }
            if (s.flag("caret"))
                drawCaret(painter, s, place);
            screen.drawn(r, "a box");
        } else if (kind == "list") {
            drawList(screen, art, listAsScrolled(s));
        } else if (kind == "radio" || kind == "check") {
            // A mark where the class lays one on some frame stands at the class's corner, on every frame alike.
            const auto atCorner = [&](const CRect& r) { return std::abs(r.left - s.point->x) <= 3 && std::abs(r.top - s.point->y) <= 3; };
            const std::vector<CRect>& laidMarks = kind == "check" ? laid.checkBoxes : laid.radios;
            const auto classMark = std::find_if(laidMarks.begin(), laidMarks.end(), atCorner);
            const auto classRadio = std::find_if(controls.begin(), controls.end(), [&](const LiveControl& c) {
                return kind == "radio" && c.kind == LiveControl::Kind::Radio && atCorner(c.rect);
            });
            std::optional<QRect> laidMark;
            if (classMark != laidMarks.end())
                laidMark.emplace(qrectOf(*classMark));
            else if (classRadio != controls.end())
                laidMark.emplace(qrectOf(classRadio->rect));
            radioOrCheck(screen, at(s), s.words.empty() ? QString() : q(s.words.front()), kind == "radio", s.flag("on"), laidMark,
                         s.option("ink") != "grey", s.number("mark", 13));
        } else if (kind == "group") {
            platform::look::groupFrame(painter, qrectOf(*s.rect), q(s.words.front()), platform::look::dialogFont());
        } else if (kind == "tabs") {
            drawTabs(screen, s);
        } else if (kind == "gallery") {
            drawGallery(screen, art, s);
        } else if (kind == "icon") {
            drawIcon(screen, art, s);
        } else if (kind == "files") {
            drawFiles(screen, art, s);
        } else if (kind == "grid") {
            drawGrid(screen, s);
        } else if (kind == "slot") {
            drawSlot(screen, s);
        } else if (kind == "themesample") {
            drawThemeSample(screen, art, s);
        } else if (kind == "scroll") {
            drawScrollBar(screen, s);
        } else if (kind == "sign") {
            drawMessageSign(screen, s);
        } else if (kind == "pagepreview") {
            drawPagePreview(screen, qrectOf(*s.rect), s.option("parts"), s.flag("upright"));
        } else if (kind == "menu") {
            art.contextMenu(screen, s);
        } else if (kind == "slider") {
            // A trackbar as the live one shows it: "min=", "max=" (0..100 unless given) and its position "at=".
            const QRect r = qrectOf(*s.rect);
            platform::look::SliderSetting setting;
            setting.minimum = s.number("min", 0);
            setting.maximum = s.number("max", 100);
            setting.position = s.number("at", setting.minimum);
            setting.ticFrequency = s.number("ticks", 1);
            setting.style = s.number("ticks", 0) > 0 ? 0 : TBS_NOTICKS;
            platform::look::slider(painter, r, setting);
            screen.drawn(r, "a slider");
        }
    }
}

}  // namespace dialogs
