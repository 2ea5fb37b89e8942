#pragma once
// Where the menus of the ribbons, the context menus, the tool buttons and the Start menu open, read off the
// tables they are built from and the sizes of their pictures: each sub-menu at the edge of the entry that
// opens it, each menu that opens at a fixed point on the stage, and each band across a menu in which no entry
// stands showing the words of its heading. The course build refuses every fault at once, one message each.
#include <QImage>
#include <QRect>

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace coursegen {

// What of a question's frame shows on the stage, the ribbon at the frame's origin: the frame stands 2 px down
// the stage, whose foot cuts its last two rows.
inline constexpr QRect kStageRect(0, 0, 1024, 598);

// A sub-menu where it opens, with the entry that opens it and the panel that entry stands on, in one frame's
// coordinates.
struct SubmenuPlace {
    std::string name;  // the sub-menu's background picture (and the table row that lays it)
    QRect parent;
    QRect entry;
    QRect submenu;
};
// A sub-menu opens against its entry's right edge (or its left edge, where it opens leftwards) and reaches the
// entry's middle; one laid over its own menu (the Office menu's second column) ends inside that menu.
std::vector<std::string> submenuFaults(std::span<const SubmenuPlace> places);

// A menu, drop-down or gallery where it opens: its whole picture's place. A scrolling gallery shows the part
// of it above the stage's foot, its scroll strip beside it.
struct MenuPlace {
    std::string name;
    QRect rect;
    bool scrolls { false };
};
// A menu that runs past the stage's right edge or its foot; a scrolling gallery whose shown part does, or that
// opens at or below the foot.
std::vector<std::string> stageFaults(std::span<const MenuPlace> menus, const QRect& stage = kStageRect);

// A menu's background as it is drawn and where its shown entries stand on it. A band across it at least a line
// of words high in which no entry stands, above one that does, holds a heading: it shows words. A heading band
// the background draws has no entry laid over it.
struct MenuBackground {
    std::string name;
    QImage picture;
    std::vector<QRect> entries;
    // A widget's panel may take a ribbon menu's background and lay its own cells over the whole of it, heading
    // included: only a menu drawn for its own entries keeps its bands free.
    bool bandsFree { true };
};
inline constexpr int kHeadingBandLeast = 14;
std::vector<std::string> headingFaults(const MenuBackground& menu);

// The course's own menus as their tables lay them out: every sub-menu of the presentation's and the
// spreadsheet's ribbons, of the context menus (the menu opened at the frame's origin), of the tool buttons
// (built at the origin) and of the Start menu; and every drop-down and sub-menu of the ribbons, which open at
// fixed points of the frame.
std::vector<SubmenuPlace> courseSubmenus();
std::vector<MenuPlace> courseRibbonMenus();
// The backgrounds of the ribbons' menus as `draw` draws a background picture of the ribbon (the name and the
// size its tables give it), and of the widgets' panels as a plain face (nothing draws words on them).
using BackgroundDrawing = std::function<QImage(const std::string& name, QSize size)>;
std::vector<MenuBackground> courseMenuBackgrounds(const BackgroundDrawing& draw);

}  // namespace coursegen
