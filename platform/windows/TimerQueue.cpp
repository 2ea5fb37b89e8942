/*
 * Keeps window timers and one-shot wake-ups in a single unsorted vector and picks the earliest by
 * scanning it. An entry with a non-empty call is a wake-up whose hwnd field holds the owner
 * pointer as a mere key; the window functions skip such entries, so a key is never taken for a
 * window. Requests that change the list tell the clock through timersChanged(), while fireNext()
 * leaves that out.
 */
#include "TimerQueue.h"

#include "CWnd.h"
#include "Clock.h"

#include <algorithm>

TimerQueue& TimerQueue::instance()
{
    static TimerQueue queue;
    return queue;
}

UINT_PTR TimerQueue::set(HWND hwnd, UINT_PTR id, UINT elapseMs, TIMERPROC proc)
{
    const UINT interval = std::max(elapseMs, USER_TIMER_MINIMUM);
    const std::uint64_t due = Clock::current().now() + interval;
    auto it = std::find_if(m_timers.begin(), m_timers.end(),
                           [&](const Timer& t) { return !t.call && t.hwnd == hwnd && t.id == id; });
    if (it != m_timers.end()) {
        it->interval = interval;
        it->proc = proc;
        it->due = due;
        // A fresh order number puts a restarted timer behind others due at the same moment.
        it->order = m_nextOrder++;
    } else {
        m_timers.push_back({.hwnd = hwnd, .id = id, .interval = interval, .proc = proc, .due = due, .order = m_nextOrder++});
    }
    Clock::current().timersChanged();
    return id;
}

bool TimerQueue::kill(HWND hwnd, UINT_PTR id)
{
    const auto removed = std::erase_if(m_timers, [&](const Timer& t) { return !t.call && t.hwnd == hwnd && t.id == id; });
    if (removed)
        Clock::current().timersChanged();
    return removed != 0;
}

void TimerQueue::killAll(HWND hwnd)
{
    if (std::erase_if(m_timers, [&](const Timer& t) { return !t.call && t.hwnd == hwnd; }))
        Clock::current().timersChanged();
}

void TimerQueue::wakeAt(const void* owner, std::uint64_t due, std::function<void()> call)
{
    const HWND key = HWND(owner);
    auto it = std::find_if(m_timers.begin(), m_timers.end(), [&](const Timer& t) { return t.call && t.hwnd == key; });
    // With a wake-up pending for 500, a request for 700 is dropped and one for 300 replaces it.
    if (it != m_timers.end() && it->due <= due)
        return;
    if (it != m_timers.end())
        m_timers.erase(it);
    m_timers.push_back({.hwnd = key, .call = std::move(call), .due = due, .order = m_nextOrder++});
    Clock::current().timersChanged();
}

void TimerQueue::cancelWake(const void* owner)
{
    if (std::erase_if(m_timers, [&](const Timer& t) { return t.call && t.hwnd == HWND(owner); }))
        Clock::current().timersChanged();
}

bool TimerQueue::has(HWND hwnd, UINT_PTR id) const
{
    return std::any_of(m_timers.begin(), m_timers.end(),
                       [&](const Timer& t) { return !t.call && t.hwnd == hwnd && t.id == id; });
}

std::optional<std::uint64_t> TimerQueue::nextDue() const
{
    if (m_timers.empty())
        return std::nullopt;
    return std::min_element(m_timers.begin(), m_timers.end(),
                            [](const Timer& a, const Timer& b) { return a.due < b.due; })
        ->due;
}

bool TimerQueue::fireNext(std::uint64_t upTo, std::uint64_t now)
{
    // Equal due times fall back to order: of two timers due at 500 with orders 3 and 7, the one
    // with 3 fires first.
    auto it = std::min_element(m_timers.begin(), m_timers.end(), [](const Timer& a, const Timer& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    if (it == m_timers.end() || it->due > upTo)
        return false;
    if (it->call) {
        // The call is moved out and its entry erased first, because it may itself call wakeAt()
        // and so change m_timers.
        const std::function<void()> call = std::move(it->call);
        m_timers.erase(it);
        call();
        return true;
    }
    const HWND hwnd = it->hwnd;
    const UINT_PTR id = it->id;
    const TIMERPROC proc = it->proc;
    CWnd* wnd = CWnd::FromHandle(hwnd);
    // Dropping a dead window's timer still returns true, so a caller that loops goes on to the
    // next one.
    if (!wnd) {
        m_timers.erase(it);
        return true;
    }
    // Counted from now, not from the old due time: a 100 ms timer due at 1000 but fired at 1250 is
    // next due at 1350, and the missed ticks are not made up. The handler may change m_timers, so
    // the iterator is not used after this.
    it->due = now + it->interval;
    it->order = m_nextOrder++;
    if (proc)
        proc(hwnd, WM_TIMER, id, DWORD(now));
    else
        wnd->SendMessage(WM_TIMER, id, 0);
    return true;
}
