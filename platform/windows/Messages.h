/*
 * Defines the vocabulary that window code and the message queue share: handles, the message
 * record, structures passed along with messages, and constants. The constants form separate
 * families in which the same number recurs, so a value has a meaning only within its own family.
 * Some families are bits to combine, others plain choices to compare for equality. The range
 * predicates depend on the numeric order of the messages.
 */
#pragma once
// Window handles, messages, styles and key codes with the values the application code relies on
// (several are stored in files or compared numerically, so the values are the classic ones).
#include "WinTypes.h"

// A window handle is an opaque token; CWnd::FromHandle() turns it back into a window only while that
// window exists, so a stale handle can never reach a deleted object.
struct HWND__;
using HWND = HWND__*;

// A queued message carries only these values, so when lParam holds a pointer, what it points to
// must stay alive until delivery. A default MSG is WM_NULL for no window.
struct MSG {
    HWND hwnd { nullptr };
    UINT message { 0 };
    WPARAM wParam { 0 };
    LPARAM lParam { 0 };
    // MessageSink::post() leaves this and pt at their defaults, so a message posted there carries
    // no time or cursor position.
    DWORD time { 0 };
    CPoint pt;
};

// Messages
constexpr UINT WM_NULL = 0x0000, WM_CREATE = 0x0001, WM_DESTROY = 0x0002, WM_MOVE = 0x0003, WM_SIZE = 0x0005,
               WM_ACTIVATE = 0x0006, WM_SETFOCUS = 0x0007, WM_KILLFOCUS = 0x0008, WM_ENABLE = 0x000A,
               WM_SETTEXT = 0x000C, WM_GETTEXT = 0x000D, WM_PAINT = 0x000F, WM_CLOSE = 0x0010,
               WM_ERASEBKGND = 0x0014, WM_SHOWWINDOW = 0x0018, WM_ACTIVATEAPP = 0x001C, WM_SETCURSOR = 0x0020,
               WM_MOUSEACTIVATE = 0x0021, WM_DRAWITEM = 0x002B, WM_SETFONT = 0x0030,
               WM_WINDOWPOSCHANGED = 0x0047, WM_NOTIFY = 0x004E, WM_CONTEXTMENU = 0x007B, WM_NCHITTEST = 0x0084,
               WM_NCDESTROY = 0x0082, WM_KEYDOWN = 0x0100, WM_KEYUP = 0x0101, WM_CHAR = 0x0102,
               WM_SYSKEYDOWN = 0x0104, WM_SYSKEYUP = 0x0105, WM_SYSCHAR = 0x0106, WM_INITDIALOG = 0x0110,
               WM_COMMAND = 0x0111, WM_SYSCOMMAND = 0x0112, WM_TIMER = 0x0113, WM_HSCROLL = 0x0114,
               WM_VSCROLL = 0x0115, WM_CTLCOLOREDIT = 0x0133, WM_CTLCOLORLISTBOX = 0x0134,
               WM_CTLCOLORBTN = 0x0135, WM_CTLCOLORDLG = 0x0136, WM_CTLCOLORSCROLLBAR = 0x0137,
               WM_CTLCOLORSTATIC = 0x0138, WM_MOUSEMOVE = 0x0200, WM_LBUTTONDOWN = 0x0201,
               WM_LBUTTONUP = 0x0202, WM_LBUTTONDBLCLK = 0x0203, WM_RBUTTONDOWN = 0x0204,
               WM_RBUTTONUP = 0x0205, WM_RBUTTONDBLCLK = 0x0206, WM_MBUTTONDOWN = 0x0207,
               WM_MBUTTONUP = 0x0208, WM_MBUTTONDBLCLK = 0x0209, WM_MOUSEWHEEL = 0x020A,
               WM_CAPTURECHANGED = 0x0215, WM_MOUSEHOVER = 0x02A1, WM_MOUSELEAVE = 0x02A3,
               WM_USER = 0x0400, WM_APP = 0x8000;

// Non-client and loop-control messages
constexpr UINT WM_QUIT = 0x0012, WM_CANCELMODE = 0x001F, WM_NCCALCSIZE = 0x0083, WM_NCPAINT = 0x0085,
               WM_NCACTIVATE = 0x0086, WM_GETDLGCODE = 0x0087, WM_NCMOUSEMOVE = 0x00A0,
               WM_NCLBUTTONDOWN = 0x00A1, WM_NCLBUTTONUP = 0x00A2, WM_NCLBUTTONDBLCLK = 0x00A3,
               WM_NCRBUTTONDOWN = 0x00A4, WM_NCRBUTTONUP = 0x00A5, WM_NCRBUTTONDBLCLK = 0x00A6,
               WM_NCMBUTTONDOWN = 0x00A7, WM_NCMBUTTONUP = 0x00A8, WM_NCMOUSELEAVE = 0x02A2;

// Covers 0x0200 to 0x020A. WM_CAPTURECHANGED (0x0215), WM_MOUSEHOVER (0x02A1) and WM_MOUSELEAVE
// (0x02A3) lie outside the range and need their own test.
constexpr bool IsMouseMessage(UINT m) { return m >= WM_MOUSEMOVE && m <= WM_MOUSEWHEEL; }
// Covers 0x0100 to 0x0106, which includes WM_CHAR and WM_SYSCHAR: their wParam is a character
// code, not a VK_ code.
constexpr bool IsKeyMessage(UINT m) { return m >= WM_KEYDOWN && m <= WM_SYSCHAR; }
// Covers 0x00A0 to 0x00A8, so WM_NCMOUSELEAVE (0x02A2) and WM_NCHITTEST (0x0084) give false.
constexpr bool IsNonClientMouseMessage(UINT m) { return m >= WM_NCMOUSEMOVE && m <= WM_NCMBUTTONUP; }
// Keeps the low 16 bits of each argument: the WORD casts stop a negative lo from overwriting the
// high half, and the DWORD cast keeps the shift out of signed arithmetic. MAKEWPARAM(100,
// EN_CHANGE) gives 0x0300 << 16 | 0x64 = 0x03000064, and MAKEWPARAM(5, -1) gives 0xFFFF0005.
constexpr WPARAM MAKEWPARAM(int lo, int hi) { return WPARAM(DWORD(WORD(lo)) | (DWORD(WORD(hi)) << 16)); }

// WM_NCHITTEST results
constexpr int HTERROR = -2, HTTRANSPARENT = -1, HTNOWHERE = 0, HTCLIENT = 1, HTCAPTION = 2, HTSYSMENU = 3,
              HTMINBUTTON = 8, HTMAXBUTTON = 9, HTBORDER = 18, HTCLOSE = 20;

// WM_SYSCOMMAND
constexpr UINT SC_MOVE = 0xF010, SC_MINIMIZE = 0xF020, SC_MAXIMIZE = 0xF030, SC_CLOSE = 0xF060,
               SC_RESTORE = 0xF120;

// WM_SIZE types
constexpr UINT SIZE_RESTORED = 0, SIZE_MINIMIZED = 1, SIZE_MAXIMIZED = 2;

// Key message flags (HIWORD of lParam)
constexpr UINT KF_EXTENDED = 0x0100, KF_ALTDOWN = 0x2000, KF_REPEAT = 0x4000, KF_UP = 0x8000;

// Timers shorter than this are lengthened to it, so a zero-interval timer cannot flood the queue.
constexpr UINT USER_TIMER_MINIMUM = 0x0000000A;
using TIMERPROC = void (*)(HWND, UINT, UINT_PTR, DWORD);

// Height comes before width and y before x, as in the Win32 structure, so a positional initializer
// must follow that order.
struct CREATESTRUCT {
    void* lpCreateParams { nullptr };
    HWND hwndParent { nullptr };
    int cy { 0 };
    int cx { 0 };
    int y { 0 };
    int x { 0 };
    // Two pairs of style names share a bit: 0x00020000 is WS_GROUP and WS_MINIMIZEBOX, 0x00010000
    // is WS_TABSTOP and WS_MAXIMIZEBOX. WS_CAPTION is WS_BORDER | WS_DLGFRAME, so a caption test
    // must compare the whole mask: with WS_BORDER alone, style & WS_CAPTION is already nonzero.
    DWORD style { 0 };
    const char* lpszName { nullptr };
    DWORD dwExStyle { 0 };
};
using LPCREATESTRUCT = CREATESTRUCT*;

// A device context handle is the context object itself (CDC::FromHandle is the identity).
class CDC;
using HDC = CDC*;

struct DRAWITEMSTRUCT {
    UINT CtlType { 0 };
    UINT CtlID { 0 };
    UINT itemID { 0 };
    UINT itemAction { 0 };
    // Bits that can be set together: selected with the focus is ODS_SELECTED | ODS_FOCUS = 0x0011.
    UINT itemState { 0 };
    HWND hwndItem { nullptr };
    HDC hDC { nullptr };
    CRect rcItem;
    UINT_PTR itemData { 0 };
};
using LPDRAWITEMSTRUCT = DRAWITEMSTRUCT*;
// The value 4 is ODT_BUTTON in CtlType, ODA_FOCUS in itemAction and ODS_DISABLED in itemState, so
// test each constant against its own field.
constexpr UINT ODT_BUTTON = 4, ODA_DRAWENTIRE = 1, ODA_SELECT = 2, ODA_FOCUS = 4, ODS_SELECTED = 0x0001,
               ODS_DISABLED = 0x0004, ODS_FOCUS = 0x0010;

// Mouse key flags (wParam of mouse messages)
constexpr UINT MK_LBUTTON = 0x0001, MK_RBUTTON = 0x0002, MK_SHIFT = 0x0004, MK_CONTROL = 0x0008,
               MK_MBUTTON = 0x0010;

// Virtual-key codes
constexpr UINT VK_LBUTTON = 0x01, VK_RBUTTON = 0x02, VK_MBUTTON = 0x04, VK_BACK = 0x08, VK_TAB = 0x09,
               VK_CLEAR = 0x0C, VK_RETURN = 0x0D, VK_SHIFT = 0x10, VK_CONTROL = 0x11, VK_MENU = 0x12,
               VK_PAUSE = 0x13, VK_CAPITAL = 0x14, VK_ESCAPE = 0x1B, VK_SPACE = 0x20, VK_PRIOR = 0x21,
               VK_NEXT = 0x22, VK_END = 0x23, VK_HOME = 0x24, VK_LEFT = 0x25, VK_UP = 0x26, VK_RIGHT = 0x27,
               VK_DOWN = 0x28, VK_SNAPSHOT = 0x2C, VK_INSERT = 0x2D, VK_DELETE = 0x2E, VK_LWIN = 0x5B,
               VK_RWIN = 0x5C, VK_APPS = 0x5D, VK_NUMPAD0 = 0x60, VK_MULTIPLY = 0x6A, VK_ADD = 0x6B,
               VK_SEPARATOR = 0x6C, VK_SUBTRACT = 0x6D, VK_DECIMAL = 0x6E, VK_DIVIDE = 0x6F, VK_F1 = 0x70,
               VK_F2 = 0x71, VK_F3 = 0x72, VK_F4 = 0x73, VK_F5 = 0x74, VK_F6 = 0x75, VK_F7 = 0x76, VK_F8 = 0x77,
               VK_F9 = 0x78, VK_F10 = 0x79, VK_F11 = 0x7A, VK_F12 = 0x7B, VK_NUMLOCK = 0x90, VK_SCROLL = 0x91,
               VK_LSHIFT = 0xA0, VK_RSHIFT = 0xA1, VK_LCONTROL = 0xA2, VK_RCONTROL = 0xA3, VK_LMENU = 0xA4,
               VK_RMENU = 0xA5, VK_OEM_1 = 0xBA, VK_OEM_PLUS = 0xBB, VK_OEM_COMMA = 0xBC, VK_OEM_MINUS = 0xBD,
               VK_OEM_PERIOD = 0xBE, VK_OEM_2 = 0xBF, VK_OEM_3 = 0xC0, VK_OEM_4 = 0xDB, VK_OEM_5 = 0xDC,
               VK_OEM_6 = 0xDD, VK_OEM_7 = 0xDE, VK_PROCESSKEY = 0xE5;

// Window styles
constexpr DWORD WS_OVERLAPPED = 0x00000000, WS_POPUP = 0x80000000, WS_CHILD = 0x40000000,
                WS_MINIMIZE = 0x20000000, WS_VISIBLE = 0x10000000, WS_DISABLED = 0x08000000,
                WS_CLIPSIBLINGS = 0x04000000, WS_CLIPCHILDREN = 0x02000000, WS_MAXIMIZE = 0x01000000,
                WS_CAPTION = 0x00C00000, WS_BORDER = 0x00800000, WS_DLGFRAME = 0x00400000,
                WS_VSCROLL = 0x00200000, WS_HSCROLL = 0x00100000, WS_SYSMENU = 0x00080000,
                WS_THICKFRAME = 0x00040000, WS_GROUP = 0x00020000, WS_TABSTOP = 0x00010000,
                WS_MINIMIZEBOX = 0x00020000, WS_MAXIMIZEBOX = 0x00010000;
// Dialog template styles
constexpr DWORD DS_ABSALIGN = 0x01, DS_SYSMODAL = 0x02, DS_SETFONT = 0x40, DS_MODALFRAME = 0x80,
                DS_NOIDLEMSG = 0x100, DS_CONTROL = 0x400, DS_CENTER = 0x800;
// Extended styles are a separate word with overlapping bits: WS_EX_LAYERED equals WS_SYSMENU and
// WS_EX_NOACTIVATE equals WS_DISABLED, so one put into the ordinary style silently means the
// other.
constexpr DWORD WS_EX_DLGMODALFRAME = 0x00000001, WS_EX_TOPMOST = 0x00000008, WS_EX_TRANSPARENT = 0x00000020,
                WS_EX_TOOLWINDOW = 0x00000080, WS_EX_LAYERED = 0x00080000, WS_EX_NOACTIVATE = 0x08000000;

// SetWindowPos / ShowWindow
constexpr UINT SWP_NOSIZE = 0x0001, SWP_NOMOVE = 0x0002, SWP_NOZORDER = 0x0004, SWP_NOREDRAW = 0x0008,
               SWP_NOACTIVATE = 0x0010, SWP_FRAMECHANGED = 0x0020, SWP_SHOWWINDOW = 0x0040,
               SWP_HIDEWINDOW = 0x0080, SWP_NOOWNERZORDER = 0x0200;
// Choices, not bits: SW_SHOW (5) contains the bits of SW_SHOWNORMAL (1) and SW_SHOWNOACTIVATE (4),
// so compare with ==.
constexpr int SW_HIDE = 0, SW_SHOWNORMAL = 1, SW_NORMAL = 1, SW_SHOWMINIMIZED = 2, SW_SHOWMAXIMIZED = 3,
              SW_MAXIMIZE = 3, SW_SHOWNOACTIVATE = 4, SW_SHOW = 5, SW_MINIMIZE = 6, SW_SHOWMINNOACTIVE = 7,
              SW_SHOWNA = 8, SW_RESTORE = 9;
// Z-order markers rather than windows. They are inline const because reinterpret_cast cannot
// appear in a constexpr initializer. HWND_TOP equals the null handle, so the two cannot be told
// apart.
inline const HWND HWND_TOP = reinterpret_cast<HWND>(0);
inline const HWND HWND_BOTTOM = reinterpret_cast<HWND>(1);
inline const HWND HWND_TOPMOST = reinterpret_cast<HWND>(-1);
inline const HWND HWND_NOTOPMOST = reinterpret_cast<HWND>(-2);

// WM_ACTIVATE
constexpr UINT WA_INACTIVE = 0, WA_ACTIVE = 1, WA_CLICKACTIVE = 2;

// Dialog results and message boxes
constexpr int IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7;
// Each masked group holds a number, not flags: MB_YESNOCANCEL (3) equals MB_OKCANCEL |
// MB_ABORTRETRYIGNORE. Mask first, then compare: MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2 is
// 0x0124, which splits into type 0x0004, icon 0x0020 and default button 0x0100. MB_TOPMOST lies
// outside the three masks.
constexpr UINT MB_OK = 0x0000, MB_OKCANCEL = 0x0001, MB_ABORTRETRYIGNORE = 0x0002, MB_YESNOCANCEL = 0x0003,
               MB_YESNO = 0x0004, MB_RETRYCANCEL = 0x0005, MB_ICONERROR = 0x0010, MB_ICONSTOP = 0x0010,
               MB_ICONQUESTION = 0x0020, MB_ICONWARNING = 0x0030, MB_ICONEXCLAMATION = 0x0030,
               MB_ICONINFORMATION = 0x0040, MB_DEFBUTTON2 = 0x0100, MB_DEFBUTTON3 = 0x0200,
               MB_TOPMOST = 0x00040000, MB_TYPEMASK = 0x000F, MB_ICONMASK = 0x00F0, MB_DEFMASK = 0x0F00;

// Control notifications
constexpr UINT BN_CLICKED = 0, BN_DOUBLECLICKED = 5;
constexpr UINT EN_SETFOCUS = 0x0100, EN_KILLFOCUS = 0x0200, EN_CHANGE = 0x0300, EN_UPDATE = 0x0400;
// These overlap the button codes, for example 5 is both CBN_EDITCHANGE and BN_DOUBLECLICKED, so a
// handler must know the sending control before it reads the code.
constexpr UINT CBN_SELCHANGE = 1, CBN_DBLCLK = 2, CBN_SETFOCUS = 3, CBN_KILLFOCUS = 4, CBN_EDITCHANGE = 5,
               CBN_EDITUPDATE = 6, CBN_DROPDOWN = 7, CBN_CLOSEUP = 8, CBN_SELENDOK = 9, CBN_SELENDCANCEL = 10;
// Vertical and horizontal names share values, so one switch cannot list both SB_LINEUP and
// SB_LINELEFT as cases.
constexpr UINT SB_LINEUP = 0, SB_LINELEFT = 0, SB_LINEDOWN = 1, SB_LINERIGHT = 1, SB_PAGEUP = 2,
               SB_PAGELEFT = 2, SB_PAGEDOWN = 3, SB_PAGERIGHT = 3, SB_THUMBPOSITION = 4, SB_THUMBTRACK = 5,
               SB_TOP = 6, SB_LEFT = 6, SB_BOTTOM = 7, SB_RIGHT = 7, SB_ENDSCROLL = 8;
constexpr UINT TB_LINEUP = 0, TB_LINEDOWN = 1, TB_PAGEUP = 2, TB_PAGEDOWN = 3, TB_THUMBPOSITION = 4,
               TB_THUMBTRACK = 5, TB_TOP = 6, TB_BOTTOM = 7, TB_ENDTRACK = 8;
constexpr int NM_CLICK = -2, NM_DBLCLK = -3, NM_RCLICK = -5, NM_RELEASEDCAPTURE = -16;

struct NMHDR {
    HWND hwndFrom { nullptr };
    UINT_PTR idFrom { 0 };
    // Signed because the NM_ codes are negative.
    int code { 0 };
};

// System metrics
constexpr int SM_CXSCREEN = 0, SM_CYSCREEN = 1, SM_CYCAPTION = 4, SM_CXBORDER = 5, SM_CYBORDER = 6,
              SM_CXFIXEDFRAME = 7, SM_CYFIXEDFRAME = 8, SM_CXSIZE = 30, SM_CYSIZE = 31, SM_CXFRAME = 32,
              SM_CYFRAME = 33, SM_CXDOUBLECLK = 36, SM_CYDOUBLECLK = 37, SM_CXMINIMIZED = 57,
              SM_CYMINIMIZED = 58;

// RedrawWindow flags
constexpr UINT RDW_INVALIDATE = 0x0001, RDW_INTERNALPAINT = 0x0002, RDW_ERASE = 0x0004, RDW_VALIDATE = 0x0008,
               RDW_ALLCHILDREN = 0x0080, RDW_UPDATENOW = 0x0100, RDW_ERASENOW = 0x0200, RDW_FRAME = 0x0400;
