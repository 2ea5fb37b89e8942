/*
 * Turns window messages into Qt events for the native control concerned. Mouse messages are sent
 * on at once, with the pressed control remembered so that a drag stays with it. Key presses
 * between beginInput and endInput are gathered in the innermost frame, and endInput then either
 * lets the real event pass or sends the gathered press. The two calls must be paired; frames form
 * a stack so that input processed inside other input keeps its own record.
 */
#include "NativeInput.h"

#include "CWnd.h"
#include "DesktopHost.h"
#include "Dispatcher.h"
#include "FrameWidget.h"
#include "Input.h"
#include "KeyMap.h"
#include "LivenessGuard.h"
#include "WndWidget.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <algorithm>

namespace platform {

namespace {

// Relies on the move and button messages being numbered consecutively; the wheel is tested
// separately.
bool isMouseMessage(UINT m)
{
    return (m >= WM_MOUSEMOVE && m <= WM_MBUTTONDBLCLK) || m == WM_MOUSEWHEEL;
}

Qt::MouseButton buttonOf(UINT m)
{
    switch (m) {
    case WM_LBUTTONDOWN: case WM_LBUTTONUP: case WM_LBUTTONDBLCLK: return Qt::LeftButton;
    case WM_RBUTTONDOWN: case WM_RBUTTONUP: case WM_RBUTTONDBLCLK: return Qt::RightButton;
    case WM_MBUTTONDOWN: case WM_MBUTTONUP: case WM_MBUTTONDBLCLK: return Qt::MiddleButton;
    default: return Qt::NoButton;
    }
}

Qt::MouseButtons buttonsOf(WPARAM flags)
{
    Qt::MouseButtons buttons;
    if (flags & MK_LBUTTON) buttons |= Qt::LeftButton;
    if (flags & MK_RBUTTON) buttons |= Qt::RightButton;
    if (flags & MK_MBUTTON) buttons |= Qt::MiddleButton;
    return buttons;
}

bool isPress(UINT m)
{
    return m == WM_LBUTTONDOWN || m == WM_RBUTTONDOWN || m == WM_MBUTTONDOWN;
}

bool isDoubleClick(UINT m)
{
    return m == WM_LBUTTONDBLCLK || m == WM_RBUTTONDBLCLK || m == WM_MBUTTONDBLCLK;
}

bool isRelease(UINT m)
{
    return m == WM_LBUTTONUP || m == WM_RBUTTONUP || m == WM_MBUTTONUP;
}

}  // namespace

bool NativeInput::isLayerWidget(const QWidget* widget)
{
    return dynamic_cast<const WndWidget*>(widget) || dynamic_cast<const FrameWidget*>(widget) ||
           dynamic_cast<const DesktopHost*>(widget);
}

// The nearest layer widget decides, starting with the widget itself, so a control in a child
// window belongs to the child and not to the window around it. Reaching the host or the top of the
// parent chain gives null.
CWnd* NativeInput::owningWindow(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* client = dynamic_cast<const WndWidget*>(w))
            return CWnd::FromHandle(client->hwnd());
        if (auto* frame = dynamic_cast<const FrameWidget*>(w))
            return CWnd::FromHandle(frame->hwnd());
        if (dynamic_cast<const DesktopHost*>(w))
            return nullptr;
    }
    return nullptr;
}

void NativeInput::send(QWidget* receiver, QEvent& event)
{
    QCoreApplication::sendEvent(receiver, &event);
}

// Without a client widget there is no place for native controls, and messages of other kinds are
// dropped.
void NativeInput::forward(CWnd& wnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!wnd.clientWidget())
        return;
    if (isMouseMessage(message))
        forwardMouse(wnd, message, wParam, lParam);
    else if (message == WM_KEYDOWN || message == WM_KEYUP || message == WM_CHAR)
        forwardKey(wnd, message, wParam);
}

// --- mouse ----------------------------------------------------------------------------------------------------

QWidget* NativeInput::nativeAt(CWnd& wnd, CPoint client) const
{
    QWidget* top = wnd.clientWidget();
    // childAt gives the deepest child at the point, or null over the window's bare surface; in
    // that case nothing is forwarded.
    QWidget* hit = top->childAt(QPoint(client.x, client.y));
    // A child window's own widget in the way (it is disabled, or it would have had the message itself)
    // means no native control of this window is there.
    for (QWidget* w = hit; w && w != top; w = w->parentWidget())
        if (isLayerWidget(w))
            return nullptr;
    return hit;
}

void NativeInput::giveClickFocus(CWnd& wnd, QWidget* target)
{
    // As a native control's own press handling does: the first widget up from the point that takes focus
    // by click gets it, and its window becomes the focus window.
    for (QWidget* w = target; w && w != wnd.clientWidget(); w = w->parentWidget()) {
        // A disabled widget or one that refuses click focus leaves the chance to its parent, up to
        // but not including the client widget.
        if (!w->isEnabled() || !(w->focusPolicy() & Qt::ClickFocus))
            continue;
        // SetFocus can run application handlers that destroy the window, so the guard is taken
        // before the call and asked before the widget is touched again.
        const platform::LivenessGuard alive(wnd);
        if (focusWindow() != alive.handle())
            wnd.SetFocus();
        if (alive())
            w->setFocus(Qt::MouseFocusReason);
        return;
    }
}

void NativeInput::forwardMouse(CWnd& wnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    // Wheel messages carry screen coordinates, the other mouse messages client coordinates; from
    // here on the point is in client coordinates.
    if (message == WM_MOUSEWHEEL)
        wnd.ScreenToClient(&point);
    const Qt::MouseButtons buttons = buttonsOf(wParam);
    QWidget* target = nullptr;
    // The control that took the press keeps receiving events while a button is held, even with the
    // pointer outside it. The release test is needed because the last release arrives with no
    // button left in the flags. A plain move goes to the control under the point.
    if (m_pressedNative && owningWindow(m_pressedNative) == &wnd && (buttons || isRelease(message)))
        target = m_pressedNative;
    else
        target = nativeAt(wnd, point);
    if (!target)
        return;
    // Handlers run by the focus change or by a sent event may delete the target, so it is checked
    // again before each later use.
    const QPointer<QWidget> guard(target);
    const QPoint local = target->mapFrom(wnd.clientWidget(), QPoint(point.x, point.y));
    const QPointF scene = target->mapTo(target->window(), local);
    const QPointF global = target->mapToGlobal(local);
    const auto modifiers = Qt::KeyboardModifiers(keyboardModifiers());

    if (message == WM_MOUSEWHEEL) {
        // The high word is signed: 0xFF88 has to become -120, not 65416.
        const int delta = short(HIWORD(wParam));
        QWheelEvent wheel(local, global, QPoint(), QPoint(0, delta), buttons, modifiers, Qt::NoScrollPhase, false);
        send(target, wheel);
        return;
    }
    // Focus moves before the press is delivered, so the control handles the press already focused.
    if (isPress(message) || isDoubleClick(message)) {
        giveClickFocus(wnd, target);
        if (!guard)
            return;
        m_pressedNative = target;
    }
    const Qt::MouseButton button = buttonOf(message);
    auto sendMouse = [&](QEvent::Type type) {
        if (!guard)
            return;
        QMouseEvent event(type, local, scene, global, button, buttons, modifiers);
        send(guard, event);
    };
    if (message == WM_MOUSEMOVE) {
        sendMouse(QEvent::MouseMove);
    } else if (isRelease(message)) {
        sendMouse(QEvent::MouseButtonRelease);
        // With the right button still down, releasing the left one keeps the control as target;
        // only the last release lets it go.
        if (!buttons)
            m_pressedNative = nullptr;
    } else {
        // A control's double click is its second press followed by Qt's double-click event.
        sendMouse(QEvent::MouseButtonPress);
        if (isDoubleClick(message))
            sendMouse(QEvent::MouseButtonDblClick);
    }
}

// --- keys -----------------------------------------------------------------------------------------------------

QWidget* NativeInput::nativeWithFocus(CWnd& wnd) const
{
    // The top-level window's focus widget counts only if it is a real control belonging to this
    // very window; focus on a layer widget or in another window's control gives null.
    QWidget* client = wnd.clientWidget();
    QWidget* focus = client ? client->window()->focusWidget() : nullptr;
    if (!focus || isLayerWidget(focus) || owningWindow(focus) != &wnd)
        return nullptr;
    return focus;
}

// Uses the dispatcher's key state, so modifiers pressed by synthetic input count as well. A
// negative value means the key is down.
int NativeInput::keyboardModifiers() const
{
    Qt::KeyboardModifiers modifiers;
    if (m_dispatcher.getKeyState(VK_SHIFT) < 0) modifiers |= Qt::ShiftModifier;
    if (m_dispatcher.getKeyState(VK_CONTROL) < 0) modifiers |= Qt::ControlModifier;
    if (m_dispatcher.getKeyState(VK_MENU) < 0) modifiers |= Qt::AltModifier;
    return int(modifiers);
}

void NativeInput::sendKeyPress(QWidget* widget, int qtKey, int modifiers, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::KeyboardModifiers(modifiers), text);
    send(widget, press);
}

void NativeInput::forwardKey(CWnd& wnd, UINT message, WPARAM wParam)
{
    QWidget* widget = nativeWithFocus(wnd);
    if (!widget)
        return;
    Frame* frame = m_frames.empty() ? nullptr : &m_frames.back();
    // The real event can stand in for the message only if Qt was about to deliver it to this same
    // widget.
    const bool realFor = frame && frame->real && frame->realReceiver == widget;
    if (message == WM_KEYUP) {
        // Nothing is sent here; the mark makes endInput let the real release through, so the
        // control gets it once.
        if (realFor && frame->real->type() == QEvent::KeyRelease) {
            frame->releasePasses = true;
            return;
        }
        QKeyEvent release(QEvent::KeyRelease, keymap::qtKeyFromVk(UINT(wParam)), Qt::KeyboardModifiers(keyboardModifiers()));
        send(widget, release);
        return;
    }
    if (message == WM_KEYDOWN) {
        // Copying the key from the real event keeps the comparison in endInput possible. A typed
        // colon arrives as VK_OEM_1, which maps back to Key_Semicolon and would never equal the
        // real Key_Colon.
        const bool real = realFor && frame->real->type() == QEvent::KeyPress;
        PendingPress press {.widget = widget,
                            .qtKey = real ? frame->real->key() : keymap::qtKeyFromVk(UINT(wParam)),
                            .modifiers = real ? int(frame->real->modifiers()) : keyboardModifiers(),
                            .text = {}};
        // Inside a frame the press waits for its characters; a further key-down in the same frame
        // replaces it. Outside a frame nothing would send it later, so it goes out now without
        // text.
        if (frame)
            frame->press = press;
        else
            sendKeyPress(widget, press.qtKey, press.modifiers, {});
        return;
    }
    // WM_CHAR: the character joins the key press it came from, or travels alone.
    const QString character = QString::fromStdU32String(std::u32string(1, char32_t(wParam)));
    if (frame && frame->press && frame->press->widget == widget) {
        frame->press->text += character;
    } else if (frame) {
        // No key-down for this control is pending, for example because a handler consumed it, so
        // the character becomes a press without a known key. Further characters are appended to
        // it.
        frame->press = PendingPress {.widget = widget, .qtKey = Qt::Key_unknown, .modifiers = 0, .text = character};
    } else {
        sendKeyPress(widget, Qt::Key_unknown, 0, character);
    }
}

void NativeInput::beginInput(QKeyEvent* real, QWidget* realReceiver)
{
    m_frames.push_back({.real = real, .realReceiver = realReceiver, .press = {}, .releasePasses = false});
}

bool NativeInput::endInput()
{
    if (m_frames.empty())
        return false;
    // The frame is copied and removed before anything is sent, since the control's handler may
    // start input of its own and change the vector.
    Frame frame = m_frames.back();
    m_frames.pop_back();
    if (frame.real && frame.real->type() == QEvent::KeyRelease)
        return frame.releasePasses;
    // Either no key-down or character got as far as the control, or the control has been deleted
    // since.
    if (!frame.press || !frame.press->widget)
        return false;
    const PendingPress& press = *frame.press;
    // Text is compared too: if the character of an "a" press was consumed, the gathered text is
    // empty, so the real event is held back and a press without text is sent.
    const bool realMatches = frame.real && frame.real->type() == QEvent::KeyPress && frame.realReceiver == press.widget &&
                             frame.real->key() == press.qtKey && frame.real->text() == press.text;
    if (realMatches)
        return true;
    sendKeyPress(press.widget, press.qtKey, press.modifiers, press.text);
    // The control has had its press already; passing the real event too would deliver it twice.
    return false;
}

}  // namespace platform
