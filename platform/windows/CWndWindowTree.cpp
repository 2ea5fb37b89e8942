#include "CWndWindowTree.h"

#include "CWnd.h"
#include "Input.h"
#include "ModalLoop.h"
#include "NativeInput.h"

#include <QWidget>
#include "WindowStack.h"

namespace {

bool isChildWindow(const CWnd* w)
{
    return (w->GetStyle() & WS_CHILD) != 0;
}

bool coveredByNativeControl(const CWnd& w, CPoint screen)
{
    QWidget* client = w.clientWidget();
    if (!client)
        return false;
    CPoint point = screen;
    w.ScreenToClient(&point);
    QWidget* hit = client->childAt(QPoint(point.x, point.y));
    for (QWidget* widget = hit; widget && widget != client; widget = widget->parentWidget())
        if (platform::NativeInput::isLayerWidget(widget))
            return false;
    return hit && hit->isVisible();
}

}  // namespace

std::vector<HWND> CWndWindowTree::topLevelWindows()
{
    std::vector<HWND> result;
    for (CWnd* w : WindowStack::instance().topLevelFrontToBack())
        result.push_back(w->m_hWnd);
    return result;
}

std::vector<HWND> CWndWindowTree::children(HWND parent)
{
    std::vector<HWND> result;
    const CWnd* p = CWnd::FromHandle(parent);
    // A minimised window is only its caption strip: nothing of its client area can be hit.
    if (!p || p->IsIconic())
        return result;
    for (CWnd* c : p->GetChildWindows())
        result.push_back(c->m_hWnd);
    return result;
}

bool CWndWindowTree::exists(HWND h)
{
    return IsWindow(h) != FALSE;
}

bool CWndWindowTree::isVisible(HWND h)
{
    const CWnd* w = CWnd::FromHandle(h);
    return w && (w->GetStyle() & WS_VISIBLE);
}

bool CWndWindowTree::acceptsInput(const CWnd* wnd)
{
    if (!wnd || !wnd->IsWindowEnabled())
        return false;
    return isChildWindow(wnd) || ModalLoop::allowsInputTo(wnd);
}

bool CWndWindowTree::isEnabled(HWND h)
{
    return acceptsInput(CWnd::FromHandle(h));
}

DWORD CWndWindowTree::style(HWND h)
{
    const CWnd* w = CWnd::FromHandle(h);
    return w ? w->GetStyle() : 0;
}

bool CWndWindowTree::passesPointer(HWND h)
{
    const CWnd* w = CWnd::FromHandle(h);
    return w && (w->GetExStyle() & WS_EX_TRANSPARENT) != 0;
}

HWND CWndWindowTree::parent(HWND h)
{
    const CWnd* w = CWnd::FromHandle(h);
    const CWnd* p = w && isChildWindow(w) ? w->GetParent() : nullptr;
    return p ? p->m_hWnd : nullptr;
}

HWND CWndWindowTree::owner(HWND h)
{
    const CWnd* w = CWnd::FromHandle(h);
    const CWnd* o = w && !isChildWindow(w) ? w->GetOwner() : nullptr;
    return o ? o->m_hWnd : nullptr;
}

CRect CWndWindowTree::windowRect(HWND h)
{
    const CWnd* w = CWnd::FromHandle(h);
    if (!w)
        return {};
    CRect rect;
    w->GetWindowRect(&rect);
    // A child shows, and is hit, only inside its parent's client area (and that one's parent's …).
    for (const CWnd* c = w; isChildWindow(c) && c->GetParent(); c = c->GetParent()) {
        CRect client;
        c->GetParent()->GetClientRect(&client);
        c->GetParent()->ClientToScreen(&client);
        rect.IntersectRect(CRect(rect), client);
    }
    return rect;
}

CPoint CWndWindowTree::clientOrigin(HWND h)
{
    CPoint origin(0, 0);
    if (const CWnd* w = CWnd::FromHandle(h))
        w->ClientToScreen(&origin);
    return origin;
}

int CWndWindowTree::nonClientHitTest(HWND h, CPoint screen)
{
    // A native control (a web page, a line edit) counts as a child window of its own: the point is its
    // client area, and the window that holds it is never asked. Otherwise a window that answers "caption"
    // for its own surface (the main window) would swallow every click on its page.
    if (const CWnd* w = CWnd::FromHandle(h); w && coveredByNativeControl(*w, screen))
        return HTCLIENT;
    return int(::SendMessage(h, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y)));
}

HWND CWndWindowTree::activeWindow()
{
    const CWnd* w = WindowStack::instance().active();
    return w ? w->m_hWnd : nullptr;
}

LRESULT CWndWindowTree::deliver(HWND h, UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::SendMessage(h, message, wParam, lParam);
}

bool CWndWindowTree::appPreTranslate(MSG& msg)
{
    return platform::runPreTranslate(msg) != FALSE;
}

void CWndWindowTree::activateOnClick(HWND h)
{
    const CWnd* target = CWnd::FromHandle(h);
    CWnd* top = target ? target->GetTopLevelParent() : nullptr;
    if (!top || (top->GetExStyle() & WS_EX_NOACTIVATE))
        return;
    if (WindowStack::instance().active() != top)
        WindowStack::instance().activate(top, true);
}
