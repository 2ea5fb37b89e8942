// The lesson plans step: the k-th lesson of a chapter in the catalogue teaches the chapter's k-th knowledge
// point as its teacher's plan in content/lessons says (LessonSource.h); the step checks the plan against the
// catalogue and the point's questions, paces each demonstration for a learner (FilmPace.h), times every card
// by the words it shows, and writes the lesson's plan (LessonPlan.h) where its film reads it.
#include "Lessons.h"

#include "FilmPace.h"
#include "GuiForDrawing.h"
#include "LessonCards.h"
#include "LessonPlan.h"
#include "LessonSource.h"
#include "LiveDemonstration.h"
#include "NameTip.h"
#include "Paths.h"
#include "TaggedFields.h"

#include <algorithm>
#include <iterator>
#include <cstdio>
#include <map>
#include <set>
#include <sstream>

namespace coursegen {

namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kTitleCardMs = 3000;
constexpr std::uint64_t kIntroMs = 3000;          // the first frame under the requirement
constexpr std::uint64_t kFinishedHoldMs = 3000;   // the result, once the demonstration is there
// Words on a card or a caption are read at about six characters a second, after a moment for the picture.
constexpr std::uint64_t kReadingBaseMs = 2000;
constexpr std::uint64_t kReadingPerCharacterMs = 170;
constexpr std::uint64_t kShortestCardMs = 6000;
// A lesson teaches its point in a few minutes and never runs past eight.
constexpr std::uint64_t kLessonShortestMs = 90'000;
constexpr std::uint64_t kLessonLongestMs = 480'000;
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

std::uint64_t readingMs(std::size_t count)
{
    return std::max(kShortestCardMs, kReadingBaseMs + kReadingPerCharacterMs * count);
}

std::uint64_t readingMs(const std::vector<std::string>& lines)
{
    std::size_t count = 0;
    for (const std::string& line : lines)
        count += characters(line);
    return readingMs(count);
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
    std::string listed;  // its number in the lists, "chapter-running number"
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
// their form), in file order. The lists number a chapter's questions from 1 in that order.
CatalogueLines readCatalogue(const fs::path& content)
{
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(content / "catalogue", ec))
        if (entry.is_regular_file() && entry.path().extension() == ".txt")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    CatalogueLines lines;
    int lastChapter = 0;
    int running = 0;
    for (const fs::path& file : files) {
        std::string text;
        if (!paths::readWholeFile(file.string(), text))
            continue;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            if (line.starts_with('#'))
                continue;
            const std::string kind = fields::asciiLower(fieldText(line, "<type:"));
            if (kind == "zsd") {
                lines.points.push_back({fieldNumber(line, "<zjid:"), fieldNumber(line, "<id:"), fieldText(line, "<desc:")});
            } else if (kind == "video") {
                lines.lessons.push_back({fieldNumber(line, "<zjid:"), fieldText(line, "<filename:"), fieldText(line, "<desc:")});
            } else if (kind == "tm") {
                const int chapter = fieldNumber(line, "<zjid:");
                running = chapter == lastChapter ? running + 1 : 1;
                lastChapter = chapter;
                lines.questions.push_back({fieldNumber(line, "<tmid:"), chapter, fieldNumber(line, "<zsdid:"),
                                           std::to_string(chapter) + "-" + std::to_string(running)});
            }
        }
    }
    return lines;
}

// The knowledge point lesson `index` teaches, as its film's name places it (lessonPlace); empty with the
// reason when the name places it nowhere, off its chapter or out of the order of its chapter's points, or its
// title does not start as its place says. The first part's title names the point.
const CataloguePoint* pointOf(const CatalogueLines& catalogue, std::size_t index, std::string& error)
{
    const CatalogueLesson& lesson = catalogue.lessons[index];
    const auto place = lessonPlace(lesson.file);
    const auto found = std::ranges::find_if(catalogue.points, [&](const CataloguePoint& point) {
        return place && point.chapter == place->chapter && point.id == place->point;
    });
    const std::string named = "lesson " + lesson.file + " (" + lesson.title + ")";
    if (!place || found == catalogue.points.end() || place->chapter != lesson.chapter) {
        error = named + ": its film's name places it at no knowledge point of its chapter (ppt07.CHAPTER.POINT.mp4, a later part "
                        "ppt07.CHAPTER.POINT.PART.mp4)";
        return nullptr;
    }
    // The lessons of a chapter follow its points, a point's parts one after another.
    const auto before = index == 0 ? std::nullopt : lessonPlace(catalogue.lessons[index - 1].file);
    const bool follows = place->part == 1 ? !before || before->chapter != place->chapter || *before < *place
                                          : before && *before == LessonPlace {place->chapter, place->point, place->part - 1};
    const std::string heading = lessonHeading(*place);
    const std::string title = place->part == 1 ? heading + " " + found->name : heading + " ";
    if (!follows || !(place->part == 1 ? lesson.title == title : lesson.title.starts_with(title) && lesson.title.size() > title.size())) {
        error = named + " does not stand as its film's name places it: its title is \"" + heading + " " +
                (place->part == 1 ? found->name : "…") + "\", after " + (place->part == 1 ? "the lessons of the points before it" : "the part before it");
        return nullptr;
    }
    return &*found;
}

std::string withStop(const std::string& sentence)
{
    static const std::vector<std::string> stops {"。", "！", "？", "；", "：", "."};
    return std::ranges::any_of(stops, [&](const std::string& stop) { return sentence.ends_with(stop); }) ? sentence
                                                                                                       : sentence + "。";
}

std::string wayHeading(std::size_t index, const std::string& name)
{
    return "方法" + chineseCount(index + 1) + "：" + name;
}

bool smallTarget(const CRect& target)
{
    return target.Width() < kSmallTarget || target.Height() < kSmallTarget;
}

// The marks the film lays beside step `step`, where the pointer rests on `target`: the enlarged view of a small
// target and, on a still, the tag naming its ribbon group; each clear of what the step works on and what it
// changes, and rather clear of the dialog the target lies in and of the slide's words under the ribbon.
std::vector<LessonPlan::Mark> marksBeside(std::size_t step, const PointerTarget& target, const StepPlaces& places, bool withTag)
{
    const QRect aim = onFilm(target.rect);
    const QRect screen(0, 0, kFilmWidth, kFilmScreenHeight);
    std::vector<QRect> keep;
    std::vector<CRect> kept;
    const auto keepInView = [&](const std::vector<CRect>& frameRects) {
        for (const CRect& place : frameRects) {
            const QRect film = onFilm(place).intersected(screen);
            // A change over most of the screen is a new screen, with nothing beside it to stand on.
            if (film.isEmpty() || 2LL * film.width() * film.height() > 1LL * screen.width() * screen.height())
                continue;
            keep.push_back(film);
            kept.push_back(asCRect(film));
        }
    };
    keepInView(places.workedOn);
    keepInView(places.results);
    // A mark that finds no place clear of them is left out: the circle alone shows the target.
    const auto coversKept = [&](const QRect& drawn) {
        return std::ranges::any_of(keep, [&](const QRect& place) { return drawn.intersects(place); });
    };
    std::vector<LessonPlan::Mark> marks;
    if (withTag && !target.group.empty()) {
        const QRect group = onFilm(target.groupRect);
        std::vector<QRect> below;
        for (const CRect& place : places.read)
            if (const QRect film = onFilm(place); film.top() > group.bottom())
                below.push_back(film);
        const QRect tag = groupTagPlace(group, QString::fromStdString(target.group), keep, below);
        if (!coversKept(tag))
            marks.push_back({LessonPlan::Mark::Kind::Tag, step, asCRect(tag), asCRect(aim), kept});
    }
    if (smallTarget(target.rect)) {
        std::vector<QRect> around;
        for (const CRect& dialog : places.dialogs)
            if (const QRect film = onFilm(dialog); film.intersects(aim))
                around.push_back(film);
        const QRect box = insetPlace(aim, keep, around);
        const QRect drawn = box.adjusted(-8, -8, 8, 8);
        if (!coversKept(drawn) && !drawn.intersects(aim))
            marks.push_back({LessonPlan::Mark::Kind::Inset, step, asCRect(box), asCRect(aim), kept});
    }
    return marks;
}

// The presses of a question's demonstration played at the film's pace, each with what the tip names as the
// pointer rests before it ("" where no tip shows), and the marks the "where" still lays at press `press`.
class PressNames : public ReplayWatcher {
public:
    PressNames(const LiveStage& stage, const std::vector<DemoStep>& steps, int press) : m_stage(stage), m_steps(steps), m_press(press) {}
    void opened() override {}
    void holdUntil(std::uint64_t) override {}
    void pressed() override {}
    void step(std::size_t index) override
    {
        if (index >= m_steps.size() || !pressesButton(m_steps[index]))
            return;
        names.push_back(runtime::NameTip::instance().shownText());
        if (int(names.size()) == m_press)
            if (const auto target = m_stage.pointerTarget())
                marks = marksBeside(index, *target, m_stage.stepPlaces(), true);
    }
    std::vector<std::string> names;
    std::vector<LessonPlan::Mark> marks;

private:
    const LiveStage& m_stage;
    const std::vector<DemoStep>& m_steps;
    int m_press;
};

// The enlarged views a way's film lays beside the steps at which the pointer rests on something small, and
// what its first press on a named thing presses.
class WayMarks : public ReplayWatcher {
public:
    WayMarks(const LiveStage& stage, const std::vector<DemoStep>& steps) : m_stage(stage), m_steps(steps), m_resting(restingSteps(steps)) {}
    void opened() override {}
    void holdUntil(std::uint64_t) override {}
    void pressed() override {}
    void step(std::size_t index) override
    {
        if (firstPress.empty() && index < m_steps.size() && pressesButton(m_steps[index])) {
            ++firstPressNumber;
            firstPress = runtime::NameTip::instance().shownText();
        }
        if (index >= m_resting.size() || !m_resting[index])
            return;
        if (const auto target = m_stage.pointerTarget(); target && smallTarget(target->rect))
            for (LessonPlan::Mark& mark : marksBeside(index, *target, m_stage.stepPlaces(), false))
                marks.push_back(std::move(mark));
    }
    std::vector<LessonPlan::Mark> marks;
    std::string firstPress;
    int firstPressNumber { 0 };  // of its demonstration's presses, counted from 1

private:
    const LiveStage& m_stage;
    const std::vector<DemoStep>& m_steps;
    const std::vector<bool> m_resting;
};

std::string listed(const std::vector<std::string>& names)
{
    std::string text;
    for (std::size_t k = 0; k < names.size(); ++k)
        text += (k ? ", " : "") + std::to_string(k + 1) + " \"" + names[k] + "\"";
    return text.empty() ? "none" : text;
}

struct Planning {
    const Options& options;
    const CatalogueLines& catalogue;
    std::vector<std::string> sharedDigests;
    LiveStage* stage { nullptr };
    std::map<int, std::set<std::string>> operations;  // what each question asks to work
};

// What each question of the catalogue asks to work, from the method lines of its source.
std::map<int, std::set<std::string>> operationsOf(const fs::path& content, const CatalogueLines& catalogue)
{
    std::map<int, std::set<std::string>> operations;
    for (const CatalogueQuestion& question : catalogue.questions) {
        std::string text;
        if (!paths::readWholeFile((content / "questions" / std::to_string(question.number) / "question.txt").string(), text))
            continue;
        std::vector<std::string> methods;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            if (line.starts_with("method "))
                methods.push_back(line.substr(7));
        operations[question.number] = operationOf(methods);
    }
    return operations;
}

fs::path lessonSourcePath(const fs::path& content, const std::string& file)
{
    return content / "lessons" / (file.substr(0, file.rfind('.')) + ".txt");
}

bool readLessonSource(const fs::path& content, const std::string& file, LessonSource& source, std::string& error)
{
    const fs::path sourceFile = lessonSourcePath(content, file);
    std::string text;
    if (!paths::readWholeFile(sourceFile.string(), text)) {
        error = "lesson " + file + " has no plan " + sourceFile.string();
        return false;
    }
    if (!parseLessonSource(text, file, source, error)) {
        error = sourceFile.string() + ": " + error;
        return false;
    }
    return true;
}

// Where each question of the catalogue stands and what it asks to work: all a lesson's ways need to say which
// questions they teach.
LessonFacts taughtFacts(const CatalogueLines& catalogue, const std::map<int, std::set<std::string>>& operations)
{
    LessonFacts facts;
    for (const CatalogueQuestion& question : catalogue.questions) {
        LessonQuestionFacts& known = facts.questions[question.number];
        known.chapter = question.chapter;
        known.point = question.point;
        if (const auto operation = operations.find(question.number); operation != operations.end())
            known.operation = operation->second;
    }
    return facts;
}

LessonFacts factsOf(const Planning& planning, const CatalogueLesson& lesson, const CataloguePoint& point)
{
    LessonFacts facts = taughtFacts(planning.catalogue, planning.operations);
    facts.title = lesson.title;
    facts.chapter = point.chapter;
    facts.point = point.id;
    for (auto& [number, known] : facts.questions) {
        if (const auto noted = notedQuestions().find(number); noted != notedQuestions().end()) {
            known.requirement = noted->second.requirement;
            known.hints = noted->second.hints;
            known.demonstrated = true;
        }
    }
    return facts;
}

bool planLesson(Planning& planning, std::size_t index, LessonPlan& plan, std::string& error)
{
    const CatalogueLesson& lesson = planning.catalogue.lessons[index];
    const CataloguePoint* point = pointOf(planning.catalogue, index, error);
    if (!point)
        return false;
    const fs::path sourceFile = lessonSourcePath(planning.options.content, lesson.file);
    LessonSource source;
    if (!readLessonSource(planning.options.content, lesson.file, source, error))
        return false;
    const LessonFacts facts = factsOf(planning, lesson, *point);
    std::vector<std::string> problems = lessonProblems(source, facts);

    plan.file = lesson.file;
    plan.title = lesson.title;
    plan.sound = lesson.file != kSilentLesson;
    plan.titleMs = kTitleCardMs;
    // The teacher's plan changes the film as much as its questions do.
    plan.digests = planning.sharedDigests;
    plan.digests.push_back("lessons/" + sourceFile.filename().string() + " " + digestOf(sourceFile));
    plan.about = source.about;
    plan.aboutMs = readingMs(source.about);
    for (const LessonWhere& where : source.wheres)
        plan.wheres.push_back({where.question, where.press, where.caption, readingMs(where.caption), {}, {}, {}, {}});

    std::vector<int> shown;
    std::map<int, int> firstPresses;  // each way's first press on a named thing, of its demonstration's presses
    for (std::size_t k = 0; k < source.ways.size(); ++k) {
        const LessonWay& way = source.ways[k];
        const auto noted = notedQuestions().find(way.question);
        if (noted == notedQuestions().end())
            continue;  // lessonProblems names it
        const DemonstratedQuestion& question = noted->second;
        LessonPlan::Way planned;
        planned.question = way.question;
        planned.name = wayHeading(k, way.name);
        planned.why = way.why;
        planned.requirement = question.requirement;
        for (std::size_t frame = 1; frame <= question.hints.size(); ++frame) {
            const auto own = way.steps.find(int(frame));
            const std::string& hint = question.hints[frame - 1];
            planned.captions.push_back(own != way.steps.end() ? withStop(own->second) : hint.empty() ? std::string() : withStop(hint));
        }
        planned.cardMs = readingMs(std::vector<std::string> {way.name, way.why, question.requirement});
        planned.introMs = kIntroMs;
        planned.steps = demonstrationSteps(question.script);
        planned.stepMs = filmPace(planned.steps);
        planned.holdMs = kFinishedHoldMs;
        WayMarks marks(*planning.stage, planned.steps);
        std::string why;
        if (planning.stage->replay(planning.options.out / "dat" / "tmdb" / (std::to_string(way.question) + ".dat"), way.question, marks,
                                   why, &planned.stepMs)) {
            planned.marks = std::move(marks.marks);
            planned.firstPress = std::move(marks.firstPress);
            firstPresses[way.question] = marks.firstPressNumber;
        } else {
            problems.push_back(lesson.file + ": way " + std::to_string(way.question) + ": " + why);
        }
        planning.stage->closeQuestion();
        plan.ways.push_back(std::move(planned));
        plan.digests.push_back(std::to_string(way.question) + ".dat " +
                               digestOf(planning.options.out / "dat" / "tmdb" / (std::to_string(way.question) + ".dat")));
        shown.push_back(way.question);
    }

    // Where it lives is shown at a press the demonstration makes.
    for (const LessonWhere& where : source.wheres) {
        const auto noted = notedQuestions().find(where.question);
        if (noted == notedQuestions().end())
            continue;
        LessonPlan::Where& planned = *std::ranges::find_if(plan.wheres, [&](const LessonPlan::Where& w) {
            return w.question == where.question && w.press == where.press && w.steps.empty();
        });
        planned.steps = demonstrationSteps(noted->second.script);
        planned.stepMs = filmPace(planned.steps);
        PressNames presses(*planning.stage, planned.steps, where.press);
        std::string why;
        const fs::path archive = planning.options.out / "dat" / "tmdb" / (std::to_string(where.question) + ".dat");
        const std::string place = lesson.file + ": where " + std::to_string(where.question) + " " + std::to_string(where.press);
        if (!planning.stage->replay(archive, where.question, presses, why, &planned.stepMs))
            problems.push_back(place + ": " + why);
        else if (std::size_t(where.press) > presses.names.size() ||
                 (!where.name.empty() && presses.names[std::size_t(where.press - 1)] != where.name))
            problems.push_back(place + (where.name.empty() ? "" : " " + where.name) + ": its presses rest on " + listed(presses.names));
        planned.marks = std::move(presses.marks);
        if (std::size_t(where.press) <= presses.names.size())
            planned.rests = presses.names[std::size_t(where.press - 1)];
        planning.stage->closeQuestion();
        if (std::ranges::find(shown, where.question) == shown.end())
            plan.digests.push_back(std::to_string(where.question) + ".dat " + digestOf(archive));
    }

    // The summary names the point's questions to practise, as the lists number them: those whose operation the
    // lesson shows, and no other.
    plan.remember = source.remember;
    std::vector<int> practised;
    for (const CatalogueQuestion& question : planning.catalogue.questions)
        if (question.chapter == point->chapter && question.point == point->id && operationShown(question.number, source, facts)) {
            plan.practise.push_back(question.listed);
            practised.push_back(question.number);
        }
    for (std::string& untaught : untaughtQuestions(source, facts, practised))
        problems.push_back(std::move(untaught));
    plan.summaryMs = readingMs(source.remember) + 2000;
    for (std::string& unfit : unfitWords(plan))
        problems.push_back(std::move(unfit));
    for (std::string& covering : plan.coveringMarks())
        problems.push_back(std::move(covering));
    // Said with the press a "where" would rest on to show it.
    for (const LessonPlan::Way& way : plan.ways)
        if (const std::string unlocated = plan.unlocated(way); !unlocated.empty())
            problems.push_back(unlocated + " (\"where " + std::to_string(way.question) + " " + std::to_string(firstPresses[way.question]) +
                               " " + way.firstPress + "\" would)");

    const std::uint64_t length = plan.lengthMs();
    if (length < kLessonShortestMs || length > kLessonLongestMs)
        problems.push_back(lesson.file + ": it runs " + std::to_string(length / 1000) + " s, not " +
                           std::to_string(kLessonShortestMs / 1000) + " to " + std::to_string(kLessonLongestMs / 1000) + " s");
    // The summary rounds the lesson up to whole seconds, the catalogue's unit.
    plan.summaryMs += (1000 - length % 1000) % 1000;
    if (!problems.empty()) {
        error.clear();
        for (const std::string& problem : problems)
            error += (error.empty() ? "" : "\n  ") + problem;
        return false;
    }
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
    Planning planning {options, catalogue, {}, nullptr, operationsOf(options.content, catalogue)};
    for (const fs::path& file : shared)
        planning.sharedDigests.push_back("common/" + file.filename().string() + " " + digestOf(file));
    GuiForDrawing gui;
    LiveStage stage(options.out);
    runtime::NameTip::instance().setNames(runtime::ItemNames::load((options.out / runtime::ItemNames::kFile).string()));
    planning.stage = &stage;
    std::string problems;
    for (std::size_t i = 0; i < catalogue.lessons.size(); ++i) {
        LessonPlan plan;
        std::string why;
        if (!planLesson(planning, i, plan, why)) {
            problems += (problems.empty() ? "" : "\n") + why;
            continue;
        }
        if (!writeWhenChanged(lessonPlanPath(options.out, plan.file), plan.text(), error))
            return false;
        plannedSeconds()[plan.file] = int(plan.lengthMs() / 1000);
    }
    if (!problems.empty()) {
        error = "the lessons' plans:\n" + problems;
        return false;
    }
    return true;
}

}  // namespace

bool listUntaught(const fs::path& content, int chapter, std::string& listing, std::string& error)
{
    const CatalogueLines catalogue = readCatalogue(content);
    LessonFacts facts = taughtFacts(catalogue, operationsOf(content, catalogue));
    std::vector<LessonSource> sources;
    for (const CatalogueLesson& lesson : catalogue.lessons) {
        if (chapter != 0 && lesson.chapter != chapter)
            continue;
        LessonSource source;
        if (!readLessonSource(content, lesson.file, source, error))
            return false;
        sources.push_back(std::move(source));
    }
    for (const CataloguePoint& point : catalogue.points) {
        if (chapter != 0 && point.chapter != chapter)
            continue;
        std::vector<LessonSource> parts;
        std::ranges::copy_if(sources, std::back_inserter(parts), [&](const LessonSource& source) {
            const auto place = lessonPlace(source.file);
            return place && place->chapter == point.chapter && place->point == point.id;
        });
        facts.chapter = point.chapter;
        facts.point = point.id;
        const std::vector<int> untaught = untaughtOfPoint(parts, facts);
        const auto asked = std::size_t(std::ranges::count_if(catalogue.questions, [&](const CatalogueQuestion& question) {
            return question.chapter == point.chapter && question.point == point.id;
        }));
        listing += std::to_string(point.chapter) + "." + std::to_string(point.id) + " " + point.name + ": " +
                   std::to_string(asked - untaught.size()) + " of " + std::to_string(asked) + " taught";
        for (std::size_t i = 0; i < untaught.size(); ++i) {
            const auto listed = std::ranges::find(catalogue.questions, untaught[i], &CatalogueQuestion::number);
            listing += (i == 0 ? "; untaught: " : " ") + std::to_string(untaught[i]) + " (" + listed->listed + ")";
        }
        listing += "\n";
    }
    return true;
}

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

// After the question archives, whose demonstrations the lessons show; before the catalogue, which gives
// each lesson's length.
COURSEGEN_STEP(1015, "lesson plans", planLessons);

}  // namespace coursegen
