#include "RibbonPictures.h"

#include <QRect>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>

namespace ribbon {

namespace {

constexpr int kDefaultWidth = 40;
constexpr int kDefaultHeight = 20;
constexpr int kRowTolerance = 8;  // items whose tops differ by less share a row

// Up to the next item of the same row.
int widthOf(const std::vector<ItemPlace>& items, std::size_t i)
{
    int nearest = 1 << 20;
    for (std::size_t j = 0; j < items.size(); ++j)
        if (j != i && items[j].x > items[i].x && std::abs(items[j].y - items[i].y) < kRowTolerance)
            nearest = std::min(nearest, items[j].x - items[i].x);
    return nearest == 1 << 20 ? kDefaultWidth : std::clamp(nearest - 1, 4, 160);
}

// Down to the next item below that shares some of its columns.
int heightOf(const std::vector<ItemPlace>& items, std::size_t i, int width)
{
    int height = 1 << 20;
    for (std::size_t j = 0; j < items.size(); ++j)
        if (j != i && items[j].y >= items[i].y + kRowTolerance && items[j].x < items[i].x + width &&
            items[i].x < items[j].x + kDefaultWidth)
            height = std::min(height, items[j].y - items[i].y - 1);
    if (height == 1 << 20)
        height = kDefaultHeight;
    return std::clamp(height, 4, 100);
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
                if (items[b].y > items[a].y && items[b].y - items[a].y >= 4) {
                    sizes[a].setHeight(items[b].y - items[a].y);
                    changed = true;
                } else if (items[b].x > items[a].x && items[b].x - items[a].x >= 4) {
                    sizes[a].setWidth(items[b].x - items[a].x);
                    changed = true;
                }
            }
    }
}

}  // namespace

PanelGeometry panelGeometry(const std::vector<ItemPlace>& items)
{
    PanelGeometry geometry;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int width = widthOf(items, i);
        geometry.items.emplace_back(width, heightOf(items, i, width));
    }
    separate(items, geometry.items);
    int right = 20, bottom = 20;
    for (std::size_t i = 0; i < items.size(); ++i) {
        right = std::max(right, items[i].x + geometry.items[i].width() + 2);
        bottom = std::max(bottom, items[i].y + geometry.items[i].height() + 2);
    }
    geometry.background = QSize(right, bottom);
    return geometry;
}

std::vector<PictureSpec> panelPictures(const RibbonModel& model)
{
    std::vector<PictureSpec> pictures;
    std::map<std::string, std::size_t> named;  // the store's key (lower case) -> its picture
    // A picture several panels name must suit each of them: an item takes the smallest size any of its
    // panels gives it, so that it tiles every one; a background the largest, so that it holds every
    // panel's items.
    auto add = [&](std::string name, QSize size, std::string caption, bool background) {
        std::string key = name;
        std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        const auto [it, fresh] = named.emplace(std::move(key), pictures.size());
        if (fresh) {
            pictures.push_back({std::move(name), size, std::move(caption)});
            return;
        }
        QSize& kept = pictures[it->second].size;
        kept = background ? kept.expandedTo(size) : kept.boundedTo(size);
    };
    for (const PanelRow& row : model.panels) {
        const std::vector<ItemPlace> items = expandLayout(row, model.mainFolder);
        const PanelGeometry geometry = panelGeometry(items);
        add(backgroundOf(row, model.mainFolder), geometry.background, positionOf(row), true);
        for (std::size_t i = 0; i < items.size(); ++i) {
            const std::string caption = items[i].picture.substr(items[i].picture.rfind('_') + 1);
            add(items[i].picture + "_in.jpg", geometry.items[i], caption, false);
            add(items[i].picture + "_out.jpg", geometry.items[i], caption, false);
        }
    }
    return pictures;
}

}  // namespace ribbon
