#include "RibbonPictures.h"

#include "BandGroups.h"
#include "BkDialog.h"
#include "MenuHeadings.h"
#include "PictureScale.h"

#include <QFont>
#include <QPainter>
#include <QRect>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <set>
#include <string_view>

namespace ribbon {

namespace {

constexpr int kDefaultWidth = 40;
constexpr int kDefaultHeight = 20;
constexpr int kMenuEntryWidth = 180;  // an entry of a menu that lists its entries one under another
constexpr int kBandReach = 160;       // the most a small button of a tab's band reaches across
constexpr int kMenuLineStep = 40;     // the most a menu's lines of words lie apart
constexpr int kRowTolerance = 8;      // items whose tops differ by less share a row
constexpr int kUnbounded = 1 << 20;
constexpr int kLargeButton = 40;     // a tab's large button stands at least this high above the band's foot
constexpr int kLineHeight = 16;      // the least height that holds a line of words
constexpr int kTallestItem = 100;    // an item stops here, save a gallery's cell (as high as its rows' pitch)
constexpr int kLargeButtonWidth = 52;  // a tab's large button: its icon over two short lines of words
constexpr int kFootTolerance = 3;     // an item whose top lies this close to the band's foot stands on it
constexpr int kStepWobble = 3;       // a gallery's steps, rounded where its pictures were cut, differ by this much
constexpr int kUnknownHeight = -1;   // nothing below or above an item tells how high it is

bool sameRow(const ItemPlace& a, const ItemPlace& b)
{
    return std::abs(a.y - b.y) < kRowTolerance;
}

// A menu: every item in one column, lines of words one under another (where every entry is taller, they
// are pictures or commands with a description, which keep the small button's width).
bool isList(const std::vector<ItemPlace>& items)
{
    int line = kUnbounded;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].x != items.front().x)
            return false;
        if (i > 0)
            line = std::min(line, std::abs(items[i].y - items[i - 1].y));
    }
    return line <= kMenuLineStep;
}

// The step from the nearest item before `i` along one axis among `others` (the items of its row, or of its
// column), when that step repeats the one before it: the item ends a regular gallery row or column.
int regularStepBefore(std::vector<int> before, int at)
{
    std::sort(before.begin(), before.end());
    if (before.size() < 2)
        return kUnbounded;
    const int last = at - before[before.size() - 1];
    const int previous = before[before.size() - 1] - before[before.size() - 2];
    return std::abs(last - previous) <= kStepWobble ? last : kUnbounded;
}

bool standsOnFoot(const ItemPlace& item)
{
    return item.y >= kBandFoot - kFootTolerance;
}

// How far an item of a tab's band with nothing close beside it reaches: a large button (one starting on the
// band's first line with nothing under it down to the foot) as wide as a large button; a small one as far as
// its words may need, within its group.
int bandReach(const std::vector<ItemPlace>& items, std::size_t i)
{
    const bool large = items[i].y < kLineHeight &&
                       std::none_of(items.begin(), items.end(), [&](const ItemPlace& other) {
                           return other.y >= items[i].y + kRowTolerance && !standsOnFoot(other) &&
                                  other.x >= items[i].x - kLineHeight && other.x < items[i].x + kBandReach;
                       });
    if (large)
        return kLargeButtonWidth;
    // A small one stops before the next column of items, within its group.
    int reach = kBandReach;
    for (const ItemPlace& other : items)
        if (!standsOnFoot(other) && other.x > items[i].x + kDefaultWidth)
            reach = std::min(reach, other.x - items[i].x - 1);
    return reach;
}

// Up to the next item of the same row; the last of a regular gallery run as wide as the step before it; an
// entry of a menu (one of a column of entries) as wide as a menu entry, one standing under a gallery as wide as the
// gallery, an item of a tab's band as far as its neighbours let it (see narrowToNeighbours), as far as the
// room lets it; anything else as wide as a small button.
std::vector<int> widthsOf(const std::vector<ItemPlace>& items, bool column, bool band, int room, int entryRoom)
{
    std::vector<int> widths(items.size(), kDefaultWidth);
    std::vector<bool> alone(items.size(), false);
    std::vector<int> stepBefore(items.size(), kUnbounded);  // from the item before it in its row
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The launchers along a band's foot share a line but not a row: each is a small square.
        if (band && standsOnFoot(items[i])) {
            widths[i] = kLauncherSize;
            continue;
        }
        int right = kUnbounded;
        std::vector<int> left;
        for (std::size_t j = 0; j < items.size(); ++j)
            if (j != i && sameRow(items[i], items[j]) && !(band && standsOnFoot(items[j]))) {
                if (items[j].x > items[i].x)
                    right = std::min(right, items[j].x - items[i].x);
                else if (items[j].x < items[i].x)
                    left.push_back(items[j].x);
            }
        if (!left.empty())
            stepBefore[i] = items[i].x - *std::max_element(left.begin(), left.end());
        const int step = regularStepBefore(left, items[i].x);
        if (step != kUnbounded && (right == kUnbounded || right > step + kStepWobble))
            widths[i] = std::clamp(step - 1, 4, 160);
        else if (right != kUnbounded && !(band && right - 1 > kBandReach))
            widths[i] = std::clamp(right - 1, 4, 160);
        else
            alone[i] = true;
    }
    int galleryRight = 0;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (!alone[i])
            galleryRight = std::max(galleryRight, items[i].x + widths[i]);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!alone[i])
            continue;
        const bool underGallery = std::all_of(items.begin(), items.end(), [&](const ItemPlace& other) {
            return other.x <= items[i].x || other.y <= items[i].y - kRowTolerance;
        });
        const bool stacked = std::any_of(items.begin(), items.end(), [&](const ItemPlace& other) {
            return &other != &items[i] && other.x == items[i].x;
        });
        // The last of two buttons side by side is as wide as the first, and so is the last cell of a gallery's
        // short row, though cells of the rows above stand over it.
        widths[i] = band                        ? bandReach(items, i)
                  : stepBefore[i] != kUnbounded ? stepBefore[i] - 1
                  : column || stacked           ? std::max(kDefaultWidth, std::min(kMenuEntryWidth, entryRoom - items[i].x))
                  : underGallery && galleryRight - items[i].x > kDefaultWidth ? galleryRight - items[i].x
                                                                              : kDefaultWidth;
    }
    // Nothing runs past the screen's right edge where the item's place leaves it room.
    for (std::size_t i = 0; i < items.size(); ++i)
        widths[i] = std::clamp(widths[i], 4, std::max({4, std::min(widths[i], kDefaultWidth), room - items[i].x}));
    return widths;
}

// How high the last item of a column stands: the step its rows keep. A menu's single column of entries as
// high as words and an icon keeps that step for its last entry too when a separator's wider gap parts it
// from the others (the gap is no part of the entry).
int columnEndStep(const std::vector<ItemPlace>& items, std::size_t i, std::vector<int> above)
{
    const int regular = regularStepBefore(above, items[i].y);
    const bool singleColumn = std::all_of(items.begin(), items.end(), [&](const ItemPlace& item) {
        return item.x == items[i].x;
    });
    if (regular != kUnbounded || !singleColumn || above.size() < 2)
        return regular;
    std::sort(above.begin(), above.end());
    const int last = items[i].y - above[above.size() - 1];
    const int previous = above[above.size() - 1] - above[above.size() - 2];
    return last > previous && previous > kDefaultHeight ? previous : kUnbounded;
}

// Down to the next item below that shares some of its columns (one that starts well left of it is held
// back by it, not the other way round); the last of a regular gallery column as high as the step above it; a menu's
// entry no higher than the step from the entry above, so that the gap before a separator or a heading is not
// taken for part of it. On a tab's band an item with nothing under it is a large button: it reaches down to
// the band's foot, where the groups' names and launchers sit.
int heightOf(const std::vector<ItemPlace>& items, std::size_t i, int width, bool list, int foot)
{
    int below = kUnbounded;
    std::vector<int> above;
    for (std::size_t j = 0; j < items.size(); ++j) {
        // A launcher on the band's foot is no item below: it stands in the line of the groups' names.
        if (j == i || items[j].x >= items[i].x + width || items[i].x >= items[j].x + kDefaultWidth ||
            (foot > 0 && standsOnFoot(items[j])))
            continue;
        if (items[j].y >= items[i].y + kRowTolerance && items[j].x >= items[i].x - kLineHeight)
            below = std::min(below, items[j].y - items[i].y);
        else if (items[j].y <= items[i].y - kRowTolerance)
            above.push_back(items[j].y);
    }
    if (list && !above.empty())
        below = std::min(below, items[i].y - *std::max_element(above.begin(), above.end()));
    else if (below == kUnbounded && foot - items[i].y >= kLargeButton)
        below = foot - items[i].y;
    else if (below == kUnbounded)
        below = columnEndStep(items, i, above);
    return below != kUnbounded ? std::clamp(below - 1, 4, kTallestItem) : kUnknownHeight;
}

// The step between a gallery's rows that most of them keep: the rows a heading or a gap parts are no taller.
int rowPitch(const std::vector<ItemPlace>& items)
{
    std::vector<int> tops;
    for (const ItemPlace& item : items) {
        const bool rowMate = std::any_of(items.begin(), items.end(), [&](const ItemPlace& other) {
            return &other != &item && sameRow(other, item);
        });
        if (rowMate && std::none_of(tops.begin(), tops.end(), [&](int top) { return std::abs(top - item.y) < kRowTolerance; }))
            tops.push_back(item.y);
    }
    std::sort(tops.begin(), tops.end());
    std::map<int, int> steps;
    for (std::size_t k = 1; k < tops.size(); ++k)
        ++steps[tops[k] - tops[k - 1]];
    int pitch = kUnbounded, seen = 1;
    for (const auto& [step, count] : steps)
        if (count > seen) {
            pitch = step;
            seen = count;
        }
    // Three rows of a gallery's cells (three or more each), a heading's gap above the second: no step
    // repeats, and the rows stand the smaller one apart.
    const bool gallery = std::all_of(tops.begin(), tops.end(), [&](int top) {
        return std::count_if(items.begin(), items.end(), [&](const ItemPlace& item) { return std::abs(top - item.y) < kRowTolerance; }) >= 3;
    });
    if (pitch == kUnbounded && tops.size() == 3 && steps.size() == 2 && gallery)
        pitch = steps.begin()->first;
    return pitch;
}

// An item ends where the next one to its right begins when the two stand side by side for some of their
// height, though their tops differ: a small button beside a large one, a row beside a taller box. Before the
// heights are known (`firstLine`), only a neighbour whose top lies within the item's first line counts.
void narrowToNeighbours(const std::vector<ItemPlace>& items, std::vector<QSize>& sizes, bool firstLine)
{
    for (std::size_t i = 0; i < items.size(); ++i)
        for (std::size_t j = 0; j < items.size(); ++j) {
            if (items[j].x <= items[i].x + kRowTolerance / 2)
                continue;
            const bool sideBySide = firstLine ? items[j].y >= items[i].y - kRowTolerance / 2 && items[j].y < items[i].y + kLineHeight
                                              : items[j].y < items[i].y + sizes[i].height() && items[i].y < items[j].y + sizes[j].height();
            if (sideBySide && items[j].x - items[i].x - 1 < sizes[i].width())
                sizes[i].setWidth(std::max(4, items[j].x - items[i].x - 1));
        }
}

// Shrinks the item that starts first (higher, or further left on the same line) until it ends before the
// other one begins, so that no two items overlap.
void separate(const std::vector<ItemPlace>& items, std::vector<QSize>& sizes)
{
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t a = 0; a < items.size(); ++a)
            for (std::size_t b = 0; b < items.size(); ++b) {
                if (a == b)
                    continue;
                const QRect ra(items[a].x, items[a].y, sizes[a].width(), sizes[a].height());
                const QRect rb(items[b].x, items[b].y, sizes[b].width(), sizes[b].height());
                if (!ra.intersects(rb))
                    continue;
                // Cutting a face below a line's height would leave no room for its words: narrow it instead.
                const bool narrows = items[b].x > items[a].x && items[b].x - items[a].x >= 4;
                if (items[b].y > items[a].y && items[b].y - items[a].y >= 4 &&
                    (items[b].y - items[a].y >= kLineHeight || !narrows)) {
                    sizes[a].setHeight(items[b].y - items[a].y);
                    changed = true;
                } else if (narrows) {
                    sizes[a].setWidth(items[b].x - items[a].x);
                    changed = true;
                }
            }
    }
}

// A gallery's section of one cell (an effects gallery's "none" choice) above its rows of cells is a cell as
// they are: reaching down to the next row, it would cover the next section's heading in the gap between.
void fitLoneCells(const std::vector<ItemPlace>& items, int pitch, std::vector<QSize>& sizes)
{
    for (std::size_t i = 0; i < items.size(); ++i) {
        const bool alone = std::none_of(items.begin(), items.end(), [&](const ItemPlace& other) {
            return &other != &items[i] && sameRow(other, items[i]);
        });
        if (!alone)
            continue;
        for (std::size_t j = 0; j < items.size(); ++j) {
            const bool cellBelow = items[j].x == items[i].x && items[j].y >= items[i].y + pitch &&
                                   std::any_of(items.begin(), items.end(), [&](const ItemPlace& other) {
                                       return &other != &items[j] && sameRow(other, items[j]);
                                   });
            if (!cellBelow)
                continue;
            sizes[i] = QSize(std::min(sizes[i].width(), sizes[j].width()), std::min(sizes[i].height(), pitch - 1));
            break;
        }
    }
}

// The most each item may be high so that it ends clear of the heading bands below it: an item stops short of
// the next band; and where the gallery's rows stand a heading apart (one section a row), every cell of its
// rows is as high as the narrowest such step leaves, the last row's too, so the rows keep one height.
std::vector<int> headingRoom(const std::vector<ItemPlace>& items, std::span<const int> headings, int pitch)
{
    std::vector<int> room(items.size(), kUnbounded);
    if (headings.empty())
        return room;
    const auto hasRowMate = [&](const ItemPlace& item) {
        return std::any_of(items.begin(), items.end(), [&](const ItemPlace& other) { return &other != &item && sameRow(other, item); });
    };
    const auto clearOfBand = [](int headingTop, int top) { return headingTop - kMenuHeadingHeight - 2 - top; };
    int headedStep = kUnbounded;
    bool pitchHeaded = false;
    for (const ItemPlace& item : items) {
        if (!hasRowMate(item))
            continue;
        for (const ItemPlace& next : items) {
            const int step = next.y - item.y;
            const bool nextRow = step >= kRowTolerance && hasRowMate(next) &&
                                 std::none_of(items.begin(), items.end(), [&](const ItemPlace& between) {
                                     return between.y - item.y >= kRowTolerance && next.y - between.y >= kRowTolerance;
                                 });
            if (!nextRow || std::find(headings.begin(), headings.end(), next.y) == headings.end())
                continue;
            headedStep = std::min(headedStep, step);
            pitchHeaded = pitchHeaded || std::abs(step - pitch) < kRowTolerance;
        }
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        for (const int top : headings)
            if (top - items[i].y >= kRowTolerance)
                room[i] = std::min(room[i], std::max(4, clearOfBand(top, items[i].y)));
        if (pitchHeaded && hasRowMate(items[i]))
            room[i] = std::min(room[i], clearOfBand(headedStep, 0));
    }
    return room;
}

}  // namespace

PanelGeometry panelGeometry(const std::vector<ItemPlace>& items, int room, bool band, int entryRoom,
                            const std::map<std::size_t, int>& heightCaps, std::span<const int> headings)
{
    PanelGeometry geometry;
    const bool list = isList(items);
    const bool column = std::all_of(items.begin(), items.end(), [&](const ItemPlace& item) {
        return item.x == items.front().x;
    });
    std::vector<int> widths = widthsOf(items, column, band, room, entryRoom);
    if (!list) {
        // Each a line high for now: the heights below depend on how far the items reach across.
        std::vector<QSize> lines;
        for (int width : widths)
            lines.emplace_back(width, kDefaultHeight);
        narrowToNeighbours(items, lines, true);
        for (std::size_t i = 0; i < items.size(); ++i)
            widths[i] = lines[i].width();
    }
    const int pitch = band || list ? kUnbounded : rowPitch(items);
    const std::vector<int> clearOfHeadings = headingRoom(items, band || list ? std::span<const int>() : headings, pitch);
    for (std::size_t i = 0; i < items.size(); ++i) {
        int height = band && standsOnFoot(items[i]) ? kLauncherSize : heightOf(items, i, widths[i], list, band ? kBandFoot : 0);
        const bool inRow = std::any_of(items.begin(), items.end(), [&](const ItemPlace& other) {
            return &other != &items[i] && sameRow(other, items[i]);
        });
        // A grid too fine for words (a palette's swatches) keeps its pitch too: a heading's gap is no swatch.
        const bool pitched = inRow && pitch != kUnbounded && (pitch - 1 >= kLineHeight || pitch < kDefaultHeight);
        // A cell of a gallery's last rows is as high as the gallery's rows are.
        if (height == kUnknownHeight)
            height = pitched ? pitch - 1 : kDefaultHeight;
        if (pitched)
            height = height >= kTallestItem ? pitch - 1 : std::min(height, pitch - 1);
        // Nothing above a band's foot reaches into the line of its groups' names.
        if (band && !standsOnFoot(items[i]))
            height = std::min(height, std::max(4, kBandFoot - items[i].y - 1));
        if (const auto cap = heightCaps.find(i); cap != heightCaps.end())
            height = std::min(height, cap->second);
        height = std::min(height, clearOfHeadings[i]);
        geometry.items.emplace_back(widths[i], height);
    }
    if (!list)
        narrowToNeighbours(items, geometry.items, false);
    if (!band && !list && pitch != kUnbounded && pitch - 1 >= kLineHeight)
        fitLoneCells(items, pitch, geometry.items);
    separate(items, geometry.items);
    int right = 20, bottom = 20;
    for (std::size_t i = 0; i < items.size(); ++i) {
        right = std::max(right, items[i].x + geometry.items[i].width() + 2);
        bottom = std::max(bottom, items[i].y + geometry.items[i].height() + 2);
    }
    geometry.background = QSize(right, bottom);
    return geometry;
}

bool isLauncher(const PanelRow& row, const ItemPlace& item)
{
    return isBand(row) && standsOnFoot(item);
}

bool isBand(const PanelRow& row)
{
    return row.templateId == CBkDialog::IDD_CHILD_PANEL || row.level == 1;
}

namespace {

// How wide a panel may grow before it runs off the screen's right edge. A drop-down gallery that would run
// past it opens shifted left to end there (CBkDialog::LeftOnScreen), so its cells keep their size.
int roomOf(const PanelRow& row)
{
    const bool gallery = !isBand(row) && std::any_of(row.layout.begin(), row.layout.end(),
                                                     [](const Segment& segment) { return segment.kind == Segment::Grid; });
    return kScreenWidth - 2 - (gallery ? 0 : std::max(0, int(row.dx)));
}

// How wide a menu's entries may grow: not under the sub-menus they open beside the menu (the drop-down an
// open callback keeps or shows before its target is the target's parent).
int entryRoomOf(const RibbonModel& model, const PanelRow& row)
{
    int room = roomOf(row);
    if (isBand(row))
        return room;
    for (const OpenRow& open : model.opens) {
        const bool parent = open.keep2 == row.slot || std::find(open.show.begin(), open.show.end(), row.slot) != open.show.end();
        if (!parent || open.target == row.slot)
            continue;
        for (const PanelRow& sub : model.panels)
            if (sub.slot == open.target && sub.dx > row.dx)
                room = std::min(room, sub.dx - row.dx - 2);
    }
    return room;
}

bool isTabPanel(const PanelRow& row)
{
    return row.templateId == CBkDialog::IDD_CHILD_PANEL;
}

}  // namespace

QRect menuHeadingBand(int sectionTop, int menuWidth)
{
    const int top = std::max(0, sectionTop - kMenuHeadingHeight - 1);
    return QRect(1, top, menuWidth - 2, sectionTop - 1 - top);
}

QImage menuHeadingPicture(QSize size, const QString& words, int scale)
{
    const QSize logical = size.expandedTo(QSize(1, 1));
    QImage band = platform::scaledCanvas(logical, QImage::Format_RGB32, scale);
    band.fill(kHeadingTint);
    QPainter painter(&band);
    painter.fillRect(QRect(0, logical.height() - 1, logical.width(), 1), kHeadingRule);
    QFont font = painter.font();
    font.setPixelSize(13);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(kHeadingInk);
    painter.drawText(QRect(QPoint(0, 0), logical).adjusted(6, 0, -4, 0), Qt::AlignLeft | Qt::AlignVCenter, words);
    return band;
}

int loweredBy(const RibbonModel& model, const PanelRow& row)
{
    if (!isTabPanel(row))
        return 0;
    for (const PanelRow& first : model.panels)
        if (isTabPanel(first) && std::string_view(first.key) == "01")
            return std::max(0, int(row.dy) - int(first.dy));
    return 0;
}

QPoint panelCorner(const PanelRow& row, QSize size)
{
    if (isBand(row))
        return QPoint(row.dx, row.dy);
    if (scrollsOnStage(row, size))
        return QPoint(CBkDialog::LeftOnScreen(row.dx, size.width() + CBkDialog::kScrollStripWidth, kScreenWidth), row.dy);
    return QPoint(CBkDialog::LeftOnScreen(row.dx, size.width(), kScreenWidth),
                  row.dy - CBkDialog::RiseToFit(row.dy, size.height(), kStageHeight));
}

namespace {

// How far a box on a band reaches: to the next item right of it that shares its line, within its group.
int boxReach(const std::vector<ItemPlace>& items, std::size_t i, std::span<const BandGroup> groups)
{
    int right = items[i].x + kBandReach;
    for (const BandGroup& group : groups)
        if (group.left <= items[i].x && items[i].x < group.right)
            right = std::min(right, group.right - 2);
    for (const ItemPlace& other : items)
        if (other.shown && !standsOnFoot(other) && other.x > items[i].x && std::abs(other.y - items[i].y) < kBoxLine)
            right = std::min(right, other.x - 1);
    return right - items[i].x;
}

// A row's geometry from its items as its layout places them (one expansion serves the sizes, the boxes' reach
// and the row's set width).
PanelGeometry placedRowGeometry(const RibbonModel& model, const PanelRow& row, const std::vector<ItemPlace>& places,
                                std::map<std::size_t, int> heightCaps)
{
    // The shortened items' heights bound them before their neighbours are fitted: an entry beside a
    // shortened cell keeps the width the cell no longer covers.
    for (const auto& [k, height] : row.shortened)
        if (k >= 1) {
            const auto [it, fresh] = heightCaps.emplace(std::size_t(k - 1), height);
            it->second = std::min(it->second, int(height));
        }
    std::vector<int> headings;
    for (const MenuHeading& heading : menuHeadingsOf(model, row))
        headings.push_back(heading.top);
    PanelGeometry geometry =
        panelGeometry(places, roomOf(row), isBand(row), entryRoomOf(model, row), heightCaps, headings);
    for (const short k : row.boxes)
        if (k >= 1 && std::size_t(k) <= geometry.items.size()) {
            QSize& box = geometry.items[std::size_t(k - 1)];
            box.setHeight(std::min(box.height(), kBoxLine));
            // A box heading its group's column is no large button: its field reaches across its group.
            if (isBand(row) && box.width() == kLargeButtonWidth)
                box.setWidth(std::max(box.width(), boxReach(places, std::size_t(k - 1),
                                                            bandGroupsOf(backgroundOf(row, model.mainFolder)))));
        }
    for (const auto& [k, width] : row.narrowed)
        if (k >= 1 && std::size_t(k) <= geometry.items.size()) {
            QSize& item = geometry.items[std::size_t(k - 1)];
            item.setWidth(std::min<int>(item.width(), width));
        }
    if (row.width > 0)
        for (std::size_t i = 0; i < places.size() && i < geometry.items.size(); ++i)
            geometry.items[i].setWidth(std::max(4, row.width - places[i].x - 2));
    geometry.background = geometry.background.expandedTo(QSize(row.width, row.height));
    return geometry;
}

}  // namespace

PanelGeometry rowGeometry(const RibbonModel& model, const PanelRow& row)
{
    return rowGeometry(model, row, {});
}

PanelGeometry rowGeometry(const RibbonModel& model, const PanelRow& row, std::map<std::size_t, int> heightCaps)
{
    return placedRowGeometry(model, row, expandLayout(row, model.mainFolder), std::move(heightCaps));
}

namespace {

// The store looks names up without regard to case.
std::string keyOf(std::string name)
{
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return name;
}

// The items of the ribbons' bands whose click opens a drop-down: a split button or a box with its arrow. The
// ribbons that share a picture draw it alike, so an item shows its arrow only where every band naming it
// opens a drop-down with it.
std::set<std::string> bandDropDownOpeners(std::span<const RibbonModel* const> sharing)
{
    std::map<std::string, bool> opens;
    for (const RibbonModel* model : sharing)
        for (const PanelRow& row : model->panels) {
            if (!isBand(row))
                continue;
            const std::vector<ItemPlace> items = expandLayout(row, model->mainFolder);
            for (std::size_t k = 0; k < items.size(); ++k) {
                const bool opening = std::any_of(row.openers.begin(), row.openers.end(), [&](const Opener& opener) {
                    return opener.click != keepDefault && opener.item == int(k + 1);
                });
                const auto [it, fresh] = opens.emplace(keyOf(items[k].picture), opening);
                it->second = it->second && opening;
            }
        }
    std::set<std::string> opening;
    for (const auto& [picture, opensDropDown] : opens)
        if (opensDropDown)
            opening.insert(picture);
    return opening;
}

// The entries of the ribbons' menus that open a sub-menu while the pointer rests on them.
std::set<std::string> submenuOpeners(std::span<const RibbonModel* const> sharing)
{
    std::set<std::string> opening;
    for (const RibbonModel* model : sharing)
        for (const PanelRow& row : model->panels) {
            if (isBand(row))
                continue;
            const std::vector<ItemPlace> items = expandLayout(row, model->mainFolder);
            for (const Opener& opener : row.openers)
                if (opener.hover && opener.hover != keepDefault && opener.item >= 1 && std::size_t(opener.item) <= items.size())
                    opening.insert(keyOf(items[std::size_t(opener.item - 1)].picture));
        }
    return opening;
}

// How wide an item of a band may grow: up to the next item that stands beside it for some of its height, within
// its group (clear of the line before the next group) and the screen.
int roomBeside(const std::vector<ItemPlace>& items, const std::vector<QSize>& sizes, std::size_t i,
               std::span<const BandGroup> groups)
{
    int right = kScreenWidth - 2;
    for (const BandGroup& group : groups)
        if (group.left <= items[i].x && items[i].x < group.right)
            right = std::min(right, group.right - 2);
    for (std::size_t j = 0; j < items.size(); ++j)
        if (j != i && !standsOnFoot(items[j]) && items[j].x > items[i].x && items[j].y < items[i].y + sizes[i].height() &&
            items[i].y < items[j].y + sizes[j].height())
            right = std::min(right, items[j].x - 1);
    return std::max(int(sizes[i].width()), right - items[i].x);
}

}  // namespace

std::vector<PictureSpec> panelPictures(const RibbonModel& model, std::span<const RibbonModel* const> sharing)
{
    const RibbonModel* const alone[] = {&model};
    if (sharing.empty())
        sharing = alone;
    // An item picture takes the smallest size any panel naming it gives it, so it overlaps nothing in any
    // of them; a background then holds every item of every panel built on it at those sizes.
    // A launcher in any of them is drawn as one (and sized as one) in all.
    // A band a ribbon names after an earlier one named it shows the earlier one's groups (one picture per
    // name), so its items take the sizes that band gives them; its own places size only a picture no
    // earlier band names.
    std::map<std::string, QSize> itemSizes;
    std::map<std::string, int> itemRooms;
    std::set<std::string> launchers;
    std::set<std::string> bandsSized;
    std::vector<std::pair<const RibbonModel*, const PanelRow*>> laterBands;
    // Sized once each panel alone, then again with every picture no higher than that first pass left it: a
    // picture is one for all panels naming it, so a neighbour another panel keeps shorter narrows no entry.
    std::map<std::string, QSize> firstPass;
    auto sizeRow = [&](const RibbonModel& sized, const PanelRow& row, bool onlyUnsized) {
        const std::vector<ItemPlace> items = expandLayout(row, sized.mainFolder);
        std::map<std::size_t, int> sharedHeights;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (const auto shared = firstPass.find(keyOf(items[i].picture)); shared != firstPass.end())
                sharedHeights[i] = shared->second.height();
        const PanelGeometry geometry = placedRowGeometry(sized, row, items, std::move(sharedHeights));
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (!items[i].shown)
                continue;
            if (isLauncher(row, items[i]))
                launchers.insert(keyOf(items[i].picture));
            const auto [it, fresh] = itemSizes.emplace(keyOf(items[i].picture), geometry.items[i]);
            if (!fresh && !onlyUnsized)
                it->second = it->second.boundedTo(geometry.items[i]);
            if (isBand(row) && !isLauncher(row, items[i])) {
                const int room = roomBeside(items, geometry.items, i, bandGroupsOf(backgroundOf(row, sized.mainFolder)));
                const auto [kept, first] = itemRooms.emplace(keyOf(items[i].picture), room);
                if (!first)
                    kept->second = std::min(kept->second, room);
            }
        }
    };
    auto sizeAll = [&] {
        itemSizes.clear();
        itemRooms.clear();
        launchers.clear();
        bandsSized.clear();
        laterBands.clear();
        for (const RibbonModel* sized : sharing) {
            std::set<std::string> ownBands;
            for (const PanelRow& row : sized->panels) {
                const std::string background = keyOf(backgroundOf(row, sized->mainFolder));
                if (isBand(row) && bandsSized.contains(background)) {
                    laterBands.emplace_back(sized, &row);
                    continue;
                }
                if (isBand(row))
                    ownBands.insert(background);
                sizeRow(*sized, row, false);
            }
            bandsSized.merge(ownBands);
        }
        for (const auto& [sized, row] : laterBands)
            sizeRow(*sized, *row, true);
    };
    sizeAll();
    firstPass = itemSizes;
    sizeAll();
    std::map<std::string, QSize> backgrounds;
    for (const RibbonModel* sized : sharing)
        for (const PanelRow& row : sized->panels) {
            if (std::any_of(laterBands.begin(), laterBands.end(), [&](const auto& later) { return later.second == &row; }))
                continue;
            QSize background(20, 20);
            for (const ItemPlace& item : expandLayout(row, sized->mainFolder)) {
                if (!item.shown)
                    continue;
                const QSize size = itemSizes.at(keyOf(item.picture));
                background = background.expandedTo(QSize(item.x + size.width() + 2, item.y + size.height() + 2));
            }
            background = background.expandedTo(QSize(row.width, row.height));
            // A band holds its groups' names under its items; one hung lower than the first tab's ends on
            // the same line (the animation tab's hangs three pixels lower), so the slide's panes stay put.
            if (isBand(row))
                background = background.expandedTo(
                    QSize(background.width(), kBandFoot + kGroupNameLine - loweredBy(*sized, row)));
            QSize& kept = backgrounds[keyOf(backgroundOf(row, sized->mainFolder))];
            kept = kept.expandedTo(background);
        }
    // A tab panel fills the whole band under the tab row, as wide as the screen and down to the first tab's
    // foot, so that a frame's own ribbon hides the first tab its screenshot shows beneath it.
    for (const RibbonModel* sized : sharing) {
        int band = 0;
        for (const PanelRow& row : sized->panels)
            if (isTabPanel(row) && std::string_view(row.key) == "01")
                band = backgrounds[keyOf(backgroundOf(row, sized->mainFolder))].height();
        for (const PanelRow& row : sized->panels)
            if (isTabPanel(row)) {
                QSize& kept = backgrounds[keyOf(backgroundOf(row, sized->mainFolder))];
                kept = kept.expandedTo(QSize(kScreenWidth - std::max(0, int(row.dx)), band - loweredBy(*sized, row)));
            }
    }
    const std::set<std::string> dropDownOpeners = bandDropDownOpeners(sharing);
    const std::set<std::string> subMenuOpeners = submenuOpeners(sharing);
    std::vector<PictureSpec> pictures;
    std::set<std::string> named;
    std::set<std::string> sizePickerCells;
    auto add = [&](std::string name, QSize size, std::string caption, bool launcher = false, bool opens = false,
                   bool opensSubmenu = false, int room = 0) {
        if (named.insert(keyOf(name)).second)
            pictures.push_back({.name = std::move(name), .size = size, .caption = std::move(caption), .launcher = launcher,
                                .opensDropDown = opens, .opensSubmenu = opensSubmenu,
                                .room = room > 0 ? std::max(room, size.width()) : 0});
    };
    for (const PanelRow& row : model.panels) {
        const std::string background = backgroundOf(row, model.mainFolder);
        add(background, backgrounds[keyOf(background)], positionOf(row));
        if (isBand(row))
            for (PictureSpec& picture : pictures)
                if (keyOf(picture.name) == keyOf(background))
                    picture.nameStripTop = kBandFoot - loweredBy(model, row);
        for (const ItemPlace& item : expandLayout(row, model.mainFolder)) {
            if (!item.shown)
                continue;
            const std::string caption = item.picture.substr(item.picture.rfind('_') + 1);
            const bool launcher = launchers.contains(keyOf(item.picture));
            const bool opens = dropDownOpeners.contains(keyOf(item.picture));
            const bool submenu = subMenuOpeners.contains(keyOf(item.picture));
            const auto room = itemRooms.find(keyOf(item.picture));
            const int grows = room == itemRooms.end() ? 0 : room->second;
            add(item.picture + "_in.jpg", itemSizes[keyOf(item.picture)], caption, launcher, opens, submenu, grows);
            add(item.picture + "_out.jpg", itemSizes[keyOf(item.picture)], caption, launcher, opens, submenu, grows);
            if (item.sizePicker) {
                sizePickerCells.insert(keyOf(item.picture + "_in.jpg"));
                sizePickerCells.insert(keyOf(item.picture + "_out.jpg"));
            }
        }
    }
    for (PictureSpec& picture : pictures)
        picture.sizePickerCell = sizePickerCells.contains(keyOf(picture.name));
    return pictures;
}

}  // namespace ribbon

