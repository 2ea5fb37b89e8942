/*
 * Turns a written description of a button, such as "ribbon tab 3" or "popup CLASS item 2 at
 * 100,200", into the pixel at the centre of that button's picture. The first word picks a
 * resolver, which finds the item in the component's own layout tables, works out the corner its
 * panel stands at and adds half the picture's size. Popups and tools stand relative to a further
 * point, which may itself be a component's button, so the resolvers and pointIn call each other
 * until plain coordinates or a ribbon or Start menu button end the chain. A failure returns false
 * with one message, the innermost specific one if there is any.
 */
#include "ComponentPoints.h"

#include "CMenu_PPT07Main.h"
#include "Layout.h"
#include "Pictures.h"
#include "Placement.h"
#include "PopupEngine.h"
#include "SubmenuPlace.h"
#include "TbXPSMenu.h"
#include "ToolEngine.h"
#include "WidgetTables.h"

#include <charconv>
#include <cstdio>
#include <map>
#include <sstream>
#include <vector>

namespace coursegen {

namespace {

// The tab row as the ribbon lays it out: tabs 1 to 7 side by side from x 49 at y 30, each 4 pixels after
// the one before; the Office button at (2, 0) and the quick-access arrow at (139, 3).
constexpr int kTabRowX = 49, kTabRowY = 30, kTabGap = 4;
constexpr int kStageHeight = ribbon::kStageHeight;  // what of a question's frame shows: no menu panel runs past it
const CPoint kOfficeButton(2, 0), kQuickAccess(139, 3);

const std::map<std::string, QSize>& ribbonSizes()
{
    // Built on the first call and kept, since each lookup would otherwise walk the whole picture
    // list. Where a name occurs twice, emplace keeps the first size.
    static const std::map<std::string, QSize> sizes = [] {
        std::map<std::string, QSize> bySize;
        for (const ribbon::PictureSpec& picture : CMenu_PPT07Main::Pictures())
            bySize.emplace(picture.name, picture.size);
        return bySize;
    }();
    return sizes;
}

QSize ribbonSize(const std::string& name)
{
    const auto found = ribbonSizes().find(name);
    // An unknown name gives an invalid QSize (-1 by -1), which centreOf relies on to tell the
    // ribbon's pictures from the widgets' own.
    return found == ribbonSizes().end() ? QSize() : found->second;
}

CPoint centre(int x, int y, QSize size) { return CPoint(x + size.width() / 2, y + size.height() / 2); }

std::string tabStem(int tab)
{
    char stem[40];
    std::snprintf(stem, sizeof stem, "menu_PPT07main\\btn_%02d", tab);
    return stem;
}

// Tabs 8 and 9 stand for the Office button and the quick-access arrow, which have fixed places
// outside the row.
bool tabPoint(int tab, CPoint& point)
{
    if (tab == 8 || tab == 9) {
        const CPoint at = tab == 8 ? kOfficeButton : kQuickAccess;
        point = centre(at.x, at.y, ribbonSize(tabStem(tab) + "_in.jpg"));
        return true;
    }
    if (tab < 1 || tab > 7)
        return false;
    // The row is walked from its left end because the tabs differ in width: tab 3 starts at 49 +
    // width of tab 1 + 4 + width of tab 2 + 4.
    int x = kTabRowX;
    for (int before = 1; before < tab; ++before)
        x += ribbonSize(tabStem(before) + "_in.jpg").width() + kTabGap;
    point = centre(x, kTabRowY, ribbonSize(tabStem(tab) + "_in.jpg"));
    return true;
}

bool barPoint(int button, CPoint& point)
{
    if (button < 1 || button > CMenu_PPT07Main::kBarButtons)
        return false;
    char name[48];
    std::snprintf(name, sizeof name, "menu_PPT07main\\btn_bar_%02d_ro.jpg", button);
    // Buttons are numbered from 1 in the text and in the picture names, but from 0 in
    // TitleBarPlace.
    const CPoint at = CMenu_PPT07Main::TitleBarPlace(button - 1);
    point = centre(at.x, at.y, ribbonSize(name));
    return true;
}

bool itemPoint(int slot, CPoint& point)
{
    const ribbon::RibbonModel& model = CMenu_PPT07Main::Tables().model();
    for (const ribbon::PanelRow& row : model.panels) {
        // Slots are numbered across all panels, each row covering a run from its firstItem: with
        // firstItem 10 and 5 items, slot 12 is index 2 and slot 15 is left to another row.
        const int index = slot - row.firstItem;
        if (index < 0 || index >= ribbon::itemCount(row))
            continue;
        const ribbon::ItemPlace place = ribbon::expandLayout(row, model.mainFolder).at(std::size_t(index));
        const QPoint corner = ribbon::panelCorner(row, ribbonSize(ribbon::backgroundOf(row, model.mainFolder)));
        point = centre(corner.x() + place.x, corner.y() + place.y, ribbonSize(place.picture + "_in.jpg"));
        return true;
    }
    return false;
}

CSize widgetSize(const std::string& name)
{
    static const std::map<std::string, CSize> sizes = [] {
        std::map<std::string, CSize> bySize;
        for (const widgets::Picture& picture : widgets::AllPictures())
            bySize.emplace(picture.name, CSize(picture.w, picture.h));
        return bySize;
    }();
    const auto found = sizes.find(name);
    // An unknown picture counts as 0 by 0, so a centre worked out from it falls on the item's
    // corner.
    return found == sizes.end() ? CSize(0, 0) : found->second;
}

const popups::PopupSpec* popupNamed(const std::string& name)
{
    for (const popups::PopupSpec* spec : popups::AllPopupSpecs())
        if (spec && name == spec->name)
            return spec;
    return nullptr;
}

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
    // The order must be kept, as item K of a statement is entry K - 1 here; numbering runs on from
    // one run to the next.
    std::vector<widgets::ItemPlace> places;
    for (const widgets::Seg& seg : segs)
        for (widgets::ItemPlace& place : widgets::Expand(seg))
            places.push_back(std::move(place));
    return places;
}

CPoint centreOf(CPoint corner, const widgets::ItemPlace& place)
{
    // Items that borrow the ribbon's pictures have the ribbon's sizes.
    const QSize ribbonPicture = ribbonSize(place.in);
    // The ribbon's size wins when both tables know the name.
    const CSize size = ribbonPicture.isValid() ? CSize(ribbonPicture.width(), ribbonPicture.height()) : widgetSize(place.in);
    return CPoint(corner.x + place.x + size.cx / 2, corner.y + place.y + size.cy / 2);
}

// The Start button stands at the task bar's left end, the Start menu's lower edge meets its top, and every
// cascade stands where its row of the Start menu's table puts it.
constexpr int kTaskBarTop = 570;

std::vector<std::string> wordsOf(const std::string& text)
{
    // Reading with >> swallows runs of blanks, so no word is ever empty.
    std::istringstream in(text);
    std::vector<std::string> words;
    for (std::string word; in >> word;)
        words.push_back(word);
    return words;
}

// Joins the words from first up to but not including last, with one blank between them, so that a
// nested point can be parsed again as text.
std::string joined(const std::vector<std::string>& words, std::size_t first, std::size_t last)
{
    std::string text;
    for (std::size_t i = first; i < last && i < words.size(); ++i)
        text += (text.empty() ? "" : " ") + words[i];
    return text;
}

bool integerOf(const std::string& word, int& value)
{
    const char* end = word.data() + word.size();
    const auto [stop, fault] = std::from_chars(word.data(), end, value);
    // The whole word must be used up: "12x" stops early and is refused, as are a leading "+", a
    // blank and a number too large for int.
    return !word.empty() && fault == std::errc() && stop == end;
}

// An item, tab, bar or slot number: no sign.
bool wholeNumber(const std::string& word, int& value)
{
    return !word.empty() && word.front() != '-' && integerOf(word, value);
}

// Declared ahead because popupPoint and toolPoint resolve their own anchor through it, while it
// leads back to them by way of componentPoint.
bool pointIn(const std::string& text, CPoint& point, std::string& error);

bool ribbonPoint(const std::vector<std::string>& words, CPoint& point)
{
    int number = 0;
    // Exactly three words are taken, so anything after the number makes the description fail.
    if (words.size() != 3 || !wholeNumber(words[2], number))
        return false;
    const std::string& kind = words[1];
    return kind == "item" ? itemPoint(number, point) : kind == "tab" ? tabPoint(number, point)
                                                     : kind == "bar" && barPoint(number, point);
}

// popup CLASS [submenu NN] item K (at P | corner x,y)
bool popupPoint(const std::vector<std::string>& words, CPoint& point, std::string& error)
{
    // The index of the word "item": 2 without a submenu, 4 with one, as "submenu NN" takes two
    // words.
    std::size_t next = 2;
    std::string submenu;
    if (words.size() > next + 1 && words[next] == "submenu") {
        submenu = words[next + 1];
        next += 2;
    }
    int item = 0;
    // Besides "item" and its number there must be "at" or "corner" and at least one word of the
    // point; the count is tested first so that the indexing stays in range.
    if (words.size() < next + 4 || words[next] != "item" || !wholeNumber(words[next + 1], item))
        return false;
    const std::string& how = words[next + 2];
    const std::size_t end = words.size();
    CPoint given;
    if ((how != "at" && how != "corner") || end <= next + 3)
        return false;
    // All the remaining words belong to the inner point, so in "popup A item 2 at popup B item 1
    // at 10,20" the second popup is resolved first and gives the point A opens at. After "corner"
    // only a single word may follow, which leaves room for x,y but not for a nested button.
    if (!pointIn(joined(words, next + 3, end), given, error) || (how == "corner" && end != next + 4))
        return false;
    const popups::PopupSpec* spec = popupNamed(words[1]);
    const popups::PopupPanel* panel = nullptr;
    if (spec && !spec->panels.empty()) {
        // The first panel is the menu itself; a named submenu must be a level 2 panel, and an
        // unknown one leaves panel null rather than falling back to the menu.
        panel = &spec->panels.front();
        if (!submenu.empty()) {
            panel = nullptr;
            for (const popups::PopupPanel& row : spec->panels)
                if (submenu == row.nn && popups::LevelOf(row) == 2)
                    panel = &row;
        }
    }
    if (!panel)
        return false;
    const popups::PopupPanel& main = spec->panels.front();
    const CSize mainSize = widgetSize(main.bg);
    // A copy of the stage's placement with its foot set to the visible height, so the menu is
    // placed within what the frame shows.
    kit::Placement shown = kit::kStagePlacement;
    shown.foot = kStageHeight;
    // After "at" the point is where the menu is opened, and placeMenu derives the corner from it;
    // after "corner" it is the panel's upper left corner already.
    CPoint corner = how == "at" ? kit::placeMenu(given, mainSize, shown) : given;
    if (panel != &main) {
        // As ShowAt places a submenu,
        const CRect opener(corner.x, corner.y, corner.x + mainSize.cx, corner.y + mainSize.cy);
        corner = popups::SubmenuTurned(popups::SubmenuCorner(*panel, corner.y, opener), opener, widgetSize(panel->bg).cx, shown.right);
        corner.y -= CBkDialog::RiseToFit(corner.y, widgetSize(panel->bg).cy, kStageHeight);  // raised to end on the stage
    }
    const std::vector<widgets::ItemPlace> places = placesOf(panel->segs);
    // Items count from 1, so this range check has to precede the index item - 1. The message names
    // the class and the number, which the general one would not single out.
    if (item < 1 || item > int(places.size())) {
        error = words[1] + " has no item " + std::to_string(item);
        return false;
    }
    point = centreOf(corner, places[std::size_t(item - 1)]);
    return true;
}

// tool CLASS (button | item K) at P
bool toolPoint(const std::vector<std::string>& words, CPoint& point, std::string& error)
{
    const bool button = words.size() > 2 && words[2] == "button";
    // The index of "at": 3 in "tool CLASS button at P", 4 in "tool CLASS item K at P". The count
    // test below comes first and guards every later index in that condition.
    const std::size_t at = button ? 3 : 4;
    int item = 0;
    if (words.size() <= at + 1 || words[at] != "at" || (!button && (words[2] != "item" || !wholeNumber(words[3], item))))
        return false;
    const tools::ToolSpec* spec = toolNamed(words[1]);
    CPoint corner;
    // Here the point is the bar's origin, not a click to place a menu from. A tool without panels
    // is refused even when only its button is asked for.
    if (!spec || spec->panels.empty() || !pointIn(joined(words, at + 1, words.size()), corner, error))
        return false;
    if (button) {
        // The bar's first button stands at the bar's origin.
        const std::vector<widgets::ItemPlace> buttons = widgets::Expand(spec->barButtons);
        if (buttons.empty()) {
            error = words[1] + " has no bar button";
            return false;
        }
        point = centreOf(corner, buttons.front());
        return true;
    }
    const tools::ToolPanel& dropDown = spec->panels.front();
    const std::vector<widgets::ItemPlace> places = placesOf(dropDown.segs);
    if (item < 1 || item > int(places.size())) {
        error = words[1] + " has no item " + std::to_string(item);
        return false;
    }
    // The drop-down hangs at a fixed offset from the bar: with the bar at (100, 50) and an offset
    // of (0, 20), its items are measured from (100, 70).
    point = centreOf(CPoint(corner.x + dropDown.dx, corner.y + dropDown.dy), places[std::size_t(item - 1)]);
    return true;
}

// start button | start item K | start CASCADE item K
bool startPoint(const std::vector<std::string>& words, CPoint& point, std::string& error)
{
    if (words.size() == 2 && words[1] == "button") {
        const CSize size = widgetSize("menu_smenu\\btn_start_in.jpg");
        // The button's left edge is at x 0, so half its width is already the centre.
        point = CPoint(size.cx / 2, kTaskBarTop + size.cy / 2);
        return true;
    }
    const bool cascaded = words.size() == 4;
    int item = 0;
    // "item" is the last word but one in both forms, at index 1 of "start item 3" and at index 2
    // of "start CASCADE item 3". Testing the count first keeps size() - 2 from wrapping round on a
    // single word.
    if ((words.size() != 3 && !cascaded) || words[words.size() - 2] != "item" || !wholeNumber(words.back(), item))
        return false;
    std::vector<widgets::ItemPlace> places;
    CPoint corner;
    if (cascaded) {
        const startmenu::Cascade* cascade = startmenu::CascadeOf(words[1].c_str());
        if (!cascade)
            return false;
        places = widgets::Expand(cascade->entries);
        // A cascade brings its corner from the table, so unlike a popup's submenu it needs no
        // placing against its opener.
        corner = CPoint(cascade->x, cascade->y);
    } else {
        for (const widgets::Seg& seg : startmenu::StartEntries())
            for (widgets::ItemPlace& place : widgets::Expand(seg))
                places.push_back(std::move(place));
        // Measured up from the task bar: a panel 400 pixels high would stand at y 170.
        corner = CPoint(0, kTaskBarTop - widgetSize("menu_smenu\\bk_smenu.jpg").cy);
    }
    if (item < 1 || item > int(places.size())) {
        error = "the Start menu's " + (cascaded ? words[1] + " cascade" : std::string("panel")) + " has no item " +
                std::to_string(item);
        return false;
    }
    point = centreOf(corner, places[std::size_t(item - 1)]);
    return true;
}

bool pointIn(const std::string& text, CPoint& point, std::string& error)
{
    const auto comma = text.find(',');
    int x = 0, y = 0;
    // Coordinates are tried first. A nested description may hold a comma too, but in "popup A item
    // 1 at 10,20" the part before it is no integer, so the text goes on to the component branch.
    // Negative coordinates pass; "10, 20" does not, because of the blank.
    if (comma != std::string::npos && integerOf(text.substr(0, comma), x) && integerOf(text.substr(comma + 1), y)) {
        point = CPoint(x, y);
        return true;
    }
    if (namesComponentButton(text))
        return componentPoint(text, point, error);
    error = "bad point \"" + text + "\"";
    return false;
}

}  // namespace

bool namesComponentButton(const std::string& text)
{
    // Without a blank, find gives npos and the whole text is taken as the first word. Only that
    // word is looked at, so true does not mean the rest can be resolved.
    const std::string first = text.substr(0, text.find(' '));
    return first == "ribbon" || first == "popup" || first == "tool" || first == "start";
}

bool componentPoint(const std::string& text, CPoint& point, std::string& error)
{
    const std::vector<std::string> words = wordsOf(text);
    const std::string component = words.empty() ? std::string() : words.front();
    // Collects a resolver's own message apart from the caller's error, which is written only on
    // failure. If it stays empty, as it does for the ribbon, the general "no ... button" message
    // quotes the whole text.
    std::string inner;
    const bool found = component == "ribbon" ? ribbonPoint(words, point)
                       : component == "popup" ? popupPoint(words, point, inner)
                       : component == "tool"  ? toolPoint(words, point, inner)
                                              : component == "start" && startPoint(words, point, inner);
    if (!found)
        error = inner.empty() ? "no " + (component.empty() ? std::string("component") : component) +
                                    " button \"" + text + "\""
                              : inner;
    return found;
}

QSize ribbonPictureSize(const std::string& name)
{
    // Gives other code the same lookup, with an invalid size for a name the ribbon does not have.
    return ribbonSize(name);
}

}  // namespace coursegen
