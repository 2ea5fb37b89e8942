/*
 * Picks the time base anew on each call, so installing a clock takes effect at once.
 */
#include "Clock.h"

#include "RealClock.h"

#include <memory>

namespace {
// Not owned: a clock must be uninstalled before it is destroyed.
Clock* g_installed = nullptr;
}

Clock& Clock::current()
{
    if (g_installed)
        return *g_installed;
    static std::unique_ptr<RealClock> fallback = std::make_unique<RealClock>();
    return *fallback;
}

void Clock::install(Clock* clock)
{
    g_installed = clock;
    if (clock)
        clock->timersChanged();
}
