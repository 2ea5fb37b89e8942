#pragma once
// The sample course's video lessons: each lesson teaches its knowledge point by showing its questions'
// demonstrations played on their own screens, the requirement and each step's hint line as captions.
//
// The course build makes them in three turns:
//   1. the question archives step notes each question whose demonstration it derived (noteDemonstration);
//   2. the lesson plans step chooses each lesson's questions, times the lesson and writes its plan
//      ("lessons/<file>.plan" in the build folder), leaving a plan that has not changed untouched; the
//      catalogue step then writes each lesson's length as its plan times it (plannedLessonSeconds);
//   3. each lesson is filmed by a run of its own (coursegen --lesson FILE, filmLesson) from its plan, so that
//      the build films the lessons in parallel with the rest of its work, and again only when a plan or the
//      course build itself changed.
#include "CourseStep.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace coursegen {

struct DemonstratedQuestion {
    int number { 0 };
    std::string requirement;
    // Per frame (index 0 the first): the hint line naming the method its demonstration takes; empty where the
    // frame names none.
    std::vector<std::string> hints;
    std::uint64_t replayMs { 0 };  // how long the program's replay of its demonstration takes
};

// The question archives step: question `question.number` has a demonstration.
void noteDemonstration(DemonstratedQuestion question);

// The lesson's length in whole seconds as its plan times it; nothing for a file without a plan.
std::optional<int> plannedLessonSeconds(const std::string& file);

// Where the plans lie in the build folder `out`.
std::filesystem::path lessonPlanPath(const std::filesystem::path& out, const std::string& file);

// Films lesson `file` from its plan into dat/video under `options.out` with Debian's ffmpeg program; without
// ffmpeg it says so and makes nothing (the player reports the lesson missing).
bool filmLesson(const Options& options, const std::string& file, std::string& error);

// One lesson's plan: what it shows, in order, and for how long; the lesson lasts a whole number of seconds.
struct LessonPlan {
    struct Question {
        int number { 0 };
        std::string requirement;
        std::vector<std::string> hints;
        std::uint64_t introMs { 0 };   // the first frame under the requirement, before the demonstration
        std::uint64_t replayMs { 0 };  // the demonstration
        std::uint64_t holdMs { 0 };    // the finished result
    };
    std::string file;
    std::string title;  // "第1章第4讲 幻灯片的编辑与视图"
    bool sound { true };
    std::uint64_t titleMs { 0 };
    std::uint64_t closingMs { 0 };
    std::vector<Question> questions;
    // The digests of the pictures and scripts the film plays (the questions' archives, the shared archives),
    // so that a plan changes when anything the film shows changes.
    std::vector<std::string> digests;

    std::uint64_t lengthMs() const;
    std::string text() const;
    static std::optional<LessonPlan> parse(const std::string& text);
};

}  // namespace coursegen
