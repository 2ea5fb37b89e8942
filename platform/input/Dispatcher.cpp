#include "Dispatcher.h"

#include "KeyMap.h"

#include <QString>

#include <cstdlib>
#include <utility>
#include <vector>

namespace {

constexpr bool isKeyInput(RawInput::Kind k) { return k == RawInput::Kind::KeyDown || k == RawInput::Kind::KeyUp; }

constexpr UINT buttonVk(MouseButton b)
{
    return b == MouseButton::Left ? VK_LBUTTON : b == MouseButton::Right ? VK_RBUTTON : VK_MBUTTON;
}

constexpr UINT downMessage(MouseButton b)
{
    return b == MouseButton::Left ? WM_LBUTTONDOWN : b == MouseButton::Right ? WM_RBUTTONDOWN : WM_MBUTTONDOWN;
}

constexpr UINT upMessage(MouseButton b)
{
    return b == MouseButton::Left ? WM_LBUTTONUP : b == MouseButton::Right ? WM_RBUTTONUP : WM_MBUTTONUP;
}

constexpr UINT doubleClickMessage(MouseButton b)
{
    return b == MouseButton::Left ? WM_LBUTTONDBLCLK : b == MouseButton::Right ? WM_RBUTTONDBLCLK : WM_MBUTTONDBLCLK;
}

UINT mouseMessageFor(const RawInput& raw)
{
    switch (raw.kind) {
    case RawInput::Kind::ButtonDown: return downMessage(raw.button);
    case RawInput::Kind::ButtonUp: return upMessage(raw.button);
    case RawInput::Kind::Wheel: return WM_MOUSEWHEEL;
    default: return WM_MOUSEMOVE;
    }
}

bool insideRectAround(CPoint anchor, CPoint p, int width, int height)
{
    return std::abs(p.x - anchor.x) <= width / 2 && std::abs(p.y - anchor.y) <= height / 2;
}

// A parent chain longer than this is a cycle in a broken tree, not a real window hierarchy.
constexpr int kMaxChainLength = 64;

}  // namespace

Dispatcher::Dispatcher(WindowTree& tree, Clock clock) : m_tree(tree), m_clock(std::move(clock)) {}

// ---------------------------------------------------------------------------------------------------------------
// Entry points

void Dispatcher::dispatch(const RawInput& raw)
{
    const std::uint32_t time = raw.time.value_or(m_clock());
    if (m_inputBegins)
        m_inputBegins(raw);
    ++m_depth;
    if (isKeyInput(raw.kind))
        dispatchKey(raw, time);
    else
        dispatchMouse(raw, time);
    --m_depth;
    finishInput();
    if (m_inputEnds)
        m_inputEnds(raw);
}

void Dispatcher::drainSyntheticQueue()
{
    // Handlers may queue more input (a replay step answering a message); it runs in the same drain, in order.
    for (auto batch = m_synthetic.takeAll(); !batch.empty(); batch = m_synthetic.takeAll())
        for (const RawInput& raw : batch)
            dispatch(raw);
}

void Dispatcher::processTimers()
{
    ++m_depth;
    dueHoverCheck(m_clock());
    --m_depth;
    finishInput();
}

void Dispatcher::mouseEvent(DWORD flags, int dx, int dy, int data)
{
    // One call may carry several actions; they take effect in this order, as the system's own synthesis does.
    if (flags & MOUSEEVENTF_MOVE)
        m_synthetic.push({.kind = RawInput::Kind::MouseMove, .point = CPoint(dx, dy), .relativeMove = true});
    constexpr struct {
        DWORD flag;
        RawInput::Kind kind;
        MouseButton button;
    } kButtons[] = {
        {MOUSEEVENTF_LEFTDOWN, RawInput::Kind::ButtonDown, MouseButton::Left},
        {MOUSEEVENTF_LEFTUP, RawInput::Kind::ButtonUp, MouseButton::Left},
        {MOUSEEVENTF_RIGHTDOWN, RawInput::Kind::ButtonDown, MouseButton::Right},
        {MOUSEEVENTF_RIGHTUP, RawInput::Kind::ButtonUp, MouseButton::Right},
        {MOUSEEVENTF_MIDDLEDOWN, RawInput::Kind::ButtonDown, MouseButton::Middle},
        {MOUSEEVENTF_MIDDLEUP, RawInput::Kind::ButtonUp, MouseButton::Middle},
    };
    for (const auto& b : kButtons)
        if (flags & b.flag)
            m_synthetic.push({.kind = b.kind, .button = b.button});
    if (flags & MOUSEEVENTF_WHEEL)
        m_synthetic.push({.kind = RawInput::Kind::Wheel, .wheelDelta = data});
}

void Dispatcher::keybdEvent(UINT vk, UINT scanCode, DWORD flags)
{
    m_synthetic.push({.kind = (flags & KEYEVENTF_KEYUP) ? RawInput::Kind::KeyUp : RawInput::Kind::KeyDown,
                      .vk = vk,
                      .scanCode = scanCode,
                      .extended = (flags & KEYEVENTF_EXTENDEDKEY) != 0});
}

void Dispatcher::setCursorPos(int x, int y)
{
    m_synthetic.push(RawInput::moveTo({x, y}));
}

// ---------------------------------------------------------------------------------------------------------------
// Mouse: the rules in the order they apply to one piece of input

void Dispatcher::dispatchMouse(const RawInput& raw, std::uint32_t time)
{
    // A press or wheel turn reported at another point than the cursor's is a move there first.
    if (raw.kind != RawInput::Kind::MouseMove && raw.point && *raw.point != m_cursor) {
        RawInput move = RawInput::moveTo(*raw.point);
        move.synthetic = raw.synthetic;
        dispatchMouse(move, time);
    }
    if (!moveLogicalCursor(raw) && raw.kind == RawInput::Kind::MouseMove)
        return;  // no movement, no message
    if (raw.synthetic && raw.kind == RawInput::Kind::MouseMove && m_followPointer)
        m_followPointer(m_cursor);

    recordButtonState(raw);
    const HWND hit = windowFromPoint(m_cursor);
    noteDragIn(hit, raw, time);
    trackHoverAndLeave(hit, time);

    const HWND target = routeToCaptureOrHit(hit);
    if (!target) {
        if (raw.kind == RawInput::Kind::MouseMove)
            m_lastMoveTarget = nullptr;
        return;  // nothing under the cursor, or a disabled window: the input is discarded
    }
    const UINT baseMessage = mouseMessageFor(raw);
    if (raw.kind == RawInput::Kind::ButtonDown) {
        m_tree.activateOnClick(target);
        if (!m_tree.exists(target))
            return;
    }
    const int area = nonClientArea(target, raw);
    if (!m_capture)
        setCursorForMessage(hit, baseMessage, area);
    if (!m_tree.exists(target))
        return;
    if (area != HTCLIENT || (m_captureNonClient && target == m_capture)) {
        deliverNonClientMessage(target, baseMessage, area, time);
        return;
    }

    UINT message = baseMessage;
    WPARAM extra = 0;
    if (raw.kind == RawInput::Kind::ButtonDown)
        message = promoteToDoubleClick(target, raw.button, time);
    if (raw.kind == RawInput::Kind::Wheel)
        extra = WPARAM(WORD(std::int16_t(raw.wheelDelta))) << 16;
    deliverMouseMessage(target, message, extra, time);
}

bool Dispatcher::moveLogicalCursor(const RawInput& raw)
{
    if (raw.kind != RawInput::Kind::MouseMove || !raw.point)
        return false;
    const CPoint next = raw.relativeMove ? CPoint(m_cursor.x + raw.point->x, m_cursor.y + raw.point->y) : *raw.point;
    if (next == m_cursor)
        return false;
    m_cursor = next;
    return true;
}

void Dispatcher::recordButtonState(const RawInput& raw)
{
    // The button's state is part of the message it causes: GetKeyState(VK_LBUTTON) is down inside WM_LBUTTONDOWN.
    if (raw.kind == RawInput::Kind::ButtonDown)
        m_keys.press(buttonVk(raw.button));
    else if (raw.kind == RawInput::Kind::ButtonUp)
        m_keys.release(buttonVk(raw.button));
}

HWND Dispatcher::windowFromPoint(CPoint screen)
{
    return m_tree.windowFromPoint(screen);
}

HWND Dispatcher::routeToCaptureOrHit(HWND hit) const
{
    // No implicit grab: without an explicit capture, moves and the release go to whatever is under the
    // cursor, so a window created under a held button receives the rest of the gesture.
    return m_capture ? m_capture : hit;
}

void Dispatcher::noteDragIn(HWND hit, const RawInput& raw, std::uint32_t time)
{
    if (raw.button != MouseButton::Left)
        return;
    if (raw.kind == RawInput::Kind::ButtonDown) {
        m_leftPressedIn = hit;
    } else if (raw.kind == RawInput::Kind::ButtonUp) {
        // A window entered with the button held starts its hover wait when the button is released.
        if (m_tracking.window && m_tracking.window != m_leftPressedIn) {
            m_tracking.hoverStart = time;
            m_tracking.hoverAnchor = m_cursor;
        }
        m_leftPressedIn = nullptr;
    }
}

bool Dispatcher::hoverHeldByDragIn() const
{
    return m_tracking.window && m_keys.isDown(VK_LBUTTON) && m_tracking.window != m_leftPressedIn;
}

void Dispatcher::trackHoverAndLeave(HWND hit, std::uint32_t time)
{
    if (!m_tracking.window)
        return;
    if (!m_tree.exists(m_tracking.window)) {
        cancelTracking(false);
        return;
    }
    // While the tracked window holds the capture, leaving it is not reported; it is when the capture ends.
    if (hit != m_tracking.window) {
        if (m_capture != m_tracking.window)
            cancelTracking(m_tracking.leave);
        return;
    }
    if (m_tracking.hover && !insideRectAround(m_tracking.hoverAnchor, m_cursor, kHoverRectWidth, kHoverRectHeight)) {
        m_tracking.hoverAnchor = m_cursor;
        m_tracking.hoverStart = time;
    }
    dueHoverCheck(time);
}

void Dispatcher::dueHoverCheck(std::uint32_t now)
{
    if (!m_tracking.window || !m_tracking.hover || !m_tree.exists(m_tracking.window))
        return;
    if (windowFromPoint(m_cursor) != m_tracking.window)
        return;
    if (hoverHeldByDragIn()) {
        m_tracking.hoverStart = now;
        return;
    }
    const std::uint32_t elapsed = now - m_tracking.hoverStart;
    if (elapsed < m_tracking.hoverTime) {
        if (m_requestWakeUp)
            m_requestWakeUp(m_tracking.hoverTime - elapsed);
        return;
    }
    // One hover per tracking request; the leave request stays until the cursor leaves.
    const HWND window = m_tracking.window;
    m_tracking.hover = false;
    if (!m_tracking.leave)
        m_tracking = {};
    postMessage(window, WM_MOUSEHOVER, m_keys.mouseKeyFlags(), clientPointParam(window, m_cursor));
}

void Dispatcher::cancelTracking(bool sendLeave)
{
    const HWND window = m_tracking.window;
    m_tracking = {};
    if (sendLeave && window && m_tree.exists(window))
        postMessage(window, WM_MOUSELEAVE);
}

bool Dispatcher::trackMouseEvent(HWND hwnd, DWORD flags, DWORD hoverTimeMs)
{
    if (flags & TME_CANCEL) {
        if (m_tracking.window == hwnd) {
            if (flags & TME_HOVER) m_tracking.hover = false;
            if (flags & TME_LEAVE) m_tracking.leave = false;
            if (!m_tracking.hover && !m_tracking.leave) m_tracking = {};
        }
        return true;
    }
    if (!hwnd || !m_tree.exists(hwnd))
        return false;
    // Asking to hear of a leave while the cursor is already elsewhere reports it at once.
    if (windowFromPoint(m_cursor) != hwnd) {
        if (flags & TME_LEAVE)
            postMessage(hwnd, WM_MOUSELEAVE);
        return true;
    }
    if (m_tracking.window != hwnd)
        cancelTracking(m_tracking.leave);
    m_tracking.window = hwnd;
    m_tracking.leave = m_tracking.leave || (flags & TME_LEAVE) != 0;
    if (flags & TME_HOVER) {
        m_tracking.hover = true;
        m_tracking.hoverTime = hoverTimeMs == HOVER_DEFAULT ? kSystemHoverTimeMs : hoverTimeMs;
        m_tracking.hoverStart = m_clock();
        m_tracking.hoverAnchor = m_cursor;
        if (m_requestWakeUp)
            m_requestWakeUp(m_tracking.hoverTime);
    }
    return true;
}

void Dispatcher::setCursorForMessage(HWND hit, UINT message, int area)
{
    if (!hit)
        return;
    // The window's own handler (or the shape it keeps in force) first, then its parents' (a dialog may shape
    // the cursor over its controls), then the class cursor. A class without a cursor leaves the shape last
    // set with SetCursor.
    const LPARAM lParam = MAKELPARAM(area, int(message));
    int depth = 0;
    for (HWND w = hit; w && depth < kMaxChainLength; w = m_tree.parent(w), ++depth) {
        if (!m_tree.exists(w))
            return;
        if (const auto kept = m_windowCursors.find(w); kept != m_windowCursors.end()) {
            setCursor(kept->second);
            return;
        }
        if (m_tree.deliver(w, WM_SETCURSOR, WPARAM(hit), lParam) != 0)
            return;
    }
    if (m_tree.exists(hit))
        if (const int shape = m_tree.classCursor(hit))
            setCursor(shape);
}

int Dispatcher::setCursor(int shape)
{
    const int previous = m_cursorShape;
    if (shape != previous) {
        m_cursorShape = shape;
        if (m_cursorShapeChanged)
            m_cursorShapeChanged(shape);
    }
    return previous;
}

void Dispatcher::setWindowCursor(HWND hwnd, int shape)
{
    if (!hwnd || !m_tree.exists(hwnd))
        return;
    m_windowCursors[hwnd] = shape;
    if (isWithin(routeToCaptureOrHit(windowFromPoint(m_cursor)), hwnd))
        setCursor(shape);
}

UINT Dispatcher::promoteToDoubleClick(HWND target, MouseButton button, std::uint32_t time)
{
    const ClickRecord& last = m_lastClick;
    const bool isDouble = last.window == target && last.button == button && time - last.time <= kDoubleClickTimeMs &&
                          insideRectAround(last.point, m_cursor, kDoubleClickRectWidth, kDoubleClickRectHeight) &&
                          m_tree.wantsDoubleClicks(target);
    if (isDouble) {
        m_lastClick = {};  // the press after a double click starts a new pair
        return doubleClickMessage(button);
    }
    m_lastClick = {.window = target, .button = button, .time = time, .point = m_cursor};
    return downMessage(button);
}

void Dispatcher::deliverMouseMessage(HWND target, UINT message, WPARAM extra, std::uint32_t time)
{
    // The wheel reports the screen point; every other mouse message the point in the target's client area.
    const LPARAM lParam = message == WM_MOUSEWHEEL ? MAKELPARAM(m_cursor.x, m_cursor.y) : clientPointParam(target, m_cursor);
    if (message == WM_MOUSEMOVE)
        m_lastMoveTarget = target;
    preTranslateAndDeliver({.hwnd = target,
                            .message = message,
                            .wParam = m_keys.mouseKeyFlags() | extra,
                            .lParam = lParam,
                            .time = time,
                            .pt = m_cursor});
}

int Dispatcher::nonClientArea(HWND target, const RawInput& raw)
{
    // An ordinary capture gets client messages wherever the cursor is; the wheel has no non-client form.
    if (raw.kind == RawInput::Kind::Wheel || (m_capture && !m_captureNonClient))
        return HTCLIENT;
    return m_tree.nonClientHitTest(target, m_cursor);
}

void Dispatcher::deliverNonClientMessage(HWND target, UINT clientMessage, int area, std::uint32_t time)
{
    // Caption and border input has no double clicks of its own here; the point is in screen coordinates.
    constexpr UINT kNonClientOffset = WM_MOUSEMOVE - WM_NCMOUSEMOVE;
    if (clientMessage == WM_MOUSEMOVE)
        m_lastMoveTarget = target;
    preTranslateAndDeliver({.hwnd = target,
                            .message = clientMessage - kNonClientOffset,
                            .wParam = WPARAM(area),
                            .lParam = MAKELPARAM(m_cursor.x, m_cursor.y),
                            .time = time,
                            .pt = m_cursor});
}

LPARAM Dispatcher::clientPointParam(HWND hwnd, CPoint screen)
{
    const CPoint origin = m_tree.clientOrigin(hwnd);
    return MAKELPARAM(screen.x - origin.x, screen.y - origin.y);
}

// ---------------------------------------------------------------------------------------------------------------
// Capture and windows changing under a still cursor

HWND Dispatcher::setCapture(HWND hwnd, bool nonClient)
{
    const HWND previous = m_capture;
    if (!hwnd || !m_tree.exists(hwnd))
        return previous;
    m_capture = hwnd;
    m_captureNonClient = nonClient;
    if (previous && previous != hwnd && m_tree.exists(previous))
        m_tree.deliver(previous, WM_CAPTURECHANGED, 0, LPARAM(hwnd));
    // Another window taking the mouse ends the tracked window's hover and reports its leave.
    if (m_tracking.window && m_tracking.window != hwnd)
        cancelTracking(m_tracking.leave);
    return previous;
}

bool Dispatcher::releaseCapture()
{
    const HWND previous = m_capture;
    m_capture = nullptr;
    m_captureNonClient = false;
    if (previous && m_tree.exists(previous))
        m_tree.deliver(previous, WM_CAPTURECHANGED, 0, 0);
    // The window under the cursor hears of it with a move, after the current message, as a queued move would.
    if (previous) {
        m_refreshPending = true;
        scheduleDeferredWork();
    }
    return true;
}

void Dispatcher::windowsChanged()
{
    m_refreshPending = true;
    scheduleDeferredWork();
}

void Dispatcher::refreshUnderStillCursor()
{
    const HWND hit = windowFromPoint(m_cursor);
    const std::uint32_t now = m_clock();
    trackHoverAndLeave(hit, now);
    if (!hit) {
        m_lastMoveTarget = nullptr;
        return;
    }
    if (m_capture || hit == m_lastMoveTarget)
        return;
    const int area = m_tree.nonClientHitTest(hit, m_cursor);
    setCursorForMessage(hit, WM_MOUSEMOVE, area);
    if (!m_tree.exists(hit))
        return;
    if (area != HTCLIENT)
        deliverNonClientMessage(hit, WM_MOUSEMOVE, area, now);
    else
        deliverMouseMessage(hit, WM_MOUSEMOVE, 0, now);
}

void Dispatcher::windowDestroyed(HWND hwnd)
{
    if (m_capture == hwnd) {
        m_capture = nullptr;
        m_captureNonClient = false;
    }
    if (m_focus == hwnd) m_focus = nullptr;
    if (m_lastMoveTarget == hwnd) m_lastMoveTarget = nullptr;
    if (m_leftPressedIn == hwnd) m_leftPressedIn = nullptr;
    if (m_lastClick.window == hwnd) m_lastClick = {};
    if (m_tracking.window == hwnd) m_tracking = {};
    m_windowCursors.erase(hwnd);
}

void Dispatcher::windowDeactivated(HWND topLevel)
{
    if (m_tracking.window && isWithin(m_tracking.window, topLevel)) {
        cancelTracking(m_tracking.leave);
        scheduleDeferredWork();
    }
}

bool Dispatcher::isWithin(HWND window, HWND ancestor)
{
    int depth = 0;
    for (HWND w = window; w && depth < kMaxChainLength; w = m_tree.exists(w) ? m_tree.parent(w) : nullptr, ++depth)
        if (w == ancestor)
            return true;
    return false;
}

// ---------------------------------------------------------------------------------------------------------------
// Keys: the rules in the order they apply to one key

void Dispatcher::dispatchKey(const RawInput& raw, std::uint32_t time)
{
    const bool wasDown = m_keys.isDown(KeyStateTable::sidedCode(raw.vk, raw.extended));
    recordKeyState(raw);
    const HWND target = keyTarget();
    if (!target)
        return;
    const MSG msg = makeKeyMessage(raw, target, wasDown, time);
    m_current = msg;
    runKeyHookOnce(msg);
    if (!m_tree.exists(target))
        return;  // the hook's judge moved on and the window is gone: the key dies with it
    const MSG* const outerKey = m_keyBeingTranslated;
    const bool outerDispatched = m_keyDispatchedByHandler;
    m_keyBeingTranslated = &msg;
    m_keyDispatchedByHandler = false;
    const bool delivered = preTranslateAndDeliver(msg);
    const bool dispatchedByHandler = m_keyDispatchedByHandler;
    m_keyBeingTranslated = outerKey;
    m_keyDispatchedByHandler = outerDispatched;
    if ((delivered || dispatchedByHandler) && raw.kind == RawInput::Kind::KeyDown)
        translateToCharacters(raw, msg);
}

LRESULT Dispatcher::dispatchMessage(const MSG& msg)
{
    const MSG* key = m_keyBeingTranslated;
    if (key && msg.hwnd == key->hwnd && msg.message == key->message && msg.wParam == key->wParam)
        m_keyDispatchedByHandler = true;
    return m_tree.exists(msg.hwnd) ? m_tree.deliver(msg.hwnd, msg.message, msg.wParam, msg.lParam) : 0;
}

void Dispatcher::recordKeyState(const RawInput& raw)
{
    // Before anything sees the key: a handler of Delete reads GetKeyState(VK_DELETE) as down.
    if (raw.kind == RawInput::Kind::KeyDown)
        m_keys.press(raw.vk, raw.extended);
    else
        m_keys.release(raw.vk, raw.extended);
}

HWND Dispatcher::keyTarget()
{
    HWND target = m_focus && m_tree.exists(m_focus) ? m_focus : m_tree.activeWindow();
    if (!target || !m_tree.exists(target))
        return nullptr;
    // Keys for a window that may not take input now (disabled, or outside a modal window) are discarded.
    return acceptsInput(target) ? target : nullptr;
}

bool Dispatcher::acceptsInput(HWND window)
{
    int depth = 0;
    for (HWND w = window; w && depth < kMaxChainLength; w = m_tree.parent(w), ++depth)
        if (!m_tree.exists(w) || !m_tree.isEnabled(w))
            return false;
    return true;
}

MSG Dispatcher::makeKeyMessage(const RawInput& raw, HWND target, bool wasDown, std::uint32_t time) const
{
    const bool down = raw.kind == RawInput::Kind::KeyDown;
    const UINT vk = KeyStateTable::genericCode(raw.vk);
    const bool alt = m_keys.isDown(VK_MENU);
    const bool releasingAlt = !down && vk == VK_MENU;
    // Alt combinations and F10 are system keys; with Ctrl also held they are ordinary keys again.
    const bool system = !m_keys.isDown(VK_CONTROL) && (alt || releasingAlt || vk == VK_F10);
    const UINT message = down ? (system ? WM_SYSKEYDOWN : WM_KEYDOWN) : (system ? WM_SYSKEYUP : WM_KEYUP);
    const bool extended = raw.extended || raw.vk == VK_RCONTROL || raw.vk == VK_RMENU;
    const DWORD lParam = 1u | ((raw.scanCode & 0xFFu) << 16) | (extended ? 1u << 24 : 0u) |
                         ((alt || releasingAlt) && system ? 1u << 29 : 0u) | (wasDown ? 1u << 30 : 0u) |
                         (down ? 0u : 1u << 31);
    return {.hwnd = target, .message = message, .wParam = vk, .lParam = LPARAM(lParam), .time = time, .pt = m_cursor};
}

void Dispatcher::runKeyHookOnce(const MSG& msg)
{
    // Here, once per key press (auto-repeat included), before any window's pre-translation: whoever then
    // consumes the key, moves the focus or edits text, the question's judge has seen it exactly once, with the
    // same view the windows get.
    if (m_keyHook && (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN))
        m_keyHook(UINT(msg.wParam));
}

void Dispatcher::translateToCharacters(const RawInput& raw, const MSG& keyDown)
{
    std::u32string characters;
    if (raw.text) {
        characters = QString::fromStdString(*raw.text).toStdU32String();
    } else {
        const bool control = m_keys.isDown(VK_CONTROL), alt = m_keys.isDown(VK_MENU);
        if (!(control && alt))
            if (const char32_t c = keymap::characterForVk(KeyStateTable::genericCode(raw.vk), m_keys.isDown(VK_SHIFT),
                                                          m_keys.isToggled(VK_CAPITAL), control))
                characters.push_back(c);
    }
    const UINT message = keyDown.message == WM_SYSKEYDOWN ? WM_SYSCHAR : WM_CHAR;
    for (const char32_t c : characters) {
        if (!m_tree.exists(keyDown.hwnd))
            return;
        MSG charMsg = keyDown;
        charMsg.message = message;
        charMsg.wParam = WPARAM(c);
        preTranslateAndDeliver(charMsg);
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Focus

HWND Dispatcher::setFocus(HWND hwnd)
{
    const HWND previous = m_focus;
    if (hwnd == previous)
        return previous;
    if (hwnd && (!m_tree.exists(hwnd) || !m_tree.isEnabled(hwnd)))
        return nullptr;
    m_focus = hwnd;
    if (previous && m_tree.exists(previous))
        m_tree.deliver(previous, WM_KILLFOCUS, WPARAM(hwnd), 0);
    // The loser's handler may already have moved the focus on.
    if (hwnd && m_focus == hwnd && m_tree.exists(hwnd))
        m_tree.deliver(hwnd, WM_SETFOCUS, WPARAM(previous), 0);
    return previous;
}

HWND Dispatcher::getNextDlgTabItem(HWND dialog, HWND control, bool previous)
{
    const std::vector<HWND> items = m_tree.childrenInTabOrder(dialog);
    const int count = int(items.size());
    if (count == 0)
        return nullptr;
    int start = -1;
    for (int i = 0; i < count; ++i)
        if (items[size_t(i)] == control)
            start = i;
    if (start < 0)
        start = previous ? 0 : count - 1;
    const int step = previous ? count - 1 : 1;
    for (int n = 1, i = (start + step) % count; n <= count; ++n, i = (i + step) % count) {
        const HWND w = items[size_t(i)];
        if (m_tree.exists(w) && m_tree.isVisible(w) && m_tree.isEnabled(w) && (m_tree.style(w) & WS_TABSTOP))
            return w;
    }
    return control;
}

// ---------------------------------------------------------------------------------------------------------------
// Shared steps

bool Dispatcher::runPreTranslateChain(MSG& msg)
{
    if (m_tree.appPreTranslate(msg))
        return true;
    // The chain is taken before anyone runs: a handler may destroy windows of it, which are then skipped.
    std::vector<HWND> chain;
    for (HWND w = msg.hwnd; w && m_tree.exists(w) && int(chain.size()) < kMaxChainLength;) {
        chain.push_back(w);
        const HWND parent = m_tree.parent(w);
        w = parent ? parent : m_tree.owner(w);
    }
    for (HWND w : chain)
        if (m_tree.exists(w) && m_tree.preTranslate(w, msg))
            return true;
    return false;
}

bool Dispatcher::preTranslateAndDeliver(MSG msg)
{
    m_current = msg;
    if (runPreTranslateChain(msg) || !m_tree.exists(msg.hwnd))
        return false;
    m_tree.deliver(msg.hwnd, msg.message, msg.wParam, msg.lParam);
    return true;
}

void Dispatcher::postMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    m_posted.push_back({.hwnd = hwnd, .message = message, .wParam = wParam, .lParam = lParam, .time = m_clock(), .pt = m_cursor});
    scheduleDeferredWork();
}

void Dispatcher::scheduleDeferredWork()
{
    // Inside input processing the work runs when the input is done; otherwise the windowing layer is asked
    // to call processTimers() soon, so nothing runs inside the caller's own handler.
    if (m_depth == 0 && m_requestWakeUp)
        m_requestWakeUp(0);
}

void Dispatcher::finishInput()
{
    // What the input caused — hover and leave notices, the move after windows changed under the cursor —
    // arrives after the input itself, as queued messages do.
    for (;;) {
        ++m_depth;
        if (!m_posted.empty()) {
            const MSG msg = m_posted.front();
            m_posted.pop_front();
            if (m_tree.exists(msg.hwnd))
                preTranslateAndDeliver(msg);
        } else if (m_refreshPending) {
            m_refreshPending = false;
            refreshUnderStillCursor();
        } else {
            --m_depth;
            return;
        }
        --m_depth;
    }
}
