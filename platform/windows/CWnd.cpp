/*
 * Implements windows on top of Qt widgets: a handle, a client widget and, for top-level or
 * captioned windows, a frame widget around it. SendMessage() finds the object by handle and calls
 * WindowProc(), which unpacks the message for an On... handler; the base handlers call Default(),
 * which passes the stored message to DefWindowProc(). The shared WindowStack keeps handles,
 * front-to-back order, activation, focus and capture. A handler may destroy its own window, so
 * operations that go on after sending a message check a LivenessGuard first.
 */
#include "CWnd.h"
#include "NativeInput.h"

#include "CDC.h"
#include "CFont.h"
#include "CWndWindowTree.h"
#include "DesktopHost.h"
#include "FrameWidget.h"
#include "Input.h"
#include "LivenessGuard.h"
#include "MessageBox.h"
#include "MessageSink.h"
#include "ModalLoop.h"
#include "NativeInput.h"
#include "TimerQueue.h"
#include "WindowStack.h"
#include "WndWidget.h"

#include <QPainter>

#include <algorithm>

namespace {

// A window's own native control (its web page, its line edit) is the window's surface: every child
// window lies above it, as the controls of a page would lie above the page. So a child sent to the bottom
// of its siblings still stays above the parent's native widgets.
void lowerChildWidget(QWidget* widget)
{
    // The order of calls matters: lower() puts a widget beneath its siblings, so the ones lowered
    // after it end up below it.
    widget->lower();
    QWidget* parent = widget->parentWidget();
    if (!parent)
        return;
    for (QObject* object : parent->children()) {
        auto* sibling = qobject_cast<QWidget*>(object);
        if (sibling && sibling != widget && !platform::NativeInput::isLayerWidget(sibling))
            sibling->lower();
    }
}


// One per thread and overwritten by each WindowProc() call, so it is meaningful only while a
// message is being handled.
thread_local MSG t_currentMessage;

// Keeps the message being handled available to Default() for the length of one WindowProc call.
class CurrentMessageScope {
public:
    CurrentMessageScope(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) : m_saved(t_currentMessage)
    {
        t_currentMessage.hwnd = hwnd;
        t_currentMessage.message = message;
        t_currentMessage.wParam = wParam;
        t_currentMessage.lParam = lParam;
    }
    // Messages nest: a WM_LBUTTONDOWN handler may resize the window and so run a whole WM_SIZE
    // inside it. Without this restore, a Default() called afterwards would pass on the inner
    // message.
    ~CurrentMessageScope() { t_currentMessage = m_saved; }
    CurrentMessageScope(const CurrentMessageScope&) = delete;
    CurrentMessageScope& operator=(const CurrentMessageScope&) = delete;

private:
    MSG m_saved;
};

CPoint pointFromLParam(LPARAM lParam)
{
    // The two halves are read as signed words, so a point left of or above the origin stays
    // negative: 0xFFFB gives -5.
    return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
}

QRect toQRect(const CRect& r)
{
    return {r.left, r.top, r.Width(), r.Height()};
}

CRect fromQRect(const QRect& r)
{
    // CRect's right and bottom lie one past the last pixel, while QRect::right() is the last pixel
    // itself. A QRect at 10 with width 100 has right() 109 but must become 110 here.
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

WindowStack& stack()
{
    return WindowStack::instance();
}

// The input dispatcher's own hit test over the same windows, so that a window asking what is under the
// cursor gets the answer routing gives (with or without a host).
HWND windowUnder(CPoint screen)
{
    CWndWindowTree tree;
    return tree.windowFromPoint(screen);
}

}  // namespace

CWnd::CWnd() = default;

CWnd::~CWnd()
{
    // By now the derived part is gone and the teardown messages reach only CWnd's own handlers. A
    // class whose OnDestroy() or PostNcDestroy() must run has to destroy the window in its own
    // destructor, as CDialog does.
    if (m_hWnd)
        DestroyWindow();
}

CWnd* CWnd::FromHandle(HWND hwnd)
{
    return stack().lookup(hwnd);
}

const MSG* CWnd::GetCurrentMessage()
{
    return &t_currentMessage;
}

// --- creation -------------------------------------------------------------------------------------------------

BOOL CWnd::Create(const char* lpszClassName, const char* lpszWindowName, DWORD dwStyle, const CRect& rect,
                  CWnd* pParentWnd, UINT nID)
{
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID);
}

// The class name is ignored; the C++ type of the object decides how the window behaves.
BOOL CWnd::CreateEx(DWORD dwExStyle, const char*, const char* lpszWindowName, DWORD dwStyle, const CRect& rect,
                    CWnd* pParentWnd, UINT nID)
{
    return createWindow(dwExStyle, lpszWindowName, dwStyle, rect, pParentWnd, nID) ? TRUE : FALSE;
}

// Makes the handle and widgets, then tells the window about itself with WM_CREATE, WM_SIZE and
// WM_MOVE before showing it. It fails if the object already has a window, if there is no host, or
// if a child has no parent with a client widget. It also returns false when a handler destroyed
// the window on the way.
bool CWnd::createWindow(DWORD exStyle, const char* name, DWORD style, const CRect& rect, CWnd* parent, UINT id)
{
    DesktopHost* host = DesktopHost::instance();
    const bool child = (style & WS_CHILD) != 0;
    if (m_hWnd || !host || (child && (!parent || !parent->clientWidget())))
        return false;

    // WS_VISIBLE is left out until the end. showInternal() does nothing when the bit already has
    // the wanted value, so setting it here would leave the widget hidden for good.
    m_dwStyle = style & ~WS_VISIBLE;
    m_dwExStyle = exStyle;
    m_strText = name ? name : "";
    m_nID = id;
    m_hWndParent = child ? parent->m_hWnd : nullptr;
    m_hWndOwner = nullptr;
    if (!child && parent) {
        CWnd* owner = parent;
        // A pop-up is owned by a top-level window: if a button is passed as the parent, the dialog
        // that holds it becomes the owner.
        while ((owner->m_dwStyle & WS_CHILD) && owner->GetParent())
            owner = owner->GetParent();
        m_hWndOwner = owner->m_hWnd;
    }
    // The handle comes before the widgets, which carry it, and before WM_CREATE, which is
    // delivered by looking it up.
    m_hWnd = stack().allocate(this);

    QWidget* container = child ? parent->clientWidget() : static_cast<QWidget*>(host);
    // A child without a caption has no frame, so its client widget is the whole window.
    if (!child || hasCaption()) {
        m_frame = new platform::FrameWidget(m_hWnd, container);
        m_client = new platform::WndWidget(m_hWnd, m_frame);
        m_frame->hide();
    } else {
        m_client = new platform::WndWidget(m_hWnd, container);
        m_client->hide();
    }
    if (child)
        m_client->setFont(parent->qtFont());
    // No messages yet: WM_CREATE must be the first the window sees, and the size and position are
    // sent after it.
    applyGeometry(rect, false);

    // Child windows join their siblings at the bottom of the order (so the first created is in front, and
    // template order is tab order); top-level windows start at the top of their band.
    if (child)
        lowerChildWidget(outerWidget());
    else
        stack().addTopLevel(this);

    CREATESTRUCT cs;
    cs.hwndParent = parent ? parent->m_hWnd : nullptr;
    cs.x = rect.left;
    cs.y = rect.top;
    cs.cx = rect.Width();
    cs.cy = rect.Height();
    // The style as the caller asked for it, WS_VISIBLE included, although m_dwStyle does not have
    // that bit yet.
    cs.style = style;
    cs.dwExStyle = exStyle;
    cs.lpszName = name;
    const platform::LivenessGuard alive(*this);
    // OnCreate() refuses the window with -1. The handler may also have destroyed it already, hence
    // the check before DestroyWindow().
    if (SendMessage(WM_CREATE, 0, LPARAM(&cs)) == -1) {
        if (alive())
            DestroyWindow();
        return false;
    }
    if (!alive())
        return false;
    CRect client;
    GetClientRect(&client);
    SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
    CRect window = windowRectInParent();
    const CRect insets = nonClientInsets();
    // WM_MOVE carries the corner of the client area, not of the frame, in the parent's client
    // coordinates, or the screen's for a top-level window.
    SendMessage(WM_MOVE, 0, MAKELPARAM(window.left + insets.left, window.top + insets.top));
    if ((style & WS_VISIBLE) && alive())
        ShowWindow((exStyle & WS_EX_NOACTIVATE) ? SW_SHOWNA : SW_SHOW);
    return alive();
}

// --- destruction ----------------------------------------------------------------------------------------------

BOOL CWnd::DestroyWindow()
{
    // A handler that calls DestroyWindow() again during the teardown gets FALSE and does not start
    // a second one.
    if (!m_hWnd || m_bDestroying)
        return FALSE;
    m_bDestroying = true;
    const platform::LivenessGuard alive(*this);

    // Owned windows go first, entirely.
    for (CWnd* owned : stack().ownedWindows(this))
        if (owned != this)
            owned->DestroyWindow();
    // Closing the owned windows runs their handlers, which may have removed this window as well;
    // it is gone, so the call succeeded.
    if (!alive())
        return TRUE;

    // Hidden while it is still in the stack, so activation can pass to the window after it; once
    // removed it would have no place to count from.
    if (m_dwStyle & WS_VISIBLE) {
        showInternal(false);
        if (isTopLevel())
            stack().activateNextAfter(this);
    }
    // Still active if it was hidden before or nothing else took over. Activation and focus are
    // cleared now so that neither refers to a window without a handle.
    if (stack().active() == this)
        stack().activate(nullptr, false);
    stack().forgetFocusWithin(this);
    destroyTree();
    return TRUE;
}

// WM_DESTROY goes to the parent before its children, so OnDestroy() still finds the child windows
// in place. The handles are released the other way round, children first.
void CWnd::destroyTree()
{
    const platform::LivenessGuard alive(*this);
    m_bDestroying = true;
    SendMessage(WM_DESTROY);
    if (!alive())
        return;
    // Collected as handles and looked up one by one, because destroying one child may destroy a
    // sibling.
    std::vector<HWND> children;
    for (CWnd* c : GetChildWindows())
        children.push_back(c->m_hWnd);
    for (HWND h : children)
        if (CWnd* c = FromHandle(h); c && !c->m_bDestroying)
            c->destroyTree();
    finishDestroy();
}

// Removes what is tied to the handle (timers, modal loop, place in the stack, input tracking)
// while the handle is still known, then releases it and resets the members so that the object can
// create a window again.
void CWnd::finishDestroy()
{
    const HWND self = m_hWnd;
    TimerQueue::instance().killAll(self);
    // A modal dialog destroyed without EndDialog() would otherwise leave its loop running. On the
    // normal path DoModal() has read its result before it destroys the dialog, so IDABORT does not
    // replace it.
    if (ModalLoop* loop = ModalLoop::forWindow(self))
        loop->end(IDABORT);
    if (isTopLevel())
        stack().removeTopLevel(this);
    if (platform::nonClientTracking() == this)
        platform::trackNonClient(nullptr);
    platform::windowDestroyed(self);
    detachFromWidgets();
    stack().release(self);
    m_hWnd = nullptr;
    m_dwStyle &= ~WS_VISIBLE;
    m_pPaintPainter = nullptr;
    m_nNcPressed = HTNOWHERE;
    m_bDestroying = false;
    // Comes last and nothing is touched after it, since an override may delete the object.
    PostNcDestroy();
}

void CWnd::detachFromWidgets()
{
    // The widgets outlive this call until Qt carries out the deferred deletion, so their link to
    // the window is cut first.
    if (m_client)
        m_client->detach();
    if (m_frame)
        m_frame->detach();
    if (QWidget* outer = outerWidget()) {
        outer->hide();
        // Deferred: the widget may be in the middle of delivering the event that destroyed it.
        outer->deleteLater();
    }
    m_client = nullptr;
    m_frame = nullptr;
}

// Moves an existing window from one object to another. The handle and widgets stay the same, so
// parents, owned windows and timers that refer to the handle need no change. No WM_CREATE is sent;
// work a class does in OnCreate() does not happen for a window taken over this way. It fails if
// this object already has a window or the handle is unknown.
BOOL CWnd::SubclassWindow(HWND hwnd)
{
    CWnd* previous = FromHandle(hwnd);
    if (m_hWnd || !previous || previous == this)
        return FALSE;
    m_hWnd = hwnd;
    m_nID = previous->m_nID;
    m_dwStyle = previous->m_dwStyle;
    m_dwExStyle = previous->m_dwExStyle;
    m_hWndParent = previous->m_hWndParent;
    m_hWndOwner = previous->m_hWndOwner;
    m_strText = previous->m_strText;
    m_pFont = previous->m_pFont;
    m_rectRestored = previous->m_rectRestored;
    m_client = previous->m_client;
    m_frame = previous->m_frame;
    stack().rebind(hwnd, this);
    // With no handle left, the previous object's destructor will not destroy the window that now
    // belongs to this one.
    previous->m_hWnd = nullptr;
    previous->m_client = nullptr;
    previous->m_frame = nullptr;
    TakeOverWindow(*previous);
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    CWnd* item = pParent ? pParent->GetDlgItem(int(nID)) : nullptr;
    return item ? SubclassWindow(item->m_hWnd) : FALSE;
}

// --- messages -------------------------------------------------------------------------------------------------

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

// Offers the message to the target and then outwards until one window returns TRUE. GetParent()
// gives the owner of a top-level window, so the walk goes on from a dialog to the window that owns
// it.
BOOL CWnd::WalkPreTranslateTree(MSG* pMsg)
{
    for (CWnd* w = FromHandle(pMsg->hwnd); w;) {
        const HWND h = w->m_hWnd;
        if (w->PreTranslateMessage(pMsg))
            return TRUE;
        w = FromHandle(h);   // the window may have gone while it looked at the message
        if (w)
            w = w->GetParent();
    }
    return FALSE;
}

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer)
{
    if (!m_hWnd)
        return 0;
    return TimerQueue::instance().set(m_hWnd, nIDEvent, nElapse, lpfnTimer);
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent)
{
    return m_hWnd && TimerQueue::instance().kill(m_hWnd, nIDEvent) ? TRUE : FALSE;
}

// --- geometry -------------------------------------------------------------------------------------------------

QWidget* CWnd::clientWidget() const
{
    return m_client.data();
}

// The widget whose geometry is the window's rectangle: the frame where there is one, otherwise the
// client. Moving, showing and stacking work on this widget.
QWidget* CWnd::outerWidget() const
{
    if (m_frame)
        return m_frame.data();
    return m_client.data();
}

// Frame thickness on the left, top, right and bottom. A frame widget may have none, as for a
// top-level window without border or caption, and a minimised window has none because its client
// is hidden.
CRect CWnd::nonClientInsets() const
{
    if (!m_frame || IsIconic())
        return {};
    const int f = GetSystemMetrics(SM_CXFRAME);
    if (hasCaption())
        return {f, f + GetSystemMetrics(SM_CYCAPTION), f, f};
    if (m_dwStyle & (WS_BORDER | WS_DLGFRAME | WS_THICKFRAME))
        return {f, f, f, f};
    return {};
}

// Fits the client widget inside the frame. It must run after each change of the frame's size, the
// border styles or WS_MINIMIZE, since the insets depend on them.
void CWnd::layoutFrame()
{
    if (!m_frame || !m_client)
        return;
    if (IsIconic()) {
        m_client->hide();
        return;
    }
    const CRect in = nonClientInsets();
    m_client->setGeometry(in.left, in.top, std::max(0, m_frame->width() - in.left - in.right),
                          std::max(0, m_frame->height() - in.top - in.bottom));
    m_client->show();
    m_frame->update();
}

// In the parent's client coordinates for a child and in the host's, which serve as the screen, for
// a top-level window.
CRect CWnd::windowRectInParent() const
{
    QWidget* outer = outerWidget();
    return outer ? fromQRect(outer->geometry()) : CRect();
}

// With notify, WM_SIZE is sent only if the client size changed and WM_MOVE only if the corner
// moved, so a plain drag gives just WM_MOVE. createWindow() and restore() pass false and send
// their own messages.
void CWnd::applyGeometry(const CRect& windowRect, bool notify)
{
    QWidget* outer = outerWidget();
    if (!outer)
        return;
    // Both old rectangles are read from the widgets, so this has to come before setGeometry().
    const CRect oldWindow = windowRectInParent();
    CRect oldClient;
    GetClientRect(&oldClient);
    outer->setGeometry(windowRect.left, windowRect.top, std::max(0, windowRect.Width()),
                       std::max(0, windowRect.Height()));
    layoutFrame();
    platform::windowsChanged();
    if (!notify)
        return;
    const platform::LivenessGuard alive(*this);
    CRect client;
    GetClientRect(&client);
    if (client.Size() != oldClient.Size())
        SendMessage(WM_SIZE, IsIconic() ? SIZE_MINIMIZED : SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
    // The WM_SIZE handler may have destroyed the window, hence the check before WM_MOVE.
    if (alive() && windowRect.TopLeft() != oldWindow.TopLeft()) {
        const CRect in = nonClientInsets();
        SendMessage(WM_MOVE, 0, MAKELPARAM(windowRect.left + in.left, windowRect.top + in.top));
    }
}

void CWnd::GetWindowRect(CRect* lpRect) const
{
    QWidget* outer = outerWidget();
    DesktopHost* host = DesktopHost::instance();
    if (!outer || !host) {
        *lpRect = CRect();
        return;
    }
    const QPoint origin = outer->mapTo(host, QPoint(0, 0));
    *lpRect = CRect(origin.x(), origin.y(), origin.x() + outer->width(), origin.y() + outer->height());
}

// Starts at 0,0; empty for a minimised window or an object without one.
void CWnd::GetClientRect(CRect* lpRect) const
{
    if (!m_client || IsIconic()) {
        *lpRect = CRect();
        return;
    }
    *lpRect = CRect(0, 0, m_client->width(), m_client->height());
}

// Leaves the point unchanged when the window or the host does not exist.
void CWnd::ClientToScreen(CPoint* lpPoint) const
{
    DesktopHost* host = DesktopHost::instance();
    if (!m_client || !host)
        return;
    const QPoint p = m_client->mapTo(host, QPoint(lpPoint->x, lpPoint->y));
    *lpPoint = CPoint(p.x(), p.y());
}

void CWnd::ClientToScreen(CRect* lpRect) const
{
    // Only the corner is converted and the rectangle then shifted by the difference, so its size
    // stays as it was.
    CPoint tl = lpRect->TopLeft();
    ClientToScreen(&tl);
    lpRect->OffsetRect(tl.x - lpRect->left, tl.y - lpRect->top);
}

void CWnd::ScreenToClient(CPoint* lpPoint) const
{
    DesktopHost* host = DesktopHost::instance();
    if (!m_client || !host)
        return;
    const QPoint p = m_client->mapFrom(host, QPoint(lpPoint->x, lpPoint->y));
    *lpPoint = CPoint(p.x(), p.y());
}

void CWnd::ScreenToClient(CRect* lpRect) const
{
    CPoint tl = lpRect->TopLeft();
    ScreenToClient(&tl);
    lpRect->OffsetRect(tl.x - lpRect->left, tl.y - lpRect->top);
}

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint)
{
    MoveWindow(CRect(x, y, x + nWidth, y + nHeight), bRepaint);
}

void CWnd::MoveWindow(const CRect& rect, BOOL)
{
    // A minimised window stays in its slot; the new rectangle is kept and takes effect when
    // restore() runs.
    if (IsIconic())
        m_rectRestored = rect;
    else
        applyGeometry(rect, true);
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
    // A null window means the top of the order, as HWND_TOP does.
    return SetWindowPos(pWndInsertAfter ? pWndInsertAfter->m_hWnd : HWND_TOP, x, y, cx, cy, nFlags);
}

// Works in a fixed order: position and size, then stacking, then showing or hiding, then
// activation. A window that vanishes during the move still gives TRUE.
BOOL CWnd::SetWindowPos(HWND hWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
    if (!m_hWnd)
        return FALSE;
    const platform::LivenessGuard alive(*this);
    // For a minimised window the rectangle to change is the one it will be restored to, not its
    // slot at the bottom of the screen.
    const CRect current = IsIconic() ? m_rectRestored : windowRectInParent();
    CRect target = current;
    // The two flags act independently: from 10,10 to 110,60 with SWP_NOMOVE and a size of 200 by
    // 100, the target is 10,10 to 210,110.
    if (!(nFlags & SWP_NOMOVE))
        target = CRect(CPoint(x, y), target.Size());
    if (!(nFlags & SWP_NOSIZE))
        target = CRect(target.TopLeft(), CSize(cx, cy));
    // An unchanged rectangle causes no move, so such a call sends neither WM_SIZE nor WM_MOVE.
    if (target != current)
        MoveWindow(target);
    if (!alive())
        return TRUE;

    if (!(nFlags & SWP_NOZORDER)) {
        if (isTopLevel()) {
            if (hWndInsertAfter == HWND_TOPMOST) {
                stack().setTopmost(this, true);
            } else if (hWndInsertAfter == HWND_NOTOPMOST) {
                if (m_dwExStyle & WS_EX_TOPMOST)
                    stack().setTopmost(this, false);
            } else if (hWndInsertAfter == HWND_TOP) {
                stack().bringToTop(this);
            } else if (hWndInsertAfter == HWND_BOTTOM) {
                // A window sent to the bottom gives up its topmost state, since topmost windows
                // stay above the ordinary ones.
                m_dwExStyle &= ~WS_EX_TOPMOST;
                stack().sendToBottom(this);
            } else if (CWnd* after = FromHandle(hWndInsertAfter); after && after->isTopLevel()) {
                stack().placeBehind(this, after);
            }
        } else if (QWidget* outer = outerWidget()) {
            // Children have no topmost band, so HWND_TOPMOST counts as the top. Placing behind
            // another window works only among children of the same parent, because Qt stacks
            // siblings only.
            if (hWndInsertAfter == HWND_TOP || hWndInsertAfter == HWND_TOPMOST)
                outer->raise();
            else if (hWndInsertAfter == HWND_BOTTOM)
                lowerChildWidget(outer);
            else if (CWnd* after = FromHandle(hWndInsertAfter);
                     after && after != this && after->m_hWndParent == m_hWndParent && after->outerWidget())
                outer->stackUnder(after->outerWidget());
            platform::windowsChanged();
        }
    }
    // SW_SHOWNA neither raises nor activates, which leaves the stacking done above intact and the
    // activation to the test below.
    if (nFlags & SWP_SHOWWINDOW)
        ShowWindow(SW_SHOWNA);
    else if (nFlags & SWP_HIDEWINDOW)
        ShowWindow(SW_HIDE);
    if (alive() && isTopLevel() && !(nFlags & SWP_NOACTIVATE) && IsWindowVisible() &&
        !(m_dwExStyle & WS_EX_NOACTIVATE))
        stack().activate(this, false);   // the z-order is as requested above, activation does not raise
    return TRUE;
}

// Centres a child in its parent's client area, and a top-level window over its owner or, if that
// is hidden or minimised, on the screen.
void CWnd::CenterWindow(CWnd* pAlternateOwner)
{
    CRect area;
    if (!isTopLevel()) {
        if (CWnd* parent = GetParent())
            parent->GetClientRect(&area);
    } else {
        CWnd* over = pAlternateOwner ? pAlternateOwner : GetOwner();
        if (over && over->IsWindowVisible() && !over->IsIconic())
            over->GetWindowRect(&area);
        else
            area = CRect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    }
    const CRect mine = windowRectInParent();
    // With an area 800 wide starting at 100 and a window 200 wide, x is 100 + 600 / 2 = 400.
    int x = area.left + (area.Width() - mine.Width()) / 2;
    int y = area.top + (area.Height() - mine.Height()) / 2;
    if (isTopLevel()) {
        // An owner partly off the screen must not take its centred window (a message box's buttons) with it.
        x = std::max(0, std::min(x, GetSystemMetrics(SM_CXSCREEN) - mine.Width()));
        // For a window taller than the screen the inner value is negative and the outer max makes
        // it 0, so the caption at its top stays in reach.
        y = std::max(0, std::min(y, GetSystemMetrics(SM_CYSCREEN) - mine.Height()));
    }
    SetWindowPos(HWND_TOP, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// --- visibility -----------------------------------------------------------------------------------------------

void CWnd::showInternal(bool show)
{
    // Changes the style bit and the widget together, with no message and no activation. Code that
    // set the bit alone would make this return early and leave the widget as it was.
    const bool visible = (m_dwStyle & WS_VISIBLE) != 0;
    if (visible == show)
        return;
    if (show)
        m_dwStyle |= WS_VISIBLE;
    else
        m_dwStyle &= ~WS_VISIBLE;
    if (QWidget* outer = outerWidget())
        outer->setVisible(show);
    platform::windowsChanged();
}

// Returns whether the window was visible before, not whether the call worked.
BOOL CWnd::ShowWindow(int nCmdShow)
{
    if (!m_hWnd)
        return FALSE;
    const platform::LivenessGuard alive(*this);
    const BOOL wasVisible = (m_dwStyle & WS_VISIBLE) ? TRUE : FALSE;
    const bool hide = nCmdShow == SW_HIDE;
    // True only when the visibility is about to change: visible and hiding, or hidden and showing.
    // Otherwise WM_SHOWWINDOW is not sent.
    if (bool(wasVisible) == hide) {
        SendMessage(WM_SHOWWINDOW, hide ? FALSE : TRUE, 0);
        if (!alive())
            return wasVisible;
    }
    switch (nCmdShow) {
    case SW_HIDE:
        showInternal(false);
        if (isTopLevel())
            stack().activateNextAfter(this);
        break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
        // Shown before it is minimised, so a hidden window appears directly in its slot;
        // activation then moves to another window.
        showInternal(true);
        minimize();
        if (isTopLevel())
            stack().activateNextAfter(this);
        break;
    // Shows the window in the state it is in; a minimised one stays minimised, unlike with
    // SW_SHOWNOACTIVATE.
    case SW_SHOWNA:
        showInternal(true);
        break;
    case SW_SHOWNOACTIVATE:
        restore();
        showInternal(true);
        break;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
        restore();
        [[fallthrough]];
    // SW_SHOW arrives here without the restore, so it activates a minimised window but leaves it
    // minimised.
    default:
        showInternal(true);
        if (isTopLevel() && !(m_dwExStyle & WS_EX_NOACTIVATE))
            stack().activate(this, true);
        break;
    }
    return wasVisible;
}

// The window and its parents up to the top-level one must all be shown. A hidden owner does not
// count.
BOOL CWnd::IsWindowVisible() const
{
    for (const CWnd* w = this; w; w = w->isTopLevel() ? nullptr : w->GetParent())
        if (!w->m_hWnd || !(w->m_dwStyle & WS_VISIBLE))
            return FALSE;
    return TRUE;
}

BOOL CWnd::IsIconic() const
{
    return (m_dwStyle & WS_MINIMIZE) ? TRUE : FALSE;
}

void CWnd::minimize()
{
    if (IsIconic() || !isTopLevel() || !m_frame)
        return;
    // Saved before the frame is moved to its slot, since restore() has no other record of the old
    // place.
    m_rectRestored = windowRectInParent();
    // Minimised windows line up along the bottom of the screen, each in the first free slot.
    const int w = GetSystemMetrics(SM_CXMINIMIZED);
    const int h = GetSystemMetrics(SM_CYMINIMIZED);
    const int bottom = GetSystemMetrics(SM_CYSCREEN) - h;
    int slot = 0;
    // Tries slots from the left until no other minimised window starts there: with slots 0 and 2
    // taken, the first pass finds 0 taken and the second stops at 1.
    for (bool taken = true; taken; ++slot) {
        taken = false;
        for (CWnd* other : stack().topLevelFrontToBack())
            if (other != this && other->IsIconic() && other->windowRectInParent().left == slot * w)
                taken = true;
        if (!taken)
            break;
    }
    // Set before layoutFrame(), which hides the client only when the window already counts as
    // minimised.
    m_dwStyle |= WS_MINIMIZE;
    m_frame->setGeometry(slot * w, bottom, w, h);
    layoutFrame();
    platform::windowsChanged();
    m_frame->update();
    SendMessage(WM_SIZE, SIZE_MINIMIZED, 0);
}

void CWnd::restore()
{
    if (!IsIconic())
        return;
    // Cleared before the geometry is applied, otherwise the client would stay hidden and the frame
    // would get no insets. WM_SIZE follows in any case, to match the SIZE_MINIMIZED sent earlier.
    m_dwStyle &= ~WS_MINIMIZE;
    applyGeometry(m_rectRestored, false);
    CRect client;
    GetClientRect(&client);
    SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
}

// --- relations ------------------------------------------------------------------------------------------------

CWnd* CWnd::GetParent() const
{
    // A top-level window answers with its owner, so a caller climbing through GetParent() leaves
    // the window's own tree at that point unless it checks isTopLevel().
    return FromHandle(isTopLevel() ? m_hWndOwner : m_hWndParent);
}

CWnd* CWnd::GetOwner() const
{
    return GetParent();
}

void CWnd::SetOwner(CWnd* pOwnerWnd)
{
    if (!isTopLevel())
        return;
    m_hWndOwner = pOwnerWnd ? pOwnerWnd->m_hWnd : nullptr;
    if (m_hWnd)
        stack().bringToTop(this);
}

// Stops at the first top-level window and does not go on to its owner; a top-level window returns
// itself.
CWnd* CWnd::GetTopLevelParent() const
{
    const CWnd* w = this;
    while (!w->isTopLevel() && w->GetParent())
        w = w->GetParent();
    return const_cast<CWnd*>(w);
}

// True at any depth, false for the window itself and for windows it merely owns.
BOOL CWnd::IsChild(const CWnd* pWnd) const
{
    for (const CWnd* w = pWnd; w && !w->isTopLevel();) {
        w = w->GetParent();
        if (w == this)
            return TRUE;
    }
    return FALSE;
}

std::vector<CWnd*> CWnd::GetChildWindows() const
{
    std::vector<CWnd*> children;
    if (!m_client)
        return children;
    // Qt keeps children from back to front, so reading them in reverse gives front to back. New
    // children are put at the bottom, which makes this the order of creation until something
    // restacks them.
    const QObjectList& objects = m_client->children();
    for (auto it = objects.rbegin(); it != objects.rend(); ++it) {
        HWND h = nullptr;
        if (auto* w = dynamic_cast<platform::WndWidget*>(*it))
            h = w->hwnd();
        else if (auto* f = dynamic_cast<platform::FrameWidget*>(*it))
            h = f->hwnd();
        // The client may also hold native controls and other objects that are not windows; only
        // windows that name this one as their parent are taken.
        if (CWnd* c = FromHandle(h); c && c->m_hWndParent == m_hWnd)
            children.push_back(c);
    }
    return children;
}

// Searches direct children only; if two share an id, the one in front is returned.
CWnd* CWnd::GetDlgItem(int nID) const
{
    for (CWnd* c : GetChildWindows())
        if (int(c->m_nID) == nID)
            return c;
    return nullptr;
}

int CWnd::SetDlgCtrlID(int nID)
{
    const int old = int(m_nID);
    m_nID = UINT(nID);
    return old;
}

// --- text, state, style ---------------------------------------------------------------------------------------

void CWnd::SetWindowText(const std::string& text)
{
    // Goes through WM_SETTEXT, so a control that keeps its text elsewhere can handle the message
    // itself.
    SendMessage(WM_SETTEXT, 0, LPARAM(text.c_str()));
}

std::string CWnd::GetWindowText() const
{
    std::string text;
    // Here WM_GETTEXT carries a pointer to a std::string, not a character buffer with a length. A
    // class that handles the message must fill the string the same way.
    const_cast<CWnd*>(this)->SendMessage(WM_GETTEXT, 0, LPARAM(&text));
    return text;
}

BOOL CWnd::EnableWindow(BOOL bEnable)
{
    const BOOL wasDisabled = (m_dwStyle & WS_DISABLED) ? TRUE : FALSE;
    // Equal values mean a real change: enabling (TRUE) a disabled window (TRUE), or disabling
    // (FALSE) an enabled one (FALSE). Enabling an enabled window compares TRUE with FALSE and
    // returns here without a message.
    if (!m_hWnd || bool(bEnable) != bool(wasDisabled))
        return wasDisabled;
    const platform::LivenessGuard alive(*this);
    if (bEnable) {
        m_dwStyle &= ~WS_DISABLED;
    } else {
        m_dwStyle |= WS_DISABLED;
        CWnd* focus = stack().focus();
        // Takes the focus away from a window that is being disabled, or from a control inside it,
        // so that keys no longer go there.
        if (focus && (focus == this || IsChild(focus)))
            stack().setFocus(nullptr);
    }
    platform::windowsChanged();
    if (alive())
        SendMessage(WM_ENABLE, bEnable ? TRUE : FALSE, 0);
    if (alive() && outerWidget())
        outerWidget()->update();
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const
{
    // Looks at the window's own bit only; a control in a disabled dialog still reports itself
    // enabled.
    return m_hWnd && !(m_dwStyle & WS_DISABLED) ? TRUE : FALSE;
}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT)
{
    const DWORD old = m_dwStyle;
    const DWORD wanted = (old & ~dwRemove) | dwAdd;
    if (wanted == old)
        return FALSE;
    // The visible bit keeps its old value here and is changed by showInternal(), which would skip
    // the widget if the bit were already as wanted.
    m_dwStyle = (wanted & ~WS_VISIBLE) | (old & WS_VISIBLE);
    if ((wanted ^ old) & WS_VISIBLE)
        showInternal((wanted & WS_VISIBLE) != 0);
    layoutFrame();
    if (m_frame)
        m_frame->update();
    return TRUE;
}

// Changes the bits alone. Making a window topmost takes SetWindowPos(), which also moves it in the
// stack.
BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT)
{
    const DWORD old = m_dwExStyle;
    m_dwExStyle = (old & ~dwRemove) | dwAdd;
    return m_dwExStyle != old ? TRUE : FALSE;
}

void CWnd::SetFont(CFont* pFont, BOOL bRedraw)
{
    // The font is kept by pointer and not owned; it must live as long as the window may ask for it
    // through qtFont().
    m_pFont = pFont;
    if (m_client && pFont)
        m_client->setFont(pFont->qfont());
    if (bRedraw)
        Invalidate();
}

QFont CWnd::qtFont() const
{
    if (m_pFont)
        return m_pFont->qfont();
    return m_client ? m_client->font() : QFont();
}

// --- painting -------------------------------------------------------------------------------------------------

void CWnd::Invalidate(BOOL bErase)
{
    InvalidateRect(nullptr, bErase);
}

// Only schedules a repaint, which Qt carries out later and may merge with others. A null rectangle
// means the whole client area.
void CWnd::InvalidateRect(const CRect* lpRect, BOOL bErase)
{
    if (!m_client)
        return;
    if (bErase)
        m_bEraseNeeded = true;
    if (lpRect)
        m_client->update(toQRect(*lpRect));
    else
        m_client->update();
}

void CWnd::UpdateWindow()
{
    // Unlike update(), repaint() paints before it returns; a hidden window is left alone.
    if (m_client && IsWindowVisible())
        m_client->repaint();
}

// Erases and repaints at once whatever the flags say; of these only RDW_FRAME is read, to redraw
// the frame too. The region argument is ignored.
BOOL CWnd::RedrawWindow(const CRect* lpRectUpdate, void*, UINT flags)
{
    if (!m_client)
        return FALSE;
    InvalidateRect(lpRectUpdate, TRUE);
    if ((flags & RDW_FRAME) && m_frame)
        m_frame->update();
    UpdateWindow();
    return TRUE;
}

void CWnd::paintFromWidget(QPainter& painter, const CRect& updateRect)
{
    const platform::LivenessGuard alive(*this);
    // The painter belongs to the widget's current paint and is offered to the handlers only for
    // the two messages below.
    m_pPaintPainter = &painter;
    m_rectPaint = updateRect;
    // Qt may repaint any time (exposure); those paints get their background erased too, since a newly
    // exposed area holds nothing of the window yet.
    m_bEraseNeeded = false;
    {
        // WM_ERASEBKGND carries a CDC pointer in wParam, which WindowProc() casts back. This
        // device context lets go of the painter before WM_PAINT is sent.
        CDC dc;
        dc.attachPainter(&painter);
        SendMessage(WM_ERASEBKGND, WPARAM(&dc), 0);
        dc.detachPainter();
    }
    if (!alive())
        return;
    SendMessage(WM_PAINT);
    if (!alive())
        return;
    // Cleared because the painter ends with this call; the early returns above skip it since the
    // window is no longer there to be written to.
    m_pPaintPainter = nullptr;
    m_bEraseNeeded = true;
}

// --- focus, activation, capture -------------------------------------------------------------------------------

CWnd* CWnd::SetFocus()
{
    CWnd* old = stack().focus();
    if (!m_hWnd)
        return old;
    CWnd* top = GetTopLevelParent();
    // Activation comes first because the default WM_ACTIVATE handling may move the focus to the
    // top-level window; the wanted focus is set after that.
    if (stack().active() != top && top->IsWindowVisible())
        stack().activate(top, true);
    stack().setFocus(this);
    return old;
}

CWnd* CWnd::GetFocus()
{
    return stack().focus();
}

CWnd* CWnd::SetActiveWindow()
{
    CWnd* old = stack().active();
    stack().activate(GetTopLevelParent(), true);
    return old;
}

CWnd* CWnd::GetActiveWindow()
{
    return stack().active();
}

BOOL CWnd::SetForegroundWindow()
{
    stack().activate(GetTopLevelParent(), true);
    return TRUE;
}

// Also activates a visible top-level window, since SWP_NOACTIVATE is not passed.
void CWnd::BringWindowToTop()
{
    SetWindowPos(HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

CWnd* CWnd::SetCapture()
{
    CWnd* old = stack().capture();
    stack().setCapture(this);
    return old;
}

CWnd* CWnd::GetCapture()
{
    return stack().capture();
}

CWnd* CWnd::WindowFromPoint(CPoint point)
{
    return FromHandle(windowUnder(point));
}

int CWnd::MessageBox(const char* lpszText, const char* lpszCaption, UINT nType)
{
    return ::MessageBox(m_hWnd, lpszText, lpszCaption, nType);
}

// --- the message path -----------------------------------------------------------------------------------------

LRESULT CWnd::Default()
{
    // Uses the message as it arrived, so a handler that changes its arguments and calls the base
    // version still gets the default action for the original values.
    return DefWindowProc(t_currentMessage.message, t_currentMessage.wParam, t_currentMessage.lParam);
}

// Gives a notification back to the control that sent it, so a control class can deal with its own
// events. The sender's handle is in lParam itself or in the structure it points to, depending on
// the message. It returns true only if the control handled it; an unknown sender, or this window
// itself, gives false.
bool CWnd::reflectToChild(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    HWND from = nullptr;
    switch (message) {
    case WM_COMMAND:
    case WM_HSCROLL:
    case WM_VSCROLL:
        from = reinterpret_cast<HWND>(lParam);
        break;
    case WM_NOTIFY:
        from = lParam ? reinterpret_cast<const NMHDR*>(lParam)->hwndFrom : nullptr;
        break;
    case WM_DRAWITEM:
        from = lParam ? reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->hwndItem : nullptr;
        break;
    default:
        return false;
    }
    CWnd* control = FromHandle(from);
    if (!control || control == this)
        return false;
    LRESULT ignored = 0;
    return control->OnChildNotify(message, wParam, lParam, pResult ? pResult : &ignored) != FALSE;
}

BOOL CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*)
{
    return FALSE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    // A command with no control behind it, such as a menu item, has lParam 0 and nobody to be
    // handed back to.
    return lParam && reflectToChild(WM_COMMAND, wParam, lParam, &result) ? TRUE : FALSE;
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return reflectToChild(WM_NOTIFY, wParam, lParam, pResult) ? TRUE : FALSE;
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Must come before any handler runs, since the base handlers rely on it through Default().
    CurrentMessageScope scope(m_hWnd, message, wParam, lParam);
    // Decoded for each message but used only by those whose lParam holds a point.
    const CPoint pt = pointFromLParam(lParam);
    switch (message) {
    case WM_CREATE: return OnCreate(reinterpret_cast<LPCREATESTRUCT>(lParam));
    case WM_DESTROY: OnDestroy(); return 0;
    case WM_PAINT: OnPaint(); return 0;
    case WM_ERASEBKGND: return OnEraseBkgnd(reinterpret_cast<CDC*>(wParam));
    case WM_LBUTTONDOWN: OnLButtonDown(UINT(wParam), pt); return 0;
    case WM_LBUTTONUP: OnLButtonUp(UINT(wParam), pt); return 0;
    case WM_LBUTTONDBLCLK: OnLButtonDblClk(UINT(wParam), pt); return 0;
    case WM_RBUTTONDOWN: OnRButtonDown(UINT(wParam), pt); return 0;
    case WM_RBUTTONUP: OnRButtonUp(UINT(wParam), pt); return 0;
    case WM_RBUTTONDBLCLK: OnRButtonDblClk(UINT(wParam), pt); return 0;
    case WM_MOUSEMOVE: OnMouseMove(UINT(wParam), pt); return 0;
    case WM_MOUSEHOVER: OnMouseHover(UINT(wParam), pt); return 0;
    case WM_MOUSELEAVE: OnMouseLeave(); return 0;
    // The wheel distance is signed: a high word of 0xFF88 becomes -120, one notch towards the
    // user.
    case WM_MOUSEWHEEL: return OnMouseWheel(LOWORD(wParam), short(HIWORD(wParam)), pt);
    case WM_KEYDOWN: OnKeyDown(UINT(wParam), LOWORD(std::uintptr_t(lParam)), HIWORD(std::uintptr_t(lParam))); return 0;
    case WM_KEYUP: OnKeyUp(UINT(wParam), LOWORD(std::uintptr_t(lParam)), HIWORD(std::uintptr_t(lParam))); return 0;
    case WM_CHAR: OnChar(UINT(wParam), LOWORD(std::uintptr_t(lParam)), HIWORD(std::uintptr_t(lParam))); return 0;
    case WM_SYSKEYDOWN:
        OnSysKeyDown(UINT(wParam), LOWORD(std::uintptr_t(lParam)), HIWORD(std::uintptr_t(lParam)));
        return 0;
    case WM_TIMER: OnTimer(UINT_PTR(wParam)); return 0;
    case WM_CLOSE: OnClose(); return 0;
    case WM_SIZE: OnSize(UINT(wParam), LOWORD(std::uintptr_t(lParam)), HIWORD(std::uintptr_t(lParam))); return 0;
    case WM_MOVE: OnMove(pt.x, pt.y); return 0;
    case WM_SHOWWINDOW: OnShowWindow(BOOL(wParam), UINT(lParam)); return 0;
    case WM_ACTIVATE:
        OnActivate(LOWORD(wParam), FromHandle(reinterpret_cast<HWND>(lParam)), HIWORD(wParam));
        return 0;
    case WM_SETFOCUS: OnSetFocus(FromHandle(reinterpret_cast<HWND>(wParam))); return 0;
    case WM_KILLFOCUS: OnKillFocus(FromHandle(reinterpret_cast<HWND>(wParam))); return 0;
    case WM_ENABLE: OnEnable(BOOL(wParam)); return 0;
    case WM_CANCELMODE: OnCancelMode(); return 0;
    case WM_CAPTURECHANGED: OnCaptureChanged(FromHandle(reinterpret_cast<HWND>(lParam))); return 0;
    case WM_SETCURSOR:
        return OnSetCursor(FromHandle(reinterpret_cast<HWND>(wParam)), LOWORD(std::uintptr_t(lParam)),
                           HIWORD(std::uintptr_t(lParam)));
    case WM_COMMAND:
        // TRUE from OnCommand() ends the matter; otherwise a derived DefWindowProc() still gets a
        // chance at the command.
        if (OnCommand(wParam, lParam))
            return 0;
        return DefWindowProc(message, wParam, lParam);
    case WM_NOTIFY: {
        LRESULT result = 0;
        if (OnNotify(wParam, lParam, &result))
            return result;
        return DefWindowProc(message, wParam, lParam);
    }
    case WM_HSCROLL:
    case WM_VSCROLL: {
        // The parent's handler runs first; the default handler hands the action back to the control that
        // sent it, so a parent that handles scrolling sees the action before the control acts on it.
        // The scroll-bar argument is the control that sent the message, whatever its class (control classes
        // derive from CWnd alone): handlers tell their controls apart by it.
        auto* bar = reinterpret_cast<CScrollBar*>(FromHandle(reinterpret_cast<HWND>(lParam)));
        // The position passes through short to keep its sign: 0xFFFB becomes a UINT that reads as
        // -5 when cast back to int.
        if (message == WM_HSCROLL)
            OnHScroll(LOWORD(wParam), UINT(short(HIWORD(wParam))), bar);
        else
            OnVScroll(LOWORD(wParam), UINT(short(HIWORD(wParam))), bar);
        return 0;
    }
    case WM_DRAWITEM: {
        LRESULT result = 0;
        // The reverse of scrolling: the control draws itself if it can, and the parent's
        // OnDrawItem() is called only if it declines.
        if (!reflectToChild(message, wParam, lParam, &result))
            OnDrawItem(int(wParam), reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        return TRUE;
    }
    default:
        return DefWindowProc(message, wParam, lParam);
    }
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CLOSE:
        // Closing destroys the window unless a class handles WM_CLOSE otherwise, as CDialog does
        // by turning it into Cancel.
        DestroyWindow();
        return 0;
    case WM_SETTEXT:
        // The text is copied, so the caller's buffer need not outlive the call; null gives an
        // empty text. The frame is redrawn because it may show the text.
        m_strText = lParam ? reinterpret_cast<const char*>(lParam) : "";
        if (m_frame)
            m_frame->update();
        return TRUE;
    case WM_GETTEXT:
        if (lParam)
            *reinterpret_cast<std::string*>(lParam) = m_strText;
        return LRESULT(m_strText.size());
    case WM_ACTIVATE:
        // A control that already has the focus inside this window keeps it. Only when the focus is
        // elsewhere, or nowhere, does the window take it itself.
        if (LOWORD(wParam) != WA_INACTIVE && !IsIconic()) {
            CWnd* focus = stack().focus();
            if (!focus || (focus != this && !IsChild(focus)))
                stack().setFocus(this);
        }
        return 0;
    case WM_SYSCOMMAND:
        // The system reserves the low four bits of the command, so they are masked off: 0xF063
        // counts as SC_CLOSE, 0xF060.
        switch (wParam & 0xFFF0) {
        case SC_CLOSE: SendMessage(WM_CLOSE); break;
        case SC_MINIMIZE: ShowWindow(SW_MINIMIZE); break;
        case SC_RESTORE: ShowWindow(SW_RESTORE); break;
        default: break;
        }
        return 0;
    case WM_SYSKEYDOWN:
        // Alt+F4 takes the same path as the close box, through WM_SYSCOMMAND and WM_CLOSE, so
        // OnClose() can still prevent it.
        if (wParam == VK_F4 && (HIWORD(std::uintptr_t(lParam)) & KF_ALTDOWN) && isTopLevel())
            SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
        return 0;
    case WM_NCHITTEST:
        return nonClientHitTest(pointFromLParam(lParam));
    case WM_NCLBUTTONDOWN:
    case WM_NCLBUTTONUP:
    case WM_NCMOUSEMOVE:
        return defaultNonClient(message, wParam, lParam);
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_MBUTTONDBLCLK:
    case WM_MOUSEWHEEL:
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
        // The window's native control (a line edit, a web page) is its own "window procedure" here.
        platform::forwardToNativeControl(*this, message, wParam, lParam);
        return 0;
    default:
        return 0;
    }
}

int CWnd::nonClientHitTest(CPoint screen) const
{
    CRect window;
    GetWindowRect(&window);
    if (!window.PtInRect(screen))
        return HTNOWHERE;
    if (!m_frame)
        return HTCLIENT;
    // The frame's boxes are given relative to the window's corner, so the point is brought there
    // first.
    const CPoint local(screen.x - window.left, screen.y - window.top);
    if (hasCaption()) {
        const CSize size = window.Size();
        // The buttons are tested before the caption they lie in; the other way round, clicks on
        // them would count as HTCAPTION. Without WS_SYSMENU there are no buttons to hit.
        if (m_dwStyle & WS_SYSMENU) {
            if (platform::FrameWidget::closeBoxRect(size).PtInRect(local))
                return HTCLOSE;
            if ((m_dwStyle & WS_MINIMIZEBOX) && platform::FrameWidget::minimizeBoxRect(size).PtInRect(local))
                return HTMINBUTTON;
        }
        if (platform::FrameWidget::captionRect(size).PtInRect(local))
            return HTCAPTION;
    }
    CRect client;
    GetClientRect(&client);
    ClientToScreen(&client);
    // What is inside the window but in neither caption nor client is border.
    return client.PtInRect(screen) ? HTCLIENT : HTBORDER;
}

// Runs the caption's buttons and dragging as press, move and release. m_nNcPressed remembers what
// was pressed, and HTNOWHERE means nothing is in progress. A button acts on release, and only if
// the mouse is still over it, so moving away cancels the click.
LRESULT CWnd::defaultNonClient(UINT message, WPARAM wParam, LPARAM lParam)
{
    const int hit = int(wParam);
    const CPoint screen = pointFromLParam(lParam);
    switch (message) {
    case WM_NCLBUTTONDOWN:
        if (hit == HTCLOSE || hit == HTMINBUTTON) {
            m_nNcPressed = hit;
            platform::trackNonClient(this);
            if (m_frame)
                m_frame->update();
        } else if (hit == HTCAPTION && IsIconic()) {
            SendMessage(WM_SYSCOMMAND, SC_RESTORE, lParam);
        } else if (hit == HTCAPTION) {
            CRect window;
            GetWindowRect(&window);
            m_nNcPressed = HTCAPTION;
            // The grab point within the window stays fixed during the drag: a window at 100,50
            // grabbed at 130,60 has offset 30,10, and moving the mouse to 200,100 puts it at
            // 170,90.
            m_ptNcDragOffset = CPoint(screen.x - window.left, screen.y - window.top);
            platform::trackNonClient(this);
        }
        return 0;
    case WM_NCMOUSEMOVE:
        if (m_nNcPressed == HTCAPTION) {
            // Dragging by the caption moves the window in its parent's coordinates.
            CPoint origin(screen.x - m_ptNcDragOffset.x, screen.y - m_ptNcDragOffset.y);
            if (CWnd* parent = isTopLevel() ? nullptr : GetParent())
                parent->ScreenToClient(&origin);
            // The drag only moves the window; size, order and activation stay as they are.
            SetWindowPos(HWND_TOP, origin.x, origin.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        return 0;
    case WM_NCLBUTTONUP: {
        const int pressed = m_nNcPressed;
        // State and tracking are reset before the command is sent, because SC_CLOSE may destroy
        // the window; nothing here touches it after that.
        m_nNcPressed = HTNOWHERE;
        platform::trackNonClient(nullptr);
        if (m_frame)
            m_frame->update();
        if (pressed == HTCLOSE && hit == HTCLOSE)
            SendMessage(WM_SYSCOMMAND, SC_CLOSE, lParam);
        else if (pressed == HTMINBUTTON && hit == HTMINBUTTON)
            SendMessage(WM_SYSCOMMAND, IsIconic() ? SC_RESTORE : SC_MINIMIZE, lParam);
        return 0;
    }
    default:
        return 0;
    }
}

// --- default handlers -----------------------------------------------------------------------------------------

int CWnd::OnCreate(LPCREATESTRUCT) { return int(Default()); }
// These handlers ignore their arguments, since Default() works from the stored message. An
// override that does not call its base version suppresses the default action, for instance the
// DestroyWindow() behind OnClose().
void CWnd::OnDestroy() { Default(); }
void CWnd::OnPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return BOOL(Default()); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnMouseHover(UINT, CPoint) { Default(); }
void CWnd::OnMouseLeave() { Default(); }
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return BOOL(Default()); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnActivate(UINT, CWnd*, BOOL) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnEnable(BOOL) { Default(); }
// The default hands the action back to the control that sent it; one that does not act on it goes on to the
// default window procedure.
void CWnd::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    LRESULT result = 0;
    // Undoes the cast in WindowProc(): the pointer stands for a CWnd of whatever class sent the
    // message, and must be turned back before a member is used.
    const auto* bar = reinterpret_cast<const CWnd*>(pScrollBar);
    // The message is rebuilt from the arguments, so here, unlike with Default(), a changed code or
    // position does reach the control. The position is cut to 16 bits again.
    if (!bar || !reflectToChild(WM_HSCROLL, MAKEWPARAM(nSBCode, nPos), reinterpret_cast<LPARAM>(bar->m_hWnd), &result))
        Default();
}

void CWnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    LRESULT result = 0;
    const auto* bar = reinterpret_cast<const CWnd*>(pScrollBar);
    if (!bar || !reflectToChild(WM_VSCROLL, MAKEWPARAM(nSBCode, nPos), reinterpret_cast<LPARAM>(bar->m_hWnd), &result))
        Default();
}

BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return BOOL(Default()); }
void CWnd::OnCaptureChanged(CWnd*) { Default(); }
void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT) { Default(); }
void CWnd::OnCancelMode() { Default(); }

// --- free forms -----------------------------------------------------------------------------------------------

BOOL IsWindow(HWND hwnd)
{
    return stack().exists(hwnd) ? TRUE : FALSE;
}

// The path by which messages reach a window. An unknown handle gives 0, so sending to a destroyed
// window does nothing.
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!MessageSink::onUiThread()) {
        LRESULT result = 0;
        // From another thread the same call is repeated on the UI thread, where it takes the
        // direct path. The lambda writes to a local by reference, so this relies on
        // runOnUiThread() returning only after it has run.
        MessageSink::runOnUiThread([&] { result = SendMessage(hwnd, message, wParam, lParam); });
        return result;
    }
    CWnd* wnd = CWnd::FromHandle(hwnd);
    return wnd ? wnd->WindowProc(message, wParam, lParam) : 0;
}

BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // The message is handled later, so data that lParam points to must still exist by then; a
    // local of the caller will not do.
    return MessageSink::post(hwnd, message, wParam, lParam) ? TRUE : FALSE;
}

HWND GetFocus()
{
    CWnd* w = stack().focus();
    return w ? w->m_hWnd : nullptr;
}

HWND SetFocus(HWND hwnd)
{
    const HWND old = GetFocus();
    // A null handle clears the focus, while a handle that is no longer known changes nothing.
    if (CWnd* w = CWnd::FromHandle(hwnd))
        w->SetFocus();
    else if (!hwnd)
        stack().setFocus(nullptr);
    return old;
}

HWND GetActiveWindow()
{
    CWnd* w = stack().active();
    return w ? w->m_hWnd : nullptr;
}

BOOL IsWindowVisible(HWND hwnd)
{
    CWnd* w = CWnd::FromHandle(hwnd);
    return w ? w->IsWindowVisible() : FALSE;
}

BOOL ShowWindow(HWND hwnd, int nCmdShow)
{
    CWnd* w = CWnd::FromHandle(hwnd);
    return w ? w->ShowWindow(nCmdShow) : FALSE;
}

BOOL EnableWindow(HWND hwnd, BOOL bEnable)
{
    CWnd* w = CWnd::FromHandle(hwnd);
    return w ? w->EnableWindow(bEnable) : FALSE;
}

HWND GetParent(HWND hwnd)
{
    CWnd* w = CWnd::FromHandle(hwnd);
    // For a top-level window this is the owner, as in CWnd::GetParent().
    CWnd* p = w ? w->GetParent() : nullptr;
    return p ? p->m_hWnd : nullptr;
}

HWND WindowFromPoint(CPoint point)
{
    return windowUnder(point);
}

HWND SetCapture(HWND hwnd)
{
    CWnd* old = stack().capture();
    // A null or unknown handle ends the capture, just as ReleaseCapture() does.
    stack().setCapture(CWnd::FromHandle(hwnd));
    return old ? old->m_hWnd : nullptr;
}

HWND GetCapture()
{
    CWnd* w = stack().capture();
    return w ? w->m_hWnd : nullptr;
}

BOOL ReleaseCapture()
{
    // Ends the capture whichever window holds it, and returns TRUE even if none did.
    stack().setCapture(nullptr);
    return TRUE;
}

void PostQuitMessage(int nExitCode)
{
    MessageSink::postQuit(nExitCode);
}
