#pragma once
// The full demonstration of the current question: a thread of its own plays the question's script on the
// stage (the exercise player or the exam stage) with synthetic mouse and key input, so that the question's
// own judges advance it through its frames, and marks each scripted press with a growing red circle.
//
// The replay plays a copy of the script taken on the UI thread when it starts; its thread never reads the
// question, which the UI thread may delete at any moment. Before every step it asks the UI thread whether
// its question is still the current one; when it is not, the replay ends as a finished one does: the
// modifier keys it holds are released, it pauses a second and posts its end message to the stage
// (WM_TESTGOTO (0, 1) when the current question then is an exam question, else WM_EXERPLAY (0, 1)).
//
// The learner's own press or key while it plays (Esc, Enter, a click) ends it at once, as its end does: the
// press goes no further, and the stage starts the question afresh and brings its bar back. Left to play
// on, a replay whose question the learner's input had moved off its road would click on for the rest of
// its script with nothing happening on the screen.
//
// stop() ends it at once instead, for an owner that takes the stage back (a new demonstration, the end of
// the run, the stage going away, the desktop host's teardown, which stops a running replay before anything
// else goes): from then on nothing of this replay reaches the stage, neither input nor
// messages, except the release of the keys it held and the removal of a click marker it showed.
//
// Timing follows the platform clock (ReplayWaiter), so tests drive a replay with the manual clock.
#include "DemoSnapshot.h"
#include "ReplayOutput.h"
#include "ReplayWaiter.h"
#include "WinTypes.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>
#include <thread>

class DemoReplay {
public:
    // The marker grows through these radii, one every kMarkerStepMs, before the press it announces; the
    // second click of a double click follows after kDoubleClickGapMs.
    static constexpr WPARAM kMarkerRadii[] = {5, 15, 19};
    static constexpr std::uint32_t kMarkerStepMs = 100;
    static constexpr std::uint32_t kDoubleClickGapMs = 10;

    // Without an output the replay acts on the real screen (PlatformReplayOutput).
    explicit DemoReplay(std::shared_ptr<ReplayOutput> output = {});
    ~DemoReplay();  // stops
    DemoReplay(const DemoReplay&) = delete;
    DemoReplay& operator=(const DemoReplay&) = delete;

    // UI thread. Plays the current question (g_pCurTM) on `stage`, loading its script when its event list
    // is empty; a replay still running is stopped first. Without a current question only frame 1 is asked
    // for and the end message follows a second later.
    void start(HWND stage);
    // UI thread. Ends the replay now and joins its thread; nothing when none was started.
    void stop();

    // Whether the replay's thread is still at work.
    bool running() const { return m_running; }
    // UI thread. While the replay pauses, the clock time its pause ends.
    std::optional<std::uint64_t> wakeDue() const;

private:
    // The replay's thread.
    void run();
    bool playSteps();
    bool playStep(const DemoStep& step);
    bool questionStillCurrent();
    bool clickMarker();
    bool leftDoubleClick();
    void key(const DemoStep& step, bool up);
    void releaseModifiers();
    void finish();
    bool sleep(std::uint32_t ms) { return m_waiter->sleep(ms); }
    bool send(UINT message, WPARAM wParam, LPARAM lParam);
    void post(UINT message, WPARAM wParam, LPARAM lParam);
    void postText(std::string text);
    void postEndMessage();
    // The end message for the question current now.
    void postEndMessageNow();
    // UI thread: the learner's press or key during the replay.
    bool endForTheLearner();

    std::shared_ptr<ReplayOutput> m_output;
    HWND m_stage { nullptr };
    DemoSnapshot m_snapshot;
    int m_moduleId { 0 };
    CPoint m_origin;
    std::unique_ptr<ReplayWaiter> m_waiter;
    // Held modifiers in release order: Ctrl, Shift, Alt. Written by the thread; read after it is joined.
    std::array<bool, 3> m_held {};
    bool m_markerShown { false };  // a WM_SHOWCLICK reached the stage and its WM_HIDECLICK did not
    bool m_watchingTheLearner { false };
    std::atomic<bool> m_running { false };
    std::thread m_thread;
};

// The demonstration of the program: one replay for the whole process, as one question plays at a time.
// UI thread. ReplayDemonstration starts it on `stage` (the players call it once they have set the
// question's demonstration mode); StopDemonstration ends it at once, and belongs wherever a stage takes
// itself back (a new run, its stop, its destruction).
void ReplayDemonstration(HWND stage);
void StopDemonstration();
// UI thread. Whether that replay's thread is at work, and while it pauses, the clock time its pause ends.
bool DemonstrationRunning();
std::optional<std::uint64_t> DemonstrationWakeDue();
