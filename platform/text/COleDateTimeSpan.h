#pragma once
// A span of time as a floating count of days with a validity state, the unit in which the record database's
// date-time differences come back.

class COleDateTimeSpan {
public:
    enum DateTimeSpanStatus { valid = 0, invalid = 1, null = 2 };

    static constexpr long long kSecondsPerDay = 86400;

    COleDateTimeSpan() = default;
    explicit COleDateTimeSpan(double days) : m_span(days) {}
    COleDateTimeSpan(long days, int hours, int minutes, int seconds);

    DateTimeSpanStatus GetStatus() const { return m_status; }
    void SetStatus(DateTimeSpanStatus status) { m_status = status; }

    double GetTotalDays() const { return m_span; }
    double GetTotalHours() const { return m_span * 24.0; }
    double GetTotalMinutes() const { return m_span * 24.0 * 60.0; }
    double GetTotalSeconds() const { return m_span * 24.0 * 60.0 * 60.0; }

    // The parts of the span taken to the nearest whole second (halves away from zero); each part carries the
    // span's sign, so a negative span has no part above 0.
    long GetDays() const;
    int GetHours() const;    // -23 to 23
    int GetMinutes() const;  // -59 to 59
    int GetSeconds() const;  // -59 to 59

    // A result is valid only when both operands are.
    COleDateTimeSpan operator+(const COleDateTimeSpan& other) const;
    COleDateTimeSpan operator-(const COleDateTimeSpan& other) const;
    COleDateTimeSpan& operator+=(const COleDateTimeSpan& other) { return *this = *this + other; }
    COleDateTimeSpan& operator-=(const COleDateTimeSpan& other) { return *this = *this - other; }
    bool operator==(const COleDateTimeSpan& other) const = default;

    double m_span { 0.0 };
    DateTimeSpanStatus m_status { valid };
};
