#pragma once
// Raw input queued from any thread (the demonstration replay, tests) for the UI thread to dispatch in order.
#include "InputTypes.h"

#include <deque>
#include <functional>
#include <mutex>
#include <vector>

class SyntheticInputQueue {
public:
    // Called (on the pushing thread) after each push, so the owner can wake the UI thread.
    void setWakeUp(std::function<void()> wakeUp);

    void push(RawInput input);
    std::vector<RawInput> takeAll();
    bool empty() const;

private:
    mutable std::mutex m_mutex;
    std::deque<RawInput> m_items;
    std::function<void()> m_wakeUp;
};
