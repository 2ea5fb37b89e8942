#pragma once
// What drawing one question leaves for the steps after the question archives: the problems its screens show,
// its judged gallery cells and the demonstration the lessons may show. A run parted among processes
// (`--part K/N`) draws each question in one of them, so each question's record is written beside the
// course ("question-records/<n>.record") and the step after the archives reads them all, whichever process
// drew each: the whole course is checked, as a run in one process checks it.
#include "Lessons.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace coursegen {

struct QuestionRecord {
    std::vector<std::string> problems;  // "frame K: …"; a note carries kNotePrefix and refuses nothing
    std::string judgedCells;            // the lines of judged-cells.txt
    std::optional<DemonstratedQuestion> demonstration;
};

// Where question `number`'s record lies in the build folder `out`.
std::filesystem::path questionRecordPath(const std::filesystem::path& out, int number);

bool writeQuestionRecord(const std::filesystem::path& file, const QuestionRecord& record, std::string& error);

// False with a reason for a record missing, cut short or not written by writeQuestionRecord.
bool readQuestionRecord(const std::filesystem::path& file, QuestionRecord& record, std::string& error);

}  // namespace coursegen
