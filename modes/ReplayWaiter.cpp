/*
 * Lets a worker thread hand steps to the UI thread and block until each is over. A wait takes a
 * ticket from the shared State, posts a closure holding that ticket and its own reference to the
 * State, then blocks in waitFor until finished reaches the ticket or cancel() sets the flag.
 * Closures read the flag when their turn comes, so those still queued after a cancel do nothing,
 * even once the waiter itself is gone.
 */
#include "ReplayWaiter.h"

#include "Clock.h"
#include "MessageSink.h"
#include "TimerQueue.h"

#include <condition_variable>
#include <mutex>

struct ReplayWaiter::State {
    std::mutex mutex;
    std::condition_variable changed;
    bool cancelled { false };
    std::uint64_t issued { 0 };    // tickets handed out to waits, worker side
    std::uint64_t finished { 0 };  // the latest ticket whose wait is over
    std::optional<std::uint64_t> due;

    void finish(std::uint64_t ticket)
    {
        {
            std::lock_guard lock(mutex);
            finished = ticket;
            due.reset();
        }
        changed.notify_all();
    }

    bool isCancelled()
    {
        std::lock_guard lock(mutex);
        return cancelled;
    }
};

ReplayWaiter::ReplayWaiter() : m_state(std::make_shared<State>()) {}

ReplayWaiter::~ReplayWaiter()
{
    cancel();
}

bool ReplayWaiter::sleep(std::uint32_t ms)
{
    if (ms == 0)
        return !cancelled();
    std::uint64_t ticket = 0;
    {
        std::lock_guard lock(m_state->mutex);
        ticket = ++m_state->issued;
    }
    MessageSink::postCall([state = m_state, ticket, ms] {
        // Held until the wake-up is registered: a cancel() comes either before, and the flag is
        // seen here, or after, and cancelWake finds the wake-up to remove.
        std::lock_guard lock(state->mutex);
        if (state->cancelled)
            return;
        // A pause of 500 ms taken up at clock time 2000 is due at 2500, however long the request
        // sat in the queue.
        const std::uint64_t due = Clock::current().now() + ms;
        state->due = due;
        // The state is the wake-up's owner: one pause at a time, cancelled by its address.
        TimerQueue::instance().wakeAt(state.get(), due, [state, ticket] { state->finish(ticket); });
    });
    return waitFor(ticket) && !cancelled();
}

bool ReplayWaiter::runOnUiThread(std::function<void()> work)
{
    std::uint64_t ticket = 0;
    {
        std::lock_guard lock(m_state->mutex);
        ticket = ++m_state->issued;
    }
    MessageSink::postCall([state = m_state, ticket, work = std::move(work)] {
        // Not under the lock: the work may cancel this waiter (a handler stopping the replay).
        if (state->isCancelled())
            return;
        work();
        state->finish(ticket);
    });
    return waitFor(ticket);
}

void ReplayWaiter::post(std::function<void()> work)
{
    MessageSink::postCall([state = m_state, work = std::move(work)] {
        if (!state->isCancelled())
            work();
    });
}

bool ReplayWaiter::waitFor(std::uint64_t ticket)
{
    std::unique_lock lock(m_state->mutex);
    // The condition is tested before blocking, so a finish or a cancel that came ahead of this
    // call is not missed.
    m_state->changed.wait(lock, [&] { return m_state->finished >= ticket || m_state->cancelled; });
    return m_state->finished >= ticket;
}

void ReplayWaiter::cancel()
{
    {
        std::lock_guard lock(m_state->mutex);
        if (m_state->cancelled)
            return;
        m_state->cancelled = true;
        m_state->due.reset();
    }
    m_state->changed.notify_all();
    TimerQueue::instance().cancelWake(m_state.get());
}

bool ReplayWaiter::cancelled() const
{
    return m_state->isCancelled();
}

std::optional<std::uint64_t> ReplayWaiter::wakeDue() const
{
    std::lock_guard lock(m_state->mutex);
    return m_state->due;
}
