#pragma once
// coursegen is a list of independent build steps; each step registers itself from its own file so the
// course build grows by adding files, not by editing a central list.
#include <charconv>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace coursegen {

// The order of the step that draws the questions' archives: a run parted among processes (`--part`) runs
// the steps before it in one process, its questions in shares, and the steps after it once all shares are
// drawn; the first of those reads what each question's drawing left (QuestionRecord.h) and checks the
// screens of the whole course.
inline constexpr int kQuestionArchivesOrder = 1010;
inline constexpr int kQuestionScreensCheckOrder = 1011;

// The part of a run one process does: all of it, what the questions stand on (the shared pictures and
// archives, which the questions are played on, so they come first; an ordinary run's other files too), one
// share of the questions (every `shares`-th question in number order, from the `share`-th on), or what
// follows them all (an ordinary run's check of every question's screens, the lesson plans and the catalogue;
// a dense run's check of every twin).
struct CoursePart {
    enum class Kind { Whole, Shared, Questions, Check };
    Kind kind { Kind::Whole };
    int share { 1 };
    int shares { 1 };

    // "shared", "check" or "K/N" (1 <= K <= N): false for anything else.
    bool read(std::string_view text)
    {
        if (text == "shared" || text == "check") {
            kind = text == "shared" ? Kind::Shared : Kind::Check;
            return true;
        }
        const std::size_t slash = text.find('/');
        if (slash == std::string_view::npos || !readNumber(text.substr(0, slash), share) ||
            !readNumber(text.substr(slash + 1), shares) || share < 1 || share > shares)
            return false;
        kind = Kind::Questions;
        return true;
    }
    // Whether a picture step of order `stepOrder` runs in this part.
    bool runs(int stepOrder) const
    {
        switch (kind) {
        case Kind::Shared:
            return stepOrder < kQuestionArchivesOrder;
        case Kind::Questions:
            return stepOrder == kQuestionArchivesOrder;
        case Kind::Check:
            return stepOrder > kQuestionArchivesOrder;
        case Kind::Whole:
            break;
        }
        return true;
    }
    bool drawsQuestionAt(std::size_t position) const
    {
        return kind != Kind::Questions || int(position % std::size_t(shares)) == share - 1;
    }

private:
    static bool readNumber(std::string_view text, int& number)
    {
        const auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), number);
        return failed == std::errc() && end == text.data() + text.size() && !text.empty();
    }
};

struct Options {
    std::filesystem::path content;  // content/ sources
    std::filesystem::path out;      // the application folder being produced
    // The scale the run draws at (DrawingScale.h): 1 builds the course; platform::kDenseScale draws the twins of
    // its pictures for dense screens into "dat/2x" of a course built already.
    int scale { 1 };
    // The questions whose archives the run draws (a dense run their twins, an ordinary run only their
    // archives again, into a folder a whole build made, the other steps left as they are); none: all.
    std::set<int> questions {};
    CoursePart part {};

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
