/*
 * Plays mouse, key and text actions into the host and looks windows up again for the test to
 * check. An action either goes to qtinput as it stands or is wrapped in a lambda that synthesize
 * runs, here or on a worker thread, depending on m_route. The larger actions (click, drag, key
 * combinations, typing) are built from the small ones, so posted messages are delivered between
 * their steps as well as at the end. The lookups share one depth-first walk that starts from
 * WindowStack's top-level list.
 */
#include "UiDriver.h"

#include "DesktopHost.h"
#include "Input.h"
#include "KeyMap.h"
#include "MessageSink.h"
#include "QtInput.h"
#include "WindowStack.h"

#include <QCoreApplication>

#include <thread>

namespace testsupport {

namespace {

// Any button other than left and right counts as the middle one, here and in upFlag.
DWORD downFlag(MouseButton b)
{
    return b == MouseButton::Left ? MOUSEEVENTF_LEFTDOWN : b == MouseButton::Right ? MOUSEEVENTF_RIGHTDOWN : MOUSEEVENTF_MIDDLEDOWN;
}

DWORD upFlag(MouseButton b)
{
    return b == MouseButton::Left ? MOUSEEVENTF_LEFTUP : b == MouseButton::Right ? MOUSEEVENTF_RIGHTUP : MOUSEEVENTF_MIDDLEUP;
}

// The generic code and the extended flag keybd_event takes for a left/right code.
std::pair<BYTE, DWORD> keybdCode(UINT vk)
{
    // Only right Ctrl and right Alt are translated; every other code passes unchanged, cut to its
    // low eight bits.
    switch (vk) {
    case VK_RCONTROL: return {BYTE(VK_CONTROL), KEYEVENTF_EXTENDEDKEY};
    case VK_RMENU: return {BYTE(VK_MENU), KEYEVENTF_EXTENDEDKEY};
    default: return {BYTE(vk), 0};
    }
}

struct UsKey {
    UINT vk { 0 };
    bool shift { false };
};

// The US-layout key that types `c`, found by asking the layout itself.
std::optional<UsKey> usKeyFor(char32_t c)
{
    // The unshifted layer is searched first, so Shift is used only where it is needed: 'A' matches
    // nothing there and comes back as key 0x41 with shift. The keypad range is skipped because its
    // codes come before the punctuation keys: VK_SUBTRACT (0x6D) would be tried before
    // VK_OEM_MINUS (0xBD).
    for (bool shift : {false, true})
        for (UINT vk = 1; vk < 0xE0; ++vk)
            if (!(vk >= VK_NUMPAD0 && vk <= VK_DIVIDE) && keymap::characterForVk(vk, shift, false, false) == c)
                return UsKey {vk, shift};
    return std::nullopt;
}

}  // namespace

void UiDriver::settle()
{
    MessageSink::deliverPosted();
}

// The worker is joined before the queue is drained, so everything the calls queued is there to
// dispatch, and whatever they capture need only live until this returns.
void UiDriver::synthesize(const std::function<void()>& calls)
{
    if (m_route == InputRoute::SyntheticFromWorker) {
        std::thread worker(calls);
        worker.join();
        platform::drainSyntheticInput();
    } else {
        calls();
    }
    settle();
}

void UiDriver::moveTo(CPoint screen)
{
    if (m_route == InputRoute::QtEvents) {
        qtinput::moveTo(screen);
        settle();
        return;
    }
    synthesize([screen] { SetCursorPos(screen.x, screen.y); });
}

void UiDriver::press(CPoint screen, MouseButton button)
{
    if (m_route == InputRoute::QtEvents) {
        qtinput::press(screen, button);
        settle();
        return;
    }
    // The cursor is placed first because a button event without a move flag acts where the cursor
    // stands; the zero coordinates are ignored.
    synthesize([screen, button] {
        SetCursorPos(screen.x, screen.y);
        mouse_event(downFlag(button), 0, 0, 0, 0);
    });
}

void UiDriver::release(CPoint screen, MouseButton button)
{
    if (m_route == InputRoute::QtEvents) {
        qtinput::release(screen, button);
        settle();
        return;
    }
    synthesize([screen, button] {
        SetCursorPos(screen.x, screen.y);
        mouse_event(upFlag(button), 0, 0, 0, 0);
    });
}

void UiDriver::click(CPoint screen, MouseButton button)
{
    press(screen, button);
    release(screen, button);
}

void UiDriver::dblclick(CPoint screen)
{
    // Two clicks at one instant of the manual clock: the dispatcher makes the second press a double click.
    click(screen);
    click(screen);
}

void UiDriver::drag(CPoint from, CPoint to, int steps)
{
    moveTo(from);
    press(from);
    // A count of zero or less still gives one move, so the pointer reaches `to` with the button
    // held.
    steps = std::max(steps, 1);
    // Multiplying before dividing keeps the integer steps on the line and makes the last one land
    // exactly on `to`: from (10, 10) to (90, 40) in 4 steps gives (30, 17), (50, 25), (70, 32),
    // (90, 40).
    for (int i = 1; i <= steps; ++i)
        moveTo(CPoint(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps));
    release(to);
}

void UiDriver::wheel(CPoint screen, int delta)
{
    if (m_route == InputRoute::QtEvents) {
        qtinput::wheel(screen, delta);
        settle();
        return;
    }
    synthesize([screen, delta] {
        SetCursorPos(screen.x, screen.y);
        // A negative delta wraps to its two's complement, -120 becoming 0xFFFFFF88, which is how
        // mouse_event takes a backward turn.
        mouse_event(MOUSEEVENTF_WHEEL, 0, 0, DWORD(delta), 0);
    });
}

void UiDriver::keyDown(UINT vk)
{
    if (m_route == InputRoute::QtEvents) {
        qtinput::keyDown(vk);
        settle();
        return;
    }
    const auto [code, flags] = keybdCode(vk);
    // Copied by name: clang before 16 cannot capture a structured binding, and the sanitizer build uses clang.
    synthesize([code = code, flags = flags] { keybd_event(code, 0, flags, 0); });
}

void UiDriver::keyUp(UINT vk)
{
    if (m_route == InputRoute::QtEvents) {
        qtinput::keyUp(vk);
        settle();
        return;
    }
    const auto [code, flags] = keybdCode(vk);
    // The extended flag is kept beside KEYUP, so the release names the same side as the press did.
    synthesize([code = code, flags = flags] { keybd_event(code, 0, flags | KEYEVENTF_KEYUP, 0); });
}

void UiDriver::key(UINT vk)
{
    keyDown(vk);
    keyUp(vk);
}

void UiDriver::keyCombo(std::initializer_list<UINT> keys)
{
    for (UINT vk : keys)
        keyDown(vk);
    for (auto it = std::rbegin(keys); it != std::rend(keys); ++it)
        keyUp(*it);
}

void UiDriver::typeCharacter(char32_t c)
{
    if (const std::optional<UsKey> k = usKeyFor(c)) {
        if (k->shift)
            keyDown(VK_SHIFT);
        key(k->vk);
        if (k->shift)
            keyUp(VK_SHIFT);
        return;
    }
    // No key of the layout types it: the character arrives as an input method would hand it over.
    const std::string text = QString::fromStdU32String(std::u32string(1, c)).toStdString();
    // Sent through Qt whatever m_route says; code 0 stands for no key, and only the text carries
    // the character.
    qtinput::keyDown(0, text);
    qtinput::keyUp(0);
    settle();
}

void UiDriver::type(const std::string& utf8)
{
    // Going by code points keeps a character outside the basic plane whole instead of typing its
    // two surrogates.
    for (const char32_t c : QString::fromStdString(utf8).toStdU32String())
        typeCharacter(c);
}

// --- finding and reading ---------------------------------------------------------------------------------------

void UiDriver::forEachWindow(const std::function<bool(CWnd&)>& visit) const
{
    // A window is visited before its children, and the first visit that returns true ends the
    // whole walk.
    std::function<bool(CWnd&)> walk = [&](CWnd& w) {
        if (visit(w))
            return true;
        for (CWnd* child : w.GetChildWindows())
            if (walk(*child))
                return true;
        return false;
    };
    // The loop runs over its own copy of the list, so restacking during a visit does not disturb
    // it; a visitor must not destroy windows, though.
    for (CWnd* top : std::vector<CWnd*>(WindowStack::instance().topLevelFrontToBack()))
        if (walk(*top))
            return;
}

// Gives the first match in walk order, or null. Only WS_CHILD windows count, and with `parent`
// given only its direct children do, not deeper descendants.
CWnd* UiDriver::findById(int id, const CWnd* parent) const
{
    CWnd* found = nullptr;
    forEachWindow([&](CWnd& w) {
        const bool child = (w.GetStyle() & WS_CHILD) != 0;
        if (child && w.GetDlgCtrlID() == id && (!parent || w.GetParent() == parent))
            found = &w;
        return found != nullptr;
    });
    return found;
}

// The caption must match exactly; an empty one finds the first window without text.
CWnd* UiDriver::findByCaption(const std::string& caption) const
{
    CWnd* found = nullptr;
    forEachWindow([&](CWnd& w) {
        if (w.GetWindowText() == caption)
            found = &w;
        return found != nullptr;
    });
    return found;
}

std::vector<UiDriver::Shown> UiDriver::visibleWindows() const
{
    std::vector<Shown> shown;
    std::function<void(CWnd&, int)> walk = [&](CWnd& w, int depth) {
        // A hidden window takes its whole subtree out of the list, even children that carry
        // WS_VISIBLE themselves.
        if (!(w.GetStyle() & WS_VISIBLE))
            return;
        CRect rect;
        w.GetWindowRect(&rect);
        shown.push_back({.window = &w, .rect = rect, .depth = depth, .caption = w.GetWindowText()});
        // A minimized window is listed itself, but its children are not.
        if (!w.IsIconic())
            for (CWnd* child : w.GetChildWindows())
                walk(*child, depth + 1);
    };
    for (CWnd* top : WindowStack::instance().topLevelFrontToBack())
        walk(*top, 0);
    return shown;
}

QImage UiDriver::grabScreen() const
{
    DesktopHost& host = m_host.host();
    return host.grabScreen(CRect(0, 0, host.width(), host.height()));
}

// With a client area of 80 x 24 whose corner is at (100, 50) on the screen, the centre (40, 12)
// becomes (140, 62).
CPoint UiDriver::centreOf(const CWnd& wnd) const
{
    CRect client;
    wnd.GetClientRect(&client);
    CPoint centre = client.CenterPoint();
    wnd.ClientToScreen(&centre);
    return centre;
}

}  // namespace testsupport
