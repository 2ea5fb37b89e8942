#pragma once
// A ribbon item's picture as the ribbon's own pictures are drawn (its lit look for an "_in" name, its plain
// look otherwise), for a face a question gives an item of the ribbon.
#include "Labels.h"
#include "RibbonPictures.h"

#include <QImage>

#include <string>

namespace coursegen {

// The picture, or a null one with the reason in `error`.
QImage ribbonItemPicture(const ribbon::PictureSpec& picture, const LabelTable& labels, std::string& error);

}  // namespace coursegen
