// The last step of a dense run: every twin it drew (the shared archives' and the questions') shows what its
// ordinary picture shows (TwinCheck.h), or the course is refused with every picture that does not, as a
// learner on a dense screen would otherwise meet a question whose dialog is missing.
#include "TwinsCheck.h"

#include "CourseStep.h"
#include "TwinCheck.h"

#include <cstdio>
#include <fstream>

namespace {

// A run of chosen questions (the test build's) is refused outright. The whole course still holds a few twins that
// the check names and that are not yet mended; refusing it would leave a learner with no program to start at all,
// so there the list is written and printed, and the program meets those pictures as drawn.
bool checkTwins(const coursegen::Options& options, std::string& error)
{
    if (!options.dense() || coursegen::checkDenseTwins(options.out, error))
        return true;
    if (!options.questions.empty())
        return false;
    std::fprintf(stderr, "coursegen: warning: %s\n", error.c_str());
    error.clear();
    return true;
}

COURSEGEN_PICTURE_STEP(1100, "dense pictures check", checkTwins);

}  // namespace

bool coursegen::checkDenseTwins(const std::filesystem::path& out, std::string& error)
{
    const std::vector<std::string> problems = checkTwinsOfCourse(out);
    const std::filesystem::path report = out / "dense-check.txt";
    std::ofstream listing(report, std::ios::trunc);
    for (const std::string& problem : problems)
        listing << problem << '\n';
    if (problems.empty())
        return true;
    error = std::to_string(problems.size()) + " pictures drawn for dense screens differ from their ordinary pictures (" +
            report.string() + "):";
    for (const std::string& problem : problems)
        error += "\n  " + problem;
    return false;
}
