/*
 * Declares two kinds of menu class through list macros. The first kind has a constructor, ShowAt,
 * item arrays and a View for the engine; the second has just the panel pointers, the close and
 * hide operations, the callbacks and the image names. The submenu list given to a class here must
 * also be given to its define macro in the source file, because both the members and the code
 * using them are generated from it.
 */
#pragma once
// Context menus Apply to Object: the plain members questions build, the outline menu with its three
// submenus, and the seventeen members no question builds (close and hide operations only). The palette and
// the gallery menus of this range have files of their own.
#include "PopupEngine.h"

// Follows the order of kDagang's rows, as PopupView expects, not numeric order. Each last number
// sizes a submenu's item array and must equal that panel's item count.
#define WIDGETS_DAGANG_SUBMENUS(P, X) P(X, 05, 3) P(X, 04, 2) P(X, 15, 2)

// The number is the length of m_pItems and must equal the n of the main column in the table, 8
// here and in kJjglq.
WIDGETS_POPUP_CLASS(PopPPTJjglq, 8, WIDGETS_NO_SUBMENUS)
WIDGETS_POPUP_CLASS(PopPPTHdpyj, 13, WIDGETS_NO_SUBMENUS)
WIDGETS_POPUP_CLASS(PopPPTHdp, 4, WIDGETS_NO_SUBMENUS)
WIDGETS_POPUP_CLASS(PopPPTEffect, 7, WIDGETS_NO_SUBMENUS)
WIDGETS_POPUP_CLASS(PopPPTClose, 6, WIDGETS_NO_SUBMENUS)
WIDGETS_POPUP_CLASS(PopPPTCelltubiao, 13, WIDGETS_NO_SUBMENUS)
WIDGETS_POPUP_CLASS(PopPPTCellshuju, 8, WIDGETS_NO_SUBMENUS)
WIDGETS_POPUP_CLASS(PopPPTCellguanli, 8, WIDGETS_NO_SUBMENUS)
WIDGETS_POPUP_CLASS(PopPPTCell, 9, WIDGETS_NO_SUBMENUS)
WIDGETS_POPUP_CLASS(PopPPTDagang, 15, WIDGETS_DAGANG_SUBMENUS)

#define WIDGETS_STUB_05_07_08(P, X) P(X, 05) P(X, 07) P(X, 08)
#define WIDGETS_STUB_07_08(P, X) P(X, 07) P(X, 08)
#define WIDGETS_STUB_06_07_B(P, X) P(X, 06) P(X, 07)
#define WIDGETS_STUB_08_09_B(P, X) P(X, 08) P(X, 09)
#define WIDGETS_STUB_13_B(P, X) P(X, 13)
#define WIDGETS_STUB_NONE_B(P, X)

WIDGETS_POPUP_STUB(PopPPTObject, "popup_ppt", "object", WIDGETS_STUB_05_07_08)
WIDGETS_POPUP_STUB(PopPPTMovie, "popup_ppt", "movie", WIDGETS_STUB_08_09_B)
WIDGETS_POPUP_STUB(PopPPTLjf, "popup_lianjiefu", "01", WIDGETS_STUB_NONE_B)
WIDGETS_POPUP_STUB(PopPPTKzcd, "popup_ppt", "kzcd", WIDGETS_STUB_NONE_B)
WIDGETS_POPUP_STUB(PopPPTJth, "popup_ppt", "jth", WIDGETS_STUB_07_08)
WIDGETS_POPUP_STUB(PopPPTHyperlink, "popup_ppt", "hyperlink", WIDGETS_STUB_NONE_B)
WIDGETS_POPUP_STUB(PopPPTGjl, "popup_gongjulan", "view_08", WIDGETS_STUB_NONE_B)
WIDGETS_POPUP_STUB(PopPPTFormat, "popup_ppt", "format", WIDGETS_STUB_NONE_B)
WIDGETS_POPUP_STUB(PopPPTFigure, "popup_ppt", "figure", WIDGETS_STUB_06_07_B)
WIDGETS_POPUP_STUB(PopPPTDgPpt, "popup_ppt", "dg_ppt", WIDGETS_STUB_13_B)
WIDGETS_POPUP_STUB(PopPPTChartXY, "popup_ppt", "xyformat", WIDGETS_STUB_NONE_B)
WIDGETS_POPUP_STUB(PopPPTChartSerial, "popup_ppt", "serial", WIDGETS_STUB_NONE_B)
WIDGETS_POPUP_STUB(PopPPTChartBjq, "popup_ppt", "bjq", WIDGETS_STUB_NONE_B)
WIDGETS_POPUP_STUB(PopPPTChartarea, "popup_ppt", "chartarea", WIDGETS_STUB_NONE_B)
WIDGETS_POPUP_STUB(PopPPTChart, "popup_ppt", "chart", WIDGETS_STUB_05_07_08)
WIDGETS_POPUP_STUB(PopPPTArt, "popup_ppt", "art", WIDGETS_STUB_07_08)
WIDGETS_POPUP_STUB(PopPPTApply, "popup_ppt", "psfa", WIDGETS_STUB_NONE_B)

namespace popups {
// Without extern, a const at namespace scope would be private to its source file.
extern const PopupSpec kPopPPTJjglq, kPopPPTHdpyj, kPopPPTHdp, kPopPPTEffect, kPopPPTClose, kPopPPTCelltubiao,
    kPopPPTCellshuju, kPopPPTCellguanli, kPopPPTCell, kPopPPTDagang;
}
