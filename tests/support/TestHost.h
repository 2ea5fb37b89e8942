#pragma once
// A desktop host of a chosen size on the offscreen platform, with the manual clock installed and message
// boxes answered by a recorder, for tests of anything that makes windows.
//
//     TestHost host(1024, 768);              // QApplication made once per binary
//     CMyWnd w; w.CreateEx(...);
//     host.advance(800);                       // fires due timers (and posted messages first)
//     host.pump();                             // delivers posted messages, runs Qt events
//     host.answerMessageBoxes({IDNO});         // next box answers IDNO (default: the box's default button)
//     EXPECT_EQ(host.messageBoxes().at(0).text, "…");
//     host.click(CPoint(100, 200));            // press + release as real Qt input (see QtInput.h)
//
// Input here is real Qt input into the host; UiDriver.h offers more (double clicks, drags, typing, the
// synthetic entry points, finding windows, reading the screen). The destructor destroys every remaining
// window and restores the global state (clock, responder, quit), so tests do not leak into each other;
// the input state goes with the host's dispatcher.
#include "DesktopHost.h"
#include "Input.h"
#include "ManualClock.h"
#include "MessageBox.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QApplication;

namespace testsupport {

// The test binary's QApplication (offscreen unless QT_QPA_PLATFORM says otherwise), fonts installed.
QApplication& ensureApplication();

// Ends that application, once, at the end, and the page engine with it while the statics still stand: left to
// exit(), the engine's threads keep running through static destruction and now and then touch freed memory.
// A gtest binary does this when its tests end; a program of its own calls it before main returns.
void closeApplication();

class TestHost {
public:
    explicit TestHost(int width = 1024, int height = 768);
    // The host as the program makes it: full screen on the display the application runs on, at the scale set.
    struct WholeScreen {};
    explicit TestHost(WholeScreen);
    ~TestHost();
    TestHost(const TestHost&) = delete;
    TestHost& operator=(const TestHost&) = delete;

    DesktopHost& host() { return *m_host; }
    ManualClock& clock() { return m_clock; }
    void advance(std::uint64_t ms) { m_clock.advance(ms); }
    void pump();

    const std::vector<MessageBoxRequest>& messageBoxes() const { return m_boxes; }
    void answerMessageBoxes(std::initializer_list<int> answers);

    void click(CPoint screen, platform::MouseButton button = platform::MouseButton::Left);
    void press(CPoint screen, platform::MouseButton button = platform::MouseButton::Left);
    void release(CPoint screen, platform::MouseButton button = platform::MouseButton::Left);
    void moveTo(CPoint screen);
    // Down and up; `text` is what the key types (none: the US layout's characters for it).
    void key(UINT vk, const std::optional<std::string>& text = std::nullopt);

private:
    void start(std::unique_ptr<DesktopHost> host);

    ManualClock m_clock;
    std::unique_ptr<DesktopHost> m_host;
    std::vector<MessageBoxRequest> m_boxes;
    std::deque<int> m_answers;
};

}  // namespace testsupport
