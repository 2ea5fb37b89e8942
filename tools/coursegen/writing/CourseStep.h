#pragma once
// coursegen is a list of independent build steps; each step registers itself from its own file so the
// course build grows by adding files, not by editing a central list.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace coursegen {

struct Options {
    std::filesystem::path content;  // content/ sources
    std::filesystem::path out;      // the application folder being produced
    // Only these questions' archives, drawn again into a folder a whole build made (the other steps left as
    // they are); empty: the whole course.
    std::vector<int> questions;
};

struct Step {
    int order;                      // lower runs first
    std::string name;
    std::function<bool(const Options&, std::string& error)> run;
};

std::vector<Step>& steps();

struct RegisterStep {
    RegisterStep(int order, std::string name, std::function<bool(const Options&, std::string&)> run)
    {
        steps().push_back({order, std::move(name), std::move(run)});
    }
};

// Registers a step from its file: COURSEGEN_STEP(60, "widget pictures", drawWidgetPictures);
// each use makes a registration object of its own name.
#define COURSEGEN_STEP(order, name, run) COURSEGEN_STEP_N(__COUNTER__, order, name, run)
#define COURSEGEN_STEP_N(n, order, name, run) COURSEGEN_STEP_NAMED(n, order, name, run)
#define COURSEGEN_STEP_NAMED(n, order, name, run) \
    [[maybe_unused]] const coursegen::RegisterStep courseStep##n(order, name, run)

}  // namespace coursegen
