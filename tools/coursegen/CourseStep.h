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

}  // namespace coursegen
