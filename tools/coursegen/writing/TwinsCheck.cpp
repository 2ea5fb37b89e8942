// The last step of a dense run: every twin it drew (the shared archives' and the questions') shows what its
// ordinary picture shows (TwinCheck.h), or the course is refused with every picture that does not, as a
// learner on a dense screen would otherwise meet a question whose dialog is missing. The whole course is held
// to it as the test build's few questions are.
#include "CourseStep.h"
#include "TwinCheck.h"

namespace {

bool checkTwins(const coursegen::Options& options, std::string& error)
{
    return !options.dense() || coursegen::checkDenseTwins(options.out, error);
}

COURSEGEN_PICTURE_STEP(1100, "dense pictures check", checkTwins);

}  // namespace
