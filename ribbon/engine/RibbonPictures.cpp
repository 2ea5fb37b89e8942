#include "RibbonPictures.h"

#include <algorithm>
#include <cstdlib>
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

}  // namespace

PanelGeometry panelGeometry(const std::vector<ItemPlace>& items)
{
    PanelGeometry geometry;
    int right = 20, bottom = 20;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int width = widthOf(items, i);
        const int height = heightOf(items, i, width);
        geometry.items.emplace_back(width, height);
        right = std::max(right, items[i].x + width + 2);
        bottom = std::max(bottom, items[i].y + height + 2);
    }
    geometry.background = QSize(right, bottom);
    return geometry;
}

std::vector<PictureSpec> panelPictures(const RibbonModel& model)
{
    std::vector<PictureSpec> pictures;
    std::set<std::string> named;
    auto add = [&](std::string name, QSize size, std::string caption) {
        if (named.insert(name).second)
            pictures.push_back({std::move(name), size, std::move(caption)});
    };
    for (const PanelRow& row : model.panels) {
        const std::vector<ItemPlace> items = expandLayout(row, model.mainFolder);
        const PanelGeometry geometry = panelGeometry(items);
        add(backgroundOf(row, model.mainFolder), geometry.background, positionOf(row));
        for (std::size_t i = 0; i < items.size(); ++i) {
            const std::string caption = items[i].picture.substr(items[i].picture.rfind('_') + 1);
            add(items[i].picture + "_in.jpg", geometry.items[i], caption);
            add(items[i].picture + "_out.jpg", geometry.items[i], caption);
        }
    }
    return pictures;
}

}  // namespace ribbon
