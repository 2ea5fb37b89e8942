// The demonstration replay: what it does per script step and when (manual clock), where its points count
// from, how it ends (exam or exercise, question replaced, stopped by its owner) and one run through the real
// input dispatcher.
#include "DemoOrigin.h"
#include "DemoReplay.h"
#include "Frame.h"
#include "FrameMgr.h"
#include "Globals.h"
#include "InputLayer.h"
#include "MessageSink.h"
#include "RecEvent.h"
#include "StageMessages.h"
#include "modes/ReplayToTheEnd.h"
#include "support/TempFolder.h"
#include "support/TestHost.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

using Calls = std::vector<std::string>;

// An unlisted message comes back as its plain number, so an unexpected call still shows up
// readably in a failed comparison.
std::string messageName(UINT message)
{
    static const std::map<UINT, std::string> names = {
        {WM_GOTOFRAME, "GOTOFRAME"}, {WM_INPUTTEXT, "INPUTTEXT"}, {WM_SHOWCLICK, "SHOWCLICK"},
        {WM_HIDECLICK, "HIDECLICK"}, {WM_EXERPLAY, "EXERPLAY"},   {WM_TESTGOTO, "TESTGOTO"},
    };
    const auto it = names.find(message);
    return it != names.end() ? it->second : std::to_string(message);
}

// The flags are looked up as one whole value, so a press combined with another flag reads as
// "flags <number>" and does not match an expected "mouse LEFTDOWN".
std::string mouseName(DWORD flags)
{
    static const std::map<DWORD, std::string> names = {
        {MOUSEEVENTF_LEFTDOWN, "LEFTDOWN"}, {MOUSEEVENTF_LEFTUP, "LEFTUP"},
        {MOUSEEVENTF_RIGHTDOWN, "RIGHTDOWN"}, {MOUSEEVENTF_RIGHTUP, "RIGHTUP"},
    };
    const auto it = names.find(flags);
    return it != names.end() ? it->second : "flags " + std::to_string(flags);
}

// Every call of the replay as "<ms since the start> <what>", from whichever thread makes it.
class RecordingOutput : public ReplayOutput {
public:
    // Makes the clock's present time the new zero. The table tests run their cases on one clock
    // that only moves forward, so without this the second case's times would start where the first
    // one ended. It has to come before the replay starts, because add() stamps against m_start.
    void restart()
    {
        std::lock_guard lock(m_mutex);
        m_calls.clear();
        m_start = Clock::current().now();
    }
    // Returns a copy made under the lock, so a test can compare it even while the replay's thread
    // could still add to the list.
    Calls calls() const
    {
        std::lock_guard lock(m_mutex);
        return m_calls;
    }

    void setCursorPos(int x, int y) override { add("cursor " + std::to_string(x) + " " + std::to_string(y)); }
    void mouseEvent(DWORD flags) override { add("mouse " + mouseName(flags)); }
    // Of the flags only KEYEVENTF_KEYUP is looked at; a call with other flags set reads the same
    // as one without them.
    void keybdEvent(BYTE vk, BYTE scan, DWORD flags) override
    {
        add("key " + std::to_string(vk) + " " + std::to_string(scan) + (flags & KEYEVENTF_KEYUP ? " up" : " down"));
    }
    void postMessage(HWND, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // For this message wParam is the address of the text, which differs from run to run. The
        // text itself is copied into the record here, during the call, so the record does not
        // depend on how long the caller keeps it.
        if (message == WM_INPUTTEXT)
            add("post INPUTTEXT " + std::string(reinterpret_cast<const char*>(wParam)));
        else
            add("post " + messageName(message) + " " + std::to_string(wParam) + " " + std::to_string(lParam));
    }
    // Records the call and returns at once; the window handle is ignored, so no window sees the
    // message in the tests that use this output.
    void sendMessage(HWND, UINT message, WPARAM wParam, LPARAM lParam) override
    {
        add("send " + messageName(message) + " " + std::to_string(wParam) + " " + std::to_string(lParam));
    }

private:
    void add(const std::string& what)
    {
        // The time is read inside the lock, so the order of the entries and the order of their
        // times agree even when two threads call.
        std::lock_guard lock(m_mutex);
        m_calls.push_back(std::to_string(Clock::current().now() - m_start) + " " + what);
    }

    // Mutable because calls() is const and still has to lock.
    mutable std::mutex m_mutex;
    Calls m_calls;
    std::uint64_t m_start { 0 };
};

// Script steps, written as the script's loader makes them.
DemoStep delay(int ms) { return {CRecEvent::Delay, 0, ms, {}}; }
// A position uses both parameters, x then y. The delay above and the frame number of gotoFrame()
// sit in the second parameter alone, with 0 in the first.
DemoStep moveTo(int x, int y) { return {CRecEvent::MoveTo, x, y, {}}; }
DemoStep step(CRecEvent::Type type) { return {type, 0, 0, {}}; }
DemoStep keyDown(int vk, int scan) { return {CRecEvent::KeyDown, vk, scan, {}}; }
DemoStep keyUp(int vk, int scan) { return {CRecEvent::KeyUp, vk, scan, {}}; }
DemoStep inputFocus(const std::string& text) { return {CRecEvent::InputFocus, 0, 0, text}; }
DemoStep gotoFrame(int n) { return {CRecEvent::Goto, 0, n, {}}; }

// The marker before a press that starts at `t` ms: three circles 100 ms apart, removed at t + 300.
Calls marker(int t)
{
    // marker(800), for example, draws at 800, 900 and 1000 and is removed at 1100, the moment the
    // press itself is expected.
    return {std::to_string(t) + " send SHOWCLICK 5 0", std::to_string(t + 100) + " send SHOWCLICK 15 0",
            std::to_string(t + 200) + " send SHOWCLICK 19 0", std::to_string(t + 300) + " send HIDECLICK 0 0"};
}

Calls join(std::initializer_list<Calls> parts)
{
    Calls all;
    for (const Calls& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// A whole exercise replay: frame 1 first, the steps' calls, the end message a second after the last step.
Calls replayOf(const Calls& steps, int lastStepEnds)
{
    // lastStepEnds is the time the script is finished, not the time of its last delay or marker: a
    // double click from 0 presses again at 310, so its end message is expected at 1310.
    return join({{"0 post GOTOFRAME 1 0"}, steps, {std::to_string(lastStepEnds + 1000) + " post EXERPLAY 0 1"}});
}

// With the frame at (0, 2) in the stage, the frame's origin on the screen is (100, 52) before any
// correction.
constexpr CRect kStageRect(100, 50, 900, 650);
constexpr CPoint kFrameInStage(0, 2);

class DemoReplayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedModule = g_nModuleID;
        // The origin correction depends on the module as well as the question; under module 31 the
        // same question would get none and the expected cursor positions would be 6 pixels lower.
        g_nModuleID = 32;
        m_stage.CreateEx(0, nullptr, "stage", WS_POPUP | WS_VISIBLE, kStageRect, nullptr, 0);
    }

    void TearDown() override
    {
        // The replay goes first, while the question and the stage window it plays into still
        // exist.
        m_replay.stop();
        removeQuestion();
        m_stage.DestroyWindow();
        g_nModuleID = m_savedModule;
    }

    // A current question with a shown frame window at (0, 2) in the stage, as the players leave it.
    CFrameMgr& makeQuestion(int id, const std::vector<DemoStep>& steps, bool exam = false)
    {
        // Deletes the previous question, so a test can call this again to replace the current one,
        // even while a replay is paused in it.
        removeQuestion();
        auto* question = new CFrameMgr;
        g_pCurTM = question;
        question->m_nID = id;
        question->m_bExam = exam ? 1 : 0;
        for (const DemoStep& s : steps) {
            auto event = std::make_unique<CRecEvent>();
            event->m_nType = s.type;
            event->m_nParam1 = s.param1;
            event->m_nParam2 = s.param2;
            event->m_pszText = s.text;
            // The question owns its events; the steps passed in are copied and may be temporaries.
            question->m_arRecEvents.push_back(std::move(event));
        }
        auto* frame = new CFrame;  // owned by the question
        frame->Create(CFrame::IDD, &m_stage);
        frame->SetWindowPos(static_cast<const CWnd*>(nullptr), kFrameInStage.x, kFrameInStage.y, 300, 200, SWP_NOZORDER | SWP_NOACTIVATE);
        frame->ShowWindow(SW_SHOW);
        g_pCurFrame = frame;
        return *question;
    }

    static void removeQuestion()
    {
        // Deleting the question also takes its frame window with it, which is why the frame
        // pointer is merely cleared. With both globals null a second call does nothing, so
        // TearDown can follow a test that has already removed its question.
        delete g_pCurTM;
        g_pCurTM = nullptr;
        g_pCurFrame = nullptr;
    }

    void start()
    {
        // The recorder restarts before the replay does, so whatever start() itself causes, such as
        // the end of a replay still running, is recorded against the new zero.
        m_output->restart();
        m_replay.start(m_stage.GetSafeHwnd());
    }

    // Runs the UI thread until the replay pauses on the clock or has ended.
    void settle()
    {
        serveUntilPaused(m_replay);
        MessageSink::deliverPosted();
    }

    // Moves the clock to the end of the replay's pause.
    void advanceToWake()
    {
        // Settling first lets the replay reach its next pause, so the due time read afterwards is
        // current. If the replay ended meanwhile there is no due time and the clock stays put.
        // After a marker's first circle at 0 the due time is 100, and the clock jumps exactly 100
        // ms.
        settle();
        if (const auto due = m_replay.wakeDue())
            m_host.advance(*due - m_host.clock().now());
    }

    Calls runToEnd()
    {
        // Goes from pause to pause rather than in fixed steps, so each call is recorded at exactly
        // the time it was due. The settle() after the loop serves what the last advance woke.
        while (m_replay.running())
            advanceToWake();
        settle();
        return m_output->calls();
    }

    // Declared first, so it is built before the stage and the replay and destroyed after both of
    // them.
    testsupport::TestHost m_host { 1024, 768 };
    CWnd m_stage;
    std::shared_ptr<RecordingOutput> m_output = std::make_shared<RecordingOutput>();
    // Shares the recorder with the fixture, which reads the calls after the replay has ended or
    // been stopped.
    DemoReplay m_replay { m_output };
    int m_savedModule { 0 };
};

// Question 3007 is corrected 6 pixels up: its script's points count from (100, 52 - 6).
constexpr int kQuestion = 3007;

TEST_F(DemoReplayTest, EachStepTypeMakesItsCallsAtItsTime)
{
    struct Case {
        const char* name;
        std::vector<DemoStep> steps;
        Calls expected;
    };
    // Two cases worked through: moveTo(10, 20) lands at 100 + 10 = 110 and 50 + 2 - 6 + 20 = 66.
    // The key 0x141 with scan code 0x11E is sent as 0x41 = 65 and 0x1E = 30. Modifiers still held
    // are released when the script is finished, a second before the end message.
    const Case cases[] = {
        {"an empty script still shows frame 1 and ends a second later", {}, replayOf({}, 0)},
        {"delay pauses on the clock", {delay(250), step(CRecEvent::LeftUp)}, replayOf({"250 mouse LEFTUP"}, 250)},
        {"move to counts from the corrected frame origin", {moveTo(10, 20)}, replayOf({"0 cursor 110 66"}, 0)},
        {"left down comes 300 ms after its marker", {step(CRecEvent::LeftDown)},
         replayOf(join({marker(0), {"300 mouse LEFTDOWN"}}), 300)},
        {"left up has no marker", {step(CRecEvent::LeftUp)}, replayOf({"0 mouse LEFTUP"}, 0)},
        {"right down has a marker", {step(CRecEvent::RightDown)},
         replayOf(join({marker(0), {"300 mouse RIGHTDOWN"}}), 300)},
        {"right up has no marker", {step(CRecEvent::RightUp)}, replayOf({"0 mouse RIGHTUP"}, 0)},
        {"left click is marked, then down and up", {step(CRecEvent::LeftClick)},
         replayOf(join({marker(0), {"300 mouse LEFTDOWN", "300 mouse LEFTUP"}}), 300)},
        {"left double click presses twice 10 ms apart", {step(CRecEvent::LeftDoubleClick)},
         replayOf(join({marker(0),
                        {"300 mouse LEFTDOWN", "300 mouse LEFTUP", "310 mouse LEFTDOWN", "310 mouse LEFTUP"}}),
                  310)},
        {"right click shows no marker", {step(CRecEvent::RightClick)},
         replayOf({"0 mouse RIGHTDOWN", "0 mouse RIGHTUP"}, 0)},
        {"key steps send the low bytes of key and scan code", {keyDown(0x141, 0x11E), keyUp(65, 30)},
         replayOf({"0 key 65 30 down", "0 key 65 30 up"}, 0)},
        {"a Ctrl left down is released with scan code 1 at the end", {keyDown(17, 29)},
         replayOf({"0 key 17 29 down", "0 key 17 1 up"}, 0)},
        {"held modifiers are released Ctrl, Shift, Alt", {keyDown(18, 56), keyDown(16, 42), keyDown(17, 29)},
         replayOf({"0 key 18 56 down", "0 key 16 42 down", "0 key 17 29 down", "0 key 17 1 up", "0 key 16 1 up",
                   "0 key 18 1 up"},
                  0)},
        {"a released modifier is not released again", {keyDown(16, 42), keyUp(16, 42)},
         replayOf({"0 key 16 42 down", "0 key 16 42 up"}, 0)},
        {"input focus posts its text", {inputFocus("第一张幻灯片")}, replayOf({"0 post INPUTTEXT 第一张幻灯片"}, 0)},
        {"goto posts the frame", {gotoFrame(3)}, replayOf({"0 post GOTOFRAME 3 0"}, 0)},
        {"an unknown step does nothing", {{99, 1, 2, {}}, step(CRecEvent::LeftUp)}, replayOf({"0 mouse LEFTUP"}, 0)},
        {"steps follow each other on one timeline",
         {moveTo(0, 0), step(CRecEvent::LeftClick), delay(500), moveTo(5, 5), step(CRecEvent::RightClick)},
         replayOf(join({{"0 cursor 100 46"}, marker(0),
                        {"300 mouse LEFTDOWN", "300 mouse LEFTUP", "800 cursor 105 51", "800 mouse RIGHTDOWN",
                         "800 mouse RIGHTUP"}}),
                  800)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the question of the case before, whose replay has ended because runToEnd()
        // returns only then.
        makeQuestion(kQuestion, c.steps);
        start();
        EXPECT_EQ(runToEnd(), c.expected);
    }
}

TEST(DemoOriginCorrection, DependsOnModuleAndQuestion)
{
    struct Case {
        int module;
        int question;
        CSize expected;
    };
    // Neighbouring numbers are listed on purpose: 3428 is corrected while 3429 is not, and 3435 is
    // while 3434 is not, so a correction applied to a whole range would fail here. The module 31
    // rows repeat corrected numbers and expect none.
    constexpr Case cases[] = {
        {32, 3007, {0, -6}},  {32, 3139, {0, -10}}, {32, 3006, {0, 0}},   {32, 3084, {0, 0}},
        {32, 3418, {0, 0}},   {32, 3428, {0, -10}}, {32, 3429, {0, 0}},   {32, 3434, {0, 0}},
        {32, 3435, {0, -6}},  {32, 3458, {0, 0}},   {32, 3459, {0, -6}},  {31, 3007, {0, 0}},
        {31, 3139, {0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DemoOriginCorrection(c.module, c.question), c.expected) << c.module << "/" << c.question;
}

TEST_F(DemoReplayTest, EndMessageFollowsTheQuestionCurrentAtTheEnd)
{
    // What happens to the question while the replay is paused in its delay. The end message is
    // expected to follow the exam flag of the question current at the end, and to be EXERPLAY when
    // there is none.
    enum class Then { Keep, Remove, ReplaceByExercise, ReplaceByExam };
    struct Case {
        const char* name;
        bool exam;
        Then then;
        const char* endMessage;
    };
    const Case cases[] = {
        {"an exercise ends with EXERPLAY", false, Then::Keep, "EXERPLAY"},
        {"an exam question ends with TESTGOTO", true, Then::Keep, "TESTGOTO"},
        {"a removed question ends with EXERPLAY", true, Then::Remove, "EXERPLAY"},
        {"a question replaced by an exercise ends with EXERPLAY", true, Then::ReplaceByExercise, "EXERPLAY"},
        {"a question replaced by an exam question ends with TESTGOTO", false, Then::ReplaceByExam, "TESTGOTO"},
    };
    // Ctrl is held throughout, so its release is visible in both outcomes. The first click falls
    // at 300, the delay runs to 800, and the second click's marker would start there.
    const std::vector<DemoStep> script = {keyDown(17, 29), step(CRecEvent::LeftClick), delay(500),
                                          step(CRecEvent::LeftClick)};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeQuestion(kQuestion, script, c.exam);
        // Due times are absolute on a clock that carries over between cases, whereas the recorded
        // calls count from start().
        const std::uint64_t t0 = m_host.clock().now();
        start();
        // Steps through the pauses at 100, 200 and 300 ms and stops once the replay waits for 800.
        // The clock then stands at 300, still inside the delay.
        for (settle(); m_replay.running() && m_replay.wakeDue() != t0 + 800; settle())
            advanceToWake();
        // The replay pauses in the script's delay; the UI thread deletes its question now.
        ASSERT_EQ(m_replay.wakeDue(), std::optional<std::uint64_t>(t0 + 800));
        if (c.then == Then::Remove)
            removeQuestion();
        else if (c.then != Then::Keep)
            makeQuestion(3434, {step(CRecEvent::LeftClick)}, c.then == Then::ReplaceByExam);
        const std::string end = c.endMessage;
        // With the question kept, the second click lands at 800 + 300 = 1100 and the end message
        // at 2100. Otherwise the replay notices at 800, releases Ctrl there without drawing a
        // marker, and still posts its end message a second later, at 1800.
        const Calls expected = c.then == Then::Keep
            ? join({{"0 post GOTOFRAME 1 0", "0 key 17 29 down"}, marker(0),
                    {"300 mouse LEFTDOWN", "300 mouse LEFTUP"}, marker(800),
                    {"1100 mouse LEFTDOWN", "1100 mouse LEFTUP", "1100 key 17 1 up", "2100 post " + end + " 0 1"}})
            // Stopped at its next step: no more input into whatever is on the stage now.
            : join({{"0 post GOTOFRAME 1 0", "0 key 17 29 down"}, marker(0),
                    {"300 mouse LEFTDOWN", "300 mouse LEFTUP", "800 key 17 1 up", "1800 post " + end + " 0 1"}});
        EXPECT_EQ(runToEnd(), expected);
    }
}

TEST_F(DemoReplayTest, StopEndsAtOnceAndLeavesNothingHeld)
{
    makeQuestion(kQuestion, {keyDown(17, 29), step(CRecEvent::LeftClick), gotoFrame(2)});
    start();
    settle();  // the first circle is drawn; the replay pauses before the next one
    // Makes sure the stop comes in the middle of a marker, with Ctrl down and one circle drawn.
    ASSERT_EQ(m_replay.wakeDue(), std::optional<std::uint64_t>(m_host.clock().now() + 100));
    m_replay.stop();
    EXPECT_FALSE(m_replay.running());
    EXPECT_EQ(m_replay.wakeDue(), std::nullopt);
    // The question is deleted only after stop(), and the clock then runs well past every time the
    // script could have reached, so a replay that was still alive would show up as extra calls.
    removeQuestion();
    m_host.advance(5000);
    settle();
    // Stopping releases Ctrl and removes the marker, both at 0 because the clock has not moved.
    // The script's frame 2 and the end message do not follow: a stopped replay, unlike one that
    // lost its question, posts no EXERPLAY.
    EXPECT_EQ(m_output->calls(), (Calls {"0 post GOTOFRAME 1 0", "0 key 17 29 down", "0 send SHOWCLICK 5 0",
                                         "0 key 17 1 up", "0 send HIDECLICK 0 0"}));
}

TEST_F(DemoReplayTest, StopWhileTheReplayWaitsForTheUiThreadDeliversNothing)
{
    // Started and stopped in one go: the replay is still waiting for the UI thread, which must not block.
    makeQuestion(kQuestion, {step(CRecEvent::LeftClick)});
    start();
    // Called from the UI thread itself, with no settle() since the start, so nothing has been
    // served for the replay yet.
    m_replay.stop();
    m_host.advance(5000);
    settle();
    // Not even the request for frame 1 is recorded, and no end message either, although the UI
    // thread runs again after the stop.
    EXPECT_EQ(m_output->calls(), Calls {});
}

TEST_F(DemoReplayTest, AStartStopsTheReplayBefore)
{
    makeQuestion(kQuestion, {step(CRecEvent::LeftClick)});
    start();
    settle();
    // The second script is a right click because that draws no marker: the HIDECLICK expected
    // below can then come only from the first replay, which is paused with one circle drawn. The
    // first question is deleted here while its replay is still running.
    makeQuestion(kQuestion, {step(CRecEvent::RightClick)});
    start();
    // Of the first replay only the removal of its marker follows.
    EXPECT_EQ(runToEnd(), join({{"0 send HIDECLICK 0 0"}, replayOf({"0 mouse RIGHTDOWN", "0 mouse RIGHTUP"}, 0)}));
}

TEST_F(DemoReplayTest, AnEmptyEventListIsFilledFromTheScriptOnTheUiThread)
{
    // The path is global, so it is put back at the end for later tests; the checks in between are
    // EXPECT, which do not leave the test early.
    const std::string savedAppPath = g_strAppPath;
    const testsupport::TempFolder folder("pelorin-replay");
    g_strAppPath = folder.path();
    folder.write(g_strSkin + "/.slide.dat", "MoveTo 10,20\r\nGoto 2\r\n");

    CFrameMgr& question = makeQuestion(kQuestion, {});
    start();
    // Checked right after start(), before the UI thread serves anything, so the two steps must
    // have been read within start() itself.
    EXPECT_EQ(question.m_arRecEvents.size(), 2u);
    EXPECT_EQ(runToEnd(), replayOf({"0 cursor 110 66", "0 post GOTOFRAME 2 0"}, 0));

    g_strAppPath = savedAppPath;
}

TEST(DemoReplayTeardown, TheHostStopsARunningReplayBeforeItsWindowsAndInputGo)
{
    // On the heap so that the test can destroy the host while the stage and the replay still
    // exist.
    auto host = std::make_unique<testsupport::TestHost>(1024, 768);
    CWnd stage;
    stage.CreateEx(0, nullptr, "stage", WS_POPUP | WS_VISIBLE, kStageRect, nullptr, 0);
    DemoReplay replay;  // plays into the real dispatcher
    // Without a current question the replay asks for frame 1 and then pauses a second before its end.
    replay.start(stage.GetSafeHwnd());
    serveUntilPaused(replay);
    // Without a replay still running here, the checks after the reset would prove nothing about
    // stopping one.
    ASSERT_TRUE(replay.running());
    host.reset();
    EXPECT_FALSE(replay.running());
    // A null instance shows that the input layer really went with the host, not just the replay.
    EXPECT_EQ(platform::InputLayer::instance(), nullptr);
}

// ---- through the real dispatcher ------------------------------------------------------------------------

// Records what the replay's messages and input do on the screen.
class RecordingWnd : public CWnd {
public:
    Calls m_seen;

protected:
    // Each message is noted before it goes on to CWnd, so the normal handling still takes place.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        case WM_SHOWCLICK: {
            CPoint cursor;
            // The message carries no position, so the cursor is read at the moment of handling.
            // This shows that the script's move had taken effect before the first circle was asked
            // for.
            GetCursorPos(&cursor);
            m_seen.push_back("SHOWCLICK " + std::to_string(wParam) + " at " + std::to_string(cursor.x) + "," +
                             std::to_string(cursor.y));
            break;
        }
        case WM_HIDECLICK: m_seen.push_back("HIDECLICK"); break;
        case WM_GOTOFRAME: m_seen.push_back("GOTOFRAME " + std::to_string(wParam)); break;
        // wParam is the address of the text; it is copied while the message is being handled.
        case WM_INPUTTEXT: m_seen.push_back("INPUTTEXT " + std::string(reinterpret_cast<const char*>(wParam))); break;
        case WM_EXERPLAY: m_seen.push_back("EXERPLAY " + std::to_string(wParam) + " " + std::to_string(lParam)); break;
        case WM_LBUTTONDOWN: m_seen.push_back("LBUTTONDOWN " + point(lParam)); break;
        case WM_LBUTTONUP: m_seen.push_back("LBUTTONUP"); break;
        // The second press of a double click arrives as this message in place of a second
        // LBUTTONDOWN.
        case WM_LBUTTONDBLCLK: m_seen.push_back("LBUTTONDBLCLK"); break;
        case WM_RBUTTONDOWN: m_seen.push_back("RBUTTONDOWN"); break;
        case WM_RBUTTONUP: m_seen.push_back("RBUTTONUP"); break;
        case WM_KEYDOWN: m_seen.push_back("KEYDOWN " + std::to_string(wParam)); break;
        case WM_KEYUP: m_seen.push_back("KEYUP " + std::to_string(wParam)); break;
        default: break;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    static std::string point(LPARAM lParam)
    {
        return std::to_string(GET_X_LPARAM(lParam)) + "," + std::to_string(GET_Y_LPARAM(lParam));
    }
};

TEST(DemoReplayEndToEnd, PlaysThroughTheInputDispatcher)
{
    testsupport::TestHost host(1024, 768);
    const int savedModule = g_nModuleID;
    g_nModuleID = 32;
    RecordingWnd stage;
    stage.CreateEx(0, nullptr, "stage", WS_POPUP | WS_VISIBLE, kStageRect, nullptr, 0);
    // A control beside the frame, at (420, 300) in the stage: (420, 298) from the frame's origin.
    RecordingWnd target;
    // On the screen its corner is at (520, 350), outside the 300 by 200 frame window, so mouse
    // input there reaches this control and not the frame.
    target.CreateEx(0, nullptr, "target", WS_CHILD | WS_VISIBLE, CRect(420, 300, 520, 360), &stage, 1);

    auto* question = new CFrameMgr;
    g_pCurTM = question;
    // No correction keeps the sum plain: moveTo(440, 318) gives 100 + 440 = 540 and 50 + 2 + 318 =
    // 370 on the screen, which is (20, 20) inside the target.
    question->m_nID = 3006;  // no correction
    auto* frame = new CFrame;
    frame->Create(CFrame::IDD, &stage);
    frame->SetWindowPos(static_cast<const CWnd*>(nullptr), kFrameInStage.x, kFrameInStage.y, 300, 200, SWP_NOZORDER | SWP_NOACTIVATE);
    frame->ShowWindow(SW_SHOW);
    g_pCurFrame = frame;
    // Ctrl goes down and the script does not lift it; its release at the end has to come from the
    // replay.
    const std::vector<DemoStep> script = {moveTo(440, 318), step(CRecEvent::LeftDoubleClick), step(CRecEvent::RightClick),
                                          keyDown(17, 29), keyDown('C', 46), keyUp('C', 46),
                                          inputFocus("标题"), gotoFrame(2)};
    for (const DemoStep& s : script) {
        auto event = std::make_unique<CRecEvent>();
        event->m_nType = s.type;
        event->m_nParam1 = s.param1;
        event->m_nParam2 = s.param2;
        event->m_pszText = s.text;
        question->m_arRecEvents.push_back(std::move(event));
    }
    // Key input goes to the window with the focus, so without this the target would not see the
    // key messages.
    target.SetFocus();

    replayToTheEnd(host, stage.GetSafeHwnd());

    // The stage gets the replay's messages but no mouse or key input; a click or key listed here
    // would mean that input went to the wrong window.
    EXPECT_EQ(stage.m_seen, (Calls {"GOTOFRAME 1", "SHOWCLICK 5 at 540,370", "SHOWCLICK 15 at 540,370",
                                    "SHOWCLICK 19 at 540,370", "HIDECLICK", "INPUTTEXT 标题", "GOTOFRAME 2",
                                    "EXERPLAY 0 1"}));
    // The last entry, KEYUP 17, is the replay's own release of Ctrl. Key 67 is the C pressed while
    // Ctrl was held.
    EXPECT_EQ(target.m_seen, (Calls {"LBUTTONDOWN 20,20", "LBUTTONUP", "LBUTTONDBLCLK", "LBUTTONUP", "RBUTTONDOWN",
                                     "RBUTTONUP", "KEYDOWN 17", "KEYDOWN 67", "KEYUP 67", "KEYUP 17"}));
    // The high bit is set while a key is down; this checks the dispatcher's key state as well as
    // the messages seen.
    EXPECT_EQ(GetKeyState(17) & 0x8000, 0);

    // The question goes before the stage, because it owns the frame window created inside it. The
    // globals are cleared so that later tests do not find a deleted question.
    delete question;
    g_pCurTM = nullptr;
    g_pCurFrame = nullptr;
    target.DestroyWindow();
    stage.DestroyWindow();
    g_nModuleID = savedModule;
}

}  // namespace
