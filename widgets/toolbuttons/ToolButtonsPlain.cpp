/*
 * Eleven tool buttons, each made of a bar with one button and a single drop-down of picture items,
 * are described here as constant tables and turned into classes by macros. Each ToolPanel array
 * has one row that keeps the default name "00", no parent, opener 1 and level 1. A ToolSpec joins
 * that row to the bar's picture and button, and WIDGETS_TOOL_DEFINE generates the class that hands
 * the spec to the engine. The constructor builds the bar, hooks its button to the toggle and
 * reopen callbacks, then builds the drop-down. An open flag in each object decides whether a click
 * shows or hides it.
 */
#include "ToolButtonsPlain.h"

namespace tools {

namespace {

using widgets::Ids;
using widgets::Seg;
using widgets::SegKind;

// Drop-downs with a negative dy open above their bar, which their questions place near the frame's bottom.
constexpr ToolPanel kTool[] = {
    { .bg = "gjl_ppt07\\bk_tool.jpg", .dy = -218,
      .segs = { ToolColumn("gjl_ppt07\\btn_tool_%02d", 9, { 0, 0, 0, 0, 4, 4, 0, 0, 0 }, 23) } },
};
// dy 20 equals BarButton's default height, so the drop-down starts right under the button: with
// the bar at y 100 it is attached at 120.
constexpr ToolPanel kShuxing[] = {
    { .bg = "gjl_ppt07\\bk_shuxing.jpg", .dy = 20, .segs = { ToolColumn("gjl_ppt07\\btn_shuxing_%02d", 1, {}, 23) } },
};
// dy places the panel's top edge, so a bar at y 300 gives 182. A taller panel needs a more
// negative dy, or its lower part runs down over the bar.
constexpr ToolPanel kOpen[] = {
    { .bg = "gjl_ppt07\\bk_open.jpg", .dy = -118,
      .segs = { ToolColumn("gjl_ppt07\\btn_open_%02d", 5, { 0, 1, 0, 1, 1 }, 22) } },
};
constexpr ToolPanel kMiao[] = {
    { .bg = "gjl_ppt07\\bk_miao.jpg", .dy = 12, .segs = { ToolColumn("gjl_ppt07\\btn_miao_%02d", 2, { 0, 1 }, 23) } },
};
constexpr ToolPanel kLiunan[] = {
    { .bg = "gjl_ppt07\\bk_liunan.jpg", .dy = 20, .segs = { ToolColumn("gjl_ppt07\\btn_liunan_%02d", 2, {}, 20) } },
};
// The last two arguments start the column at (4, 4) inside the panel instead of the default (2,
// 2).
constexpr ToolPanel kLine[] = {
    { .bg = "gjl_ppt07\\bk_line.jpg", .dy = 17, .segs = { ToolColumn("gjl_ppt07\\btn_line_%02d", 12, {}, 31, 4, 4) } },
};
constexpr ToolPanel kInsert[] = {
    { .bg = "gjl_ppt07\\bk_insert.jpg", .dy = -48,
      .segs = { ToolColumn("gjl_ppt07\\btn_insert_%02d", 2, { 0, 1 }, 23) } },
};
// 2, 2 and 1001 only repeat the defaults; they are spelled out to reach the last parameter, the
// width, which is 150 here instead of 120.
constexpr ToolPanel kGongshi[] = {
    { .bg = "gjl_ppt07\\bk_gongshi.jpg", .dy = 20, .segs = { ToolColumn("gjl_ppt07\\btn_gongshi_%02d", 2, {}, 20, 2, 2, 1001, 150) } },
};
// The item pictures are named with a capital F; the store ignores case.
constexpr ToolPanel kFont[] = {
    { .bg = "gjl_ppt07\\bk_font.jpg", .dx = 1, .dy = 17,
      .segs = { ToolColumn("gjl_ppt07\\btn_Font_%02d", 5, { 0, 1, 0, 1, 1 }, 23, 0, 0) } },
};
// Its only question puts the bar at the frame's top edge: the drop-down opens below the bar, where its
// items can be reached, not 118 pixels above it.
constexpr ToolPanel kChexiao[] = {
    { .bg = "gjl_ppt07\\bk_chexiao.jpg", .dy = 20,
      .segs = { ToolColumn("gjl_ppt07\\btn_chexiao_%02d", 3, { 0, 4, 0 }, 22) } },
};
// A row of eight swatches, then four buttons under it; every item gets an empty tooltip.
constexpr Seg kBgSwatches { .kind = SegKind::Grid, .img = "gjl_ppt07\\btn_bgcolordh_%02d%02d", .x = 27, .step = 18,
                            .n = 1, .gaps = { 8 }, .rowY = { 6 }, .ids = Ids::Sequential, .idBase = 1001, .w = 16,
                            .h = 16, .tip = "" };
constexpr Seg kBgButtons { .kind = SegKind::Column, .img = "gjl_ppt07\\btn_bgcolordh_%02d", .x = 2, .y = 28,
                           .step = 22, .n = 4, .firstImage = 2, .ids = Ids::Sequential, .idBase = 1003, .w = 168,
                           .tip = "" };
// BuildPanel fills one item array across both segments, so their order here fixes the indexes:
// swatches take 0 to 7 and the buttons follow from 8.
constexpr ToolPanel kBgColorDh[] = {
    { .bg = "gjl_ppt07\\bk_bgcolordh.jpg", .dy = 18, .segs = { kBgSwatches, kBgButtons } },
};

}  // namespace

const ToolSpec kTbPPTTool { "CTbPPTTool", "gjl_ppt07\\btn_tool_out.jpg", BarButton("gjl_ppt07\\btn_tool"), kTool };
const ToolSpec kTbPPTShuxing { "CTbPPTShuxing", "gjl_ppt07\\btn_shuxing_out.jpg", BarButton("gjl_ppt07\\btn_shuxing"),
                               kShuxing };
const ToolSpec kTbPPTOpen { "CTbPPTOpen", "gjl_ppt07\\btn_open_out.jpg", BarButton("gjl_ppt07\\btn_open"), kOpen };
// The height 12 matches dy in kMiao; change both together, or the drop-down overlaps the button or
// leaves a gap under it.
const ToolSpec kTbPPTMiao { "CTbPPTMiao", "gjl_ppt07\\btn_miao_out.jpg", BarButton("gjl_ppt07\\btn_miao", 40, 12),
                            kMiao };
const ToolSpec kTbPPTLiunan { "CTbPPTLiunan", "gjl_ppt07\\btn_liunan_out.jpg", BarButton("gjl_ppt07\\btn_liunan"),
                              kLiunan };
const ToolSpec kTbPPTLine { "CTbPPTLine", "gjl_ppt07\\btn_line_out.jpg", BarButton("gjl_ppt07\\btn_line", 60, 17),
                            kLine };
const ToolSpec kTbPPTInsert { "CTbPPTInsert", "gjl_ppt07\\btn_insert_out.jpg", BarButton("gjl_ppt07\\btn_insert"),
                              kInsert };
const ToolSpec kTbPPTGongshi { "CTbPPTGongshi", "gjl_ppt07\\btn_gongshi_out.jpg", BarButton("gjl_ppt07\\btn_gongshi"),
                               kGongshi };
const ToolSpec kTbPPTFont { "CTbPPTFont", "gjl_ppt07\\btn_font_out.jpg", BarButton("gjl_ppt07\\btn_font", 60, 17),
                            kFont };
const ToolSpec kTbPPTChexiao { "CTbPPTChexiao", "gjl_ppt07\\btn_chexiao_out.jpg", BarButton("gjl_ppt07\\btn_chexiao"),
                               kChexiao };
const ToolSpec kTbPPTBgColorDh { "CTbPPTBgColorDh", "gjl_ppt07\\btn_bgcolordh_out.jpg",
                                 BarButton("gjl_ppt07\\btn_bgcolordh", 60, 18), kBgColorDh };

}  // namespace tools

using namespace tools;

// The macro pastes the stem into k<Stem> without a namespace, so it relies on the using directive
// above and on the constant's exact name. WIDGETS_ITEMS_<Stem> sizes the item array, and
// BuildPanel stops when that is full: raising n in a table alone leaves the extra items unbuilt.
// Clicking an item hides the panel and also clears m_bOpen; otherwise the next click on the bar
// button would count as a close and show nothing.
WIDGETS_TOOL_DEFINE(TbPPTTool, WIDGETS_TOOL_ONE_BUTTON, WIDGETS_TOOL_PLAIN)
WIDGETS_TOOL_DEFINE(TbPPTShuxing, WIDGETS_TOOL_ONE_BUTTON, WIDGETS_TOOL_PLAIN)
WIDGETS_TOOL_DEFINE(TbPPTOpen, WIDGETS_TOOL_ONE_BUTTON, WIDGETS_TOOL_PLAIN)
WIDGETS_TOOL_DEFINE(TbPPTMiao, WIDGETS_TOOL_ONE_BUTTON, WIDGETS_TOOL_PLAIN)
WIDGETS_TOOL_DEFINE(TbPPTLiunan, WIDGETS_TOOL_ONE_BUTTON, WIDGETS_TOOL_PLAIN)
WIDGETS_TOOL_DEFINE(TbPPTLine, WIDGETS_TOOL_ONE_BUTTON, WIDGETS_TOOL_PLAIN)
WIDGETS_TOOL_DEFINE(TbPPTInsert, WIDGETS_TOOL_ONE_BUTTON, WIDGETS_TOOL_PLAIN)
WIDGETS_TOOL_DEFINE(TbPPTGongshi, WIDGETS_TOOL_ONE_BUTTON, WIDGETS_TOOL_PLAIN)
WIDGETS_TOOL_DEFINE(TbPPTFont, WIDGETS_TOOL_ONE_BUTTON, WIDGETS_TOOL_PLAIN)
WIDGETS_TOOL_DEFINE(TbPPTChexiao, WIDGETS_TOOL_ONE_BUTTON, WIDGETS_TOOL_PLAIN)
WIDGETS_TOOL_DEFINE(TbPPTBgColorDh, WIDGETS_TOOL_ONE_BUTTON, WIDGETS_TOOL_PLAIN)
