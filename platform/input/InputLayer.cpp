#include "InputLayer.h"

#include "CWnd.h"
#include "Clock.h"
#include "DesktopHost.h"
#include "Input.h"
#include "KeyMap.h"
#include "MessageSink.h"
#include "TimerQueue.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWindow>

namespace platform {

namespace {

// Read by the replay's thread too: its synthetic input finds the dispatcher through instance().
std::atomic<InputLayer*> g_layer { nullptr };

// A key that types a character no virtual key stands for (another layout's letter) is reported as the
// system reports injected characters.
constexpr UINT kVkPacket = 0xE7;

struct CursorRow {
    int id;
    Qt::CursorShape shape;
};
constexpr CursorRow kCursorShapes[] = {
    {IDC_ARROW, Qt::ArrowCursor}, {IDC_IBEAM, Qt::IBeamCursor},       {IDC_WAIT, Qt::WaitCursor},
    {IDC_CROSS, Qt::CrossCursor}, {IDC_SIZEALL, Qt::SizeAllCursor}, {IDC_NO, Qt::ForbiddenCursor},
    {IDC_HAND, Qt::PointingHandCursor},
};

std::optional<MouseButton> buttonFromQt(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return MouseButton::Left;
    case Qt::RightButton: return MouseButton::Right;
    case Qt::MiddleButton: return MouseButton::Middle;
    default: return std::nullopt;
    }
}

bool platformMovesPointer()
{
    const QString name = QGuiApplication::platformName();
    return name != QLatin1String("offscreen") && name != QLatin1String("minimal");
}

}  // namespace

InputLayer::InputLayer(DesktopHost& host)
    : m_host(host), m_dispatcher(m_tree, [] { return std::uint32_t(Clock::current().now()); })
{
    g_layer.store(this, std::memory_order_release);
    m_dispatcher.setWakeUpRequest([this](std::uint32_t delay) { requestWakeUp(delay); });
    m_dispatcher.setSyntheticWakeUp([this] {
        if (!m_drainPosted.exchange(true))
            MessageSink::postCall([] {
                if (InputLayer* layer = instance())
                    layer->drainSynthetic();
            });
    });
    m_dispatcher.setPointerFollower([this](CPoint p) { followPointer(p); });
    m_dispatcher.setCursorShapeChanged([this](int shape) { showCursorShape(shape); });
    m_dispatcher.setInputBoundaries(
        [this](const RawInput&) {
            m_native.beginInput(m_realKey, m_realReceiver);
            m_realKey = nullptr;
            m_realReceiver = nullptr;
        },
        [this](const RawInput&) { m_realKeyPasses = m_native.endInput(); });
    if (auto* app = QCoreApplication::instance())
        app->installEventFilter(this);
}

InputLayer::~InputLayer()
{
    if (auto* app = QCoreApplication::instance())
        app->removeEventFilter(this);
    TimerQueue::instance().cancelWake(this);
    InputLayer* self = this;
    g_layer.compare_exchange_strong(self, nullptr, std::memory_order_acq_rel);
}

InputLayer* InputLayer::instance()
{
    return g_layer.load(std::memory_order_acquire);
}

void InputLayer::drainSynthetic()
{
    m_drainPosted = false;
    m_dispatcher.drainSyntheticQueue();
}

void InputLayer::requestWakeUp(std::uint32_t delayMs)
{
    if (delayMs == 0) {
        if (m_soonPosted)
            return;
        m_soonPosted = true;
        MessageSink::postCall([] {
            InputLayer* layer = instance();
            if (!layer)
                return;
            layer->m_soonPosted = false;
            layer->m_dispatcher.processTimers();
        });
        return;
    }
    TimerQueue::instance().wakeAt(this, Clock::current().now() + delayMs, [] {
        if (InputLayer* layer = instance())
            layer->m_dispatcher.processTimers();
    });
}

void InputLayer::followPointer(CPoint screen)
{
    // Only a real display has a pointer to move; the offscreen platform keeps the logical cursor alone.
    if (platformMovesPointer())
        QCursor::setPos(m_host.mapToGlobal(QPoint(screen.x, screen.y)));
}

void InputLayer::showCursorShape(int shape)
{
    for (const CursorRow& row : kCursorShapes)
        if (row.id == shape)
            m_host.setCursor(row.shape);
}

HWND InputLayer::setFocus(HWND hwnd)
{
    const HWND previous = m_dispatcher.setFocus(hwnd);
    syncQtFocus();
    return previous;
}

void InputLayer::syncQtFocus()
{
    const CWnd* focus = CWnd::FromHandle(m_dispatcher.getFocus());
    QWidget* qtFocus = m_host.focusWidget();
    if (!focus || !focus->clientWidget()) {
        if (qtFocus && qtFocus != &m_host)
            m_host.setFocus(Qt::OtherFocusReason);
        return;
    }
    // Already inside the focus window (its native control, a web page's input widget): leave it there.
    if (qtFocus && NativeInput::owningWindow(qtFocus) == focus)
        return;
    focus->clientWidget()->setFocus(Qt::OtherFocusReason);
}

// --- real input -----------------------------------------------------------------------------------------------

bool InputLayer::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ContextMenu:
        break;
    default:
        return false;
    }
    if (watched == m_host.windowHandle())
        return filterHostWindow(event);
    auto* widget = qobject_cast<QWidget*>(watched);
    // Only what the window system produced: events the layer sends to native controls itself are not
    // spontaneous, and neither are the copies Qt passes on to their parents.
    if (!widget || widget->window() != &m_host || !event->spontaneous())
        return false;
    switch (event->type()) {
    case QEvent::ContextMenu:
        // Context menus come from the windows' own right-button handling.
        return true;
    case QEvent::Wheel: return filterWheel(widget, static_cast<QWheelEvent*>(event));
    case QEvent::KeyPress:
    case QEvent::KeyRelease: return filterKey(widget, static_cast<QKeyEvent*>(event));
    default:
        // The host window's copy was dispatched already (see filterHostWindow).
        if (m_hostWindowTookMouse && deliveringWindow(widget) == m_host.windowHandle())
            return true;
        return filterMouse(widget, static_cast<QMouseEvent*>(event));
    }
}

QWindow* InputLayer::deliveringWindow(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (QWindow* window = w->windowHandle())
            return window;
    return nullptr;
}

bool InputLayer::filterHostWindow(QEvent* event)
{
    const bool mouse = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease ||
                       event->type() == QEvent::MouseButtonDblClick || event->type() == QEvent::MouseMove;
    if (!mouse || !event->spontaneous())
        return false;
    // The mouse is taken where it reaches the host's window, before Qt picks a widget for it: Qt drops the
    // release and the held moves once the widget a button went down on is hidden (a window that a press
    // moved on from), and the dispatcher would wait for that release for ever. The event goes on to Qt,
    // which keeps its own state; its widget copies are then dropped. A Qt pop-up of a native control takes
    // the mouse for itself, as before.
    m_hostWindowTookMouse = !QApplication::activePopupWidget();
    if (!m_hostWindowTookMouse)
        return false;
    // The double click follows the press it completes, which the dispatcher has already judged on its own clock.
    if (event->type() != QEvent::MouseButtonDblClick)
        filterMouse(&m_host, static_cast<QMouseEvent*>(event));
    return false;
}

bool InputLayer::filterMouse(QWidget* source, QMouseEvent* event)
{
    const QPoint p = source->mapTo(&m_host, event->position().toPoint());
    const CPoint point(p.x(), p.y());
    if (event->type() == QEvent::MouseMove) {
        dispatchReal(RawInput::moveTo(point));
        return true;
    }
    const std::optional<MouseButton> button = buttonFromQt(event->button());
    if (!button)
        return true;
    // Qt withholds the press that completes its own double click and sends a double click in its place:
    // that is the press, and the dispatcher decides on its own clock whether it makes a double click.
    const bool down = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    const auto kind = down ? RawInput::Kind::ButtonDown : RawInput::Kind::ButtonUp;
    dispatchReal({.kind = kind, .point = point, .button = *button});
    return true;
}

bool InputLayer::filterWheel(QWidget* source, QWheelEvent* event)
{
    const QPoint p = source->mapTo(&m_host, event->position().toPoint());
    if (const int delta = event->angleDelta().y())
        dispatchReal({.kind = RawInput::Kind::Wheel, .point = CPoint(p.x(), p.y()), .wheelDelta = delta});
    return true;
}

bool InputLayer::filterKey(QWidget* source, QKeyEvent* event)
{
    const bool press = event->type() == QEvent::KeyPress;
    // Auto-repeat is a run of presses without releases in between: a held key stays down for the handlers.
    if (!press && event->isAutoRepeat())
        return true;
    QString text = press ? event->text() : QString();
    text.remove(QChar(0x7F));  // Delete types nothing
    UINT vk = keymap::sidedVkFromNative(keymap::vkFromQtKey(event->key(), event->modifiers()), event->nativeVirtualKey());
    if (vk == 0 && text.isEmpty())
        return true;
    if (vk == 0)
        vk = kVkPacket;
    dispatchReal({.kind = press ? RawInput::Kind::KeyDown : RawInput::Kind::KeyUp,
                  .vk = vk,
                  .scanCode = event->nativeScanCode(),
                  .text = text.toStdString()},
                 event, source);
    return !m_realKeyPasses;
}

void InputLayer::dispatchReal(const RawInput& raw, QKeyEvent* realKey, QWidget* receiver)
{
    if (withheldFromWindows(raw))
        return;
    m_realKey = realKey;
    m_realReceiver = receiver;
    m_realKeyPasses = false;
    m_dispatcher.dispatch(raw);
    m_realKey = nullptr;
    m_realReceiver = nullptr;
}

}  // namespace platform
