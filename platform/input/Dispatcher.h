#pragma once
// Turns raw input into window messages with the rules the windows code relies on: routing without
// implicit grab, capture, double clicks, hover and leave tracking, the logical cursor and key state, system
// keys, the pre-translation chain, the key hook and character translation, focus and cursor shapes.
// Lives on the UI thread; only the synthetic entry points may be called from other threads.
#include "InputTypes.h"
#include "KeyStateTable.h"
#include "SyntheticInputQueue.h"
#include "WindowTree.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <unordered_map>
#include <utility>

class Dispatcher {
public:
    using Clock = std::function<std::uint32_t()>;  // milliseconds
    using KeyHook = std::function<void(UINT vk)>;

    Dispatcher(WindowTree& tree, Clock clock);

    // Input
    void dispatch(const RawInput& raw);
    void drainSyntheticQueue();  // UI thread: dispatch every queued synthetic input in order
    // Delivers a hover that became due without input; the windowing layer calls it when a requested wake-up
    // comes due (see setWakeUpRequest), or whenever its clock advances.
    void processTimers();

    // Synthetic input, from any thread: the same path real input takes.
    void mouseEvent(DWORD flags, int dx = 0, int dy = 0, int data = 0);
    void keybdEvent(UINT vk, UINT scanCode = 0, DWORD flags = 0);
    void setCursorPos(int x, int y);
    void setSyntheticWakeUp(std::function<void()> wakeUp) { m_synthetic.setWakeUp(std::move(wakeUp)); }
    bool hasQueuedSyntheticInput() const { return !m_synthetic.empty(); }
    bool isDispatching() const { return m_depth > 0; }
    // Called around each piece of input the dispatcher processes (real or synthetic), innermost last.
    void setInputBoundaries(std::function<void(const RawInput&)> begin, std::function<void(const RawInput&)> end)
    {
        m_inputBegins = std::move(begin);
        m_inputEnds = std::move(end);
    }

    // Mouse
    CPoint getCursorPos() const { return m_cursor; }
    // The window mouse input at the point goes to (the window tree's one hit test).
    HWND windowFromPoint(CPoint screen);
    // A non-client capture (a caption box held, a window moved by its caption) gets every mouse message in
    // its WM_NC… form with the hit-test code of the point, as the system's own tracking loop delivers them.
    HWND setCapture(HWND hwnd, bool nonClient = false);
    bool hasNonClientCapture() const { return m_capture && m_captureNonClient; }
    bool releaseCapture();
    HWND getCapture() const { return m_capture; }
    bool trackMouseEvent(HWND hwnd, DWORD flags, DWORD hoverTimeMs = HOVER_DEFAULT);
    static UINT getDoubleClickTime() { return kDoubleClickTimeMs; }

    // Keyboard and focus
    std::int16_t getKeyState(UINT vk) const { return m_keys.getKeyState(vk); }
    std::int16_t getAsyncKeyState(UINT vk) { return m_keys.getAsyncKeyState(vk); }
    HWND setFocus(HWND hwnd);
    HWND getFocus() const { return m_focus; }
    HWND getNextDlgTabItem(HWND dialog, HWND control, bool previous);
    void setKeyHook(KeyHook hook) { m_keyHook = std::move(hook); }
    // A pre-translation handler that dispatches the message itself (a dialog's key handling): the message
    // is delivered, and a key-down dispatched this way is translated into its characters as usual.
    LRESULT dispatchMessage(const MSG& msg);

    // Cursor shape
    int setCursor(int shape);
    int cursorShape() const { return m_cursorShape; }
    // A shape a window keeps in force over itself and its children, as one whose class cursor was cleared
    // keeps the shape last set: the window answers WM_SETCURSOR with it until the next change. Shown at once
    // when the mouse's messages go to the window (or one of its children) now.
    void setWindowCursor(HWND hwnd, int shape);
    void setCursorShapeChanged(std::function<void(int shape)> changed) { m_cursorShapeChanged = std::move(changed); }

    // The message being processed (GetCurrentMessage / GetMessageTime / GetMessagePos).
    const MSG& currentMessage() const { return m_current; }

    // What the windowing layer reports: windows shown, hidden, moved or restacked (under a still cursor the
    // window beneath may change); a window destroyed; a top-level window deactivated.
    void windowsChanged();
    void windowDestroyed(HWND hwnd);
    void windowDeactivated(HWND topLevel);

    // Synthetic moves ask the real pointer to follow; the windowing layer moves it where the platform allows.
    void setPointerFollower(std::function<void(CPoint)> follow) { m_followPointer = std::move(follow); }
    // Asks to be woken (processTimers) after the given delay for a pending hover.
    void setWakeUpRequest(std::function<void(std::uint32_t delayMs)> request) { m_requestWakeUp = std::move(request); }

private:
    struct ClickRecord {
        HWND window { nullptr };
        MouseButton button { MouseButton::Left };
        std::uint32_t time { 0 };
        CPoint point;
    };
    struct HoverTracking {
        HWND window { nullptr };
        bool leave { false };
        bool hover { false };
        std::uint32_t hoverTime { kSystemHoverTimeMs };
        std::uint32_t hoverStart { 0 };
        CPoint hoverAnchor;
    };

    // Mouse rules, in the order they apply
    void dispatchMouse(const RawInput& raw, std::uint32_t time);
    bool moveLogicalCursor(const RawInput& raw);
    void recordButtonState(const RawInput& raw);
    HWND routeToCaptureOrHit(HWND hit) const;
    void trackHoverAndLeave(HWND hit, std::uint32_t time);
    void noteDragIn(HWND hit, const RawInput& raw, std::uint32_t time);
    bool hoverHeldByDragIn() const;
    void setCursorForMessage(HWND hit, UINT message, int area = HTCLIENT);
    UINT promoteToDoubleClick(HWND target, MouseButton button, std::uint32_t time);
    void deliverMouseMessage(HWND target, UINT message, WPARAM extra, std::uint32_t time);
    int nonClientArea(HWND target, const RawInput& raw);
    void deliverNonClientMessage(HWND target, UINT clientMessage, int area, std::uint32_t time);

    // Key rules, in the order they apply
    void dispatchKey(const RawInput& raw, std::uint32_t time);
    void recordKeyState(const RawInput& raw);
    HWND keyTarget();
    bool acceptsInput(HWND window);
    MSG makeKeyMessage(const RawInput& raw, HWND target, bool wasDown, std::uint32_t time) const;
    void runKeyHookOnce(const MSG& msg);
    void translateToCharacters(const RawInput& raw, const MSG& keyDown);

    // Shared steps
    bool runPreTranslateChain(MSG& msg);
    bool preTranslateAndDeliver(MSG msg);
    void postMessage(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    void finishInput();
    void scheduleDeferredWork();
    bool isWithin(HWND window, HWND ancestor);
    void cancelTracking(bool sendLeave);
    void dueHoverCheck(std::uint32_t now);
    void refreshUnderStillCursor();
    LPARAM clientPointParam(HWND hwnd, CPoint screen);

    WindowTree& m_tree;
    Clock m_clock;
    KeyStateTable m_keys;
    SyntheticInputQueue m_synthetic;

    CPoint m_cursor;
    HWND m_capture { nullptr };
    bool m_captureNonClient { false };
    HWND m_focus { nullptr };
    HWND m_lastMoveTarget { nullptr };  // the window that last received WM_MOUSEMOVE
    HWND m_leftPressedIn { nullptr };   // the window under the cursor when the left button went down
    ClickRecord m_lastClick;
    HoverTracking m_tracking;
    KeyHook m_keyHook;
    const MSG* m_keyBeingTranslated { nullptr };  // the key-down whose pre-translation is running
    bool m_keyDispatchedByHandler { false };
    std::function<void(const RawInput&)> m_inputBegins, m_inputEnds;
    int m_cursorShape { IDC_ARROW };
    std::unordered_map<HWND, int> m_windowCursors;  // shapes kept in force by windows (setWindowCursor)
    std::function<void(int)> m_cursorShapeChanged;
    std::function<void(CPoint)> m_followPointer;
    std::function<void(std::uint32_t)> m_requestWakeUp;
    std::deque<MSG> m_posted;
    MSG m_current;
    bool m_refreshPending { false };  // the window under a still cursor must be looked at again
    int m_depth { 0 };                // input being processed (nested when a handler runs a modal loop)
};
