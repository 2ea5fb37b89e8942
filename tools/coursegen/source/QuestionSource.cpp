#include "QuestionSource.h"

#include "RibbonContinuity.h"

#include "ComponentPoints.h"
#include "DemoOrigin.h"
#include "Labels.h"
#include "SlideScript.h"

#include <algorithm>
#include <cstdio>
#include <cmath>
#include <set>
#include <sstream>

namespace coursegen {

namespace {

constexpr int kQuestionModule = 32;
// A step paced as a person works: a look at the frame, the pointer's travel, a short aim, the press (the
// replay's growing marker adds 300 ms before it), the frame's answer; about a second in all.
constexpr int kSettleMs = 200;      // before the pointer moves
constexpr int kTravelMoveMs = 20;   // between the small moves of the pointer's travel
constexpr int kTravelPixelsPerMove = 25;
constexpr int kTravelMinMoves = 8;  // even a short travel is seen
constexpr int kTravelMaxMoves = 20;
constexpr int kAimMs = 200;         // pointer at rest before the press
constexpr int kKeyboardLeadMs = 700;  // a keyboard step has no travel: the pause stands in for it
constexpr int kTypeCharMs = 250;    // a character at a time, as fast as a learner reads along
constexpr int kAfterMs = 300;       // the frame's answer shown before the next step
constexpr int kQuickClickMs = 120;  // between the clicks of a quick run

bool parseRect(const std::string& text, CRect& rect)
{
    std::vector<int> v;
    if (!parseNumberList(text, v, 4))
        return false;
    rect = CRect(v[0], v[1], v[2], v[3]);
    return true;
}

// A hint box that keeps clear of the frame's first hot spot.
CRect defaultHintBox(const SourceFrame& frame)
{
    const bool spotOnLeft = frame.spots.empty() || frame.spots.front().rect.left < 512;
    return CRect(spotOnLeft ? 620 : 40, 420, 360, 120);
}

// The hint page sets its lines in a 16-pixel face 5 pixels in from each edge, wraps a line the box is too
// narrow for and cuts what runs below the box; a used method gets a tick after it. A Chinese character
// takes a face's width, a Latin one about half.
constexpr int kHintMargin = 5;
constexpr int kHintRowPitch = 24;
constexpr int kHintTickWidth = 30;

int hintLineWidth(const std::string& line)
{
    int width = kHintTickWidth;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto byte = static_cast<unsigned char>(line[i]);
        if (byte < 0x80)
            width += 9;
        else if ((byte & 0xC0) != 0x80)
            width += 16;
    }
    return width;
}

// The box (x, y, width, height) grown to hold every line whole, downwards, or upwards where `foot` (the
// status bar's top, which the box stays above) stops it.
CRect fittedHintBox(CRect box, const std::vector<std::string>& methods, int foot)
{
    const int textWidth = std::max(1, int(box.right) - 2 * kHintMargin);
    int rows = 0;
    for (const std::string& method : methods)
        rows += std::max(1, (hintLineWidth(method) + textWidth - 1) / textWidth);
    const int needed = rows * kHintRowPitch + 2 * kHintMargin + 6;
    if (box.bottom >= needed)
        return box;
    box.bottom = needed;
    box.top = std::max(0, std::min(int(box.top), foot - needed));
    return box;
}

bool parsePoint(const QuestionSource& source, int frame, const std::string& text, CPoint& point, std::string& error)
{
    if (namesComponentButton(text))
        return componentPoint(text, point, error);
    const auto [word, rest] = firstWordAndRest(text);
    if (word == "spot") {
        const auto& spots = source.frames[std::size_t(frame - 1)].spots;
        std::size_t index = 0;
        try {
            index = std::stoul(rest);
        } catch (const std::exception&) {
            error = "bad hot spot \"" + text + "\"";
            return false;
        }
        if (index >= spots.size()) {
            error = "frame " + std::to_string(frame) + " has no hot spot " + rest;
            return false;
        }
        point = spots[index].rect.CenterPoint();
        return true;
    }
    std::vector<int> v;
    if (!parseNumberList(text, v, 2)) {
        error = "bad point \"" + text + "\"";
        return false;
    }
    point = CPoint(v[0], v[1]);
    return true;
}

// Where the script leaves the pointer: its last MoveTo, in script coordinates; none before the first.
std::optional<CPoint> lastPointer(const std::string& script)
{
    static const std::string kMove = "\nMoveTo ";
    const std::string text = "\n" + script;
    const auto at = text.rfind(kMove);
    if (at == std::string::npos)
        return std::nullopt;
    const auto from = at + kMove.size();
    std::vector<int> v;
    if (!parseNumberList(text.substr(from, text.find('\n', from) - from), v, 2))
        return std::nullopt;
    return CPoint(v[0], v[1]);
}

// The ends of the text's characters (whole UTF-8 sequences), so that a growing text never shows half of one.
std::vector<std::size_t> characterEnds(const std::string& text)
{
    std::vector<std::size_t> ends;
    for (std::size_t i = 1; i <= text.size(); ++i)
        if (i == text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            ends.push_back(i);
    return ends;
}

// Writes the script lines of one action, keeping track of where the pointer is.
class StepWriter {
public:
    StepWriter(const QuestionSource& source, int frame, std::optional<CPoint> pointer, const KeepsWith& keepsWith)
        : m_source(source), m_frame(frame), m_pointer(pointer), m_keepsWith(keepsWith),
          // The replay adds the correction to the frame's origin; the script takes it back off.
          m_correction(DemoOriginCorrection(kQuestionModule, source.number))
    {
    }

    std::string lines() const { return m_out.str(); }

    bool expand(const std::string& action, std::string& error)
    {
        // "… holding Ctrl": the key is down for the whole action.
        const auto holding = action.find(" holding ");
        if (holding != std::string::npos) {
            const std::string key = trimmedLine(action.substr(holding + 9));
            if (slidescript::keyCode(key) == 0) {
                error = "unknown key \"" + key + "\"";
                return false;
            }
            m_out << "KeyDown <" << key << ">,0\n";
            if (!expandPlain(action.substr(0, holding), error))
                return false;
            m_out << "KeyUp <" << key << ">,0\n";
            return true;
        }
        return expandPlain(action, error);
    }

private:
    bool expandPlain(const std::string& action, std::string& error);

    void delay(int ms) { m_out << "Delay " << ms << '\n'; }
    void keyLine(const char* command, const std::string& name) { m_out << command << " <" << name << ">,0\n"; }

    // A look at the frame, then the pointer's travel to `p` (frame coordinates): across first, then up or
    // down, as a hand leaves a menu item sideways into its submenu instead of sweeping over its neighbours
    // (each of which would open its own).
    void moveTo(CPoint p)
    {
        delay(kSettleMs);
        glideTo(p, travelTo(p));
    }

    enum class Path { Straight, AcrossFirst, DownFirst };

    // Across first, unless that turns off what the target belongs to and down first turns on it.
    Path travelTo(CPoint p) const
    {
        if (!m_keepsWith || !m_pointer)
            return Path::AcrossFirst;
        const CPoint from = *m_pointer + m_correction;
        const bool across = m_keepsWith(CPoint(p.x, from.y), p);
        return !across && m_keepsWith(CPoint(from.x, p.y), p) ? Path::DownFirst : Path::AcrossFirst;
    }

    // Small moves, eased at both ends; a jump when the script has not placed the pointer yet, as nothing
    // tells where the learner left it.
    void glideTo(CPoint p, Path path)
    {
        const CPoint to = p - m_correction;
        const CPoint from = m_pointer.value_or(to);
        m_pointer = to;
        const double dx = to.x - from.x, dy = to.y - from.y;
        const double length = path == Path::Straight ? std::hypot(dx, dy) : std::abs(dx) + std::abs(dy);
        const int moves =
            from == to ? 1 : std::clamp(int(length) / kTravelPixelsPerMove, kTravelMinMoves, kTravelMaxMoves);
        for (int k = 1; k <= moves; ++k) {
            const double t = double(k) / moves;
            const double covered = t * t * (3 - 2 * t) * length;
            double x = 0, y = 0;
            if (path == Path::Straight) {
                x = dx * covered / std::max(length, 1.0);
                y = dy * covered / std::max(length, 1.0);
            } else if (path == Path::AcrossFirst) {
                x = std::copysign(std::min(covered, std::abs(dx)), dx);
                y = std::copysign(std::max(covered - std::abs(dx), 0.0), dy);
            } else {
                y = std::copysign(std::min(covered, std::abs(dy)), dy);
                x = std::copysign(std::max(covered - std::abs(dy), 0.0), dx);
            }
            if (k > 1)
                delay(kTravelMoveMs);
            m_out << "MoveTo " << from.x + std::lround(x) << ',' << from.y + std::lround(y) << '\n';
        }
    }

    const QuestionSource& m_source;
    int m_frame;
    std::optional<CPoint> m_pointer;
    KeepsWith m_keepsWith;
    CSize m_correction;
    std::ostringstream m_out;
};

bool StepWriter::expandPlain(const std::string& action, std::string& error)
{
    const auto [verb, rest] = firstWordAndRest(action);
    CPoint point;
    if (verb == "click" || verb == "rclick" || verb == "dblclick" || verb == "hover") {
        if (!parsePoint(m_source, m_frame, rest, point, error))
            return false;
        moveTo(point);
        if (verb != "hover") {
            delay(kAimMs);
            m_out << (verb == "click" ? "LeftClick 0" : verb == "rclick" ? "RightClick 0" : "LeftDoubleClick 0") << '\n';
        }
    } else if (verb == "clicks") {
        // "clicks N P": N left clicks in quick succession at one point, as a triple click is made.
        const auto [count, at] = firstWordAndRest(rest);
        int clicks = 0;
        try {
            clicks = std::stoi(count);
        } catch (const std::exception&) {
        }
        if (clicks < 1 || clicks > 9) {
            error = "a quick run reads \"clicks N P\" with N from 1 to 9";
            return false;
        }
        if (!parsePoint(m_source, m_frame, at, point, error))
            return false;
        moveTo(point);
        delay(kAimMs);
        for (int k = 0; k < clicks; ++k) {
            if (k)
                delay(kQuickClickMs);
            m_out << "LeftClick 0\n";
        }
    } else if (verb == "drag") {
        const auto to = rest.find(" to ");
        CPoint end;
        if (to == std::string::npos) {
            error = "a drag reads \"drag P to P\"";
            return false;
        }
        if (!parsePoint(m_source, m_frame, trimmedLine(rest.substr(0, to)), point, error) ||
            !parsePoint(m_source, m_frame, trimmedLine(rest.substr(to + 4)), end, error))
            return false;
        moveTo(point);
        delay(kAimMs);
        m_out << "LeftDown 0\n";
        glideTo(end, Path::Straight);
        delay(kAimMs);
        m_out << "LeftUp 0\n";
    } else if (verb == "select") {
        // The list is given focus by a click on its edit, then Down moves the selection entry by entry,
        // each move a selection change, as a learner's keyboard does.
        const auto entry = rest.find(" entry ");
        int index = -1;
        try {
            index = entry == std::string::npos ? -1 : std::stoi(rest.substr(entry + 7));
        } catch (const std::exception&) {
        }
        if (index < 0 || index > 100) {
            error = "a selection reads \"select P entry K\"";
            return false;
        }
        if (!parsePoint(m_source, m_frame, trimmedLine(rest.substr(0, entry)), point, error))
            return false;
        moveTo(point);
        delay(kAimMs);
        m_out << "LeftClick 0\n";
        for (int k = 0; k < index; ++k) {
            delay(kAimMs);
            keyLine("KeyDown", "Down");
            keyLine("KeyUp", "Down");
        }
    } else if (verb == "type") {
        // Each InputFocus replaces the focused control's whole text, so the text grows a character at a
        // time; the judges of typed texts accept only a whole text and pass over the shorter ones.
        delay(kKeyboardLeadMs);
        std::vector<std::size_t> ends = characterEnds(rest);
        if (ends.empty())
            ends.push_back(0);
        for (std::size_t k = 0; k < ends.size(); ++k) {
            if (k)
                delay(kTypeCharMs);
            m_out << "InputFocus \"" << rest.substr(0, ends[k]) << "\"\n";
        }
    } else if (verb == "key") {
        std::vector<std::string> keys;
        std::istringstream parts(rest);
        for (std::string name; std::getline(parts, name, '+');)
            keys.push_back(trimmedLine(name));
        for (const std::string& name : keys)
            if (slidescript::keyCode(name) == 0) {
                error = "unknown key \"" + name + "\"";
                return false;
            }
        delay(kKeyboardLeadMs);
        for (const std::string& name : keys)
            keyLine("KeyDown", name);
        for (auto it = keys.rbegin(); it != keys.rend(); ++it)
            keyLine("KeyUp", *it);
    } else if (verb == "wait") {
        m_out << "Delay " << rest << '\n';
    } else {
        error = "unknown action \"" + action + "\"";
        return false;
    }
    delay(kAfterMs);
    return true;
}

// Whether a statement's rest begins with a place "x,y" or "l,t,r,b": a picture drawn on the slide rather than
// one the archive carries ("picture btn_ok_in.jpg 75 23").
bool startsWithPlace(const std::string& rest)
{
    const std::string first = rest.substr(0, rest.find(' '));
    return first.find(',') != std::string::npos && first.find_first_not_of("-0123456789,") == std::string::npos;
}

// A frame's dialog window stated afresh: a child dialog keeps the previous frame's screen beneath it, and a
// window shown again while dialogs stayed open (a child closing back to its opener) keeps what lay beneath it
// then. False for a child with no dialog to open from.
bool openChildWindow(QuestionSource& source, bool child)
{
    SourceFrame& frame = source.frames.back();
    const std::size_t self = source.frames.size() - 1;
    if (child) {
        if (self == 0 || !source.frames[self - 1].window)
            return false;
        frame.under = self - 1;
        return true;
    }
    for (std::size_t k = self; k-- > 0 && source.frames[k].window;) {
        const SourceFrame& before = source.frames[k];
        if (before.windowTitle == frame.windowTitle && before.dialog == frame.dialog &&
            before.window->TopLeft() == frame.window->TopLeft()) {
            frame.under = before.under;
            break;
        }
    }
    return true;
}

}  // namespace

std::string backgroundName(int frame)
{
    return "bk_" + std::to_string(frame) + ".jpg";
}

namespace {

// Whether the frame's step clicks an item of the ribbon's body: the body must show the tab that holds it.
bool stepOnRibbonBody(const SourceFrame& frame)
{
    return std::any_of(frame.spots.begin(), frame.spots.end(), [](const SourceSpot& spot) {
        return spot.rect.top >= kRibbonTabRowBottom && spot.rect.bottom <= kRibbonBodyBottom;
    });
}

// A frame after a step that put a new object on the slide and left it selected shows that object's tools in
// front, as the program brings them (insertedObjectTools), unless it states a tab itself or its step clicks
// an item of the ribbon's body, which shows the tab the learner had chosen.
void bringToolTabsForward(QuestionSource& source)
{
    Scene scene;
    std::vector<SceneStatement> gone;  // what earlier steps took off the slide: an undo brings it back, no insert
    for (std::size_t i = 0; i < source.frames.size(); ++i) {
        SourceFrame& frame = source.frames[i];
        Scene before = scene;
        applyStatements(scene, frame.scene, frame.keepWindow);
        for (const SceneStatement& s : before.slide)
            if (std::none_of(scene.slide.begin(), scene.slide.end(), [&](const SceneStatement& now) { return now.name == s.name; }))
                gone.push_back(s);
        before.slide.insert(before.slide.end(), gone.begin(), gone.end());
        const std::string tab = i == 0 ? std::string() : frontToolTab(insertedObjectTools(before, scene));
        const bool stated = std::any_of(frame.scene.begin(), frame.scene.end(), [](const SceneStatement& s) { return s.kind == "ribbon"; });
        if (tab.empty() || stated || stepOnRibbonBody(frame))
            continue;
        SceneStatement ribbon;
        ribbon.kind = ribbon.name = "ribbon";
        ribbon.words = {tab, kToolsBroughtForward};
        frame.scene.push_back(ribbon);
        applyStatements(scene, {ribbon}, true);
    }
}

}  // namespace

bool parseQuestionSource(const std::string& text, int number, QuestionSource& source, std::string& error)
{
    source = QuestionSource {};
    source.number = number;
    std::istringstream lines(text);
    std::string raw;
    int lineNumber = 0;
    std::size_t resultFrame = 0;
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(lineNumber) + ": " + why;
        return false;
    };
    while (std::getline(lines, raw)) {
        ++lineNumber;
        const std::string line = trimmedLine(raw);
        if (line.empty() || line[0] == '#')
            continue;
        const auto [word, rest] = firstWordAndRest(line);
        if (word == "frame") {
            source.frames.emplace_back();
            source.frames.back().instruction = rest;
        } else if (word == "requirement") {
            if (rest.empty() || !source.requirement.empty())
                return fail("one requirement line, with its text");
            source.requirement = rest;
        } else if (word == "do" || word == "road") {
            return fail("\"" + word + "\": the course build derives what a learner does from the class");
        } else if (word == "picture" && !startsWithPlace(rest)) {
            std::istringstream fields(rest);
            SourcePicture picture;
            fields >> picture.name >> picture.width >> picture.height;
            std::getline(fields >> std::ws, picture.caption);
            if (picture.caption.rfind("at ", 0) == 0) {
                std::vector<int> at;
                if (!parseNumberList(trimmedLine(picture.caption.substr(3)), at, 2))
                    return fail("a picture of the screen reads \"picture NAME W H at x,y\"");
                picture.screenAt = CPoint(at[0], at[1]);
                picture.caption.clear();
            }
            if (picture.name.empty() || picture.width <= 0 || picture.height <= 0 || picture.width > 4096 ||
                picture.height > 4096)
                return fail("bad picture");
            source.pictures.push_back(picture);
        } else if (source.frames.empty()) {
            return fail("\"" + word + "\" before the first frame");
        } else if (word == "spot") {
            const auto [numbers, label] = firstWordAndRest(rest);
            SourceSpot spot;
            spot.label = label;
            if (!parseRect(numbers, spot.rect) || spot.rect.right <= spot.rect.left || spot.rect.bottom <= spot.rect.top)
                return fail("bad hot spot");
            source.frames.back().spots.push_back(spot);
        } else if (word == "screen") {
            const auto [kind, place] = firstWordAndRest(rest);
            SourceFrame& frame = source.frames.back();
            if (kind == "same") {
                if (source.frames.size() < 2)
                    return fail("\"screen same\" on the first frame");
                const SourceFrame& before = source.frames[source.frames.size() - 2];
                frame.keepWindow = true;
                frame.screen = before.screen;
                frame.sheet = before.sheet;
                frame.desktop = before.desktop;
                frame.window = before.window;
                frame.windowTitle = before.windowTitle;
                frame.dialog = before.dialog;
                frame.under = before.under;
                if (!frame.hintBox)
                    frame.hintBox = before.hintBox;
                continue;
            }
            if (kind == "window" || kind == "child" || kind == "dialog") {
                const auto [numbers, title] = firstWordAndRest(place);
                CRect box;
                std::vector<int> corner;
                if (kind != "window" && parseNumberList(numbers, corner, 2) && !title.empty()) {
                    // A dialog of the definitions: its size and everything it shows are its definition's.
                    const auto [key, ownTitle] = firstWordAndRest(title);
                    frame.dialog = key;
                    box = CRect(corner[0], corner[1], corner[0], corner[1]);
                    frame.windowTitle = ownTitle;
                } else if (kind == "dialog" || !parseRect(numbers, box) || box.right <= box.left || box.bottom <= box.top) {
                    return fail(kind == "dialog" ? "a dialog reads \"screen dialog x,y NAME [TITLE]\""
                                                 : "a window screen reads \"screen " + kind + " l,t,r,b TITLE\"");
                } else {
                    frame.windowTitle = title;
                }
                frame.screen = "window";
                frame.window = box;
                if (!openChildWindow(source, kind == "child"))
                    return fail("\"screen child\" opens over the previous frame's dialog window");
                continue;
            }
            frame.screen = kind;
            if (kind == "sheet") {
                frame.sheet = true;
            } else if (kind == "desktop") {
                frame.desktop = true;
            } else if (kind != "show") {
                return fail("unknown screen \"" + kind + "\"");
            }
        } else if (isSceneKind(word)) {
            SceneStatement statement;
            std::string why;
            if (!parseSceneStatement(line, statement, why))
                return fail(why);
            source.frames.back().scene.push_back(statement);
        } else if (word == "hintbox") {
            CRect box;
            if (!parseRect(rest, box))
                return fail("bad hint box");
            source.frames.back().hintBox = box;
        } else if (word == "method") {
            source.frames.back().methods.push_back(rest);
        } else if (word == "result") {
            const auto [place, reason] = firstWordAndRest(rest);
            if (place != "title" && place != "selection" && place != "none")
                return fail("\"result\" reads \"result title|selection|none [REASON]\"");
            if (place == "none" && reason.empty())
                return fail("\"result none\" says why in words");
            source.resultShown = place;
            source.resultReason = reason;
            resultFrame = source.frames.size();
        } else {
            return fail("unknown statement \"" + word + "\"");
        }
    }
    if (source.frames.size() < 2)
        return fail("a question needs at least two frames");
    if (resultFrame != 0 && resultFrame != source.frames.size())
        return fail("\"result\" belongs to the last frame, which shows the result");
    bringToolTabsForward(source);
    return true;
}

bool applyLabels(QuestionSource& source, const LabelTable& labels, std::string& error)
{
    auto expand = [&](std::string& text, const std::string& where) {
        std::string out;
        if (!labels.expand(text, out, error, source.number)) {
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
        for (SceneStatement& statement : frame.scene) {
            for (std::string& words : statement.words)
                if (!expand(words, where))
                    return false;
            // An option may name a gallery's choice by its cell ("style={menu_Table\btn_10_26_0105}").
            for (auto& [key, value] : statement.options)
                if (!expand(value, where))
                    return false;
        }
    }
    return true;
}

namespace {

bool sameStatement(const SceneStatement& a, const SceneStatement& b)
{
    return a.kind == b.kind && a.name == b.name && a.rect == b.rect && a.point == b.point && a.options == b.options &&
           a.words == b.words;
}

bool sameStatements(const std::vector<SceneStatement>& a, const std::vector<SceneStatement>& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), sameStatement);
}

bool marksSelection(const SceneStatement& s)
{
    return s.kind == "highlight" || s.kind == "handles" || s.kind == "caret";
}

// What the program shows of the presentation, its window and the dialog window over it, selections, drop
// guides and the ribbon's tab left out.
std::vector<SceneStatement> shownState(const Scene& scene)
{
    std::vector<SceneStatement> shown;
    for (SceneStatement s : scene.slide) {
        if (marksSelection(s) || s.kind == "dashed" || s.kind == "box" || s.kind == "ribbon")
            continue;
        dropSelectionMarks(s);
        s.options.erase("picked");
        shown.push_back(s);
    }
    // A dialog window's controls and texts: what a window the learner works in (a clip organizer, a folder)
    // shows of the result.
    for (const SceneStatement& s : scene.window)
        if (s.kind != "caption")
            shown.push_back(s);
    return shown;
}

// What is selected: handles, highlighted text, the objects marked selected, the slides picked.
std::vector<SceneStatement> selectionState(const Scene& scene)
{
    std::vector<SceneStatement> marks;
    for (const SceneStatement& s : scene.slide) {
        if (marksSelection(s)) {
            marks.push_back(s);
        } else if (s.flag("selected") || s.flag("editing") || !s.option("picked").empty()) {
            SceneStatement mark;
            mark.kind = s.kind;
            mark.name = s.name;
            mark.options["picked"] = s.option("picked");
            mark.options["editing"] = s.option("editing");
            mark.options["cells"] = s.option("cells");
            marks.push_back(mark);
        }
    }
    return marks;
}

std::vector<SceneStatement> documentState(const Scene& scene)
{
    std::vector<SceneStatement> named;
    std::copy_if(scene.slide.begin(), scene.slide.end(), std::back_inserter(named),
                 [](const SceneStatement& s) { return s.kind == "document"; });
    return named;
}

// The screen a frame shows: the program window, the desktop, a show, the sheet, and the dialog over it.
std::string screenOf(const SourceFrame& frame)
{
    std::string screen = frame.screen + (frame.sheet ? " sheet" : "") + (frame.desktop ? " desktop" : "");
    if (frame.window)
        screen += " window " + frame.windowTitle;
    return screen;
}

}  // namespace

std::string resultProblem(const QuestionSource& source)
{
    if (source.frames.size() < 2 || source.resultShown == "none")
        return {};
    Scene first, finish;
    applyStatements(first, source.frames.front().scene, false);
    finish = first;
    for (std::size_t i = 1; i < source.frames.size(); ++i)
        applyStatements(finish, source.frames[i].scene, source.frames[i].keepWindow);
    if (source.resultShown == "title") {
        if (sameStatements(documentState(first), documentState(finish)))
            return "\"result title\", but the title bar names the same document as on the first frame: name the file "
                   "saved or opened with \"document NAME\"";
        return {};
    }
    if (source.resultShown == "selection") {
        if (sameStatements(selectionState(first), selectionState(finish)))
            return "\"result selection\", but the finish frame selects what the first frame did";
        return {};
    }
    if (sameStatements(shownState(first), shownState(finish)) && screenOf(source.frames.front()) == screenOf(source.frames.back()))
        return "the finish frame shows no result of the requirement: its slide and window are as the first frame's. "
               "Draw the result with the scene's statements, or say where else it shows (\"result title|selection\") "
               "or why nothing shows it (\"result none REASON\")";
    return {};
}

bool changesSlideObject(const QuestionSource& source, std::size_t k)
{
    if (k == 0 || k >= source.frames.size())
        return false;
    const SourceFrame &before = source.frames[k - 1], &after = source.frames[k];
    // Only the program window's slide, with no dialog over it that may hide the change.
    if (!screenOf(before).empty() || !screenOf(after).empty())
        return false;
    Scene earlier;
    for (std::size_t i = 0; i < k; ++i)
        applyStatements(earlier, source.frames[i].scene, source.frames[i].keepWindow);
    Scene later = earlier;
    applyStatements(later, after.scene, after.keepWindow);
    const auto objects = [](const Scene& scene) {
        static const std::set<std::string> kinds { "table", "chart", "shape", "picture", "clipart", "wordart",
                                                   "smartart", "textbox", "line", "equation", "typed" };
        std::vector<SceneStatement> drawn;
        for (SceneStatement s : scene.slide)
            if (kinds.contains(s.kind)) {
                dropSelectionMarks(s);
                s.options.erase("picked");
                drawn.push_back(s);
            }
        return drawn;
    };
    return !sameStatements(objects(earlier), objects(later));
}

namespace {

// The slide's own objects as a scene holds them, what marks a selection left out.
std::vector<SceneStatement> slideContentOf(const Scene& scene)
{
    std::vector<SceneStatement> content;
    for (SceneStatement s : scene.slide)
        if (isSlideContent(s) || s.option("scope") == "all") {
            dropSelectionMarks(s);
            content.push_back(s);
        }
    return content;
}

int slideCountOf(const Scene& scene)
{
    for (const SceneStatement& s : scene.slide)
        if (s.kind == "slides")
            return std::max(1, s.number("count", int(s.words.size())));
    return 3;  // the presentation the program window shows unless a source says otherwise
}

// Whether `now` is `before` with parts added to it: the same object at the same place, every option it had
// kept as it was, new options beside them.
bool gainsParts(const SceneStatement& now, const SceneStatement& before)
{
    if (now.kind != before.kind || now.name != before.name || now.rect != before.rect || now.point != before.point ||
        now.words != before.words || now.options.size() <= before.options.size())
        return false;
    return std::all_of(before.options.begin(), before.options.end(), [&](const auto& option) {
        const auto kept = now.options.find(option.first);
        return kept != now.options.end() && kept->second == option.second;
    });
}

bool isNewDocumentName(const std::string& name)
{
    static const std::string kNew = "演示文稿";
    return name.size() > kNew.size() && name.starts_with(kNew) &&
           name.find_first_not_of("0123456789", kNew.size()) == std::string::npos;
}

}  // namespace

std::vector<std::string> checkStateAcrossSteps(const QuestionSource& source, const std::vector<Scene>& scenes)
{
    std::vector<std::string> problems;
    const auto problem = [&](std::size_t k, const std::string& what) {
        problems.push_back("frame " + std::to_string(k + 1) + ": " + what);
    };
    for (std::size_t k = 1; k < source.frames.size() && k < scenes.size(); ++k) {
        const SourceFrame &before = source.frames[k - 1], &after = source.frames[k];
        const bool programBefore = screenOf(before).empty(), programNow = after.screen.empty() || after.screen == "window";
        // A step may make an object, or add a part to one (a chart's trendline), and then ask about it in a
        // dialog (a sound's way of starting, an action button's settings, the trendline's name); what was on the
        // slide stays as it was until the dialog closes.
        if (programBefore && after.window && !after.desktop && !after.sheet && !after.under) {
            const std::vector<SceneStatement> now = slideContentOf(scenes[k]);
            for (const SceneStatement& s : slideContentOf(scenes[k - 1]))
                if (std::none_of(now.begin(), now.end(), [&](const SceneStatement& kept) { return sameStatement(kept, s) || gainsParts(kept, s); }))
                    problem(k, "the step opens a dialog, yet " + s.name + " changes under it: the slide shows what "
                               "the steps so far made until the dialog closes");
        }
        const bool started = (before.screen == "desktop" || before.desktop) && programNow && !after.desktop &&
                             !after.sheet && documentState(scenes[k]).empty();
        const std::vector<SceneStatement> named = documentState(scenes[k]);
        // The program window names its first presentation so before a source names it.
        const std::vector<SceneStatement> namedBefore = documentState(scenes[k - 1]);
        const std::string nameBefore = namedBefore.empty() ? "演示文稿1" : namedBefore.front().words.front();
        const bool madeNew = !named.empty() && isNewDocumentName(named.front().words.front()) &&
                             named.front().words.front() != nameBefore;
        const SceneStatement* pane = nullptr;
        for (const SceneStatement& s : scenes[k].slide)
            if (s.kind == "slides")
                pane = &s;
        if ((started || madeNew) && slideCountOf(scenes[k]) != 1 && !(pane && pane->flag("photos")))
            problem(k, "a new presentation shows " + std::to_string(slideCountOf(scenes[k])) +
                           " slides (the status bar counts them): it has one until a step adds more");
    }
    return problems;
}

CRect hintBoxOnScreen(const SourceFrame& frame)
{
    // The source gives the box as x, y, width, height.
    const CRect box = fittedHintBox(frame.hintBox.value_or(defaultHintBox(frame)), frame.methods, kStatusBarTop);
    return CRect(CPoint(box.left, box.top), CSize(box.right, box.bottom));
}

CRect hintBoxHoldingLines(const SourceFrame& frame, int width)
{
    CRect box = frame.hintBox.value_or(defaultHintBox(frame));
    if (width > 0)
        box.right = width;
    box.bottom = 0;
    box = fittedHintBox(box, frame.methods, kStatusBarTop);
    return CRect(CPoint(box.left, box.top), CSize(box.right, box.bottom));
}

std::string frameScript(const QuestionSource& source)
{
    std::ostringstream ini;
    ini << "[Course]\n";
    for (std::size_t i = 0; i < source.frames.size(); ++i) {
        const SourceFrame& frame = source.frames[i];
        const std::string k = std::to_string(i + 1);
        ini << "backG_" << k << '=' << backgroundName(int(i + 1)) << '\n';
        if (!frame.spots.empty()) {
            ini << "focus_" << k << '=';
            for (const SourceSpot& spot : frame.spots)
                ini << "<(255,0,0)" << spot.label << ",4," << spot.rect.left << ',' << spot.rect.top << ','
                    << spot.rect.right << ',' << spot.rect.bottom << '>';
            ini << '\n';
        }
        const auto writeOpening = [&](const std::string& name, const std::optional<dialogs::DialogOpening>& opening) {
            if (!opening)
                return;
            ini << name << '_' << k << '=' << dialogs::openingHead(*opening) << '\n';
            ini << name << '_' << k << "_LC=" << opening->state.size() << '\n';
            for (std::size_t m = 0; m < opening->state.size(); ++m)
                ini << name << '_' << k << "_LINE_" << m + 1 << '=' << dialogs::scriptLine(dialogs::statementText(opening->state[m])) << '\n';
        };
        writeOpening("LIVE", frame.liveDialog);
        writeOpening("PANE", frame.livePane);
        if (frame.methods.empty())
            continue;
        const CRect box = hintBoxOnScreen(frame);
        ini << "TISHI_" << k << '=' << box.left << ',' << box.top << ',' << box.Width() << ',' << box.Height() << '\n';
        ini << "TISHI_" << k << "_LC=" << frame.methods.size() << '\n';
        for (std::size_t m = 0; m < frame.methods.size(); ++m)
            ini << "TISHI_" << k << "_LINE_" << m + 1 << "=(255,0,0)," << frame.methods[m] << '\n';
    }
    return ini.str();
}

bool expandAction(const QuestionSource& source, int frame, const std::string& action, std::string& script,
                  std::string& error, const KeepsWith& keepsWith)
{
    if (frame < 1 || frame > int(source.frames.size())) {
        error = "no frame " + std::to_string(frame);
        return false;
    }
    StepWriter step(source, frame, lastPointer(script), keepsWith);
    if (!step.expand(action, error))
        return false;
    script += step.lines();
    return true;
}

std::vector<Scene> scenesOf(const QuestionSource& source)
{
    std::vector<Scene> scenes;
    Scene scene;
    for (const SourceFrame& frame : source.frames) {
        applyStatements(scene, frame.scene, frame.keepWindow);
        scenes.push_back(scene);
    }
    showSlidesBeforeTheyAreVisited(scenes);
    return scenes;
}

}  // namespace coursegen
