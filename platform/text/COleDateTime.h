#pragma once
// A local date and time as days since 1899-12-30 00:00 (the fraction is the time of day), the form in which
// the record database's date-time columns are read. As in that format, a value before the epoch keeps its
// time of day as a positive fraction: -1.25 is 1899-12-29 06:00.
#include "COleDateTimeSpan.h"

#include <string_view>

class COleDateTime {
public:
    enum DateTimeStatus { valid = 0, invalid = 1, null = 2 };

    COleDateTime() = default;
    explicit COleDateTime(double days) : m_dt(days) {}
    // Invalid when a part is out of range (years 100 to 9999).
    COleDateTime(int year, int month, int day, int hour, int minute, int second);

    // "YYYY-MM-DD", optionally followed by " HH:MM" or " HH:MM:SS"; on failure the value becomes invalid
    // and false comes back.
    bool ParseDateTime(std::string_view text);

    DateTimeStatus GetStatus() const { return m_status; }
    void SetStatus(DateTimeStatus status) { m_status = status; }

    // The parts to the nearest second; -1 when the value is not valid.
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;

    // Valid only when both values are.
    COleDateTimeSpan operator-(const COleDateTime& other) const;
    bool operator==(const COleDateTime& other) const = default;

    double m_dt { 0.0 };
    DateTimeStatus m_status { valid };

private:
    struct Parts {
        int year, month, day, hour, minute, second;
    };
    Parts parts() const;
    int partOrError(int Parts::*part) const;
};
