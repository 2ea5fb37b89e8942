#pragma once
// Window timers by (window, id). Setting an existing id restarts it; killing drops any pending tick; a
// timer whose window is gone is removed instead of fired.
#include "Messages.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class TimerQueue {
public:
    static TimerQueue& instance();

    UINT_PTR set(HWND hwnd, UINT_PTR id, UINT elapseMs, TIMERPROC proc);
    bool kill(HWND hwnd, UINT_PTR id);
    void killAll(HWND hwnd);

    // A one-shot call at a time on the clock, outside any window (the input dispatcher's hover wake-up).
    // An earlier request of the same owner stays when it is due first.
    void wakeAt(const void* owner, std::uint64_t due, std::function<void()> call);
    void cancelWake(const void* owner);

    std::optional<std::uint64_t> nextDue() const;

    // Fires the earliest timer due at or before `upTo` (re-arming it from `now` before its handler runs, so
    // a modal loop inside the handler sees it as pending again). Returns false when none was due.
    bool fireNext(std::uint64_t upTo, std::uint64_t now);

    bool has(HWND hwnd, UINT_PTR id) const;

private:
    struct Timer {
        HWND hwnd { nullptr };
        UINT_PTR id { 0 };
        UINT interval { 0 };
        TIMERPROC proc { nullptr };
        std::function<void()> call {};  // a wake-up: no window, fired once
        std::uint64_t due { 0 };
        std::uint64_t order { 0 };
    };

    std::vector<Timer> m_timers;
    std::uint64_t m_nextOrder { 0 };
};
