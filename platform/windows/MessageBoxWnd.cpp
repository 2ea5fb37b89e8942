/*
 * Shows one message box as a modal window and returns the id of the chosen button. run() lays out,
 * creates and places the window, disables the owner and runs a ModalLoop. The key, mouse and close
 * handlers answer through finish(), which ends that loop; run() then restores the owner and
 * destroys the box. layout() must come before painting and hit testing, which use the rectangles
 * it stores.
 */
#include "MessageBoxWnd.h"

#include "CBrush.h"
#include "CDC.h"
#include "CFont.h"
#include "CPaintDC.h"
#include "DesktopHost.h"
#include "LivenessGuard.h"
#include "ModalLoop.h"
#include "WinApi.h"

#include <algorithm>

namespace {

constexpr int kMargin = 12;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 8;
constexpr int kMaxTextWidth = 420;
constexpr int kMinTextWidth = 160;

const char* buttonLabel(int id)
{
    switch (id) {
    case IDOK: return "确定";
    case IDCANCEL: return "取消";
    case IDABORT: return "中止(&A)";
    case IDRETRY: return "重试(&R)";
    case IDIGNORE: return "忽略(&I)";
    case IDYES: return "是(&Y)";
    case IDNO: return "否(&N)";
    default: return "";
    }
}

}  // namespace

MessageBoxWnd::MessageBoxWnd(const MessageBoxRequest& request) : m_request(request)
{
    m_nDefault = messageBoxDefaultButton(request.type);
}

// The width is the widest of text, button row and minimum, plus margins. For MB_YESNOCANCEL with
// text 100 wide the row is 3 * 75 + 2 * 8 = 241, the client width 241 + 24 = 265, and the buttons
// start at 12, 95 and 178. The font must match the one in OnPaint, or the text would wrap
// differently from what was measured.
void MessageBoxWnd::layout(CSize& clientSize)
{
    CDC measure;
    CFont font;
    font.CreateFont(12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "宋体");
    measure.SelectObject(&font);
    CRect text(0, 0, kMaxTextWidth, 0);
    measure.DrawText(m_request.text, &text, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    const std::vector<int> ids = messageBoxButtons(m_request.type);
    const int buttonsWidth = int(ids.size()) * kButtonWidth + int(ids.size() - 1) * kButtonGap;
    const int width = std::max({text.Width(), buttonsWidth, kMinTextWidth}) + 2 * kMargin;
    m_textRect = CRect(kMargin, kMargin, kMargin + std::max(text.Width(), kMinTextWidth), kMargin + text.Height());
    const int buttonTop = m_textRect.bottom + kMargin + 4;
    int x = (width - buttonsWidth) / 2;
    m_buttons.clear();
    for (int id : ids) {
        m_buttons.push_back({id, CRect(x, buttonTop, x + kButtonWidth, buttonTop + kButtonHeight)});
        x += kButtonWidth + kButtonGap;
    }
    clientSize = CSize(width, buttonTop + kButtonHeight + kMargin);
}

int MessageBoxWnd::run()
{
    CSize client;
    layout(client);
    CWnd* owner = CWnd::FromHandle(m_request.owner);
    // The top-level window is the one to disable, as the requested owner may be a child inside it.
    if (owner)
        owner = owner->GetTopLevelParent();
    const int f = GetSystemMetrics(SM_CXFRAME);
    const CSize window(client.cx + 2 * f, client.cy + 2 * f + GetSystemMetrics(SM_CYCAPTION));
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    const DWORD exStyle = (m_request.type & MB_TOPMOST) ? WS_EX_TOPMOST : 0;
    if (!CreateEx(exStyle, nullptr, m_request.caption.c_str(), style, CRect(CPoint(0, 0), window), owner, 0))
        return cancelAnswer();
    // Taken after creation, because it records the window's handle.
    const platform::LivenessGuard alive(*this);
    CenterWindow();
    if (!m_request.keepClear.IsRectEmpty()) {
        CRect centred;
        GetWindowRect(&centred);
        const CRect screen(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
        const CPoint at = placeClearOf(centred, m_request.keepClear, screen);
        SetWindowPos(HWND_TOP, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // The owner may be destroyed while the loop runs, so its handle is kept and looked up again
    // afterwards instead of reusing the pointer.
    const HWND ownerHwnd = owner ? owner->m_hWnd : nullptr;
    // An owner that was already disabled, for instance by an outer modal window, stays disabled
    // afterwards.
    const bool reenable = owner && owner->IsWindowEnabled();
    if (reenable)
        owner->EnableWindow(FALSE);
    // This answer stands when the loop stops without having been ended by finish().
    int result = cancelAnswer();
    {
        ModalLoop loop(*this);
        ShowWindow(SW_SHOW);
        SetFocus();
        const int code = loop.run();
        if (loop.ended())
            result = code;
    }
    if (CWnd* o = FromHandle(ownerHwnd); o && reenable)
        o->EnableWindow(TRUE);
    if (alive()) {
        ShowWindow(SW_HIDE);
        DestroyWindow();
    }
    return result;
}

// The answer when no button was chosen: IDCANCEL if the box has that button, else its sole button,
// else 0 for none. MB_OK gives IDOK, MB_YESNO gives 0.
int MessageBoxWnd::cancelAnswer() const
{
    const std::vector<int> ids = messageBoxButtons(m_request.type);
    if (std::find(ids.begin(), ids.end(), IDCANCEL) != ids.end())
        return IDCANCEL;
    return ids.size() == 1 ? ids.front() : 0;
}

void MessageBoxWnd::finish(int id)
{
    if (ModalLoop* loop = ModalLoop::forWindow(m_hWnd))
        loop->end(id);
}

// Key presses for the box are reported as handled whether or not they match a button, so Escape in
// a Yes/No box simply does nothing.
BOOL MessageBoxWnd::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message != WM_KEYDOWN || pMsg->hwnd != m_hWnd)
        return FALSE;
    switch (pMsg->wParam) {
    case VK_RETURN:
    case VK_SPACE:
        finish(m_nDefault);
        return TRUE;
    case VK_ESCAPE:
        if (const int answer = cancelAnswer())
            finish(answer);
        return TRUE;
    default:
        // A letter counts only when its button is in this box: Y does nothing in an MB_OK box.
        for (const Button& b : m_buttons)
            if ((b.id == IDYES && pMsg->wParam == 'Y') || (b.id == IDNO && pMsg->wParam == 'N') ||
                (b.id == IDABORT && pMsg->wParam == 'A') || (b.id == IDRETRY && pMsg->wParam == 'R') ||
                (b.id == IDIGNORE && pMsg->wParam == 'I'))
                finish(b.id);
        return TRUE;
    }
}

BOOL MessageBoxWnd::OnEraseBkgnd(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
    return TRUE;
}

void MessageBoxWnd::OnPaint()
{
    CPaintDC dc(this);
    CFont font;
    font.CreateFont(12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "宋体");
    CFont* oldFont = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
    CRect text = m_textRect;
    dc.DrawText(m_request.text, &text, DT_WORDBREAK | DT_NOPREFIX);
    for (const Button& b : m_buttons) {
        const bool pressed = m_nPressed == b.id;
        CRect r = b.rect;
        dc.FillSolidRect(&r, GetSysColor(COLOR_BTNFACE));
        if (b.id == m_nDefault) {
            CBrush frame(RGB(0, 0, 0));
            dc.FrameRect(&r, &frame);
            r.DeflateRect(1, 1);
        }
        dc.Draw3dRect(&r, GetSysColor(pressed ? COLOR_BTNSHADOW : COLOR_BTNHIGHLIGHT),
                      GetSysColor(pressed ? COLOR_BTNHIGHLIGHT : COLOR_3DDKSHADOW));
        CRect label = r;
        if (pressed)
            label.OffsetRect(1, 1);
        dc.DrawText(buttonLabel(b.id), &label, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    // The font is declared after dc and so destroyed before it; it must be deselected first.
    dc.SelectObject(oldFont);
}

void MessageBoxWnd::OnLButtonDown(UINT, CPoint point)
{
    for (const Button& b : m_buttons)
        if (b.rect.PtInRect(point)) {
            m_nPressed = b.id;
            Invalidate();
        }
}

// A click needs press and release on the same button; releasing elsewhere gives no answer.
// m_nPressed goes back to 0, which is no button's id, so the repaint shows the button raised
// again.
void MessageBoxWnd::OnLButtonUp(UINT, CPoint point)
{
    const int pressed = m_nPressed;
    m_nPressed = 0;
    Invalidate();
    for (const Button& b : m_buttons)
        if (b.id == pressed && b.rect.PtInRect(point))
            finish(b.id);
}

void MessageBoxWnd::OnClose()
{
    // The close box answers like Cancel; a box without a cancel-like answer (Yes/No) ignores it.
    if (const int answer = cancelAnswer())
        finish(answer);
}
