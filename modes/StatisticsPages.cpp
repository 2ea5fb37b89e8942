/*
 * Builds three study statistics pages as HTML text and shows them. Each Show function has its page
 * text made, and writeAndShow stores that in one shared file and opens it in the right pane, so a
 * new report replaces the last. The progress page draws on lesson, question and paper objects in
 * memory, while the time report and the activity log query the record database through forEachRow
 * and the read overloads. The time report stores the spans it reads in the chapters and papers
 * before its table is made from them. Many helpers return fragments that leave elements open for
 * the caller to close, so their order matters.
 */
#include "StatisticsPages.h"

#include "COleDateTime.h"
#include "Globals.h"
#include "KM.h"
#include "LessonHost.h"
#include "FormattedText.h"
#include "ListPageHtml.h"
#include "MessageBox.h"
#include "Session.h"
#include "StudyRecords.h"
#include "TM.h"
#include "Test.h"
#include "TimeText.h"
#include "Video.h"
#include "VideoDlg.h"
#include "ZSD.h"
#include "Zhangjie.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace statistics {

namespace {

constexpr const char* kStatisticsPageFile = ".analysis.htm";

// Lets a std::string, even a temporary, be passed to the printf-style formatted(). The pointer
// lives only as long as the string, so use it inside the same call and do not store it.
const char* c(const std::string& text)
{
    return text.c_str();
}

// Leaves body and html open for the page function to close. The body itself does not scroll
// (overflow:hidden), which is why the page functions put their long content in a div with a fixed
// height and overflow-y:auto.
std::string frameHead()
{
    return "<html xmlns=\"http://www.w3.org/1999/xhtml\">\r\n<head>\r\n</head>\r\n"
           "<style type=\"text/css\" media=\"all\">@import \"css/css_stat.css\";</style>\r\n"
           "<body  style=\"overflow:hidden;font-size:12.0pt;font-family:宋体;color:black\" >\r\n";
}

std::string title(const char* text)
{
    return formatted("<h3 align=center style='margin-top:0cm;margin-right:0cm;margin-bottom:8.0pt;margin-left:0cm;"
               "text-align:center;'><span style='font-family:宋体;font-size:16.0pt'>%s</span></h3>\r\n",
               text);
}

std::string section(const char* text, const char* size)
{
    return formatted("<h4 align=center style='margin-top:13pt;margin-right:0cm;margin-bottom:5.0pt;margin-left:0cm;"
               "text-align:left;'><span style='font-family:黑体;font-size:%s'>%s</span></h3>\r\n",
               size, text);
}

// Leaves the script element open: a page that uses this must append "</script>" itself. The
// function switches the display style of the element it is given between 'none' and empty, so the
// first click on a link opens the block and the next closes it.
std::string detailScript()
{
    return "<script language=\"javascript\" type=\"text/javascript\">"
           "\tfunction hideaction(obj){"
           "var img=obj;"
           "img.imgRolln=img.src; img.src=img.lowsrc; ;img.lowsrc=img.imgRolln;"
           "\t\tif(img.style.display=='none'){\timg.style.display='';"
           "\t\t}else { img.style.display='none'; } }";
}

// Ends a summary row and its table, then opens the hidden block that the link shows and hides. The
// caller must have an open table row before it and must close the div after the details. The
// script finds the div by its bare id, so block and number together must be unique on the page:
// "video" and 3 give video3, which cannot clash with exer3 of the exercise section.
std::string detailLink(const char* block, int number, const char* width)
{
    return formatted("<td width = %s><a href=\"javascript:hideaction(%s%d);\">详情<img id=\"icon\" src=\"img/close.gif\" "
               "lowsrc='img/open.gif' width=\"12\" height=\"11\" border=\"0\" /></a></td></tr></table>\r\n"
               "<div id=\"%s%d\" style=\"overflow:auto;white-space:normal;vertical-align:middle;display:none\">\r\n",
               width, block, number, block, number);
}

// Only the opening tag; whoever uses it adds "</table>" or lets detailLink do so. Headings,
// chapters and totals are separate tables, so their columns line up only because the cells repeat
// the same widths.
constexpr const char* kTable = "<table id =\"table\" width=730px  cellpadding=\"0\" cellspacing=\"0\">\r\n";
constexpr const char* kDetailTable = "<table id =\"tmtable\" width=730px  cellpadding=\"0\" cellspacing=\"0\">\r\n";

// When the file cannot be written, the user gets a message and the pane is left alone, so that an
// older report is not shown as if it were the new one.
bool writeAndShow(const std::string& page)
{
    if (!listpage::WriteContentFile(kStatisticsPageFile, page)) {
        AfxMessageBox("文件创建失败!");
        return false;
    }
    lessonhost::ShowInRightPane(listpage::ContentUrl(kStatisticsPageFile));
    return true;
}

// --- reading the record database ---------------------------------------------------------------------------

using Query = StudyRecords::Query;
using Field = StudyRecords::Field;
using Row = StudyRecords::Row;

// Walks the rows of one query; an error shows its text and ends the query, the page goes on.
void forEachRow(Query query, const std::vector<db::Value>& params, const std::function<void(const Row&)>& apply)
{
    StudyRecords::ForEach(query, params, apply, [](const std::string& error) { AfxMessageBox(error); });
}

// A NULL column leaves the value it would set as it was.
void read(const Row& row, Field field, std::string& value)
{
    if (!row.isNull(field))
        value = row.getText(field);
}

void read(const Row& row, Field field, long long& value)
{
    if (!row.isNull(field))
        value = row.getInt(field);
}

void read(const Row& row, Field field, COleDateTime& value)
{
    if (!row.isNull(field))
        value.ParseDateTime(row.getText(field));
}

void read(const Row& row, Field field, COleDateTimeSpan& value)
{
    if (!row.isNull(field))
        value = COleDateTimeSpan(row.getDouble(field));
}

std::string dateText(const COleDateTime& t)
{
    return formatted("%04d-%02d-%02d", t.GetYear(), t.GetMonth(), t.GetDay());
}

std::string shortTimeText(const COleDateTime& t)
{
    return formatted("%02d-%02d %02d:%02d", t.GetMonth(), t.GetDay(), t.GetHour(), t.GetMinute());
}

std::string fullTimeText(const COleDateTime& t)
{
    return formatted("%04d-%02d-%02d %02d:%02d:%02d", t.GetYear(), t.GetMonth(), t.GetDay(), t.GetHour(), t.GetMinute(),
               t.GetSecond());
}

// Spans are kept as fractions of a day, and most second counts have no exact value there. Rounding
// keeps a span that comes out as 59.9999 seconds at 60, where cutting off would give 59 and lose
// the minute.
std::int64_t wholeSeconds(const COleDateTimeSpan& span)
{
    return std::int64_t(std::llround(span.GetTotalSeconds()));
}

// The run summary: its first query goes before the page's title, the rest after it.
struct RunSummary {
    // These stay empty when the query gives no row or a NULL time, and the summary then shows an
    // empty underlined field.
    std::string first, last, days, count, runTime;

    // Has to run before lines(), which prints the dates and the day count set here.
    void readSpan()
    {
        forEachRow(Query::RunSpan, {}, [this](const Row& row) {
                       COleDateTime firstTime, lastTime;
                       if (!row.isNull(Field::FirstStart)) {
                           read(row, Field::FirstStart, firstTime);
                           first = dateText(firstTime);
                       }
                       if (!row.isNull(Field::LastStart)) {
                           read(row, Field::LastStart, lastTime);
                           last = dateText(lastTime);
                           // Counts full 24-hour periods and adds one, so that a first and last
                           // start on the same day make 1 day. From 1 May 10:00 to 3 May 10:00 is
                           // 172800 seconds: 172800 / 86400 + 1 = 3.
                           days = formatted("%ld", long(wholeSeconds(lastTime - firstTime) / 86400 + 1));
                       }
                   });
    }

    // The first line of text uses what readSpan() left behind; the second comes from a query of
    // its own made here. A NULL total prints as 0, and a run time under a minute prints as
    // nothing, since kRunTime has neither seconds nor a fallback.
    std::string lines()
    {
        std::string text = formatted("&nbsp;&nbsp;&nbsp;&nbsp;首次学习：<u>%s</u>&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;最近学习："
                               "<u>%s</u> &nbsp&nbsp;&nbsp;&nbsp;&nbsp;时间跨度：<u>%s</u>天<BR>\r\n",
                               c(first), c(last), c(days));
        forEachRow(Query::RunTotals, {}, [this](const Row& row) {
                       long long total = 0;
                       read(row, Field::Total, total);
                       count = formatted("%d", int(total));
                       COleDateTimeSpan span;
                       read(row, Field::Span, span);
                       runTime = SpanText(span, kRunTime);
                   });
        return text
            + formatted("&nbsp;&nbsp;&nbsp;&nbsp;程序启动&nbsp;&nbsp;累计：<u>%s</u>次&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;运行时长：<u>%s</u>"
                  "<BR>\r\n",
                  c(count), c(runTime));
    }
};

// --- progress page ---------------------------------------------------------------------------------------------

struct LessonCounts {
    // done and open together are the number of lessons. The times need not add up in the same way:
    // the part already heard of an unfinished lesson is in length, but in neither doneLength nor
    // openTime.
    int done { 0 }, open { 0 };
    std::int64_t doneLength { 0 }, openTime { 0 }, length { 0 };

    void add(const CVideo& lesson)
    {
        length += lesson.m_nLength;
        if (lesson.m_nStatus == 1) {
            ++done;
            doneLength += lesson.m_nLength;
        } else if (lesson.m_nStatus == 0) {
            // Status 0 is a lesson not yet begun, so its full length is still to be heard.
            ++open;
            openTime += lesson.m_nLength;
        } else {
            ++open;
            // Any other status is a lesson heard in part, and only the rest counts as open. With a
            // length of 600 and an end position of 200, openTime grows by 400.
            openTime += lesson.m_nLength - lesson.m_nEndPos;
        }
    }
    void add(const LessonCounts& other)
    {
        done += other.done;
        open += other.open;
        doneLength += other.doneLength;
        openTime += other.openTime;
        length += other.length;
    }
    std::string cells() const
    {
        return formatted("<td width=\"150\">%d/%s</td><td width=\"150\">%d/%s</td><td width=\"150\">%d/%s</td>", done + open,
                   c(HoursMinutesText(length)), done, c(HoursMinutesText(doneLength)), open, c(HoursMinutesText(openTime)));
    }
};

// Gives one row of a chapter's lesson block. A lesson with status 0 gets an empty status cell;
// status 1 gets the icon for complete, and any other value the icon for partly heard, the same
// three cases as in LessonCounts::add.
std::string lessonDetailRow(const CVideo& lesson)
{
    const std::string label = listpage::Escape(CVideoDlg::LessonLabel(lesson.m_strFileName));
    const std::string desc = listpage::Escape(lesson.m_strDesc);
    if (lesson.m_nStatus == 0)
        return formatted("<tr class=\"row\"><td  width=\"50\" class=\"spec\">&nbsp;</td><td align=center width=\"150\">%s</td>"
                   "<td width=\"530\">%s</td></tr>\r\n",
                   c(label), c(desc));
    const bool complete = lesson.m_nStatus == 1;
    return formatted("<tr class=\"row\" ><td  align=\"center\" width=\"50\" class=\"spec\"><img src=\"img/%s\"  alt = \"%s\">"
               "</td><td align=center width=\"150\">%s</td><td width=\"530\">%s</td></tr>\r\n",
               complete ? "img_r.png" : "img_hr.png", complete ? "内容全部学习完成" : "仅完成部分内容学习", c(label), c(desc));
}

// Writes a heading table, then for each chapter a summary table with a folded block of its
// lessons, then the totals.
std::string lessonSection(const CKM& subject)
{
    std::string page = section("学习环节：听课", "12.0pt") + kTable
        + "<tr><td align=\"center\" width=\"200\">章节</td><td align=\"center\" width=\"150\">总节数/时长</td>"
          "<td align=\"center\" width=\"150\">完成节数/时长</td><td align=\"center\"width=\"150\">未完成节数/时长</td>"
          "<td align=\"center\"width=\"60\">&nbsp;</td></tr></table>\r\n";
    LessonCounts total;
    for (std::size_t j = 0; j < subject.m_arZhangjie.size(); ++j) {
        const CZhangjie& chapter = *subject.m_arZhangjie[j];
        LessonCounts counts;
        // The rows are collected apart from the page because the chapter's counts stand above them
        // and are known only after the loop.
        std::string details;
        for (const CVideo* lesson : subject.m_arVideos) {
            // Lessons are held in one list for the whole subject and matched to a chapter by id. A
            // lesson whose id fits no chapter appears nowhere and is missing from the total too,
            // as that is summed from the chapters.
            if (lesson->m_nZjID != chapter.m_nID)
                continue;
            counts.add(*lesson);
            details += lessonDetailRow(*lesson);
        }
        total.add(counts);
        // The position in the list, from 1, not the chapter's id. It is both the number shown and
        // the end of the block's element id, so the link and the div agree.
        const int number = int(j + 1);
        page += kTable + formatted("<tr><td  width=\"200\">%d.%s</td>", number, c(listpage::Escape(chapter.m_strName)))
            + counts.cells() + "\r\n" + detailLink("video", number, "60px") + kDetailTable
            + "<tr><th align=\"center\" width=\"50\" class=\"thl\">状态</th><th align=\"center\" width=\"150\">编号</th>"
              "<th align=\"center\"width=\"530\">内容</th></tr>\r\n"
            + details + "</table></div>";
    }
    return page + kTable + "<tr><td  width=\"200\">合计</td>" + total.cells()
        + "<td width = 60px>&nbsp;</td></tr></table>\r\n";
}

struct QuestionCounts {
    int total { 0 }, notDone { 0 }, notCompleted { 0 }, completed { 0 }, mastered { 0 };

    // Each question falls into exactly one group, so the four groups add up to total. A status
    // other than -1, 1 or 2 counts as not done, and questionDetailRow leaves the icon out for the
    // same values.
    void add(int status)
    {
        ++total;
        if (status == -1)
            ++notCompleted;
        else if (status == 1)
            ++completed;
        else if (status == 2)
            ++mastered;
        else
            ++notDone;
    }
    std::string cells() const
    {
        return formatted("<td width=\"60\">%d</td><td width=\"60\">%d</td><td width=\"60\">%d</td><td width=\"60\">%d</td>"
                   "<td width=\"60\">%d</td>",
                   total, notDone, notCompleted, completed, mastered);
    }
};

std::string questionDetailRow(const CTM& q)
{
    const char* icon = "&nbsp;";
    if (q.m_nStatus == 2)
        icon = "<img src=\"img/img_r.png\"  alt = \"完成，所有方法已操作\">";
    else if (q.m_nStatus == 1)
        icon = "<img src=\"img/img_hr.png\"  alt = \"完成，但该题有多种方法，部分方法未操作\">";
    else if (q.m_nStatus == -1)
        icon = "<img src=\"img/img_w.png\"  alt = \"未正确完成\">";
    // A question may have no point attached; the tooltip is then empty.
    const std::string tip = listpage::Escape(q.m_pZSD ? q.m_pZSD->m_strDesc : std::string());
    return formatted("<tr class=\"row\" id = \"%d\"><th  align=\"center\" width=\"50\" class=\"spec\">%s</th>"
               "<td align=\"center\" width=\"50\">%s</td><td align=\"center\" width=\"100\"><SPAN TITLE=\"%s\">%s</SPAN>"
               "</td><td align=\"left\" width=\"450\"><a class=\"row\" id = \"%d\"/>%s</a></td></tr>\r\n",
               q.m_nTmID, icon, c(listpage::Escape(q.m_strNo)), c(tip), c(listpage::Escape(q.m_strZsdDesc)), q.m_nTmID,
               c(q.m_strTmDesc));
}

// Built like lessonSection, but the counts and the detail rows come from different places. The
// counts walk the subject's chapters, points and questions, while the rows come from the global
// question list.
std::string exerciseSection(const CKM& subject)
{
    std::string page = section("学习环节：练习", "12.0pt") + kTable
        + "<tr><td align=\"center\" width=\"200\">章节</td><td align=\"center\" width=\"60\">总数</td>"
          "<td align=\"center\" width=\"60\">未做</td><td align=\"center\"width=\"60\">未完成</td>"
          "<td align=\"center\"width=\"60\">完成</td><td align=\"center\"width=\"60\">掌握</td>"
          "<td align=\"center\"width=\"60\">&nbsp;</td></tr></table>\r\n";
    QuestionCounts total;
    for (std::size_t j = 0; j < subject.m_arZhangjie.size(); ++j) {
        const CZhangjie& chapter = *subject.m_arZhangjie[j];
        QuestionCounts counts;
        for (const CZSD* point : chapter.m_arZSD)
            for (const CTM* q : point->m_arTM) {
                counts.add(q->m_nStatus);
                total.add(q->m_nStatus);
            }
        const int number = int(j + 1);
        page += kTable + formatted("<tr><td  width=\"200\">%d.%s</td>", number, c(listpage::Escape(chapter.m_strName)))
            + counts.cells() + "\r\n" + detailLink("exer", number, "60px") + kDetailTable;
        // Filtering g_arrTM by chapter id lists the questions in the order of that global list.
        // The rows match the counts above them only while g_arrTM holds the same questions as the
        // chapters' points.
        for (const CTM* q : g_arrTM)
            if (q->m_nZjID == chapter.m_nID)
                page += questionDetailRow(*q);
        page += "</table></div>\r\n";
    }
    return page + kTable + "<tr><td  width=\"200\">合计</td>" + total.cells()
        + "<td width=\"60\">&nbsp;</td></tr></table>\r\n";
}

// One row for each paper, with nothing to fold out, so it needs neither detailLink nor the script.
// The fragment closes its own table.
std::string examSection(const CKM& subject)
{
    std::string page = section("学习环节：考试", "12.0pt")
        + "<table id =\"examtable\" width=550px  cellpadding=\"0\" cellspacing=\"0\">\r\n"
          "<tr><td  align=\"center\" width=\"50\" >状态</td><td  align=\"center\" width=\"100\">编号</td>"
          "<td  align=\"center\" width=\"100\">上次得分</td><td  align=\"center\" width=\"200\">上次考试时间</td>"
          "<td  align=\"center\" width=\"100\">上次用时</td></tr>\r\n";
    for (const CTest* paper : subject.m_arTests) {
        const char* prefix = paper->m_bRandom ? "随机" : "";
        // A time of 0 or less means there is no result, and the paper gets a row with blank cells
        // in place of a score and date.
        if (paper->m_tLastChange > 0) {
            const timetext::LocalTime t = timetext::toLocalTime(paper->m_tLastChange);
            page += formatted("<tr><th  align=\"center\" width=\"50\" class=\"spec\"><img src=\"img/%s\"></th>"
                        "<td  align=\"center\"  width=\"100\">%s试卷%d</td><td  align=\"center\" width=\"100\">%d分</td>"
                        "<td  align=\"center\"  width=\"200\">%02d-%02d %02d:%02d</td>"
                        "<td  align=\"center\"  width=\"100\">%d分钟</td></tr>\r\n",
                        paper->m_nScore >= 60 ? "img_r.png" : "img_w.png", prefix, paper->m_nID, paper->m_nScore,
                        t.month, t.day, t.hour, t.minute, paper->m_nTimeUsed / 60);
        } else {
            page += formatted("<tr><th  width=\"50\"  class=\"spec\">&nbsp;</th><td  align=\"center\"  width=\"100\">%s试卷%d"
                        "</td><td  align=\"center\" width=\"100\">&nbsp;</td><td  align=\"center\"  width=\"200\">&nbsp;"
                        "</td><td  align=\"center\"  width=\"100\">&nbsp;</td></tr>\r\n",
                        prefix, paper->m_nID);
        }
    }
    return page + "</table>";
}

// --- study time report -----------------------------------------------------------------------------------------

// Chapters are found by their position in the list (f_zjid 1 is the first chapter).
void readChapterSpans(CKM& subject, Query query, COleDateTimeSpan CZhangjie::*field)
{
    long long zjid = 0;
    forEachRow(query, {}, [&](const Row& row) {
        read(row, Field::Chapter, zjid);
        // Made anew for each row, so a NULL span stores an empty one instead of the time of the
        // chapter before.
        COleDateTimeSpan diff;
        read(row, Field::Span, diff);
        // The range is checked before the conversion to an unsigned index, where a 0 would wrap
        // round to a huge number. Rows outside the list are dropped; f_zjid 3 goes to index 2.
        if (zjid < 1 || zjid > (long long)subject.m_arZhangjie.size())
            return;
        subject.m_arZhangjie[std::size_t(zjid - 1)]->*field = diff;
    });
}

// Unlike chapters, papers are found by their id and not by position. Rows for an id that the
// subject does not have are passed over.
void readPaperSpans(CKM& subject)
{
    long long id = 0;
    forEachRow(Query::ExamTimeByPaper, {}, [&](const Row& row) {
                   read(row, Field::Id, id);
                   COleDateTimeSpan diff;
                   read(row, Field::Span, diff);
                   auto paper = std::find_if(subject.m_arTests.begin(), subject.m_arTests.end(),
                                             [&](const CTest* t) { return t->m_nID == id; });
                   if (paper != subject.m_arTests.end())
                       (*paper)->m_spanTest = diff;
               });
}

constexpr const char* kRowStart = "<tr style=\"font-size:12.0pt;font-family:宋体;color:black\">";

// Returns only rows; TimeReportPage opens and closes the table around them. The left columns list
// chapters and the right two list papers, two unrelated lists that merely share rows. The spans
// must have been read into the subject beforehand.
std::string timeTable(const CKM& subject, bool withLessons)
{
    std::string page = withLessons
        ? "<tr><th align=\"center\" valign=\"middle\" width=\"70\" class=\"thl\">章节</th><th align=\"center\"   "
          "valign=\"middle\"  width=\"100\">听课</th><th align=\"center\"  valign=\"middle\"  width=\"100\">练习</th>"
          "<th align=\"center\"  valign=\"middle\"  width=\"100\">总计</th> <th align=\"center\"  valign=\"middle\"  "
          "width=\"70\">考试</th><th align=\"center\"  valign=\"middle\"  width=\"100\">用时</th></tr>\r\n"
        : "<tr><th align=\"center\" valign=\"middle\" width=\"70\" class=\"thl\">章节</th><th align=\"center\"  "
          "valign=\"middle\"  width=\"100\">练习</th> <th align=\"center\"  valign=\"middle\"  width=\"70\">考试</th>"
          "<th align=\"center\"  valign=\"middle\"  width=\"100\">用时</th></tr>\r\n";
    const std::size_t chapters = subject.m_arZhangjie.size();
    const std::size_t papers = subject.m_arTests.size();
    COleDateTimeSpan lessons, exercises, exams;
    const std::string cell = "<td align=\"center\" width=\"100\">";
    // The longer list sets the number of rows, and the shorter one is filled up with blank cells.
    // With 5 chapters and 8 papers, rows 6 to 8 are blank on the left.
    for (std::size_t i = 0; i < std::max(chapters, papers); ++i) {
        std::string row = kRowStart;
        if (i < chapters) {
            const CZhangjie& chapter = *subject.m_arZhangjie[i];
            lessons += chapter.m_spanVideo;
            exercises += chapter.m_spanExer;
            row += cell + formatted("第%d章", chapter.m_nID) + "</td>";
            if (withLessons)
                row += cell + SpanText(chapter.m_spanVideo, kRowTime) + "</td>" + cell
                    + SpanText(chapter.m_spanExer, kRowTime) + "</td>" + cell
                    + SpanText(chapter.m_spanVideo + chapter.m_spanExer, kRowTime) + "</td>";
            else
                row += cell + SpanText(chapter.m_spanExer, kRowTime) + "</td>";
        } else {
            row += cell + "&nbsp;</td>";
            // Must match the chapter branch above: lessons, exercises and their sum take three
            // cells, exercises alone take one. Otherwise the paper columns would shift.
            for (int k = 0; k < (withLessons ? 3 : 1); ++k)
                row += cell + "&nbsp;</td>";
        }
        if (i < papers) {
            const CTest& paper = *subject.m_arTests[i];
            exams += paper.m_spanTest;
            row += cell + formatted("考卷%d", paper.m_nID) + "</td>" + cell + SpanText(paper.m_spanTest, kRowTime) + "</td></tr>\r\n";
        } else {
            row += cell + "&nbsp;</td>" + cell + "&nbsp;</td></tr>\r\n";
        }
        page += row;
    }
    // The totals were added up as the rows were written. The blank cell in this row stands under
    // the paper names, so that the exam total falls in the time column.
    const std::string totalStart = "<tr  style=\"font-size:12.0pt;font-family:宋体;color:black\">" + cell + "合计</td>";
    if (withLessons)
        page += totalStart + cell + SpanText(lessons, kRowTime) + "</td>" + cell + SpanText(exercises, kExerciseTotal)
            + "</td>" + cell + SpanText(exercises + lessons, kRowTime) + "</td>" + cell + "&nbsp;</td>" + cell
            + SpanText(exams, kRowTime) + "</td></tr>\r\n";
    else
        page += totalStart + cell + SpanText(exercises, kExerciseTotal) + "</td>" + cell + "&nbsp;</td>" + cell
            + SpanText(exams, kRowTime) + "</td></tr>\r\n";
    return page;
}

// --- activity log ----------------------------------------------------------------------------------------------

std::vector<CSession> readRuns()
{
    std::vector<CSession> runs;
    CSession run;
    forEachRow(Query::Runs, {}, [&](const Row& row) {
        read(row, Field::RunId, run.m_strSessionID);
        read(row, Field::Start, run.m_dtStart);
        read(row, Field::End, run.m_dtEnd);
        runs.push_back(run);
    });
    return runs;
}

// One run's activities: lessons, then exercises, then exams, each by start; the table opens before the
// first row of any of them.
std::string runDetails(const std::string& sessionId)
{
    std::string rows;
    // Writes the last three cells and closes the row. Each query below therefore opens its row
    // with the activity cell and lets this finish it.
    auto cells = [](const COleDateTime& start, const COleDateTime& end) {
        return formatted("<td align=\"center\" width=\"150\">%s</td><td align=\"center\" width=\"150\">%s</td>"
                   "<td align=\"center\" width=\"120\">%s</td></tr>",
                   c(fullTimeText(start)), c(fullTimeText(end)), c(SpanText(end - start, kRowTime)));
    };
    {
        std::string file;
        long long result = 0;
        COleDateTime start, end;
        forEachRow(Query::LessonsOfRun, { sessionId }, [&](const Row& row) {
                       read(row, Field::FileName, file);
                       read(row, Field::Result, result);
                       read(row, Field::Start, start);
                       read(row, Field::End, end);
                       rows += formatted("<tr class=\"row\" ><td align=\"center\" width=\"200\">听课%s（%s）</td>",
                                   c(listpage::Escape(file)), result > 0 ? "完成" : "部分")
                           + cells(start, end);
                   });
    }
    {
        long long zjid = 0, zsdid = 0, id = 0, result = 0;
        COleDateTime start, end;
        forEachRow(Query::ExercisesOfRun, { sessionId }, [&](const Row& row) {
                       read(row, Field::Chapter, zjid);
                       read(row, Field::Point, zsdid);
                       read(row, Field::Id, id);
                       read(row, Field::Result, result);
                       read(row, Field::Start, start);
                       read(row, Field::End, end);
                       rows += formatted("<tr class=\"row\" ><td align=\"center\" width=\"200\">练习(%d.%d.%d)（%s）</td>",
                                   int(zjid), int(zsdid), int(id), result > 0 ? "正确" : "错误")
                           + cells(start, end);
                   });
    }
    {
        long long id = 0, score = 0;
        COleDateTime start, end;
        forEachRow(Query::ExamsOfRun, { sessionId }, [&](const Row& row) {
                       read(row, Field::Id, id);
                       read(row, Field::Score, score);
                       read(row, Field::Start, start);
                       read(row, Field::End, end);
                       rows += formatted("<tr class=\"row\" ><td align=\"center\" width=\"200\">考试%d（得分:%d）</td>", int(id),
                                   int(score))
                           + cells(start, end);
                   });
    }
    // A run without activities gives no table at all, not even the heading, and its fold-out block
    // stays empty.
    if (rows.empty())
        return {};
    return std::string(kDetailTable)
        + "<tr><th align=\"center\"   valign=\"middle\"  width=\"200\">活动</th><th align=\"center\"   valign=\"middle\"  "
          "width=\"150\">开始</th><th align=\"center\"   valign=\"middle\"  width=\"150\">结束</th><th align=\"center\"  "
          "valign=\"middle\"  width=\"120\">用时</th>\r\n"
        + rows + "</table>";
}

}  // namespace

// Puts together days, hours, minutes and, if the style asks, seconds, leaving out the parts that
// are zero: 3605 seconds in kRowTime give "1小时5秒". An invalid, zero or negative span yields no
// parts, and style.fallback decides between "&nbsp;" and an empty text.
std::string SpanText(const COleDateTimeSpan& span, const SpanStyle& style)
{
    std::string text;
    if (span.GetStatus() == COleDateTimeSpan::valid) {
        const std::int64_t total = wholeSeconds(span);
        // Each part is what remains after the larger units. 93784 seconds give 93784 / 86400 = 1
        // day, 26 % 24 = 2 hours, 1563 % 60 = 3 minutes and 4 seconds.
        const long parts[] = { long(total / 86400), long(total / 3600 % 24), long(total / 60 % 60), long(total % 60) };
        if (parts[0] > 0)
            text += formatted("%ld天", parts[0]);
        if (parts[1] > 0)
            text += formatted("%ld小时", parts[1]);
        if (parts[2] > 0)
            text += formatted(style.minutes, parts[2]);
        if (style.seconds && parts[3] > 0)
            text += formatted("%ld秒", parts[3]);
    }
    return text.empty() && style.fallback ? "&nbsp;" : text;
}

std::string HoursMinutesText(std::int64_t seconds)
{
    // A count never stands alone ("8/", "0/"): a whole hour, lessons that together last less than a minute,
    // and no time at all (nothing heard, nothing left, or end positions past a lesson's length) all show.
    if (seconds <= 0)
        return "0分钟";
    if (seconds < 60)
        return formatted("%d秒", int(seconds));
    std::string text;
    if (seconds >= 3600)
        text += formatted("%d小时", int(seconds / 3600));
    // Seconds beyond the last whole minute are dropped: 5400 gives "1小时30分钟", while 3630 gives
    // just "1小时". The text cannot end up empty here, because at least 60 seconds are left after
    // the returns above.
    if (const std::int64_t rest = seconds % 3600; rest >= 60)
        text += formatted("%ld分钟", long(rest / 60));
    return text;
}

// Without a subject the page still has its title and an empty scroll area. withLessons leaves out
// the lesson section only. The script at the end serves the links made by detailLink.
std::string ProgressPage(const CKM* subject, bool withLessons)
{
    std::string page = frameHead() + title("学习进度分析") + "<div style=\"overflow-y:auto; height:470px;\">";
    if (subject) {
        if (withLessons)
            page += lessonSection(*subject);
        page += exerciseSection(*subject) + examSection(*subject);
    }
    return page + "</div></body>" + detailScript() + "</script></html>";
}

// The subject is not const because the spans read here are stored in its chapters and papers,
// where they remain after the page is done. No script is added, as this page has nothing to fold
// out.
std::string TimeReportPage(CKM* subject, bool withLessons)
{
    RunSummary summary;
    summary.readSpan();
    std::string page = frameHead() + title("学习用时分析报告") + summary.lines() + section("时间分布", "14.0pt")
        + "<div style=\"overflow-y:auto; height:470px;\">"
          "<table id =\"table\" width=730px  style=\"font-size:12.0pt;font-family:宋体;color:black\" "
          "cellpadding=\"0\" cellspacing=\"0\">\r\n";
    if (subject) {
        // All three reads come before timeTable, which takes its figures from the subject and
        // makes no query.
        readChapterSpans(*subject, Query::LessonTimeByChapter, &CZhangjie::m_spanVideo);
        readChapterSpans(*subject, Query::ExerciseTimeByChapter, &CZhangjie::m_spanExer);
        readPaperSpans(*subject);
        page += timeTable(*subject, withLessons);
    }
    return page + "</table></div></body></html>";
}

std::string ActivityPage()
{
    RunSummary summary;
    summary.readSpan();
    std::string page = frameHead() + title("学习活动记录") + summary.lines() + section("活动记录", "14.0pt")
        + "<div style=\"overflow-y:auto; height:400px;\">";
    // The list of runs is read to the end first, so the queries of runDetails are not started from
    // inside the callback of this one.
    const std::vector<CSession> runs = readRuns();
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const CSession& run = runs[i];
        const int number = int(i + 1);
        // The row and table opened here are closed by detailLink, which also opens the block that
        // the "</div>" after runDetails closes.
        page += formatted("<table><tr><td width = 100px>第%d次</td><td width = 300px><u>%s</u>&nbsp;至 &nbsp;<u>%s</u>&nbsp; "
                    "</td><td width = 100px>共计：&nbsp;<u>%s</u>&nbsp;</td>\r\n",
                    number, c(shortTimeText(run.m_dtStart)), c(shortTimeText(run.m_dtEnd)),
                    c(SpanText(run.m_dtEnd - run.m_dtStart, kRunTotal)))
            + detailLink("action", number, "100px") + runDetails(run.m_strSessionID) + "</div>";
    }
    return page + "</div></body>" + detailScript() + "</script></html>";
}

void ShowProgressReport()
{
    // The result can be ignored because writeAndShow has already told the user of a failure. With
    // g_bNoVideo set, the lesson parts are left out.
    writeAndShow(ProgressPage(lessonhost::CurrentSubject(), !g_bNoVideo));
}

void ShowTimeReport()
{
    writeAndShow(TimeReportPage(g_pCurKM, !g_bNoVideo));
}

void ShowActivityReport()
{
    writeAndShow(ActivityPage());
}

}  // namespace statistics
