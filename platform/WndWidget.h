#pragma once
// The Qt widget behind a window's client area. It only forwards: painting to WM_ERASEBKGND/WM_PAINT,
// mouse and key events to the input path (Input.h), focus changes to the layer's focus.
#include "Messages.h"

#include <QWidget>

namespace platform {

class WndWidget : public QWidget {
public:
    WndWidget(HWND hwnd, QWidget* parent);

    HWND hwnd() const { return m_hwnd; }
    void detach() { m_hwnd = nullptr; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool) override { return false; }

private:
    HWND m_hwnd { nullptr };
};

}  // namespace platform
