/*
 * Keeps one list of stop callbacks and runs them in the order they were registered.
 */
#include "HostTeardown.h"

#include <utility>
#include <vector>

namespace hostteardown {

namespace {

std::vector<std::pair<const void*, std::function<void()>>>& entries()
{
    static std::vector<std::pair<const void*, std::function<void()>>> all;
    return all;
}

}  // namespace

void stopAtTeardown(const void* owner, std::function<void()> stop)
{
    forget(owner);
    entries().emplace_back(owner, std::move(stop));
}

void forget(const void* owner)
{
    std::erase_if(entries(), [owner](const auto& entry) { return entry.first == owner; });
}

void stopAll()
{
    // The list is emptied first, so a callback that calls forget does not change the sequence
    // being walked.
    for (auto& [owner, stop] : std::exchange(entries(), {}))
        stop();
}

}  // namespace hostteardown
