#include "SyntheticInputQueue.h"

#include <utility>

void SyntheticInputQueue::setWakeUp(std::function<void()> wakeUp)
{
    std::lock_guard lock(m_mutex);
    m_wakeUp = std::move(wakeUp);
}

void SyntheticInputQueue::push(RawInput input)
{
    input.synthetic = true;
    std::function<void()> wakeUp;
    {
        std::lock_guard lock(m_mutex);
        m_items.push_back(std::move(input));
        wakeUp = m_wakeUp;
    }
    // Outside the lock: the wake-up may post to the UI thread, which may be draining right now.
    if (wakeUp)
        wakeUp();
}

std::vector<RawInput> SyntheticInputQueue::takeAll()
{
    std::lock_guard lock(m_mutex);
    std::vector<RawInput> items(std::make_move_iterator(m_items.begin()), std::make_move_iterator(m_items.end()));
    m_items.clear();
    return items;
}

bool SyntheticInputQueue::empty() const
{
    std::lock_guard lock(m_mutex);
    return m_items.empty();
}
