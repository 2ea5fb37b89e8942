#pragma once
// The two pages the main window writes into the content folder: the home page ".home.htm" with the mode
// buttons, and the left navigation page ".left.htm" in its list form (help, lessons, statistics,
// exercises) or its button form (exam). Lines are UTF-8 here; the writer stores them as GBK with CR LF.
#include <string>
#include <vector>

class CKM;

namespace homepage {

// The font of the shipped pages' style sheets (css/css.css), for what a generated page styles itself: a
// Chinese face where the system has one, else the pages' sans-serif.
inline constexpr const char* kPagesFontFamily = "'宋体','SimSun','WenQuanYi Zen Hei',sans-serif";

struct HomeInput {
    bool videoFolder { true };     // the lesson button is written only when the video folder exists
    bool database { true };        // the statistics button only with an open record database
    bool lowWindow { false };      // a main window below 688 pixels gets the shorter spacer
    int scalePercent { 0 };        // the size the learner chose (0: the screen's)
    int scaleInEffect { 100 };     // the size the program draws at now, marked in the size list
    int scaleAutomatic { 100 };    // the size the screen gives without a choice, named by "自动"
    // The learner's own study, markup that stands in the spacer's cell over the background picture; the cell
    // keeps its non-breaking space while it is empty.
    std::string study {};
    std::string contact;           // placed unchanged, markup included
};

std::vector<std::string> HomePageLines(const HomeInput& input);

// The value of the size list's entry marked: the one in effect now, "自动" (0) where the program draws at the
// screen's own size; a choice that waits for the next start, or one the screen cannot hold, is not marked.
int ShownScale(int chosen, int inEffect, int automatic);

// One entry of the list form: the link's element id and its text.
struct LeftEntry {
    int id { 0 };
    std::string text;
};

std::vector<LeftEntry> HelpEntries();
std::vector<LeftEntry> AnalysisEntries();
// "全部章节", then one entry per chapter of the subject (none without a subject).
std::vector<LeftEntry> LessonEntries(const CKM* subject);
// The lesson entries followed by the wrong-question (1000) and favourites (1001) entries.
std::vector<LeftEntry> ExerciseEntries(const CKM* subject);

std::vector<std::string> LeftListPageLines(const char* linkClass, const std::vector<LeftEntry>& entries);
std::vector<std::string> LeftButtonPageLines();

// The bottom row is formatted into a 1,024-byte line: a contact text too long for it is cut at a whole
// character so that the row stays well-formed.
std::string FitContact(const std::string& contact);

}  // namespace homepage
