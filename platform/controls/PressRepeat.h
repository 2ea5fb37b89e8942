#pragma once
// Press-and-repeat, as a scroll bar's arrows and channel and a trackbar's channel do it: one step at the
// press, another after a first delay, then steps at a steady rate for as long as the button stays held
// on a repeating part. The owner answers its repeat timer's WM_TIMER through onTimer().
#include "Messages.h"

#include <functional>

class CWnd;

namespace platform {

class PressRepeat {
public:
    // `held`: the button is still held on a part that repeats. `step`: one repeated step.
    PressRepeat(CWnd& owner, UINT_PTR timer, std::function<bool()> held, std::function<void()> step);

    // The press: `first` (the press's own step) now; the repeat starts unless that step destroyed the
    // owner or ended the hold.
    void press(const std::function<void()>& first);
    // The owner's WM_TIMER: false for another timer. Steps again while held, else stops.
    bool onTimer(WPARAM timer);
    void stop();

    static constexpr UINT kFirstDelayMs = 400;
    static constexpr UINT kRepeatMs = 100;

private:
    CWnd& m_owner;
    UINT_PTR m_timer;
    std::function<bool()> m_held;
    std::function<void()> m_step;
};

}  // namespace platform
