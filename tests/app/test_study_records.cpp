// Study records: round trips through the text files and the record database, damaged input, and the
// atomic rewrite of the record files.
#include "KM.h"
#include "MethodMarks.h"
#include "TM.h"
#include "Test.h"
#include "Video.h"
#include "StudyRecords.h"
#include "TimeText.h"
#include "support/CourseFolder.h"
#include "support/TestHost.h"

#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <set>
#include <sys/resource.h>

namespace {

using testsupport::CourseFolder;

// Loads one subject with three questions, two lessons and two papers. The tests address them by
// position: g_arrTM[0] to [2] are 3001 to 3003. The second lesson's file name holds Chinese
// characters and an apostrophe, so it tests both the GBK conversion and the quoting in SQL.
void loadSmallCourse(const CourseFolder& folder)
{
    folder.loadCatalogue({
        "<type:km><id:1><name:PowerPoint 2007>",
        "<type:zj><kmid:1><zjid:1><name:基本操作>",
        "<type:zsd><kmid:1><zjid:1><id:1><require:1><desc:新建>",
        "<type:tm><tmid:3001><kmid:1><zjid:1><zsdid:1><diff:1><disabled:1><jifen:1><zsddesc:a><tmdesc:一>",
        "<type:tm><tmid:3002><kmid:1><zjid:1><zsdid:1><diff:1><disabled:1><jifen:1><zsddesc:a><tmdesc:二>",
        "<type:tm><tmid:3003><kmid:1><zjid:1><zsdid:1><diff:1><disabled:1><jifen:1><zsddesc:a><tmdesc:三>",
        "<type:video><kmid:1><zjid:1><filename:1-1.mp4><length:300><jifen:1><desc:第一讲>",
        "<type:video><kmid:1><zjid:1><filename:第二讲's.mp4><length:300><jifen:1><desc:第二讲>",
        "<type:test><kmid:1><testid:1><tmindex:1><tmid:3001>",
        "<type:test><kmid:1><testid:2><tmindex:1><tmid:3002>",
    });
}

// The course must be loaded first, because the records are applied to the questions, lessons and
// papers already in memory.
void loadAllRecords()
{
    Globals::loadVideoStatus();
    Globals::loadTMStatus();
    Globals::loadTestStatus();
    Globals::loadFavorites();
}

void saveAllRecords()
{
    Globals::saveAllRecords();
}

// Sets the values that expectProgressRestored looks for after a reload. Only the second question
// and the second lesson are flagged as changed; the first question has a new status without the
// flag, and a first save must store it all the same.
void makeProgress()
{
    g_arrTM[0]->m_nStatus = 2;
    g_arrTM[1]->m_nStatus = -1;
    g_arrTM[1]->m_bChanged = 1;
    g_arrTM[2]->m_bFavorite = 1;
    CTest* paper = g_pCurKM->m_arTests[0];
    paper->m_nScore = 85;
    paper->m_nTimeUsed = 1200;
    paper->m_tLastChange = 0xF0000000LL;  // beyond 2038: stored as its low 32 bits
    CVideo* lesson = g_pCurKM->m_arVideos[1];
    lesson->m_nStartPos = 10;
    lesson->m_nEndPos = 20;
    lesson->m_nStatus = -1;
    lesson->m_nTimeUsed = 33;
    lesson->m_tLastChange = 1262304000;
    lesson->m_bChanged = 1;
}

// Counterpart of makeProgress, to be called after a reload. A lesson's time used and last change
// have no field in the text file, so they come back as 0 unless the database held them.
void expectProgressRestored(bool withDatabaseOnlyFields)
{
    EXPECT_EQ(g_arrTM[0]->m_nStatus, 2);
    EXPECT_EQ(g_arrTM[1]->m_nStatus, -1);
    EXPECT_EQ(g_arrTM[2]->m_nStatus, 0);
    EXPECT_EQ(g_arrTM[0]->m_bFavorite, 0);
    EXPECT_EQ(g_arrTM[2]->m_bFavorite, 1);
    const CTest* paper = g_pCurKM->m_arTests[0];
    EXPECT_EQ(paper->m_nScore, 85);
    EXPECT_EQ(paper->m_nTimeUsed, 1200);
    // 0xF0000000 does not fit a signed 32-bit number, so it comes back as -268435456.
    EXPECT_EQ(paper->m_tLastChange, std::int64_t(std::int32_t(0xF0000000u)));
    // The second paper was left alone: a score and time of -1 mean that there is no result, which
    // differs from a score of 0.
    const CTest* neverSat = g_pCurKM->m_arTests[1];
    EXPECT_EQ(neverSat->m_nScore, -1);
    EXPECT_EQ(neverSat->m_nTimeUsed, -1);
    EXPECT_EQ(neverSat->m_tLastChange, 0);
    const CVideo* lesson = g_pCurKM->m_arVideos[1];
    EXPECT_EQ(lesson->m_nStartPos, 10);
    EXPECT_EQ(lesson->m_nEndPos, 20);
    EXPECT_EQ(lesson->m_nStatus, -1);
    EXPECT_EQ(lesson->m_nTimeUsed, withDatabaseOnlyFields ? 33 : 0);
    EXPECT_EQ(lesson->m_tLastChange, withDatabaseOnlyFields ? 1262304000 : 0);
}

TEST(StudyRecords, FilesRoundTripInGbkWithCrLf)
{
    CourseFolder folder;
    loadSmallCourse(folder);
    makeProgress();
    saveAllRecords();
    EXPECT_EQ(CourseFolder::readBytes(folder.content(".tm.st")),
              "<tmid:3001><status:2>\r\n<tmid:3002><status:-1>\r\n<tmid:3003><status:0>\r\n");
    // Papers without a result get a line too, with -1 in both fields, and reading it back must
    // give the same defaults.
    EXPECT_EQ(CourseFolder::readBytes(folder.content(".test.st")),
              "<id:1><lastchange:-268435456><timeused:1200><score:85>\r\n"
              "<id:2><lastchange:0><timeused:-1><score:-1>\r\n");
    EXPECT_EQ(CourseFolder::readBytes(folder.content(".video.st")),
              "<filename:1-1.mp4><startpos:0><endpos:0><status:0>\r\n" +
                  gbk::fromUtf8("<filename:第二讲's.mp4><startpos:10><endpos:20><status:-1>") + "\r\n");
    EXPECT_EQ(CourseFolder::readBytes(folder.content(".favorite.dat")), "3003\r\n");

    // The catalogue is built anew, so the values checked next can come only from the files and not
    // from objects left in memory.
    FreeCatalogue();
    loadSmallCourse(folder);
    loadAllRecords();
    expectProgressRestored(false);
}

// One bad line must not stop the lines after it from being read, and a bad number counts as zero.
TEST(StudyRecords, DamagedRecordLinesAreIgnoredOrReadAsZero)
{
    CourseFolder folder;
    loadSmallCourse(folder);
    // The status "x" reads as 0 and still counts as a record for 3002, so its m_bInDB becomes 1.
    // The line for 3003 has no status and is passed over, leaving m_bInDB at 0. The line without
    // an id, the unknown id 9999 and the plain text change nothing.
    CourseFolder::writeGbkLines(folder.content(".tm.st"),
                                {"<tmid:3001><status:1>", "<tmid:3002><status:x>", "<status:2>", "<tmid:3003>",
                                 "<tmid:9999><status:1>", "垃圾"});
    CourseFolder::writeGbkLines(folder.content(".test.st"),
                                {"<id:1><lastchange:1262304000><timeused:1200><score:85>", "<id:2><lastchange:5><score:7>"});
    // The spaces around the file name do not prevent the match, and the missing status leaves the
    // two positions before it in force.
    CourseFolder::writeGbkLines(folder.content(".video.st"),
                                {"<filename: 1-1.mp4 ><startpos:10><endpos:20>", "<startpos:3>"});
    // "3002x" is read as 3002, the repeated 3001 does no harm, and the empty line, "abc" and 42
    // match no question.
    CourseFolder::writeGbkLines(folder.content(".favorite.dat"), {"3001", "", "abc", "3001", "3002x", "42"});
    // A value that is neither the default nor in the file: the 0 expected below shows that the
    // load overwrote it.
    g_arrTM[1]->m_nStatus = 9;
    loadAllRecords();

    EXPECT_EQ(g_arrTM[0]->m_nStatus, 1);
    EXPECT_EQ(g_arrTM[1]->m_nStatus, 0);
    EXPECT_EQ(g_arrTM[1]->m_bInDB, 1);
    EXPECT_EQ(g_arrTM[2]->m_nStatus, 0);
    EXPECT_EQ(g_arrTM[2]->m_bInDB, 0);
    const auto& papers = g_pCurKM->m_arTests;
    EXPECT_EQ(papers[0]->m_tLastChange, 1262304000);
    EXPECT_EQ(papers[0]->m_nScore, 85);
    // Reading stops at the first missing field: the score after it is not taken.
    EXPECT_EQ(papers[1]->m_tLastChange, 5);
    EXPECT_EQ(papers[1]->m_nTimeUsed, -1);
    EXPECT_EQ(papers[1]->m_nScore, -1);
    const CVideo* lesson = g_pCurKM->m_arVideos[0];
    EXPECT_EQ(lesson->m_nStartPos, 10);
    EXPECT_EQ(lesson->m_nEndPos, 20);
    EXPECT_EQ(lesson->m_nStatus, 0);
    EXPECT_EQ(g_arrTM[0]->m_bFavorite, 1);
    EXPECT_EQ(g_arrTM[1]->m_bFavorite, 1);
    EXPECT_EQ(g_arrTM[2]->m_bFavorite, 0);
    // Saving writes the list afresh from the questions' flags, so the duplicate and the damaged
    // lines are gone from the file.
    Globals::saveFavorites();
    EXPECT_EQ(CourseFolder::readBytes(folder.content(".favorite.dat")), "3001\r\n3002\r\n");
}

// The old file must stay whole until a complete new one can take its place.
TEST(StudyRecords, AFailedSaveKeepsThePreviousFile)
{
    CourseFolder folder;
    loadSmallCourse(folder);
    const std::string previous = "<tmid:3001><status:1>\r\n";
    CourseFolder::writeBytes(folder.content(".tm.st"), previous);

    // A file-size limit makes the write fail part-way, as a full disk would.
    std::signal(SIGXFSZ, SIG_IGN);
    // With the signal ignored, a write beyond the limit returns an error instead of ending the
    // test process.
    rlimit saved {};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit tiny = saved;
    // The old line is 23 bytes and fits; the new file needs three such lines, 69 bytes, and fails
    // on the way. Only the soft limit is lowered, so the process may raise it again.
    tiny.rlim_cur = 30;
    setrlimit(RLIMIT_FSIZE, &tiny);
    Globals::saveTMStatus();
    // The limit holds for the whole process, so it is lifted before anything else writes a file.
    setrlimit(RLIMIT_FSIZE, &saved);

    EXPECT_EQ(CourseFolder::readBytes(folder.content(".tm.st")), previous);
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.root() / "pf_blue"))
        names.insert(entry.path().filename().string());
    EXPECT_EQ(names, std::set<std::string>{".tm.st"}) << "no temporary file is left behind";
}

// The first save inserts a row for each question, and a later save of a changed question must
// update its row instead of adding another.
TEST(StudyRecords, DatabaseRoundTripInsertsOnceThenUpdatesChangedQuestions)
{
    CourseFolder folder;
    folder.openDatabase();
    ASSERT_TRUE(g_pConnection);
    loadSmallCourse(folder);
    loadAllRecords();
    makeProgress();
    saveAllRecords();
    // Three rows although only one question was flagged as changed: questions without a row are
    // inserted whatever their flag. Lessons differ, as only the flagged one gets a row.
    EXPECT_EQ(CourseFolder::queryInt("select count(*) as v from tb_st_tm"), 3);
    EXPECT_EQ(CourseFolder::queryInt("select f_status as v from tb_st_tm where f_id = 3003"), 0);
    EXPECT_EQ(CourseFolder::queryInt("select count(*) as v from tb_st_video"), 1);
    EXPECT_FALSE(std::filesystem::exists(folder.content(".tm.st")));
    EXPECT_FALSE(std::filesystem::exists(folder.content(".video.st")));
    // The result page writes exam rows itself; here one stands for it.
    CourseFolder::exec("insert into tb_st_test(f_userid,f_kmid,f_id,f_lastchange,f_timeused,f_score) "
                       "values('default',1,1,4026531840,1200,85)");

    FreeCatalogue();
    loadSmallCourse(folder);
    loadAllRecords();
    // The exam row holds 4026531840, which is 0xF0000000, and must load as the same negative
    // number that the text file gives.
    expectProgressRestored(true);
    EXPECT_EQ(g_arrTM[2]->m_bInDB, 1);

    // The reload set m_bInDB, so this save has to find the existing row; the flag is what marks
    // the question for an update.
    g_arrTM[2]->m_nStatus = 1;
    g_arrTM[2]->m_bChanged = 1;
    Globals::saveTMStatus();
    EXPECT_EQ(CourseFolder::queryInt("select count(*) as v from tb_st_tm"), 3);
    EXPECT_EQ(CourseFolder::queryInt("select f_status as v from tb_st_tm where f_id = 3003"), 1);
}

// Saves a single question in each kind of store and reloads without the exit-time save, so the
// status can come only from saveQuestionStatus.
TEST(StudyRecords, AQuestionClosedIsOnTheDiskBeforeExit)
{
    for (const bool withDatabase : {true, false}) {
        CourseFolder folder;
        if (withDatabase)
            folder.openDatabase();
        loadSmallCourse(folder);
        loadAllRecords();
        g_arrTM[1]->m_nStatus = 2;
        g_arrTM[1]->m_bChanged = 1;
        Globals::saveQuestionStatus(*g_arrTM[1]);

        FreeCatalogue();
        loadSmallCourse(folder);
        loadAllRecords();
        EXPECT_EQ(g_arrTM[1]->m_nStatus, 2) << withDatabase;
        // Leaves no questions behind for the next pass, which loads the same course into another
        // folder.
        FreeCatalogue();
    }
}

// The two flags may change only once a statement has succeeded: m_bInDB after an insert,
// m_bChanged after an update. Otherwise a failed save would be taken for a finished one and the
// record lost.
TEST(StudyRecords, AFailedStatementLeavesTheRecordToBeWrittenAgain)
{
    CourseFolder folder;
    folder.openDatabase();
    loadSmallCourse(folder);
    loadAllRecords();
    // Renaming the table makes each statement on it fail while the connection stays open and the
    // rows are kept.
    CourseFolder::exec("alter table tb_st_tm rename to tb_st_tm_away");
    CTM& question = *g_arrTM[0];
    question.m_nStatus = 2;
    question.m_bChanged = 1;
    Globals::saveQuestionStatus(question);
    EXPECT_EQ(question.m_bInDB, 0);

    CourseFolder::exec("alter table tb_st_tm_away rename to tb_st_tm");
    // Nothing is set again before this call: m_bInDB is still 0, so the insert is simply tried
    // once more.
    Globals::saveQuestionStatus(question);
    EXPECT_EQ(question.m_bInDB, 1);
    EXPECT_EQ(CourseFolder::queryInt("select f_status as v from tb_st_tm where f_id = 3001"), 2);

    question.m_nStatus = 1;
    question.m_bChanged = 1;
    CourseFolder::exec("alter table tb_st_tm rename to tb_st_tm_away");
    Globals::saveQuestionStatus(question);
    // The row exists by now, so this failure is one of an update, and the flag left at 1 is what
    // lets saveAllRecords pick the question up below.
    EXPECT_EQ(question.m_bChanged, 1);
    CourseFolder::exec("alter table tb_st_tm_away rename to tb_st_tm");
    Globals::saveAllRecords();
    EXPECT_EQ(question.m_bChanged, 0);
    EXPECT_EQ(CourseFolder::queryInt("select f_status as v from tb_st_tm where f_id = 3001"), 1);
    FreeCatalogue();
}

// Where several rows name the same question or paper, the last one added wins: 3001 gets 1 and
// then 2, and paper 2 ends with the score 95 and the time 200.
TEST(StudyRecords, DatabaseRowsApplyInTheOrderTheyWereAdded)
{
    CourseFolder folder;
    folder.openDatabase();
    loadSmallCourse(folder);
    CourseFolder::exec("insert into tb_st_tm values('default',1,1,1,3001,1)");
    CourseFolder::exec("insert into tb_st_tm values('default',1,1,1,3001,2)");
    // The second column is the subject; this row names subject 2 while the course loaded is
    // subject 1.
    CourseFolder::exec("insert into tb_st_tm values('default',2,1,1,3002,2)");
    CourseFolder::exec("insert into tb_st_test values('default',1,2,100,60,50)");
    CourseFolder::exec("insert into tb_st_test values('default',1,2,200,70,95)");
    loadAllRecords();
    EXPECT_EQ(g_arrTM[0]->m_nStatus, 2);
    EXPECT_EQ(g_arrTM[1]->m_nStatus, 0) << "a row of another subject does not apply";
    EXPECT_EQ(g_pCurKM->m_arTests[1]->m_nScore, 95);
    EXPECT_EQ(g_pCurKM->m_arTests[1]->m_tLastChange, 200);
}

// The old row belongs to another user and to subject 9, yet saving the lesson leaves one row, now
// with subject 1: the file name alone decides which row is replaced.
TEST(StudyRecords, LessonRowsAreReplacedByFileNameWhateverTheSubject)
{
    CourseFolder folder;
    folder.openDatabase();
    loadSmallCourse(folder);
    CourseFolder::exec("insert into tb_st_video(f_userid,f_kmid,f_filename,f_status) values('x',9,'1-1.mp4',1)");
    CVideo* lesson = g_pCurKM->m_arVideos[0];
    lesson->m_nStatus = -1;
    lesson->m_bChanged = 1;
    Globals::saveVideoStatus();
    EXPECT_EQ(lesson->m_bChanged, 0);
    EXPECT_EQ(CourseFolder::queryInt("select count(*) as v from tb_st_video"), 1);
    EXPECT_EQ(CourseFolder::queryInt("select f_kmid as v from tb_st_video"), 1);
}

// The status file says 1 and the database has no row, so a status of 0 shows that the file was not
// read. After the save it must still hold its old bytes.
TEST(StudyRecords, WithTheDatabaseTheStatusFilesAreNeitherReadNorWritten)
{
    CourseFolder folder;
    CourseFolder::writeGbkLines(folder.content(".tm.st"), {"<tmid:3001><status:1>"});
    CourseFolder::writeGbkLines(folder.content(".favorite.dat"), {"3001"});
    folder.openDatabase();
    loadSmallCourse(folder);
    loadAllRecords();
    EXPECT_EQ(g_arrTM[0]->m_nStatus, 0);
    EXPECT_EQ(g_arrTM[0]->m_bFavorite, 1) << "favourites are always in their file";
    g_arrTM[0]->m_nStatus = 2;
    saveAllRecords();
    EXPECT_EQ(CourseFolder::readBytes(folder.content(".tm.st")), "<tmid:3001><status:1>\r\n");
}

// Each kind of record is loaded on its own: two missing tables leave lessons and papers at their
// defaults, and the question's row still applies.
TEST(StudyRecords, AMissingTableLeavesTheDefaultsAndTheOtherRecords)
{
    CourseFolder folder;
    folder.openDatabase();
    loadSmallCourse(folder);
    CourseFolder::exec("insert into tb_st_tm values('default',1,1,1,3001,1)");
    CourseFolder::exec("drop table tb_st_video");
    CourseFolder::exec("drop table tb_st_test");
    loadAllRecords();
    EXPECT_EQ(g_arrTM[0]->m_nStatus, 1);
    EXPECT_EQ(g_pCurKM->m_arTests[0]->m_nScore, -1);
    EXPECT_EQ(g_pCurKM->m_arVideos[0]->m_nStatus, 0);
}

// The hint lines of a question under construction: frame 1 has two methods, frame 2 three.
class FakeQuestionMarks : public MethodMarks {
public:
    int FrameCount() const override { return int(m_methods.size()); }
    // Frames count from 1, so frame 1 is m_methods[0]. The index is not checked: a caller must
    // first compare nFrame with FrameCount(), as frame 0 or 3 would read outside the vector.
    int MethodCount(int nFrame) const override { return m_methods[std::size_t(nFrame - 1)]; }
    // Pairs of frame and method; being a set, it does not show whether a line was marked twice.
    void MarkSaved(int nFrame, int nMethod) override { m_marked.insert({nFrame, nMethod}); }

    std::vector<int> m_methods {2, 3};
    std::set<std::pair<int, int>> m_marked;
};

// The getter installed by the test captures nothing, so it reaches the test's local object through
// this pointer.
FakeQuestionMarks* g_pFakeMarks = nullptr;

// Recorded rows may name frames or methods that the question does not have, and those must be
// dropped before MarkSaved is called.
TEST(StudyRecords, MethodStatsMarkTheHintLinesOfRecordedMethods)
{
    FakeQuestionMarks marks;
    g_pFakeMarks = &marks;
    g_pfnGetMethodMarks = [] { return static_cast<MethodMarks*>(g_pFakeMarks); };

    CourseFolder folder;
    Globals::LoadMethodStats(3001);
    EXPECT_TRUE(marks.m_marked.empty()) << "nothing without a database";

    folder.openDatabase();
    // The last three values are question, frame and method. Frames 0 and 3, method 4 of frame 2
    // and method 0 are out of range, and the last row is for question 3002. That leaves (1, 2) and
    // (2, 3); the latter shows that another user and subject do not matter.
    for (const char* row : {"('default',1,3001,1,2)", "('other',7,3001,2,3)", "('default',1,3001,0,1)",
                            "('default',1,3001,3,1)", "('default',1,3001,2,4)", "('default',1,3001,1,0)",
                            "('default',1,3002,1,1)"})
        CourseFolder::exec(std::string("insert into tb_st_tmmethod values") + row);
    Globals::LoadMethodStats(3001);
    EXPECT_EQ(marks.m_marked, (std::set<std::pair<int, int>>{{1, 2}, {2, 3}}));

    // The marks object dies with this test, so neither global may go on pointing to it.
    g_pfnGetMethodMarks = nullptr;
    g_pFakeMarks = nullptr;
}

// A run's row is there from its start, follows the run each minute and takes its subject and end at its
// end, so that a run cut short still counts; with no subject at start the row comes at the end, as before.
TEST(StudyRecords, TheRunsRowFollowsTheRunFromItsStart)
{
    // Static, so that the clock function can read it without a capture. It is separate from the
    // host's time: now gives the time that is written, host.advance decides when the refresh is
    // due.
    static std::int64_t now = 0;
    timetext::setClockFunction([] { return now; });
    testsupport::TestHost host;
    CourseFolder folder;
    folder.openDatabase();
    const std::int64_t start = 1700000000;
    // Looks the row up by the current g_strSessionID, so it follows the change of session further
    // down.
    auto endOfRun = [] {
        return CourseFolder::queryText("select f_end as v from tb_op_login where f_sessionid = '"
                                       + g_strSessionID + "'");
    };
    const auto text = timetext::formatLocalTime;

    g_strSessionID = "run-with-subject";
    {
        StudyRecords::ProgramRun run;
        now = start;
        run.Start(1, start);
        EXPECT_EQ(endOfRun(), text(start)) << "written at start, ending where it starts";
        // One second short of the minute: the clock has moved on, but the row must not have.
        now = start + 59;
        host.advance(59'000);
        EXPECT_EQ(endOfRun(), text(start));
        // The minute is complete after 59 + 1 seconds of host time, and the row takes the clock's
        // time, 75 seconds after the start, not the 60 that the timer counted.
        now = start + 75;
        host.advance(1'000);
        EXPECT_EQ(endOfRun(), text(start + 75)) << "brought up to date within the minute";
        now = start + 140;
        host.advance(60'000);
        EXPECT_EQ(endOfRun(), text(start + 140));
        // The subject given at the end, 2, replaces the 1 that was written at the start.
        run.End(2, start + 150);
        EXPECT_EQ(endOfRun(), text(start + 150));
        // Five more minutes pass while the run object still exists, so a refresh left running
        // after End would show here.
        now = start + 400;
        host.advance(300'000);
        EXPECT_EQ(endOfRun(), text(start + 150)) << "an ended run is left alone";
    }
    EXPECT_EQ(CourseFolder::queryInt("select count(*) as v from tb_op_login"), 1);
    EXPECT_EQ(CourseFolder::queryInt("select f_kmid as v from tb_op_login"), 2) << "the subject at the end";

    g_strSessionID = "run-without-subject";
    {
        StudyRecords::ProgramRun run;
        // With no subject there is nothing to write yet, but the start time must be kept: the row
        // that End adds carries it.
        run.Start(std::nullopt, start);
        EXPECT_EQ(endOfRun(), "(no row)");
        run.End(1, start + 20);
        EXPECT_EQ(endOfRun(), text(start + 20));
        EXPECT_EQ(CourseFolder::queryText("select f_start as v from tb_op_login where f_sessionid = '"
                                          + g_strSessionID + "'"), text(start));
        // With no subject at either end no row is written, so the total stays at one row for each
        // of the two sessions.
        StudyRecords::ProgramRun unended;
        unended.Start(std::nullopt, start);
        unended.End(std::nullopt, start + 30);
    }
    EXPECT_EQ(CourseFolder::queryInt("select count(*) as v from tb_op_login"), 2) << "no subject, no row";
    // Takes the test's clock out again, so that later tests do not read this frozen time.
    timetext::setClockFunction(nullptr);
}

}  // namespace
