#pragma once
// Wall-clock time from a monotonic timer; due window timers fire from one single-shot Qt timer that is
// re-armed to the earliest due time whenever the timer table changes.
#include "Clock.h"

#include <QElapsedTimer>
#include <QTimer>

class RealClock : public Clock {
public:
    RealClock();
    ~RealClock() override;

    std::uint64_t now() const override;
    void timersChanged() override;

private:
    void fireDueTimers();

    QElapsedTimer m_elapsed;
    QTimer* m_wake { nullptr };
};
