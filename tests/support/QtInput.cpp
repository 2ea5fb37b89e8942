#include "QtInput.h"

#include "DesktopHost.h"
#include "Input.h"
#include "KeyMap.h"

#include <QTest>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace testsupport::qtinput {

namespace {

QWindow* hostWindow()
{
    DesktopHost* host = DesktopHost::instance();
    return host ? host->windowHandle() : nullptr;
}

Qt::MouseButton qtButton(MouseButton b)
{
    return b == MouseButton::Left ? Qt::LeftButton : b == MouseButton::Right ? Qt::RightButton : Qt::MiddleButton;
}

bool held(UINT vk)
{
    return GetKeyState(int(vk)) < 0;
}

// The modifiers as the layer's key state has them, so that Qt's view and the layer's agree.
Qt::KeyboardModifiers modifiers()
{
    Qt::KeyboardModifiers m;
    if (held(VK_SHIFT)) m |= Qt::ShiftModifier;
    if (held(VK_CONTROL)) m |= Qt::ControlModifier;
    if (held(VK_MENU)) m |= Qt::AltModifier;
    return m;
}

QString usText(UINT vk)
{
    const char32_t c = keymap::characterForVk(vk, held(VK_SHIFT), (GetKeyState(VK_CAPITAL) & 1) != 0, held(VK_CONTROL));
    return c ? QString::fromStdU32String(std::u32string(1, c)) : QString();
}

}  // namespace

void press(CPoint screen, MouseButton button)
{
    if (QWindow* w = hostWindow())
        QTest::mousePress(w, qtButton(button), modifiers(), QPoint(screen.x, screen.y));
}

void release(CPoint screen, MouseButton button)
{
    if (QWindow* w = hostWindow())
        QTest::mouseRelease(w, qtButton(button), modifiers(), QPoint(screen.x, screen.y));
}

void moveTo(CPoint screen)
{
    if (QWindow* w = hostWindow())
        QTest::mouseMove(w, QPoint(screen.x, screen.y));
}

void wheel(CPoint screen, int delta)
{
    // The window-system interface has no test helper for the wheel; the host receives it as a sent event
    // marked as the window system's.
    DesktopHost* host = DesktopHost::instance();
    if (!host)
        return;
    QWidget* target = host->childAt(QPoint(screen.x, screen.y));
    if (!target)
        target = host;
    const QPoint local = target->mapFrom(host, QPoint(screen.x, screen.y));
    QWheelEvent event(local, target->mapToGlobal(local), QPoint(), QPoint(0, delta), Qt::NoButton, modifiers(),
                      Qt::NoScrollPhase, false);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QCoreApplication::sendEvent(target, &event);
}

void keyDown(UINT vk, const std::optional<std::string>& text)
{
    QWindow* w = hostWindow();
    if (!w)
        return;
    const QString typed = text ? QString::fromStdString(*text) : usText(vk);
    // One key, as the window system reports it (QTest's own key helpers would press the modifiers again).
    qt_handleKeyEvent(w, QEvent::KeyPress, keymap::qtKeyFromVk(vk), modifiers(), typed);
}

void keyUp(UINT vk)
{
    if (QWindow* w = hostWindow())
        qt_handleKeyEvent(w, QEvent::KeyRelease, keymap::qtKeyFromVk(vk), modifiers());
}

bool closeRequest()
{
    QWindow* w = hostWindow();
    return w && QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(w);
}

}  // namespace testsupport::qtinput
