/*
 * Gives numbers to the styles, messages and notification codes of the standard controls, with the
 * records for thumb moves and scroll settings. A button, combo box or static keeps a numbered kind
 * in the low bits of its style and independent flags above it, so the kind is masked and compared,
 * while a flag is tested with &. For example 0x50210002 & CBS_TYPEMASK gives 2, CBS_DROPDOWN, but
 * BS_AUTORADIOBUTTON (9) also contains the bit of BS_DEFPUSHBUTTON (1). Values repeat between
 * control kinds, so a bit means something once the kind of control is known.
 */
#pragma once
// Styles, messages and notification values of the standard controls, with the classic values (the
// application stores several of them as plain numbers, e.g. style 0x50210002 for a drop-down combo box).
#include "Messages.h"

using DWORD_PTR = std::uintptr_t;
using LPINT = int*;
class CBitmap;
using HBITMAP = CBitmap*;

// --- buttons ------------------------------------------------------------------------------------------------
constexpr DWORD BS_PUSHBUTTON = 0x0, BS_DEFPUSHBUTTON = 0x1, BS_CHECKBOX = 0x2, BS_AUTOCHECKBOX = 0x3,
                BS_RADIOBUTTON = 0x4, BS_3STATE = 0x5, BS_AUTO3STATE = 0x6, BS_GROUPBOX = 0x7,
                BS_AUTORADIOBUTTON = 0x9, BS_OWNERDRAW = 0xB, BS_TYPEMASK = 0xF, BS_LEFTTEXT = 0x20,
                BS_ICON = 0x40, BS_BITMAP = 0x80, BS_PUSHLIKE = 0x1000, BS_MULTILINE = 0x2000,
                BS_NOTIFY = 0x4000, BS_FLAT = 0x8000;
// The first three are values of a two-bit field and the last two are flags beside it: a state of 9
// is checked (9 & 3 = 1) and has the focus.
constexpr int BST_UNCHECKED = 0, BST_CHECKED = 1, BST_INDETERMINATE = 2, BST_PUSHED = 4, BST_FOCUS = 8;
constexpr UINT BM_GETCHECK = 0x00F0, BM_SETCHECK = 0x00F1, BM_GETSTATE = 0x00F2, BM_SETSTATE = 0x00F3,
               BM_SETSTYLE = 0x00F4, BM_CLICK = 0x00F5;

// --- edits --------------------------------------------------------------------------------------------------
constexpr DWORD ES_LEFT = 0x0, ES_CENTER = 0x1, ES_RIGHT = 0x2, ES_MULTILINE = 0x4, ES_UPPERCASE = 0x8,
                ES_LOWERCASE = 0x10, ES_PASSWORD = 0x20, ES_AUTOVSCROLL = 0x40, ES_AUTOHSCROLL = 0x80,
                ES_NOHIDESEL = 0x100, ES_READONLY = 0x800, ES_WANTRETURN = 0x1000, ES_NUMBER = 0x2000;
constexpr UINT EM_GETSEL = 0x00B0, EM_SETSEL = 0x00B1, EM_GETRECT = 0x00B2, EM_SETRECT = 0x00B3,
               EM_REPLACESEL = 0x00C2, EM_LIMITTEXT = 0x00C5, EM_SETREADONLY = 0x00CF;
// Bits of the extended style word. WS_EX_CLIENTEDGE has the same number as CBS_HASSTRINGS and
// SS_CENTERIMAGE, so looking for it in the ordinary style finds something else.
constexpr DWORD WS_EX_CLIENTEDGE = 0x00000200, WS_EX_STATICEDGE = 0x00020000;

// --- combo boxes --------------------------------------------------------------------------------------------
constexpr DWORD CBS_SIMPLE = 0x1, CBS_DROPDOWN = 0x2, CBS_DROPDOWNLIST = 0x3, CBS_TYPEMASK = 0x3,
                CBS_AUTOHSCROLL = 0x40, CBS_SORT = 0x100, CBS_HASSTRINGS = 0x200;
// Errors are negative because 0 is a valid item index: a selection is compared with CB_ERR, not
// with zero.
constexpr int CB_OKAY = 0, CB_ERR = -1, CB_ERRSPACE = -2;
constexpr UINT CB_GETCOUNT = 0x0146, CB_GETCURSEL = 0x0147, CB_SETCURSEL = 0x014E, CB_SHOWDROPDOWN = 0x014F,
               CB_GETDROPPEDSTATE = 0x0157;

// --- statics ------------------------------------------------------------------------------------------------
constexpr DWORD SS_LEFT = 0x0, SS_CENTER = 0x1, SS_RIGHT = 0x2, SS_ICON = 0x3, SS_BLACKRECT = 0x4,
                SS_GRAYRECT = 0x5, SS_WHITERECT = 0x6, SS_BLACKFRAME = 0x7, SS_SIMPLE = 0xB,
                SS_LEFTNOWORDWRAP = 0xC, SS_OWNERDRAW = 0xD, SS_BITMAP = 0xE, SS_ETCHEDFRAME = 0x12,
                SS_TYPEMASK = 0x1F, SS_NOPREFIX = 0x80, SS_NOTIFY = 0x100, SS_CENTERIMAGE = 0x200,
                SS_SUNKEN = 0x1000;
constexpr UINT STN_CLICKED = 0, STN_DBLCLK = 1;
constexpr UINT STM_SETIMAGE = 0x0172, STM_GETIMAGE = 0x0173;

// --- trackbars (sliders) ------------------------------------------------------------------------------------
constexpr DWORD TBS_AUTOTICKS = 0x1, TBS_VERT = 0x2, TBS_HORZ = 0x0, TBS_TOP = 0x4, TBS_BOTTOM = 0x0,
                TBS_LEFT = 0x4, TBS_RIGHT = 0x0, TBS_BOTH = 0x8, TBS_NOTICKS = 0x10, TBS_ENABLESELRANGE = 0x20,
                TBS_NOTHUMB = 0x80, TBS_NOTIFYBEFOREMOVE = 0x800;
// Sent (with TBS_NOTIFYBEFOREMOVE) before the thumb moves; a non-zero answer keeps it where it is.
constexpr int TRBN_THUMBPOSCHANGING = -1502;
struct NMTRBTHUMBPOSCHANGING {
    // Stands first so that a pointer to the NMHDR a notification carries can be cast to the whole
    // record.
    NMHDR hdr;
    DWORD dwPos { 0 };
    int nReason { 0 };   // the TB_* code of the move
};

// --- scroll bars --------------------------------------------------------------------------------------------
constexpr DWORD SBS_HORZ = 0x0, SBS_VERT = 0x1, SBS_TOPALIGN = 0x2, SBS_LEFTALIGN = 0x2, SBS_BOTTOMALIGN = 0x4,
                SBS_RIGHTALIGN = 0x4;
constexpr int SB_HORZ = 0, SB_VERT = 1, SB_CTL = 2;
// SIF_ALL comes to 0x17. It leaves out SIF_DISABLENOSCROLL, which asks for a way of showing the
// bar and names no field of SCROLLINFO.
constexpr UINT SIF_RANGE = 0x1, SIF_PAGE = 0x2, SIF_POS = 0x4, SIF_DISABLENOSCROLL = 0x8, SIF_TRACKPOS = 0x10,
               SIF_ALL = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_TRACKPOS;
struct SCROLLINFO {
    UINT cbSize { sizeof(SCROLLINFO) };
    // Names the fields that count in a call. The default 0 selects none, so it has to be set
    // before the record is used.
    UINT fMask { 0 };
    int nMin { 0 };
    int nMax { 0 };
    // Unsigned, unlike its neighbours: nMax - nPage + 1 is worked out unsigned, so 5 - 10 + 1
    // wraps to a huge number instead of -4 unless nPage is cast to int first.
    UINT nPage { 0 };
    int nPos { 0 };
    int nTrackPos { 0 };
};
using LPSCROLLINFO = SCROLLINFO*;
using LPCSCROLLINFO = const SCROLLINFO*;

// --- progress bars ------------------------------------------------------------------------------------------
constexpr DWORD PBS_SMOOTH = 0x1, PBS_VERTICAL = 0x4;

// --- dialog codes and control colours -----------------------------------------------------------------------
constexpr UINT DLGC_WANTARROWS = 0x1, DLGC_WANTTAB = 0x2, DLGC_WANTALLKEYS = 0x4, DLGC_HASSETSEL = 0x8,
               DLGC_DEFPUSHBUTTON = 0x10, DLGC_UNDEFPUSHBUTTON = 0x20, DLGC_RADIOBUTTON = 0x40,
               DLGC_WANTCHARS = 0x80, DLGC_STATIC = 0x100, DLGC_BUTTON = 0x2000;
constexpr UINT CTLCOLOR_MSGBOX = 0, CTLCOLOR_EDIT = 1, CTLCOLOR_LISTBOX = 2, CTLCOLOR_BTN = 3, CTLCOLOR_DLG = 4,
               CTLCOLOR_SCROLLBAR = 5, CTLCOLOR_STATIC = 6;
