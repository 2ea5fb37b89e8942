#include "RibbonPictures.h"

#include <QRect>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <set>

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

namespace {

// The store looks names up without regard to case.
std::string keyOf(std::string name)
{
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return name;
}

}  // namespace

std::vector<PictureSpec> panelPictures(const RibbonModel& model, std::span<const RibbonModel* const> sharing)
{
    const RibbonModel* const alone[] = {&model};
    if (sharing.empty())
        sharing = alone;
    // An item picture takes the smallest size any panel naming it gives it, so it overlaps nothing in any
    // of them; a background then holds every item of every panel built on it at those sizes.
    std::map<std::string, QSize> itemSizes;
    for (const RibbonModel* sized : sharing)
        for (const PanelRow& row : sized->panels) {
            const std::vector<ItemPlace> items = expandLayout(row, sized->mainFolder);
            const PanelGeometry geometry = panelGeometry(items);
            for (std::size_t i = 0; i < items.size(); ++i) {
                const auto [it, fresh] = itemSizes.emplace(keyOf(items[i].picture), geometry.items[i]);
                if (!fresh)
                    it->second = it->second.boundedTo(geometry.items[i]);
            }
        }
    std::map<std::string, QSize> backgrounds;
    for (const RibbonModel* sized : sharing)
        for (const PanelRow& row : sized->panels) {
            QSize background(20, 20);
            for (const ItemPlace& item : expandLayout(row, sized->mainFolder)) {
                const QSize size = itemSizes.at(keyOf(item.picture));
                background = background.expandedTo(QSize(item.x + size.width() + 2, item.y + size.height() + 2));
            }
            QSize& kept = backgrounds[keyOf(backgroundOf(row, sized->mainFolder))];
            kept = kept.expandedTo(background);
        }
    std::vector<PictureSpec> pictures;
    std::set<std::string> named;
    auto add = [&](std::string name, QSize size, std::string caption) {
        if (named.insert(keyOf(name)).second)
            pictures.push_back({std::move(name), size, std::move(caption)});
    };
    for (const PanelRow& row : model.panels) {
        const std::string background = backgroundOf(row, model.mainFolder);
        add(background, backgrounds[keyOf(background)], positionOf(row));
        for (const ItemPlace& item : expandLayout(row, model.mainFolder)) {
            const std::string caption = item.picture.substr(item.picture.rfind('_') + 1);
            add(item.picture + "_in.jpg", itemSizes[keyOf(item.picture)], caption);
            add(item.picture + "_out.jpg", itemSizes[keyOf(item.picture)], caption);
        }
    }
    return pictures;
}

}  // namespace ribbon
