/*
 * Finds the scroll buttons of galleries from nothing but the places and sizes of the items. A
 * first pass takes three small items stacked in one column as up, down and more. A second takes a
 * lone small item at a gallery's end as more and works out rectangles for the two buttons above
 * it. The second pass skips what the first claimed, so their order matters.
 */
#include "GalleryColumns.h"

#include <algorithm>
#include <optional>
#include <set>

namespace ribbon {

GalleryColumns galleryColumnsOf(const std::vector<ItemPlace>& items, const std::function<QSize(const ItemPlace&)>& sizeOf)
{
    // A column beside a gallery's cells may be a little wider than a lone one: its band laid it in the room
    // the gallery's last cell left (图表样式's and 其他布局's).
    constexpr int kScrollerWidth = 24, kBesideGalleryWidth = 30, kSmallestCell = 30, kFewestCells = 3, kBesideCells = 6;
    const auto fits = [&](const ItemPlace& item, int widest) {
        const QSize size = sizeOf(item);
        // An item with an empty size never counts as a button.
        return !size.isEmpty() && size.width() <= widest && size.height() <= kSmallestCell;
    };
    const auto small = [&](const ItemPlace& item) { return fits(item, kScrollerWidth); };
    // The cells of a gallery ending just left of `more`, level with it, at least kFewestCells of them on the
    // line of the last; false where there is none.
    const auto besideGallery = [&](const ItemPlace& more) {
        std::vector<QRect> cells;
        for (const ItemPlace& item : items) {
            const QRect cell(item.x, item.y, sizeOf(item).width(), sizeOf(item).height());
            if (cell.width() >= kSmallestCell && cell.height() >= kSmallestCell && cell.top() < more.y &&
                cell.bottom() >= more.y && cell.right() < more.x + kBesideCells)
                cells.push_back(cell);
        }
        // Also guarantees that max_element below has a cell to return.
        if (int(cells.size()) < kFewestCells)
            return std::optional<QRect>();
        const auto last = std::max_element(cells.begin(), cells.end(), [](const QRect& a, const QRect& b) { return a.right() < b.right(); });
        // With more.x at 500, the last cell's right() must lie from 493 to 505, and at least two
        // other cells must share its top.
        if (last->right() + 1 < more.x - kBesideCells ||
            std::count_if(cells.begin(), cells.end(), [&](const QRect& c) { return c.top() == last->top(); }) < kFewestCells)
            return std::optional<QRect>();
        return std::optional(*last);
    };
    GalleryColumns found;
    std::set<std::size_t> inColumns;
    // Only neighbours in the vector are tried, so a column's three items must follow one another
    // from top to bottom.
    for (std::size_t k = 0; k + 2 < items.size(); ++k) {
        const bool stacked = items[k].x == items[k + 1].x && items[k].x == items[k + 2].x && items[k].y < items[k + 1].y &&
                             items[k + 1].y < items[k + 2].y;
        const auto allFit = [&](int widest) {
            return fits(items[k], widest) && fits(items[k + 1], widest) && fits(items[k + 2], widest);
        };
        // A column 24 wide passes alone; one 28 wide needs a gallery beside its lowest item.
        if (!stacked || !(allFit(kScrollerWidth) || (allFit(kBesideGalleryWidth) && besideGallery(items[k + 2]))))
            continue;
        const GalleryButton kinds[] {GalleryButton::Up, GalleryButton::Down, GalleryButton::More};
        for (std::size_t j = 0; j < 3; ++j) {
            found.items.push_back({k + j, kinds[j]});
            inColumns.insert(k + j);
        }
        // Together with the loop's ++k this steps past all three items, so no item joins two
        // columns.
        k += 2;
    }
    for (std::size_t k = 0; k < items.size(); ++k) {
        const ItemPlace& more = items[k];
        if (inColumns.count(k) || !small(more))
            continue;
        const std::optional<QRect> last = besideGallery(more);
        if (!last)
            continue;
        found.items.push_back({k, GalleryButton::More});
        // With top 4 and more.y 45, Up is 20 high and Down 21: the odd row goes to Down, which
        // ends exactly where the item begins.
        const int top = last->top(), half = (more.y - top) / 2, width = sizeOf(more).width();
        found.drawn.push_back({GalleryButton::Up, QRect(more.x, top, width, half)});
        found.drawn.push_back({GalleryButton::Down, QRect(more.x, top + half, width, more.y - top - half)});
    }
    return found;
}

const char* galleryButtonName(GalleryButton which)
{
    switch (which) {
    case GalleryButton::Up:
        return "上一行";
    case GalleryButton::Down:
        return "下一行";
    case GalleryButton::More:
        break;
    }
    return "其他";
}

}  // namespace ribbon
