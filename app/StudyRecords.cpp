/*
 * Keeps the learner's progress and the log of lessons, exercises, exams and program runs. Progress
 * goes to the record database when g_pConnection is set and to tagged text files otherwise, while
 * favourites use a file in both cases. The loaders match stored records to objects already in
 * memory, so the course has to be there first, and papers and lessons also need g_pCurKM. The
 * savers walk the same objects; flags on questions and lessons tell which rows the database still
 * lacks. The pages read the log back through a table of fixed queries whose columns are named by
 * Field values.
 */
#include "StudyRecords.h"

#include "FormattedText.h"
#include "Gbk.h"
#include "Globals.h"
#include "KM.h"
#include "RecordErrorReport.h"
#include "TM.h"
#include "TaggedFields.h"
#include "Test.h"
#include "TextModeFile.h"
#include "TimeText.h"
#include "TimerQueue.h"
#include "Clock.h"
#include "Video.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

constexpr const char* kTmStatusFile = ".tm.st";
constexpr const char* kTestStatusFile = ".test.st";
constexpr const char* kVideoStatusFile = ".video.st";
constexpr const char* kFavoritesFile = ".favorite.dat";

// Times are kept as the low 32 bits of the seconds count, read back with their sign.
std::int32_t low32(std::int64_t t)
{
    // The unsigned steps drop the high half and the last cast brings the sign back: 2147483647
    // passes unchanged, while 4294967295 becomes -1.
    return std::int32_t(std::uint32_t(std::uint64_t(t)));
}

// A file that can't be read counts as one without records, so apply isn't called. The views point
// into the local vector; apply must copy what it wants to keep.
template <typename Apply>
void forEachLine(const char* fileName, Apply apply)
{
    std::vector<std::string> lines;
    if (!textfile::readPieces(Globals::UserContentPath(fileName), lines))
        return;
    for (const std::string& line : lines)
        apply(std::string_view(line));
}

// For records that name no subject, as the lines of the status and favourites files do. The first
// match in g_arrTM order wins; null when there is none.
CTM* firstQuestion(int tmid)
{
    for (CTM* question : g_arrTM) {
        if (question->m_nTmID == tmid)
            return question;
    }
    return nullptr;
}

// Database rows carry f_kmid, so here the subject has to match as well as the question number.
CTM* firstQuestion(int kmid, int tmid)
{
    for (CTM* question : g_arrTM) {
        if (question->m_nKmID == kmid && question->m_nTmID == tmid)
            return question;
    }
    return nullptr;
}

// A null kmid leaves the paper's own subject number unchecked, which the file loader needs because
// its lines hold none. Without a current subject nothing is found.
CTest* firstPaperOfCurrentSubject(int id, const int* kmid)
{
    if (!g_pCurKM)
        return nullptr;
    for (CTest* paper : g_pCurKM->m_arTests) {
        if (paper->m_nID == id && (!kmid || paper->m_nKmID == *kmid))
            return paper;
    }
    return nullptr;
}

// Lessons are known by file name, compared exactly. As with papers, a null kmid skips the subject
// check.
CVideo* firstLessonOfCurrentSubject(const std::string& fileName, const int* kmid)
{
    if (!g_pCurKM)
        return nullptr;
    for (CVideo* lesson : g_pCurKM->m_arVideos) {
        if (lesson->m_strFileName == fileName && (!kmid || lesson->m_nKmID == *kmid))
            return lesson;
    }
    return nullptr;
}

const std::string& userId()
{
    return g_strUserID;
}

// An exam's rows are written without a trace line: the file written after them is the exam's trace.
bool insertQuietly(const char* sql, const std::vector<db::Value>& params)
{
    // Without a connection the statement is not tried and the row is reported as not written.
    return g_pConnection && g_pConnection->execute(sql, params);
}

// One question's row: added the first time, updated when its status changed. The flags follow the
// database, never the attempt: a failed statement leaves them as they were, to be tried again.
void writeQuestionRow(CTM& question)
{
    // A question without a row is inserted whatever its changed flag says, so even an untouched
    // question gets a row at the first save.
    if (!question.m_bInDB) {
        if (Globals::ExecSql("insert into tb_st_tm(f_userid,f_kmid,f_zjid,f_zsdid,f_id,f_status) values(?,?,?,?,?,?)",
                             {userId(), std::int64_t(question.m_nKmID), std::int64_t(question.m_nZjID),
                              std::int64_t(question.m_nZsdID), std::int64_t(question.m_nTmID),
                              std::int64_t(question.m_nStatus)})) {
            question.m_bInDB = 1;
            // The insert already carried the current status, so no update is owed after it.
            question.m_bChanged = 0;
        }
    } else if (question.m_bChanged) {
        if (Globals::ExecSql("update tb_st_tm set f_status = ? where f_kmid = ? and f_id = ? and f_userid = ?",
                             {std::int64_t(question.m_nStatus), std::int64_t(question.m_nKmID),
                              std::int64_t(question.m_nTmID), userId()}))
            question.m_bChanged = 0;
    }
}

// Rewrites the whole file from memory, one line per question, and neither reads nor clears the
// flags. Question 12 with status 1 becomes <tmid:12><status:1>.
bool writeTmStatusFile()
{
    std::vector<std::string> lines;
    for (const CTM* question : g_arrTM)
        lines.push_back(formatted("<tmid:%d><status:%d>", question->m_nTmID, question->m_nStatus));
    return textfile::writeLines(Globals::UserContentPath(kTmStatusFile), lines);
}

}  // namespace

// ---- questions ----

void StudyRecords::LoadQuestionStatuses()
{
    if (g_pConnection) {
        // Reading in rowid order lets a later row for the same question override an earlier one.
        // Rows whose question is not in memory are passed over.
        forEachRecordRow("SELECT * FROM tb_st_tm ORDER BY rowid", {}, [](const db::Recordset& row) {
            CTM* question = firstQuestion(int(row.getInt("f_kmid")), int(row.getInt("f_id")));
            if (question) {
                question->m_nStatus = int(row.getInt("f_status"));
                // Marks the row as present, so that the next save updates it instead of inserting
                // a second one.
                question->m_bInDB = 1;
            }
        });
        // With a connection the file is not consulted, even when the table is empty.
        return;
    }
    forEachLine(kTmStatusFile, [](std::string_view line) {
        auto tmid = fields::value(line, "<tmid:");
        auto status = fields::value(line, "<status:");
        // A line counts only when it has both tags, so a damaged one leaves its question
        // untouched.
        if (!tmid || !status)
            return;
        if (CTM* question = firstQuestion(fields::toInt(*tmid))) {
            question->m_nStatus = fields::toInt(*status);
            question->m_bInDB = 1;
        }
    });
}

void StudyRecords::SaveQuestionStatuses()
{
    if (g_pConnection) {
        // Going through all questions is cheap, since those that are stored and unchanged cause no
        // statement.
        for (CTM* question : g_arrTM)
            writeQuestionRow(*question);
        return;
    }
    writeTmStatusFile();
}

bool StudyRecords::SaveQuestionStatus(CTM& question)
{
    if (!g_pConnection)
        return writeTmStatusFile();
    writeQuestionRow(question);
    // The flags tell the outcome: a failed insert leaves m_bInDB at 0 and a failed update leaves
    // m_bChanged set. A stored question with nothing to write counts as saved.
    return question.m_bInDB && !question.m_bChanged;
}

void StudyRecords::SaveAll()
{
    // One transaction: the exit-time statements reach the disk in one step instead of one sync each.
    const bool batched = g_pConnection && Globals::ExecSql("begin immediate");
    // The saves run even when the begin failed; the closing commit is then left out.
    SaveQuestionStatuses();
    SaveLessonStatuses();
    SavePaperResults(false);
    // Favourites are written to their file, which the transaction does not cover.
    SaveFavorites();
    // A failed commit can leave the transaction open, so it is rolled back to free the connection
    // for later statements.
    if (batched && !Globals::ExecSql("commit"))
        Globals::ExecSql("rollback");
}

// ---- exam papers ----

void StudyRecords::LoadPaperResults()
{
    if (g_pConnection) {
        // RecordExamResult inserts a row for each exam, so a paper taken three times can have
        // three. In rowid order the last one read sets the values that stay.
        forEachRecordRow("SELECT * FROM tb_st_test ORDER BY rowid", {}, [](const db::Recordset& row) {
            const int kmid = int(row.getInt("f_kmid"));
            CTest* paper = firstPaperOfCurrentSubject(int(row.getInt("f_id")), &kmid);
            if (!paper)
                return;
            paper->m_nTimeUsed = int(row.getInt("f_timeused"));
            paper->m_tLastChange = low32(row.getInt("f_lastchange"));
            paper->m_nScore = int(row.getInt("f_score"));
        });
        return;
    }
    forEachLine(kTestStatusFile, [](std::string_view line) {
        auto id = fields::value(line, "<id:");
        if (!id)
            return;
        // The file's lines hold no subject number, so the paper is sought by its own number within
        // the current subject.
        CTest* paper = firstPaperOfCurrentSubject(fields::toInt(*id), nullptr);
        if (!paper)
            return;
        // The values are applied one after the other, and the first missing tag ends the line with
        // the earlier ones kept. For example <id:3><lastchange:100><score:80> sets the change time
        // to 100 but not the score, because <timeused: is missing before it.
        auto lastChange = fields::value(line, "<lastchange:");
        if (!lastChange)
            return;
        paper->m_tLastChange = fields::toInt(*lastChange);
        auto timeUsed = fields::value(line, "<timeused:");
        if (!timeUsed)
            return;
        paper->m_nTimeUsed = fields::toInt(*timeUsed);
        auto score = fields::value(line, "<score:");
        if (!score)
            return;
        paper->m_nScore = fields::toInt(*score);
    });
}

void StudyRecords::SavePaperResults(bool evenWithDatabase)
{
    // With the database the result page has already added the exam's rows.
    if (g_pConnection && !evenWithDatabase)
        return;
    std::vector<std::string> lines;
    // The file is replaced as a whole, so the papers of all subjects are written, taken or not.
    for (const CKM* subject : g_arrKM) {
        for (const CTest* paper : subject->m_arTests) {
            lines.push_back(formatted("<id:%d><lastchange:%d><timeused:%d><score:%d>", paper->m_nID,
                                      low32(paper->m_tLastChange), paper->m_nTimeUsed, paper->m_nScore));
        }
    }
    textfile::writeLines(Globals::UserContentPath(kTestStatusFile), lines);
}

// ---- video lessons ----

void StudyRecords::LoadLessonStatuses()
{
    if (g_pConnection) {
        // As with papers, the subject must match too, and the last row by rowid prevails.
        forEachRecordRow("SELECT * FROM tb_st_video ORDER BY rowid", {}, [](const db::Recordset& row) {
            const int kmid = int(row.getInt("f_kmid"));
            CVideo* lesson = firstLessonOfCurrentSubject(row.getText("f_filename"), &kmid);
            if (!lesson)
                return;
            lesson->m_tLastChange = low32(row.getInt("f_lastchange"));
            lesson->m_nTimeUsed = int(row.getInt("f_timeused"));
            lesson->m_nStartPos = int(row.getInt("f_startpos"));
            lesson->m_nEndPos = int(row.getInt("f_endpos"));
            lesson->m_nStatus = int(row.getInt("f_status"));
        });
        return;
    }
    forEachLine(kVideoStatusFile, [](std::string_view line) {
        auto fileName = fields::value(line, "<filename:");
        if (!fileName)
            return;
        // The name is trimmed and converted from GBK to UTF-8 first, because the lookup needs an
        // exact match.
        CVideo* lesson = firstLessonOfCurrentSubject(gbk::toUtf8(fields::trim(*fileName)), nullptr);
        if (!lesson)
            return;
        // The file stores neither the last change nor the time used, so both keep their values
        // here. As with papers, a missing tag ends the line and leaves the earlier values in
        // place.
        auto startPos = fields::value(line, "<startpos:");
        if (!startPos)
            return;
        lesson->m_nStartPos = fields::toInt(*startPos);
        auto endPos = fields::value(line, "<endpos:");
        if (!endPos)
            return;
        lesson->m_nEndPos = fields::toInt(*endPos);
        auto status = fields::value(line, "<status:");
        if (!status)
            return;
        lesson->m_nStatus = fields::toInt(*status);
    });
}

void StudyRecords::SaveLessonStatuses()
{
    if (g_pConnection) {
        for (CKM* subject : g_arrKM) {
            for (CVideo* lesson : subject->m_arVideos) {
                // The delete and insert below cost two statements for a lesson, so unchanged ones
                // are skipped.
                if (!lesson->m_bChanged)
                    continue;
                // Rows go by file name alone, whatever their subject or user.
                const bool replaced =
                    Globals::ExecSql("delete from  tb_st_video where f_filename = ?", {lesson->m_strFileName}) &&
                    Globals::ExecSql("insert into tb_st_video(f_userid,f_kmid,f_zjid,f_zsdid,f_filename,f_lastchange,"
                        "f_timeused,f_startpos,f_endpos,f_status) values (?,?,?,?,?,?,?,?,?,?)",
                        {userId(), std::int64_t(lesson->m_nKmID), std::int64_t(lesson->m_nZjID),
                         std::int64_t(lesson->m_nZsdID), lesson->m_strFileName,
                         std::int64_t(low32(lesson->m_tLastChange)), std::int64_t(lesson->m_nTimeUsed),
                         std::int64_t(lesson->m_nStartPos), std::int64_t(lesson->m_nEndPos),
                         std::int64_t(lesson->m_nStatus)});
                // The flag goes down only when both statements succeeded; otherwise the lesson is
                // tried again at the next save.
                if (replaced)
                    lesson->m_bChanged = 0;
            }
        }
        return;
    }
    std::vector<std::string> lines;
    // Without the database the changed flags play no part: every lesson of every subject is
    // written afresh.
    for (const CKM* subject : g_arrKM) {
        for (const CVideo* lesson : subject->m_arVideos) {
            lines.push_back(formatted("<filename:%s><startpos:%d><endpos:%d><status:%d>",
                                      lesson->m_strFileName.c_str(), lesson->m_nStartPos, lesson->m_nEndPos,
                                      lesson->m_nStatus));
        }
    }
    textfile::writeLines(Globals::UserContentPath(kVideoStatusFile), lines);
}

void StudyRecords::RecordLessonInterval(const CVideo& lesson)
{
    // The formatted start serves twice, as f_start and as the tail of the operation id, so the two
    // agree.
    const std::string start = timetext::formatLocalTime(lesson.m_tStart);
    const std::string end = timetext::formatLocalTime(lesson.m_tEnd);
    // Each call adds a row of its own. LessonTimeByChapter later sums f_end minus f_start over
    // these rows, and LastLessonPlayed picks the one with the latest f_end.
    Globals::ExecSql("insert into tb_op_video (f_userid,f_sessionid,f_opid,f_kmid,f_zjid,f_zsdid,f_filename,f_startpos,"
                     "f_endpos,f_start,f_end,f_jifen,f_result,f_desc) values(?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                     { g_strUserID, g_strSessionID, "video" + start, std::int64_t(lesson.m_nKmID),
                       std::int64_t(lesson.m_nZjID), std::int64_t(lesson.m_nZsdID), lesson.m_strFileName,
                       std::int64_t(lesson.m_nStartPos), std::int64_t(lesson.m_nEndPos), start, end,
                       std::int64_t(1), std::int64_t(lesson.m_nStatus), std::string("play video") });
}

// ---- favourites ----

void StudyRecords::LoadFavorites()
{
    // Loading only sets flags and clears none, so a question already marked stays marked. Numbers
    // not found in g_arrTM are ignored.
    forEachLine(kFavoritesFile, [](std::string_view line) {
        if (CTM* question = firstQuestion(fields::toInt(line)))
            question->m_bFavorite = 1;
    });
}

void StudyRecords::SaveFavorites()
{
    // The file is rewritten from the flags, one question number per line, so a question no longer
    // marked drops out of it.
    std::vector<std::string> lines;
    for (const CTM* question : g_arrTM) {
        if (question->m_bFavorite)
            lines.push_back(formatted("%d", question->m_nTmID));
    }
    textfile::writeLines(Globals::UserContentPath(kFavoritesFile), lines);
}

// ---- solution methods ----

StudyRecords::MethodFile::MethodFile(int tmId)
    : m_path(Globals::UserContentPath("tm" + std::to_string(tmId) + "method.dat")),
      m_file(std::fopen(m_path.c_str(), "ab"))
{
}

// Good for one successful record per object, since closing gives up the file and a later call
// returns false. The constructor opened the file for binary appending, so the CR LF is written as
// given and earlier lines stay.
bool StudyRecords::MethodFile::Append(int kmId, int tmId, int frame, int method)
{
    if (!m_file)
        return false;
    // The method file is a text file whose lines end in CR LF on disk.
    const std::string line = formatted("<kmid:%d><tmid:%d><fmindex:%d><method:%d>\r\n", kmId, tmId, frame, method);
    // Closing is part of the test because buffered bytes may fail to reach the disk only then.
    // release() hands the file over, so that its owner doesn't close it a second time; after a
    // short write the close is skipped and the owner keeps the file.
    const bool appended = std::fwrite(line.data(), 1, line.size(), m_file.get()) == line.size() &&
                          std::fclose(m_file.release()) == 0;
    if (!appended)
        Globals::WriteLog(("写入" + m_path + "失败").c_str());
    return appended;
}

// Logs one use of a method under the caller's operation id. The outcome of the statement is not
// passed on.
void StudyRecords::RecordMethodUse(const std::string& opId, int tmId, int frame, int method)
{
    Globals::ExecSql(
        "insert into tb_op_tm_detail(f_userid,f_sessionid,f_opid,f_id,f_fmindex,f_method) values(?,?,?,?,?,?)",
        {g_strUserID, g_strSessionID, opId, std::int64_t(tmId), std::int64_t(frame), std::int64_t(method)});
}

bool StudyRecords::RecordMethodSaved(int kmId, int tmId, int frame, int method)
{
    // The result tells the caller whether the row was really added. ForEachSavedMethod reads these
    // rows back.
    return Globals::ExecSql("insert into tb_st_tmmethod(f_userid,f_kmid,f_id,f_fmindex,f_method) values (?,?,?,?,?)",
                            {g_strUserID, std::int64_t(kmId), std::int64_t(tmId), std::int64_t(frame),
                             std::int64_t(method)});
}

void StudyRecords::ForEachSavedMethod(int tmId, const std::function<void(std::int64_t, std::int64_t)>& apply)
{
    // Rows are selected by question number alone and in no stated order, so apply must not count
    // on the frames arriving in sequence.
    forEachRecordRow("SELECT f_fmindex,f_method FROM tb_st_tmmethod where f_id = ? ", {std::int64_t(tmId)},
                     [&apply](const db::Recordset& row) { apply(row.getInt("f_fmindex"), row.getInt("f_method")); });
}

// ---- question runs ----

void StudyRecords::RecordQuestionRun(const QuestionRun& run)
{
    // The start of run.opId matters: the exercise queries below take only rows whose f_opid begins
    // with \"op\", so a run filed under another prefix is left out of them.
    Globals::ExecSql("insert into tb_op_tm (f_userid,f_sessionid,f_opid,f_kmid,f_zjid,f_zsdid,f_id,f_start,"
                     "f_end,f_jifen,f_result) values(?,?,?,?,?,?,?,?,?,?,?)",
                     { g_strUserID, g_strSessionID, run.opId, run.kmId, run.zjId, run.zsdId, run.tmId, run.start,
                       run.end, std::int64_t(1), run.result });
}

std::string StudyRecords::QuestionRunTrace(const QuestionRun& run)
{
    // The statement of RecordQuestionRun with its values written in, built as text and not
    // executed here. Columns and values must be kept in step with that method. The casts are there
    // because %lld expects long long, which std::int64_t need not be.
    return formatted("insert into tb_op_tm (f_userid,f_sessionid,f_opid,f_kmid,f_zjid,f_zsdid,f_id,f_start,"
                     "f_end,f_jifen,f_result) values('%s','%s','%s',%lld,%lld,%lld,%lld,'%s','%s',1,%lld)",
                     g_strUserID.c_str(), g_strSessionID.c_str(), run.opId.c_str(), (long long)run.kmId,
                     (long long)run.zjId, (long long)run.zsdId, (long long)run.tmId, run.start.c_str(),
                     run.end.c_str(), (long long)run.result);
}

// ---- exams ----

bool StudyRecords::RecordExamError(const CTest& paper, int tmId, std::int64_t lastChange)
{
    // One row per question, tied to its paper by f_id. The result is false when there is no
    // connection or the insert fails.
    return insertQuietly("insert into tb_testerror(f_userid,f_kmid,f_id,f_tmid,f_lastchange) values (?,?,?,?,?)",
                         { g_strUserID, std::int64_t(paper.m_nKmID), std::int64_t(paper.m_nID), std::int64_t(tmId),
                           lastChange });
}

void StudyRecords::RecordExamOperation(const CTest& paper)
{
    // Exams are filed under this subject number, whatever their paper's subject.
    constexpr std::int64_t kExamOperationSubject = 1000;
    // Formatted once, so that the operation id and f_start hold the same text.
    const std::string start = timetext::formatLocalTime(paper.m_tStart);
    // The paper is still identified by f_id, which ExamTimeByPaper groups by.
    Globals::ExecSql("insert into tb_op_test (f_sessionid,f_opid,f_kmid,f_userid,f_id,f_start,f_end,f_score,f_jifen) "
                     "values(?,?,?,?,?,?,?,?,?)",
                     { g_strSessionID, "test" + start, kExamOperationSubject, g_strUserID, std::int64_t(paper.m_nID), start,
                       timetext::formatLocalTime(paper.m_tEnd), std::int64_t(paper.m_nScore), std::int64_t(1) });
}

bool StudyRecords::RecordExamResult(const CTest& paper, std::int64_t lastChange)
{
    // lastChange is stored at full width here; LoadPaperResults cuts it to 32 bits when reading.
    return insertQuietly("insert into tb_st_test(f_userid,f_kmid,f_id,f_lastchange,f_timeused,f_score) "
                         "values (?,?,?,?,?,?)",
                         { g_strUserID, std::int64_t(paper.m_nKmID), std::int64_t(paper.m_nID), lastChange,
                           std::int64_t(paper.m_nTimeUsed), std::int64_t(paper.m_nScore) });
}

// ---- runs of the program ----

namespace {

// One minute. A run that never reaches End keeps the f_end of its last successful refresh, so this
// interval bounds how much of its time is normally lost.
constexpr std::uint64_t kRunRefreshMs = 60'000;

}  // namespace

// The pending wake holds a pointer to this object, so it must be cancelled before the object goes
// away.
StudyRecords::ProgramRun::~ProgramRun()
{
    if (m_bArmed)
        TimerQueue::instance().cancelWake(this);
}

void StudyRecords::ProgramRun::Start(std::optional<int> kmId, std::int64_t start)
{
    m_tStart = start;
    m_bRowWritten = false;
    // Without a subject no row is written yet; End can still add one for the whole run.
    if (!kmId)
        return;
    // Start and end get the same text, so the run has length zero until the first refresh moves
    // f_end.
    const std::string text = timetext::formatLocalTime(start);
    m_bRowWritten = Globals::ExecSql("insert into tb_op_login (f_sessionid,f_kmid,f_userid,f_start,f_end,f_jifen) "
                                     "values(?,?,?,?,?,?)",
                                     {g_strSessionID, std::int64_t(*kmId), g_strUserID, text, text, std::int64_t(1)});
    // Refreshing makes sense only when there is a row to update.
    if (m_bRowWritten)
        armRefresh();
}

// A wake fires once, so the callback arms the next one itself and the chain goes on until End or
// the destructor cancels it.
void StudyRecords::ProgramRun::armRefresh()
{
    m_bArmed = true;
    TimerQueue::instance().wakeAt(this, Clock::current().now() + kRunRefreshMs, [this] {
        // This wake is spent; the flag is lowered until armRefresh sets it for the next one.
        m_bArmed = false;
        Refresh(timetext::timeNow());
        // Armed again whatever Refresh returned, so a failed update gets another chance a minute
        // later.
        armRefresh();
    });
}

bool StudyRecords::ProgramRun::Refresh(std::int64_t now)
{
    if (!m_bRowWritten)
        return false;
    // Session, user and start time together pick out this run's row. The start is formatted again
    // from m_tStart and must give the text that Start stored, so m_tStart must not change during
    // the run.
    return Globals::ExecSql("update tb_op_login set f_end = ? where f_sessionid = ? and f_userid = ? and f_start = ?",
                            {timetext::formatLocalTime(now), g_strSessionID, g_strUserID,
                             timetext::formatLocalTime(m_tStart)});
}

void StudyRecords::ProgramRun::End(std::optional<int> kmId, std::int64_t end)
{
    // The refresh is stopped first, so that it can't move f_end again once the final time is
    // written.
    if (m_bArmed) {
        TimerQueue::instance().cancelWake(this);
        m_bArmed = false;
    }
    // With no subject to file the run under, an existing row stays as the last refresh left it.
    if (!kmId)
        return;
    const std::string start = timetext::formatLocalTime(m_tStart);
    const std::string endText = timetext::formatLocalTime(end);
    if (m_bRowWritten) {
        // Lowered before the update, so a later Refresh leaves the finished row alone.
        m_bRowWritten = false;
        // The subject is written again as well, since the one given here may differ from the one
        // Start recorded.
        Globals::ExecSql("update tb_op_login set f_kmid = ?, f_end = ? where f_sessionid = ? and f_userid = ? and "
                         "f_start = ?",
                         {std::int64_t(*kmId), endText, g_strSessionID, g_strUserID, start});
        return;
    }
    // Start wrote no row, so the whole run is added at once with its real start and end.
    Globals::ExecSql("insert into tb_op_login (f_sessionid,f_kmid,f_userid,f_start,f_end,f_jifen) values(?,?,?,?,?,?)",
                     {g_strSessionID, std::int64_t(*kmId), g_strUserID, start, endText, std::int64_t(1)});
}

// ---- the other rows of the record database ----

bool StudyRecords::ForEachWindowToken(const std::function<void(const db::Blob&)>& apply, std::string* error)
{
    // No database means no tokens, which counts as success and not as an error.
    if (!g_pConnection)
        return true;
    db::Recordset rows;
    bool ok = rows.open(*g_pConnection, "SELECT * FROM tb_rawdata where f_id = 0 ORDER BY rowid", {}, error);
    // ok carries the outcome of each step: a failed moveNext ends the loop and becomes the result.
    // Tokens handed to apply before the failure are not taken back.
    for (; ok && !rows.isEOF(); ok = rows.moveNext(error))
        apply(rows.getBlob("f_data"));
    return ok;
}

bool StudyRecords::StoreWindowToken(const db::Blob& token, std::string* error)
{
    // Adds a token beside those already stored, under the f_id of 0 that the reader and
    // ClearWindowToken look for. To replace the old ones, clear them first. Without a connection
    // the result is false and error is not touched.
    return g_pConnection && g_pConnection->execute("insert into tb_rawdata (f_id, f_data) values (0, ?)", { token }, error);
}

void StudyRecords::ClearWindowToken()
{
    Globals::ExecSql("delete from tb_rawdata where f_id = 0");
}

void StudyRecords::RecordRandomPaperItem(int kmId, int paperId, int index, int tmId)
{
    // Without a connection nothing is recorded, and the caller isn't told of that or of a failed
    // insert.
    if (g_pConnection)
        g_pConnection->execute("insert into tb_randomtest(f_kmid,f_testid,f_tmindex,f_tmid,f_jifen) values (?,?,?,?,1)",
                               { std::int64_t(kmId), std::int64_t(paperId), std::int64_t(index), std::int64_t(tmId) });
}

void StudyRecords::RecordUpdaterVersion(db::Connection& connection, const std::string& fileName, int version)
{
    // Works on the connection it is given, not on g_pConnection. The delete has to come first: the
    // other way round it would remove the new row along with the old.
    connection.execute("delete from tb_localversion where f_filename=?", { fileName });
    connection.execute("insert into tb_localversion(f_filename,f_path,f_version) values(?,?,?)",
                       { fileName, std::string(), std::int64_t(version) });
}

// ---- reading for the pages ----

namespace {

using Query = StudyRecords::Query;
using Field = StudyRecords::Field;

// Ties a query to its SQL. sqlOf searches by the query value, so the entries may stand in any
// order.
struct QueryText {
    Query query;
    const char* sql;
};

// The queries for one run take the session id as their parameter, the two Last queries take the
// subject number, and the others take none. Differences of julianday are in days: a run from 10:00
// to 11:30 counts as 0.0625. In the Last queries rowid settles equal end times in favour of the
// newer row.
constexpr QueryText kQueries[] = {
    { Query::RunSpan, "SELECT min(f_start) as firsttime,max(f_start) as lasttime,"
                      "julianday(max(f_start)) - julianday(min(f_start)) as diff  FROM tb_op_login" },
    { Query::RunTotals, "select count(*) as total, sum(julianday(f_end) - julianday(f_start)) as diff from tb_op_login" },
    { Query::Runs, "select * from tb_op_login order by f_start" },
    { Query::LessonsOfRun, "select * from tb_op_video where f_sessionid = ? order by f_start" },
    { Query::ExercisesOfRun, "select * from tb_op_tm where f_sessionid = ? and f_opid like 'op%' order by f_start" },
    { Query::ExamsOfRun, "select * from tb_op_test where f_sessionid = ? order by f_start" },
    { Query::LessonTimeByChapter, "select f_zjid, sum(julianday(f_end) - julianday(f_start)) as diff from tb_op_video "
                                  "group by f_zjid" },
    { Query::ExerciseTimeByChapter, "select f_zjid, sum(julianday(f_end) - julianday(f_start)) as diff from tb_op_tm "
                                    "where f_opid like 'op%' group by f_zjid" },
    { Query::ExamTimeByPaper, "select f_id, sum(julianday(f_end) - julianday(f_start)) as diff from tb_op_test group by f_id" },
    { Query::ExamResults, "SELECT * FROM tb_st_test" },
    { Query::ExamErrors, "SELECT * FROM tb_testerror" },
    { Query::LastLessonPlayed, "select f_filename from tb_op_video where f_kmid = ? order by f_end desc, rowid desc "
                               "limit 1" },
    { Query::LastExercise, "select f_id from tb_op_tm where f_kmid = ? and f_opid like 'op%' "
                           "order by f_end desc, rowid desc limit 1" },
};

// nameOf indexes this table with the number of the Field, so the names must stand in the order of
// that enumeration.
constexpr const char* kFieldNames[] = {
    "f_sessionid", "f_start", "f_end", "f_filename", "f_result", "f_zjid", "f_zsdid", "f_id", "f_score", "f_kmid",
    "f_timeused", "f_lastchange", "f_tmid", "firsttime", "lasttime", "total", "diff",
};
// Seventeen names require Field::Span to be 16. This catches a name or field added on one side
// only, provided Span stays last, but not two names that changed places.
static_assert(std::size(kFieldNames) == std::size_t(Field::Span) + 1);

// Null when the table has no entry, so a new Query value needs its line in kQueries before it is
// used.
const char* sqlOf(Query query)
{
    for (const QueryText& entry : kQueries) {
        if (entry.query == query)
            return entry.sql;
    }
    return nullptr;
}

const char* nameOf(Field field)
{
    return kFieldNames[std::size_t(field)];
}

}  // namespace

// Worth asking before reading RunSpan or RunTotals: over an empty table min, max and sum yield a
// single row of nulls, while count yields 0.
bool StudyRecords::Row::isNull(Field field) const
{
    return m_row.isNull(nameOf(field));
}

// The field must be among the columns its query selects; RunSpan, for one, gives only firsttime,
// lasttime and diff.
std::int64_t StudyRecords::Row::getInt(Field field) const
{
    return m_row.getInt(nameOf(field));
}

// Suits the diff columns, whose day counts are mostly fractions.
double StudyRecords::Row::getDouble(Field field) const
{
    return m_row.getDouble(nameOf(field));
}

std::string StudyRecords::Row::getText(Field field) const
{
    return m_row.getText(nameOf(field));
}

void StudyRecords::ForEach(Query query, const std::vector<db::Value>& params, const std::function<void(const Row&)>& apply,
                           const std::function<void(const std::string&)>& onError)
{
    // Each record is wrapped in a temporary Row that lasts only for the call, so apply has to copy
    // out the values it needs. Parameters are bound to the question marks in order, and failures
    // are left to onError.
    forEachRecordRow(sqlOf(query), params, [&apply](const db::Recordset& row) { apply(Row(row)); }, onError);
}
