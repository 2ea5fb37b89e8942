/*
 * Turns a lesson plan into tab-separated lines and back, adds up the film's length, and looks for
 * marks that hide too much and for ways whose first press was not shown before. The text has no
 * nesting: a step or mark line belongs to the last way or where above it, so text() must write its
 * lines in the order in which readPlanStatement hangs them on the end of the plan's lists. parse()
 * refuses the whole plan at the first line it cannot read. The checks only return messages and
 * leave the plan as it is.
 */
#include "LessonPlan.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <sstream>

namespace coursegen {

namespace {

// Keeps empty fields and returns at least one field even for an empty line, so readPlanStatement
// can take words.front() unchecked. A line that ends in a tab has an empty last field, not a
// missing one.
std::vector<std::string> tabFields(const std::string& line)
{
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t tab; (tab = line.find('\t', from)) != std::string::npos; from = tab + 1)
        parts.push_back(line.substr(from, tab - from));
    parts.push_back(line.substr(from));
    return parts;
}

// The whole field must be the number: "", " 5", "5x" and a value too large for Number give
// nothing, and so does "-1" where Number is unsigned.
template <typename Number>
std::optional<Number> numberField(const std::string& text)
{
    Number value {};
    const auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (failed != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string msText(std::uint64_t value)
{
    return std::to_string(value);
}

// Writes edges, not a size: a box 200 wide and 100 high at (40, 30) becomes "40,30,240,130".
std::string rectText(const CRect& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," + std::to_string(r.bottom);
}

std::optional<CRect> rectField(const std::string& text)
{
    int v[4];
    std::size_t from = 0;
    for (int k = 0; k < 4; ++k) {
        // The fourth number runs to the end of the text, so in "1,2,3,4,5" it is "4,5", which
        // numberField refuses; "1,2,3" fails at its missing third comma.
        const std::size_t comma = k < 3 ? text.find(',', from) : text.size();
        if (comma == std::string::npos)
            return std::nullopt;
        const auto value = numberField<int>(text.substr(from, comma - from));
        if (!value)
            return std::nullopt;
        v[k] = *value;
        from = comma + 1;
    }
    return CRect(v[0], v[1], v[2], v[3]);
}

// "mark inset|tag STEP BOX TARGET KEEP;KEEP…"
std::optional<LessonPlan::Mark> markField(const std::vector<std::string>& words)
{
    if (words.size() < 5 || (words[1] != "inset" && words[1] != "tag"))
        return std::nullopt;
    LessonPlan::Mark mark;
    mark.kind = words[1] == "inset" ? LessonPlan::Mark::Kind::Inset : LessonPlan::Mark::Kind::Tag;
    const auto step = numberField<std::size_t>(words[2]);
    const auto box = rectField(words[3]);
    const auto target = rectField(words[4]);
    if (!step || !box || !target)
        return std::nullopt;
    mark.step = *step;
    mark.box = *box;
    mark.target = *target;
    // The field may be missing or empty; both mean that the mark has no places to keep in view.
    if (words.size() > 5 && !words[5].empty()) {
        std::size_t from = 0;
        // The last place ends where the text does, which puts `from` one past the end and stops
        // the loop. Because of the "<=", a trailing ";" still yields an empty piece, which
        // rectField refuses, instead of passing unnoticed.
        for (std::size_t end; from <= words[5].size(); from = end + 1) {
            end = std::min(words[5].find(';', from), words[5].size());
            const auto keep = rectField(words[5].substr(from, end - from));
            if (!keep)
                return std::nullopt;
            mark.keep.push_back(*keep);
        }
    }
    return mark;
}

// Must stay field for field what markField reads. With no places to keep, the line ends in a tab
// and an empty sixth field.
std::string markText(const LessonPlan::Mark& mark)
{
    std::string keep;
    for (const CRect& place : mark.keep)
        keep += (keep.empty() ? "" : ";") + rectText(place);
    return std::string("mark\t") + (mark.kind == LessonPlan::Mark::Kind::Inset ? "inset" : "tag") + "\t" +
           std::to_string(mark.step) + "\t" + rectText(mark.box) + "\t" + rectText(mark.target) + "\t" + keep + "\n";
}

bool overlaps(const CRect& a, const CRect& b)
{
    CRect both;
    return both.IntersectRect(a, b);
}

// Shared edges count as inside, so a box that ends exactly at the film's right edge still fits.
bool inside(const CRect& inner, const CRect& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right && inner.bottom <= outer.bottom;
}

// Reads one statement into the plan; false for a statement it does not know or whose fields are wrong.
bool readPlanStatement(const std::vector<std::string>& words, const std::string& rest, LessonPlan& plan)
{
    const std::string& kind = words.front();
    // A missing field and a malformed one both come out as nothing, so a known word with a bad
    // number falls through the chain to the last else and is refused.
    const auto msAt = [&](std::size_t k) { return k < words.size() ? numberField<std::uint64_t>(words[k]) : std::nullopt; };
    const auto intAt = [&](std::size_t k) { return k < words.size() ? numberField<int>(words[k]) : std::nullopt; };
    // Looked up afresh for each statement, since adding a way may move the list's elements. It is
    // null until the first way, which is how "where" and "rests" are refused after that way, and
    // "why" and "caption" before it.
    LessonPlan::Way* way = plan.ways.empty() ? nullptr : &plan.ways.back();
    if (kind == "file")
        plan.file = rest;
    else if (kind == "title")
        plan.title = rest;
    else if (kind == "sound")
        plan.sound = rest == "1";
    else if (kind == "title-ms" && msAt(1))
        plan.titleMs = *msAt(1);
    else if (kind == "about-ms" && msAt(1))
        plan.aboutMs = *msAt(1);
    else if (kind == "about")
        plan.about.push_back(rest);
    else if (kind == "where" && words.size() == 4 && intAt(1) && intAt(2) && msAt(3) && !way)
        plan.wheres.push_back({*intAt(1), *intAt(2), {}, *msAt(3), {}, {}, {}, {}});
    else if (kind == "say" && !plan.wheres.empty())
        plan.wheres.back().caption.push_back(rest);
    else if (kind == "way" && words.size() == 6 && intAt(1) && msAt(2) && msAt(3) && msAt(4))
        plan.ways.push_back({*intAt(1), words[5], {}, {}, {}, *msAt(2), *msAt(3), {}, {}, *msAt(4), {}, {}});
    else if (kind == "why" && way)
        way->why = rest;
    else if (kind == "requirement" && way)
        way->requirement = rest;
    else if (kind == "caption" && way)
        way->captions.push_back(rest);
    else if (kind == "step" && (way || !plan.wheres.empty()) && words.size() >= 5 && msAt(1) && intAt(2) && intAt(3) && intAt(4)) {
        // A step belongs to the way or, before the first way, the "where" above it.
        auto& steps = way ? way->steps : plan.wheres.back().steps;
        auto& stepMs = way ? way->stepMs : plan.wheres.back().stepMs;
        // Both lists grow together, so stepMs[k] is the time of steps[k]; a step added to one
        // alone would shift the times of those after it.
        stepMs.push_back(*msAt(1));
        steps.push_back({*intAt(2), *intAt(3), *intAt(4), words.size() > 5 ? words[5] : std::string()});
    } else if (kind == "mark" && (way || !plan.wheres.empty())) {
        const auto mark = markField(words);
        if (!mark)
            return false;
        (way ? way->marks : plan.wheres.back().marks).push_back(*mark);
    } else if (kind == "rests" && !plan.wheres.empty() && !way)
        plan.wheres.back().rests = rest;
    else if (kind == "first-press" && way)
        way->firstPress = rest;
    else if (kind == "remember")
        plan.remember.push_back(rest);
    else if (kind == "practise")
        plan.practise.push_back(rest);
    else if (kind == "summary-ms" && msAt(1))
        plan.summaryMs = *msAt(1);
    else if (kind == "digest")
        plan.digests.push_back(rest);
    else
        return false;
    return true;
}

}  // namespace

std::uint64_t LessonPlan::Way::demonstrationMs() const
{
    // The start value sets the type of the sum: a plain 0 would add the times up in an int.
    return std::accumulate(stepMs.begin(), stepMs.end(), std::uint64_t(0));
}

// A way with a card of 4000, an intro of 3000, steps of 1500 and 2500 and a hold of 2000 adds
// 13000. A "where" counts by its `ms` alone; the times of its steps are not added.
std::uint64_t LessonPlan::lengthMs() const
{
    std::uint64_t length = titleMs + aboutMs + summaryMs;
    for (const Where& where : wheres)
        length += where.ms;
    for (const Way& way : ways)
        length += way.cardMs + way.introMs + way.demonstrationMs() + way.holdMs;
    return length;
}

std::vector<std::string> LessonPlan::coveringMarks() const
{
    std::vector<std::string> found;
    // One mark can give several messages: one for the screen, one for the pointer's target and one
    // for each kept place it covers.
    const auto check = [&](const std::vector<Mark>& marks, const std::string& where) {
        for (const Mark& mark : marks) {
            // An enlarged view is drawn with a frame round its box.
            CRect drawn = mark.box;
            // A box 100,100,300,200 is tested as 92,92,308,208, while the message names the box as
            // planned, without its frame.
            if (mark.kind == Mark::Kind::Inset)
                drawn.InflateRect(8, 8);
            const std::string what = file + ": " + where + " step " + std::to_string(mark.step) + ": the " +
                                     (mark.kind == Mark::Kind::Inset ? "enlarged view " : "group's tag ") + rectText(mark.box);
            // Only the part above the caption band counts as screen. An enlarged view whose left
            // edge is at 5 already fails, since its frame would start at -3.
            if (const CRect screen(0, 0, kFilmWidth, kFilmScreenHeight); !inside(drawn, screen))
                found.push_back(what + " stands out of the film's screen " + rectText(screen));
            // A tag is let off this test, but not the one for the kept places below.
            if (mark.kind == Mark::Kind::Inset && overlaps(drawn, mark.target))
                found.push_back(what + " covers what the pointer rests on " + rectText(mark.target));
            for (const CRect& place : mark.keep)
                if (overlaps(drawn, place))
                    found.push_back(what + " covers the place worked on or its result " + rectText(place));
        }
    };
    for (const Where& where : wheres)
        check(where.marks, "where " + std::to_string(where.question) + " " + std::to_string(where.press));
    for (const Way& way : ways)
        check(way.marks, "way " + std::to_string(way.question));
    return found;
}

// The two names are compared whole, so the press must be worded exactly as the "where" has it in
// `rests`. A way without a recorded first press has nothing to look for and gives no line.
std::string LessonPlan::unlocated(const Way& way) const
{
    if (way.firstPress.empty() || std::ranges::any_of(wheres, [&](const Where& where) { return where.rests == way.firstPress; }))
        return {};
    return file + ": way " + std::to_string(way.question) + " first presses \"" + way.firstPress + "\", which no \"where\" shows";
}

std::vector<std::string> LessonPlan::unlocatedWays() const
{
    std::vector<std::string> found;
    for (const Way& way : ways)
        if (std::string problem = unlocated(way); !problem.empty())
            found.push_back(std::move(problem));
    return found;
}

// One statement a line, its fields separated by tabs; words a teacher wrote never hold a tab or a line break.
std::string LessonPlan::text() const
{
    // Every "where" is written before the first way, since readPlanStatement refuses one that
    // comes later.
    std::ostringstream out;
    out << "file\t" << file << "\ntitle\t" << title << "\nsound\t" << (sound ? "1" : "0") << "\ntitle-ms\t" << msText(titleMs)
        << "\nabout-ms\t" << msText(aboutMs) << "\n";
    for (const std::string& line : about)
        out << "about\t" << line << "\n";
    const auto writeSteps = [&](const std::vector<DemoStep>& steps, const std::vector<std::uint64_t>& stepMs) {
        // Stops at the shorter list, because a step line cannot be written without its time.
        for (std::size_t k = 0; k < steps.size() && k < stepMs.size(); ++k) {
            const DemoStep& step = steps[k];
            out << "step\t" << msText(stepMs[k]) << "\t" << step.type << "\t" << step.param1 << "\t" << step.param2;
            // The text field is left out when empty, so a step line has five fields or six; the
            // reader takes a missing sixth as an empty text.
            if (!step.text.empty())
                out << "\t" << step.text;
            out << "\n";
        }
    };
    for (const Where& where : wheres) {
        out << "where\t" << where.question << "\t" << where.press << "\t" << msText(where.ms) << "\n";
        for (const std::string& line : where.caption)
            out << "say\t" << line << "\n";
        if (!where.rests.empty())
            out << "rests\t" << where.rests << "\n";
        writeSteps(where.steps, where.stepMs);
        for (const Mark& mark : where.marks)
            out << markText(mark);
    }
    for (const Way& way : ways) {
        // The name comes last on the line, after the three times, and the reader asks for exactly
        // six fields: a tab inside the name would make the plan unreadable. "why" and
        // "requirement" are written even when empty, which reads back as empty.
        out << "way\t" << way.question << "\t" << msText(way.cardMs) << "\t" << msText(way.introMs) << "\t" << msText(way.holdMs) << "\t"
            << way.name << "\nwhy\t" << way.why << "\nrequirement\t" << way.requirement << "\n";
        for (const std::string& caption : way.captions)
            out << "caption\t" << caption << "\n";
        if (!way.firstPress.empty())
            out << "first-press\t" << way.firstPress << "\n";
        writeSteps(way.steps, way.stepMs);
        for (const Mark& mark : way.marks)
            out << markText(mark);
    }
    for (const std::string& line : remember)
        out << "remember\t" << line << "\n";
    for (const std::string& number : practise)
        out << "practise\t" << number << "\n";
    out << "summary-ms\t" << msText(summaryMs) << "\n";
    for (const std::string& digest : digests)
        out << "digest\t" << digest << "\n";
    return out.str();
}

std::optional<LessonPlan> LessonPlan::parse(const std::string& text)
{
    LessonPlan plan;
    std::istringstream in(text);
    // An empty line is no known statement and refuses the plan too. The line break that ends the
    // text does no harm, as getline gives no further line after it.
    for (std::string line; std::getline(in, line);) {
        const std::vector<std::string> words = tabFields(line);
        // Everything after the first tab, later tabs included, for the statements that take their
        // words as one piece; a line without a tab has an empty rest.
        const std::string rest = words.size() > 1 ? line.substr(words.front().size() + 1) : std::string();
        if (!readPlanStatement(words, rest, plan))
            return std::nullopt;
    }
    // Lines that all read well are not enough: without its file name or a single way the plan is
    // refused.
    if (plan.file.empty() || plan.ways.empty())
        return std::nullopt;
    return plan;
}

}  // namespace coursegen
