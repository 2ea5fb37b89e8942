/*
 * Reads the line-based text of a question into a QuestionSource and writes scripts from it.
 * parseQuestionSource fills the source; applyLabels then replaces its texts in place, so it has to
 * run before frameScript, which writes those texts out with the hot spots and hint boxes. For the
 * replay, demonstrationScript hands the actions of the frames to expandAction, which turns each
 * into timed pointer and key commands and finds its places through parsePoint. The public
 * functions keep no state between calls, and those that can fail return false with a message in
 * `error`.
 */
#include "QuestionSource.h"

#include "ComponentPoints.h"
#include "DemoOrigin.h"
#include "Labels.h"
#include "SlideScript.h"

#include <sstream>

namespace coursegen {

namespace {

constexpr int kQuestionModule = 32;
// Milliseconds, written into the script as Delay lines. A plain click takes 500 + 300 + 1000 =
// 1800 of them.
constexpr int kSettleMs = 500;   // before the pointer moves
constexpr int kAimMs = 300;      // pointer at rest before the press
constexpr int kAfterMs = 1000;   // the frame's answer shown before the next step
constexpr int kQuickClickMs = 120;  // between the clicks of a quick run

// Strips the carriage return too, so sources with CR LF line ends parse like those with LF.
std::string trim(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// The first word and the rest.
std::pair<std::string, std::string> split(const std::string& line)
{
    // Only a blank separates, not a tab, and only the first one counts. Number groups followed by
    // words, as in "spot 10,20,110,60 OK", therefore have to be written without blanks inside.
    const auto blank = line.find(' ');
    if (blank == std::string::npos)
        return {line, {}};
    return {line.substr(0, blank), trim(line.substr(blank + 1))};
}

// Succeeds only with exactly `count` whole numbers. Blanks around a number are allowed; an empty
// part between commas makes stoi throw and fails. After a failure `values` may hold the numbers
// read so far.
bool parseInts(const std::string& text, std::vector<int>& values, std::size_t count)
{
    values.clear();
    std::istringstream in(text);
    std::string part;
    while (std::getline(in, part, ',')) {
        try {
            std::size_t used = 0;
            values.push_back(std::stoi(trim(part), &used));
            // stoi stops quietly at the first character that is no digit, so "12px" would pass as
            // 12 without this comparison.
            if (used != trim(part).size())
                return false;
        } catch (const std::exception&) {
            return false;
        }
    }
    return values.size() == count;
}

// Stores the four numbers in the order given and doesn't check that they form a rectangle. Callers
// that need right > left and bottom > top test it themselves.
bool parseRect(const std::string& text, CRect& rect)
{
    std::vector<int> v;
    if (!parseInts(text, v, 4))
        return false;
    rect = CRect(v[0], v[1], v[2], v[3]);
    return true;
}

// Reads "FRAME.METHOD ACTION" or "FRAME ACTION": "3.2 click 10,20" gives frame 3, method 2, and
// without the dot the method is 0. Whether the frame exists is checked at the end of
// parseQuestionSource.
bool parseRoadStep(const std::string& line, RoadStep& step)
{
    const auto [where, action] = split(line);
    const auto dot = where.find('.');
    try {
        step.frame = std::stoi(where.substr(0, dot));
        step.method = dot == std::string::npos ? 0 : std::stoi(where.substr(dot + 1));
    } catch (const std::exception&) {
        return false;
    }
    step.action = action;
    return step.frame > 0 && step.method >= 0 && !action.empty();
}

// A hint box that keeps clear of the frame's first hot spot.
CRect defaultHintBox(const SourceFrame& frame)
{
    const bool spotOnLeft = frame.spots.empty() || frame.spots.front().rect.left < 512;
    // These are x, y, width, height, not corners. A first spot starting at 100 puts the box at 620
    // to 980 across; one starting at 600 puts it at 40 to 400. A frame without spots gets the
    // right-hand box.
    return CRect(spotOnLeft ? 620 : 40, 420, 360, 120);
}

// Accepts a component button's name, "spot N" with N counted from 0, or "x,y". `frame` counts from
// 1 and indexes the frames unchecked, so the caller must have checked its range, as expandAction
// does.
bool parsePoint(const QuestionSource& source, int frame, const std::string& text, CPoint& point, std::string& error)
{
    if (namesComponentButton(text))
        return componentPoint(text, point, error);
    const auto [word, rest] = split(text);
    if (word == "spot") {
        const auto& spots = source.frames[std::size_t(frame - 1)].spots;
        std::size_t index = 0;
        try {
            index = std::stoul(rest);
        } catch (const std::exception&) {
            error = "bad hot spot \"" + text + "\"";
            return false;
        }
        // Catches "spot -1" as well, since stoul wraps a negative number to a huge one.
        if (index >= spots.size()) {
            error = "frame " + std::to_string(frame) + " has no hot spot " + rest;
            return false;
        }
        // A spot of 100,40,200,80 gives the point 150,60.
        point = spots[index].rect.CenterPoint();
        return true;
    }
    std::vector<int> v;
    if (!parseInts(text, v, 2)) {
        error = "bad point \"" + text + "\"";
        return false;
    }
    point = CPoint(v[0], v[1]);
    return true;
}

}  // namespace

// `frame` counts from 1. The archive entry and the backG_ line both take their name from here, so
// they stay in step.
std::string backgroundName(int frame)
{
    return "bk_" + std::to_string(frame) + ".jpg";
}

// Goes line by line with one piece of state, `inRoad`. Statements about a frame apply to the
// latest "frame" line, and a road runs until the next "frame" or "road". After a failure `source`
// is left partly filled.
bool parseQuestionSource(const std::string& text, int number, QuestionSource& source, std::string& error)
{
    source = QuestionSource {};
    source.number = number;
    std::istringstream lines(text);
    std::string raw;
    int lineNumber = 0;
    bool inRoad = false;
    // Returns false so that a caller can report and leave in one statement. The checks after the
    // loop carry the number of the last line read.
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(lineNumber) + ": " + why;
        return false;
    };
    while (std::getline(lines, raw)) {
        ++lineNumber;
        const std::string line = trim(raw);
        if (line.empty() || line[0] == '#')
            continue;
        const auto [word, rest] = split(line);
        if (word == "frame") {
            inRoad = false;
            source.frames.emplace_back();
            source.frames.back().instruction = rest;
        } else if (word == "requirement") {
            // A second requirement line is refused rather than replacing the first.
            if (rest.empty() || !source.requirement.empty())
                return fail("one requirement line, with its text");
            source.requirement = rest;
        } else if (word == "road") {
            inRoad = true;
            source.roads.emplace_back();
        } else if (word == "picture") {
            std::istringstream fields(rest);
            SourcePicture picture;
            fields >> picture.name >> picture.width >> picture.height;
            if (picture.name.empty() || picture.width <= 0 || picture.height <= 0 || picture.width > 4096 ||
                picture.height > 4096)
                return fail("bad picture");
            source.pictures.push_back(picture);
        } else if (inRoad) {
            // Inside a road every word not handled above starts a step, so "spot" or "do" here is
            // a bad step, not a frame statement. A further "frame" line is needed to get back to
            // those.
            RoadStep step;
            if (!parseRoadStep(line, step))
                return fail("bad road step");
            source.roads.back().push_back(step);
        } else if (source.frames.empty()) {
            // The statements below write to frames.back(), which needs at least one frame.
            return fail("\"" + word + "\" before the first frame");
        } else if (word == "spot") {
            const auto [numbers, label] = split(rest);
            SourceSpot spot;
            spot.label = label;
            // Empty and reversed rectangles are refused, so the centre taken later lies within the
            // spot.
            if (!parseRect(numbers, spot.rect) || spot.rect.right <= spot.rect.left || spot.rect.bottom <= spot.rect.top)
                return fail("bad hot spot");
            source.frames.back().spots.push_back(spot);
        } else if (word == "screen") {
            const auto [kind, place] = split(rest);
            SourceFrame& frame = source.frames.back();
            frame.screen = kind;
            // Only this kind uses the rest of the line; for "desktop" and "show" it is ignored.
            if (kind == "window") {
                const auto [numbers, title] = split(place);
                CRect box;
                if (!parseRect(numbers, box) || box.right <= box.left || box.bottom <= box.top)
                    return fail("a window screen reads \"screen window l,t,r,b TITLE\"");
                frame.window = box;
                frame.windowTitle = title;
            } else if (kind != "desktop" && kind != "show") {
                return fail("unknown screen \"" + kind + "\"");
            }
        } else if (word == "text") {
            const auto [numbers, words] = split(rest);
            std::vector<int> v;
            if (!parseInts(numbers, v, 2) || words.empty())
                return fail("a text reads \"text x,y WORDS\"");
            source.frames.back().texts.push_back({CPoint(v[0], v[1]), words});
        } else if (word == "hintbox") {
            CRect box;
            // The numbers mean x, y, width, height, so there is no test of right against left:
            // 620,420,360,120 is a good box although 360 is less than 620.
            if (!parseRect(rest, box))
                return fail("bad hint box");
            source.frames.back().hintBox = box;
        } else if (word == "method") {
            source.frames.back().methods.push_back(rest);
        } else if (word == "do") {
            // Kept as text. A mistake in an action shows only when expandAction reads it.
            source.frames.back().demo.push_back(rest);
        } else {
            return fail("unknown statement \"" + word + "\"");
        }
    }
    if (source.frames.size() < 2)
        return fail("a question needs at least two frames");
    // Checked after the last line because a road may name a frame that is defined further down.
    for (const auto& road : source.roads)
        for (const RoadStep& step : road)
            if (step.frame > int(source.frames.size()))
                return fail("a road names frame " + std::to_string(step.frame));
    return true;
}

// Covers the requirement and each frame's instruction, methods, spot labels, window title and
// texts. Demonstration actions, roads and pictures keep their wording. It stops at the first
// failure, with the earlier texts already replaced.
bool applyLabels(QuestionSource& source, const LabelTable& labels, std::string& error)
{
    auto expand = [&](std::string& text, const std::string& where) {
        // Expanding into a separate string leaves the text as it was when the expansion fails.
        std::string out;
        if (!labels.expand(text, out, error)) {
            error = where + ": " + error;
            return false;
        }
        text = out;
        return true;
    };
    if (!expand(source.requirement, "requirement"))
        return false;
    for (std::size_t i = 0; i < source.frames.size(); ++i) {
        SourceFrame& frame = source.frames[i];
        const std::string where = "frame " + std::to_string(i + 1);
        if (!expand(frame.instruction, where))
            return false;
        for (std::string& method : frame.methods)
            if (!expand(method, where))
                return false;
        for (SourceSpot& spot : frame.spots)
            if (!expand(spot.label, where))
                return false;
        if (!expand(frame.windowTitle, where))
            return false;
        for (SourceText& text : frame.texts)
            if (!expand(text.words, where))
                return false;
    }
    return true;
}

// Frames, methods and their keys are numbered from 1. Lines end in a bare LF here; the archive
// builder converts them to CR LF.
std::string frameScript(const QuestionSource& source)
{
    std::ostringstream ini;
    ini << "[Course]\n";
    for (std::size_t i = 0; i < source.frames.size(); ++i) {
        const SourceFrame& frame = source.frames[i];
        const std::string k = std::to_string(i + 1);
        ini << "backG_" << k << '=' << backgroundName(int(i + 1)) << '\n';
        // All spots of a frame share one line. A spot 10,20,110,60 labelled OK is written as
        // <(255,0,0)OK,4,10,20,110,60>.
        if (!frame.spots.empty()) {
            ini << "focus_" << k << '=';
            for (const SourceSpot& spot : frame.spots)
                ini << "<(255,0,0)" << spot.label << ",4," << spot.rect.left << ',' << spot.rect.top << ','
                    << spot.rect.right << ',' << spot.rect.bottom << '>';
            ini << '\n';
        }
        // Without methods there is nothing to show in a hint box, so even one given in the source
        // is not written.
        if (frame.methods.empty())
            continue;
        const CRect box = frame.hintBox.value_or(defaultHintBox(frame));
        // The hint box is given as x, y, width, height.
        ini << "TISHI_" << k << '=' << box.left << ',' << box.top << ',' << box.right << ',' << box.bottom << '\n';
        ini << "TISHI_" << k << "_LC=" << frame.methods.size() << '\n';
        for (std::size_t m = 0; m < frame.methods.size(); ++m)
            ini << "TISHI_" << k << "_LINE_" << m + 1 << "=(255,0,0)," << frame.methods[m] << '\n';
    }
    return ini.str();
}

// Appends the commands for one action to `script`. They are gathered in a local buffer first, so
// an action that fails adds nothing.
bool expandAction(const QuestionSource& source, int frame, const std::string& action, std::string& script,
                  std::string& error)
{
    if (frame < 1 || frame > int(source.frames.size())) {
        error = "no frame " + std::to_string(frame);
        return false;
    }
    // The replay adds the correction to the frame's origin; the script takes it back off.
    const CSize correction = DemoOriginCorrection(kQuestionModule, source.number);
    std::ostringstream out;
    // With a correction of (3, 5), the point 100,60 is written as MoveTo 97,55. Every pointer
    // position has to go through here to get that shift.
    auto moveTo = [&](CPoint p) {
        out << "Delay " << kSettleMs << "\nMoveTo " << p.x - correction.cx << ',' << p.y - correction.cy << '\n';
    };
    auto keyLine = [&](const char* command, const std::string& name) { out << command << " <" << name << ">,0\n"; };
    // "… holding Ctrl": the key is down for the whole action.
    const auto holding = action.find(" holding ");
    if (holding != std::string::npos) {
        const std::string key = trim(action.substr(holding + 9));
        if (slidescript::keyCode(key) == 0) {
            error = "unknown key \"" + key + "\"";
            return false;
        }
        // The action before " holding " is expanded by a call of its own, including its closing
        // delay, so the key is released only after that delay.
        std::string inner;
        if (!expandAction(source, frame, action.substr(0, holding), inner, error))
            return false;
        script += "KeyDown <" + key + ">,0\n" + inner + "KeyUp <" + key + ">,0\n";
        return true;
    }
    const auto [verb, rest] = split(action);
    CPoint point;
    if (verb == "click" || verb == "rclick" || verb == "dblclick" || verb == "hover") {
        if (!parsePoint(source, frame, rest, point, error))
            return false;
        // For "hover" this move and the closing delay are all that is written.
        moveTo(point);
        if (verb != "hover")
            out << "Delay " << kAimMs << '\n'
                << (verb == "click" ? "LeftClick 0" : verb == "rclick" ? "RightClick 0" : "LeftDoubleClick 0") << '\n';
    } else if (verb == "clicks") {
        // "clicks N P": N left clicks in quick succession at one point, as a triple click is made.
        const auto [count, at] = split(rest);
        // Stays 0 when the count is not a number, so the range check below reports that case too.
        int clicks = 0;
        try {
            clicks = std::stoi(count);
        } catch (const std::exception&) {
        }
        if (clicks < 1 || clicks > 9) {
            error = "a quick run reads \"clicks N P\" with N from 1 to 9";
            return false;
        }
        if (!parsePoint(source, frame, at, point, error))
            return false;
        moveTo(point);
        out << "Delay " << kAimMs << '\n';
        // The pause goes between clicks only: three clicks have two pauses of 120. The first click
        // already follows the aiming delay.
        for (int k = 0; k < clicks; ++k)
            out << (k ? "Delay " + std::to_string(kQuickClickMs) + "\n" : std::string()) << "LeftClick 0\n";
    } else if (verb == "drag") {
        const auto to = rest.find(" to ");
        CPoint end;
        if (to == std::string::npos) {
            error = "a drag reads \"drag P to P\"";
            return false;
        }
        // Both ends are resolved before anything is written. The search for " to " lets each end
        // contain blanks, as "spot 1" does.
        if (!parsePoint(source, frame, trim(rest.substr(0, to)), point, error) ||
            !parsePoint(source, frame, trim(rest.substr(to + 4)), end, error))
            return false;
        moveTo(point);
        out << "LeftDown 0\n";
        // Stops halfway with the button held: a drag from 100,100 to 300,200 passes 200,150.
        moveTo(CPoint((point.x + end.x) / 2, (point.y + end.y) / 2));
        moveTo(end);
        out << "LeftUp 0\n";
    } else if (verb == "select") {
        // The list is given focus by a click on its edit, then Down moves the selection entry by entry,
        // each move a selection change, as a learner's keyboard does.
        const auto entry = rest.find(" entry ");
        // Remains -1 when " entry " is absent or no number follows it, which leads to the message
        // below.
        int index = -1;
        try {
            index = entry == std::string::npos ? -1 : std::stoi(rest.substr(entry + 7));
        } catch (const std::exception&) {
        }
        if (index < 0 || index > 100) {
            error = "a selection reads \"select P entry K\"";
            return false;
        }
        if (!parsePoint(source, frame, trim(rest.substr(0, entry)), point, error))
            return false;
        moveTo(point);
        out << "Delay " << kAimMs << "\nLeftClick 0\n";
        // K is the number of Down presses: entry 3 presses three times, entry 0 leaves it at the
        // click.
        for (int k = 0; k < index; ++k) {
            out << "Delay " << kAimMs << '\n';
            keyLine("KeyDown", "Down");
            keyLine("KeyUp", "Down");
        }
    } else if (verb == "type") {
        out << "Delay " << kAimMs << "\nInputFocus \"" << rest << "\"\n";
    } else if (verb == "key") {
        std::vector<std::string> keys;
        std::istringstream parts(rest);
        for (std::string name; std::getline(parts, name, '+');)
            keys.push_back(trim(name));
        // All names are checked before the first press is written, so no key goes down without its
        // release.
        for (const std::string& name : keys)
            if (slidescript::keyCode(name) == 0) {
                error = "unknown key \"" + name + "\"";
                return false;
            }
        out << "Delay " << kAimMs << '\n';
        for (const std::string& name : keys)
            keyLine("KeyDown", name);
        // Released in reverse order: "Ctrl+Shift+S" goes down as Ctrl, Shift, S and comes up as S,
        // Shift, Ctrl.
        for (auto it = keys.rbegin(); it != keys.rend(); ++it)
            keyLine("KeyUp", *it);
    } else if (verb == "wait") {
        // The closing delay is added to this one: "wait 2000" holds the script for 3000.
        out << "Delay " << rest << '\n';
    } else {
        error = "unknown action \"" + action + "\"";
        return false;
    }
    out << "Delay " << kAfterMs << '\n';
    script += out.str();
    return true;
}

// Takes the "do" lines of the frames in frame order; roads play no part. After a failure `script`
// still holds the actions before the failing one.
bool demonstrationScript(const QuestionSource& source, std::string& script, std::string& error)
{
    script.clear();
    for (std::size_t i = 0; i < source.frames.size(); ++i)
        for (const std::string& action : source.frames[i].demo)
            if (!expandAction(source, int(i + 1), action, script, error)) {
                error = "frame " + std::to_string(i + 1) + ": " + error;
                return false;
            }
    return true;
}

}  // namespace coursegen
