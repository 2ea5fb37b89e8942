#pragma once
// "Am I still alive after this call?" A message sent to a parent, a focus change or a nested loop may
// destroy the window that made the call, or delete its object. The guard remembers the window's handle
// before such a call; afterwards alive() is true only while the same object still owns that window, so
// the caller touches nothing of a destroyed window or a deleted object (it never dereferences the object).
#include "CWnd.h"

namespace platform {

class LivenessGuard {
public:
    explicit LivenessGuard(const CWnd& wnd) : m_wnd(&wnd), m_hwnd(wnd.m_hWnd) {}

    bool operator()() const { return CWnd::FromHandle(m_hwnd) == m_wnd; }
    HWND handle() const { return m_hwnd; }   // the window as it was, for messages that name it

private:
    const CWnd* m_wnd;
    HWND m_hwnd;
};

}  // namespace platform
