/*
 * Works out how far a learner has come in one subject and renders it as an HTML panel. ReadStudy
 * gathers the counts from the subject's questions, papers and lessons, looks up the last lesson
 * and exercise in the study records, and leaves the result in a Study. StudyPanel builds its
 * markup from that Study alone. The links' ids join a prefix and a number, which EntryNumber takes
 * apart again. A Study points at the lesson, question and paper it names, so those records must
 * outlive it.
 */
#include "HomeStudy.h"

#include "KM.h"
#include "ListPageHtml.h"
#include "RecordErrorReport.h"
#include "StudyRecords.h"
#include "TM.h"
#include "Test.h"
#include "TimeText.h"
#include "Video.h"
#include "VideoPlayDlg.h"
#include "ZSD.h"
#include "Zhangjie.h"

#include <algorithm>
#include <iterator>
#include <type_traits>
#include <cstdio>
#include <charconv>
#include <string_view>
#include <optional>

namespace homestudy {

namespace {

constexpr int kHeard = 1;
// Serves for questions and lessons alike: a question tried but not done right, or a lesson heard
// in part.
constexpr int kStartedNotRight = -1;

// Reads one field of a subject's record. Rows with a null field are skipped and a later row
// overwrites an earlier one, so the last non-null value in query order is returned; without such a
// row the result is empty.
template <class Value>
std::optional<Value> lastOf(StudyRecords::Query query, int subjectId, StudyRecords::Field field)
{
    std::optional<Value> found;
    StudyRecords::ForEach(
        query, { std::int64_t(subjectId) },
        [&](const StudyRecords::Row& row) {
            if (row.isNull(field))
                return;
            if constexpr (std::is_same_v<Value, std::string>)
                found = row.getText(field);
            else
                found = Value(row.getInt(field));
        },
        reportRecordError);
    return found;
}

// The first of `items`, from `from` on and around past the end, that `wanted` takes; its index, or none.
template <class Item, class Wanted>
std::optional<std::size_t> firstFrom(const std::vector<Item*>& items, std::size_t from, Wanted wanted)
{
    // The modulo wraps the search: with 5 items and from = 3 the order is 3, 4, 0, 1, 2. An empty
    // vector never enters the loop, so there is no division by zero.
    for (std::size_t k = 0; k < items.size(); ++k) {
        const std::size_t i = (from + k) % items.size();
        if (wanted(*items[i]))
            return i;
    }
    return std::nullopt;
}

// Returns the first match where several items fit, and none where nothing does.
template <class Item, class Match>
std::optional<std::size_t> indexOf(const std::vector<Item*>& items, Match match)
{
    const auto found = std::find_if(items.begin(), items.end(), [&](const Item* item) { return match(*item); });
    return found == items.end() ? std::nullopt : std::optional<std::size_t>(std::size_t(found - items.begin()));
}

void findLesson(const CKM& subject, Study& study)
{
    const std::vector<CVideo*>& lessons = subject.m_arVideos;
    if (lessons.empty())
        return;
    // A recorded file name that matches no lesson of the subject is treated as if no play had been
    // recorded.
    const std::optional<std::string> lastFile =
        lastOf<std::string>(StudyRecords::Query::LastLessonPlayed, subject.m_nID, StudyRecords::Field::FileName);
    const std::optional<std::size_t> last =
        lastFile ? indexOf(lessons, [&](const CVideo& lesson) { return lesson.m_strFileName == *lastFile; })
                 : std::nullopt;
    auto notHeard = [](const CVideo& lesson) { return lesson.m_nStatus != kHeard; };
    std::optional<std::size_t> chosen;
    // The search begins at the last lesson itself, not after it, so a lesson broken off is offered
    // again. If index 2 of 4 was last and is heard, 3, 0 and 1 follow.
    if (last)
        chosen = firstFrom(lessons, *last, notHeard);
    else   // no play recorded (or no database): a lesson heard in part before one not begun
        chosen = firstFrom(lessons, 0, [](const CVideo& lesson) { return lesson.m_nStatus == kStartedNotRight; });
    // Takes up the case where no lesson was heard in part, and picks the first unheard one. After
    // a search from the last lesson it can find nothing new.
    if (!chosen)
        chosen = firstFrom(lessons, 0, notHeard);
    // With all lessons heard the lesson stays unset, which lessonEntry shows as a link to all of
    // them.
    if (!chosen)
        return;
    study.lesson = lessons[*chosen];
    study.lessonNumber = int(*chosen) + 1;
    // The length is widened to 64 bits before it is multiplied into player units, so the product
    // is not computed in int.
    study.resumeSeconds = CVideoPlayDlg::ResumeSeconds(
        *study.lesson, std::int64_t(study.lesson->m_nLength) * CVideoPlayDlg::kUnitsPerSecond);
}

void findQuestion(const CKM& subject, const std::vector<CTM*>& all, Study& study)
{
    std::vector<CTM*> questions;
    std::copy_if(all.begin(), all.end(), std::back_inserter(questions),
                 [&](const CTM* question) { return question->m_nKmID == subject.m_nID; });
    if (questions.empty())
        return;
    const std::optional<int> lastNumber =
        lastOf<int>(StudyRecords::Query::LastExercise, subject.m_nID, StudyRecords::Field::Id);
    const std::optional<std::size_t> last =
        lastNumber ? indexOf(questions, [&](const CTM& question) { return question.m_nTmID == *lastNumber; })
                   : std::nullopt;
    // Starts at the question last done, so one not yet right comes up again before later ones.
    // Without a usable record the search starts at the subject's first question.
    const std::optional<std::size_t> next =
        firstFrom(questions, last.value_or(0), [](const CTM& question) { return !DoneRight(question); });
    if (next)
        study.question = questions[*next];
}

void countChapters(const CKM& subject, Study& study)
{
    for (const CZhangjie* chapter : subject.m_arZhangjie) {
        ChapterProgress progress { .id = chapter->m_nID, .name = chapter->m_strName };
        for (const CVideo* lesson : subject.m_arVideos) {
            if (lesson->m_nZjID != chapter->m_nID)
                continue;
            ++progress.lessons;
            // The comparison adds 1 or 0; a lesson heard in part counts towards the total but not
            // as heard.
            progress.lessonsHeard += lesson->m_nStatus == kHeard;
        }
        // As the progress page counts them: the questions of the chapter's knowledge points.
        for (const CZSD* point : chapter->m_arZSD) {
            // A question listed under two knowledge points of the chapter is counted twice, in the
            // total and, if right, in the part done.
            for (const CTM* question : point->m_arTM) {
                ++progress.questions;
                progress.questionsRight += DoneRight(*question);
            }
        }
        study.chapters.push_back(std::move(progress));
    }
}

// ---- the markup -----------------------------------------------------------------------------------------------

std::string link(const char* cls, const std::string& id, const std::string& text)
{
    // Id and text go into the markup as given, so text taken from records must be escaped by the
    // caller. A null class leaves the attribute out.
    std::string markup = "<a href=\"#\"";
    if (cls)
        markup += std::string(" class=\"") + cls + "\"";
    return markup + " id=\"" + id + "\">" + text + "</a>";
}

std::string note(const std::string& text)
{
    return "<span class=\"studynote\">" + text + "</span>";
}

std::string entryRow(const char* label, const std::string& content)
{
    return std::string("<tr><th>") + label + "</th><td>" + content + "</td></tr>";
}

std::string minutesAndSeconds(int seconds)
{
    char text[32];
    // Minutes do not roll over into hours: 3725 seconds read 62:05.
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

// The requirement's first line, as plain text.
std::string firstLine(const std::string& requirement)
{
    std::string line = requirement;
    // Each spelling found cuts the line further, so the earliest break wins whatever its case:
    // "a<br>b<BR>c" becomes "a<br>b" and then "a".
    for (const char* marker : { "<BR>", "<br>", "<Br>", "<bR>" })
        if (const std::size_t at = line.find(marker); at != std::string::npos)
            line.erase(at);
    return listpage::Escape(line);
}

std::string lessonEntry(const Study& study)
{
    if (!study.lesson)
        return link("homeChapterLessons", "lessons0", "全部讲解") + note("每一讲都已听完");
    // The id carries the lesson's position in the subject's list, counted from 1, not a record id.
    const std::string title = link("homeLesson", "lesson" + std::to_string(study.lessonNumber),
                                   listpage::Escape(study.lesson->m_strDesc));
    // Tested before the resume time, since begun covers the whole subject: earlier exercises or an
    // exam are enough to make this the next lesson rather than the first.
    if (!study.begun)
        return title + note("从第一讲开始");
    if (study.resumeSeconds > 0)
        return title + note("已听到 " + minutesAndSeconds(study.resumeSeconds) + "，从这里接着听");
    return title + note("下一讲");
}

std::string questionEntry(const Study& study)
{
    if (!study.question)
        return link("homeChapter", "chapter0", "全部习题") + note("每一题都已做对");
    const CTM& question = *study.question;
    // Unlike a lesson's link, this id carries the question's own number, so it does not depend on
    // list order.
    return link("homeQuestion", "question" + std::to_string(question.m_nTmID),
                listpage::Escape(question.m_strNo + " " + question.m_strZsdDesc)) +
           note(study.begun ? firstLine(question.m_strTmDesc) : "从第一题开始");
}

std::string examEntry(const Study& study)
{
    if (!study.lastExam)
        return link(nullptr, "HomeExam", "模拟考试") + note("还没有考过，做一套试卷试试");
    const CTest& paper = *study.lastExam;
    const timetext::LocalTime t = timetext::toLocalTime(paper.m_tLastChange);
    char when[64];
    std::snprintf(when, sizeof when, "%04d-%02d-%02d %02d:%02d", t.year, t.month, t.day, t.hour, t.minute);
    char name[64];
    std::snprintf(name, sizeof name, "%s试卷%d", paper.m_bRandom ? "随机" : "", paper.m_nID);
    return link(nullptr, "HomeExam", "上次模拟考试 " + std::to_string(paper.m_nScore) + "分") +
           note(std::string(name) + "，" + when);
}

std::string share(int part, int whole)
{
    return std::to_string(part) + "/" + std::to_string(whole);
}

std::string bar(int part, int whole)
{
    // Integer division rounds down, so the bar is full only when all is done: 199 of 200 gives 99.
    // A chapter with nothing to count gives 0 instead of dividing by zero.
    const int percent = whole > 0 ? part * 100 / whole : 0;
    return "<span class=\"studybar\"><span style=\"width:" + std::to_string(percent) + "%\"></span></span>";
}

std::string chapterTable(const Study& study)
{
    std::string table = "<table class=\"studychapters\"><tr><th>章节</th>";
    // The heading and the cells below test the same flag; they must change together or the columns
    // no longer line up.
    if (study.withLessons)
        table += "<th>听课（听完/全部）</th>";
    table += "<th>练习（做对/全部）</th></tr>";
    for (const ChapterProgress& chapter : study.chapters) {
        const std::string id = std::to_string(chapter.id);
        table += "<tr><td>" + listpage::Escape(id + "." + chapter.name) + "</td>";
        if (study.withLessons)
            table += "<td>" + bar(chapter.lessonsHeard, chapter.lessons) +
                     link("homeChapterLessons", "lessons" + id, share(chapter.lessonsHeard, chapter.lessons)) + "</td>";
        table += "<td>" + bar(chapter.questionsRight, chapter.questions) +
                 link("homeChapter", "chapter" + id, share(chapter.questionsRight, chapter.questions)) + "</td></tr>";
    }
    return table + "</table>";
}

}  // namespace

bool DoneRight(const CTM& question)
{
    // Completed (1) and mastered (2) both count as right; untouched (0) and tried without success
    // (-1) do not.
    return question.m_nStatus == 1 || question.m_nStatus == 2;
}

Study ReadStudy(const CKM& subject, const std::vector<CTM*>& questions, bool withLessons)
{
    Study study;
    study.withLessons = withLessons;
    for (const CTM* question : questions) {
        if (question->m_nKmID != subject.m_nID)
            continue;
        // Any status other than 0 marks the subject as begun, a wrong answer included.
        study.begun |= question->m_nStatus != 0;
        study.wrongQuestions += question->m_nStatus == kStartedNotRight;
        study.favourites += question->m_bFavorite != 0;
    }
    for (const CTest* paper : subject.m_arTests) {
        // A paper whose change time is 0 is passed over. Of the others the latest wins, and on
        // equal times the one met first stays.
        if (paper->m_tLastChange > 0 && (!study.lastExam || paper->m_tLastChange > study.lastExam->m_tLastChange))
            study.lastExam = paper;
    }
    study.begun |= study.lastExam != nullptr;
    // Without lessons, neither their status nor a next lesson enters the Study, and the panel
    // leaves out the row and column for them.
    if (withLessons) {
        study.begun |= std::any_of(subject.m_arVideos.begin(), subject.m_arVideos.end(),
                                   [](const CVideo* lesson) { return lesson->m_nStatus != 0; });
        findLesson(subject, study);
    }
    findQuestion(subject, questions, study);
    countChapters(subject, study);
    return study;
}

std::string StudyPanel(const Study& study)
{
    std::string panel = "<div class=\"study\"><h2>";
    // The heading follows begun, as do the notes of the lesson and question entries, so a new
    // learner is told to start throughout.
    panel += study.begun ? "继续学习" : "从这里开始";
    panel += "</h2><table class=\"studynext\">";
    if (study.withLessons)
        panel += entryRow("听课", lessonEntry(study));
    panel += entryRow("练习", questionEntry(study));
    panel += entryRow("考试", examEntry(study));
    panel += "</table><h2>各章进度</h2>" + chapterTable(study);
    panel += "<p class=\"studyreview\">" +
             link(nullptr, "ButtonErrors", "错题 " + std::to_string(study.wrongQuestions) + " 道") +
             link(nullptr, "ButtonFavorite", "收藏 " + std::to_string(study.favourites) + " 道") +
             link(nullptr, "ButtonPlan", "学习计划") + "</p></div>";
    return panel;
}

int EntryNumber(const std::string& elementId, const char* prefix)
{
    const std::string_view start(prefix);
    if (!elementId.starts_with(start))
        return 0;
    int number = 0;
    const char* digits = elementId.data() + start.size();
    const char* end = elementId.data() + elementId.size();
    const auto [past, failed] = std::from_chars(digits, end, number);
    // The whole rest must be a number that fits an int. With prefix "lesson", "lesson12" gives 12,
    // while "lessons3" leaves "s3" and gives 0, which keeps the two kinds of link apart. An id
    // ending in 0, such as "chapter0", also gives 0, so the result alone does not tell it from a
    // mismatch.
    return failed == std::errc() && past == end ? number : 0;
}

}  // namespace homestudy
