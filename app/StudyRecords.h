#pragma once
// The learner's study records: what is read at start-up, what each question, lesson interval, exam and
// run of the program leaves behind, and what the statistics pages read back. With the record database the
// tables hold them, otherwise small GBK text files in the content folder (favourites and the method files
// always). This is the only place that knows the tables, their columns and those files.
#include "Database.h"
#include "OwnedFile.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class CTM;
class CTest;
class CVideo;

class StudyRecords {
public:
    StudyRecords() = delete;

    // ---- statuses of the catalogue's records ------------------------------------------------------------
    static void LoadQuestionStatuses();
    static void SaveQuestionStatuses();
    // One question's status: its row, or without the database the status file. True once it is on the disk.
    static bool SaveQuestionStatus(CTM& question);
    static void LoadPaperResults();
    // With a database the exam rows are the record; `evenWithDatabase` writes the file all the same.
    static void SavePaperResults(bool evenWithDatabase);
    static void LoadLessonStatuses();
    static void SaveLessonStatuses();
    static void LoadFavorites();
    static void SaveFavorites();
    // Every status at once; the database statements in one transaction.
    static void SaveAll();

    // ---- solution methods ---------------------------------------------------------------------------------
    // The question's method file, opened for appending before its rows are written.
    class MethodFile {
    public:
        explicit MethodFile(int tmId);
        // Appends the method's line and closes the file; a failure goes to the trace file.
        bool Append(int kmId, int tmId, int frame, int method);

    private:
        std::string m_path;
        paths::OwnedFile m_file;
    };
    // Every use of a method, under the question run's operation id.
    static void RecordMethodUse(const std::string& opId, int tmId, int frame, int method);
    // A method used for the first time; true once the row is in the database.
    static bool RecordMethodSaved(int kmId, int tmId, int frame, int method);
    // The methods already saved for a question, as (frame, method); nothing without the database.
    static void ForEachSavedMethod(int tmId, const std::function<void(std::int64_t frame, std::int64_t method)>& apply);

    // ---- one question run ---------------------------------------------------------------------------------
    struct QuestionRun {
        std::string opId;
        std::int64_t kmId { 0 };
        std::int64_t zjId { 0 };
        std::int64_t zsdId { 0 };
        std::int64_t tmId { 0 };
        std::string start;  // local time text
        std::string end;
        std::int64_t result { 0 };
    };
    static void RecordQuestionRun(const QuestionRun& run);
    // The trace line that stands for the run's row in the trace file.
    static std::string QuestionRunTrace(const QuestionRun& run);

    // ---- one play interval of a lesson, between its start and end times -----------------------------------
    static void RecordLessonInterval(const CVideo& lesson);

    // ---- one exam ------------------------------------------------------------------------------------------
    // True once the row is in the database.
    static bool RecordExamError(const CTest& paper, int tmId, std::int64_t lastChange);
    static void RecordExamOperation(const CTest& paper);
    static bool RecordExamResult(const CTest& paper, std::int64_t lastChange);

    // ---- one run of the program ------------------------------------------------------------------------------
    // Its row is written as the run starts, with its end at its start, brought up to date at least once a
    // minute while it lasts, and at its end; a run cut short by a crash or a power loss keeps the row of its
    // last refresh.
    class ProgramRun {
    public:
        ProgramRun() = default;
        ~ProgramRun();
        ProgramRun(const ProgramRun&) = delete;
        ProgramRun& operator=(const ProgramRun&) = delete;

        // Writes the row when there is a subject, and keeps it up to date on the window timers' clock.
        void Start(std::optional<int> kmId, std::int64_t start);
        // Brings the row's end to `now`; true once it is in the database.
        bool Refresh(std::int64_t now);
        // The run's last word: its subject and end, in the row written at start or in a new one.
        void End(std::optional<int> kmId, std::int64_t end);
        bool started() const { return m_bRowWritten; }

    private:
        void armRefresh();
        std::int64_t m_tStart { 0 };
        bool m_bRowWritten { false };
        bool m_bArmed { false };
    };

    // ---- the other rows of the record database --------------------------------------------------------------
    // Row 0 of the raw data: the window token of the copy of the program whose main window is up. Each stored
    // value goes to `apply` in the order stored; false with `error` set when the database fails mid-way.
    static bool ForEachWindowToken(const std::function<void(const db::Blob&)>& apply, std::string* error);
    static bool StoreWindowToken(const db::Blob& token, std::string* error);
    static void ClearWindowToken();
    // One item of a paper drawn at random; a refused row changes nothing.
    static void RecordRandomPaperItem(int kmId, int paperId, int index, int tmId);
    // The version of the updater installed, on the update worker's own connection.
    static void RecordUpdaterVersion(db::Connection& connection, const std::string& fileName, int version);

    // ---- reading for the pages -----------------------------------------------------------------------------
    enum class Query {
        RunSpan,                // first start, last start and their distance of every run
        RunTotals,              // count of runs and their summed length
        Runs,                   // every run by start
        LessonsOfRun,           // play intervals of one run (param: run id) by start
        ExercisesOfRun,         // question runs of one run (param: run id) by start
        ExamsOfRun,             // exams of one run (param: run id) by start
        LessonTimeByChapter,    // summed play time per chapter
        ExerciseTimeByChapter,  // summed question time per chapter
        ExamTimeByPaper,        // summed exam time per paper
        ExamResults,            // every exam's result
        ExamErrors,             // every wrong question of every exam
        LastLessonPlayed,       // the lesson file of the latest play interval of a subject (param: subject id)
        LastExercise,           // the question of the latest exercise run of a subject (param: subject id)
    };
    enum class Field {
        RunId, Start, End, FileName, Result, Chapter, Point, Id, Score, Subject, TimeUsed, LastChange, Question,
        FirstStart, LastStart, Total, Span,
    };
    class Row {
    public:
        explicit Row(const db::Recordset& row) : m_row(row) {}
        bool isNull(Field field) const;
        std::int64_t getInt(Field field) const;
        double getDouble(Field field) const;
        std::string getText(Field field) const;

    private:
        const db::Recordset& m_row;
    };
    // Hands each row to `apply`; an error hands its text to `onError` and ends the walk (the rows read so far
    // stay applied). Without the database nothing happens.
    static void ForEach(Query query, const std::vector<db::Value>& params, const std::function<void(const Row&)>& apply,
                        const std::function<void(const std::string&)>& onError);
};
