#pragma once
// The shared archives "dat/common/<archive>.dat": pictures that many questions share, which the program
// looks up as "<archive>\<name>". A step that draws shared pictures hands them here by archive name; the
// step that writes the archives runs after every drawing step (kWriteSharedArchivesOrder) and writes each
// named archive once, with the pictures of every step that added to it, in the order they were added.
#include <QImage>

#include <string>
#include <utility>
#include <vector>

namespace coursegen {

inline constexpr int kWriteSharedArchivesOrder = 90;

// Adds the pictures, stored as JPEG members named as given, to the shared archive `archive` (its base
// name, without ".dat"). False with `error` set when a picture cannot be encoded.
bool AddSharedPictures(const std::string& archive, const std::vector<std::pair<std::string, QImage>>& pictures,
                       std::string& error);

}  // namespace coursegen
