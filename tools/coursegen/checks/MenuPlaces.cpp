/*
 * Gathers where the course's menus and sub-menus stand from the tables of the two ribbons, the
 * popups, the tools and the Start menu, and judges those places. The course functions turn each
 * kind of table into the same plain records, and the fault functions read only these records and
 * return one sentence for each fault, so an empty list means none was found. Entries are kept
 * relative to their menu's picture until a sub-menu record is made, when they are moved by the
 * menu's corner. Picture sizes are looked up by lower-cased name, and an unknown name gives an
 * empty size that the checks must expect.
 */
#include "MenuPlaces.h"

#include "BkDialog.h"

#include "CMenu_Excel07Main.h"
#include "CMenu_PPT07Main.h"
#include "Layout.h"
#include "NamedPanels.h"
#include "Pictures.h"
#include "PopupEngine.h"
#include "RibbonPictures.h"
#include "TbXPSMenu.h"
#include "ToolEngine.h"
#include "WidgetTables.h"

#include <QColor>

#include <algorithm>
#include <cctype>
#include <map>
#include <string_view>

namespace coursegen {

namespace {

// How far a sub-menu's edge may stand from its entry's: it overlaps the menu's border or leaves a hair between.
constexpr int kEdgeReach = 6;
// Pixels dark enough to be the letters of a heading (a menu's border is lighter).
constexpr int kLetterGrey = 140;
// A band with fewer dark pixels than this counts as having no words.
constexpr int kLetterPixels = 12;
// The foot of the stage the Start menu stands on: the task bar's top.
constexpr int kTaskBarTop = 570;

// Picture names are compared without regard to case through this. The lambda takes an unsigned
// char because std::tolower is undefined for negative values, which a plain char can hold.
std::string lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// Both ends are inclusive, as QRect counts them: a rectangle at 0,0 that is 10 wide and 20 high
// reads "x 0..9, y 0..19".
std::string rectText(const QRect& r)
{
    return "x " + std::to_string(r.left()) + ".." + std::to_string(r.right()) + ", y " + std::to_string(r.top()) + ".." +
           std::to_string(r.bottom());
}

// The synonym lists open their two entries 82 px down, under a band whose words are the program's for the word
// under the pointer, which a course cannot know. Every other menu showing a band without words is refused.
constexpr std::string_view kWordsOfThePointedWord[] = {
    "popup_ppt07\\bk_font_12.jpg",
    "popup_ppt07\\bk_link_15.jpg",
};

// The name is lowered before the search but the list is not, so the list's entries must be written
// in lower case.
bool bandOfThePointedWord(const std::string& name)
{
    const std::string key = lowered(name);
    return std::find(std::begin(kWordsOfThePointedWord), std::end(kWordsOfThePointedWord), key) !=
           std::end(kWordsOfThePointedWord);
}

// --- the ribbons ---------------------------------------------------------------------------------------------

class RibbonMenus {
public:
    // Keeps a reference to the tables and a view of the callbacks, so both must outlive this
    // object; the pictures' sizes are copied. Where two names differ only in case, emplace keeps
    // the first one's size.
    RibbonMenus(const ribbon::RibbonTables& tables, const std::vector<ribbon::PictureSpec>& pictures,
                std::span<const ribbon::Callback> openCallbacks)
        : m_tables(tables), m_openCallbacks(openCallbacks)
    {
        for (const ribbon::PictureSpec& picture : pictures)
            m_sizes.emplace(lowered(picture.name), picture.size);
    }

    const ribbon::RibbonModel& model() const { return m_tables.model(); }
    // A row that fails this test is left out of the sub-menus, the ribbon menus and the
    // backgrounds alike.
    bool isMenu(const ribbon::PanelRow& row) const { return !ribbon::isBand(row) && row.templateId != 129; }

    // An unknown picture gives an invalid size, which makes an empty rectangle; submenuFaults
    // reports that as a missing picture size, while the other checks pass over it.
    QSize sizeOf(const std::string& name) const
    {
        const auto found = m_sizes.find(lowered(name));
        return found == m_sizes.end() ? QSize() : found->second;
    }

    QRect placeOf(const ribbon::PanelRow& row) const
    {
        const QSize size = sizeOf(ribbon::backgroundOf(row, model().mainFolder));
        return QRect(ribbon::panelCorner(row, size), size);
    }

    // A hidden item keeps its slot as an empty rectangle when shownOnly is set, so positions in
    // the list still match the item numbers. addSubmenus passes false to get the real size of an
    // entry even when it is hidden.
    std::vector<QRect> entriesOf(const ribbon::PanelRow& row, bool shownOnly = true) const
    {
        std::vector<QRect> entries;
        for (const ribbon::ItemPlace& item : ribbon::expandLayout(row, model().mainFolder))
            entries.emplace_back(QPoint(item.x, item.y),
                                 shownOnly && !item.shown ? QSize() : sizeOf(item.picture + "_out.jpg"));
        return entries;
    }

    // The row the open callback builds its target with, or null.
    const ribbon::PanelRow* openedBy(ribbon::Callback hover) const
    {
        // The callback's index in the list is the number openBuilder takes, so the list's order
        // must agree with the tables. A negative row means that nothing is built for it.
        for (std::size_t k = 0; k < m_openCallbacks.size(); ++k)
            if (m_openCallbacks[k] == hover) {
                const int row = m_tables.openBuilder(int(k));
                return row < 0 ? nullptr : &model().panels[std::size_t(row)];
            }
        return nullptr;
    }

    void addSubmenus(std::vector<SubmenuPlace>& places) const
    {
        for (const ribbon::PanelRow& row : model().panels) {
            if (!isMenu(row))
                continue;
            const QRect parent = placeOf(row);
            const std::vector<QRect> entries = entriesOf(row, false);
            for (const ribbon::Opener& opener : row.openers) {
                // Opener items count from 1: item 3 reads entries[2]. Zero or a number past the
                // end is skipped here, before it can index outside the list.
                if (!opener.hover || opener.hover == ribbon::keepDefault || opener.item < 1 ||
                    std::size_t(opener.item) > entries.size())
                    continue;
                const ribbon::PanelRow* target = openedBy(opener.hover);
                if (!target || target == &row || !isMenu(*target))
                    continue;
                // The entry is moved from its menu's picture to the frame the menus stand in: an
                // entry at 2,50 of a menu at 100,200 becomes 102,250, comparable with the target's
                // place.
                places.push_back({ribbon::backgroundOf(*target, model().mainFolder) + " of row " + target->key + " of " +
                                      model().mainFolder, parent,
                                  entries[std::size_t(opener.item - 1)].translated(parent.topLeft()), placeOf(*target)});
            }
        }
    }

private:
    const ribbon::RibbonTables& m_tables;
    std::span<const ribbon::Callback> m_openCallbacks;
    std::map<std::string, QSize> m_sizes;
};

RibbonMenus presentationMenus()
{
    return RibbonMenus(CMenu_PPT07Main::Tables(), CMenu_PPT07Main::Pictures(), CMenu_PPT07Main::OpenCallbacks());
}

RibbonMenus spreadsheetMenus()
{
    return RibbonMenus(CMenu_Excel07Main::Tables(), CMenu_Excel07Main::Pictures(), CMenu_Excel07Main::OpenCallbacks());
}

// --- the widgets ---------------------------------------------------------------------------------------------

class WidgetSizes {
public:
    WidgetSizes()
    {
        for (const widgets::Picture& picture : widgets::AllPictures())
            m_sizes.emplace(lowered(picture.name), QSize(picture.w, picture.h));
    }
    QSize of(const std::string& name) const
    {
        const auto found = m_sizes.find(lowered(name));
        return found == m_sizes.end() ? QSize() : found->second;
    }

private:
    std::map<std::string, QSize> m_sizes;
};

// Joins the entries of all segments into one list in table order, so an opener's number counts on
// across segments.
template <class Segs>
std::vector<QRect> placesOf(const Segs& segs)
{
    std::vector<QRect> entries;
    for (const widgets::Seg& seg : segs)
        for (const widgets::ItemPlace& item : widgets::Expand(seg))
            entries.emplace_back(item.x, item.y, item.w, item.h);
    return entries;
}

// Works in coordinates relative to the popup's main panel, whose corner is taken as 0,0. That is
// enough for the check, which compares only the sub-menu, its entry and its parent with each
// other.
void addPopupSubmenus(const WidgetSizes& sizes, std::vector<SubmenuPlace>& places)
{
    for (const popups::PopupSpec* spec : popups::AllPopupSpecs()) {
        if (spec->panels.empty())
            continue;
        const popups::PopupPanel& main = spec->panels.front();
        const QRect mainRect(QPoint(0, 0), sizes.of(main.bg));
        // The empty name is the main panel's key, and it stands for the parent of every level 2
        // panel below.
        std::map<std::string, QRect> rects {{"", mainRect}};
        // Level 2 must be placed before level 3, because a level 3 corner is worked out from its
        // parent's rectangle. In the other order rects[row.parent] would quietly add an empty
        // rectangle and the corner would be wrong.
        for (const int level : {2, 3})
            for (const popups::PopupPanel& row : spec->panels)
                if (popups::LevelOf(row) == level) {
                    const QRect opener = rects[level == 3 ? row.parent : ""];
                    // CRect's right and bottom lie one past the last pixel while QRect's are the
                    // last pixel itself, hence the + 1: a panel 100 wide at 0 has right() 99 and
                    // needs 100 here.
                    const CPoint corner = popups::SubmenuCorner(
                        row, 0, CRect(opener.left(), opener.top(), opener.right() + 1, opener.bottom() + 1));
                    rects[row.nn] = QRect(QPoint(corner.x, corner.y), sizes.of(row.bg));
                }
        for (const popups::PopupPanel& row : spec->panels) {
            if (popups::LevelOf(row) == 1)
                continue;
            const std::string parentName = popups::LevelOf(row) == 3 ? row.parent : "";
            const popups::PopupPanel* parentRow = widgets::RowNamed(spec->panels, parentName.c_str());
            if (!parentRow)
                continue;
            const std::vector<QRect> entries = placesOf(parentRow->segs);
            // Openers count from 1 here too; a number outside the parent's entries drops the row
            // without a fault.
            if (row.opener < 1 || std::size_t(row.opener) > entries.size())
                continue;
            const QRect parent = rects[parentName];
            places.push_back({row.bg, parent, entries[std::size_t(row.opener - 1)].translated(parent.topLeft()), rects[row.nn]});
        }
    }
}

// Unlike the popups, each tool panel states its own corner in dx and dy, for the parent and the
// sub-menu alike, so nothing has to be placed in order.
void addToolSubmenus(const WidgetSizes& sizes, std::vector<SubmenuPlace>& places)
{
    for (const tools::ToolSpec* spec : tools::AllToolSpecs())
        for (const tools::ToolPanel& row : spec->panels) {
            if (!row.parent)
                continue;  // a drop-down of the bar
            const tools::ToolPanel* parentRow = widgets::RowNamed(spec->panels, row.parent);
            if (!parentRow)
                continue;
            const std::vector<QRect> entries = placesOf(parentRow->segs);
            if (row.opener < 1 || std::size_t(row.opener) > entries.size())
                continue;
            const QRect parent(QPoint(parentRow->dx, parentRow->dy), sizes.of(parentRow->bg));
            places.push_back({row.bg, parent, entries[std::size_t(row.opener - 1)].translated(parent.topLeft()),
                              QRect(QPoint(row.dx, row.dy), sizes.of(row.bg))});
        }
}

// A cascade without a background of its own takes one named after its key: key "abc" gives
// "menu_smenu\bk_abc.jpg".
std::string cascadeBackground(const startmenu::Cascade& cascade)
{
    return cascade.bg ? cascade.bg : std::string("menu_smenu\\bk_") + cascade.key + ".jpg";
}

void addStartSubmenus(const WidgetSizes& sizes, std::vector<SubmenuPlace>& places)
{
    const QSize startSize = sizes.of("menu_smenu\\bk_smenu.jpg");
    // The menu's foot rests on the task bar, so its top follows from its height: 400 high, it
    // starts at 170 and its last row is 569.
    const QRect start(QPoint(0, kTaskBarTop - startSize.height()), startSize);
    for (const startmenu::Cascade& cascade : startmenu::Cascades()) {
        QRect parent = start;
        std::vector<QRect> entries = placesOf(startmenu::StartEntries());
        // A cascade without a parent opens from the Start menu itself; one with a parent opens
        // from that cascade, whose place and entries replace the Start menu's.
        if (cascade.parent) {
            const startmenu::Cascade* above = startmenu::CascadeOf(cascade.parent);
            if (!above)
                continue;
            parent = QRect(QPoint(above->x, above->y), sizes.of(cascadeBackground(*above)));
            // A cascade holds a single segment, wrapped as a span of one so that placesOf can walk
            // it.
            entries = placesOf(std::span(&above->entries, 1));
        }
        if (cascade.opener < 1 || std::size_t(cascade.opener) > entries.size())
            continue;
        places.push_back({cascadeBackground(cascade), parent, entries[std::size_t(cascade.opener - 1)].translated(parent.topLeft()),
                          QRect(QPoint(cascade.x, cascade.y), sizes.of(cascadeBackground(cascade)))});
    }
}

// Rows of the picture with letters in them, between its borders.
int letterPixels(const QImage& picture, int top, int bottom)
{
    // The count is of pixels, not rows: each one darker than kLetterGrey adds one. The rows asked
    // for are clipped to the picture and its first and last columns are left out, so a side border
    // adds nothing.
    int count = 0;
    for (int y = std::max(0, top); y <= bottom && y < picture.height(); ++y)
        for (int x = 1; x + 1 < picture.width(); ++x)
            if (qGray(picture.pixel(x, y)) < kLetterGrey)
                ++count;
    return count;
}

// The heading bands the background draws: runs of rows tinted as a heading across the menu (its words stand
// between the ends), with the rule along a band's foot.
std::vector<std::pair<int, int>> headingBands(const QImage& picture)
{
    std::vector<std::pair<int, int>> bands;
    // A row is sampled at two columns only, the fourth from the left and the fourth from the
    // right: x 3 and x 196 in a picture 200 wide. The test right > 3 keeps both samples inside the
    // picture and apart, so a picture 7 wide or less has no bands.
    const int right = picture.width() - 4;
    const auto tinted = [&](int y) {
        return right > 3 && picture.pixelColor(3, y) == ribbon::kHeadingTint && picture.pixelColor(right, y) == ribbon::kHeadingTint;
    };
    for (int y = 0; y < picture.height(); ++y) {
        if (!tinted(y))
            continue;
        const int top = y;
        while (y + 1 < picture.height() && tinted(y + 1))
            ++y;
        // The rule's row joins the band, and y is left on the band's last row for the outer loop
        // to step past. Tinted rows 10 to 29 with the rule on row 30 give the pair 10, 30.
        if (y + 1 < picture.height() && picture.pixelColor(3, y + 1) == ribbon::kHeadingRule)
            ++y;
        bands.emplace_back(top, y);
    }
    return bands;
}

}  // namespace

// Reports at most one fault for a place, the first that holds: no size, then too far to the side,
// then beside the wrong height, then running out of its menu. The three rectangles of a place must
// share one coordinate frame.
std::vector<std::string> submenuFaults(std::span<const SubmenuPlace> places)
{
    std::vector<std::string> faults;
    for (const SubmenuPlace& place : places) {
        const QRect& entry = place.entry;
        const QRect& sub = place.submenu;
        const auto text = [&](const std::string& what) {
            return "the sub-menu " + place.name + " (" + rectText(sub) + ") " + what + " its entry (" + rectText(entry) +
                   ") of the menu (" + rectText(place.parent) + ")";
        };
        if (sub.isEmpty() || entry.isEmpty()) {
            faults.push_back("the sub-menu " + place.name + " or its entry has no picture size");
            continue;
        }
        // Against the right edge of its menu or of its entry (a column of the menu it opens beside), or against
        // their left edges where it opens leftwards.
        const QRect& menu = place.parent;
        // Each gap is positive where space is left between the edges and negative where they
        // overlap; the + 1 turns QRect's inclusive right edge into the first free column. For a
        // menu at x 0..99, a sub-menu starting at 98 gives -2.
        const int gaps[] = {sub.left() - (menu.right() + 1), sub.left() - (entry.right() + 1),
                            menu.left() - (sub.right() + 1), entry.left() - (sub.right() + 1)};
        // The gap nearest to zero tells which edge the sub-menu was laid against, and its sign is
        // kept for the wording. If that gap is 10, the fault reads "opens 10 px apart from", and
        // at -10 "opens 10 px over".
        const int* nearest = std::min_element(std::begin(gaps), std::end(gaps),
                                              [](int a, int b) { return std::abs(a) < std::abs(b); });
        if (std::abs(*nearest) > kEdgeReach) {
            faults.push_back(text("opens " + std::to_string(std::abs(*nearest)) + " px " + (*nearest > 0 ? "apart from" : "over")));
        } else if (sub.top() > entry.center().y() || sub.bottom() < entry.center().y()) {
            // The middle row of the entry must fall within the sub-menu's rows. An entry at y
            // 40..61 has its middle at 50, so a sub-menu starting at 51 opens below it and one
            // ending at 49 ends above it.
            faults.push_back(text(sub.top() > entry.center().y() ? "opens below" : "ends above"));
        } else if (sub.left() < menu.right() - kEdgeReach && sub.right() > menu.left() + kEdgeReach && !menu.contains(sub)) {
            // Laid over its own menu, it is a column of that menu and stays inside it.
            faults.push_back(text("runs out of the menu it stands in beside"));
        }
    }
    return faults;
}

std::vector<std::string> stageFaults(std::span<const MenuPlace> menus, const QRect& stage)
{
    std::vector<std::string> faults;
    for (const MenuPlace& menu : menus) {
        QRect shown = menu.rect;
        // A menu that scrolls needs room for its strip at the right but may be taller than the
        // stage, so its foot is cut to the stage's: with the stage ending at 599, y 100..900 is
        // judged as 100..599. The std::max keeps at least one row of a menu that starts below the
        // stage, which is then still reported and not taken for empty.
        if (menu.scrolls) {
            shown.setRight(shown.right() + CBkDialog::kScrollStripWidth);
            shown.setBottom(std::min(shown.bottom(), std::max(shown.top(), stage.bottom())));
        }
        // Menus without a size are passed over. The message gives the menu's full rectangle, not
        // the cut one, and names the foot whenever the bottom is past it, even if another edge is
        // too.
        if (!shown.isEmpty() && !stage.contains(shown))
            faults.push_back("the menu " + menu.name + " (" + rectText(menu.rect) + ") runs past the stage's " +
                             (shown.bottom() > stage.bottom() ? "foot" : "edge") + " (" + rectText(stage) + ")");
    }
    return faults;
}

std::vector<std::string> headingFaults(const MenuBackground& menu)
{
    std::vector<std::string> faults;
    const int height = menu.picture.height();
    // Rows of the picture that an entry stands in.
    std::vector<bool> taken(std::size_t(std::max(0, height)), false);
    // Stays -1 when the menu has no entry with a size, so the search for bands below does not run.
    // Only gaps that begin above the lowest entry's top are looked at; free space under the last
    // entry is no heading.
    int lowestTop = -1;
    for (const QRect& entry : menu.entries) {
        if (entry.isEmpty())
            continue;
        lowestTop = std::max(lowestTop, entry.top());
        // Entries may reach outside the picture, so their rows are clipped before they index the
        // list.
        for (int y = std::max(0, entry.top()); y <= entry.bottom() && y < height; ++y)
            taken[std::size_t(y)] = true;
    }
    // The border's row at the top and foot is no band.
    for (int top = 1; top < lowestTop && top < height;) {
        if (taken[std::size_t(top)]) {
            ++top;
            continue;
        }
        int bottom = top;
        while (bottom + 1 < height && !taken[std::size_t(bottom + 1)])
            ++bottom;
        // A gap must be at least kHeadingBandLeast rows high to count as a heading's place;
        // thinner ones are mere spacing between entries.
        if (bottom - top + 1 >= kHeadingBandLeast && letterPixels(menu.picture, top, bottom) < kLetterPixels)
            faults.push_back("the menu " + menu.name + " leaves a band without words at y " + std::to_string(top) +
                             ".." + std::to_string(bottom) + " (its heading's words belong there)");
        top = bottom + 1;
    }
    // An entry laid over a band hides its words (its edge on the band's first row hides none). A heading drawn
    // as an entry of its own (a palette's) ends where the band does.
    for (const auto& [top, bottom] : menu.bandsFree ? headingBands(menu.picture) : std::vector<std::pair<int, int>>())
        for (const QRect& entry : menu.entries)
            if (!entry.isEmpty() && entry.top() <= bottom && entry.bottom() > top && entry.bottom() != bottom) {
                // For a band at y 10..30, an entry at 25..46 is a fault, while one at 31..52
                // starts below it, one ending at 10 only touches its first row, and one ending at
                // 30 counts as a heading drawn as an entry.
                faults.push_back("the menu " + menu.name + " lays an entry (" + rectText(entry) +
                                 ") over the heading band at y " + std::to_string(top) + ".." + std::to_string(bottom));
                // One entry is enough to report the band; the search goes on with the next band.
                break;
            }
    return faults;
}

std::vector<SubmenuPlace> courseSubmenus()
{
    std::vector<SubmenuPlace> places;
    presentationMenus().addSubmenus(places);
    spreadsheetMenus().addSubmenus(places);
    const WidgetSizes sizes;
    addPopupSubmenus(sizes, places);
    addToolSubmenus(sizes, places);
    addStartSubmenus(sizes, places);
    return places;
}

// Gives one record for each menu row, not for each picture, so rows that share a background are
// each judged at their own place.
std::vector<MenuPlace> courseRibbonMenus()
{
    std::vector<MenuPlace> menus;
    for (const RibbonMenus& ribbon : {presentationMenus(), spreadsheetMenus()})
        for (const ribbon::PanelRow& row : ribbon.model().panels)
            if (ribbon.isMenu(row)) {
                const QRect place = ribbon.placeOf(row);
                menus.push_back({ribbon::backgroundOf(row, ribbon.model().mainFolder), place,
                                 ribbon::scrollsOnStage(row, place.size())});
            }
    return menus;
}

// The ribbons must come first: their drawings fill the map that decides, for each popup and tool
// panel after them, which picture it shows and whether its heading bands are checked.
std::vector<MenuBackground> courseMenuBackgrounds(const BackgroundDrawing& draw)
{
    std::vector<MenuBackground> menus;
    std::map<std::string, QImage> drawn;
    for (const RibbonMenus& ribbon : {presentationMenus(), spreadsheetMenus()})
        for (const ribbon::PanelRow& row : ribbon.model().panels) {
            if (!ribbon.isMenu(row))
                continue;
            const std::string name = ribbon::backgroundOf(row, ribbon.model().mainFolder);
            auto [picture, fresh] = drawn.emplace(lowered(name), QImage());
            // Only the first row to use a name has it drawn; later rows, of either ribbon, share
            // that picture whatever the case of their name.
            if (fresh)
                picture->second = draw(name, ribbon.sizeOf(name));
            menus.push_back({name, picture->second, ribbon.entriesOf(row)});
        }
    const WidgetSizes sizes;
    // The store keeps one picture of a name whatever its case: a widget's panel that takes a ribbon menu's
    // background shows the ribbon's drawing.
    const auto plain = [&](const std::string& name) {
        if (const auto ribbons = drawn.find(lowered(name)); ribbons != drawn.end())
            return ribbons->second;
        // A panel that borrows no ribbon drawing gets a blank white face of its size, at least 1
        // by 1 so that the image is never null. It has no dark pixels, so a high enough gap above
        // its lowest entry is reported as a band without words.
        QImage face(sizes.of(name).expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        face.fill(Qt::white);
        return face;
    };
    // The last field is false where the panel borrows a ribbon's drawing: the bands in that
    // picture were laid out for the ribbon's entries, so they are not held against the panel's
    // own.
    for (const popups::PopupSpec* spec : popups::AllPopupSpecs())
        for (const popups::PopupPanel& row : spec->panels)
            if (!bandOfThePointedWord(row.bg))
                menus.push_back({row.bg, plain(row.bg), placesOf(row.segs), !drawn.contains(lowered(row.bg))});
    // The exception for the pointed word's band applies to popups alone; every tool panel is
    // listed.
    for (const tools::ToolSpec* spec : tools::AllToolSpecs())
        for (const tools::ToolPanel& row : spec->panels)
            menus.push_back({row.bg, plain(row.bg), placesOf(row.segs), !drawn.contains(lowered(row.bg))});
    return menus;
}

}  // namespace coursegen
