/*
 * Builds three context menus whose submenus are mostly picture galleries. Small constexpr
 * functions return the shared layouts, so a table row supplies just the picture names, and menus
 * with the same gallery keep the same geometry. The tables go into the specs, and the generated
 * methods pass those to the engine together with the object's PopupView.
 */
#include "PopupsGallery.h"

namespace popups {

namespace {

using widgets::Ids;
using widgets::Seg;
using widgets::SegKind;

// Gallery A: the pictures of a ribbon drop-down, rows of 3, 3 and 2, then its list item 04.
constexpr Seg galleryA(const char* grid)
{
    // The gaps hold the pictures per row, 3 + 3 + 2 = 8. Columns start at x 2, 90 and 178, so the
    // last ends at 178 + 84 = 262.
    return Seg { .kind = SegKind::Grid, .img = grid, .x = 2, .y = 2, .step = 88, .n = 3, .gaps = { 3, 3, 2 },
                 .rowStep = 88, .ids = Ids::ByColumn, .idBase = 1002, .w = 84, .h = 84 };
}
constexpr Seg listA(const char* list)
{
    // For a single button n is the number put into the picture name, not a count. The width 260
    // from x 2 ends level with the grid at 262, and y 269 clears the last row, which also ends at
    // 262.
    return Seg { .kind = SegKind::Single, .img = list, .x = 2, .y = 269, .n = 4, .ids = Ids::Same, .idBase = 1002,
                 .w = 260, .h = 22 };
}
// Gallery B: four rows of five, then its list item 05.
constexpr Seg galleryB(const char* grid)
{
    // The row tops are listed in rowY, so y and rowStep are not set. The fifth column starts at 2
    // + 4 x 72 = 290 and ends at 358; the last row ends at 178 + 54 = 232.
    return Seg { .kind = SegKind::Grid, .img = grid, .x = 2, .step = 72, .n = 4, .gaps = { 5, 5, 5, 5 },
                 .rowY = { 10, 66, 122, 178 }, .ids = Ids::ByColumn, .idBase = 1002, .w = 68, .h = 54 };
}
constexpr Seg listB(const char* list)
{
    // Shares id 1002 with the grid's idBase, so the id alone does not single out this button.
    return Seg { .kind = SegKind::Single, .img = list, .x = 2, .y = 244, .n = 5, .ids = Ids::Same, .idBase = 1002,
                 .w = 356, .h = 22 };
}
// Layout L: two items from y 82.
constexpr Seg listL(const char* list)
{
    // Unlike the galleries' list items, these two get distinct ids, 1001 and 1002.
    return Seg { .kind = SegKind::Column, .img = list, .y = 82, .step = 25, .n = 2, .gaps = { 0, 1 },
                 .ids = Ids::Sequential, .idBase = 1001, .w = kItemWidth };
}

// An attached panel has two positions: ax and ay place it at construction, offset when ShowAt
// runs. For a menu built at (100, 50), panel 07 is first attached at (535, 150); shown again at y
// 50, it opens at 50 + 147 = 197, before any rise to fit the stage.
constexpr PopupPanel kFont[] = {
    { .tmpl = kPopup, .bg = "popup_ppt07\\bk_font.jpg", .children = false,
      .segs = { MainColumn("popup_ppt07\\btn_font_%02d", 14, { 0, 0, 0, 2, 0, 0, 0, 0, 2, 2, 2, 2, 2, 0 }) } },
    { .nn = "07", .opener = 7, .tmpl = kPopup, .bg = "popup_ppt07\\bk_font_07.jpg", .offset = 147, .attached = true,
      .ax = 435, .ay = 100, .hover = false,
      .segs = { galleryA("menu_PPT07main\\btn_01_24_%02d%02d"), listA("menu_PPT07main\\btn_01_24_%02d") } },
    { .nn = "08", .opener = 8, .tmpl = kPopup, .bg = "popup_ppt07\\bk_font_08.jpg", .offset = 127, .attached = true,
      .ax = 469, .ay = 100, .hover = false,
      .segs = { galleryA("menu_PPT07main\\btn_01_25_%02d%02d"), listA("menu_PPT07main\\btn_01_25_%02d") } },
    { .nn = "09", .opener = 9, .tmpl = kPopup, .bg = "popup_ppt07\\bk_font_09.jpg", .offset = 127, .attached = true,
      .ax = 587, .ay = 134, .hover = false,
      .segs = { galleryB("PopPPTFont\\btn_09_%02d%02d"), listB("PopPPTFont\\btn_09_%02d") } },
    { .nn = "12", .opener = 12, .bg = "popup_ppt07\\bk_font_12.jpg", .offset = 285, .attached = true, .ax = 2,
      .ay = 120, .segs = { listL("popup_ppt07\\btn_font_12_%02d") } },
};

// Its first nine items stand where those of the text menu stand.
constexpr PopupPanel kLink[] = {
    { .tmpl = kPopup, .bg = "popup_ppt07\\bk_link.jpg", .children = false,
      .segs = { MainColumn("popup_ppt07\\btn_link_%02d", 17, { 0, 0, 0, 2, 0, 0, 0, 0, 2, 2, 2, 0, 0, 0, 2, 2, 0 }) } },
    { .nn = "07", .opener = 7, .tmpl = kPopup, .bg = "popup_ppt07\\bk_link_07.jpg", .offset = 147, .attached = true,
      .ax = 435, .ay = 100, .hover = false,
      .segs = { galleryA("menu_PPT07main\\btn_01_24_%02d%02d"), listA("menu_PPT07main\\btn_01_24_%02d") } },
    { .nn = "08", .opener = 8, .tmpl = kPopup, .bg = "popup_ppt07\\bk_link_08.jpg", .offset = 127, .attached = true,
      .ax = 469, .ay = 100, .hover = false,
      .segs = { galleryA("menu_PPT07main\\btn_01_25_%02d%02d"), listA("menu_PPT07main\\btn_01_25_%02d") } },
    { .nn = "09", .opener = 9, .tmpl = kPopup, .bg = "popup_ppt07\\bk_link_09.jpg", .offset = 127, .attached = true,
      .ax = 587, .ay = 134, .hover = false,
      .segs = { galleryB("PopPPTLink\\btn_09_%02d%02d"), listB("PopPPTLink\\btn_09_%02d") } },
    { .nn = "15", .opener = 15, .bg = "popup_ppt07\\bk_link_15.jpg", .offset = 360, .attached = true, .ax = 2,
      .ay = 150, .segs = { listL("popup_ppt07\\btn_link_15_%02d") } },
};

// Gallery C takes the ribbon drop-down's background as well as its pictures.
constexpr PopupPanel kHdpbj[] = {
    { .tmpl = kPopup, .bg = "popup_ppt07\\bk_hdpbj.jpg", .children = false,
      .segs = { MainColumn("popup_ppt07\\btn_hdpbj_%02d", 9, { 0, 0, 0, 2, 2, 0, 2, 0, 0 }) } },
    { .nn = "07", .opener = 7, .tmpl = kPopup, .bg = "menu_PPT07main\\bk_01_07.jpg", .offset = 147, .attached = true,
      .ax = 435, .ay = 100, .hover = false,
      .segs = { Seg { .kind = SegKind::Grid, .img = "menu_PPT07main\\btn_01_07_%02d%02d", .x = 2, .y = 2, .step = 107,
                      .n = 3, .gaps = { 3, 3, 2 }, .rowStep = 117, .ids = Ids::ByColumn, .idBase = 1002, .w = 103,
                      .h = 113 } } },
};

}  // namespace

const PopupSpec kPopPPTFont { "CPopPPTFont", kFont };
// Panels 07 and 08 name the same item pictures as those of kFont, while panel 09 has a folder of
// its own in each menu.
const PopupSpec kPopPPTLink { "CPopPPTLink", kLink };
// Its gallery has no list item below the grid, so the submenu holds 3 + 3 + 2 = 8 items.
const PopupSpec kPopPPTHdpbj { "CPopPPTHdpbj", kHdpbj };

}  // namespace popups

using namespace popups;

// The submenu lists must follow the row order of the tables and give each panel's full item count:
// 9 for gallery A with its list item, 21 for gallery B with its own, 2 for layout L and 8 for
// gallery C.
WIDGETS_POPUP_DEFINE(PopPPTFont, WIDGETS_FONT_SUBMENUS)
WIDGETS_POPUP_DEFINE(PopPPTLink, WIDGETS_LINK_SUBMENUS)
WIDGETS_POPUP_DEFINE(PopPPTHdpbj, WIDGETS_HDPBJ_SUBMENUS)
