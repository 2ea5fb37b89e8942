/*
 * Checks time text, day counts and time spans against worked examples, among them leap days,
 * damaged input and moments on both sides of an epoch. The tests that turn seconds into local text
 * share a fixture that fixes the zone, because their results depend on it; the date and span tests
 * run without it. Tables of cases drive most of the tests. Some spans come from subtracting parsed
 * dates, so those cases also rest on the parsing tested before them.
 */
#include "COleDateTime.h"
#include "COleDateTimeSpan.h"
#include "TimeText.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>

namespace {

// A fixed zone (eight hours east, no summer time) so that local times are the same on every machine.
class LocalZone : public ::testing::Test {
protected:
    // POSIX counts a zone's offset westwards, so the minus sign in CST-8 puts it east of
    // Greenwich. The C library has to be told to read the variable again with tzset, here and in
    // TearDown.
    void SetUp() override
    {
        if (const char* tz = std::getenv("TZ"))
            m_oldZone = tz;
        ::setenv("TZ", "CST-8", 1);
        ::tzset();
    }
    void TearDown() override
    {
        if (m_oldZone)
            ::setenv("TZ", m_oldZone->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
        // Puts the real clock back even when the test that fixed it stopped early, so the fixed
        // time can't reach the next test.
        timetext::setClockFunction(nullptr);
    }

private:
    // Empty when TZ was not set at all, which differs from TZ set to an empty text; TearDown
    // restores each state as it was.
    std::optional<std::string> m_oldZone;
};

TEST_F(LocalZone, SecondsBecomeLocalTimeText)
{
    struct Case {
        std::int64_t t;
        const char* text;
        int dayOfWeek;
    };
    // 951768000 is 20:00 on 28 February 2000 in UTC, so the eight hours carry it over midnight
    // into the leap day. Days of the week count from Sunday as 0.
    const Case cases[] = {
        {0, "1970-01-01 08:00:00", 4},
        {951768000, "2000-02-29 04:00:00", 2},
        {1325376000 - 1, "2012-01-01 07:59:59", 0},
        {4102444800, "2100-01-01 08:00:00", 5},  // past the 32-bit limit
    };
    for (const Case& c : cases) {
        EXPECT_EQ(timetext::formatLocalTime(c.t), c.text) << c.t;
        EXPECT_EQ(timetext::toLocalTime(c.t).dayOfWeek, c.dayOfWeek) << c.t;
    }
    timetext::LocalTime local = timetext::toLocalTime(951768000);
    // Unlike the C library's tm, the year is given in full and the month counts from 1.
    EXPECT_EQ((std::array {local.year, local.month, local.day, local.hour, local.minute, local.second}),
              (std::array {2000, 2, 29, 4, 0, 0}));
}

TEST_F(LocalZone, ClockCanBeFixed)
{
    timetext::setClockFunction([] { return std::int64_t {1325376000}; });
    EXPECT_EQ(timetext::timeNow(), 1325376000);
    EXPECT_EQ(timetext::formatLocalTime(timetext::timeNow()), "2012-01-01 08:00:00");
    timetext::setClockFunction(nullptr);
    // Without a clock function the time is the machine's own, which has to be later than the start
    // of 2012 for this to hold.
    EXPECT_GT(timetext::timeNow(), 1325376000);
}

TEST(OleDateTime, DaysCountFromTheEpochAndSplitBack)
{
    struct Case {
        int parts[6];
        double days;
    };
    // The whole part of a value picks the day and the size of the fraction gives the time: -1.25
    // is one day before the epoch plus a quarter of a day, so 06:00 on 29 December.
    const Case cases[] = {
        {{1899, 12, 30, 0, 0, 0}, 0.0},
        {{1900, 1, 1, 0, 0, 0}, 2.0},
        {{1899, 12, 29, 6, 0, 0}, -1.25},  // before the epoch the time of day still counts forwards
        {{2012, 5, 6, 12, 0, 0}, 41035.5},
        {{2000, 2, 29, 23, 59, 59}, 36585.0 + 86399.0 / 86400.0},
    };
    for (const Case& c : cases) {
        const auto& p = c.parts;
        COleDateTime value(p[0], p[1], p[2], p[3], p[4], p[5]);
        ASSERT_EQ(value.GetStatus(), COleDateTime::valid);
        EXPECT_DOUBLE_EQ(value.m_dt, c.days) << p[0] << "-" << p[1] << "-" << p[2];
        // Starts again from the table's number, not from the value built above, so each direction
        // is checked by itself. 86399/86400 has no exact binary form, so the seconds must be
        // rounded to come back as 59.
        COleDateTime fromDays(c.days);
        EXPECT_EQ((std::array {fromDays.GetYear(), fromDays.GetMonth(), fromDays.GetDay(), fromDays.GetHour(),
                               fromDays.GetMinute(), fromDays.GetSecond()}),
                  (std::array {p[0], p[1], p[2], p[3], p[4], p[5]}));
    }
}

TEST(OleDateTime, ParsesTheRecordTimeStamps)
{
    struct Case {
        const char* text;
        bool valid;
        int parts[6];
    };
    // The time or its seconds may be left out and single digits are accepted, but a day the month
    // lacks, hour 24 or a trailing character rejects the whole text.
    const Case cases[] = {
        {"2012-05-06 13:14:15", true, {2012, 5, 6, 13, 14, 15}},
        {"2012-05-06", true, {2012, 5, 6, 0, 0, 0}},
        {"2012-5-6 1:02", true, {2012, 5, 6, 1, 2, 0}},
        {"2012-13-01 00:00:00", false, {}},
        {"2011-02-29 00:00:00", false, {}},
        {"2012-05-06 24:00:00", false, {}},
        {"2012-05-06 13:14:15x", false, {}},
        {"", false, {}},
        {"abc", false, {}},
    };
    for (const Case& c : cases) {
        COleDateTime value;
        EXPECT_EQ(value.ParseDateTime(c.text), c.valid) << c.text;
        EXPECT_EQ(value.GetStatus(), c.valid ? COleDateTime::valid : COleDateTime::invalid) << c.text;
        const auto& p = c.parts;
        // After a failed parse the getters answer -1, so no half-read date shows through.
        const std::array expected = c.valid ? std::array {p[0], p[1], p[2], p[3], p[4], p[5]}
                                            : std::array {-1, -1, -1, -1, -1, -1};
        EXPECT_EQ((std::array {value.GetYear(), value.GetMonth(), value.GetDay(), value.GetHour(),
                               value.GetMinute(), value.GetSecond()}),
                  expected)
            << c.text;
    }
    // Damaged database values: no date, and no overflow on the way.
    EXPECT_EQ(COleDateTime(1e300).GetYear(), -1);
    // NaN compares false with every limit, so a check for too small or too large alone would let
    // it pass.
    EXPECT_EQ(COleDateTime(std::nan("")).GetSecond(), -1);
}

// Drops the parse result on purpose: the returned date carries its own status, and a subtraction
// hands that on to the span.
COleDateTime parsed(const char* text)
{
    COleDateTime value;
    value.ParseDateTime(text);
    return value;
}

TEST(OleDateTimeSpan, DifferencesSplitIntoWholeSeconds)
{
    struct Case {
        const char* name;
        COleDateTimeSpan span;
        long days;
        int hours, minutes, seconds;
    };
    // The sign applies to every part of a negative span. Across the epoch the raw numbers can't
    // just be subtracted: -1.25 is 06:00 on the day before 0.0, so the gap is 18 hours, not 30.
    const Case cases[] = {
        {"difference of two time stamps", parsed("2012-05-06 13:14:15") - parsed("2012-05-05 12:00:00"), 1, 1, 14, 15},
        {"end before start has no positive part", parsed("2012-05-05 12:00:00") - parsed("2012-05-06 13:14:15"), -1, -1, -14, -15},
        {"difference across the epoch", COleDateTime(-1.25) - COleDateTime(0.0), 0, -18, 0, 0},
        {"a hair under a minute is a minute", COleDateTimeSpan(59.9999 / 86400.0), 0, 0, 1, 0},
        {"half a second rounds up", COleDateTimeSpan(29.5 / 86400.0), 0, 0, 0, 30},
        {"negative half a second rounds down", COleDateTimeSpan(-29.5 / 86400.0), 0, 0, 0, -30},
        {"parts constructor", COleDateTimeSpan(2, 3, 4, 5), 2, 3, 4, 5},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.span.GetDays(), c.days) << c.name;
        EXPECT_EQ(c.span.GetHours(), c.hours) << c.name;
        EXPECT_EQ(c.span.GetMinutes(), c.minutes) << c.name;
        EXPECT_EQ(c.span.GetSeconds(), c.seconds) << c.name;
    }
    // The totals express the whole span in one unit, while GetHours and its like give only what is
    // left below the next larger unit.
    COleDateTimeSpan day(1.0);
    EXPECT_DOUBLE_EQ(day.GetTotalHours(), 24.0);
    EXPECT_DOUBLE_EQ(day.GetTotalMinutes(), 1440.0);
    EXPECT_DOUBLE_EQ(day.GetTotalSeconds(), 86400.0);
}

TEST(OleDateTimeSpan, InvalidOperandMakesAnInvalidResult)
{
    // A new span is valid and zero, so it can serve as the start of a sum: half a day plus one
    // hour gives 13 hours.
    COleDateTimeSpan total;
    EXPECT_EQ(total.GetStatus(), COleDateTimeSpan::valid);
    total += COleDateTimeSpan(0.5);
    total += parsed("2012-05-06 01:00:00") - parsed("2012-05-06 00:00:00");
    EXPECT_EQ(total.GetStatus(), COleDateTimeSpan::valid);
    EXPECT_EQ(total.GetHours(), 13);

    EXPECT_EQ((parsed("garbage") - parsed("2012-05-06")).GetStatus(), COleDateTimeSpan::invalid);
    COleDateTimeSpan bad;
    bad.SetStatus(COleDateTimeSpan::invalid);
    EXPECT_EQ((total + bad).GetStatus(), COleDateTimeSpan::invalid);
    EXPECT_EQ((total - bad).GetStatus(), COleDateTimeSpan::invalid);
}

}  // namespace
