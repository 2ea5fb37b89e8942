#pragma once
// How input reaches windows, as functions of the windowing layer and the program. The work is done by the
// desktop host's input dispatcher (Dispatcher.h, owned by InputLayer): every Qt mouse and key event of the
// host's widgets and every synthetic input goes through it, and it alone keeps the focus, the capture, the
// logical cursor and the key state. Without a host these functions answer "nothing": no focus, no capture,
// keys up, cursor at the origin.
//
// Native Qt controls placed inside windows (line edits, web views …) receive their input from the layer:
// a mouse or key message that reaches a window's default handling (CWnd::DefWindowProc) is given to the
// window's native control under the point or holding the keyboard focus; a key press collects its
// characters (WM_CHAR) and goes to the control as one Qt key event after the message path, so a key that
// the pre-translation chain or a handler consumed never reaches the control.
#include "InputTypes.h"

#include <functional>

class CWnd;

namespace platform {

// Kept for callers that name the button through the layer's namespace.
using MouseButton = ::MouseButton;

// The pre-translation chain of the framework: the application's PreTranslateMessage, whose base version
// walks the target and its parents/owners; TRUE = the message was consumed.
BOOL runPreTranslate(MSG& msg);
// Dispatches a message from inside the pre-translation chain (a dialog handling its keys itself); a
// key-down dispatched this way is still followed by its WM_CHAR.
LRESULT dispatchMessage(const MSG& msg);

// While a caption box is held or a window is moved by its caption, mouse input goes to that window as
// WM_NC… messages (a non-client capture).
void trackNonClient(CWnd* wnd);
CWnd* nonClientTracking();

// Focus and capture, as the dispatcher keeps them (WindowStack and the API functions come here).
HWND focusWindow();
HWND setFocusWindow(HWND hwnd);  // returns the previous focus; refuses windows that may not take input
HWND captureWindow();
HWND setCaptureWindow(HWND hwnd);
void releaseCaptureWindow();

// What the windowing layer reports to the dispatcher.
void windowsChanged();           // shown, hidden, moved, restacked, enabled or disabled
void windowDestroyed(HWND hwnd);
void windowDeactivated(HWND topLevel);

// Tells its holder, on the UI thread once the change in hand is over (one call for a burst of them), that
// windows were shown, hidden, moved or restacked: for a window that keeps its place in step with the
// screen, such as a floating bar that keeps out of the learner's way. Watches stop with their objects.
class WindowsWatch {
public:
    explicit WindowsWatch(std::function<void()> onChange);
    ~WindowsWatch();
    WindowsWatch(const WindowsWatch&) = delete;
    WindowsWatch& operator=(const WindowsWatch&) = delete;

private:
    std::function<void()> m_onChange;
};

// The shape a window keeps in force over itself and its children (the cross of a drawing overlay); the
// dispatcher owns the shape, so nothing else sets one. Without a host there is no cursor to shape.
void setWindowCursor(HWND hwnd, int shape);

// A window's default handling of mouse and key messages: its native control takes them (see above).
void forwardToNativeControl(CWnd& wnd, UINT message, WPARAM wParam, LPARAM lParam);

// What plays on its own on the screen (a demonstration) hears of the learner's own input: `watch` sees each
// real button press and key press (never synthetic input, never a move) before any window does; when it
// answers true that press and the release that belongs to it go no further. One watch at a time; an empty
// function removes it.
void setLearnerInputWatch(std::function<bool()> watch);
// The input layer asks this of each real input: true when it is withheld.
bool withheldFromWindows(const RawInput& raw);

// Dispatches the synthetic input queued so far (UI thread); the layer also does it on its own soon after
// each queued input.
void drainSyntheticInput();

}  // namespace platform

// The logical cursor and key state as of the message being processed.
BOOL GetCursorPos(CPoint* lpPoint);
// Any thread. Moves the logical cursor (through the synthetic input queue: the window under the new
// point gets its WM_MOUSEMOVE) and the real pointer where the platform allows. On the UI thread outside
// input processing the move is dispatched before the call returns.
BOOL SetCursorPos(int x, int y);
short GetKeyState(int nVirtKey);
short GetAsyncKeyState(int vKey);
UINT GetDoubleClickTime();

struct TRACKMOUSEEVENT {
    DWORD cbSize { sizeof(TRACKMOUSEEVENT) };
    DWORD dwFlags { 0 };
    HWND hwndTrack { nullptr };
    DWORD dwHoverTime { HOVER_DEFAULT };
};
using LPTRACKMOUSEEVENT = TRACKMOUSEEVENT*;
BOOL TrackMouseEvent(LPTRACKMOUSEEVENT lpEventTrack);
inline BOOL _TrackMouseEvent(LPTRACKMOUSEEVENT lpEventTrack) { return TrackMouseEvent(lpEventTrack); }

// Input synthesis, from any thread: queued in order and dispatched on the UI thread exactly as real input.
// mouse_event: MOUSEEVENTF_MOVE moves by (dx, dy), or to (dx, dy) in 0…65535 screen units with
// MOUSEEVENTF_ABSOLUTE; button flags act at the cursor; MOUSEEVENTF_WHEEL turns by dwData.
// keybd_event: KEYEVENTF_KEYUP for a release, KEYEVENTF_EXTENDEDKEY for the right-hand Ctrl/Alt; the
// characters are those of the US layout. dwExtraInfo is accepted and ignored.
constexpr DWORD MOUSEEVENTF_ABSOLUTE = 0x8000;
void mouse_event(DWORD dwFlags, DWORD dx, DWORD dy, DWORD dwData, ULONG_PTR dwExtraInfo);
void keybd_event(BYTE bVk, BYTE bScan, DWORD dwFlags, ULONG_PTR dwExtraInfo);

// The current question's key hook. The dispatcher calls it exactly once per key press (WM_KEYDOWN or
// WM_SYSKEYDOWN, auto-repeat included) with the virtual-key code, before any window's pre-translation and
// whether or not a window or native control then consumes the key; key releases do not call it. The hook
// runs on the UI thread; it may destroy windows (the key then goes no further). An empty function removes
// it. The hook belongs to the host's dispatcher: a new host starts without one.
void setQuestionKeyHook(std::function<void(UINT vk)> hook);
