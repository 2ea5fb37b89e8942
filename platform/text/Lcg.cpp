/*
 * Keeps one generator state per thread, replaced by crtSrand() and advanced by crtRand().
 */
#include "Lcg.h"

#include <cstdint>

namespace {

thread_local std::uint32_t t_state = 1;

}  // namespace

void crtSrand(unsigned seed)
{
    t_state = static_cast<std::uint32_t>(seed);
}

int crtRand()
{
    t_state = t_state * 214013u + 2531011u;
    // From state 1 the first step gives 2745024, and 2745024 >> 16 is 41.
    return static_cast<int>((t_state >> 16) & kCrtRandMax);
}
