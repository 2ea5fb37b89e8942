#pragma once
// The waits of a worker thread that plays actions on the UI thread: pauses on the platform clock and
// work handed to the UI thread, all of which one cancel() ends at once. Because the worker never blocks on
// the UI thread in a way cancel() cannot end, the UI thread may cancel and then join the worker without
// deadlocking, also while the worker waits for a message it sent to be handled.
//
// The pauses are window-timer wake-ups, so they follow whatever clock is installed: the real one in the
// program, the manual clock in tests (the worker then moves only when the test advances the clock).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class ReplayWaiter {
public:
    ReplayWaiter();
    ~ReplayWaiter();  // cancels
    ReplayWaiter(const ReplayWaiter&) = delete;
    ReplayWaiter& operator=(const ReplayWaiter&) = delete;

    // Worker thread. Waits `ms` milliseconds on the platform clock, counted from when the UI thread
    // takes up the request (after everything queued before it). False when cancelled.
    bool sleep(std::uint32_t ms);
    // Worker thread. Runs `work` on the UI thread in order with the posted messages and waits for it.
    // False when cancelled before it ran; `work` then never runs.
    bool runOnUiThread(std::function<void()> work);
    // Any thread. Queues `work` for the UI thread without waiting; dropped if cancelled by its turn.
    void post(std::function<void()> work);

    // UI thread. Ends every wait, present and future, and drops work not yet started.
    void cancel();
    bool cancelled() const;

    // UI thread. The clock time the worker's pause ends, while it pauses.
    std::optional<std::uint64_t> wakeDue() const;

private:
    struct State;
    bool waitFor(std::uint64_t ticket);

    std::shared_ptr<State> m_state;
};
