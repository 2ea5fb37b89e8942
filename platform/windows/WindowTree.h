#pragma once
// What the input dispatcher needs to know of the windows on the screen. The windowing layer implements it
// over its CWnd objects; the dispatcher's tests implement it over a small fake tree.
#include "InputTypes.h"

#include <functional>
#include <vector>

enum class Visit { Continue, Stop };

class WindowTree {
public:
    virtual ~WindowTree() = default;

    // The one walk of the stacking order: the visible top-level windows (parent null) or the visible
    // children of one window, front to back, until the visitor stops it. True if it was stopped.
    bool forEachVisibleWindowFrontToBack(HWND parent, const std::function<Visit(HWND)>& visit);
    // The one answer to "which window is under this point", for routing mouse input and for WindowFromPoint
    // alike: the frontmost visible top-level window whose rectangle holds the point, then its deepest child
    // there, children before parents. A disabled child is transparent: the point goes to what lies beneath
    // it (a sibling behind, else the parent). Over a disabled top-level window (the owner of a modal dialog)
    // the answer is null: input there is discarded instead of falling through to the window behind. A
    // top-level window that lets the pointer through (a tip) is passed over.
    HWND windowFromPoint(CPoint screen);

    // Stacking order, topmost first: the top-level windows (topmost windows ahead of the others), and the
    // children of one window.
    virtual std::vector<HWND> topLevelWindows() = 0;
    virtual std::vector<HWND> children(HWND parent) = 0;
    // The dialog's controls in tab order (creation order).
    virtual std::vector<HWND> childrenInTabOrder(HWND parent) { return children(parent); }

    // False once the window is destroyed; every other query is only made for existing windows.
    virtual bool exists(HWND) = 0;
    virtual bool isVisible(HWND) = 0;  // the window's own WS_VISIBLE, not its ancestors'
    virtual bool isEnabled(HWND) = 0;
    virtual DWORD style(HWND) = 0;
    // A top-level window the pointer passes through to what lies behind it (WS_EX_TRANSPARENT: a tip).
    virtual bool passesPointer(HWND) { return false; }
    virtual HWND parent(HWND) = 0;  // null for a top-level window
    virtual HWND owner(HWND) = 0;   // the owner of a top-level pop-up; null otherwise

    virtual CRect windowRect(HWND) = 0;     // screen coordinates
    virtual CPoint clientOrigin(HWND) = 0;  // screen point of the client area's top-left corner

    virtual bool wantsDoubleClicks(HWND) { return true; }  // the class has CS_DBLCLKS
    // The window's answer to WM_NCHITTEST; anything but HTCLIENT turns a mouse message into its WM_NC… form.
    virtual int nonClientHitTest(HWND, CPoint /*screen*/) { return HTCLIENT; }
    virtual int classCursor(HWND) { return IDC_ARROW; }  // 0: the class has no cursor
    virtual HWND activeWindow() = 0;

    // The window's procedure, as SendMessage calls it; 0 from WM_SETCURSOR means "not handled".
    virtual LRESULT deliver(HWND, UINT message, WPARAM, LPARAM) = 0;
    // One window's PreTranslateMessage, and the application's; true stops the message.
    virtual bool preTranslate(HWND, MSG&) = 0;
    virtual bool appPreTranslate(MSG&) = 0;

    // A press on a window of an inactive top-level window activates it before the press is delivered.
    virtual void activateOnClick(HWND) {}
};
