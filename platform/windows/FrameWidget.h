#pragma once
// The non-client part of a window that has a frame: a thin border and, with WS_CAPTION, a caption strip
// with the title, a close box (with WS_SYSMENU) and a minimise box (with WS_MINIMIZEBOX). Minimised, the
// window is only this strip, at the bottom of the screen. Mouse input here becomes WM_NC… messages (the
// dispatcher asks the window's WM_NCHITTEST).
#include "Messages.h"

#include <QWidget>

namespace platform {

class FrameWidget : public QWidget {
public:
    FrameWidget(HWND hwnd, QWidget* parent);

    HWND hwnd() const { return m_hwnd; }
    void detach() { m_hwnd = nullptr; }

    // Geometry of the drawn parts, in window coordinates, for a window of the given size.
    static CRect captionRect(CSize window);
    static CRect closeBoxRect(CSize window);
    static CRect minimizeBoxRect(CSize window);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    HWND m_hwnd { nullptr };
};

}  // namespace platform
