#pragma once
// The one native window of the program; its client area is the screen of every other window.
// Full screen on the primary display, or a window of PELORIN_SCREEN=WxH device pixels. Tests make one of a
// given size.
#include "WinTypes.h"

#include <QImage>
#include <QWidget>

#include <memory>

namespace platform {
class InputLayer;
}

class DesktopHost : public QWidget {
public:
    explicit DesktopHost(QSize size);
    ~DesktopHost() override;

    // The size from PELORIN_SCREEN, or the primary screen's size, in the program's pixels; `fullScreen` tells
    // which.
    static QSize sizeFromEnvironment(bool* fullScreen = nullptr);
    static std::unique_ptr<DesktopHost> createFromEnvironment();

    static DesktopHost* instance();
    CSize screenSize() const { return {width(), height()}; }

    // What the screen shows in a rectangle (host coordinates), windows included.
    QImage grabScreen(const CRect& rect);

protected:
    void paintEvent(QPaintEvent* event) override;
    // The desktop's close request (Alt+F4, the title bar's or the task bar's close) is the main window's
    // to answer: the host never hides on its own, which would leave a program running out of sight.
    void closeEvent(QCloseEvent* event) override;

private:
    // Made last and gone last: windows destroyed with the host still report to it.
    std::unique_ptr<platform::InputLayer> m_input;
};

int GetSystemMetrics(int nIndex);
