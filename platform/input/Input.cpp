/*
 * Passes calls from the windowing layer and the program to the dispatcher of the current input
 * layer, which is looked up afresh for each call. Where there is no layer, the dispatcher's part
 * is skipped and an empty or zero result is returned. The window watches, the learner's input
 * watch and the withheld presses are kept here in function statics, so they do not depend on a
 * layer. Synthetic calls queue their input first, then drain the queue at once if they run on an
 * idle UI thread.
 */
#include "Input.h"

#include "CWinApp.h"
#include "CWnd.h"
#include "DesktopHost.h"
#include "InputLayer.h"
#include "MessageSink.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {

// Null before a layer exists and again once it is destroyed, so callers test the result and do not
// keep it.
Dispatcher* dispatcher()
{
    InputLayer* layer = InputLayer::instance();
    return layer ? &layer->dispatcher() : nullptr;
}

// Addresses of the callbacks inside living WindowsWatch objects. The list owns nothing, and the
// address is what identifies a watch.
std::vector<const std::function<void()>*>& watches()
{
    static std::vector<const std::function<void()>*> list;
    return list;
}

bool& watchCallPending()
{
    static bool pending = false;
    return pending;
}

// A burst of changes (a frame built window by window) reaches the watches as one call, after it.
void tellWatchesLater()
{
    if (watches().empty() || watchCallPending())
        return;
    watchCallPending() = true;
    MessageSink::postCall([] {
        // Cleared before the watches run, so that a window change made by a watch posts a new call
        // and is not lost.
        watchCallPending() = false;
        // A watch may end another (a bar that goes) while the list is walked: walk a copy, check each.
        const std::vector<const std::function<void()>*> now = watches();
        // Only the address is compared before the call, so a watch that has ended is never
        // dereferenced. One added during the walk waits for the next call.
        for (const std::function<void()>* watch : now)
            if (std::find(watches().begin(), watches().end(), watch) != watches().end())
                (*watch)();
    });
}

std::function<bool()>& learnerInputWatch()
{
    static std::function<bool()> watch;
    return watch;
}

// The buttons and keys whose press was withheld: their release is withheld too.
std::vector<std::pair<RawInput::Kind, UINT>>& withheldPresses()
{
    static std::vector<std::pair<RawInput::Kind, UINT>> presses;
    return presses;
}

}  // namespace

// Presses already withheld stay recorded when the watch is replaced or removed, so their releases
// are still held back.
void setLearnerInputWatch(std::function<bool()> watch)
{
    learnerInputWatch() = std::move(watch);
}

bool withheldFromWindows(const RawInput& raw)
{
    using Kind = RawInput::Kind;
    const bool button = raw.kind == Kind::ButtonDown || raw.kind == Kind::ButtonUp;
    // Button numbers and key codes can coincide, which is why the kind is stored along with this
    // value.
    const UINT which = button ? UINT(raw.button) : raw.vk;
    if (raw.kind == Kind::ButtonUp || raw.kind == Kind::KeyUp) {
        const auto press = std::pair(raw.kind == Kind::ButtonUp ? Kind::ButtonDown : Kind::KeyDown, which);
        // A held key adds one entry per withheld repeat, and its single release clears them all:
        // after three withheld presses this erases 3 and returns true, and a further release
        // erases 0 and returns false.
        return std::erase(withheldPresses(), press) > 0;
    }
    // The empty watch is ruled out here because calling an empty std::function throws.
    if (raw.synthetic || (raw.kind != Kind::ButtonDown && raw.kind != Kind::KeyDown) || !learnerInputWatch())
        return false;
    // A copy: the watch may remove itself.
    const std::function<bool()> watch = learnerInputWatch();
    if (!watch())
        return false;
    withheldPresses().emplace_back(raw.kind, which);
    return true;
}

WindowsWatch::WindowsWatch(std::function<void()> onChange) : m_onChange(std::move(onChange))
{
    watches().push_back(&m_onChange);
}

WindowsWatch::~WindowsWatch()
{
    // Runs before m_onChange is destroyed, so the list never points at a dead callback.
    std::erase(watches(), &m_onChange);
}

BOOL runPreTranslate(MSG& msg)
{
    if (CWinApp* app = AfxGetApp())
        return app->PreTranslateMessage(&msg);
    return CWnd::WalkPreTranslateTree(&msg);
}

LRESULT dispatchMessage(const MSG& msg)
{
    if (Dispatcher* d = dispatcher())
        return d->dispatchMessage(msg);
    return ::SendMessage(msg.hwnd, msg.message, msg.wParam, msg.lParam);
}

void trackNonClient(CWnd* wnd)
{
    Dispatcher* d = dispatcher();
    if (!d)
        return;
    // A null window ends only a non-client capture; an ordinary capture held at that moment is
    // left alone.
    if (wnd)
        d->setCapture(wnd->m_hWnd, true);
    else if (d->hasNonClientCapture())
        d->releaseCapture();
}

CWnd* nonClientTracking()
{
    Dispatcher* d = dispatcher();
    return d && d->hasNonClientCapture() ? CWnd::FromHandle(d->getCapture()) : nullptr;
}

HWND focusWindow()
{
    Dispatcher* d = dispatcher();
    return d ? d->getFocus() : nullptr;
}

HWND setFocusWindow(HWND hwnd)
{
    // Goes through the layer, not straight to the dispatcher, because the layer also brings the Qt
    // focus into step.
    InputLayer* layer = InputLayer::instance();
    return layer ? layer->setFocus(hwnd) : nullptr;
}

HWND captureWindow()
{
    Dispatcher* d = dispatcher();
    return d ? d->getCapture() : nullptr;
}

HWND setCaptureWindow(HWND hwnd)
{
    Dispatcher* d = dispatcher();
    return d ? d->setCapture(hwnd) : nullptr;
}

void releaseCaptureWindow()
{
    if (Dispatcher* d = dispatcher(); d && d->getCapture())
        d->releaseCapture();
}

void windowsChanged()
{
    if (Dispatcher* d = dispatcher())
        d->windowsChanged();
    // Posted even without a dispatcher, since the watches do not depend on one.
    tellWatchesLater();
}

void windowDestroyed(HWND hwnd)
{
    if (Dispatcher* d = dispatcher())
        d->windowDestroyed(hwnd);
}

void windowDeactivated(HWND topLevel)
{
    if (Dispatcher* d = dispatcher())
        d->windowDeactivated(topLevel);
}

void setWindowCursor(HWND hwnd, int shape)
{
    if (Dispatcher* d = dispatcher())
        d->setWindowCursor(hwnd, shape);
}

void forwardToNativeControl(CWnd& wnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (InputLayer* layer = InputLayer::instance())
        layer->native().forward(wnd, message, wParam, lParam);
}

void drainSyntheticInput()
{
    // The layer clears its posted flag before draining, so input queued from then on can post a
    // new drain.
    if (InputLayer* layer = InputLayer::instance())
        layer->drainSynthetic();
}

}  // namespace platform

namespace {

// Synthetic input queued on the UI thread outside input processing takes effect before the call returns,
// so that the caller reads its own result (GetCursorPos after SetCursorPos); elsewhere it waits its turn.
void dispatchNowWhenIdle(Dispatcher& d)
{
    if (MessageSink::onUiThread() && !d.isDispatching())
        platform::drainSyntheticInput();
}

}  // namespace

BOOL GetCursorPos(CPoint* lpPoint)
{
    if (!lpPoint)
        return FALSE;
    // Without a dispatcher the call still succeeds and reports the origin; only a null pointer
    // fails.
    Dispatcher* d = platform::dispatcher();
    *lpPoint = d ? d->getCursorPos() : CPoint();
    return TRUE;
}

BOOL SetCursorPos(int x, int y)
{
    Dispatcher* d = platform::dispatcher();
    if (!d)
        return FALSE;
    d->setCursorPos(x, y);
    dispatchNowWhenIdle(*d);
    return TRUE;
}

short GetKeyState(int nVirtKey)
{
    Dispatcher* d = platform::dispatcher();
    return d ? d->getKeyState(UINT(nVirtKey)) : short(0);
}

short GetAsyncKeyState(int vKey)
{
    Dispatcher* d = platform::dispatcher();
    return d ? d->getAsyncKeyState(UINT(vKey)) : short(0);
}

UINT GetDoubleClickTime()
{
    return Dispatcher::getDoubleClickTime();
}

BOOL TrackMouseEvent(LPTRACKMOUSEEVENT lpEventTrack)
{
    Dispatcher* d = platform::dispatcher();
    if (!d || !lpEventTrack)
        return FALSE;
    return d->trackMouseEvent(lpEventTrack->hwndTrack, lpEventTrack->dwFlags, lpEventTrack->dwHoverTime) ? TRUE : FALSE;
}

void mouse_event(DWORD dwFlags, DWORD dx, DWORD dy, DWORD dwData, ULONG_PTR)
{
    Dispatcher* d = platform::dispatcher();
    if (!d)
        return;
    if ((dwFlags & MOUSEEVENTF_MOVE) && (dwFlags & MOUSEEVENTF_ABSOLUTE)) {
        // Absolute positions count the screen as 0…65535 on both axes.
        const CSize screen(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
        // On a screen 1920 wide, dx 32768 gives 960 and dx 65535 gives 1919, the last column. The
        // product is taken in 64 bits so that large values do not overflow.
        d->setCursorPos(int((std::int64_t(dx) * screen.cx) / 65536), int((std::int64_t(dy) * screen.cy) / 65536));
        // The position has been used, so the move flags are dropped; otherwise dx and dy would
        // count again as a relative move. Button and wheel flags remain and follow the move in the
        // queue.
        dwFlags &= ~(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE);
    }
    // The casts bring back negative values passed as DWORD: 0xFFFFFFFB becomes -5, a move to the
    // left or a turn the other way.
    d->mouseEvent(dwFlags, int(std::int32_t(dx)), int(std::int32_t(dy)), int(std::int32_t(dwData)));
    dispatchNowWhenIdle(*d);
}

void keybd_event(BYTE bVk, BYTE bScan, DWORD dwFlags, ULONG_PTR)
{
    Dispatcher* d = platform::dispatcher();
    if (!d)
        return;
    d->keybdEvent(bVk, bScan, dwFlags);
    dispatchNowWhenIdle(*d);
}

void setQuestionKeyHook(std::function<void(UINT vk)> hook)
{
    // Without a dispatcher the hook is dropped, not saved for a later one.
    if (Dispatcher* d = platform::dispatcher())
        d->setKeyHook(std::move(hook));
}
