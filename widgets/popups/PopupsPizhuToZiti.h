/*
 * Declares the menu classes through macros, with lists that describe their sub-menus. Each list
 * applies a macro P to one sub-menu after another and hands X through untouched, so the same list
 * can produce members, methods or definitions. The source file passes the same lists again when it
 * defines the classes.
 */
#pragma once
// Context menus Pizhu to Ziti: the ten that questions build, and the fifteen of this range that no question
// builds (close and hide operations only).
#include "PopupEngine.h"

// Each item gives a sub-menu's number and its entry count: 05 has 3 entries, as the table kTuxing
// says.
#define WIDGETS_TUXING_SUBMENUS(P, X) P(X, 05, 3) P(X, 06, 2) P(X, 07, 2)
#define WIDGETS_TUPIAN_SUBMENUS(P, X) P(X, 05, 3) P(X, 06, 2) P(X, 07, 2)
// The numbers keep two digits because they are names, not values. They may be pasted or turned
// into text, but 08 used as an integer would be a malformed octal constant and not compile.
#define WIDGETS_TUBIAO_SUBMENUS(P, X) P(X, 06, 2) P(X, 07, 2) P(X, 08, 3) P(X, 10, 6) P(X, 11, 5) P(X, 12, 2)
#define WIDGETS_TABLE_SUBMENUS(P, X) P(X, 05, 9) P(X, 06, 9) P(X, 09, 2) P(X, 10, 4)

// The number is the main panel's entry count and must agree with the MainColumn count in the
// source file.
WIDGETS_POPUP_CLASS(PopPPTZiti, 5, WIDGETS_NO_SUBMENUS)
WIDGETS_POPUP_CLASS(PopPPTZhuti, 5, WIDGETS_NO_SUBMENUS)
WIDGETS_POPUP_CLASS(PopPPTYangshi, 3, WIDGETS_NO_SUBMENUS)
WIDGETS_POPUP_CLASS(PopPPTTuxing, 12, WIDGETS_TUXING_SUBMENUS)
WIDGETS_POPUP_CLASS(PopPPTTupian, 11, WIDGETS_TUPIAN_SUBMENUS)
WIDGETS_POPUP_CLASS(PopPPTTubiao, 16, WIDGETS_TUBIAO_SUBMENUS)
WIDGETS_POPUP_CLASS(PopPPTTool1, 4, WIDGETS_NO_SUBMENUS)
WIDGETS_POPUP_CLASS(PopPPTTool, 4, WIDGETS_NO_SUBMENUS)
WIDGETS_POPUP_CLASS(PopPPTTable, 16, WIDGETS_TABLE_SUBMENUS)
WIDGETS_POPUP_CLASS(PopPPTPizhu, 4, WIDGETS_NO_SUBMENUS)

#define WIDGETS_STUB_06_07(P, X) P(X, 06) P(X, 07)
#define WIDGETS_STUB_08_09(P, X) P(X, 08) P(X, 09)
#define WIDGETS_STUB_13(P, X) P(X, 13)
#define WIDGETS_STUB_15(P, X) P(X, 15)
#define WIDGETS_STUB_16(P, X) P(X, 16)
#define WIDGETS_STUB_NONE(P, X)

WIDGETS_POPUP_STUB(PopWordZhushou, "popup_ppt", "zhushou", WIDGETS_STUB_NONE)
WIDGETS_POPUP_STUB(PopPPTZzjgtUnit, "popup_ppt", "zzjgt_unit", WIDGETS_STUB_06_07)
WIDGETS_POPUP_STUB(PopPPTZzjgt, "popup_ppt", "zzjgt", WIDGETS_STUB_06_07)
WIDGETS_POPUP_STUB(PopPPTWbk, "popup_ppt", "wbk", WIDGETS_STUB_08_09)
WIDGETS_POPUP_STUB(PopPPTVoice, "popup_ppt", "voice", WIDGETS_STUB_08_09)
WIDGETS_POPUP_STUB(PopPPTTushi, "popup_ppt", "tushi", WIDGETS_STUB_06_07)
WIDGETS_POPUP_STUB(PopPPTTextBh, "popup_ppt", "text_bh", WIDGETS_STUB_15)
WIDGETS_POPUP_STUB(PopPPTText, "popup_ppt", "text", WIDGETS_STUB_16)
WIDGETS_POPUP_STUB(PopPPTTableCell, "popup_ppt", "table_cell", WIDGETS_STUB_13)
WIDGETS_POPUP_STUB(PopPPTTlformat, "popup_ppt", "tlformat", WIDGETS_STUB_NONE)
WIDGETS_POPUP_STUB(PopPPTTableRow, "popup_ppt", "table_row", WIDGETS_STUB_NONE)
WIDGETS_POPUP_STUB(PopPPTTableField, "popup_ppt", "table_field", WIDGETS_STUB_NONE)
WIDGETS_POPUP_STUB(PopPPTSjbformat, "popup_ppt", "sjbformat", WIDGETS_STUB_NONE)
WIDGETS_POPUP_STUB(PopPPTPptMuban, "popup_ppt", "ppt_muban", WIDGETS_STUB_NONE)
WIDGETS_POPUP_STUB(PopPPTPpt, "popup_ppt", "ppt", WIDGETS_STUB_NONE)

namespace popups {
// The extern is what gives these const objects linkage across source files.
extern const PopupSpec kPopPPTZiti, kPopPPTZhuti, kPopPPTYangshi, kPopPPTTuxing, kPopPPTTupian, kPopPPTTubiao,
    kPopPPTTool1, kPopPPTTool, kPopPPTTable, kPopPPTPizhu;
}
