#pragma once
// The current time and its local-time texts. The clock is a replaceable function so that tests can fix "now".
#include <cstdint>
#include <string>

namespace timetext {

// Seconds since 1970-01-01 00:00 UTC.
using ClockFunction = std::int64_t (*)();

std::int64_t timeNow();

// Replaces the clock that timeNow() reads; nullptr restores the system clock.
void setClockFunction(ClockFunction clock);

struct LocalTime {
    int year { 0 };
    int month { 0 };      // 1 to 12
    int day { 0 };        // 1 to 31
    int hour { 0 };
    int minute { 0 };
    int second { 0 };
    int dayOfWeek { 0 };  // 0 = Sunday
};

// All fields 0 when the time cannot be represented.
LocalTime toLocalTime(std::int64_t t);

// "%04d-%02d-%02d %02d:%02d:%02d" of the local time, the time-stamp format of the records and pages.
std::string formatLocalTime(std::int64_t t);

}  // namespace timetext
