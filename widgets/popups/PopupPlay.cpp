/*
 * Lays out the slide-show context menu as a table of panels and generates its class's methods over
 * that table. The constructor, ShowAt and the opener callbacks gather the object's members into a
 * PopupView and hand it to the engine with the table. Closing hides the main panel, then the third
 * level, then the second.
 */
#include "PopupPlay.h"

namespace popups {

namespace {

using widgets::Ids;
using widgets::Seg;
using widgets::SegKind;

// The palette: the "no fill" button, then five rows of eight swatches, one id per row.
constexpr Seg kNoFill { .kind = SegKind::Single, .img = "gjl_excel\\btn_draw_14_%02d", .x = 2, .y = 2, .n = 1,
                        .ids = Ids::Same, .idBase = 1001, .w = 140, .h = 20, .tip = "无填充颜色" };
// In a grid, n counts rows and gaps holds the swatches in each: 5 x 8 = 40, which with the no-fill
// button fills the 41 slots declared for 07_05.
constexpr Seg kFillSwatches { .kind = SegKind::Grid, .img = "gjl_excel\\btn_draw_14_%02d%02d", .x = 4, .y = 26,
                          .step = 18, .n = 5, .gaps = { 8, 8, 8, 8, 8 }, .rowStep = 18, .firstImage = 2,
                          .ids = Ids::ByRow, .idBase = 1002, .w = 16, .h = 16 };

// An opener is numbered within its parent panel, but offsets run from the main panel's top: 07_05
// at 242 opens 97 below the top of 07 at 145.
constexpr PopupPanel kPlay[] = {
    { .bg = "popup_ppt07\\bk_fangying.jpg", .children = false,
      .segs = { MainColumn("popup_ppt07\\btn_fangying_%02d", 10, { 0, 1, 0, 2, 0, 2, 0, 2, 2, 0 }) } },
    { .nn = "04", .opener = 4, .bg = "popup_ppt07\\bk_fangying_04.jpg", .offset = 75,
      .segs = { SubColumn("popup_ppt07\\btn_fangying_04_%02d", 5, {}) } },
    { .nn = "05", .opener = 5, .bg = "popup_ppt07\\bk_fangying_05.jpg", .offset = 97,
      .segs = { SubColumn("popup_ppt07\\btn_fangying_05_%02d", 1, {}) } },
    { .nn = "06", .opener = 6, .bg = "popup_ppt07\\bk_fangying_06.jpg", .offset = 123,
      .segs = { SubColumn("popup_ppt07\\btn_fangying_06_%02d", 5, { 0, 1, 5, 0, 3 }) } },
    { .nn = "07", .opener = 7, .bg = "popup_ppt07\\bk_fangying_07.jpg", .offset = 145,
      .segs = { SubColumn("popup_ppt07\\btn_fangying_07_%02d", 8, { 0, 1, 0, 1, 5, 3, 0, 2 }) } },
    // The third level stands 201 pixels right of the second, whatever panel 07's width.
    { .nn = "07_05", .parent = "07", .opener = 5, .bg = "popup_ppt07\\bk_fangying_07_05.jpg", .offset = 242,
      .segs = { kNoFill, kFillSwatches } },
    { .nn = "07_08", .parent = "07", .opener = 8, .bg = "popup_ppt07\\bk_fangying_07_08.jpg", .offset = 314,
      .segs = { SubColumn("popup_ppt07\\btn_fangying_07_08_%02d", 8, {}) } },
};

}  // namespace

const PopupSpec kPopPPTPlay { "CPopPPTPlay", kPlay };

}  // namespace popups

using namespace popups;

WIDGETS_POPUP_DEFINE(PopPPTPlay, WIDGETS_PLAY_SUBMENUS)
