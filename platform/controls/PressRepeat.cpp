/*
 * Runs a step at a press and repeats it from the owner's timer, setting the same timer id again
 * after each step so that the longer first delay gives way to the repeat rate.
 */
#include "PressRepeat.h"

#include "LivenessGuard.h"

namespace platform {

PressRepeat::PressRepeat(CWnd& owner, UINT_PTR timer, std::function<bool()> held, std::function<void()> step)
    : m_owner(owner), m_timer(timer), m_held(std::move(held)), m_step(std::move(step))
{
}

void PressRepeat::press(const std::function<void()>& first)
{
    const LivenessGuard alive(m_owner);
    first();
    if (alive() && m_held())
        m_owner.SetTimer(m_timer, kFirstDelayMs, nullptr);
}

bool PressRepeat::onTimer(WPARAM timer)
{
    if (timer != m_timer)
        return false;
    if (!m_held()) {
        stop();
        return true;
    }
    // The step may destroy the owner, whose timer must then not be touched.
    const LivenessGuard alive(m_owner);
    m_step();
    if (alive())
        m_owner.SetTimer(m_timer, kRepeatMs, nullptr);
    return true;
}

void PressRepeat::stop()
{
    m_owner.KillTimer(m_timer);
}

}  // namespace platform
