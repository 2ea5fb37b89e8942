/*
 * Turns the words by which a question source names a button into the pixel at that button's
 * centre. Each of the three public functions reads its text with a string stream, finds the entry
 * in the layout tables, expands the entry into item places and adds half the size of the item's
 * picture. All of them return false with a message and leave the point as it was when the text or
 * the number matches nothing. The two size maps are built on first use and then shared by every
 * later call.
 */
#include "ComponentPoints.h"

#include "CMenu_PPT07Main.h"
#include "Layout.h"
#include "Pictures.h"
#include "Placement.h"
#include "PopupEngine.h"
#include "ToolEngine.h"
#include "WidgetTables.h"

#include <cstdio>
#include <map>
#include <sstream>

namespace coursegen {

namespace {

// The tab row as the ribbon lays it out: tabs 1 to 7 side by side from x 49 at y 30, each 4 pixels after
// the one before; the Office button at (2, 0) and the quick-access arrow at (139, 3).
constexpr int kTabRowX = 49, kTabRowY = 30, kTabGap = 4;
const CPoint kOfficeButton(2, 0), kQuickAccess(139, 3);

// Looks sizes up by picture name, spelled exactly as in the table, with case, folder and ".jpg". A
// name listed twice keeps its first size, since emplace doesn't overwrite.
const std::map<std::string, QSize>& ribbonSizes()
{
    static const std::map<std::string, QSize> sizes = [] {
        std::map<std::string, QSize> bySize;
        for (const ribbon::PictureSpec& picture : CMenu_PPT07Main::Pictures())
            bySize.emplace(picture.name, picture.size);
        return bySize;
    }();
    return sizes;
}

// An unknown name gives a default QSize, which is -1 by -1 and not valid. centreOf relies on this
// to tell that a picture isn't the ribbon's.
QSize ribbonSize(const std::string& name)
{
    const auto found = ribbonSizes().find(name);
    return found == ribbonSizes().end() ? QSize() : found->second;
}

// Halves are cut to whole pixels: a picture 21 wide at x 49 has its centre at 59.
CPoint centre(int x, int y, QSize size) { return CPoint(x + size.width() / 2, y + size.height() / 2); }

// Tab 3 gives "menu_PPT07main\\btn_03"; the caller adds the state and extension. The two-digit
// form has to match the picture names, or the size lookup fails.
std::string tabStem(int tab)
{
    char stem[40];
    std::snprintf(stem, sizeof stem, "menu_PPT07main\\btn_%02d", tab);
    return stem;
}

// Tabs 8 and 9 stand at fixed corners. Tabs 1 to 7 have no stored place, so their left edge is
// summed from the widths of the tabs before them.
bool tabPoint(int tab, CPoint& point)
{
    if (tab == 8 || tab == 9) {
        const CPoint at = tab == 8 ? kOfficeButton : kQuickAccess;
        point = centre(at.x, at.y, ribbonSize(tabStem(tab) + "_in.jpg"));
        return true;
    }
    if (tab < 1 || tab > 7)
        return false;
    // Tab 3 starts at 49 + width of tab 1 + 4 + width of tab 2 + 4, so a change to one picture's
    // width moves all the tabs to its right.
    int x = kTabRowX;
    for (int before = 1; before < tab; ++before)
        x += ribbonSize(tabStem(before) + "_in.jpg").width() + kTabGap;
    point = centre(x, kTabRowY, ribbonSize(tabStem(tab) + "_in.jpg"));
    return true;
}

// Buttons are counted from 1 here and from 0 in TitleBarPlace. The size comes from the "_ro"
// picture, where tabs and items use "_in".
bool barPoint(int button, CPoint& point)
{
    if (button < 1 || button > CMenu_PPT07Main::kBarButtons)
        return false;
    char name[48];
    std::snprintf(name, sizeof name, "menu_PPT07main\\btn_bar_%02d_ro.jpg", button);
    const CPoint at = CMenu_PPT07Main::TitleBarPlace(button - 1);
    point = centre(at.x, at.y, ribbonSize(name));
    return true;
}

// Finds the panel whose run of slots holds this one. With a firstItem of 1540, slot 1545 is index
// 5, and it belongs to that panel only if the panel has at least six items. Item places are
// relative to the panel, so dx and dy are added.
bool itemPoint(int slot, CPoint& point)
{
    const ribbon::RibbonModel& model = CMenu_PPT07Main::Tables().model();
    for (const ribbon::PanelRow& row : model.panels) {
        const int index = slot - row.firstItem;
        if (index < 0 || index >= ribbon::itemCount(row))
            continue;
        // at() throws if the expanded layout is shorter than itemCount says, so the two must agree
        // on the number of items.
        const ribbon::ItemPlace place = ribbon::expandLayout(row, model.mainFolder).at(std::size_t(index));
        point = centre(row.dx + place.x, row.dy + place.y, ribbonSize(place.picture + "_in.jpg"));
        return true;
    }
    return false;
}

// The widgets' counterpart of ribbonSize, but an unknown name gives 0 by 0, which puts the centre
// on the item's corner.
CSize widgetSize(const std::string& name)
{
    static const std::map<std::string, CSize> sizes = [] {
        std::map<std::string, CSize> bySize;
        for (const widgets::Picture& picture : widgets::AllPictures())
            bySize.emplace(picture.name, CSize(picture.w, picture.h));
        return bySize;
    }();
    const auto found = sizes.find(name);
    return found == sizes.end() ? CSize(0, 0) : found->second;
}

// Null entries of the list are skipped and the first match wins. The pointer leads into the table,
// so callers must not delete it.
const popups::PopupSpec* popupNamed(const std::string& name)
{
    for (const popups::PopupSpec* spec : popups::AllPopupSpecs())
        if (spec && name == spec->name)
            return spec;
    return nullptr;
}

// Works as popupNamed does, over the tools' table.
const tools::ToolSpec* toolNamed(const std::string& name)
{
    for (const tools::ToolSpec* spec : tools::AllToolSpecs())
        if (spec && name == spec->name)
            return spec;
    return nullptr;
}

// The items of a panel's runs, in creation order.
template <std::size_t N>
std::vector<widgets::ItemPlace> placesOf(const std::array<widgets::Seg, N>& segs)
{
    // Item numbers run on from one segment to the next: after a segment of 3 items, item 5 is the
    // second item of the following one. The order here therefore decides what a source's item
    // number means.
    std::vector<widgets::ItemPlace> places;
    for (const widgets::Seg& seg : segs)
        for (widgets::ItemPlace& place : widgets::Expand(seg))
            places.push_back(std::move(place));
    return places;
}

// With the corner at (100, 200), the item at (3, 24) in it and a picture of 120 by 22, the centre
// is (163, 235).
CPoint centreOf(CPoint corner, const widgets::ItemPlace& place)
{
    // Items that borrow the ribbon's pictures have the ribbon's sizes.
    const QSize ribbonPicture = ribbonSize(place.in);
    const CSize size = ribbonPicture.isValid() ? CSize(ribbonPicture.width(), ribbonPicture.height()) : widgetSize(place.in);
    return CPoint(corner.x + place.x + size.cx / 2, corner.y + place.y + size.cy / 2);
}

}  // namespace

// A missing or overflowing number makes the read fail, and a kind other than the three finds
// nothing; both end in the same message. Words after the number aren't looked at.
bool ribbonPoint(const std::string& what, CPoint& point, std::string& error)
{
    std::istringstream words(what);
    std::string kind;
    int number = 0;
    const bool read = bool(words >> kind >> number);
    const bool found = read && (kind == "item" ? itemPoint(number, point)
                                : kind == "tab" ? tabPoint(number, point)
                                                : kind == "bar" && barPoint(number, point));
    if (!found) {
        error = "no ribbon button \"" + what + "\"";
        return false;
    }
    return true;
}

// Works in four steps: parse the text, choose the panel, find the panel's corner, then pick the
// item in it.
bool popupPoint(const std::string& what, CPoint& point, std::string& error)
{
    // CLASS [submenu NN] item K (at | corner) X,Y
    std::istringstream words(what);
    std::string name, word, submenu, how;
    int item = 0;
    char comma = 0;
    CPoint given;
    // The second word is either "item" or "submenu"; in the latter case the submenu's number is
    // read and the next word takes its place, so that one test for "item" serves both forms.
    bool ok = bool(words >> name >> word);
    if (ok && word == "submenu")
        ok = bool(words >> submenu >> word);
    ok = ok && word == "item" && bool(words >> item >> how >> given.x >> comma >> given.y) && comma == ',' &&
         (how == "at" || how == "corner");
    const popups::PopupSpec* spec = ok ? popupNamed(name) : nullptr;
    const popups::PopupPanel* panel = nullptr;
    // The first panel is the main one. When a submenu is named the choice is cleared first, so an
    // unknown number fails instead of falling back to the main panel. The number is compared as
    // text: "7" doesn't find "07".
    if (spec && !spec->panels.empty()) {
        panel = &spec->panels.front();
        if (!submenu.empty()) {
            panel = nullptr;
            for (const popups::PopupPanel& row : spec->panels)
                if (submenu == row.nn && popups::LevelOf(row) == 2)
                    panel = &row;
        }
    }
    if (!panel) {
        error = "no pop-up item \"" + what + "\"";
        return false;
    }
    // The main panel's corner is needed even for a submenu, which is placed from it. Only "at"
    // goes through placeMenu; "corner" takes the given point unchanged.
    const popups::PopupPanel& main = spec->panels.front();
    const CSize mainSize = widgetSize(main.bg);
    CPoint corner = how == "at" ? kit::placeMenu(given, mainSize, kit::kStagePlacement) : given;
    // The submenu overlaps the main panel by 3 pixels: beside a main panel 150 wide at x 500 it
    // starts at 647.
    if (panel != &main)
        corner = CPoint(corner.x + mainSize.cx - 3, corner.y + panel->offset);  // as ShowAt places a submenu
    const std::vector<widgets::ItemPlace> places = placesOf(panel->segs);
    if (item < 1 || item > int(places.size())) {
        error = name + " has no item " + std::to_string(item);
        return false;
    }
    point = centreOf(corner, places[std::size_t(item - 1)]);
    return true;
}

// Reads either "button" or "item K", then "at X,Y". If K can't be read, the stream stays failed
// and the read of "at" below fails with it.
bool toolPoint(const std::string& what, CPoint& point, std::string& error)
{
    std::istringstream words(what);
    std::string name, part, atWord;
    int item = 1;
    char comma = 0;
    CPoint at;
    words >> name >> part;
    if (part == "item")
        words >> item;
    const tools::ToolSpec* spec = toolNamed(name);
    // The test for a null spec must stand before the look at its panels. Both forms need a tool
    // with at least one panel.
    if (!(words >> atWord >> at.x >> comma >> at.y) || atWord != "at" || comma != ',' || !spec ||
        (part != "button" && part != "item") || spec->panels.empty()) {
        error = "no tool button \"" + what + "\"";
        return false;
    }
    if (part == "button") {
        // The bar's first button stands at the bar's origin.
        const std::vector<widgets::ItemPlace> buttons = widgets::Expand(spec->barButtons);
        if (buttons.empty()) {
            error = name + " has no bar button";
            return false;
        }
        point = centreOf(at, buttons.front());
        return true;
    }
    // The drop-down's dx and dy are offsets from the point the tool button was built at, and items
    // count from 1 as in popupPoint.
    const tools::ToolPanel& dropDown = spec->panels.front();
    const std::vector<widgets::ItemPlace> places = placesOf(dropDown.segs);
    if (item < 1 || item > int(places.size())) {
        error = name + " has no item " + std::to_string(item);
        return false;
    }
    point = centreOf(CPoint(at.x + dropDown.dx, at.y + dropDown.dy), places[std::size_t(item - 1)]);
    return true;
}

}  // namespace coursegen
