/*
 * Reads the time through a replaceable function pointer and turns seconds since 1970 into local
 * date parts or text.
 */
#include "TimeText.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace {

std::int64_t systemClock()
{
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

timetext::ClockFunction g_clock = systemClock;

}  // namespace

namespace timetext {

std::int64_t timeNow()
{
    return g_clock();
}

void setClockFunction(ClockFunction clock)
{
    g_clock = clock ? clock : systemClock;
}

LocalTime toLocalTime(std::int64_t t)
{
    std::time_t value = static_cast<std::time_t>(t);
    std::tm parts {};
    // A failed conversion returns zeros, which formatLocalTime() prints as "0000-00-00 00:00:00".
    if (!::localtime_r(&value, &parts))
        return {};
    // tm_year counts from 1900 and tm_mon from 0: 124 and 0 become 2024 and 1.
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec,
            parts.tm_wday};
}

std::string formatLocalTime(std::int64_t t)
{
    LocalTime local = toLocalTime(t);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", local.year, local.month, local.day,
                  local.hour, local.minute, local.second);
    return text;
}

}  // namespace timetext
