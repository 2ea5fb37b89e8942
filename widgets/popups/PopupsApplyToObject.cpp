/*
 * Describes ten context menus as constant tables and generates the methods of their classes, then
 * those of seventeen more that have no table. In the first group the constructor, ShowAt, the hide
 * methods and the opener callbacks pass the object's PopupView and its table to the engine. In the
 * second group the hide methods and opener callbacks work straight on the panel pointers of the
 * object the getter yields, so no PopupSpec is needed there.
 */
#include "PopupsApplyToObject.h"

namespace popups {

namespace {

// With no tmpl given, this main panel takes the IDD_CHILD_PANEL default, unlike the tables that
// name kPopup.
constexpr PopupPanel kJjglq[] = {
    { .bg = "popup_ppt07\\bk_jjglq.jpg", .children = false,
      .segs = { MainColumn("popup_ppt07\\btn_jjglq_%02d", 8, { 0, 0, 0, 5, 0, 5, 3, 3 }, 22) } },
};

// The item count 13 is repeated in this menu's WIDGETS_POPUP_CLASS line, where it sizes m_pItems;
// adding an item means changing both, and adding an entry to the gaps.
constexpr PopupPanel kHdpyj[] = {
    { .tmpl = kPopup, .bg = "popup_ppt07\\bk_hdpyj.jpg", .children = false,
      .segs = { MainColumn("popup_ppt07\\btn_hdpyj_%02d", 13, { 0, 1, 0, 5, 2, 4, 10, 5, 4, 0, 2, 6, 2 }, 22) } },
};

// No step is passed, so the rows take MainColumn's default of 25.
constexpr PopupPanel kHdp[] = {
    { .tmpl = kPopup, .bg = "popup_ppt07\\bk_hdp.jpg", .children = false,
      .segs = { MainColumn("popup_ppt07\\btn_hdp_%02d", 4, { 0, 0, 0, 3 }) } },
};

constexpr PopupPanel kEffect[] = {
    { .bg = "popup_ppt07\\bk_donghua.jpg", .children = false,
      .segs = { MainColumn("popup_ppt07\\btn_donghua_%02d", 7, { 0, 1, 0, 5, 0, 1, 0 }, 22) } },
};

constexpr PopupPanel kClose[] = {
    { .tmpl = kPopup, .bg = "popup_ppt07\\bk_close.jpg", .children = false,
      .segs = { MainColumn("popup_ppt07\\btn_close_%02d", 6, { 0, 0, 0, 0, 0, 2 }, 21) } },
};

// Turning children off keeps the items out of the panel's child list, but hover stays true, so
// they still get the main level's hover callback.
constexpr PopupPanel kCelltubiao[] = {
    { .bg = "popup_ppt07\\bk_celltubiao.jpg", .children = false,
      .segs = { MainColumn("popup_ppt07\\btn_celltubiao_%02d", 13, { 0, 0, 0, 2, 2, 2, 0, 0, 2, 0, 0, 2, 2 }) } },
};

constexpr PopupPanel kCellshuju[] = {
    { .bg = "popup_ppt07\\bk_cellshuju.jpg", .children = false,
      .segs = { MainColumn("popup_ppt07\\btn_cellshuju_%02d", 8, { 0, 0, 2, 0, 0, 2, 0, 0 }) } },
};

constexpr PopupPanel kCellguanli[] = {
    { .tmpl = kPopup, .bg = "popup_ppt07\\bk_Cellguanli.jpg", .children = false,
      .segs = { MainColumn("popup_ppt07\\btn_Cellguanli_%02d", 8, { 0, 7, 7, 0, 2, 0, 0, 2 }, 21) } },
};

constexpr PopupPanel kCell[] = {
    { .bg = "popup_ppt07\\bk_cell.jpg", .children = false,
      .segs = { MainColumn("popup_ppt07\\btn_cell_%02d", 9, { 0, 0, 2, 2, 0, 0, 2, 0, 0 }) } },
};

// Built in the order 05, 04, 15; submenu 15 alone takes its pictures from the folder popup_ppt15.
constexpr PopupPanel kDagang[] = {
    { .bg = "popup_ppt07\\bk_dagang.jpg", .children = false,
      .segs = { MainColumn("popup_ppt07\\btn_dagang_%02d", 15, { 0, 0, 0, 2, 2, 0, 0, 2, 2, 2, 0, 0, 0, 0, 0 }) } },
    { .nn = "05", .opener = 5, .bg = "popup_ppt07\\bk_dagang_05.jpg", .offset = 100,
      .segs = { SubColumn("popup_ppt07\\btn_dagang_05_%02d", 3, { 0, 0, 4 }) } },
    { .nn = "04", .opener = 4, .bg = "popup_ppt07\\bk_dagang_04.jpg", .offset = 75,
      .segs = { SubColumn("popup_ppt07\\btn_dagang_04_%02d", 2, { 0, 1 }) } },
    { .nn = "15", .opener = 15, .bg = "popup_ppt15\\bk_dagang_15.jpg", .offset = 360,
      .segs = { SubColumn("popup_ppt15\\btn_dagang_15_%02d", 2, { 0, 1 }) } },
};

}  // namespace

// A PopupSpec holds only a span over its table, so the table must outlive it; these tables have
// static storage and do. hideSubmenusHidesMain is left false throughout, so hiding the submenus
// leaves the main panel up.
const PopupSpec kPopPPTJjglq { "CPopPPTJjglq", kJjglq };
const PopupSpec kPopPPTHdpyj { "CPopPPTHdpyj", kHdpyj };
const PopupSpec kPopPPTHdp { "CPopPPTHdp", kHdp };
const PopupSpec kPopPPTEffect { "CPopPPTEffect", kEffect };
const PopupSpec kPopPPTClose { "CPopPPTClose", kClose };
const PopupSpec kPopPPTCelltubiao { "CPopPPTCelltubiao", kCelltubiao };
const PopupSpec kPopPPTCellshuju { "CPopPPTCellshuju", kCellshuju };
const PopupSpec kPopPPTCellguanli { "CPopPPTCellguanli", kCellguanli };
const PopupSpec kPopPPTCell { "CPopPPTCell", kCell };
// Offsets are written out by hand, not derived from the column: 360 for submenu 15 is fourteen
// steps of 25 plus the 10 pixels of gaps. A change to the main column's step or gaps therefore
// needs the offsets below it changed too.
const PopupSpec kPopPPTDagang { "CPopPPTDagang", kDagang };

}  // namespace popups

using namespace popups;

// The macro pastes k onto the stem to name the spec, which is found at global scope only through
// the using-directive above. An empty submenu list makes View add the main panel alone.
WIDGETS_POPUP_DEFINE(PopPPTJjglq, WIDGETS_NO_SUBMENUS)
WIDGETS_POPUP_DEFINE(PopPPTHdpyj, WIDGETS_NO_SUBMENUS)
WIDGETS_POPUP_DEFINE(PopPPTHdp, WIDGETS_NO_SUBMENUS)
WIDGETS_POPUP_DEFINE(PopPPTEffect, WIDGETS_NO_SUBMENUS)
WIDGETS_POPUP_DEFINE(PopPPTClose, WIDGETS_NO_SUBMENUS)
WIDGETS_POPUP_DEFINE(PopPPTCelltubiao, WIDGETS_NO_SUBMENUS)
WIDGETS_POPUP_DEFINE(PopPPTCellshuju, WIDGETS_NO_SUBMENUS)
WIDGETS_POPUP_DEFINE(PopPPTCellguanli, WIDGETS_NO_SUBMENUS)
WIDGETS_POPUP_DEFINE(PopPPTCell, WIDGETS_NO_SUBMENUS)
WIDGETS_POPUP_DEFINE(PopPPTDagang, WIDGETS_DAGANG_SUBMENUS)

WIDGETS_POPUP_STUB_DEFINE(PopPPTObject, WIDGETS_STUB_05_07_08)
WIDGETS_POPUP_STUB_DEFINE(PopPPTMovie, WIDGETS_STUB_08_09_B)
WIDGETS_POPUP_STUB_DEFINE(PopPPTLjf, WIDGETS_STUB_NONE_B)
WIDGETS_POPUP_STUB_DEFINE(PopPPTKzcd, WIDGETS_STUB_NONE_B)
WIDGETS_POPUP_STUB_DEFINE(PopPPTJth, WIDGETS_STUB_07_08)
WIDGETS_POPUP_STUB_DEFINE(PopPPTHyperlink, WIDGETS_STUB_NONE_B)
WIDGETS_POPUP_STUB_DEFINE(PopPPTGjl, WIDGETS_STUB_NONE_B)
WIDGETS_POPUP_STUB_DEFINE(PopPPTFormat, WIDGETS_STUB_NONE_B)
WIDGETS_POPUP_STUB_DEFINE(PopPPTFigure, WIDGETS_STUB_06_07_B)
WIDGETS_POPUP_STUB_DEFINE(PopPPTDgPpt, WIDGETS_STUB_13_B)
WIDGETS_POPUP_STUB_DEFINE(PopPPTChartXY, WIDGETS_STUB_NONE_B)
WIDGETS_POPUP_STUB_DEFINE(PopPPTChartSerial, WIDGETS_STUB_NONE_B)
WIDGETS_POPUP_STUB_DEFINE(PopPPTChartBjq, WIDGETS_STUB_NONE_B)
WIDGETS_POPUP_STUB_DEFINE(PopPPTChartarea, WIDGETS_STUB_NONE_B)
WIDGETS_POPUP_STUB_DEFINE(PopPPTChart, WIDGETS_STUB_05_07_08)
WIDGETS_POPUP_STUB_DEFINE(PopPPTArt, WIDGETS_STUB_07_08)
WIDGETS_POPUP_STUB_DEFINE(PopPPTApply, WIDGETS_STUB_NONE_B)
