#pragma once
// How long a test waits for something that must happen. A machine busy with other builds and tests can take
// many times its quiet time over a page load, a thread's work or a local server's answer, so the limit is far
// above any of them; a passing wait returns as soon as its condition holds, so the limit costs nothing.
// A wait for something that must not happen is short instead: it cannot fail from slowness.
#include <chrono>
#include <functional>
#include <thread>

namespace testsupport {

inline constexpr int kPatienceMs = 30000;

// Sleeps in short steps until `done` holds or `timeoutMs` passes, running no event loop: for the work of
// another thread or process. Returns whether `done` holds.
inline bool pollUntil(const std::function<bool()>& done, int timeoutMs = kPatienceMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace testsupport
