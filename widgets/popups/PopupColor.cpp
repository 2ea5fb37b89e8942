#include "PopupColor.h"

namespace popups {

namespace {

using widgets::Ids;
using widgets::Seg;
using widgets::SegKind;

// The rows are not evenly spaced; the widest gap lies between rows 5 and 6.
constexpr Seg kPaletteSwatches { .kind = SegKind::Grid, .img = "Menu_PPT07Main\\btn_01_22_%02d%02d", .x = 4, .step = 17,
                          .n = 7, .gaps = { 10, 10, 10, 10, 10, 10, 10 },
                          .rowY = { 28, 45, 58, 71, 84, 98, 140 }, .ids = Ids::ByColumn, .idBase = 1002,
                          .w = 15, .h = 12 };
constexpr Seg kMoreColours { .kind = SegKind::Single, .img = "Menu_PPT07Main\\btn_01_22_%02d", .x = 2, .y = 156,
                             .n = 8, .ids = Ids::Same, .idBase = 1009, .w = 170, .h = 20 };

// Its own object is registered with the question, so it is freed with the question like every menu.
constexpr PopupPanel kColor[] = {
    { .tmpl = CBkDialog::IDD_POPUP_PANEL, .bg = "menu_ppt07main\\bk_01_22.jpg", .hover = false,
      .segs = { kPaletteSwatches, kMoreColours } },
};

}  // namespace

const PopupSpec kPopPPT07Color { "CPopPPT07Color", kColor, true };

}  // namespace popups

using namespace popups;

WIDGETS_POPUP_DEFINE(PopPPT07Color, WIDGETS_NO_SUBMENUS)
