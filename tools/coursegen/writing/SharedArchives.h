#pragma once
// The shared image archives "dat/common/<folder>.dat", which every subject loads into its shared image
// store (a dense run's twins: "dat/2x/common/<folder>.dat"). Any step may add pictures under their store names ("folder\file.jpg"); the last step of the
// build writes one archive per folder with every picture added. A picture added under a name already
// added replaces it (the store compares names without regard to case), so a later step can override an
// earlier one's picture.
//
//     coursegen::AddSharedPictures({{"popup_ppt07\\bk_ziti.jpg", image}, …});
#include <QImage>

#include <string>
#include <utility>
#include <vector>

namespace coursegen {

using NamedPicture = std::pair<std::string, QImage>;

void AddSharedPictures(const std::vector<NamedPicture>& pictures);
// Every picture added so far, "folder\file.jpg" in lower case, in name order.
std::vector<std::string> SharedPictureNames();

}  // namespace coursegen
