#include "CourseFaces.h"

#include "CMenu_Excel07Main.h"
#include "CMenu_PPT07Main.h"
#include "GalleryCells.h"
#include "Labels.h"
#include "Pictures.h"

#include <algorithm>
#include <map>
#include <set>

namespace coursegen {

namespace {

std::string lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// The stems of menus' entries and backgrounds ("folder\\btn_...", "folder\\bk_....jpg"), lower case.
const std::set<std::string>& menuStems()
{
    static const std::set<std::string> stems = [] {
        std::set<std::string> found;
        for (const ribbon::RibbonModel* model : {&CMenu_PPT07Main::Tables().model(), &CMenu_Excel07Main::Tables().model()})
            for (const ribbon::PanelRow& row : model->panels) {
                if (row.templateId == 129 || row.level == 1)
                    continue;
                const std::vector<ribbon::ItemPlace> items = ribbon::expandLayout(row, model->mainFolder);
                const bool column = std::all_of(items.begin(), items.end(), [&](const ribbon::ItemPlace& item) {
                    return item.x == items.front().x;
                });
                if (!column)
                    continue;
                found.insert(lowered(ribbon::backgroundOf(row, model->mainFolder)));
                for (const ribbon::ItemPlace& item : items)
                    found.insert(lowered(item.picture));
            }
        return found;
    }();
    return stems;
}

}  // namespace

bool isRibbonMenuPicture(const std::string& picture)
{
    const auto [folder, stem] = pictureStem(picture);
    return menuStems().contains(folder + "\\" + stem) || menuStems().contains(folder + "\\" + stem + ".jpg");
}

FaceStyle ribbonFaceStyle(const std::string& picture)
{
    if (isGalleryCell(picture))
        return FaceStyle::GalleryCell;
    return isRibbonMenuPicture(picture) ? FaceStyle::MenuEntry : FaceStyle::Button;
}

QRect widgetFace(const widgets::Picture& picture)
{
    // The Start button's white letters keep clear of its rounded ends.
    if (picture.name.rfind("menu_smenu\\btn_start_", 0) == 0)
        return QRect(4, 0, picture.w - 8, picture.h);
    return QRect(0, 0, picture.w, picture.h);
}

}  // namespace coursegen

namespace coursegen {

FaceStyle widgetFaceStyle(const widgets::Picture& picture)
{
    if (picture.button)
        return FaceStyle::Button;
    return isGalleryCell(picture.name) ? FaceStyle::GalleryCell : FaceStyle::MenuEntry;
}

FaceStyle faceStyleOf(const std::string& picture)
{
    static const std::map<std::string, FaceStyle> widgetStyles = [] {
        std::map<std::string, FaceStyle> styles;
        for (const widgets::Picture& widget : widgets::AllPictures())
            styles.emplace(lowered(widget.name), widgetFaceStyle(widget));
        return styles;
    }();
    // Where the ribbon and a menu share a picture, the ribbon draws it.
    if (isGalleryCell(picture) || isRibbonMenuPicture(picture))
        return ribbonFaceStyle(picture);
    const auto widget = widgetStyles.find(lowered(picture));
    return widget != widgetStyles.end() ? widget->second : FaceStyle::Button;
}

}  // namespace coursegen
