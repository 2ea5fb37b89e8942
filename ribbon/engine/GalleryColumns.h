#pragma once
// The column of small buttons beside a gallery laid on a tab's band: ▲ 上一行 and ▼ 下一行 over the ▾ 其他 that
// opens it whole. Either the column is three items of the band, or the ▾ stands alone among them and the band's
// picture shows ▲ and ▼ above it (from the gallery's top down to the ▾): the course draws those, and the live
// band names them on hover. One finding serves both.
#include "RibbonChrome.h"
#include "RibbonEngine.h"

#include <QRect>
#include <QSize>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace ribbon {

struct ColumnItem {
    std::size_t item;  // index into the band's items
    GalleryButton which;
};
struct DrawnGalleryButton {
    GalleryButton which;
    QRect place;  // on the band's picture
};
struct GalleryColumns {
    std::vector<ColumnItem> items;
    std::vector<DrawnGalleryButton> drawn;
};

// The columns among a band's items, each item `sizeOf` big (empty: not a picture that counts).
GalleryColumns galleryColumnsOf(const std::vector<ItemPlace>& items, const std::function<QSize(const ItemPlace&)>& sizeOf);

// What the program names the button in its tip.
const char* galleryButtonName(GalleryButton which);

}  // namespace ribbon
