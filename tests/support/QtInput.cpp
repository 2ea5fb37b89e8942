#include "QtInput.h"

#include "Clock.h"
#include "DesktopHost.h"
#include "Input.h"
#include "KeyMap.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QKeySequence>
#include <QTextCharFormat>
#include <QWindow>
#include <QtGui/private/qhighdpiscaling_p.h>
#include <qpa/qwindowsysteminterface.h>

namespace testsupport::qtinput {

namespace {

using Sync = QWindowSystemInterface::SynchronousDelivery;

QWindow* hostWindow()
{
    DesktopHost* host = DesktopHost::instance();
    return host ? host->windowHandle() : nullptr;
}

Qt::MouseButton qtButton(MouseButton b)
{
    return b == MouseButton::Left ? Qt::LeftButton : b == MouseButton::Right ? Qt::RightButton : Qt::MiddleButton;
}

// What the pointer holds now, for the state every mouse event reports.
Qt::MouseButtons& heldButtons()
{
    static Qt::MouseButtons held;
    return held;
}

// A window system reports where the pointer is in the screen's device pixels, which Qt maps to the window's
// own pixels by the program's scale; `local` is in the window's own pixels.
QPointF nativeLocal(QWindow* window, QPointF local)
{
    return QHighDpi::toNativeLocalPosition(local, window);
}

QPointF nativeGlobal(QWindow* window, QPointF local)
{
    return QHighDpi::toNativeGlobalPosition(window->mapToGlobal(local), window);
}

// The installed clock's time, moved on by a millisecond where it would repeat or go back (a new test's
// clock starts again), so Qt sees the same gaps between events as the layer does and never a step back.
ulong timestamp()
{
    static std::uint64_t last = 0, shift = 0;
    std::uint64_t t = Clock::current().now() + shift;
    if (t <= last) {
        shift += last + 1 - t;
        t = last + 1;
    }
    last = t;
    return ulong(t);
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

void mouse(CPoint screen, Qt::MouseButton button, QEvent::Type type)
{
    QWindow* w = hostWindow();
    if (!w)
        return;
    if (type == QEvent::MouseButtonPress)
        heldButtons() |= button;
    else if (type == QEvent::MouseButtonRelease)
        heldButtons() &= ~Qt::MouseButtons(button);
    const QPointF local(screen.x, screen.y);
    QWindowSystemInterface::handleMouseEvent<Sync>(w, timestamp(), nativeLocal(w, local), nativeGlobal(w, local),
                                                   heldButtons(), button, type, modifiers());
}

}  // namespace

void press(CPoint screen, MouseButton button)
{
    mouse(screen, qtButton(button), QEvent::MouseButtonPress);
}

void release(CPoint screen, MouseButton button)
{
    mouse(screen, qtButton(button), QEvent::MouseButtonRelease);
}

void moveTo(CPoint screen)
{
    mouse(screen, Qt::NoButton, QEvent::MouseMove);
}

void wheel(CPoint screen, int delta)
{
    QWindow* w = hostWindow();
    if (!w)
        return;
    const QPointF local(screen.x, screen.y);
    QWindowSystemInterface::handleWheelEvent(w, timestamp(), nativeLocal(w, local), nativeGlobal(w, local), QPoint(),
                                             QPoint(0, delta), modifiers());
    // The wheel has no synchronous form: deliver it now, as the other events are.
    QWindowSystemInterface::flushWindowSystemEvents();
}

void keyDown(UINT vk, const std::optional<std::string>& text, bool repeat)
{
    QWindow* w = hostWindow();
    if (!w)
        return;
    const QString typed = text ? QString::fromStdString(*text) : usText(vk);
    QWindowSystemInterface::handleKeyEvent<Sync>(w, timestamp(), QEvent::KeyPress, keymap::qtKeyFromVk(vk), modifiers(),
                                                 typed, repeat);
}

void keyUp(UINT vk, bool repeat)
{
    if (QWindow* w = hostWindow())
        QWindowSystemInterface::handleKeyEvent<Sync>(w, timestamp(), QEvent::KeyRelease, keymap::qtKeyFromVk(vk),
                                                     modifiers(), QString(), repeat);
}

bool compose(const std::string& preedit, const std::string& commit)
{
    // A platform input context serves the focus object only while it asks for an input method, and hands
    // it the composition directly, not through the window system's key path.
    QObject* target = QGuiApplication::focusObject();
    if (!target)
        return false;
    QInputMethodQueryEvent query(Qt::ImEnabled);
    QCoreApplication::sendEvent(target, &query);
    if (!query.value(Qt::ImEnabled).toBool())
        return false;
    const QString shown = QString::fromStdString(preedit);
    QTextCharFormat underline;
    underline.setUnderlineStyle(QTextCharFormat::SingleUnderline);
    QInputMethodEvent composing(shown, {{QInputMethodEvent::TextFormat, 0, int(shown.size()), underline},
                                        {QInputMethodEvent::Cursor, int(shown.size()), 1, QVariant()}});
    QCoreApplication::sendEvent(target, &composing);
    QInputMethodEvent committed;
    committed.setCommitString(QString::fromStdString(commit));
    QCoreApplication::sendEvent(target, &committed);
    return true;
}

void click(QWindow* window, QPointF local)
{
    const QPointF native = nativeLocal(window, local);
    const QPointF global = nativeGlobal(window, local);
    QWindowSystemInterface::handleMouseEvent<Sync>(window, timestamp(), native, global, Qt::LeftButton, Qt::LeftButton,
                                                   QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<Sync>(window, timestamp(), native, global, Qt::NoButton, Qt::LeftButton,
                                                   QEvent::MouseButtonRelease);
}

void type(QWindow* window, const std::string& text)
{
    for (QChar c : QString::fromStdString(text)) {
        const int key = QKeySequence(c).isEmpty() ? 0 : QKeySequence(c)[0].key();
        for (QEvent::Type type : { QEvent::KeyPress, QEvent::KeyRelease })
            QWindowSystemInterface::handleKeyEvent<Sync>(window, timestamp(), type, key, Qt::NoModifier, QString(c));
    }
}

bool closeRequest()
{
    QWindow* w = hostWindow();
    return w && QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(w);
}

}  // namespace testsupport::qtinput
