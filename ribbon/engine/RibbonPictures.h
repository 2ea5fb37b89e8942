#pragma once
// The pictures a ribbon's tables name, with the size each must have so that the items tile their panels
// without overlapping and every panel holds its items. The course build draws them; tests fill a store
// with them. Sizes are the implementer's: the names are the contract.
#include "RibbonEngine.h"

#include <QSize>

#include <string>
#include <vector>

namespace ribbon {

struct PictureSpec {
    std::string name;     // the store's key, e.g. "menu_PPT07main\\btn_01_06_0102_in.jpg"
    QSize size;
    std::string caption;  // a short label for the drawing: the item's number or the panel's position
};

// Every background and item picture of the model's panels, each name once (without regard to case, as the
// store looks them up), at a size that suits every panel naming it.
std::vector<PictureSpec> panelPictures(const RibbonModel& model);

// The pictures of several ribbons that share the store, each name once: an item takes the smallest size
// any list gives it, a background (a "bk_" name) the largest.
std::vector<PictureSpec> mergePictures(const std::vector<std::vector<PictureSpec>>& lists);

// The sizes of a panel's items, in creation order, and of its background.
struct PanelGeometry {
    std::vector<QSize> items;
    QSize background;
};
PanelGeometry panelGeometry(const std::vector<ItemPlace>& items);

}  // namespace ribbon
