#include "ToolButtonsCascading.h"

namespace tools {

namespace {

using widgets::Ids;
using widgets::Seg;
using widgets::SegKind;

constexpr int kDropWidth = 150;
constexpr int kSideWidth = 131;  // panels left of the effect drop-down end just before it
// A second level opens at its opener's panel's edge, overlapping its border, its top level with the opener's.
constexpr int kEdgeOverlap = 3;
constexpr int kItemMargin = 2;  // between a panel's edge and its items

// Drop-down NN's item i has id 1000 + NN + i; the drop-downs are attached 60 pixels apart.
constexpr ToolPanel kJjglq[] = {
    { .nn = "01", .opener = 1, .bg = "gjl_ppt07\\bk_jjglq_01.jpg", .dx = 2, .dy = 22,
      .segs = { ToolColumn("gjl_ppt07\\btn_jjglq_01_%02d", 5, { 0, 0, 5, 0, 5 }, 22, 2, 2, 1001, kDropWidth) } },
    { .nn = "02", .opener = 2, .bg = "gjl_ppt07\\bk_jjglq_02.jpg", .dx = 62, .dy = 22,
      .segs = { ToolColumn("gjl_ppt07\\btn_jjglq_02_%02d", 10, { 0, 1, 0, 5, 0, 1, 5, 0, 1, 3 }, 22, 2, 2, 1002,
                           kDropWidth) } },
    { .nn = "03", .opener = 3, .bg = "gjl_ppt07\\bk_jjglq_03.jpg", .dx = 122, .dy = 22,
      .segs = { ToolColumn("gjl_ppt07\\btn_jjglq_03_%02d", 7, { 0, 1, 0, 5, 0, 3, 3 }, 22, 2, 2, 1003, kDropWidth) } },
    { .nn = "04", .opener = 4, .bg = "gjl_ppt07\\bk_jjglq_04.jpg", .dx = 182, .dy = 22,
      .segs = { ToolColumn("gjl_ppt07\\btn_jjglq_04_%02d", 3, { 0, 3, 3 }, 22, 2, 2, 1004, kDropWidth) } },
    { .nn = "05", .opener = 5, .bg = "gjl_ppt07\\bk_jjglq_05.jpg", .dx = 242, .dy = 22,
      .segs = { ToolColumn("gjl_ppt07\\btn_jjglq_05_%02d", 7, { 0, 1, 3, 3, 0, 1, 3 }, 22, 2, 2, 1005, kDropWidth) } },
    { .nn = "01_02", .parent = "01", .opener = 2, .level = 2, .bg = "gjl_ppt07\\bk_jjglq_01_02.jpg",
      .dx = 2 + kDropWidth + 2 * kItemMargin - kEdgeOverlap, .dy = 44, .hover = Hover::SubmenuItemHover,
      .segs = { ToolColumn("gjl_ppt07\\btn_jjglq_01_02_%02d", 3, {}, 22, 2, 2, 1001, kDropWidth) } },
};

// A click on a plain item of panels 01 to 04 hides those panels and leaves the drop-down open. The panels open
// left of the drop-down, each level with its opener, and the third level goes on leftwards.
constexpr ToolPanel kEffect[] = {
    { .bg = "gjl_ppt07\\bk_xiaoguo_00.jpg", .dy = 22,
      .segs = { ToolColumn("gjl_ppt07\\btn_xiaoguo_%02d", 4, {}, 23) } },
    { .nn = "01", .parent = "00", .opener = 1, .level = 2, .bg = "gjl_ppt07\\bk_xiaoguo_01.jpg", .dx = -135, .dy = 22,
      .click = Click::ItemHover, .hover = Hover::SubmenuItemHover,
      .segs = { ToolColumn("gjl_ppt07\\btn_xiaoguo_01_%02d", 6, { 0, 1, 0, 1, 0, 5 }, 23, 2, 2, 1001, kSideWidth) } },
    { .nn = "02", .parent = "00", .opener = 2, .level = 2, .bg = "gjl_ppt07\\bk_xiaoguo_02.jpg", .dx = -135, .dy = 45,
      .click = Click::ItemHover, .hover = Hover::SubmenuItemHover,
      .segs = { ToolColumn("gjl_ppt07\\btn_xiaoguo_02_%02d", 6, { 0, 1, 0, 1, 0, 5 }, 23, 2, 2, 1002, kSideWidth) } },
    { .nn = "03", .parent = "00", .opener = 3, .level = 2, .bg = "gjl_ppt07\\bk_xiaoguo_03.jpg", .dx = -135, .dy = 68,
      .click = Click::ItemHover, .hover = Hover::SubmenuItemHover,
      .segs = { ToolColumn("gjl_ppt07\\btn_xiaoguo_03_%02d", 7, { 0, 1, 0, 1, 0, 1, 5 }, 23, 2, 2, 1003, kSideWidth) } },
    { .nn = "04", .parent = "00", .opener = 4, .level = 2, .bg = "gjl_ppt07\\bk_xiaoguo_04.jpg", .dx = -159, .dy = 91,
      .click = Click::ItemHover, .hover = Hover::SubmenuItemHover,
      .segs = { ToolColumn("gjl_ppt07\\btn_xiaoguo_04_%02d", 8, { 0, 1, 0, 1, 0, 1, 5, 0 }, 23, 2, 2, 1004,
                           kSideWidth + 24) } },
    { .nn = "04_07", .parent = "04", .opener = 7, .level = 3, .bg = "gjl_ppt07\\bk_xiaoguo_04_07.jpg",
      .dx = -159 - (kToolItemWidth + 2 * kItemMargin) + kEdgeOverlap, .dy = 234,
      .hover = Hover::SubSubmenuItemHover,
      .segs = { ToolColumn("gjl_ppt07\\btn_xiaoguo_04_07_%02d", 4, {}, 23) } },
};

}  // namespace

const ToolSpec kTbPPTJjglq { "CTbPPTJjglq", "gjl_ppt07\\bk_jjglq.jpg",
                             Seg { .kind = SegKind::Row, .img = "gjl_ppt07\\btn_jjglq_%02d", .x = 2, .y = 2, .n = 5,
                                   .ids = Ids::Same, .idBase = 1001, .w = 60, .h = 18 },
                             kJjglq };
const ToolSpec kTbPPTEffect { "CTbPPTEffect", "gjl_ppt07\\btn_xiaoguo_out.jpg", BarButton("gjl_ppt07\\btn_xiaoguo"),
                              kEffect };

}  // namespace tools

using namespace tools;

WIDGETS_TOOL_DEFINE(TbPPTJjglq, WIDGETS_TOOL_FIVE_BUTTONS, WIDGETS_JJGLQ_PANELS)
WIDGETS_TOOL_DEFINE(TbPPTEffect, WIDGETS_TOOL_ONE_BUTTON, WIDGETS_EFFECT_PANELS)
