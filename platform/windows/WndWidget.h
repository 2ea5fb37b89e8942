#pragma once
// The Qt widget behind a window's client area. It only forwards painting to WM_ERASEBKGND/WM_PAINT; its
// mouse and key events are taken by the input layer before they reach it (InputLayer.h).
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
    bool focusNextPrevChild(bool) override { return false; }

private:
    HWND m_hwnd { nullptr };
};

}  // namespace platform
