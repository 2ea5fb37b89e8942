#include "ComponentPoints.h"

#include "CMenu_PPT07Main.h"
#include "Layout.h"
#include "Pictures.h"
#include "Placement.h"
#include "PopupEngine.h"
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

QSize ribbonSize(const std::string& name)
{
    const auto found = ribbonSizes().find(name);
    return found == ribbonSizes().end() ? QSize() : found->second;
}

CPoint centre(int x, int y, QSize size) { return CPoint(x + size.width() / 2, y + size.height() / 2); }

std::string tabStem(int tab)
{
    char stem[40];
    std::snprintf(stem, sizeof stem, "menu_PPT07main\\btn_%02d", tab);
    return stem;
}

bool tabPoint(int tab, CPoint& point)
{
    if (tab == 8 || tab == 9) {
        const CPoint at = tab == 8 ? kOfficeButton : kQuickAccess;
        point = centre(at.x, at.y, ribbonSize(tabStem(tab) + "_in.jpg"));
        return true;
    }
    if (tab < 1 || tab > 7)
        return false;
    int x = kTabRowX;
    for (int before = 1; before < tab; ++before)
        x += ribbonSize(tabStem(before) + "_in.jpg").width() + kTabGap;
    point = centre(x, kTabRowY, ribbonSize(tabStem(tab) + "_in.jpg"));
    return true;
}

bool itemPoint(int slot, CPoint& point)
{
    const ribbon::RibbonModel& model = CMenu_PPT07Main::Tables().model();
    for (const ribbon::PanelRow& row : model.panels) {
        const int index = slot - row.firstItem;
        if (index < 0 || index >= ribbon::itemCount(row))
            continue;
        const ribbon::ItemPlace place = ribbon::expandLayout(row, model.mainFolder).at(std::size_t(index));
        point = centre(row.dx + place.x, row.dy + place.y, ribbonSize(place.picture + "_in.jpg"));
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
    return found == sizes.end() ? CSize(0, 0) : found->second;
}

const popups::PopupSpec* popupNamed(const std::string& name)
{
    for (const popups::PopupSpec* spec : popups::AllPopupSpecs())
        if (spec && name == spec->name)
            return spec;
    return nullptr;
}

}  // namespace

bool ribbonPoint(const std::string& what, CPoint& point, std::string& error)
{
    std::istringstream words(what);
    std::string kind;
    int number = 0;
    if (!(words >> kind >> number) || !(kind == "item" ? itemPoint(number, point) : kind == "tab" && tabPoint(number, point))) {
        error = "no ribbon button \"" + what + "\"";
        return false;
    }
    return true;
}

bool popupPoint(const std::string& what, CPoint& point, std::string& error)
{
    std::istringstream words(what);
    std::string name, itemWord, atWord;
    int item = 0;
    char comma = 0;
    CPoint click;
    const popups::PopupSpec* spec = nullptr;
    if (!(words >> name >> itemWord >> item >> atWord >> click.x >> comma >> click.y) || itemWord != "item" ||
        atWord != "at" || comma != ',' || !(spec = popupNamed(name)) || spec->panels.empty()) {
        error = "no pop-up item \"" + what + "\"";
        return false;
    }
    const popups::PopupPanel& main = spec->panels.front();
    std::vector<widgets::ItemPlace> places;
    for (const widgets::Seg& seg : main.segs)
        for (widgets::ItemPlace& place : widgets::Expand(seg))
            places.push_back(std::move(place));
    if (item < 1 || item > int(places.size())) {
        error = name + " has no item " + std::to_string(item);
        return false;
    }
    const CPoint corner = kit::placeMenu(click, widgetSize(main.bg), kit::kStagePlacement);
    const widgets::ItemPlace& place = places[std::size_t(item - 1)];
    const CSize size = widgetSize(place.in);
    point = CPoint(corner.x + place.x + size.cx / 2, corner.y + place.y + size.cy / 2);
    return true;
}

}  // namespace coursegen
