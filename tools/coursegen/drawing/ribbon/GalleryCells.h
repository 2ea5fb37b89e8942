#pragma once
// The cells of the simulated programs' picture galleries (a grid of choices on a ribbon's drop-down, a
// menu's or a tool button's panel, or a line of them on a tab's band beside its scroll buttons). A gallery's cell is a picture of its choice, as the program shows it:
// the icon set's picture, a shape drawn from its own geometry, a drawn sample or a swatch (FaceStyle::
// GalleryCell); words alone, a letter on a tile or a tinted face would leave the learner guessing among
// pictures, and the face check refuses them.
#include "GalleryColumns.h"
#include "GallerySamples.h"
#include "Labels.h"
#include "RibbonChrome.h"

#include <QRect>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace coursegen {

struct GalleryCell {
    std::string picture;  // "folder\\btn_01_39_0805_out.jpg"
    QRect face;           // in the picture
};

struct Gallery {
    std::string panel;  // the panel's background picture ("…#band" and its first cell: a gallery on a band)
    std::vector<GalleryCell> cells;
};

// Every grid of choices the ribbons, menus and tool buttons lay out.
const std::vector<Gallery>& allGalleries();

// Whether the picture ("folder\\btn_..._in.jpg", any look, any case) is a cell of a gallery, and the gallery
// it is a cell of (null for none).
bool isGalleryCell(const std::string& picture);
const Gallery* galleryOf(const std::string& picture);

// The small buttons beside a gallery laid on a tab's band: ▲ 上一行 and ▼ 下一行 standing over the ▾ that opens
// it whole, each drawn as the program draws it whatever its label's icon would be. (Any look, any case.)
std::optional<ribbon::GalleryButton> galleryButtonOf(const std::string& picture);
// Where a band's background shows ▲ and ▼ of a gallery whose ▾ stands alone among its items (the column runs
// from the gallery's top down to the ▾), keyed by the background picture ("folder\bk_03.jpg", any case).
using DrawnGalleryButton = ribbon::DrawnGalleryButton;
std::vector<DrawnGalleryButton> galleryButtonsOnBackground(const std::string& background);

// The family of samples each gallery's choices belong to, read from their labels: the family most of its
// cells' names read as (a bevel gallery's "圆" is a bevel, a transform gallery's a transform), or the one its
// panel is known for where the names are only numbers ("样式 12" of the chart styles).
class GalleryFamilies {
public:
    explicit GalleryFamilies(const LabelTable& labels);
    // None for a picture that is no gallery's cell or a gallery of no one family. An entry of a sub-menu
    // its opener names for one family (柔化边缘's widths, which read as line weights) is of that family; a
    // choice named by number alone ("样式 3") is of the family of the gallery of its folder naming it too.
    Sample::Kind of(const std::string& picture) const;

private:
    std::map<std::string, Sample::Kind> m_byCell;  // lower-case stem -> family
    std::map<std::string, Sample::Kind> m_byChoice;  // lower-case "folder\\label" -> its family
    const LabelTable* m_labels;
};

}  // namespace coursegen
