#pragma once
// A clock that only moves when a test says so. advance(ms) walks through the due timers in time order
// (earlier due first, then the one set first), firing each at its own due time, so a repeating timer fires
// once per period and a handler may set or kill timers. Posted messages are delivered before each timer
// fires, because posted messages outrank timer messages in the message queue.
#include "Clock.h"

class ManualClock : public Clock {
public:
    explicit ManualClock(std::uint64_t start = 0) : m_now(start) {}

    std::uint64_t now() const override { return m_now; }
    void advance(std::uint64_t ms);

private:
    std::uint64_t m_now { 0 };
};
