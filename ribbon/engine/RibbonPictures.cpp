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

std::string lowered(std::string name)
{
    for (char& c : name)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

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

// Pictures by name without regard to case, as the store looks them up. Several panels (and both ribbons)
// show the same pictures: an item picture takes the smallest size any of them gives it, so it overlaps
// nothing in any of them, and a background the largest they need, so it holds every one's items.
class PictureSet {
public:
    void add(const std::string& name, QSize size, const std::string& caption, bool background)
    {
        auto [it, fresh] = m_byName.emplace(lowered(name), m_pictures.size());
        if (fresh) {
            m_pictures.push_back({name, size, caption});
            return;
        }
        QSize& kept = m_pictures[it->second].size;
        kept = background ? kept.expandedTo(size) : kept.boundedTo(size);
    }
    QSize sizeOf(const std::string& name) const { return m_pictures[m_byName.at(lowered(name))].size; }
    std::vector<PictureSpec> take() { return std::move(m_pictures); }

private:
    std::vector<PictureSpec> m_pictures;
    std::map<std::string, std::size_t> m_byName;
};

bool isBackground(const std::string& name)
{
    return lowered(name).find("\\bk_") != std::string::npos;
}

}  // namespace

std::vector<PictureSpec> panelPictures(const RibbonModel& model)
{
    PictureSet pictures;
    std::vector<std::vector<ItemPlace>> layouts;
    for (const PanelRow& row : model.panels) {
        layouts.push_back(expandLayout(row, model.mainFolder));
        const std::vector<ItemPlace>& items = layouts.back();
        const PanelGeometry geometry = panelGeometry(items);
        pictures.add(backgroundOf(row, model.mainFolder), QSize(20, 20), positionOf(row), true);
        for (std::size_t i = 0; i < items.size(); ++i) {
            const std::string caption = items[i].picture.substr(items[i].picture.rfind('_') + 1);
            pictures.add(items[i].picture + "_in.jpg", geometry.items[i], caption, false);
            pictures.add(items[i].picture + "_out.jpg", geometry.items[i], caption, false);
        }
    }
    // Backgrounds once every item has its final size.
    for (std::size_t r = 0; r < model.panels.size(); ++r) {
        QSize background(20, 20);
        for (const ItemPlace& item : layouts[r]) {
            const QSize size = pictures.sizeOf(item.picture + "_in.jpg");
            background = background.expandedTo(QSize(item.x + size.width() + 2, item.y + size.height() + 2));
        }
        pictures.add(backgroundOf(model.panels[r], model.mainFolder), background, {}, true);
    }
    return pictures.take();
}

std::vector<PictureSpec> mergePictures(const std::vector<std::vector<PictureSpec>>& lists)
{
    // Items only shrink here, so every background still holds its panel's items.
    PictureSet pictures;
    for (const std::vector<PictureSpec>& list : lists)
        for (const PictureSpec& picture : list)
            pictures.add(picture.name, picture.size, picture.caption, isBackground(picture.name));
    return pictures.take();
}

}  // namespace ribbon
