// Window timers on the manual clock.
#include "support/TestHost.h"

#include "Afx.h"
#include "TimerQueue.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using testsupport::TestHost;

// Checks when and in which order window timers fire, on a clock that moves only when a test calls
// advance. TimerWnd appends a Tick to the shared g_ticks on each timer message and then runs an
// optional handler, through which a test can set or kill timers in the middle of a tick. Each test
// starts with a new TestHost and an empty log, so the times it expects count from zero.
struct Tick {
    std::string window;
    UINT_PTR id;
    DWORD at;
    bool operator==(const Tick&) const = default;
};

std::vector<Tick> g_ticks;

class TimerWnd : public CWnd {
public:
    explicit TimerWnd(std::string name) : m_name(std::move(name))
    {
        CreateEx(0, nullptr, m_name.c_str(), WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0);
    }
    std::function<void(TimerWnd&, UINT_PTR)> m_onTimer;

protected:
    void OnTimer(UINT_PTR id) override
    {
        // Recorded before the handler runs, so a tick is logged even if the handler kills its own
        // timer.
        g_ticks.push_back({m_name, id, GetTickCount()});
        if (m_onTimer)
            m_onTimer(*this, id);
    }

private:
    std::string m_name;
};

TEST(Timers, FireInTimeOrderAndRepeat)
{
    TestHost host;
    g_ticks.clear();
    TimerWnd a("a");
    TimerWnd b("b");
    a.SetTimer(1, 300, nullptr);
    b.SetTimer(2, 200, nullptr);
    a.SetTimer(3, 200, nullptr);   // same due time as b's, armed later: fires after it
    host.advance(600);
    // At 600 all three timers are due, and they fire in the order they were first set.
    const std::vector<Tick> expected = {{"b", 2, 200}, {"a", 3, 200}, {"a", 1, 300}, {"b", 2, 400},
                                        {"a", 3, 400}, {"a", 1, 600}, {"b", 2, 600}, {"a", 3, 600}};
    EXPECT_EQ(g_ticks, expected);
}

TEST(Timers, SettingAgainRestartsAndKillDropsThePendingTick)
{
    TestHost host;
    g_ticks.clear();
    TimerWnd a("a");
    a.SetTimer(5, 100, nullptr);
    host.advance(90);
    // Set at 90, the timer is now due at 190 and no longer at 100, so the clock at 180 still finds
    // no tick.
    a.SetTimer(5, 100, nullptr);
    host.advance(90);
    EXPECT_TRUE(g_ticks.empty()) << "re-setting restarts the period";
    host.advance(10);
    ASSERT_EQ(g_ticks.size(), 1u);
    EXPECT_EQ(g_ticks[0].at, 190u);
    EXPECT_TRUE(a.KillTimer(5));
    EXPECT_FALSE(a.KillTimer(5));
    host.advance(1000);
    EXPECT_EQ(g_ticks.size(), 1u);
}

TEST(Timers, HandlersMayKillAndSetTimers)
{
    TestHost host;
    g_ticks.clear();
    TimerWnd a("a");
    TimerWnd b("b");
    // a's first tick kills b's timer (due at the same moment, later in order) and starts a one-shot 7.
    a.m_onTimer = [&](TimerWnd& self, UINT_PTR id) {
        if (id == 1) {
            self.KillTimer(1);
            b.KillTimer(2);
            self.SetTimer(7, 50, nullptr);
        } else {
            // Timers repeat until killed, so this is what makes timer 7 a one-shot; otherwise it
            // would fire again at 200.
            self.KillTimer(id);
        }
    };
    a.SetTimer(1, 100, nullptr);
    b.SetTimer(2, 100, nullptr);
    host.advance(1000);
    const std::vector<Tick> expected = {{"a", 1, 100}, {"a", 7, 150}};
    EXPECT_EQ(g_ticks, expected);
}

TEST(Timers, DieWithTheirWindowAndTimersShorterThanTheMinimumAreLengthened)
{
    TestHost host;
    g_ticks.clear();
    auto* a = new TimerWnd("a");
    a->SetTimer(1, 0, nullptr);
    const HWND h = a->m_hWnd;
    // The period of 0 is raised to USER_TIMER_MINIMUM, so one millisecond before that nothing may
    // have fired.
    host.advance(USER_TIMER_MINIMUM - 1);
    EXPECT_TRUE(g_ticks.empty());
    host.advance(1);
    EXPECT_EQ(g_ticks.size(), 1u);
    a->DestroyWindow();
    EXPECT_FALSE(TimerQueue::instance().has(h, 1));
    delete a;
    host.advance(1000);
    EXPECT_EQ(g_ticks.size(), 1u);
}

}  // namespace
