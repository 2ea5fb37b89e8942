#pragma once
// The ribbons whose pictures share the store's names: the spreadsheet ribbon's tool tabs show pictures of
// the folders the presentation ribbon's tool tabs use, and the store holds one picture per name. Both size
// their pictures over this one list, in this order.
#include <span>

namespace ribbon {
struct RibbonModel;
}

std::span<const ribbon::RibbonModel* const> PictureSharingRibbons();
