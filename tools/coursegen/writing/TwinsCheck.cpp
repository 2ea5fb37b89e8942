// The last step of a dense run: every twin it drew (the shared archives' and the questions') shows what its
// ordinary picture shows (TwinCheck.h), or the course is refused with every picture that does not, as a
// learner on a dense screen would otherwise meet a question whose dialog is missing.
#include "TwinsCheck.h"

#include "CourseStep.h"
#include "TwinCheck.h"

#include <fstream>

namespace {

bool checkTwins(const coursegen::Options& options, std::string& error)
{
    return !options.dense() || coursegen::checkDenseTwins(options.out, error);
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
