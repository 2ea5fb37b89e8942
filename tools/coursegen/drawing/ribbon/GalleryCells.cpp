/*
 * Finds the galleries in the layout tables of both ribbons, the popup menus and the tool buttons,
 * and answers by picture name which gallery a cell belongs to, which scroll or open button a
 * picture is, and which sample family a choice is of. The tables are walked once, on first use,
 * into function-local statics that the lookups then share. Pictures are matched by cellKey, so one
 * entry serves a button in its different looks. GalleryFamilies is built from a label table on top
 * of that: it settles one family per gallery, records it for the gallery's cells and answers of()
 * from those maps.
 */
#include "GalleryCells.h"

#include "CMenu_Excel07Main.h"
#include "CMenu_PPT07Main.h"
#include "CommandIcons.h"
#include "DBImage.h"
#include "Layout.h"
#include "PopupEngine.h"
#include "ToolEngine.h"
#include "WidgetTables.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace coursegen {

namespace {

// "folder\\btn_01_39_0805_out.jpg" in any look and case → "folder\\btn_01_39_0805".
std::string cellKey(const std::string& picture)
{
    const auto [folder, stem] = pictureStem(picture);
    // The folder stays in the key, so equal stems in two folders remain two cells. Maps filled
    // through this key must be searched through it too.
    return CDBImage::LowerName(folder + "\\" + stem);
}

// A grid's cell carries its row and column in its picture's name ("btn_01_39_0805"); an item of a column
// or a single item carries one number.
bool isGridCellStem(const std::string& stem)
{
    // In "btn_01_39_0805" the last underscore is at 9 of 14 characters, leaving 14 - 9 - 1 = 4
    // digits: a grid cell. "btn_01_47" leaves two and is none.
    const std::size_t last = stem.rfind('_');
    return last != std::string::npos && stem.size() - last - 1 == 4 &&
           std::all_of(stem.begin() + std::ptrdiff_t(last) + 1, stem.end(), [](unsigned char c) { return std::isdigit(c); });
}

// A gallery laid on a tab's band itself: a line of cells, each large enough for a picture, standing just
// left of the column of three small buttons that scroll and open it (上一行, 下一行, 其他).
std::vector<std::vector<GalleryCell>> bandGalleries(const std::vector<ribbon::ItemPlace>& items,
                                                    const std::map<std::string, QSize>& sizes)
{
    constexpr int kScrollerWidth = 24, kSmallestCell = 30, kFewestCells = 3;
    // A picture the tables don't list gives a default QSize, which is empty and has width -1, so
    // it can never pass for a cell.
    const auto sizeOf = [&](const ribbon::ItemPlace& item) {
        const auto found = sizes.find(CDBImage::LowerName(item.picture + "_out.jpg"));
        return found == sizes.end() ? QSize() : found->second;
    };
    std::vector<std::vector<GalleryCell>> galleries;
    // k is the top button of a possible column: it starts at 1 to leave room for a cell on its
    // left, and k + 2 < size() keeps the two buttons below it in range, without wrapping round for
    // an empty list.
    for (std::size_t k = 1; k + 2 < items.size(); ++k) {
        const bool scrollers = items[k].x == items[k + 1].x && items[k].x == items[k + 2].x && items[k].y < items[k + 1].y &&
                               items[k + 1].y < items[k + 2].y &&
                               std::all_of(items.begin() + std::ptrdiff_t(k), items.begin() + std::ptrdiff_t(k) + 3, [&](const auto& item) {
                                   // The emptiness test must stand beside the width test: the -1
                                   // of an unknown size would pass as narrow enough.
                                   return !sizeOf(item).isEmpty() && sizeOf(item).width() <= kScrollerWidth;
                               });
        if (!scrollers)
            continue;
        // Walks left from the column while the items share the row of the one next to it and their
        // x keeps falling. With cells at x 10, 60 and 110 and the column at 160, first goes from 3
        // to 0 and three cells are found, just enough.
        std::size_t first = k;
        const auto isCell = [&](std::size_t j) {
            const QSize cell = sizeOf(items[j]);
            return items[j].y == items[k - 1].y && items[j].x < items[j + 1].x && cell.width() >= kSmallestCell &&
                   cell.height() >= kSmallestCell;
        };
        while (first > 0 && isCell(first - 1))
            --first;
        if (k - first < std::size_t(kFewestCells))
            continue;
        // The same cells are not found again from the next k: the item to its left is then a
        // scroll button, at most 24 wide, where a cell needs 30.
        std::vector<GalleryCell>& cells = galleries.emplace_back();
        for (std::size_t j = first; j < k; ++j)
            cells.push_back({items[j].picture + "_out.jpg", QRect(QPoint(0, 0), sizeOf(items[j]))});
    }
    return galleries;
}

// Adds two kinds of gallery for each panel row: lines of cells on a band, and the grids of a
// drop-down. `panels` is shared by successive calls, so a panel both ribbons lay is taken from the
// first one only.
void addRibbonGalleries(const ribbon::RibbonModel& model, std::span<const ribbon::PictureSpec> pictures,
                        std::vector<Gallery>& galleries, std::set<std::string>& panels)
{
    std::map<std::string, QSize> sizes;
    for (const ribbon::PictureSpec& spec : pictures)
        sizes.emplace(CDBImage::LowerName(spec.name), spec.size);
    for (const ribbon::PanelRow& row : model.panels) {
        // One band can hold several galleries, so the background alone would not tell them apart;
        // the first cell's picture is added to the name. front() is there to read, as
        // bandGalleries returns no line of fewer than three cells.
        for (std::vector<GalleryCell>& band : bandGalleries(ribbon::expandLayout(row, model.mainFolder), sizes))
            if (std::string name = ribbon::backgroundOf(row, model.mainFolder) + "#band " + band.front().picture;
                panels.insert(CDBImage::LowerName(name)).second)
                galleries.push_back({std::move(name), std::move(band)});
        if (std::none_of(row.layout.begin(), row.layout.end(),
                         [](const ribbon::Segment& s) { return s.kind == ribbon::Segment::Grid; }))
            continue;
        Gallery gallery { ribbon::backgroundOf(row, model.mainFolder), {} };
        // The whole row is expanded, not its grid segments alone, so items of other segments come
        // along and have to be sifted out by their names.
        for (const ribbon::ItemPlace& item : ribbon::expandLayout(row, model.mainFolder)) {
            const std::string out = item.picture + "_out.jpg";
            const auto size = sizes.find(CDBImage::LowerName(out));
            // Takes only pictures with a four-digit grid position and a known size; the rest of
            // the row, such as single entries under the grid, is no choice of the gallery.
            if (isGridCellStem(item.picture) && size != sizes.end() && !size->second.isEmpty())
                gallery.cells.push_back({out, QRect(QPoint(0, 0), size->second)});
        }
        // The emptiness test comes first, so that a row without usable cells does not claim the
        // panel's name and shut out a later row that has some.
        if (!gallery.cells.empty() && panels.insert(CDBImage::LowerName(gallery.panel)).second)
            galleries.push_back(std::move(gallery));
    }
}

// A template because it is called with the panels of popup specs as well as those of tool specs.
// It needs only `bg` and `segs` of a panel.
template <class Panels>
void addWidgetGalleries(const Panels& panels, std::vector<Gallery>& galleries, std::set<std::string>& seen)
{
    for (const auto& panel : panels) {
        // A std::string may not be built from a null pointer, so a panel without a background
        // picture gets an empty name.
        Gallery gallery { panel.bg ? panel.bg : "", {} };
        // These items carry their own width and height, so no table of sizes is needed here,
        // unlike for the ribbons.
        for (const widgets::Seg& seg : panel.segs)
            if (seg.kind == widgets::SegKind::Grid)
                for (const widgets::ItemPlace& item : widgets::Expand(seg))
                    gallery.cells.push_back({item.out, QRect(0, 0, item.w, item.h)});
        if (!gallery.cells.empty() && seen.insert(CDBImage::LowerName(gallery.panel)).second)
            galleries.push_back(std::move(gallery));
    }
}

// Keeps apart the buttons that are items with pictures of their own and those that are only
// painted into a band's background, which no picture name could find.
struct BandColumns {
    std::map<std::string, ribbon::GalleryButton> buttons;  // cellKey of the item
    std::map<std::string, std::vector<DrawnGalleryButton>> onBackground;  // lower-case background
};

// A band's gallery columns, the pictures' sizes as the ribbon's tables give them (a group's launcher counts
// for none: it is no button of a column).
void addGalleryColumns(const ribbon::RibbonModel& model, std::span<const ribbon::PictureSpec> pictures, BandColumns& columns)
{
    std::map<std::string, QSize> sizes;
    for (const ribbon::PictureSpec& spec : pictures)
        if (!spec.launcher)
            sizes.emplace(CDBImage::LowerName(spec.name), spec.size);
    const auto sizeOf = [&](const ribbon::ItemPlace& item) {
        const auto found = sizes.find(CDBImage::LowerName(item.picture + "_out.jpg"));
        return found == sizes.end() ? QSize() : found->second;
    };
    for (const ribbon::PanelRow& row : model.panels) {
        // Kept in a variable because the columns found below refer to items by their index in this
        // very list.
        const std::vector<ribbon::ItemPlace> items = ribbon::expandLayout(row, model.mainFolder);
        const ribbon::GalleryColumns found = ribbon::galleryColumnsOf(items, sizeOf);
        for (const ribbon::ColumnItem& item : found.items)
            columns.buttons.emplace(cellKey(items[item.item].picture + "_out.jpg"), item.which);
        if (!found.drawn.empty()) {
            // Appends, since several rows may stand on one background and each brings its own
            // buttons.
            auto& drawn = columns.onBackground[CDBImage::LowerName(ribbon::backgroundOf(row, model.mainFolder))];
            drawn.insert(drawn.end(), found.drawn.begin(), found.drawn.end());
        }
    }
}

const BandColumns& galleryColumns()
{
    static const BandColumns columns = [] {
        BandColumns found;
        addGalleryColumns(CMenu_PPT07Main::Tables().model(), CMenu_PPT07Main::Pictures(), found);
        addGalleryColumns(CMenu_Excel07Main::Tables().model(), CMenu_Excel07Main::Pictures(), found);
        return found;
    }();
    return columns;
}

// Galleries whose choices are named by number alone, and the family their panels hold.
struct KnownFamily {
    const char* panel;  // lower case
    Sample::Kind family;
};
// A panel listed here skips the vote by labels in GalleryFamilies. Its name is compared with the
// lowered panel name, so a capital letter here would never match.
constexpr KnownFamily kKnownFamilies[] {
    {"menu_tubiao\\bk_10_18.jpg", Sample::Kind::ChartStyle},
};

}  // namespace

// The order of the sources matters: where two lay the same panel, the earlier keeps it, ribbons
// before popups before tools.
const std::vector<Gallery>& allGalleries()
{
    // Filled completely before anyone sees it and constant from then on; galleryOf hands out
    // pointers to its elements, which growing the vector would leave dangling.
    static const std::vector<Gallery> galleries = [] {
        std::vector<Gallery> found;
        std::set<std::string> panels;
        addRibbonGalleries(CMenu_PPT07Main::Tables().model(), CMenu_PPT07Main::Pictures(), found, panels);
        addRibbonGalleries(CMenu_Excel07Main::Tables().model(), CMenu_Excel07Main::Pictures(), found, panels);
        for (const popups::PopupSpec* spec : popups::AllPopupSpecs())
            addWidgetGalleries(spec->panels, found, panels);
        for (const tools::ToolSpec* spec : tools::AllToolSpecs())
            addWidgetGalleries(spec->panels, found, panels);
        return found;
    }();
    return galleries;
}

const Gallery* galleryOf(const std::string& picture)
{
    // emplace keeps the first entry, so a cell that stands in two galleries belongs to the one
    // that comes first in allGalleries().
    static const std::map<std::string, const Gallery*> cells = [] {
        std::map<std::string, const Gallery*> keys;
        for (const Gallery& gallery : allGalleries())
            for (const GalleryCell& cell : gallery.cells)
                keys.emplace(cellKey(cell.picture), &gallery);
        return keys;
    }();
    const auto found = cells.find(cellKey(picture));
    return found == cells.end() ? nullptr : found->second;
}

bool isGalleryCell(const std::string& picture)
{
    return galleryOf(picture) != nullptr;
}

std::optional<ribbon::GalleryButton> galleryButtonOf(const std::string& picture)
{
    const auto& buttons = galleryColumns().buttons;
    // The keys were made from "_out.jpg" names, yet "folder\\btn_01_47_in.jpg" finds its button as
    // well: both come down to "folder\\btn_01_47".
    const auto found = buttons.find(cellKey(picture));
    return found == buttons.end() ? std::nullopt : std::optional(found->second);
}

std::vector<DrawnGalleryButton> galleryButtonsOnBackground(const std::string& background)
{
    const auto& drawn = galleryColumns().onBackground;
    const auto found = drawn.find(CDBImage::LowerName(background));
    return found == drawn.end() ? std::vector<DrawnGalleryButton>() : found->second;
}

// Works in two passes: the first gives each gallery's cells their family, the second indexes the
// labelled choices by folder and name and needs the first to be complete. Only a pointer to
// `labels` is kept, so the table must outlive this object.
GalleryFamilies::GalleryFamilies(const LabelTable& labels)
    : m_labels(&labels)
{
    for (const Gallery& gallery : allGalleries()) {
        Sample::Kind family = Sample::Kind::None;
        // A known panel is looked up before any label is read, because names that are mere numbers
        // would cast no vote.
        const auto known = std::find_if(std::begin(kKnownFamilies), std::end(kKnownFamilies),
                                        [&](const KnownFamily& k) { return CDBImage::LowerName(gallery.panel) == k.panel; });
        if (known != std::end(kKnownFamilies)) {
            family = known->family;
        } else {
            std::map<Sample::Kind, int> votes;
            // The cells the icon set pictures have no say: their names are no samples' ("簇状棱锥图" is a chart
            // type, not a SmartArt pyramid).
            for (const GalleryCell& cell : gallery.cells)
                if (const Label* label = labels.ofPicture(cell.picture); label && choiceOf(label->text).empty())
                    if (const Sample::Kind kind = sampleOf(label->text).kind; kind != Sample::Kind::None && kind != Sample::Kind::Generic)
                        ++votes[kind];
            // max_element returns the first of equal counts and the map is ordered by kind, so a
            // tie goes to the kind with the lower enum value.
            const auto most = std::max_element(votes.begin(), votes.end(),
                                               [](const auto& a, const auto& b) { return a.second < b.second; });
            // Without a single vote the gallery stays at None.
            if (most != votes.end())
                family = most->first;
        }
        // Cells are recorded even when the family is None: the second pass reads them with at(),
        // which throws for a missing key, and of() tells such a cell from a picture in no gallery.
        for (const GalleryCell& cell : gallery.cells)
            m_byCell.emplace(cellKey(cell.picture), family);
    }
    // The choices of each known family by their folder and name, for a choice named by number alone that
    // stands outside its gallery (of()).
    for (const Gallery& gallery : allGalleries())
        for (const GalleryCell& cell : gallery.cells)
            if (const Sample::Kind family = m_byCell.at(cellKey(cell.picture)); family != Sample::Kind::None)
                if (const Label* label = labels.ofPicture(cell.picture))
                    m_byChoice.emplace(CDBImage::LowerName(pictureStem(cell.picture).first) + "\\" + label->text, family);
}

// Tries the cell's own gallery, then a gallery of the same folder naming the same choice, then the
// label of the entry that opens the sub-menu. The first answer wins.
Sample::Kind GalleryFamilies::of(const std::string& picture) const
{
    const auto found = m_byCell.find(cellKey(picture));
    if (found != m_byCell.end() && found->second != Sample::Kind::None)
        return found->second;
    // A choice named by number alone ("样式 3" on a tab's band, beside the drop-down that shows it again) is of
    // the family of the gallery of its folder that names the same choice.
    if (const Label* label = m_labels->ofPicture(picture); label && sampleOf(label->text).kind == Sample::Kind::Generic) {
        // The key must be put together as the constructor does it: the folder lowered, the label's
        // text untouched.
        const auto choice = m_byChoice.find(CDBImage::LowerName(pictureStem(picture).first) + "\\" + label->text);
        if (choice != m_byChoice.end())
            return choice->second;
    }
    // A gallery's cell without a family ends here with None; the opener's rule below is for
    // pictures outside the galleries.
    if (found != m_byCell.end())
        return found->second;
    const auto [folder, stem] = pictureStem(picture);
    const std::size_t last = stem.rfind('_');
    if (last == std::string::npos)
        return Sample::Kind::None;
    // Dropping the last number gives the opener: an entry "btn_03_12_02" is looked up as
    // "btn_03_12".
    const Label* opener = m_labels->find(folder, stem.substr(0, last));
    return opener && opener->text == "柔化边缘" ? Sample::Kind::SoftEdge : Sample::Kind::None;
}

}  // namespace coursegen
