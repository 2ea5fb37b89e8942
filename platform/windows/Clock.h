#pragma once
// The time base of window timers and GetTickCount(). The program runs on the real clock; tests install a
// manual clock so that every timing rule (blink, double-click pauses, countdowns) runs deterministically.
#include <cstdint>

class Clock {
public:
    virtual ~Clock() = default;

    // Milliseconds since an arbitrary start, never decreasing.
    virtual std::uint64_t now() const = 0;

    // The timer table changed its earliest due time; a real clock re-arms its wake-up.
    virtual void timersChanged() {}

    // The installed clock. Installing nullptr goes back to a real clock made on first use.
    static Clock& current();
    static void install(Clock* clock);
};
