#pragma once
// coursegen is a list of independent build steps; each step registers itself from its own file so the
// course build grows by adding files, not by editing a central list.
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace coursegen {

struct Options {
    std::filesystem::path content;  // content/ sources
    std::filesystem::path out;      // the application folder being produced
    // The scale the run draws at (DrawingScale.h): 1 builds the course; platform::kDenseScale draws the twins of
    // its pictures for dense screens into "dat/2x" of a course built already.
    int scale { 1 };
    // The questions whose archives the run draws (a dense run their twins, an ordinary run only their
    // archives again, into a folder a whole build made, the other steps left as they are); none: all.
    std::set<int> questions {};

    bool dense() const { return scale != 1; }
    bool drawsQuestion(int number) const { return questions.empty() || questions.contains(number); }
};

struct Step {
    int order;                      // lower runs first
    std::string name;
    std::function<bool(const Options&, std::string& error)> run;
    bool drawsArchivePictures { false };   // runs in the dense run too
};

std::vector<Step>& steps();

struct RegisterStep {
    RegisterStep(int order, std::string name, std::function<bool(const Options&, std::string&)> run,
                 bool drawsArchivePictures = false)
    {
        steps().push_back({order, std::move(name), std::move(run), drawsArchivePictures});
    }
};

// Registers a step from its file: COURSEGEN_STEP(60, "widget pictures", drawWidgetPictures);
// each use makes a registration object of its own name. A step that draws pictures the archives hold
// registers with COURSEGEN_PICTURE_STEP: the dense run draws their twins with it.
#define COURSEGEN_STEP(order, name, run) COURSEGEN_STEP_N(__COUNTER__, order, name, run, false)
#define COURSEGEN_PICTURE_STEP(order, name, run) COURSEGEN_STEP_N(__COUNTER__, order, name, run, true)
#define COURSEGEN_STEP_N(n, order, name, run, pictures) COURSEGEN_STEP_NAMED(n, order, name, run, pictures)
#define COURSEGEN_STEP_NAMED(n, order, name, run, pictures) \
    [[maybe_unused]] const coursegen::RegisterStep courseStep##n(order, name, run, pictures)

}  // namespace coursegen
