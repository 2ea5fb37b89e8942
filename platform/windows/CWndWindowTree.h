#pragma once
// The input dispatcher's view of the real windows: stacking from WindowStack, children from the widgets,
// geometry clipped to the parent's client area, messages through SendMessage.
//
// One rule decides whether a window may take input: its own WS_DISABLED, and for a top-level window also
// the running modal loops (input reaches only the innermost modal window and the windows it owns). The
// dispatcher applies it as "a disabled top-level window swallows the input over it" and "keys for a
// disabled window are discarded".
//
// Pre-translation: the application's PreTranslateMessage is the whole chain (its base version walks the
// target and its parents and owners), so the per-window stage reports nothing.
#include "WindowTree.h"

class CWnd;

class CWndWindowTree : public WindowTree {
public:
    std::vector<HWND> topLevelWindows() override;
    std::vector<HWND> children(HWND parent) override;

    bool exists(HWND) override;
    bool isVisible(HWND) override;
    bool isEnabled(HWND) override;
    DWORD style(HWND) override;
    bool passesPointer(HWND) override;
    HWND parent(HWND) override;
    HWND owner(HWND) override;

    CRect windowRect(HWND) override;
    CPoint clientOrigin(HWND) override;
    int nonClientHitTest(HWND, CPoint screen) override;
    HWND activeWindow() override;

    LRESULT deliver(HWND, UINT message, WPARAM, LPARAM) override;
    bool preTranslate(HWND, MSG&) override { return false; }
    bool appPreTranslate(MSG&) override;
    void activateOnClick(HWND) override;

    // The rule above, for code outside the dispatcher (the gate for native controls).
    static bool acceptsInput(const CWnd* wnd);
};
