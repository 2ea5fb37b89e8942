// The lesson plans step: the k-th lesson of a chapter in the catalogue teaches the chapter's k-th knowledge
// point, with that point's demonstrated questions in catalogue order, as many as keep the lesson between one
// and three minutes; each plan is written where the lesson's film reads it.
#include "Lessons.h"

#include "Paths.h"
#include "TaggedFields.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

namespace coursegen {

namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kTitleCardMs = 2500;
constexpr std::uint64_t kClosingCardMs = 3000;
constexpr std::uint64_t kFinishedHoldMs = 2000;
// The requirement is read before its demonstration: a moment for the screen, then about ten characters a
// second.
constexpr std::uint64_t kIntroBaseMs = 1500;
constexpr std::uint64_t kIntroPerCharacterMs = 100;
constexpr std::uint64_t kIntroShortestMs = 2500;
constexpr std::uint64_t kIntroLongestMs = 6000;
// A lesson takes questions until it runs this long, and none that would take it past its longest.
constexpr std::uint64_t kLessonShortestMs = 60'000;
constexpr std::uint64_t kLessonFullMs = 90'000;
constexpr std::uint64_t kLessonLongestMs = 175'000;
// The one lesson made without a sound track: the player must cope with a file that has none.
constexpr const char* kSilentLesson = "ppt07.1.3.mp4";

std::map<int, DemonstratedQuestion>& notedQuestions()
{
    static std::map<int, DemonstratedQuestion> questions;
    return questions;
}

std::map<std::string, int>& plannedSeconds()
{
    static std::map<std::string, int> seconds;
    return seconds;
}

std::size_t characters(const std::string& utf8)
{
    return std::size_t(std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::uint64_t introMs(const std::string& requirement)
{
    return std::clamp(kIntroBaseMs + kIntroPerCharacterMs * characters(requirement), kIntroShortestMs, kIntroLongestMs);
}

// FNV-1a of a file's bytes, in hexadecimal; empty when it cannot be read.
std::string digestOf(const fs::path& file)
{
    std::string bytes;
    if (!paths::readWholeFile(file.string(), bytes))
        return {};
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

struct CataloguePoint {
    int chapter { 0 };
    int id { 0 };
    std::string name;
};

struct CatalogueLesson {
    int chapter { 0 };
    std::string file;
    std::string title;
};

struct CatalogueQuestion {
    int number { 0 };
    int chapter { 0 };
    int point { 0 };
};

struct CatalogueLines {
    std::vector<CataloguePoint> points;
    std::vector<CatalogueLesson> lessons;
    std::vector<CatalogueQuestion> questions;
};

std::string fieldText(std::string_view line, std::string_view tag)
{
    const auto found = fields::value(line, tag);
    return found ? std::string(fields::trim(*found)) : std::string();
}

int fieldNumber(std::string_view line, std::string_view tag)
{
    const auto found = fields::value(line, tag);
    return found ? fields::toInt(*found) : 0;
}

// The knowledge points, lessons and questions of the catalogue sources (UTF-8; the catalogue step checks
// their form), in file order.
CatalogueLines readCatalogue(const fs::path& content)
{
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(content / "catalogue", ec))
        if (entry.is_regular_file() && entry.path().extension() == ".txt")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    CatalogueLines lines;
    for (const fs::path& file : files) {
        std::string text;
        if (!paths::readWholeFile(file.string(), text))
            continue;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            if (line.starts_with('#'))
                continue;
            const std::string kind = fields::asciiLower(fieldText(line, "<type:"));
            if (kind == "zsd")
                lines.points.push_back({fieldNumber(line, "<zjid:"), fieldNumber(line, "<id:"), fieldText(line, "<desc:")});
            else if (kind == "video")
                lines.lessons.push_back({fieldNumber(line, "<zjid:"), fieldText(line, "<filename:"), fieldText(line, "<desc:")});
            else if (kind == "tm")
                lines.questions.push_back({fieldNumber(line, "<tmid:"), fieldNumber(line, "<zjid:"), fieldNumber(line, "<zsdid:")});
        }
    }
    return lines;
}

// The knowledge point lesson `index` of its chapter teaches: the chapter's point at the same place.
const CataloguePoint* pointOf(const CatalogueLines& catalogue, std::size_t index)
{
    const CatalogueLesson& lesson = catalogue.lessons[index];
    const auto place = std::count_if(catalogue.lessons.begin(), catalogue.lessons.begin() + std::ptrdiff_t(index),
                                     [&](const CatalogueLesson& other) { return other.chapter == lesson.chapter; });
    std::ptrdiff_t seen = 0;
    for (const CataloguePoint& point : catalogue.points)
        if (point.chapter == lesson.chapter && seen++ == place)
            return &point;
    return nullptr;
}

bool planLesson(const CatalogueLines& catalogue, std::size_t index, const std::vector<std::string>& sharedDigests,
                const fs::path& tmdb, LessonPlan& plan, std::string& error)
{
    const CatalogueLesson& lesson = catalogue.lessons[index];
    const CataloguePoint* point = pointOf(catalogue, index);
    // The title names the point after its heading ("第1章第4讲 幻灯片的编辑与视图").
    const std::string named = lesson.title.substr(lesson.title.find(' ') == std::string::npos ? 0 : lesson.title.find(' ') + 1);
    if (!point || named != point->name) {
        error = "lesson " + lesson.file + " (" + lesson.title + ") stands where its chapter's knowledge point " +
                (point ? "\"" + point->name + "\"" : "(none)") + " does: the lessons of a chapter follow its points";
        return false;
    }
    plan.file = lesson.file;
    plan.title = lesson.title;
    plan.sound = lesson.file != kSilentLesson;
    plan.titleMs = kTitleCardMs;
    plan.digests = sharedDigests;
    std::uint64_t length = kTitleCardMs + kClosingCardMs;
    for (const CatalogueQuestion& question : catalogue.questions) {
        if (question.chapter != point->chapter || question.point != point->id || length >= kLessonFullMs)
            continue;
        const auto noted = notedQuestions().find(question.number);
        if (noted == notedQuestions().end())
            continue;
        const DemonstratedQuestion& shown = noted->second;
        LessonPlan::Question planned {shown.number, shown.requirement, shown.hints, introMs(shown.requirement), shown.replayMs,
                                      kFinishedHoldMs};
        const std::uint64_t takes = planned.introMs + planned.replayMs + planned.holdMs;
        if (length + takes > kLessonLongestMs)
            continue;
        length += takes;
        plan.questions.push_back(std::move(planned));
        plan.digests.push_back(std::to_string(question.number) + ".dat " + digestOf(tmdb / (std::to_string(question.number) + ".dat")));
    }
    if (plan.questions.empty()) {
        error = "lesson " + lesson.file + ": its knowledge point has no demonstrated question";
        return false;
    }
    // A point with few questions still makes a lesson of a minute: its requirements are read and its results
    // held the longer.
    if (length < kLessonShortestMs) {
        const std::uint64_t each = (kLessonShortestMs - length + 2 * plan.questions.size() - 1) / (2 * plan.questions.size());
        for (LessonPlan::Question& question : plan.questions) {
            question.introMs += each;
            question.holdMs += each;
            length += 2 * each;
        }
    }
    // The closing card rounds the lesson up to whole seconds, the catalogue's unit.
    plan.closingMs = kClosingCardMs + (1000 - length % 1000) % 1000;
    return true;
}

bool writeWhenChanged(const fs::path& file, const std::string& text, std::string& error)
{
    std::string before;
    if (paths::readWholeFile(file.string(), before) && before == text)
        return true;
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    if (!paths::writeFileAtomically(file.string(), text)) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

bool planLessons(const Options& options, std::string& error)
{
    const CatalogueLines catalogue = readCatalogue(options.content);
    std::vector<fs::path> shared;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(options.out / "dat" / "common", ec))
        if (entry.is_regular_file() && entry.path().extension() == ".dat")
            shared.push_back(entry.path());
    std::sort(shared.begin(), shared.end());
    std::vector<std::string> sharedDigests;
    for (const fs::path& file : shared)
        sharedDigests.push_back("common/" + file.filename().string() + " " + digestOf(file));
    for (std::size_t i = 0; i < catalogue.lessons.size(); ++i) {
        LessonPlan plan;
        if (!planLesson(catalogue, i, sharedDigests, options.out / "dat" / "tmdb", plan, error) ||
            !writeWhenChanged(lessonPlanPath(options.out, plan.file), plan.text(), error))
            return false;
        plannedSeconds()[plan.file] = int(plan.lengthMs() / 1000);
    }
    return true;
}

std::vector<std::string> tabFields(const std::string& line)
{
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t tab; (tab = line.find('\t', from)) != std::string::npos; from = tab + 1)
        parts.push_back(line.substr(from, tab - from));
    parts.push_back(line.substr(from));
    return parts;
}

std::uint64_t msField(const std::string& text)
{
    return text.empty() || !std::all_of(text.begin(), text.end(), ::isdigit) ? 0 : std::stoull(text);
}

}  // namespace

void noteDemonstration(DemonstratedQuestion question)
{
    const int number = question.number;
    notedQuestions()[number] = std::move(question);
}

std::optional<int> plannedLessonSeconds(const std::string& file)
{
    const auto found = plannedSeconds().find(file);
    return found == plannedSeconds().end() ? std::nullopt : std::optional<int>(found->second);
}

fs::path lessonPlanPath(const fs::path& out, const std::string& file)
{
    return out / "lessons" / (file + ".plan");
}

std::uint64_t LessonPlan::lengthMs() const
{
    std::uint64_t ms = titleMs + closingMs;
    for (const Question& question : questions)
        ms += question.introMs + question.replayMs + question.holdMs;
    return ms;
}

// One statement a line, its words separated by tabs.
std::string LessonPlan::text() const
{
    std::string text = "file\t" + file + "\ntitle\t" + title + "\nsound\t" + (sound ? "1" : "0") + "\ntitle-ms\t" +
                       std::to_string(titleMs) + "\nclosing-ms\t" + std::to_string(closingMs) + "\n";
    for (const Question& question : questions) {
        text += "question\t" + std::to_string(question.number) + "\t" + std::to_string(question.introMs) + "\t" +
                std::to_string(question.replayMs) + "\t" + std::to_string(question.holdMs) + "\nrequirement\t" +
                question.requirement + "\n";
        for (const std::string& hint : question.hints)
            text += "hint\t" + hint + "\n";
    }
    for (const std::string& digest : digests)
        text += "digest\t" + digest + "\n";
    return text;
}

std::optional<LessonPlan> LessonPlan::parse(const std::string& text)
{
    LessonPlan plan;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const std::vector<std::string> words = tabFields(line);
        const std::string& kind = words.front();
        const std::string rest = words.size() > 1 ? line.substr(kind.size() + 1) : std::string();
        if (kind == "file")
            plan.file = rest;
        else if (kind == "title")
            plan.title = rest;
        else if (kind == "sound")
            plan.sound = rest == "1";
        else if (kind == "title-ms")
            plan.titleMs = msField(rest);
        else if (kind == "closing-ms")
            plan.closingMs = msField(rest);
        else if (kind == "question" && words.size() == 5)
            plan.questions.push_back({std::atoi(words[1].c_str()), {}, {}, msField(words[2]), msField(words[3]), msField(words[4])});
        else if (kind == "requirement" && !plan.questions.empty())
            plan.questions.back().requirement = rest;
        else if (kind == "hint" && !plan.questions.empty())
            plan.questions.back().hints.push_back(rest);
        else if (kind == "digest")
            plan.digests.push_back(rest);
        else
            return std::nullopt;
    }
    if (plan.file.empty() || plan.questions.empty())
        return std::nullopt;
    return plan;
}

// After the question archives, whose demonstrations the lessons show; before the catalogue, which gives
// each lesson's length.
COURSEGEN_STEP(1015, "lesson plans", planLessons);

}  // namespace coursegen
