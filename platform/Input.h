#pragma once
// How input enters the message path. Every Qt mouse and key event of the layer's widgets comes through
// here (and only here), so that a fuller dispatcher can replace these few functions later.
//
// Mouse: the message goes to the capture window, else to the window under the point
// (WindowStack::windowFromPoint), in its client coordinates with MK_ flags; a press first activates the
// target's top-level window. Points in a window's frame become WM_NC… messages with the hit-test code.
// Keys: the message goes to the focus window (else the active window); Alt combinations and F10 are
// WM_SYSKEYDOWN/UP. A key-down that was dispatched (not swallowed by pre-translation) is followed by
// WM_CHAR for each character it typed.
// Every message first passes the pre-translation chain: the application's PreTranslateMessage (whose
// default walks the target and its parents/owners), stopping at the first TRUE. Input to a window that is
// disabled, or outside the innermost modal window, is dropped.
#include "Messages.h"

#include <string>

class CWnd;
class QKeyEvent;
class QMouseEvent;
class QWheelEvent;
class QWidget;

namespace platform {

enum class MouseAction { Move, Press, Release, DoubleClick, Wheel };
enum class MouseButton { None, Left, Right, Middle };

struct RawMouse {
    CPoint screen;
    MouseAction action { MouseAction::Move };
    MouseButton button { MouseButton::None };
    int wheelDelta { 0 };
};

struct RawKey {
    UINT vk { 0 };
    bool down { true };
    bool autoRepeat { false };
    std::string text {};   // UTF-8 characters the key typed (for WM_CHAR)
    UINT scanCode { 0 };
};

void deliverMouse(const RawMouse& raw);
void deliverKey(const RawKey& raw);

// Qt adapters used by the layer's widgets.
void deliverQtMouse(QWidget* source, QMouseEvent* event);
void deliverQtWheel(QWidget* source, QWheelEvent* event);
void deliverQtKey(QKeyEvent* event);

// The pre-translation chain; TRUE = the message was consumed.
BOOL runPreTranslate(MSG& msg);
// Dispatches a message to its window; a key-down dispatched this way counts as translated (its WM_CHAR
// follows), which is what a dialog's own key handling uses.
LRESULT dispatchMessage(const MSG& msg);

// While a caption box is held or a window is moved by its caption, mouse input goes to that window as
// WM_NC… messages (the original platform runs a tracking loop for this).
void trackNonClient(CWnd* wnd);
CWnd* nonClientTracking();

// True when input may reach `target` (enabled up its parent chain, inside the innermost modal window).
bool inputAllowed(const CWnd* target);

// Blocks Qt input to native controls of windows that may not receive input now.
void installInputGate();

// The logical cursor and the key-state table.
CPoint cursorPos();
void setCursorPos(CPoint screen);
bool isKeyDown(UINT vk);
void setKeyDown(UINT vk, bool down);
void resetInputState();

}  // namespace platform

BOOL GetCursorPos(CPoint* lpPoint);
BOOL SetCursorPos(int x, int y);
short GetKeyState(int nVirtKey);
short GetAsyncKeyState(int vKey);
UINT GetDoubleClickTime();
