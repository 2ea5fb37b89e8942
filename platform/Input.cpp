/*
 * Turns Qt mouse, wheel and key events into MSG records and passes them to windows. The Qt
 * adapters fill a RawMouse or RawKey; deliverMouse and deliverKey then update the shared key table
 * before they choose a target, so message flags and GetKeyState calls made by handlers see the new
 * state. Both end in runPreTranslate and, when that returns FALSE, dispatchMessage. Handlers may
 * destroy windows, so handles are kept across sends and looked up again.
 */
#include "Input.h"

#include "CWinApp.h"
#include "CWnd.h"
#include "DesktopHost.h"
#include "FrameWidget.h"
#include "ModalLoop.h"
#include "KeyMap.h"
#include "WindowStack.h"
#include "WndWidget.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

#include <array>

namespace platform {

namespace {

CPoint g_cursor;
// Indexed by virtual-key code, mouse buttons included. It is updated even when the message itself
// is later dropped.
std::array<bool, 256> g_keyDown {};
// Kept as a handle, so nonClientTracking looks the window up each time instead of holding a
// pointer that could outlive it.
HWND g_nonClientTracking = nullptr;
// Cleared by deliverKey before a key goes out and set by dispatchMessage. It tells deliverKey
// whether the key-down was dispatched, even if a pre-translation handler did so itself.
thread_local bool t_keyTranslated = false;

// Only reported through GetDoubleClickTime; deliverQtMouse takes double-clicks ready-made from Qt.
constexpr UINT kDoubleClickTime = 500;

// Reads the table after deliverMouse has updated it: a left press carries MK_LBUTTON in its own
// message and the matching release no longer does.
UINT mouseKeyFlags()
{
    UINT flags = 0;
    if (g_keyDown[VK_LBUTTON])
        flags |= MK_LBUTTON;
    if (g_keyDown[VK_RBUTTON])
        flags |= MK_RBUTTON;
    if (g_keyDown[VK_MBUTTON])
        flags |= MK_MBUTTON;
    if (g_keyDown[VK_SHIFT])
        flags |= MK_SHIFT;
    if (g_keyDown[VK_CONTROL])
        flags |= MK_CONTROL;
    return flags;
}

UINT buttonKey(MouseButton b)
{
    switch (b) {
    case MouseButton::Left: return VK_LBUTTON;
    case MouseButton::Right: return VK_RBUTTON;
    case MouseButton::Middle: return VK_MBUTTON;
    case MouseButton::None: break;
    }
    return 0;
}

// Client message for an action and button; the non-client form is this minus (WM_MOUSEMOVE - WM_NCMOUSEMOVE).
UINT clientMessage(MouseAction action, MouseButton button)
{
    if (action == MouseAction::Move)
        return WM_MOUSEMOVE;
    if (action == MouseAction::Wheel)
        return WM_MOUSEWHEEL;
    // Down, up and double-click are consecutive codes for each button: a right release is
    // WM_RBUTTONDOWN 0x204 + 1 = 0x205, WM_RBUTTONUP.
    const UINT base = button == MouseButton::Left    ? WM_LBUTTONDOWN
                      : button == MouseButton::Right ? WM_RBUTTONDOWN
                                                     : WM_MBUTTONDOWN;
    switch (action) {
    case MouseAction::Press: return base;
    case MouseAction::Release: return base + 1;
    case MouseAction::DoubleClick: return base + 2;
    default: return base;
    }
}

UINT nonClientMessage(UINT clientMsg)
{
    // The offset is 0x200 - 0xA0 = 0x160, so WM_LBUTTONDOWN 0x201 becomes 0xA1, WM_NCLBUTTONDOWN.
    return clientMsg - (WM_MOUSEMOVE - WM_NCMOUSEMOVE);
}

bool isSystemKey(UINT vk)
{
    // The table has already cleared VK_MENU when its release gets here, so the code itself must be
    // tested too.
    return g_keyDown[VK_MENU] || vk == VK_F10 || vk == VK_MENU;
}

void deliverNonClient(CWnd* target, UINT clientMsg, CPoint screen)
{
    // Reached only while a window is tracked, since deliverMouse sends other wheel input without a
    // hit test. The fixed offset yields no wheel message for a frame.
    if (clientMsg == WM_MOUSEWHEEL)
        return;
    const HWND h = target->m_hWnd;
    // Asked here even if deliverMouse has just asked, because the tracking path arrives without a
    // hit code.
    const int hit = int(target->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y)));
    if (!IsWindow(h))
        return;
    MSG msg;
    msg.hwnd = h;
    msg.message = nonClientMessage(clientMsg);
    msg.wParam = WPARAM(hit);
    msg.lParam = MAKELPARAM(screen.x, screen.y);
    msg.pt = screen;
    if (!runPreTranslate(msg))
        dispatchMessage(msg);
}

void activateOnPress(CWnd* target)
{
    CWnd* top = target->GetTopLevelParent();
    // A window with WS_EX_NOACTIVATE still gets the click, but the active window stays as it was.
    if (!top || (top->GetExStyle() & WS_EX_NOACTIVATE))
        return;
    if (WindowStack::instance().active() != top)
        WindowStack::instance().activate(top, true);
}

}  // namespace

// --- mouse ----------------------------------------------------------------------------------------------------

void deliverMouse(const RawMouse& raw)
{
    g_cursor = raw.screen;
    const UINT key = buttonKey(raw.button);
    // Qt sends a double-click in place of the second press, so it must also mark the button as
    // down.
    if (key && (raw.action == MouseAction::Press || raw.action == MouseAction::DoubleClick))
        g_keyDown[key] = true;
    else if (key && raw.action == MouseAction::Release)
        g_keyDown[key] = false;

    const UINT clientMsg = clientMessage(raw.action, raw.button);

    // Tracking comes before capture and the window search, so moves and the release still reach
    // the held window after the pointer has left it.
    if (CWnd* tracking = nonClientTracking()) {
        deliverNonClient(tracking, clientMsg, raw.screen);
        return;
    }

    CWnd* capture = WindowStack::instance().capture();
    CWnd* target = capture ? capture : CWnd::WindowFromPoint(raw.screen);
    if (raw.action == MouseAction::Wheel) {
        // Wheel messages go to the focus window.
        if (CWnd* focus = WindowStack::instance().focus())
            target = focus;
    }
    if (!target || !inputAllowed(target))
        return;
    const HWND h = target->m_hWnd;
    if (raw.action == MouseAction::Press || raw.action == MouseAction::DoubleClick) {
        activateOnPress(target);
        // Activation may run handlers that destroy the target, so the pointer is fetched again
        // from the handle; the hit test below needs the same care.
        target = CWnd::FromHandle(h);
        if (!target)
            return;
    }

    // A capturing window gets client messages wherever the pointer is, even over its own frame, so
    // it is not hit-tested.
    if (!capture && raw.action != MouseAction::Wheel) {
        const int hit = int(target->SendMessage(WM_NCHITTEST, 0, MAKELPARAM(raw.screen.x, raw.screen.y)));
        target = CWnd::FromHandle(h);
        if (!target)
            return;
        if (hit != HTCLIENT) {
            deliverNonClient(target, clientMsg, raw.screen);
            return;
        }
    }

    MSG msg;
    msg.hwnd = h;
    msg.message = clientMsg;
    msg.pt = raw.screen;
    if (raw.action == MouseAction::Wheel) {
        // The wheel message differs from the others: the delta sits in the high word of wParam and
        // the point stays in screen coordinates.
        msg.wParam = MAKEWPARAM(int(mouseKeyFlags()), raw.wheelDelta);
        msg.lParam = MAKELPARAM(raw.screen.x, raw.screen.y);
    } else {
        CPoint client = raw.screen;
        target->ScreenToClient(&client);
        msg.wParam = mouseKeyFlags();
        msg.lParam = MAKELPARAM(client.x, client.y);
    }
    if (!runPreTranslate(msg))
        dispatchMessage(msg);
}

void trackNonClient(CWnd* wnd)
{
    g_nonClientTracking = wnd ? wnd->m_hWnd : nullptr;
}

CWnd* nonClientTracking()
{
    return CWnd::FromHandle(g_nonClientTracking);
}

// --- keys -----------------------------------------------------------------------------------------------------

void deliverKey(const RawKey& raw)
{
    // Codes beyond the table are not recorded, but their messages are still delivered.
    if (raw.vk < g_keyDown.size()) {
        g_keyDown[raw.vk] = raw.down;
        // The generic modifier codes track their left/right forms.
        if (raw.vk == VK_LSHIFT || raw.vk == VK_RSHIFT)
            g_keyDown[VK_SHIFT] = raw.down;
        if (raw.vk == VK_LCONTROL || raw.vk == VK_RCONTROL)
            g_keyDown[VK_CONTROL] = raw.down;
        if (raw.vk == VK_LMENU || raw.vk == VK_RMENU)
            g_keyDown[VK_MENU] = raw.down;
    }
    CWnd* target = WindowStack::instance().focus();
    if (!target)
        target = WindowStack::instance().active();
    if (!target || !inputAllowed(target))
        return;

    // Must follow the table update above, so that a key pressed while Alt is held counts as a
    // system key.
    const bool system = isSystemKey(raw.vk);
    MSG msg;
    msg.hwnd = target->m_hWnd;
    msg.message = raw.down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
    msg.wParam = raw.vk;
    // These flags form the high word of lParam, above a repeat count of 1. Releasing a key with
    // scan code 0x1E without Alt gives 0x1E | KF_REPEAT | KF_UP = 0xC01E, so lParam is 0xC01E0001.
    DWORD flags = raw.scanCode & 0xFF;
    if (g_keyDown[VK_MENU])
        flags |= KF_ALTDOWN;
    // KF_REPEAT means the key was down before this message, which also holds for a release.
    if (raw.autoRepeat || !raw.down)
        flags |= KF_REPEAT;
    if (!raw.down)
        flags |= KF_UP;
    msg.lParam = LPARAM(DWORD(1) | (flags << 16));
    msg.pt = g_cursor;

    t_keyTranslated = false;
    if (!runPreTranslate(msg))
        dispatchMessage(msg);
    // Characters follow only a key-down that was dispatched, never one the pre-translation swallowed.
    if (!raw.down || !t_keyTranslated || system || raw.text.empty())
        return;
    const QString text = QString::fromStdString(raw.text);
    // Goes by code point, not UTF-16 unit: U+1F600 makes one WM_CHAR with 0x1F600, not two
    // surrogates.
    for (const uint code : text.toUcs4()) {
        MSG ch = msg;
        ch.message = WM_CHAR;
        ch.wParam = WPARAM(code);
        // The handler of the key-down or of an earlier character may have destroyed the window.
        if (!IsWindow(ch.hwnd))
            return;
        if (!runPreTranslate(ch))
            dispatchMessage(ch);
    }
}

// --- the pre-translation chain and dispatch ------------------------------------------------------------------

BOOL runPreTranslate(MSG& msg)
{
    if (CWinApp* app = AfxGetApp())
        return app->PreTranslateMessage(&msg);
    return CWnd::WalkPreTranslateTree(&msg);
}

LRESULT dispatchMessage(const MSG& msg)
{
    // WM_SYSKEYDOWN does not set the flag, so Alt combinations produce no WM_CHAR.
    if (msg.message == WM_KEYDOWN)
        t_keyTranslated = true;
    CWnd* wnd = CWnd::FromHandle(msg.hwnd);
    return wnd ? wnd->SendMessage(msg.message, msg.wParam, msg.lParam) : 0;
}

bool inputAllowed(const CWnd* target)
{
    // The walk ends at the first window without WS_CHILD, so a disabled owner does not block its
    // popup here.
    for (const CWnd* w = target; w; w = (w->GetStyle() & WS_CHILD) ? w->GetParent() : nullptr)
        if (!w->IsWindowEnabled())
            return false;
    return ModalLoop::allowsInputTo(target);
}

// --- Qt adapters ----------------------------------------------------------------------------------------------

void deliverQtMouse(QWidget* source, QMouseEvent* event)
{
    DesktopHost* host = DesktopHost::instance();
    if (!host)
        return;
    // Host coordinates serve as the logical screen; setCursorPos maps the other way.
    const QPoint p = source->mapTo(host, event->position().toPoint());
    RawMouse raw;
    raw.screen = CPoint(p.x(), p.y());
    switch (event->type()) {
    case QEvent::MouseButtonPress: raw.action = MouseAction::Press; break;
    case QEvent::MouseButtonRelease: raw.action = MouseAction::Release; break;
    case QEvent::MouseButtonDblClick: raw.action = MouseAction::DoubleClick; break;
    default: raw.action = MouseAction::Move; break;
    }
    switch (event->button()) {
    case Qt::LeftButton: raw.button = MouseButton::Left; break;
    case Qt::RightButton: raw.button = MouseButton::Right; break;
    case Qt::MiddleButton: raw.button = MouseButton::Middle; break;
    default: raw.button = MouseButton::None; break;
    }
    // Taken from the event because Shift or Ctrl may have changed while another widget had the
    // keyboard.
    g_keyDown[VK_SHIFT] = event->modifiers().testFlag(Qt::ShiftModifier);
    g_keyDown[VK_CONTROL] = event->modifiers().testFlag(Qt::ControlModifier);
    // Accepting keeps Qt from offering the event to the parent widget as well.
    event->accept();
    deliverMouse(raw);
}

void deliverQtWheel(QWidget* source, QWheelEvent* event)
{
    DesktopHost* host = DesktopHost::instance();
    if (!host)
        return;
    const QPoint p = source->mapTo(host, event->position().toPoint());
    RawMouse raw;
    raw.screen = CPoint(p.x(), p.y());
    raw.action = MouseAction::Wheel;
    // Qt reports 120 for a notch of a common wheel, the same as WHEEL_DELTA, so no scaling is
    // needed.
    raw.wheelDelta = event->angleDelta().y();
    event->accept();
    deliverMouse(raw);
}

void deliverQtKey(QKeyEvent* event)
{
    RawKey raw;
    raw.vk = keymap::vkFromQtKey(event->key(), event->modifiers());
    raw.down = event->type() == QEvent::KeyPress;
    raw.autoRepeat = event->isAutoRepeat();
    raw.text = event->text().toStdString();
    raw.scanCode = event->nativeScanCode();
    event->accept();
    // A key without a virtual code but with text goes on with vk 0, so that its characters still
    // arrive.
    if (raw.vk == 0 && raw.text.empty())
        return;
    deliverKey(raw);
}

// --- the gate for native controls -----------------------------------------------------------------------------

namespace {

// Filters events for the whole application; returning true swallows one. The nearest WndWidget or
// FrameWidget above a native control decides through inputAllowed, and a control with neither
// above it is let through.
class InputGate : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        // Qt sends this ahead of a key press to let a widget claim the key, so it is held back as
        // well.
        case QEvent::ShortcutOverride:
            break;
        default:
            return false;
        }
        auto* widget = qobject_cast<QWidget*>(watched);
        // The layer's own widgets check input themselves when they turn it into messages.
        if (!widget || dynamic_cast<WndWidget*>(widget) || dynamic_cast<FrameWidget*>(widget) ||
            dynamic_cast<DesktopHost*>(widget))
            return false;
        for (QWidget* w = widget->parentWidget(); w; w = w->parentWidget()) {
            HWND h = nullptr;
            if (auto* ww = dynamic_cast<WndWidget*>(w))
                h = ww->hwnd();
            else if (auto* fw = dynamic_cast<FrameWidget*>(w))
                h = fw->hwnd();
            else
                continue;
            const CWnd* owner = CWnd::FromHandle(h);
            return owner && !inputAllowed(owner);
        }
        return false;
    }
};

}  // namespace

void installInputGate()
{
    // A call made before the application object exists leaves this null, so a later call can still
    // install the filter.
    static InputGate* gate = nullptr;
    if (gate || !QCoreApplication::instance())
        return;
    gate = new InputGate;
    QCoreApplication::instance()->installEventFilter(gate);
}

// --- cursor and key state -------------------------------------------------------------------------------------

CPoint cursorPos()
{
    return g_cursor;
}

void setCursorPos(CPoint screen)
{
    // Stored first, so GetCursorPos returns the new point even where no real pointer can be moved.
    g_cursor = screen;
    DesktopHost* host = DesktopHost::instance();
    // Moving the real pointer is only possible (and only meaningful) on a real display.
    if (host && QGuiApplication::platformName() != QLatin1String("offscreen") &&
        QGuiApplication::platformName() != QLatin1String("minimal"))
        QCursor::setPos(host->mapToGlobal(QPoint(screen.x, screen.y)));
}

bool isKeyDown(UINT vk)
{
    return vk < g_keyDown.size() && g_keyDown[vk];
}

void setKeyDown(UINT vk, bool down)
{
    if (vk < g_keyDown.size())
        g_keyDown[vk] = down;
}

void resetInputState()
{
    g_keyDown.fill(false);
    g_cursor = CPoint();
    g_nonClientTracking = nullptr;
}

}  // namespace platform

BOOL GetCursorPos(CPoint* lpPoint)
{
    if (!lpPoint)
        return FALSE;
    *lpPoint = platform::cursorPos();
    return TRUE;
}

BOOL SetCursorPos(int x, int y)
{
    platform::setCursorPos(CPoint(x, y));
    return TRUE;
}

short GetKeyState(int nVirtKey)
{
    // As a short, 0x8000 is -32768, so callers may test either the sign or the high bit. The low
    // toggle bit is never set.
    return platform::isKeyDown(UINT(nVirtKey)) ? short(0x8000) : short(0);
}

short GetAsyncKeyState(int vKey)
{
    return GetKeyState(vKey);
}

UINT GetDoubleClickTime()
{
    return platform::kDoubleClickTime;
}
