/*
 * Converts between calendar fields and a day count from 1899-12-30 whose fraction is the time of
 * day. The constructor checks and encodes, parsing goes through the constructor, and the getters
 * decode through one shared check that yields -1 for an invalid or unrepresentable value.
 * Arithmetic is done on a linear scale, because stored values before the epoch do not run evenly.
 */
#include "COleDateTime.h"

#include <charconv>
#include <cmath>

namespace {

constexpr long long kDaysFrom1970ToEpoch = -25569;  // 1899-12-30 counted from 1970-01-01

// Days since 1970-01-01 of a proleptic Gregorian date.
long long daysFromCivil(long long year, int month, int day)
{
    // Years are counted from March, which puts the leap day at the very end; January and February
    // belong to the year before.
    year -= month <= 2;
    // The Gregorian calendar repeats every 400 years, or 146097 days. The adjustment makes the
    // division round down for negative years.
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const long long yearOfEra = year - era * 400;
    const long long dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 719468 moves the origin from 1 March of year 0 to 1970-01-01. For that date the era is 4 and
    // the day of the era 135080: 584388 + 135080 - 719468 = 0.
    return era * 146097 + dayOfEra - 719468;
}

void civilFromDays(long long days, int& year, int& month, int& day)
{
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long dayOfEra = days - era * 146097;
    // The corrections take out the leap days so that 365 divides evenly: the era's last day,
    // 146096, becomes 145999 and gives year 399, not 400.
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long monthIndex = (5 * dayOfYear + 2) / 153;
    day = int(dayOfYear - (153 * monthIndex + 2) / 5 + 1);
    // Index 0 is March, so 10 and 11 are January and February, which fall in the next calendar
    // year.
    month = int(monthIndex < 10 ? monthIndex + 3 : monthIndex - 9);
    year = int(yearOfEra + era * 400 + (month <= 2));
}

// The month must be 1 to 12, since it indexes the table; the constructor tests it before calling.
int daysInMonth(int year, int month)
{
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

// Stored values before the epoch count whole days backwards but the time of day forwards; on the linear
// scale time simply runs, so differences and splitting are plain arithmetic.
double toLinear(double stored)
{
    // The stored value -1.25 is 06:00 on the day before the epoch, and becomes -1 + 0.25 = -0.75.
    const double wholeDays = std::trunc(stored);
    return wholeDays + std::fabs(stored - wholeDays);
}

double fromLinear(double linear)
{
    if (linear >= 0)
        return linear;
    // The inverse: -0.75 splits into day -1 and time 0.25, stored as -1.25.
    const double wholeDays = std::floor(linear);
    const double timeOfDay = linear - wholeDays;
    return timeOfDay == 0 ? wholeDays : wholeDays - timeOfDay;
}

// Reads an unsigned decimal number of 1 to `maxDigits` digits at `text`, advancing past it.
bool readNumber(std::string_view& text, int maxDigits, int& number)
{
    // The whole run of digits is counted, so one that is too long fails instead of being cut. On
    // failure both text and number stay as they were.
    std::size_t digits = 0;
    while (digits < text.size() && text[digits] >= '0' && text[digits] <= '9')
        ++digits;
    if (digits == 0 || digits > std::size_t(maxDigits))
        return false;
    std::from_chars(text.data(), text.data() + digits, number);
    text.remove_prefix(digits);
    return true;
}

bool readSeparator(std::string_view& text, char separator)
{
    if (text.empty() || text.front() != separator)
        return false;
    text.remove_prefix(1);
    return true;
}

}  // namespace

COleDateTime::COleDateTime(int year, int month, int day, int hour, int minute, int second)
{
    const bool inRange = year >= 100 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
                         day <= daysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 &&
                         minute <= 59 && second >= 0 && second <= 59;
    if (!inRange) {
        m_status = invalid;
        return;
    }
    const long long days = daysFromCivil(year, month, day) - kDaysFrom1970ToEpoch;
    // 18:00:00 is 64800 seconds, or 0.75 of a day.
    const double timeOfDay = double(hour * 3600 + minute * 60 + second) / double(COleDateTimeSpan::kSecondsPerDay);
    m_dt = fromLinear(double(days) + timeOfDay);
}

// Accepts year-month-day, optionally followed by a space and hour:minute, then optionally :second.
// Leading zeros are not required, a missing time means midnight, and anything left over fails.
// Range errors are caught by the constructor.
bool COleDateTime::ParseDateTime(std::string_view text)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    bool ok = readNumber(text, 4, year) && readSeparator(text, '-') && readNumber(text, 2, month) &&
              readSeparator(text, '-') && readNumber(text, 2, day);
    if (ok && !text.empty()) {
        ok = readSeparator(text, ' ') && readNumber(text, 2, hour) && readSeparator(text, ':') &&
             readNumber(text, 2, minute);
        if (ok && !text.empty())
            ok = readSeparator(text, ':') && readNumber(text, 2, second) && text.empty();
    }
    *this = ok ? COleDateTime(year, month, day, hour, minute, second) : COleDateTime();
    if (!ok)
        m_status = invalid;
    return m_status == valid;
}

COleDateTime::Parts COleDateTime::parts() const
{
    // Rounding to whole seconds before splitting absorbs the inexact fraction and lets a carry
    // reach the minute, hour and date.
    const long long seconds = std::llround(toLinear(m_dt) * double(COleDateTimeSpan::kSecondsPerDay));
    long long days = seconds / COleDateTimeSpan::kSecondsPerDay;
    long long secondOfDay = seconds % COleDateTimeSpan::kSecondsPerDay;
    // Division truncates towards zero, so -64800 seconds gives day 0 and remainder -64800; this
    // turns it into day -1 and 21600 seconds, 06:00.
    if (secondOfDay < 0) {
        secondOfDay += COleDateTimeSpan::kSecondsPerDay;
        --days;
    }
    Parts result {};
    civilFromDays(days + kDaysFrom1970ToEpoch, result.year, result.month, result.day);
    result.hour = int(secondOfDay / 3600);
    result.minute = int(secondOfDay / 60 % 60);
    result.second = int(secondOfDay % 60);
    return result;
}

int COleDateTime::partOrError(int Parts::*part) const
{
    // The values the format can hold: years 100 to 9999.
    constexpr double kFirstDay = -657434.0, kLastDay = 2958466.0;
    // Times on the first day are stored below its whole number, such as -657434.75, hence the
    // extra day at the lower end. The upper bound is the first day of year 10000 and is excluded.
    const bool representable = m_dt > kFirstDay - 1 && m_dt < kLastDay;
    return m_status == valid && representable ? parts().*part : -1;
}

int COleDateTime::GetYear() const { return partOrError(&Parts::year); }
int COleDateTime::GetMonth() const { return partOrError(&Parts::month); }
int COleDateTime::GetDay() const { return partOrError(&Parts::day); }
int COleDateTime::GetHour() const { return partOrError(&Parts::hour); }
int COleDateTime::GetMinute() const { return partOrError(&Parts::minute); }
int COleDateTime::GetSecond() const { return partOrError(&Parts::second); }

COleDateTimeSpan COleDateTime::operator-(const COleDateTime& other) const
{
    // Subtracting stored values directly would be wrong across the epoch: from -1.25 to 0.25 is
    // one day, not 1.5. With an invalid operand the span is still computed but marked invalid.
    COleDateTimeSpan span(toLinear(m_dt) - toLinear(other.m_dt));
    if (m_status != valid || other.m_status != valid)
        span.SetStatus(COleDateTimeSpan::invalid);
    return span;
}
