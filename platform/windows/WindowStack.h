#pragma once
// The stacking order of top-level windows and activation. Keyboard focus and mouse capture belong to the
// input dispatcher; the functions here for them are its front door for the windowing code.
//
// Rules:
//  - top-level windows are ordered front to back; topmost windows (WS_EX_TOPMOST, and windows owned by a
//    topmost window) form a band in front of all others;
//  - an owned window always stays in front of its owner; bringing an owner to the top brings its owned
//    windows along, in front of it;
//  - activating a top-level window brings it to the top of its band (unless told not to) and sends
//    WM_ACTIVATE to the window losing activation first, then to the one gaining it;
//  - hiding or destroying the active window activates its owner when that is visible and enabled,
//    otherwise the frontmost visible enabled top-level window.
// Child windows keep their sibling order in Qt's widget order (later = in front).
#include "Messages.h"

#include <vector>

class CWnd;

class WindowStack {
public:
    static WindowStack& instance();

    // Registry of handles.
    HWND allocate(CWnd* wnd);
    void release(HWND hwnd);
    void rebind(HWND hwnd, CWnd* wnd);
    CWnd* lookup(HWND hwnd) const;
    bool exists(HWND hwnd) const;

    // Top-level order (front to back).
    void addTopLevel(CWnd* wnd);      // at the top of its band
    void removeTopLevel(CWnd* wnd);
    const std::vector<CWnd*>& topLevelFrontToBack() const { return m_order; }
    void bringToTop(CWnd* wnd);
    void sendToBottom(CWnd* wnd);
    void placeBehind(CWnd* wnd, CWnd* insertAfter);
    void setTopmost(CWnd* wnd, bool topmost);
    bool isEffectivelyTopmost(const CWnd* wnd) const;
    std::vector<CWnd*> ownedWindows(const CWnd* owner) const;   // directly owned, front to back

    // Activation and focus.
    CWnd* active() const;
    void activate(CWnd* wnd, bool bringToTop);
    void activateNextAfter(CWnd* leaving);
    CWnd* focus() const;
    void setFocus(CWnd* wnd);
    void forgetFocusWithin(CWnd* wnd);
    CWnd* capture() const;
    void setCapture(CWnd* wnd);

    // Re-applies the stacking order to the host's widgets.
    void syncWidgets() const;

private:
    void normalize();
    std::vector<CWnd*> takeGroup(CWnd* wnd);   // the window and everything it owns, removed, in order
    std::size_t bandStart(bool topmost) const;

    std::vector<CWnd*> m_order;
    HWND m_active { nullptr };
};
