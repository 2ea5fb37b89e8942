#pragma once
// The study statistics: the progress page (from the records in memory), the study time report and the
// activity log (from the record database), each written afresh into ".analysis.htm" and shown in the main
// window's right pane. The page texts are separate from the writing so that tests read them directly.
#include "COleDateTimeSpan.h"

#include <cstdint>
#include <string>

class CKM;

namespace statistics {

// How a time span is spelt: the minute word, whether seconds are shown, and whether an empty text
// becomes "&nbsp;".
struct SpanStyle {
    const char* minutes;
    bool seconds;
    bool fallback;
};
inline constexpr SpanStyle kRunTime { "%ld分", false, false };        // the run summary's run time
inline constexpr SpanStyle kRunTotal { "%ld分钟", false, true };      // one run of the activity log
inline constexpr SpanStyle kRowTime { "%ld分", true, true };          // activity rows and time report cells
inline constexpr SpanStyle kExerciseTotal { "%ld分钟", true, true };  // the time report's exercise total

std::string SpanText(const COleDateTimeSpan& span, const SpanStyle& style);
// Hours and minutes of a count of seconds (the seconds of a time under a minute); "0分钟" when there is no time.
std::string HoursMinutesText(std::int64_t seconds);

std::string ProgressPage(const CKM* subject, bool withLessons);
// Reads the record database into the chapters' and papers' spans, then writes the page.
std::string TimeReportPage(CKM* subject, bool withLessons);
std::string ActivityPage();

// Write ".analysis.htm" and show it in the right pane ("文件创建失败!" when the file cannot be made).
void ShowProgressReport();
void ShowTimeReport();
void ShowActivityReport();

}  // namespace statistics
