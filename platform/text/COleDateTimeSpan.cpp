/*
 * Holds a span as a day count, splits it into days, hours, minutes and seconds, and adds or
 * subtracts spans; the part getters share one rounded total of seconds, so the parts agree.
 */
#include "COleDateTimeSpan.h"

#include <algorithm>
#include <cmath>

namespace {

// Spans from damaged records may be absurd; they must still split without overflow.
long long wholeSeconds(double days)
{
    constexpr double kLimit = 1e9;
    if (std::isnan(days))
        return 0;
    // At the limit of 1e9 days the product is 8.64e13 seconds, well inside long long.
    return std::llround(std::clamp(days, -kLimit, kLimit) * double(COleDateTimeSpan::kSecondsPerDay));
}

COleDateTimeSpan::DateTimeSpanStatus combined(COleDateTimeSpan::DateTimeSpanStatus a,
                                               COleDateTimeSpan::DateTimeSpanStatus b)
{
    // The enumerators rise from valid to null, so the larger is the worse state: invalid with null
    // gives null.
    return std::max(a, b);
}

}  // namespace

COleDateTimeSpan::COleDateTimeSpan(long days, int hours, int minutes, int seconds)
    : m_span(double(days) + hours / 24.0 + minutes / (24.0 * 60.0) + seconds / double(kSecondsPerDay))
{
}

long COleDateTimeSpan::GetDays() const
{
    return long(wholeSeconds(m_span) / kSecondsPerDay);
}

int COleDateTimeSpan::GetHours() const
{
    // For -1.25 days: -108000 s / 3600 = -30, and -30 % 24 = -6.
    return int(wholeSeconds(m_span) / 3600 % 24);
}

int COleDateTimeSpan::GetMinutes() const
{
    return int(wholeSeconds(m_span) / 60 % 60);
}

int COleDateTimeSpan::GetSeconds() const
{
    return int(wholeSeconds(m_span) % 60);
}

COleDateTimeSpan COleDateTimeSpan::operator+(const COleDateTimeSpan& other) const
{
    COleDateTimeSpan sum(m_span + other.m_span);
    sum.m_status = combined(m_status, other.m_status);
    return sum;
}

COleDateTimeSpan COleDateTimeSpan::operator-(const COleDateTimeSpan& other) const
{
    COleDateTimeSpan difference(m_span - other.m_span);
    difference.m_status = combined(m_status, other.m_status);
    return difference;
}
