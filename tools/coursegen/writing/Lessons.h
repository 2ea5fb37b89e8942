#pragma once
// The sample course's video lessons: each teaches its knowledge point as its teacher planned it
// (content/lessons, LessonSource.h): what the feature does, where it lives, each way the program offers shown
// by one of the point's own questions' demonstrations at a learner's pace, and a summary with the questions
// to practise.
//
// The course build makes them in three turns:
//   1. the question archives step notes each question whose demonstration it derived (noteDemonstration);
//   2. the lesson plans step checks each teacher's plan against the catalogue and the questions, paces and
//      times the lesson and writes its plan ("lessons/<file>.plan" in the build folder, LessonPlan.h),
//      leaving a plan that has not changed untouched; the catalogue step then writes each lesson's length
//      as its plan times it (plannedLessonSeconds);
//   3. each lesson is filmed by a run of its own (coursegen --lesson FILE, filmLesson) from its plan, so that
//      the build films the lessons in parallel with the rest of its work, and again only when a plan or the
//      course build itself changed.
#include "CourseStep.h"
#include "DemoStep.h"

#include <filesystem>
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
    std::string script;  // its demonstration, as its archive holds it (GBK)
};

// The question archives step: question `question.number` has a demonstration.
void noteDemonstration(DemonstratedQuestion question);

// The lesson's length in whole seconds as its plan times it; nothing for a file without a plan.
std::optional<int> plannedLessonSeconds(const std::string& file);

// Where the plans lie in the build folder `out`.
std::filesystem::path lessonPlanPath(const std::filesystem::path& out, const std::string& file);

// The steps of a demonstration at which the pointer rests on what the next press presses: the film circles it
// there, and shows it enlarged when it is small.
std::vector<bool> restingSteps(const std::vector<DemoStep>& steps);

// Per knowledge point of chapter `chapter` (every chapter's when 0), the questions none of its lessons' ways
// teaches (operationShown), read off the sources in `content` alone, one line a point.
bool listUntaught(const std::filesystem::path& content, int chapter, std::string& listing, std::string& error);

// Films lesson `file` from its plan into dat/video under `options.out` with Debian's ffmpeg program; without
// ffmpeg it says so and makes nothing (the player reports the lesson missing).
bool filmLesson(const Options& options, const std::string& file, std::string& error);

}  // namespace coursegen
