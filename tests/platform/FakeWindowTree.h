/*
 * Stands in for the real windows and the real clock, so that the dispatcher can be driven step by
 * step and its effects read back as lines of text. The tree answers the dispatcher's questions
 * from a table of windows the test fills; one list in creation order gives both the stacking and
 * the tab order. A delivered message is logged first and then handed to the window's own reaction,
 * whose result goes back to the dispatcher. The clock keeps the earliest wake-up asked for and
 * runs the timers when it reaches it, so it has to be attached to a dispatcher before time is
 * moved past one.
 */
#pragma once
// A window tree for the dispatcher's tests: windows with screen rectangles, stacking (later siblings in
// front), per-window reactions to messages, and a log of every message delivered and pre-translated.
#include "Dispatcher.h"

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

class FakeWindowTree : public WindowTree {
public:
    // create() fills in the name, parent, owner and rectangle; the other fields keep these
    // defaults until a test changes them through window().
    struct Window {
        std::string name;
        HWND parent { nullptr };
        HWND owner { nullptr };
        CRect rect;  // screen coordinates; the client area is the whole window
        bool visible { true };
        bool enabled { true };
        DWORD style { WS_VISIBLE | WS_TABSTOP };
        bool doubleClicks { true };
        int classCursor { IDC_ARROW };
        std::function<LRESULT(UINT, WPARAM, LPARAM)> react {};  // runs after the message is logged
        bool alive { true };
    };

    HWND create(const std::string& name, CRect rect, HWND parent = nullptr, HWND owner = nullptr)
    {
        // The count is raised before use, so the first handle is 16, the next 32, and none is
        // null, which stands for "no parent" here.
        const HWND hwnd = reinterpret_cast<HWND>(std::uintptr_t(++m_nextId * 16));
        m_windows[hwnd] = Window {.name = name, .parent = parent, .owner = owner, .rect = rect};
        m_order.push_back(hwnd);
        return hwnd;
    }
    // Throws std::out_of_range for a handle create() did not give out, null included; a destroyed
    // window is still found.
    Window& window(HWND hwnd) { return m_windows.at(hwnd); }
    // Marks the entry and keeps it, so its name and fields can still be read and its handle is not
    // given out again. Its children and m_active are left as they are.
    void destroy(HWND hwnd) { m_windows.at(hwnd).alive = false; }
    void setActive(HWND hwnd) { m_active = hwnd; }

    // Which messages the log keeps (all but WM_SETCURSOR unless told), and which pre-translations stop.
    std::set<UINT> hiddenMessages { WM_SETCURSOR };
    std::function<bool(const std::string& window, const MSG&)> consumes;
    std::function<bool(const MSG&)> appConsumes;
    bool logPreTranslation { false };
    std::vector<std::string> log;

    void note(const std::string& line) { log.push_back(line); }

    // WindowTree
    std::vector<HWND> topLevelWindows() override { return frontToBack(nullptr); }
    std::vector<HWND> children(HWND parent) override { return frontToBack(parent); }
    // Creation order, which is the reverse of what children() returns for the same parent.
    std::vector<HWND> childrenInTabOrder(HWND parent) override
    {
        std::vector<HWND> result;
        for (HWND h : m_order)
            if (m_windows.at(h).alive && m_windows.at(h).parent == parent)
                result.push_back(h);
        return result;
    }
    // The count comes first because at() would throw on an unknown handle, where the answer has to
    // be false.
    bool exists(HWND h) override { return m_windows.count(h) && m_windows.at(h).alive; }
    bool isVisible(HWND h) override { return window(h).visible; }
    bool isEnabled(HWND h) override { return window(h).enabled; }
    DWORD style(HWND h) override { return window(h).style; }
    HWND parent(HWND h) override { return window(h).parent; }
    HWND owner(HWND h) override { return window(h).owner; }
    CRect windowRect(HWND h) override { return window(h).rect; }
    CPoint clientOrigin(HWND h) override { return window(h).rect.TopLeft(); }
    bool wantsDoubleClicks(HWND h) override { return window(h).doubleClicks; }
    int classCursor(HWND h) override { return window(h).classCursor; }
    HWND activeWindow() override { return m_active; }

    // Logging before the reaction keeps the log in sending order: messages the reaction causes
    // come after the one that caused them.
    LRESULT deliver(HWND h, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (!hiddenMessages.count(message))
            log.push_back(window(h).name + " " + describe(message, wParam, lParam));
        // Being a copy, it also stays whole when the reaction replaces its own window's react
        // while running.
        auto react = window(h).react;  // the reaction may create windows, which moves the map's nodes not
        return react ? react(message, wParam, lParam) : 0;
    }
    bool preTranslate(HWND h, MSG& msg) override
    {
        if (logPreTranslation)
            log.push_back(window(h).name + " pre " + messageName(msg.message));
        // An unset function stops nothing; calling it would throw, hence the test before the call.
        return consumes && consumes(window(h).name, msg);
    }
    bool appPreTranslate(MSG& msg) override
    {
        if (logPreTranslation)
            log.push_back("app pre " + messageName(msg.message));
        return appConsumes && appConsumes(msg);
    }

    static std::string messageName(UINT message)
    {
        static const std::map<UINT, std::string> kNames = {
            {WM_MOUSEMOVE, "WM_MOUSEMOVE"}, {WM_LBUTTONDOWN, "WM_LBUTTONDOWN"}, {WM_LBUTTONUP, "WM_LBUTTONUP"},
            {WM_LBUTTONDBLCLK, "WM_LBUTTONDBLCLK"}, {WM_RBUTTONDOWN, "WM_RBUTTONDOWN"}, {WM_RBUTTONUP, "WM_RBUTTONUP"},
            {WM_RBUTTONDBLCLK, "WM_RBUTTONDBLCLK"}, {WM_MBUTTONDOWN, "WM_MBUTTONDOWN"}, {WM_MBUTTONUP, "WM_MBUTTONUP"},
            {WM_MOUSEWHEEL, "WM_MOUSEWHEEL"}, {WM_MOUSEHOVER, "WM_MOUSEHOVER"}, {WM_MOUSELEAVE, "WM_MOUSELEAVE"},
            {WM_CAPTURECHANGED, "WM_CAPTURECHANGED"}, {WM_SETCURSOR, "WM_SETCURSOR"}, {WM_KEYDOWN, "WM_KEYDOWN"},
            {WM_KEYUP, "WM_KEYUP"}, {WM_CHAR, "WM_CHAR"}, {WM_SYSKEYDOWN, "WM_SYSKEYDOWN"}, {WM_SYSKEYUP, "WM_SYSKEYUP"},
            {WM_SYSCHAR, "WM_SYSCHAR"}, {WM_SETFOCUS, "WM_SETFOCUS"}, {WM_KILLFOCUS, "WM_KILLFOCUS"},
        };
        const auto it = kNames.find(message);
        // A message without a name here shows as its number, such as "message 275".
        return it == kNames.end() ? "message " + std::to_string(message) : it->second;
    }

    static std::string describe(UINT message, WPARAM wParam, LPARAM lParam)
    {
        const std::string name = messageName(message);
        // The wheel message lies just past this range, so its position is not logged. The macros
        // keep the sign: a point left of the window reads as "WM_MOUSEMOVE -5,7".
        if (message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK)
            return name + " " + std::to_string(GET_X_LPARAM(lParam)) + "," + std::to_string(GET_Y_LPARAM(lParam));
        // Visible ASCII only: 'a' gives "WM_CHAR 'a'", while space and control characters fall
        // through to the tests below.
        if ((message == WM_CHAR || message == WM_SYSCHAR) && wParam > 0x20 && wParam < 0x7F)
            return name + " '" + std::string(1, char(wParam)) + "'";
        if (IsKeyMessage(message))
            return name + " " + std::to_string(wParam);
        return name;
    }

private:
    std::vector<HWND> frontToBack(HWND parent)
    {
        std::vector<HWND> result;
        // Walks backwards, so the window created last comes first. A null parent selects the
        // windows made without one, owned ones among them.
        for (auto it = m_order.rbegin(); it != m_order.rend(); ++it)
            if (m_windows.at(*it).alive && m_windows.at(*it).parent == parent)
                result.push_back(*it);
        return result;
    }

    std::map<HWND, Window> m_windows;
    std::vector<HWND> m_order;  // creation order
    HWND m_active { nullptr };
    int m_nextId { 0 };
};

// The test clock: time moves only when told, and the dispatcher's wake-up requests fire as it passes them.
class TestClock {
public:
    std::uint32_t now { 0 };

    void attach(Dispatcher& d)
    {
        m_dispatcher = &d;
        // The delay counts from the moment of asking: 50 asked for at 100 is due at 150. The
        // callback holds this clock, which must outlive its use by the dispatcher.
        d.setWakeUpRequest([this](std::uint32_t delay) { request(now + delay); });
    }
    // One wake-up is remembered, the earliest: after requests for 150 and 200, 150 stands and 200
    // has to be asked for again.
    void request(std::uint32_t at)
    {
        if (!m_due || at < *m_due)
            m_due = at;
    }
    // Moves to `until`, stopping at each requested wake-up on the way.
    void advanceTo(std::uint32_t until)
    {
        while (m_due && *m_due <= until) {
            now = std::max(now, *m_due);
            // Cleared before the timers run, so that a wake-up they ask for is kept. Moving to 300
            // with 100 due, and timers that ask for 100 more each time, stops at 100, 200 and 300
            // and leaves 400 waiting.
            m_due.reset();
            m_dispatcher->processTimers();
        }
        // A target in the past leaves the time where it is.
        now = std::max(now, until);
    }

private:
    Dispatcher* m_dispatcher { nullptr };
    std::optional<std::uint32_t> m_due;
};
