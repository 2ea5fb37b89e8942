#include "GalleryColumns.h"

#include <algorithm>
#include <set>

namespace ribbon {

GalleryColumns galleryColumnsOf(const std::vector<ItemPlace>& items, const std::function<QSize(const ItemPlace&)>& sizeOf)
{
    constexpr int kScrollerWidth = 24, kSmallestCell = 30, kFewestCells = 3, kBesideCells = 6;
    const auto small = [&](const ItemPlace& item) {
        const QSize size = sizeOf(item);
        return !size.isEmpty() && size.width() <= kScrollerWidth && size.height() <= kSmallestCell;
    };
    GalleryColumns found;
    std::set<std::size_t> inColumns;
    for (std::size_t k = 0; k + 2 < items.size(); ++k) {
        const bool column = items[k].x == items[k + 1].x && items[k].x == items[k + 2].x && items[k].y < items[k + 1].y &&
                            items[k + 1].y < items[k + 2].y && small(items[k]) && small(items[k + 1]) && small(items[k + 2]);
        if (!column)
            continue;
        const GalleryButton kinds[] {GalleryButton::Up, GalleryButton::Down, GalleryButton::More};
        for (std::size_t j = 0; j < 3; ++j) {
            found.items.push_back({k + j, kinds[j]});
            inColumns.insert(k + j);
        }
        k += 2;
    }
    for (std::size_t k = 0; k < items.size(); ++k) {
        const ItemPlace& more = items[k];
        if (inColumns.count(k) || !small(more))
            continue;
        std::vector<QRect> cells;
        for (const ItemPlace& item : items) {
            const QRect cell(item.x, item.y, sizeOf(item).width(), sizeOf(item).height());
            if (cell.width() >= kSmallestCell && cell.height() >= kSmallestCell && cell.top() < more.y &&
                cell.bottom() >= more.y && cell.right() < more.x + kBesideCells)
                cells.push_back(cell);
        }
        const auto last = std::max_element(cells.begin(), cells.end(), [](const QRect& a, const QRect& b) { return a.right() < b.right(); });
        if (int(cells.size()) < kFewestCells || last->right() + 1 < more.x - kBesideCells)
            continue;
        const int sameLine = int(std::count_if(cells.begin(), cells.end(), [&](const QRect& c) { return c.top() == last->top(); }));
        if (sameLine < kFewestCells)
            continue;
        found.items.push_back({k, GalleryButton::More});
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
