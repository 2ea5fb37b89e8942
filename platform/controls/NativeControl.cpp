/*
 * Couples a control's window with the Qt widget that shows it, and holds the helpers controls use
 * to report to their parent. attach() places the widget and installs this object as event filter;
 * Qt's resize, hide, paint and focus events then reach eventFilter(), which reacts but lets each
 * one continue to its receiver. Input runs the other way: forwardMouse() and sendKey() turn window
 * messages into Qt events. The free functions send messages to the parent, whose handlers may
 * destroy the control before the call returns, so code that goes on using it holds a
 * LivenessGuard.
 */
#include "NativeControl.h"

#include "CBrush.h"
#include "CDC.h"
#include "CWndWindowTree.h"
#include "CWnd.h"
#include "DesktopHost.h"
#include "Input.h"
#include "LivenessGuard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <utility>

namespace platform {

namespace {

Qt::MouseButtons heldButtons()
{
    // GetKeyState sets the sign bit while a key is down, so a negative value means held; the low
    // toggle bit plays no part.
    Qt::MouseButtons buttons;
    if (GetKeyState(VK_LBUTTON) < 0)
        buttons |= Qt::LeftButton;
    if (GetKeyState(VK_RBUTTON) < 0)
        buttons |= Qt::RightButton;
    if (GetKeyState(VK_MBUTTON) < 0)
        buttons |= Qt::MiddleButton;
    return buttons;
}

}  // namespace

// The widget is not deleted here: its Qt parent owns it, and Qt drops this event filter by itself.
NativeControl::~NativeControl() = default;

void NativeControl::attach(CWnd& owner, QWidget* widget, bool interactive)
{
    // deleteLater() waits for the event loop, so a widget can be replaced even from inside one of
    // its own events.
    if (m_widget)
        m_widget->deleteLater();
    m_hwnd = owner.m_hWnd;
    m_client = owner.clientWidget();
    m_widget = widget;
    m_bInteractive = interactive;
    if (!widget || !m_client)
        return;
    // Controls are made inside the client already; a second setParent would resolve font and style again.
    if (widget->parentWidget() != m_client)
        widget->setParent(m_client);
    widget->setAttribute(Qt::WA_TransparentForMouseEvents, !interactive);
    // With the proxy set, giving Qt focus to the client widget lands on the editing widget.
    if (interactive)
        m_client->setFocusProxy(widget);
    else
        widget->setFocusPolicy(Qt::NoFocus);
    m_client->installEventFilter(this);
    watch(widget);
    fitToClient();
    widget->show();
}

void NativeControl::takeOver(NativeControl& previous)
{
    // Filters of the previous object go first; otherwise both objects would react to each event
    // and run hooks twice.
    if (previous.m_client)
        previous.m_client->removeEventFilter(&previous);
    if (previous.m_widget)
        for (QWidget* w : previous.m_widget->findChildren<QWidget*>())
            w->removeEventFilter(&previous);
    if (previous.m_widget)
        previous.m_widget->removeEventFilter(&previous);
    m_widget = previous.m_widget;
    m_client = previous.m_client;
    m_hwnd = previous.m_hwnd;
    m_bInteractive = previous.m_bInteractive;
    m_paintHook = std::move(previous.m_paintHook);
    m_hideHook = std::move(previous.m_hideHook);
    // The previous object must forget the widget, or a later attach() on it would delete what this
    // object now shows.
    previous.m_widget = nullptr;
    previous.m_client = nullptr;
    if (m_client)
        m_client->installEventFilter(this);
    if (m_widget)
        watch(m_widget);
}

void NativeControl::watch(QWidget* widget)
{
    // Mouse tracking is needed even for events sent by forwardMouse(): Qt drops a move with no
    // button held when the receiver does not track. The search for children is recursive, so
    // nested parts are covered too.
    widget->installEventFilter(this);
    widget->setMouseTracking(true);
    for (QWidget* child : widget->findChildren<QWidget*>()) {
        child->installEventFilter(this);
        child->setMouseTracking(true);
        if (!m_bInteractive)
            child->setFocusPolicy(Qt::NoFocus);
    }
}

// Runs at attach and at each resize of the client. Either pointer may have gone null, since both
// follow the life of their widget.
void NativeControl::fitToClient()
{
    if (m_widget && m_client)
        m_widget->setGeometry(0, 0, m_client->width(), m_client->height());
}

void NativeControl::setEnabled(bool enabled)
{
    if (m_widget)
        m_widget->setEnabled(enabled);
}

bool NativeControl::eventFilter(QObject* watched, QEvent* event)
{
    // The client is filtered just for its size and visibility. It returns here, so its own paints
    // and focus changes never run the hooks meant for the widget.
    if (watched == m_client) {
        if (event->type() == QEvent::Resize)
            fitToClient();
        else if (event->type() == QEvent::Hide && m_hideHook)
            m_hideHook();   // Qt tells every shown descendant of a widget that is hidden
        return false;
    }
    if (event->type() == QEvent::ChildAdded) {
        // Parts made later (a line edit set on a combo box) are watched too.
        auto* added = static_cast<QChildEvent*>(event)->child();
        if (auto* w = qobject_cast<QWidget*>(added)) {
            w->installEventFilter(this);
            w->setMouseTracking(true);
        }
        return false;
    }
    if (event->type() == QEvent::Paint) {
        // A filter sees the event before its receiver does, so colours the hook sets are in place
        // for this very paint.
        if (m_paintHook)
            m_paintHook();
        return false;
    }
    if (event->type() == QEvent::FocusIn) {
        // Qt focused the widget (a click, an input method): the layer's focus follows.
        CWnd* owner = CWnd::FromHandle(m_hwnd);
        // The comparison stops a loop: when the layer itself moved the focus here, calling
        // SetFocus again would only repeat the notifications.
        if (owner && CWnd::GetFocus() != owner)
            owner->SetFocus();
        return false;
    }
    return false;
}

void NativeControl::forwardMouse(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!m_widget)
        return;
    // The point is read as client coordinates for the wheel as well, so a caller holding a wheel
    // message's screen point converts it first. The macros keep the sign, as a drag can leave the
    // client area to the left or top.
    const QPoint client(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    QEvent::Type type = QEvent::MouseMove;
    Qt::MouseButton button = Qt::NoButton;
    switch (message) {
    case WM_LBUTTONDOWN: type = QEvent::MouseButtonPress; button = Qt::LeftButton; break;
    case WM_LBUTTONUP: type = QEvent::MouseButtonRelease; button = Qt::LeftButton; break;
    case WM_LBUTTONDBLCLK: type = QEvent::MouseButtonDblClick; button = Qt::LeftButton; break;
    case WM_RBUTTONDOWN: type = QEvent::MouseButtonPress; button = Qt::RightButton; break;
    case WM_RBUTTONUP: type = QEvent::MouseButtonRelease; button = Qt::RightButton; break;
    case WM_MOUSEMOVE: break;
    case WM_MOUSEWHEEL: break;
    default: return;
    }
    // A press, a double click or a move with neither left nor right held picks the part under the
    // point. A release, a wheel turn or a drag stays with the part that took the press, even
    // outside it, and falls back to the point when there is none or it has been destroyed.
    QWidget* target = m_mouseTarget;
    if (!target || type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick ||
        (type == QEvent::MouseMove && !(wParam & (MK_LBUTTON | MK_RBUTTON)))) {
        // childAt() gives null where no child lies, and then the widget itself is the receiver.
        QWidget* under = m_widget->childAt(client);
        target = under ? under : m_widget.data();
    }
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
        m_mouseTarget = target;
    const QPoint local = target->mapFrom(m_widget, client);
    const QPoint global = target->mapToGlobal(local);
    const Qt::KeyboardModifiers modifiers = keyModifiers();
    if (message == WM_MOUSEWHEEL) {
        // The cast restores the sign of the wheel step: a high word of 0xFF88 is 65416 unsigned
        // but -120 as a short, a turn towards the user.
        const int delta = short(HIWORD(wParam));
        QWheelEvent wheel(QPointF(local), QPointF(global), QPoint(), QPoint(0, delta), heldButtons(), modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &wheel);
        return;
    }
    // Qt expects the button set as it stands after the event: a press includes its own button, a
    // release leaves it out. Pressing left while right is held gives button left and buttons
    // left|right, whatever the key state says about left.
    Qt::MouseButtons buttons = heldButtons();
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
        buttons |= button;
    else if (type == QEvent::MouseButtonRelease)
        buttons &= ~button;
    QMouseEvent mouse(type, QPointF(local), QPointF(global), button, buttons, modifiers);
    QApplication::sendEvent(target, &mouse);
    // The press target is kept until the last button is up, so releasing left with right still
    // held does not end the drag.
    if (type == QEvent::MouseButtonRelease && !buttons)
        m_mouseTarget = nullptr;
}

// One call is a whole keystroke, press and release, so the widget is never left with a key down. A
// null target is ignored.
void NativeControl::sendKey(QWidget* target, int qtKey, Qt::KeyboardModifiers modifiers, const QString& text)
{
    if (!target)
        return;
    QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, text);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, text);
    QApplication::sendEvent(target, &release);
}

Qt::KeyboardModifiers NativeControl::keyModifiers()
{
    Qt::KeyboardModifiers modifiers;
    if (GetKeyState(VK_SHIFT) < 0)
        modifiers |= Qt::ShiftModifier;
    if (GetKeyState(VK_CONTROL) < 0)
        modifiers |= Qt::ControlModifier;
    if (GetKeyState(VK_MENU) < 0)
        modifiers |= Qt::AltModifier;
    return modifiers;
}

bool takeFocusForPress(CWnd& control)
{
    // The guard has to exist before SetFocus(), because the focus handlers that may destroy the
    // control run inside that call.
    const platform::LivenessGuard alive(control);
    if (CWnd::GetFocus() != &control)
        control.SetFocus();
    return alive();
}

// scrollCodeForKey() returns SB_ codes to trackbars unconverted; the build stops if the two sets
// ever differ.
static_assert(TB_LINEUP == SB_LINEUP && TB_LINEDOWN == SB_LINEDOWN && TB_PAGEUP == SB_PAGEUP &&
              TB_PAGEDOWN == SB_PAGEDOWN && TB_TOP == SB_TOP && TB_BOTTOM == SB_BOTTOM);

// Orientation is not considered: left and up both step back, right and down both step forward.
// VK_PRIOR and VK_NEXT are Page Up and Page Down.
UINT scrollCodeForKey(WPARAM vk, UINT other)
{
    switch (vk) {
    case VK_LEFT:
    case VK_UP: return SB_LINEUP;
    case VK_RIGHT:
    case VK_DOWN: return SB_LINEDOWN;
    case VK_PRIOR: return SB_PAGEUP;
    case VK_NEXT: return SB_PAGEDOWN;
    case VK_HOME: return SB_TOP;
    case VK_END: return SB_BOTTOM;
    default: return other;
    }
}

// --- notifications --------------------------------------------------------------------------------------------

LRESULT forwardMouseBeneath(CWnd& control, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* parent = (control.GetStyle() & WS_CHILD) ? control.GetParent() : nullptr;
    if (!parent)
        return 0;
    // A wheel message already carries screen coordinates; the other mouse messages are converted
    // so that siblings can be compared in one system.
    CPoint screen(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    if (message != WM_MOUSEWHEEL)
        control.ClientToScreen(&screen);
    CWnd* target = parent;
    CWndWindowTree tree;
    bool behindControl = false;
    // Siblings up to and including the control lie in front of it or are the control itself, so
    // they are passed over. With the order A, control, B, C, the test starts at B and takes the
    // first enabled window containing the point; if none does, the parent stays the target.
    tree.forEachVisibleWindowFrontToBack(parent->m_hWnd, [&](HWND sibling) {
        if (!behindControl) {
            behindControl = sibling == control.m_hWnd;
            return Visit::Continue;
        }
        if (!tree.isEnabled(sibling) || !tree.windowRect(sibling).PtInRect(screen))
            return Visit::Continue;
        target = CWnd::FromHandle(sibling);
        return Visit::Stop;
    });
    CPoint client = screen;
    if (message != WM_MOUSEWHEEL)
        target->ScreenToClient(&client);
    return target->SendMessage(message, wParam, MAKELPARAM(client.x, client.y));
}

LRESULT notifyCommand(CWnd& control, UINT code)
{
    CWnd* parent = control.GetParent();
    if (!parent)
        return 0;
    // The id goes in the low word and the code in the high word: id 1001 (0x3E9) with code 0x300
    // gives wParam 0x030003E9.
    return parent->SendMessage(WM_COMMAND, MAKEWPARAM(control.GetDlgCtrlID(), int(code)), LPARAM(control.m_hWnd));
}

void notifyUpdateThenChange(CWnd& control, UINT update, UINT change)
{
    const platform::LivenessGuard alive(control);
    notifyCommand(control, update);
    if (alive())
        notifyCommand(control, change);
}

LRESULT notifyParent(CWnd& control, NMHDR& header)
{
    // The caller fills in the code and any larger structure around the header; sender and id are
    // set here. The parent gets the caller's own structure, so what it writes there can be read
    // after the call.
    header.hwndFrom = control.m_hWnd;
    header.idFrom = UINT_PTR(control.GetDlgCtrlID());
    CWnd* parent = control.GetParent();
    if (!parent)
        return 0;
    return parent->SendMessage(WM_NOTIFY, WPARAM(control.GetDlgCtrlID()), LPARAM(&header));
}

LRESULT notifyParent(CWnd& control, int code)
{
    NMHDR header;
    header.code = code;
    return notifyParent(control, header);
}

void notifyScroll(CWnd& control, bool vertical, UINT code, int pos)
{
    // Code and position share wParam, which leaves 16 bits for the position.
    if (CWnd* parent = control.GetParent())
        parent->SendMessage(vertical ? WM_VSCROLL : WM_HSCROLL, MAKEWPARAM(int(code), pos), LPARAM(control.m_hWnd));
}

}  // namespace platform

namespace platform {

ControlColours askControlColours(CWnd& control, UINT message, const ReflectFn& reflect)
{
    ControlColours colours;
    // A scratch DC: the handler sets its text and background colours on it, and they are read back
    // below.
    CDC dc;
    LRESULT result = 0;
    const WPARAM wParam = WPARAM(static_cast<HDC>(&dc));
    const LPARAM lParam = LPARAM(control.m_hWnd);
    // The parent is asked only when the control's own handler is absent or declines.
    if (!reflect || !reflect(message, wParam, lParam, &result)) {
        CWnd* parent = control.GetParent();
        result = parent ? parent->SendMessage(message, wParam, lParam) : 0;
    }
    // The answer is a pointer to the layer's CBrush object; null leaves the defaults, with
    // answered false.
    auto* brush = reinterpret_cast<CBrush*>(result);
    if (!brush)
        return colours;
    colours.answered = true;
    colours.hollow = brush->isHollow();
    colours.brush = brush->colour();
    colours.text = dc.GetTextColor();
    // In transparent mode text shows what lies behind it, so the brush colour stands in for the
    // DC's background colour.
    colours.back = dc.GetBkMode() == TRANSPARENT ? colours.brush : dc.GetBkColor();
    return colours;
}

}  // namespace platform
