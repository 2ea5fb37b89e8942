// The learner's progress: loaded after the catalogue, saved as it changes and again at exit. With the record database the tables
// hold it, otherwise small GBK text files in the content folder; favourites are always in their file.
#include "Globals.h"

#include "Gbk.h"
#include "KM.h"
#include "MethodMarks.h"
#include "RecordErrorReport.h"
#include "TM.h"
#include "TaggedFields.h"
#include "Test.h"
#include "TextModeFile.h"
#include "Video.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

PFN_GETMETHODMARKS g_pfnGetMethodMarks = nullptr;

namespace {

constexpr const char* kTmStatusFile = ".tm.st";
constexpr const char* kTestStatusFile = ".test.st";
constexpr const char* kVideoStatusFile = ".video.st";
constexpr const char* kFavoritesFile = ".favorite.dat";

// Times are kept as the low 32 bits of the seconds count, read back with their sign.
std::int32_t low32(std::int64_t t)
{
    return std::int32_t(std::uint32_t(std::uint64_t(t)));
}

template <typename Apply>
void forEachLine(const char* fileName, Apply apply)
{
    std::vector<std::string> lines;
    if (!textfile::readPieces(Globals::ContentPath(fileName), lines))
        return;
    for (const std::string& line : lines)
        apply(std::string_view(line));
}

std::string formatted(const char* format, auto... values)
{
    const int size = std::snprintf(nullptr, 0, format, values...);
    if (size <= 0)
        return {};
    std::string text(std::size_t(size) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, values...);
    text.resize(std::size_t(size));
    return text;
}

CTM* firstQuestion(int tmid)
{
    for (CTM* question : g_arrTM) {
        if (question->m_nTmID == tmid)
            return question;
    }
    return nullptr;
}

CTM* firstQuestion(int kmid, int tmid)
{
    for (CTM* question : g_arrTM) {
        if (question->m_nKmID == kmid && question->m_nTmID == tmid)
            return question;
    }
    return nullptr;
}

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

}  // namespace

// ---- questions ----

void Globals::loadTMStatus()
{
    if (g_pConnection) {
        forEachRecordRow("SELECT * FROM tb_st_tm ORDER BY rowid", {}, [](const db::Recordset& row) {
            CTM* question = firstQuestion(int(row.getInt("f_kmid")), int(row.getInt("f_id")));
            if (question) {
                question->m_nStatus = int(row.getInt("f_status"));
                question->m_bInDB = 1;
            }
        });
        return;
    }
    forEachLine(kTmStatusFile, [](std::string_view line) {
        auto tmid = fields::value(line, "<tmid:");
        auto status = fields::value(line, "<status:");
        if (!tmid || !status)
            return;
        if (CTM* question = firstQuestion(fields::toInt(*tmid))) {
            question->m_nStatus = fields::toInt(*status);
            question->m_bInDB = 1;
        }
    });
}

namespace {

// One question's row: added the first time, updated when its status changed. The flags follow the
// database, never the attempt: a failed statement leaves them as they were, to be tried again.
void writeQuestionRow(CTM& question)
{
    if (!question.m_bInDB) {
        if (Globals::ExecSql("insert into tb_st_tm(f_userid,f_kmid,f_zjid,f_zsdid,f_id,f_status) values(?,?,?,?,?,?)",
                             {userId(), std::int64_t(question.m_nKmID), std::int64_t(question.m_nZjID),
                              std::int64_t(question.m_nZsdID), std::int64_t(question.m_nTmID),
                              std::int64_t(question.m_nStatus)})) {
            question.m_bInDB = 1;
            question.m_bChanged = 0;
        }
    } else if (question.m_bChanged) {
        if (Globals::ExecSql("update tb_st_tm set f_status = ? where f_kmid = ? and f_id = ? and f_userid = ?",
                             {std::int64_t(question.m_nStatus), std::int64_t(question.m_nKmID),
                              std::int64_t(question.m_nTmID), userId()}))
            question.m_bChanged = 0;
    }
}

bool writeTmStatusFile()
{
    std::vector<std::string> lines;
    for (const CTM* question : g_arrTM)
        lines.push_back(formatted("<tmid:%d><status:%d>", question->m_nTmID, question->m_nStatus));
    return textfile::writeLines(Globals::ContentPath(kTmStatusFile), lines);
}

}  // namespace

void Globals::saveTMStatus()
{
    if (g_pConnection) {
        for (CTM* question : g_arrTM)
            writeQuestionRow(*question);
        return;
    }
    writeTmStatusFile();
}

bool Globals::saveQuestionStatus(CTM& question)
{
    if (!g_pConnection)
        return writeTmStatusFile();
    writeQuestionRow(question);
    return question.m_bInDB && !question.m_bChanged;
}

void Globals::saveAllRecords()
{
    // One transaction: the exit-time statements reach the disk in one step instead of one sync each.
    const bool batched = g_pConnection && ExecSql("begin immediate");
    saveTMStatus();
    saveVideoStatus();
    saveTestStatus();
    saveFavorites();
    if (batched && !ExecSql("commit"))
        ExecSql("rollback");
}

// ---- exam papers ----

void Globals::loadTestStatus()
{
    if (g_pConnection) {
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
        CTest* paper = firstPaperOfCurrentSubject(fields::toInt(*id), nullptr);
        if (!paper)
            return;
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

void Globals::saveTestStatus(bool evenWithDatabase)
{
    // With the database the result page has already added the exam's rows.
    if (g_pConnection && !evenWithDatabase)
        return;
    std::vector<std::string> lines;
    for (const CKM* subject : g_arrKM) {
        for (const CTest* paper : subject->m_arTests) {
            lines.push_back(formatted("<id:%d><lastchange:%d><timeused:%d><score:%d>", paper->m_nID,
                                      low32(paper->m_tLastChange), paper->m_nTimeUsed, paper->m_nScore));
        }
    }
    textfile::writeLines(ContentPath(kTestStatusFile), lines);
}

// ---- video lessons ----

void Globals::loadVideoStatus()
{
    if (g_pConnection) {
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
        CVideo* lesson = firstLessonOfCurrentSubject(gbk::toUtf8(fields::trim(*fileName)), nullptr);
        if (!lesson)
            return;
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

void Globals::saveVideoStatus()
{
    if (g_pConnection) {
        for (CKM* subject : g_arrKM) {
            for (CVideo* lesson : subject->m_arVideos) {
                if (!lesson->m_bChanged)
                    continue;
                // Rows go by file name alone, whatever their subject or user.
                const bool replaced =
                    ExecSql("delete from  tb_st_video where f_filename = ?", {lesson->m_strFileName}) &&
                    ExecSql("insert into tb_st_video(f_userid,f_kmid,f_zjid,f_zsdid,f_filename,f_lastchange,"
                        "f_timeused,f_startpos,f_endpos,f_status) values (?,?,?,?,?,?,?,?,?,?)",
                        {userId(), std::int64_t(lesson->m_nKmID), std::int64_t(lesson->m_nZjID),
                         std::int64_t(lesson->m_nZsdID), lesson->m_strFileName,
                         std::int64_t(low32(lesson->m_tLastChange)), std::int64_t(lesson->m_nTimeUsed),
                         std::int64_t(lesson->m_nStartPos), std::int64_t(lesson->m_nEndPos),
                         std::int64_t(lesson->m_nStatus)});
                if (replaced)
                    lesson->m_bChanged = 0;
            }
        }
        return;
    }
    std::vector<std::string> lines;
    for (const CKM* subject : g_arrKM) {
        for (const CVideo* lesson : subject->m_arVideos) {
            lines.push_back(formatted("<filename:%s><startpos:%d><endpos:%d><status:%d>",
                                      lesson->m_strFileName.c_str(), lesson->m_nStartPos, lesson->m_nEndPos,
                                      lesson->m_nStatus));
        }
    }
    textfile::writeLines(ContentPath(kVideoStatusFile), lines);
}

// ---- favourites ----

void Globals::loadFavorites()
{
    forEachLine(kFavoritesFile, [](std::string_view line) {
        if (CTM* question = firstQuestion(fields::toInt(line)))
            question->m_bFavorite = 1;
    });
}

void Globals::saveFavorites()
{
    std::vector<std::string> lines;
    for (const CTM* question : g_arrTM) {
        if (question->m_bFavorite)
            lines.push_back(formatted("%d", question->m_nTmID));
    }
    textfile::writeLines(ContentPath(kFavoritesFile), lines);
}

// ---- solution methods ----

void Globals::LoadMethodStats(int nTmID)
{
    if (!g_pConnection)
        return;
    MethodMarks* marks = g_pfnGetMethodMarks ? g_pfnGetMethodMarks() : nullptr;
    if (!marks)
        return;
    forEachRecordRow("SELECT f_fmindex,f_method FROM tb_st_tmmethod where f_id = ? ", {std::int64_t(nTmID)},
               [marks](const db::Recordset& row) {
                   const std::int64_t frame = row.getInt("f_fmindex");
                   const std::int64_t method = row.getInt("f_method");
                   if (frame < 1 || frame > marks->FrameCount())
                       return;
                   if (method < 1 || method > marks->MethodCount(int(frame)))
                       return;
                   marks->MarkSaved(int(frame), int(method));
               });
}
