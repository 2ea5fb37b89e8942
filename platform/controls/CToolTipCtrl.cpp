/*
 * Works out from relayed messages which tool the pointer is in, and shows, places and hides one
 * pop-up with that tool's text. RelayEvent() records the tool's window and id as the hover key and
 * starts the show timer; onTimer() then calls showTip(), which sizes the window to the text and
 * starts the pop timer. The steps share the key rather than a pointer, so tools may be added,
 * replaced or removed in between, and the text is looked up again for both measuring and painting.
 * Pop() returns everything to idle.
 */
#include "CToolTipCtrl.h"

#include "CPaintDC.h"
#include "ControlPaint.h"
#include "DesktopHost.h"
#include "Input.h"
#include "WinApi.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

constexpr UINT_PTR kShowTimer = 1;
constexpr UINT_PTR kPopTimer = 2;
constexpr int kPadding = 3;

}  // namespace

using platform::qColour;

CToolTipCtrl::CToolTipCtrl() = default;

CToolTipCtrl::~CToolTipCtrl()
{
    if (m_hWnd)
        DestroyWindow();
}

BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle)
{
    // The size given here does not last: showTip() sets size and place each time the tip appears.
    return CreateEx(WS_EX_TOPMOST | WS_EX_NOACTIVATE, "tooltips_class32", "", WS_POPUP | dwStyle, CRect(0, 0, 1, 1),
                    pParentWnd, 0);
}

CToolTipCtrl::Tool* CToolTipCtrl::findTool(HWND window, UINT_PTR id)
{
    // Window and id together are the key, which AddTool() keeps unique. The pointer returned goes
    // stale once m_tools gains or loses an element.
    for (Tool& tool : m_tools)
        if (tool.window == window && tool.id == id)
            return &tool;
    return nullptr;
}

const CToolTipCtrl::Tool* CToolTipCtrl::toolAt(HWND window, CPoint client) const
{
    CWnd* wnd = CWnd::FromHandle(window);
    if (!wnd)
        return nullptr;
    // Where tools overlap, the one added first wins.
    for (const Tool& tool : m_tools) {
        if (tool.window != window)
            continue;
        CRect rect = tool.rect;
        // The client area is read at each call, so such a tool follows its window's size.
        if (tool.wholeClient)
            wnd->GetClientRect(&rect);
        if (rect.PtInRect(client))
            return &tool;
    }
    return nullptr;
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, const char* lpszText, const CRect* lpRectTool, UINT_PTR nIDTool)
{
    if (!pWnd || !pWnd->m_hWnd)
        return FALSE;
    Tool tool;
    tool.window = pWnd->m_hWnd;
    tool.id = nIDTool;
    tool.text = lpszText ? lpszText : "";
    tool.wholeClient = lpRectTool == nullptr;
    if (lpRectTool)
        tool.rect = *lpRectTool;
    // A known key is overwritten in place: the count stays the same, and so does the tool's rank
    // among overlapping ones.
    if (Tool* existing = findTool(tool.window, tool.id))
        *existing = tool;
    else
        m_tools.push_back(tool);
    return TRUE;
}

void CToolTipCtrl::DelTool(CWnd* pWnd, UINT_PTR nIDTool)
{
    // AddTool() refuses a window without a handle, so the null key matches no tool.
    const HWND window = pWnd ? pWnd->m_hWnd : nullptr;
    std::erase_if(m_tools, [&](const Tool& t) { return t.window == window && t.id == nIDTool; });
    if (m_hoverWindow == window && m_hoverId == nIDTool)
        Pop();
}

void CToolTipCtrl::UpdateTipText(const char* lpszText, CWnd* pWnd, UINT_PTR nIDTool)
{
    if (Tool* tool = findTool(pWnd ? pWnd->m_hWnd : nullptr, nIDTool)) {
        tool->text = lpszText ? lpszText : "";
        // The visible tip is measured and placed again, whichever tool was changed, and its pop
        // timer starts over. If the hovered tool's text is now empty, showTip() hides the window.
        if (IsWindowVisible())
            showTip();
    }
}

void CToolTipCtrl::SetToolRect(CWnd* pWnd, UINT_PTR nIDTool, const CRect* lpRect)
{
    if (Tool* tool = findTool(pWnd ? pWnd->m_hWnd : nullptr, nIDTool)) {
        tool->wholeClient = lpRect == nullptr;
        if (lpRect)
            tool->rect = *lpRect;
    }
}

void CToolTipCtrl::Activate(BOOL bActivate)
{
    m_bActive = bActivate != FALSE;
    if (!m_bActive)
        Pop();
}

int CToolTipCtrl::SetMaxTipWidth(int iWidth)
{
    const int old = m_nMaxWidth;
    m_nMaxWidth = iWidth;
    return old;
}

void CToolTipCtrl::SetDelayTime(DWORD dwDuration, int iTime)
{
    // TTDT_AUTOMATIC sets both times, the pop time at ten times the value: 500 gives a delay of
    // 500 ms and a tip that stays 5000 ms.
    if (dwDuration == TTDT_INITIAL || dwDuration == TTDT_AUTOMATIC)
        m_nInitialMs = UINT(std::max(0, iTime));
    if (dwDuration == TTDT_AUTOPOP || (dwDuration == TTDT_AUTOMATIC && iTime >= 0))
        m_nAutoPopMs = dwDuration == TTDT_AUTOPOP ? UINT(std::max(0, iTime)) : UINT(iTime) * 10;
}

std::string CToolTipCtrl::shownText() const
{
    // Empty whenever the window is hidden, the delay before showing included.
    if (!IsWindowVisible())
        return {};
    for (const Tool& tool : m_tools)
        if (tool.window == m_hoverWindow && tool.id == m_hoverId)
            return tool.text;
    return {};
}

void CToolTipCtrl::Pop()
{
    // This state is cleared before the window test, so it is reset even when no window exists.
    // Nulling the window is enough to void the hover key, as no tool has a null window; the next
    // move inside the same tool then starts a new delay.
    m_bWaiting = false;
    m_hoverWindow = nullptr;
    if (!m_hWnd)
        return;
    KillTimer(kShowTimer);
    KillTimer(kPopTimer);
    if (IsWindowVisible())
        ShowWindow(SW_HIDE);
}

void CToolTipCtrl::RelayEvent(const MSG* pMsg)
{
    if (!pMsg || !m_hWnd)
        return;
    switch (pMsg->message) {
    case WM_MOUSEMOVE: {
        const CPoint client(GET_X_LPARAM(pMsg->lParam), GET_Y_LPARAM(pMsg->lParam));
        // An inactive control is treated as if the pointer were in no tool.
        const Tool* tool = m_bActive ? toolAt(pMsg->hwnd, client) : nullptr;
        if (!tool) {
            Pop();
            return;
        }
        // Taken before the same-tool test, so that the tip appears where the pointer last moved,
        // not where it entered the tool.
        GetCursorPos(&m_ptCursor);
        if (tool->window == m_hoverWindow && tool->id == m_hoverId)
            return;   // still in the same tool: the delay (or the tip) goes on
        // Must come before the key is set, because Pop() clears it.
        Pop();
        m_hoverWindow = tool->window;
        m_hoverId = tool->id;
        m_bWaiting = true;
        SetTimer(kShowTimer, m_nInitialMs, nullptr);
        return;
    }
    default:
        if (platform::endsTip(pMsg->message) || pMsg->message == WM_MOUSELEAVE)
            Pop();
        return;
    }
}

void CToolTipCtrl::showTip()
{
    const std::string text = [&] {
        // A tool removed since the timer started is not found; its empty text takes the hiding
        // branch below.
        const Tool* tool = findTool(m_hoverWindow, m_hoverId);
        return tool ? tool->text : std::string();
    }();
    if (text.empty() || !m_bActive) {
        if (IsWindowVisible())
            ShowWindow(SW_HIDE);
        return;
    }
    const QFontMetrics metrics(qtFont());
    // A width of zero or less, as at the start, means no practical limit, so lines break in effect
    // at newlines alone.
    const int maxWidth = m_nMaxWidth > 0 ? m_nMaxWidth : 10000;
    const QRect bounds = metrics.boundingRect(QRect(0, 0, maxWidth, 10000), Qt::TextWordWrap | Qt::AlignLeft,
                                              QString::fromStdString(text));
    // Padding of 3 and one more pixel for the frame on each side: text 100 wide gives a tip 108
    // wide. paint() takes the same 4 pixels off each side, so the two must change together.
    const int width = bounds.width() + 2 * kPadding + 2;
    const int height = bounds.height() + 2 * kPadding + 2;
    const int screenW = GetSystemMetrics(SM_CXSCREEN);
    const int screenH = GetSystemMetrics(SM_CYSCREEN);
    // On a screen 1920 wide, a tip of 108 with the pointer at 1900 starts at 1812. The inner max()
    // keeps the upper bound from going below 0 for a tip wider than the screen, which std::clamp
    // does not allow.
    int x = std::clamp(m_ptCursor.x, 0, std::max(0, screenW - width));
    int y = m_ptCursor.y + 20;
    // With no room below, the tip goes above the pointer: on a screen 1080 high, a tip of 24 at
    // pointer 1070 would end at 1114, so it starts at 1044.
    if (y + height > screenH)
        y = std::max(0, m_ptCursor.y - height - 2);
    SetWindowPos(HWND_TOPMOST, x, y, width, height, SWP_NOACTIVATE);
    ShowWindow(SW_SHOWNA);
    Invalidate();
    SetTimer(kPopTimer, m_nAutoPopMs, nullptr);
}

void CToolTipCtrl::paint()
{
    const Tool* tool = findTool(m_hoverWindow, m_hoverId);
    platform::paintTipFace(*this, tool ? tool->text : std::string(), QMargins(kPadding + 1, kPadding + 1, kPadding + 1, kPadding + 1),
                           Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop);
}

void platform::paintTipFace(CWnd& tip, const std::string& words, const QMargins& margins, int flags)
{
    CPaintDC dc(&tip);
    QPainter* painter = dc.painter();
    if (!painter)
        return;
    const QRect all = platform::paintArea(tip);
    platform::fillFramed(*painter, all, GetSysColor(COLOR_INFOBK), GetSysColor(COLOR_INFOTEXT));
    painter->setFont(tip.qtFont());
    if (!words.empty())
        painter->drawText(all.marginsRemoved(margins), flags, QString::fromStdString(words));
}

LRESULT CToolTipCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: paint(); return 0;
    case WM_ERASEBKGND: return TRUE;
    case WM_TIMER: return onTimer(wParam);
    // Input sent to the tip itself stops here; hovering is tracked through RelayEvent() alone.
    default: return IsMouseMessage(message) || IsKeyMessage(message) ? 0 : CWnd::DefWindowProc(message, wParam, lParam);
    }
}

LRESULT CToolTipCtrl::onTimer(WPARAM timer)
{
    if (timer == kShowTimer) {
        // Timers repeat until killed, and each of these is meant to fire once.
        KillTimer(kShowTimer);
        if (m_bWaiting) {
            m_bWaiting = false;
            showTip();
        }
    } else if (timer == kPopTimer) {
        // The tip is hidden without Pop(), so the hover key stays and further moves inside the
        // same tool do not bring the tip back.
        KillTimer(kPopTimer);
        if (IsWindowVisible())
            ShowWindow(SW_HIDE);
    }
    return 0;
}
