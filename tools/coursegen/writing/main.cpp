// Builds the sample course (catalogue, template database, archives, pages, the plans of its video lessons)
// into an application folder; with --lesson FILE it films that one lesson from its plan instead (Lessons.h);
// with --scale 2 it draws the twins of the course's archive pictures for dense screens into the "dat/2x" of a
// course built already (DrawingScale.h), of every question or of those --questions N,N… names; with --questions
// N,N… alone it draws only those questions' archives again into a folder a whole build made; with
// --check-twins DIR it only checks the twins in DIR against their ordinary pictures (TwinCheck.h); with
// --untaught CHAPTER it lists, per knowledge point, the questions no lesson teaches yet, from the sources alone.
// Either run may be parted among processes with --part (CourseStep.h's CoursePart): "shared" first, then
// every "K/N" at once, each drawing a share of the questions, then "check"; the parts write what the whole
// run writes.
#include "CourseStep.h"
#include "DrawingScale.h"
#include "Lessons.h"
#include "PictureScale.h"
#include "TwinCheck.h"

#include <QtGlobal>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>

namespace coursegen {
std::vector<Step>& steps()
{
    static std::vector<Step> all;
    return all;
}
}  // namespace coursegen

namespace {

// "3001,3002": false for anything but numbers apart by commas.
bool readQuestions(std::string_view list, std::set<int>& questions)
{
    while (!list.empty()) {
        const std::string_view item = list.substr(0, list.find(','));
        int number = 0;
        const auto [end, failed] = std::from_chars(item.data(), item.data() + item.size(), number);
        if (failed != std::errc() || end != item.data() + item.size())
            return false;
        questions.insert(number);
        list.remove_prefix(std::min(list.size(), item.size() + 1));
    }
    return true;
}

// "2": a chapter's number, "0" every chapter; nothing for anything else.
std::optional<int> readChapter(std::string_view text)
{
    int chapter = 0;
    const auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), chapter);
    if (failed != std::errc() || end != text.data() + text.size() || text.empty() || chapter < 0)
        return std::nullopt;
    return chapter;
}

// Whether `step` runs in the run `options` asks for: an ordinary run of a few questions draws their archives
// again and checks their screens, leaving the rest of the course as it is.
bool runsStep(const coursegen::Step& step, const coursegen::Options& options)
{
    if (options.dense())
        return step.drawsArchivePictures && options.part.runs(step.order);
    if (!options.questions.empty() && step.order != coursegen::kQuestionArchivesOrder &&
        step.order != coursegen::kQuestionScreensCheckOrder)
        return false;
    return options.part.runs(step.order);
}

}  // namespace

int main(int argc, char** argv)
{
    coursegen::Options options;
    std::string lesson, twins;
    std::optional<int> untaughtOf;
    bool understood = true;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--content") == 0)
            options.content = argv[i + 1];
        else if (std::strcmp(argv[i], "--out") == 0)
            options.out = argv[i + 1];
        else if (std::strcmp(argv[i], "--lesson") == 0)
            lesson = argv[i + 1];
        else if (std::strcmp(argv[i], "--scale") == 0)
            options.scale = std::strcmp(argv[i + 1], "2") == 0 ? platform::kDenseScale : std::strcmp(argv[i + 1], "1") == 0 ? 1 : 0;
        else if (std::strcmp(argv[i], "--questions") == 0)
            understood = understood && readQuestions(argv[i + 1], options.questions);
        else if (std::strcmp(argv[i], "--part") == 0)
            understood = understood && options.part.read(argv[i + 1]);
        else if (std::strcmp(argv[i], "--check-twins") == 0)
            twins = argv[i + 1];
        else if (std::strcmp(argv[i], "--untaught") == 0)
            understood = understood && (untaughtOf = readChapter(argv[i + 1])).has_value();
    }
    if (untaughtOf && understood && !options.content.empty()) {
        std::string listing, error;
        if (!coursegen::listUntaught(options.content, *untaughtOf, listing, error)) {
            std::fprintf(stderr, "coursegen: %s\n", error.c_str());
            return 1;
        }
        std::fputs(listing.c_str(), stdout);
        return 0;
    }
    if (!twins.empty()) {
        std::string error;
        if (!coursegen::checkDenseTwins(twins, error)) {
            std::fprintf(stderr, "coursegen: %s\n", error.c_str());
            return 1;
        }
        return 0;
    }
    if (options.content.empty() || options.out.empty() || options.scale == 0 || !understood) {
        std::fprintf(stderr, "usage: coursegen --content DIR --out DIR [--lesson FILE | [--scale 1|2] [--questions N,N...]"
                             " [--part shared|K/N|check]]\n"
                             "       coursegen --check-twins DIR\n"
                             "       coursegen --content DIR --untaught CHAPTER|0\n");
        return 2;
    }
    // The live plays and their grabs take the run's scale from the application's, whatever the build's own
    // environment asks for.
    qputenv("QT_SCALE_FACTOR", QByteArray::number(options.scale));
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    coursegen::setDrawingScale(options.scale);
    if (!lesson.empty()) {
        std::string error;
        if (!coursegen::filmLesson(options, lesson, error)) {
            std::fprintf(stderr, "coursegen: lesson %s: %s\n", lesson.c_str(), error.c_str());
            return 1;
        }
        return 0;
    }
    auto& all = coursegen::steps();
    std::stable_sort(all.begin(), all.end(), [](const auto& a, const auto& b) { return a.order < b.order; });
    for (const auto& step : all) {
        if (!runsStep(step, options))
            continue;
        std::string error;
        if (!step.run(options, error)) {
            std::fprintf(stderr, "coursegen: %s: %s\n", step.name.c_str(), error.c_str());
            return 1;
        }
    }
    return 0;
}
