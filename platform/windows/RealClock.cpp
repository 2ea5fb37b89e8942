#include "RealClock.h"

#include "TimerQueue.h"

#include <QCoreApplication>

RealClock::RealClock()
{
    m_elapsed.start();
}

RealClock::~RealClock()
{
    delete m_wake;
}

std::uint64_t RealClock::now() const
{
    return std::uint64_t(m_elapsed.elapsed());
}

void RealClock::timersChanged()
{
    // The wake-up timer lives on the UI thread, so it can only be made once the application exists.
    if (!QCoreApplication::instance())
        return;
    if (!m_wake) {
        m_wake = new QTimer;
        m_wake->setSingleShot(true);
        m_wake->setTimerType(Qt::PreciseTimer);
        QObject::connect(m_wake, &QTimer::timeout, [this] { fireDueTimers(); });
    }
    const auto due = TimerQueue::instance().nextDue();
    if (!due) {
        m_wake->stop();
        return;
    }
    const std::uint64_t t = now();
    m_wake->start(int(*due > t ? *due - t : 0));
}

void RealClock::fireDueTimers()
{
    // One timer per wake-up: a handler may run a modal loop, inside which later timers must keep firing.
    TimerQueue::instance().fireNext(now(), now());
    timersChanged();
}
