#include "DesktopHost.h"

#include "CWinApp.h"
#include "CWnd.h"
#include "HostTeardown.h"
#include "InputLayer.h"
#include "MessageSink.h"
#include "ScreenScale.h"
#include "WindowStack.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace {

DesktopHost* g_host = nullptr;

constexpr QColor kDesktopColour { 58, 110, 165 };

// Frame metrics of the windows the layer draws a caption for.
constexpr int kFrame = 2;
constexpr int kCaption = 20;
constexpr int kCaptionButton = 16;
constexpr int kMinimizedWidth = 160;

}  // namespace

DesktopHost::DesktopHost(QSize size)
{
    g_host = this;
    MessageSink::instance();
    setFixedSize(size);
    // paintEvent fills every area it is asked for with the desktop: a fill of the window colour beneath it
    // would only be painted over, and on a frame's first display the whole screen is asked for.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setWindowTitle(QStringLiteral("Pelorin"));
    m_input = std::make_unique<platform::InputLayer>(*this);
}

DesktopHost::~DesktopHost()
{
    // No other thread may feed input into what is being torn down.
    hostteardown::stopAll();
    // Windows still open get their WM_DESTROY while the host is intact.
    for (;;) {
        const auto& order = WindowStack::instance().topLevelFrontToBack();
        if (order.empty())
            break;
        CWnd* w = order.front();
        if (!w->DestroyWindow())
            WindowStack::instance().removeTopLevel(w);
    }
    if (g_host == this)
        g_host = nullptr;
}

DesktopHost* DesktopHost::instance()
{
    return g_host;
}

QSize DesktopHost::sizeFromEnvironment(bool* fullScreen)
{
    if (const std::optional<QSize> named = screenscale::NamedScreen()) {
        if (fullScreen)
            *fullScreen = false;
        // The named screen is counted in device pixels; the windows inside it in the program's own.
        const double factor = screenscale::Current();
        return QSize(int(named->width() / factor), int(named->height() / factor));
    }
    if (fullScreen)
        *fullScreen = true;
    if (QScreen* screen = QGuiApplication::primaryScreen())
        return screen->size();
    return {1024, 768};
}

std::unique_ptr<DesktopHost> DesktopHost::createFromEnvironment()
{
    bool fullScreen = false;
    auto host = std::make_unique<DesktopHost>(sizeFromEnvironment(&fullScreen));
    if (fullScreen)
        host->showFullScreen();
    else
        host->show();
    return host;
}

QImage DesktopHost::grabScreen(const CRect& rect)
{
    return grab(QRect(rect.left, rect.top, rect.Width(), rect.Height())).toImage();
}

void DesktopHost::closeEvent(QCloseEvent* event)
{
    event->ignore();
    // The request reaches the main window as its system menu's close would; without one (start-up before
    // the window exists, shut-down after it has gone) there is nothing that could end the program properly.
    if (CWnd* main = AfxGetMainWnd(); main && main->GetSafeHwnd())
        main->SendMessage(WM_SYSCOMMAND, SC_CLOSE, 0);
}

void DesktopHost::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), kDesktopColour);
}

int GetSystemMetrics(int nIndex)
{
    const QSize size = g_host ? g_host->size() : DesktopHost::sizeFromEnvironment();
    switch (nIndex) {
    case SM_CXSCREEN: return size.width();
    case SM_CYSCREEN: return size.height();
    case SM_CYCAPTION: return kCaption;
    case SM_CXBORDER:
    case SM_CYBORDER: return 1;
    case SM_CXFIXEDFRAME:
    case SM_CYFIXEDFRAME:
    case SM_CXFRAME:
    case SM_CYFRAME: return kFrame;
    case SM_CXSIZE:
    case SM_CYSIZE: return kCaptionButton;
    case SM_CXMINIMIZED: return kMinimizedWidth;
    case SM_CYMINIMIZED: return kCaption + 2 * kFrame;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK: return 4;
    default: return 0;
    }
}
