/*
 * Holds the panel tables of ten context menus as compile-time data and binds each table to a
 * class. A table's first panel is the main column; any panels after it are sub-menus, tied by nn
 * and opener to one main entry. Each spec pairs a class name with its table, and the macro lines
 * at the end define the classes, so a menu is changed by editing its table. Entry counts and
 * sub-menu numbers stand both here and in the header's lists, and the two must change together.
 * The fifteen stubs at the end have no table here.
 */
#include "PopupsPizhuToZiti.h"

namespace popups {

namespace {

// The 5 is the number of entries and must equal the 5 given to WIDGETS_POPUP_CLASS for this menu.
// The braces hold one spacing value per entry, so adding an entry means a new count, a new value
// and a new numbered picture.
constexpr PopupPanel kZiti[] = {
    { .bg = "popup_ppt07\\bk_ziti.jpg", .children = false,
      .segs = { MainColumn("popup_ppt07\\btn_ziti_%02d", 5, { 0, 0, 2, 0, 2 }) } },
};

// The initializers name their members, and C++20 accepts such names only in the order the struct
// declares them. A field added to a panel has to go in at its declared position, or the table does
// not compile.
constexpr PopupPanel kZhuti[] = {
    { .bg = "popup_ppt07\\bk_zhuti.jpg", .children = false,
      .segs = { MainColumn("popup_ppt07\\btn_zhuti_%02d", 5, { 0, 0, 2, 2, 2 }) } },
};

constexpr PopupPanel kYangshi[] = {
    { .bg = "popup_ppt07\\bk_yangshi.jpg", .children = false,
      .segs = { MainColumn("popup_ppt07\\btn_yangshi_%02d", 3, { 0, 0, 2 }) } },
};

// The opener counts main entries from 1 and matches the digits in nn. The offsets are literals of
// their own: 95, 135 and 155 lie 40 and then 20 apart for the neighbouring rows 5, 6 and 7, so
// they cannot be worked out from one row step. Moving a main row means setting the offset of its
// sub-menu again.
constexpr PopupPanel kTuxing[] = {
    { .bg = "popup_ppt07\\bk_tuxing.jpg", .children = false,
      .segs = { MainColumn("popup_ppt07\\btn_tuxing_%02d", 12, { 0, 0, 0, 2, 2, 0, 0, 2, 2, 2, 0, 0 }) } },
    { .nn = "05", .opener = 5, .bg = "popup_ppt07\\bk_tuxing_05.jpg", .offset = 95,
      .segs = { SubColumn("popup_ppt07\\btn_tuxing_05_%02d", 3, { 0, 0, 3 }) } },
    { .nn = "06", .opener = 6, .bg = "popup_ppt07\\bk_tuxing_06.jpg", .offset = 135,
      .segs = { SubColumn("popup_ppt07\\btn_tuxing_06_%02d", 2, { 0, 1 }) } },
    { .nn = "07", .opener = 7, .bg = "popup_ppt07\\bk_tuxing_07.jpg", .offset = 155,
      .segs = { SubColumn("popup_ppt07\\btn_tuxing_07_%02d", 2, { 0, 1 }) } },
};

// The first ten spacing values equal those of kTuxing, so rows 5 to 7 keep the same sub-menu
// offsets. The differences are one main entry fewer and a last value of 4 instead of 3 in sub-menu
// 05.
constexpr PopupPanel kTupian[] = {
    { .bg = "popup_ppt07\\bk_tupian.jpg", .children = false,
      .segs = { MainColumn("popup_ppt07\\btn_tupian_%02d", 11, { 0, 0, 0, 2, 2, 0, 0, 2, 2, 2, 0 }) } },
    { .nn = "05", .opener = 5, .bg = "popup_ppt07\\bk_tupian_05.jpg", .offset = 95,
      .segs = { SubColumn("popup_ppt07\\btn_tupian_05_%02d", 3, { 0, 0, 4 }) } },
    { .nn = "06", .opener = 6, .bg = "popup_ppt07\\bk_tupian_06.jpg", .offset = 135,
      .segs = { SubColumn("popup_ppt07\\btn_tupian_06_%02d", 2, { 0, 1 }) } },
    { .nn = "07", .opener = 7, .bg = "popup_ppt07\\bk_tupian_07.jpg", .offset = 155,
      .segs = { SubColumn("popup_ppt07\\btn_tupian_07_%02d", 2, { 0, 1 }) } },
};

// Each sub-menu opens level with its opener's row.
constexpr PopupPanel kTubiao[] = {
    { .bg = "popup_ppt07\\bk_tubiao.jpg", .children = false,
      .segs = { MainColumn("popup_ppt07\\btn_tubiao_%02d", 16, { 0, 0, 0, 0, 2, 2, 0, 0, 0, 2, 0, 0, 2, 2, 0, 0 }) } },
    { .nn = "06", .opener = 6, .bg = "popup_ppt07\\bk_tubiao_06.jpg", .offset = 135,
      .segs = { SubColumn("popup_ppt07\\btn_tubiao_06_%02d", 2, { 0, 1 }) } },
    { .nn = "07", .opener = 7, .bg = "popup_ppt07\\bk_tubiao_07.jpg", .offset = 154,
      .segs = { SubColumn("popup_ppt07\\btn_tubiao_07_%02d", 2, { 0, 1 }) } },
    { .nn = "08", .opener = 8, .bg = "popup_ppt07\\bk_tubiao_08.jpg", .offset = 190,
      .segs = { SubColumn("popup_ppt07\\btn_tubiao_08_%02d", 3, { 0, 1, 0 }) } },
    { .nn = "10", .opener = 10, .bg = "popup_ppt07\\bk_tubiao_10.jpg", .offset = 235,
      .segs = { SubColumn("popup_ppt07\\btn_tubiao_10_%02d", 6, { 0, 1, 0, 1, 0, 1 }) } },
    { .nn = "11", .opener = 11, .bg = "popup_ppt07\\bk_tubiao_11.jpg", .offset = 260,
      .segs = { SubColumn("popup_ppt07\\btn_tubiao_11_%02d", 5, { 0, 1, 0, 1, 0 }) } },
    { .nn = "12", .opener = 12, .bg = "popup_ppt07\\bk_tubiao_12.jpg", .offset = 285,
      .segs = { SubColumn("popup_ppt07\\btn_tubiao_12_%02d", 2, { 0, 1 }) } },
};

// The two tool menus share the background of the second; the first has items of its own. Their entries name
// whole commands of the quick-access bar, wider than other menus' entries.
constexpr int kToolMenuWidth = 230;

// Both tool tables pass the same last two arguments to MainColumn because their entries lie on the
// same picture. Replacing bk_tool.jpg affects both menus.
constexpr PopupPanel kTool1[] = {
    { .tmpl = kPopup, .bg = "popup_ppt07\\bk_tool.jpg", .children = false,
      .segs = { MainColumn("popup_ppt07\\btn_tool1_%02d", 4, { 0, 2, 0, 2 }, 25, kToolMenuWidth) } },
};

// Differs from kTool1 in the entry pictures alone; a change of count, spacing or width belongs in
// both tables while they share the background.
constexpr PopupPanel kTool[] = {
    { .tmpl = kPopup, .bg = "popup_ppt07\\bk_tool.jpg", .children = false,
      .segs = { MainColumn("popup_ppt07\\btn_tool_%02d", 4, { 0, 2, 0, 2 }, 25, kToolMenuWidth) } },
};

// Sixteen main entries and sub-menus of 9, 9, 2 and 4 make 40 entries, the same numbers as in the
// class line and WIDGETS_TABLE_SUBMENUS. Sub-menus 05 and 06 write spacing values for their first
// two entries only and leave the other seven to the default.
constexpr PopupPanel kTable[] = {
    { .bg = "popup_ppt07\\bk_table.jpg", .children = false,
      .segs = { MainColumn("popup_ppt07\\btn_table_%02d", 16, { 0, 0, 0, 2, 0, 0, 2, 0, 0, 2, 0, 0, 2, 0, 2, 2 }) } },
    { .nn = "05", .opener = 5, .bg = "popup_ppt07\\bk_table_05.jpg", .offset = 100,
      .segs = { SubColumn("popup_ppt07\\btn_table_05_%02d", 9, { 0, 1 }) } },
    { .nn = "06", .opener = 6, .bg = "popup_ppt07\\bk_table_06.jpg", .offset = 125,
      .segs = { SubColumn("popup_ppt07\\btn_table_06_%02d", 9, { 0, 1 }) } },
    { .nn = "09", .opener = 9, .bg = "popup_ppt07\\bk_table_09.jpg", .offset = 195,
      .segs = { SubColumn("popup_ppt07\\btn_table_09_%02d", 2, { 0, 1 }) } },
    { .nn = "10", .opener = 10, .bg = "popup_ppt07\\bk_table_10.jpg", .offset = 240,
      .segs = { SubColumn("popup_ppt07\\btn_table_10_%02d", 4, { 0, 0, 0, 0 }) } },
};

// A single panel, which is why its class is defined with the empty sub-menu list.
constexpr PopupPanel kPizhu[] = {
    { .bg = "popup_ppt07\\bk_pizhu.jpg", .children = false,
      .segs = { MainColumn("popup_ppt07\\btn_pizhu_%02d", 4, { 0, 1, 0, 1 }) } },
};

}  // namespace

// A const object at namespace scope is private to its source file by default. These are visible
// elsewhere only because the included header declares them extern first, so a new spec needs its
// line there too.
const PopupSpec kPopPPTZiti { "CPopPPTZiti", kZiti };
const PopupSpec kPopPPTZhuti { "CPopPPTZhuti", kZhuti };
const PopupSpec kPopPPTYangshi { "CPopPPTYangshi", kYangshi };
const PopupSpec kPopPPTTuxing { "CPopPPTTuxing", kTuxing };
const PopupSpec kPopPPTTupian { "CPopPPTTupian", kTupian };
const PopupSpec kPopPPTTubiao { "CPopPPTTubiao", kTubiao };
const PopupSpec kPopPPTTool1 { "CPopPPTTool1", kTool1 };
const PopupSpec kPopPPTTool { "CPopPPTTool", kTool };
const PopupSpec kPopPPTTable { "CPopPPTTable", kTable };
const PopupSpec kPopPPTPizhu { "CPopPPTPizhu", kPizhu };

}  // namespace popups

using namespace popups;

// These stand outside the namespace, at the same scope as the class lines in the header, and the
// using directive above lets them name the specs. Each line must pass the same sub-menu list as
// its class line in the header, since one list drives both the declaration and the definition; the
// same goes for the stubs below.
WIDGETS_POPUP_DEFINE(PopPPTZiti, WIDGETS_NO_SUBMENUS)
WIDGETS_POPUP_DEFINE(PopPPTZhuti, WIDGETS_NO_SUBMENUS)
WIDGETS_POPUP_DEFINE(PopPPTYangshi, WIDGETS_NO_SUBMENUS)
WIDGETS_POPUP_DEFINE(PopPPTTuxing, WIDGETS_TUXING_SUBMENUS)
WIDGETS_POPUP_DEFINE(PopPPTTupian, WIDGETS_TUPIAN_SUBMENUS)
WIDGETS_POPUP_DEFINE(PopPPTTubiao, WIDGETS_TUBIAO_SUBMENUS)
WIDGETS_POPUP_DEFINE(PopPPTTool1, WIDGETS_NO_SUBMENUS)
WIDGETS_POPUP_DEFINE(PopPPTTool, WIDGETS_NO_SUBMENUS)
WIDGETS_POPUP_DEFINE(PopPPTTable, WIDGETS_TABLE_SUBMENUS)
WIDGETS_POPUP_DEFINE(PopPPTPizhu, WIDGETS_NO_SUBMENUS)

WIDGETS_POPUP_STUB_DEFINE(PopWordZhushou, WIDGETS_STUB_NONE)
WIDGETS_POPUP_STUB_DEFINE(PopPPTZzjgtUnit, WIDGETS_STUB_06_07)
WIDGETS_POPUP_STUB_DEFINE(PopPPTZzjgt, WIDGETS_STUB_06_07)
WIDGETS_POPUP_STUB_DEFINE(PopPPTWbk, WIDGETS_STUB_08_09)
WIDGETS_POPUP_STUB_DEFINE(PopPPTVoice, WIDGETS_STUB_08_09)
WIDGETS_POPUP_STUB_DEFINE(PopPPTTushi, WIDGETS_STUB_06_07)
WIDGETS_POPUP_STUB_DEFINE(PopPPTTextBh, WIDGETS_STUB_15)
WIDGETS_POPUP_STUB_DEFINE(PopPPTText, WIDGETS_STUB_16)
WIDGETS_POPUP_STUB_DEFINE(PopPPTTableCell, WIDGETS_STUB_13)
WIDGETS_POPUP_STUB_DEFINE(PopPPTTlformat, WIDGETS_STUB_NONE)
WIDGETS_POPUP_STUB_DEFINE(PopPPTTableRow, WIDGETS_STUB_NONE)
WIDGETS_POPUP_STUB_DEFINE(PopPPTTableField, WIDGETS_STUB_NONE)
WIDGETS_POPUP_STUB_DEFINE(PopPPTSjbformat, WIDGETS_STUB_NONE)
WIDGETS_POPUP_STUB_DEFINE(PopPPTPptMuban, WIDGETS_STUB_NONE)
WIDGETS_POPUP_STUB_DEFINE(PopPPTPpt, WIDGETS_STUB_NONE)
