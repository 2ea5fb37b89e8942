#include "ManualClock.h"

#include "MessageSink.h"
#include "TimerQueue.h"

void ManualClock::advance(std::uint64_t ms)
{
    const std::uint64_t target = m_now + ms;
    for (;;) {
        MessageSink::deliverPosted();
        const auto due = TimerQueue::instance().nextDue();
        if (!due || *due > target)
            break;
        if (*due > m_now)
            m_now = *due;
        TimerQueue::instance().fireNext(m_now, m_now);
    }
    // A handler may have advanced the clock itself (nested advance); time never goes back.
    if (target > m_now)
        m_now = target;
    MessageSink::deliverPosted();
}
