// The statistics pages: span and hours-minutes texts, the study time report and the activity log read
// from a fixture database (chapters by position, papers by number, exercise rows only, runs grouped with
// their lessons, exercises and exams, NULL columns carrying the previous row's value, an empty database),
// and the progress page's counts from records in memory.
#include "Globals.h"
#include "KM.h"
#include "MessageBox.h"
#include "Paths.h"
#include "StatisticsPages.h"
#include "StudyRecords.h"
#include "TM.h"
#include "Test.h"
#include "Video.h"
#include "ZSD.h"
#include "Zhangjie.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <unistd.h>

namespace {

using statistics::SpanText;

// Covers three sources of the statistics pages: plain numbers turned into text, a database reached
// through the global g_pConnection, and records in memory held by a CKM and the global g_arrTM.
// The database fixture creates a new file for each test; rows go in first and the page is built
// afterwards, as its functions query when called. Results are HTML, searched for exact pieces or
// split into cells by tableRows. The helper here divides by 86400 because COleDateTimeSpan counts
// in days.
COleDateTimeSpan seconds(double s)
{
    return COleDateTimeSpan(s / 86400.0);
}

TEST(StatisticsTexts, SpanTextVariants)
{
    // The style decides the unit words, whether seconds show and what an empty span gives. Row
    // times round to whole seconds before they are split, so 59.6 becomes 60 and reads 1分, not
    // 60秒. The run styles drop the seconds: 7420 is 2 hours, 3 minutes and 40 seconds and shows
    // 2小时3分钟, and 59 seconds count as empty, a blank cell for kRunTotal but an empty string for
    // kRunTime.
    struct Case {
        double seconds;
        statistics::SpanStyle style;
        const char* expected;
    } cases[] = {
        { 3909, statistics::kRowTime, "1小时5分9秒" },
        { 30, statistics::kRowTime, "30秒" },
        { 3939, statistics::kRowTime, "1小时5分39秒" },
        { 120, statistics::kRowTime, "2分" },
        { 120, statistics::kExerciseTotal, "2分钟" },
        { 65, statistics::kRowTime, "1分5秒" },
        { 0, statistics::kRowTime, "&nbsp;" },
        { -30, statistics::kRowTime, "&nbsp;" },
        { 0.5, statistics::kRowTime, "1秒" },
        { 59.6, statistics::kRowTime, "1分" },
        { 7420, statistics::kRunTotal, "2小时3分钟" },
        { 59, statistics::kRunTotal, "&nbsp;" },
        { 59, statistics::kRunTime, "" },
        { 5400, statistics::kRunTime, "1小时30分" },
        { 90000, statistics::kRunTime, "1天1小时" },
        { 93600 + 61, statistics::kRunTotal, "1天2小时1分钟" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(SpanText(seconds(c.seconds), c.style), c.expected) << c.seconds;
}

TEST(StatisticsTexts, HoursMinutesText)
{
    // A time never goes missing beside its count: a whole hour, a minute, less than a minute and none at all
    // all show.
    const std::pair<std::int64_t, const char*> cases[] = {
        { 3600, "1小时" }, { 3601, "1小时" }, { 3661, "1小时1分钟" }, { 7200, "2小时" }, { 119, "1分钟" },
        { 60, "1分钟" },   { 52, "52秒" },    { 1, "1秒" },          { 0, "0分钟" },   { -400, "0分钟" },
    };
    // Seconds show only below a minute; above it they are cut, so 119 gives 1分钟 and 3601 gives
    // 1小时. A negative value reads like zero.
    for (auto [value, expected] : cases)
        EXPECT_EQ(statistics::HoursMinutesText(value), expected) << value;
}

// A subject of three chapters (ids 10, 20, 30) and five papers (numbers 1 to 5).
class Subject {
public:
    // The ids 10, 20 and 30 differ from the positions 1, 2 and 3 on purpose of the tests: a page
    // that matches database rows by id instead of position would find none. Paper numbers equal
    // their positions.
    Subject()
    {
        for (int id : { 10, 20, 30 }) {
            auto* chapter = new CZhangjie;
            chapter->m_nID = id;
            chapter->m_strName = "第" + std::to_string(id) + "章名";
            km.m_arZhangjie.push_back(chapter);
        }
        for (int id = 1; id <= 5; ++id) {
            auto* paper = new CTest;
            paper->m_nID = id;
            km.m_arTests.push_back(paper);
        }
    }
    CKM km;
};

class StatisticsDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "pelorin-stat-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so it needs the writable string and not a
        // literal.
        m_folder = ::mkdtemp(pattern.data());
        std::string schema;
        ASSERT_TRUE(paths::readWholeFile(std::string(PELORIN_SOURCE_DIR) + "/resources/schema.sql", schema));
        ASSERT_TRUE(db::createDatabase(m_folder + "/oprecord.mdb", schema));
        // The page functions take no connection as an argument, so the global one must be open
        // before a page is built.
        g_pConnection = db::Connection::open(m_folder + "/oprecord.mdb");
        ASSERT_TRUE(g_pConnection);
    }
    void TearDown() override
    {
        // The connection goes first, so the database file is no longer open when its folder is
        // removed.
        g_pConnection.reset();
        std::filesystem::remove_all(m_folder);
    }
    // A failed ASSERT leaves only this helper: the test is marked as failed but runs on.
    void exec(const char* sql) { ASSERT_TRUE(g_pConnection->execute(sql)) << sql; }

    void fill()
    {
        // s3 is inserted before s2 although it starts later, so a page that relied on insertion
        // order would number the runs wrongly.
        exec("insert into tb_op_login(f_sessionid,f_start,f_end) values"
             "('s1','2024-01-01 08:00:00','2024-01-01 10:03:40'),"
             "('s3','2024-01-02 09:30:00','2024-01-02 10:00:00'),"
             "('s2','2024-01-02 09:00:00','2024-01-02 09:00:30')");
        // Here f_zjid is a chapter's position. 7 lies beyond the three chapters, so its 30 minutes
        // must not reach the time report.
        exec("insert into tb_op_video(f_sessionid,f_zjid,f_filename,f_start,f_end,f_result) values"
             "('s1',1,'ppt07.1.1.mp4','2024-01-01 08:00:00','2024-01-01 09:05:09',1),"
             "('s1',2,NULL,'2024-01-01 09:10:00','2024-01-01 09:11:05',-1),"
             "('s1',7,'x.mp4','2024-01-01 09:20:00','2024-01-01 09:50:00',0)");
        // The f_opid value separates exercises from exam questions: the two op2024 rows add up to
        // 30 seconds, and the ten minutes under test2024 are left out.
        exec("insert into tb_op_tm(f_sessionid,f_opid,f_zjid,f_zsdid,f_id,f_start,f_end,f_result) values"
             "('s1','op2024',1,2,3005,'2024-01-01 09:30:00','2024-01-01 09:30:20',2),"
             "('s1','op2024',1,2,3006,'2024-01-01 09:31:00','2024-01-01 09:31:10',-1),"
             "('s1','test2024',1,2,3007,'2024-01-01 09:40:00','2024-01-01 09:50:00',1)");
        // Paper 99 is not in the subject: the time report skips its minute, while the activity log
        // still lists it.
        exec("insert into tb_op_test(f_sessionid,f_id,f_score,f_start,f_end) values"
             "('s3',2,85,'2024-01-02 09:35:00','2024-01-02 09:55:00'),"
             "('s3',99,10,'2024-01-02 09:35:00','2024-01-02 09:36:00')");
    }

    std::string m_folder;
};

// The cells of each table row of the time report, tags removed.
std::vector<std::vector<std::string>> tableRows(const std::string& page)
{
    std::vector<std::vector<std::string>> rows;
    // The lazy groups stop at the nearest closing tag. A point matches no line break, so a row is
    // found only if it stands on one line.
    std::regex row("<tr[^>]*>(.*?)</tr>"), cell("<t[dh][^>]*>(.*?)</t[dh]>");
    for (auto r = std::sregex_iterator(page.begin(), page.end(), row); r != std::sregex_iterator(); ++r) {
        // The iterators below point into this string, so it has to be a named copy that outlives
        // them.
        const std::string inner = (*r)[1];
        std::vector<std::string> cells;
        for (auto d = std::sregex_iterator(inner.begin(), inner.end(), cell); d != std::sregex_iterator(); ++d)
            cells.push_back((*d)[1]);
        rows.push_back(cells);
    }
    return rows;
}

TEST_F(StatisticsDatabaseTest, TimeReportMatchesChaptersByPositionAndPapersByNumber)
{
    fill();
    Subject s;
    const std::string page = statistics::TimeReportPage(&s.km, true);
    // Cutting the page at this id keeps the rows of anything before the table out of the count.
    const auto rows = tableRows(page.substr(page.find("id =\"table\"")));
    ASSERT_EQ(rows.size(), 1u + 5 + 1) << "header, max(3 chapters, 5 papers), totals";
    using V = std::vector<std::string>;
    // Position 1 is the chapter with id 10: 3909 seconds of lessons and 30 of exercises make 3939.
    EXPECT_EQ(rows[1], V({ "第10章", "1小时5分9秒", "30秒", "1小时5分39秒", "考卷1", "&nbsp;" }));
    EXPECT_EQ(rows[2], V({ "第20章", "1分5秒", "&nbsp;", "1分5秒", "考卷2", "20分" }));
    EXPECT_EQ(rows[3], V({ "第30章", "&nbsp;", "&nbsp;", "&nbsp;", "考卷3", "&nbsp;" }));
    EXPECT_EQ(rows[4], V({ "&nbsp;", "&nbsp;", "&nbsp;", "&nbsp;", "考卷4", "&nbsp;" }));
    // Lessons are 3909 + 65 = 3974 seconds, and 30 more make 4004, which is 1小时6分44秒. Nothing from
    // chapter 7 or paper 99 is in the totals.
    EXPECT_EQ(rows[6], V({ "合计", "1小时6分14秒", "30秒", "1小时6分44秒", "&nbsp;", "20分" }));
    EXPECT_NE(page.find("首次学习：<u>2024-01-01</u>"), std::string::npos);
    EXPECT_NE(page.find("最近学习：<u>2024-01-02</u>"), std::string::npos);
    EXPECT_NE(page.find("时间跨度：<u>2</u>天"), std::string::npos) << "25.5 hours apart";
    EXPECT_NE(page.find("累计：<u>3</u>次"), std::string::npos);
    // The three runs last 2:03:40, 0:30:00 and 0:00:30, together 2:34:10, shown without the
    // seconds.
    EXPECT_NE(page.find("运行时长：<u>2小时34分</u>"), std::string::npos);

    // Without lessons: four columns; a chapter without rows keeps the span of the last build.
    exec("delete from tb_op_tm");
    // The subject must be the one used above: the 30 seconds no longer stand in the database and
    // can only come from its chapters.
    const auto narrow = tableRows(statistics::TimeReportPage(&s.km, false));
    // The last seven rows are the header, five lines and the totals; this page was not cut at the
    // table first.
    const auto body = std::vector(narrow.end() - 7, narrow.end());
    EXPECT_EQ(body[1], V({ "第10章", "30秒", "考卷1", "&nbsp;" }));
    EXPECT_EQ(body[6], V({ "合计", "30秒", "&nbsp;", "20分" }));
}

TEST_F(StatisticsDatabaseTest, FiveChaptersAndTwoPapers)
{
    Subject s;
    for (int id : { 40, 50 }) {
        s.km.m_arZhangjie.push_back(new CZhangjie);
        s.km.m_arZhangjie.back()->m_nID = id;
    }
    // resize drops the pointers without deleting what they point to, so the papers are deleted
    // before it.
    for (std::size_t i = 2; i < s.km.m_arTests.size(); ++i)
        delete s.km.m_arTests[i];
    s.km.m_arTests.resize(2);
    const std::string page = statistics::TimeReportPage(&s.km, true);
    const auto rows = tableRows(page.substr(page.find("id =\"table\"")));
    ASSERT_EQ(rows.size(), 1u + 5 + 1);
    // This chapter was given no name, so the heading comes from its id.
    EXPECT_EQ(rows[5][0], "第50章");
    EXPECT_EQ(rows[5][4], "&nbsp;");
    EXPECT_EQ(rows[5][5], "&nbsp;");
    EXPECT_EQ(rows[6][1], "&nbsp;") << "an empty database gives no time";
    EXPECT_NE(page.find("首次学习：<u></u>"), std::string::npos);
    EXPECT_NE(page.find("时间跨度：<u></u>天"), std::string::npos);
    EXPECT_NE(page.find("累计：<u>0</u>次"), std::string::npos);
    EXPECT_NE(page.find("运行时长：<u></u>"), std::string::npos);
}

TEST_F(StatisticsDatabaseTest, ActivityLogGroupsEachRunsRows)
{
    fill();
    const std::string page = statistics::ActivityPage();
    // find gives npos, the largest value, for a missing text. The chain of comparisons with the
    // last one checked against npos therefore proves that all three were found, and in this order.
    const std::size_t run1 = page.find("第1次");
    const std::size_t run2 = page.find("第2次");
    const std::size_t run3 = page.find("第3次");
    ASSERT_TRUE(run1 < run2 && run2 < run3 && run3 != std::string::npos);
    // Times are cut to the minute: the run ends at 10:03:40.
    EXPECT_NE(page.find("<u>01-01 08:00</u>&nbsp;至 &nbsp;<u>01-01 10:03</u>"), std::string::npos);
    EXPECT_NE(page.find("共计：&nbsp;<u>2小时3分钟</u>"), std::string::npos);

    const std::string first = page.substr(run1, run2 - run1);
    const std::size_t header = first.find("<th align=\"center\"   valign=\"middle\"  width=\"200\">活动</th>");
    ASSERT_NE(header, std::string::npos);
    EXPECT_EQ(first.find("活动</th>", first.find("活动</th>", header) + 1), std::string::npos) << "one header per run";
    const std::size_t lesson1 = first.find("听课ppt07.1.1.mp4（完成）");
    // This is the row with the NULL file name; its result -1 reads 部分, where 1 reads 完成.
    const std::size_t lesson2 = first.find("听课ppt07.1.1.mp4（部分）");
    // The number joins f_zjid, f_zsdid and f_id; result 2 reads 正确 and -1 reads 错误.
    const std::size_t exercise = first.find("练习(1.2.3005)（正确）");
    ASSERT_TRUE(header < lesson1 && lesson1 < lesson2 && lesson2 < exercise && exercise != std::string::npos)
        << "lessons, then exercises; a NULL file name repeats the row before";
    EXPECT_NE(first.find("练习(1.2.3006)（错误）"), std::string::npos);
    EXPECT_EQ(first.find("3007"), std::string::npos) << "exam questions are not exercises";
    EXPECT_NE(first.find("<td align=\"center\" width=\"120\">1小时5分9秒</td>"), std::string::npos);

    const std::string second = page.substr(run2, run3 - run2);
    // The second run is s2, the 30 seconds from 09:00, which has no rows in the other tables.
    EXPECT_NE(second.find("display:none\">\r\n</div>"), std::string::npos) << "a run without activity";
    const std::string third = page.substr(run3);
    const std::size_t table = third.find("id =\"tmtable\"");
    const std::size_t exam = third.find("考试2（得分:85）");
    EXPECT_TRUE(table < exam && exam != std::string::npos);
    EXPECT_NE(third.find("考试99（得分:10）"), std::string::npos);
}

// A run counts from its start: the pages show it while it lasts, and a run cut short keeps its last end.
TEST_F(StatisticsDatabaseTest, TheRunInProgressIsCountedFromItsStart)
{
    // Start is given no session id, so the global one is set before the run begins.
    g_strSessionID = "live";
    StudyRecords::ProgramRun run;
    run.Start(1, 1704186000);  // a start of the local day seen by no other row
    const std::string started = statistics::ActivityPage();
    EXPECT_NE(started.find("程序启动&nbsp;&nbsp;累计：<u>1</u>次"), std::string::npos);
    EXPECT_NE(started.find("第1次"), std::string::npos);
    EXPECT_EQ(started.find("首次学习：<u></u>"), std::string::npos);
    // The refresh comes 1800 seconds after the start and yields the 30 minutes below.
    ASSERT_TRUE(run.Refresh(1704186000 + 1800));
    EXPECT_NE(statistics::ActivityPage().find("共计：&nbsp;<u>30分钟</u>"), std::string::npos)
        << "the last refresh is the run's end should it never reach its own";
    // The final end replaces the refreshed one: the page shows 3600 seconds as one hour, not 30
    // minutes more.
    run.End(1, 1704186000 + 3600);
    EXPECT_NE(statistics::ActivityPage().find("共计：&nbsp;<u>1小时</u>"), std::string::npos);
}

TEST_F(StatisticsDatabaseTest, AFailingQueryShowsItsErrorAndThePageGoesOn)
{
    fill();
    exec("drop table tb_op_video");
    std::vector<std::string> boxes;
    // The responder answers at once, so no box waits for a user. It holds a reference to boxes and
    // must be taken out again before that vector goes.
    auto previous = setMessageBoxResponder([&](const MessageBoxRequest& box) {
        boxes.push_back(box.text);
        return IDOK;
    });
    const std::string page = statistics::ActivityPage();
    setMessageBoxResponder(previous);
    EXPECT_EQ(boxes.size(), 3u) << "once per run";
    EXPECT_NE(page.find("练习(1.2.3005)"), std::string::npos);
}

TEST(StatisticsProgress, CountsPerChapterAndPaperRows)
{
    Subject s;
    // In memory a lesson names its chapter by id, 10 or 20, unlike the database rows, which use
    // the position.
    auto lesson = [&](int zjid, const char* file, int length, int status, int endPos) {
        auto* v = new CVideo;
        v->m_nZjID = zjid;
        v->m_strFileName = file;
        v->m_nLength = length;
        v->m_nStatus = status;
        v->m_nEndPos = endPos;
        s.km.m_arVideos.push_back(v);
    };
    lesson(10, "a.1.mp4", 3000, 1, 3000);
    lesson(10, "a.2.mp4", 600, -1, 200);
    lesson(10, "intro.mp4", 61, 0, 0);
    lesson(20, "b.1.mp4", 3601, 0, 0);

    std::vector<std::unique_ptr<CTM>> questions;
    auto* point = new CZSD;
    point->m_strDesc = "幻灯片";
    s.km.m_arZhangjie[0]->m_arZSD.push_back(point);
    // 7 is none of the statuses used elsewhere here; it must still be counted.
    for (int status : { 0, -1, 1, 2, 2, 7 }) {
        questions.push_back(std::make_unique<CTM>());
        CTM& q = *questions.back();
        q.m_nTmID = 3000 + int(questions.size());
        q.m_nZjID = 10;
        q.m_nStatus = status;
        q.m_pZSD = point;
        point->m_arTM.push_back(&q);
        g_arrTM.push_back(&q);
    }
    // The scores 59 and 60 lie on either side of the pass mark: the first paper gets img_w.png,
    // the second img_r.png. Papers without a change time, such as the third, show a blank score.
    s.km.m_arTests[0]->m_tLastChange = 1'700'000'000;
    s.km.m_arTests[0]->m_nScore = 59;
    s.km.m_arTests[0]->m_nTimeUsed = 754;
    s.km.m_arTests[1]->m_tLastChange = 1'700'000'000;
    s.km.m_arTests[1]->m_nScore = 60;
    s.km.m_arTests[1]->m_bRandom = 1;

    const std::string page = statistics::ProgressPage(&s.km, true);
    // Both lists hold pointers to records owned by the local vector questions, which is destroyed
    // before s, while g_arrTM outlives the test. They are emptied once the page is built, so
    // neither keeps a pointer to a deleted record.
    point->m_arTM.clear();
    g_arrTM.clear();
    // All lessons: 3000 + 600 + 61 = 3661 seconds. Heard to the end: 3000, or 50 minutes. Still to
    // hear: 400 + 61 = 461, cut to 7 minutes.
    EXPECT_NE(page.find("<td  width=\"200\">1.第10章名</td><td width=\"150\">3/1小时1分钟</td>"
                        "<td width=\"150\">1/50分钟</td><td width=\"150\">2/7分钟</td>"),
              std::string::npos)
        << "400 s left of the half-heard lesson and 61 s of the unheard one";
    EXPECT_NE(page.find("<td  width=\"200\">3.第30章名</td><td width=\"150\">0/0分钟</td><td width=\"150\">0/0分钟</td>"
                        "<td width=\"150\">0/0分钟</td>"),
              std::string::npos)
        << "a chapter without lessons: no count stands alone";
    // Both chapters together: 3661 + 3601 = 7262 seconds, or 2小时1分钟. Adding the rounded texts of
    // the rows would lose seconds.
    EXPECT_NE(page.find("<td  width=\"200\">合计</td><td width=\"150\">4/2小时1分钟</td>"), std::string::npos);
    EXPECT_NE(page.find("<td align=center width=\"150\"></td><td width=\"530\"></td>"), std::string::npos)
        << "a file name with one point has no label";
    // The four counts after the total, 2 + 1 + 1 + 2, add up to 6, so the question with status 7
    // is in one of them.
    EXPECT_NE(page.find("<td  width=\"200\">1.第10章名</td><td width=\"60\">6</td><td width=\"60\">2</td>"
                        "<td width=\"60\">1</td><td width=\"60\">1</td><td width=\"60\">2</td>"),
              std::string::npos);
    EXPECT_NE(page.find("<img src=\"img/img_w.png\"></th><td  align=\"center\"  width=\"100\">试卷1</td>"
                        "<td  align=\"center\" width=\"100\">59分</td>"),
              std::string::npos);
    // 754 seconds are 12 minutes and 34 seconds; the rest is cut.
    EXPECT_NE(page.find("width=\"100\">12分钟</td>"), std::string::npos);
    EXPECT_NE(page.find("<img src=\"img/img_r.png\"></th><td  align=\"center\"  width=\"100\">随机试卷2</td>"),
              std::string::npos);
    EXPECT_NE(page.find("width=\"100\">试卷3</td><td  align=\"center\" width=\"100\">&nbsp;</td>"), std::string::npos);

    const std::string noLessons = statistics::ProgressPage(&s.km, false);
    EXPECT_EQ(noLessons.find("学习环节：听课"), std::string::npos);
    EXPECT_NE(noLessons.find("学习环节：练习"), std::string::npos);
}

}  // namespace
