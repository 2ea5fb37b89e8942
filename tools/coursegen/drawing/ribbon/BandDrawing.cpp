#include "BandDrawing.h"

#include "BandGroups.h"
#include "CourseFaces.h"
#include "DBImage.h"
#include "DrawnIcons.h"
#include "LabelDrawing.h"
#include "OfficeIcons.h"
#include "RibbonPictures.h"
#include "RibbonStates.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cctype>
#include <iterator>

namespace coursegen {

const QColor kNameStrip(204, 220, 242);

namespace {

constexpr int kNameMargin = 3;  // between a group's name and its edges or launcher
const QColor kSeparator(160, 184, 218);
const QColor kNameInk(50, 72, 110);
const QColor kGreyedInk(150, 150, 150);

// Where a group's name goes: centred under the group and within the picture (a band wider than the screen
// keeps the names of its visible groups on it), moved off its launcher where the two would meet.
QRect nameBox(const ribbon::BandGroup& group, QSize size, int stripTop, std::span<const int> launchers, int width)
{
    int left = group.left + kNameMargin;
    int right = std::min<int>(group.right, std::min(size.width(), ribbon::kScreenWidth)) - kNameMargin;
    for (int launcher : launchers) {
        const int centre = (left + right) / 2;
        if (launcher < group.left || launcher >= group.right || centre + width / 2 <= launcher - kNameMargin ||
            centre - width / 2 >= launcher + ribbon::kLauncherSize + kNameMargin)
            continue;
        if (launcher > centre)
            right = launcher - kNameMargin;
        else
            left = launcher + ribbon::kLauncherSize + kNameMargin;
    }
    const int centre = std::clamp((left + right) / 2, left + width / 2, std::max(left + width / 2, right - width / 2));
    return QRect(centre - width / 2, stripTop, width, ribbon::kLauncherSize + 1)
        .intersected(QRect(group.left + 1, 0, group.right - group.left - 2, size.height()));
}

// What a group shows where its band lays no item: the drawing tools' shapes gallery, and the height and width
// boxes of a tool's size group beside its launcher or button. Their commands are reached by the items the
// band lays and the launcher; these make the group read as the program's.
// A box's caption the band sets before the box, right-aligned against it, where the screen sets the caption of
// a box of its own laid there (the table tools' size boxes), so that both read alike; a box's sign (Speaker,
// Icon: a picture of the icon set) the band sets before it likewise.
struct GroupContent {
    const char* background;  // lower case, as the store names it
    enum class Kind { Shapes, SizeBoxes, Caption, Speaker, Icon, GreyedBox } kind;
    QRect area;  // in the band
    const char* words { nullptr };  // a caption's; an icon's name in the set
};
const GroupContent kGroupContents[] {
    {"menu_art\\bk_10.jpg", GroupContent::Kind::Shapes, QRect(6, 8, 120, 60)},
    // The whole of the group between its lines, so that the widest size a slide holds ("17.2 厘米") fits.
    {"menu_art\\bk_10.jpg", GroupContent::Kind::SizeBoxes, QRect(956, 10, 65, 50)},
    {"menu_image\\bk_10.jpg", GroupContent::Kind::SizeBoxes, QRect(898, 10, 116, 50)},
    {"menu_table\\bk_11.jpg", GroupContent::Kind::Caption, QRect(745, 5, 35, 18), "高度："},
    // The monitor group's resolution box, its caption heading the group's column of captions.
    {"menu_ppt07main\\bk_05.jpg", GroupContent::Kind::Caption, QRect(443, 8, 52, 18), "分辨率："},
    // The monitor the show runs on, the list under the resolution's after 幻灯片放映显示于: greyed, as on a
    // machine of one monitor.
    {"menu_ppt07main\\bk_05.jpg", GroupContent::Kind::GreyedBox, QRect(562, 30, 150, ribbon::kBoxLine), "主要监视器"},
    {"menu_table\\bk_11.jpg", GroupContent::Kind::Caption, QRect(745, 31, 35, 18), "宽度："},
    // The animation group's box of effects, named before it.
    {"menu_ppt07main\\bk_04.jpg", GroupContent::Kind::Caption, QRect(64, 18, 46, 20), "动画："},
    // The transition's sound and speed boxes, each after its sign.
    {"menu_ppt07main\\bk_04.jpg", GroupContent::Kind::Speaker, QRect(637, 12, 16, 16)},
    {"menu_ppt07main\\bk_04.jpg", GroupContent::Kind::Icon, QRect(637, 35, 16, 16), "rehearsetimings"},
};

// The shapes the gallery starts with, each an outline on a 10 x 10 grid: lines, rectangles, basic shapes,
// block arrows, a star, a callout and a text box, as its first rows show them.
struct ShapeOutline {
    enum class Kind { Open, Closed, Oval, Rounded } kind;
    std::initializer_list<float> xy;  // Open, Closed: the corners in turn
};
const ShapeOutline kShapes[] {
    {ShapeOutline::Kind::Open, {0, 10, 10, 0}},
    {ShapeOutline::Kind::Open, {0, 5, 10, 5, 7, 2, 10, 5, 7, 8}},
    {ShapeOutline::Kind::Open, {0, 10, 3, 2, 7, 8, 10, 0}},
    {ShapeOutline::Kind::Closed, {0, 0, 10, 0, 10, 10, 0, 10}},
    {ShapeOutline::Kind::Rounded, {}},
    {ShapeOutline::Kind::Oval, {}},
    {ShapeOutline::Kind::Closed, {5, 0, 10, 10, 0, 10}},
    {ShapeOutline::Kind::Closed, {0, 0, 0, 10, 10, 10}},
    {ShapeOutline::Kind::Closed, {3, 0, 10, 0, 7, 10, 0, 10}},
    {ShapeOutline::Kind::Closed, {2, 0, 8, 0, 10, 5, 8, 10, 2, 10, 0, 5}},
    {ShapeOutline::Kind::Closed, {5, 0, 10, 5, 5, 10, 0, 5}},
    {ShapeOutline::Kind::Closed, {0, 3, 6, 3, 6, 0, 10, 5, 6, 10, 6, 7, 0, 7}},
    {ShapeOutline::Kind::Closed, {3, 0, 7, 0, 7, 6, 10, 6, 5, 10, 0, 6, 3, 6}},
    {ShapeOutline::Kind::Closed, {5, 0, 6, 4, 10, 4, 7, 6, 8, 10, 5, 8, 2, 10, 3, 6, 0, 4, 4, 4}},
    {ShapeOutline::Kind::Closed, {0, 0, 10, 0, 10, 7, 5, 7, 2, 10, 3, 7, 0, 7}},
    {ShapeOutline::Kind::Closed, {0, 2, 5, 0, 10, 2, 10, 8, 5, 10, 0, 8}},
    {ShapeOutline::Kind::Closed, {0, 0, 7, 0, 10, 3, 10, 10, 0, 10}},
    {ShapeOutline::Kind::Open, {3, 0, 1, 2, 1, 8, 3, 10}},
};

void drawShape(QPainter& painter, const ShapeOutline& shape, const QRectF& cell)
{
    const QRectF r = cell.adjusted(4, 4, -4, -4);
    auto at = [&](float x, float y) { return QPointF(r.left() + x * r.width() / 10, r.top() + y * r.height() / 10); };
    switch (shape.kind) {
    case ShapeOutline::Kind::Oval:
        painter.drawEllipse(r);
        return;
    case ShapeOutline::Kind::Rounded:
        painter.drawRoundedRect(r, 3, 3);
        return;
    case ShapeOutline::Kind::Open:
    case ShapeOutline::Kind::Closed: {
        QPolygonF corners;
        for (auto xy = shape.xy.begin(); xy + 1 < shape.xy.end(); xy += 2)
            corners << at(xy[0], xy[1]);
        shape.kind == ShapeOutline::Kind::Closed ? painter.drawPolygon(corners) : painter.drawPolyline(corners);
        return;
    }
    }
}

void drawShapes(QPainter& painter, const QRect& area)
{
    constexpr int kCell = 20;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, QColor(252, 253, 255));
    painter.setPen(QColor(180, 198, 224));
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    painter.setPen(QPen(QColor(40, 70, 130), 1.2));
    painter.setBrush(Qt::NoBrush);
    const int columns = area.width() / kCell;
    for (std::size_t k = 0; k < std::size(kShapes); ++k)
        drawShape(painter, kShapes[k], QRectF(area.left() + int(k) % columns * kCell, area.top() + int(k) / columns * kCell, kCell, kCell));
    painter.restore();
}

// A spin box with the sign of its dimension: an arrow between two bars, upright for the height, lying for the
// width; its field holds the size given, empty where none is. The sign is narrow: a narrow group's field still
// holds a size of two figures before the point with its unit.
void drawSizeBox(QPainter& painter, const QRect& row, bool height, const QString& size)
{
    const QRect sign(row.left(), row.top() + (row.height() - 14) / 2, 10, 14);
    painter.save();
    painter.setPen(QPen(kNameInk, 1));
    const QPoint a = height ? QPoint(sign.center().x(), sign.top() + 1) : QPoint(sign.left() + 1, sign.center().y());
    const QPoint b = height ? QPoint(sign.center().x(), sign.bottom() - 1) : QPoint(sign.right() - 1, sign.center().y());
    painter.drawLine(a, b);
    const QPoint across = height ? QPoint(4, 0) : QPoint(0, 4);
    painter.drawLine(a - across, a + across);
    painter.drawLine(b - across, b + across);
    painter.restore();
    drawValueField(painter, QRect(sign.right() + 2, row.top(), row.right() - sign.right() - 2, row.height()), size,
                   kNameInk, false);
}

void drawGroupContents(QPainter& painter, const std::string& background)
{
    std::string name = background;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    for (const GroupContent& content : kGroupContents) {
        if (name != content.background)
            continue;
        if (content.kind == GroupContent::Kind::Shapes) {
            drawShapes(painter, content.area);
        } else if (content.kind == GroupContent::Kind::Caption) {
            painter.setPen(kNameInk);
            drawFittedText(painter, content.area, QString::fromUtf8(content.words), kSmallestLetters,
                           Qt::AlignRight | Qt::AlignVCenter);
        } else if (content.kind == GroupContent::Kind::GreyedBox) {
            drawValueBox(painter, content.area, QString::fromUtf8(content.words), kGreyedInk);
            drawDropDownArrow(painter, valueBoxArrowOf(content.area), kGreyedInk);
        } else if (content.kind == GroupContent::Kind::Speaker) {
            drawSoundIcon(painter, content.area);
        } else if (content.kind == GroupContent::Kind::Icon) {
            painter.drawImage(content.area, OfficeIcons::installed().picture(content.words, IconSize::Small));
        } else {
            // Blank: the band is one picture for every question; a frame draws the selected object's size over it.
            drawSizeBoxes(painter, content.area, QString(), QString());
        }
    }
}

}  // namespace

void drawBandGroups(QPainter& painter, const std::string& background, QSize size, int nameStripTop,
                    std::span<const int> launchers)
{
    drawGroupContents(painter, background);
    const auto groups = ribbon::bandGroupsOf(background);
    for (const ribbon::BandGroup& group : groups) {
        if (group.left >= size.width())
            continue;
        const int right = std::min<int>(group.right, size.width());
        painter.fillRect(QRect(group.left + 1, nameStripTop, right - group.left - 2, size.height() - nameStripTop - 2),
                         kNameStrip);
        if (right < size.width() - 1)
            painter.fillRect(QRect(right - 1, 3, 1, size.height() - 6), kSeparator);
        const QString name = QString::fromUtf8(group.name);
        const int width = QFontMetrics(setText(QRect(0, 0, 400, 20), name, kSmallestLetters).font).horizontalAdvance(name);
        painter.setPen(kNameInk);
        drawFittedText(painter, nameBox(group, size, nameStripTop, launchers, width), name, kSmallestLetters);
    }
}

QRect sizeBoxesOn(const std::string& background)
{
    std::string name = CDBImage::LowerName(background);
    if (!name.ends_with(".jpg"))
        name += ".jpg";
    for (const GroupContent& content : kGroupContents)
        if (content.kind == GroupContent::Kind::SizeBoxes && name == content.background)
            return content.area;
    return {};
}

void drawSizeBoxes(QPainter& painter, const QRect& area, const QString& height, const QString& width)
{
    const int rowHeight = 20;
    drawSizeBox(painter, QRect(area.left(), area.top(), area.width(), rowHeight), true, height);
    drawSizeBox(painter, QRect(area.left(), area.top() + rowHeight + 6, area.width(), rowHeight), false, width);
}

void drawLauncherSign(QPainter& painter, const QRect& face, const QColor& ink)
{
    const QRect box = face.adjusted(3, 3, -5, -5);
    painter.save();
    painter.setPen(QPen(ink, 1));
    painter.drawLine(box.topLeft(), box.topRight());
    painter.drawLine(box.topLeft(), box.bottomLeft());
    const QPoint tip = box.bottomRight() + QPoint(1, 1);
    const QPoint from = box.center();
    painter.drawLine(from, tip);
    painter.drawLine(tip, tip - QPoint(3, 0));
    painter.drawLine(tip, tip - QPoint(0, 3));
    painter.restore();
}

}  // namespace coursegen
