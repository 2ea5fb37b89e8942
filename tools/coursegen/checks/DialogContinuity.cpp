#include "DialogContinuity.h"

#include "FrameScreens.h"

#include <QString>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <tuple>

namespace coursegen {

namespace {

// A statement known by its words: the same words anywhere in the window are the same thing.
bool named(const std::string& kind)
{
    return kind == "text" || kind == "caption" || kind == "radio" || kind == "check" || kind == "button" ||
           kind == "group" || kind == "icon";
}

// Words alone stand for nothing a control could take the place of.
bool wordsOnly(const std::string& kind)
{
    return kind == "text" || kind == "caption";
}

std::string kindName(const std::string& kind)
{
    static const std::map<std::string, std::string> names {
        {"text", "the words"},   {"caption", "the caption"}, {"button", "the button"},   {"field", "the box"},
        {"list", "the list"},    {"radio", "the radio button"}, {"check", "the check box"}, {"group", "the group"},
        {"tabs", "the tabs"},    {"gallery", "the gallery"}, {"icon", "the icon"},       {"files", "the file list"},
        {"grid", "the grid"},    {"slot", "the slot"},       {"control", "the control"},  {"scroll", "the scroll bar"},
    };
    const auto found = names.find(kind);
    return found == names.end() ? "the " + kind : found->second;
}

// A statement written at a point (words, a box to tick) as the small square its mark takes.
constexpr int kPointSide = 13;

struct Shown {
    std::string kind;
    std::string words;  // empty: known by its place
    CRect rect;
    bool live { false };
};

struct ShownWindow {
    std::string title;
    CRect rect;
    std::vector<Shown> things;
};

CRect extentOf(const SceneStatement& s)
{
    if (s.rect)
        return *s.rect;
    return CRect(s.point->x, s.point->y, s.point->x + kPointSide, s.point->y + kPointSide);
}

bool nearCorners(const CRect& a, const CRect& b)
{
    return std::abs(a.left - b.left) <= kSamePlaceReach && std::abs(a.top - b.top) <= kSamePlaceReach;
}

long long areaOf(const CRect& r)
{
    return r.IsRectEmpty() ? 0 : (long long)r.Width() * r.Height();
}

// The same place: corners together, or the two mostly covering each other (a drawn box, the control in
// it); a thing inside a larger one (a button in a group) is not its place.
bool samePlace(const CRect& a, const CRect& b)
{
    if (nearCorners(a, b))
        return true;
    CRect common;
    if (!common.IntersectRect(a, b))
        return false;
    return 2 * areaOf(common) >= std::max(areaOf(a), areaOf(b));
}

bool within(const CRect& inner, const CRect& outer)
{
    return outer.PtInRect(inner.TopLeft()) && outer.PtInRect(CPoint(inner.right - 1, inner.bottom - 1));
}

// How many times larger than what it holds a box may be and still be its place rather than a region of
// the window.
constexpr int kHolderShare = 10;

// Whether `outer` is the place of the smaller `inner`: it holds it, and is not a whole region around it.
bool holds(const CRect& outer, const CRect& inner)
{
    CRect reach = outer;
    reach.InflateRect(kSamePlaceReach, kSamePlaceReach);
    return within(inner, reach) && areaOf(outer) <= kHolderShare * std::max(1LL, areaOf(inner));
}

bool showsAgain(const Shown& earlier, const std::vector<Shown>& later)
{
    return std::any_of(later.begin(), later.end(), [&](const Shown& thing) {
        if (!earlier.words.empty() && thing.words == earlier.words)
            return true;
        // A component's face drawn over the screenshot (a menu bar, a tool bar) shows what the screenshot
        // draws of it on other frames, and the other way round.
        if (thing.kind == "panel" && within(earlier.rect, thing.rect))
            return true;
        if (earlier.kind == "panel" && within(thing.rect, earlier.rect))
            return true;
        // The class's control and the small box drawn where it stands on other frames (an edit box on a
        // slot, the words typed into an edit box) are one place, the one inside the other.
        if (earlier.live != thing.live && !wordsOnly(earlier.kind) &&
            (holds(earlier.rect, thing.rect) || holds(thing.rect, earlier.rect)))
            return true;
        if (!samePlace(earlier.rect, thing.rect))
            return false;
        return !wordsOnly(earlier.kind) || !thing.words.empty();
    });
}

// Whether the frame's own statements say the window's thing went: it removes it, or turns the page of the
// window it stood on.
bool saidGone(const Shown& thing, const ShownWindow& window, const SourceFrame& frame)
{
    return std::any_of(frame.scene.begin(), frame.scene.end(), [&](const SceneStatement& s) {
        if (!removesFromWindow(s) || !window.rect.PtInRect(extentOf(s).TopLeft()))
            return false;
        if (s.kind == "page")
            return s.rect->PtInRect(thing.rect.TopLeft());
        return s.words.front() == thing.kind && nearCorners(thing.rect, extentOf(s));
    });
}

// A pane's thing a dialog of the frame stands over is hidden, not gone.
bool underDialog(const Shown& thing, const ShownWindow& window, const SourceFrame& frame)
{
    return frame.window && window.rect != *frame.window && frame.window->PtInRect(thing.rect.TopLeft());
}

// Whether a thing the window showed before is gone from it on this frame with no word of the frame's.
bool lost(const Shown& thing, const ShownWindow& window, const SourceFrame& frame)
{
    return !showsAgain(thing, window.things) && !saidGone(thing, window, frame) && !underDialog(thing, window, frame);
}

// Whether the frame turns a page of the window where the thing stands.
bool pageTurnedAt(const Shown& thing, const ShownWindow& window, const SourceFrame& frame)
{
    return std::any_of(frame.scene.begin(), frame.scene.end(), [&](const SceneStatement& s) {
        return s.kind == "page" && window.rect.PtInRect(s.rect->TopLeft()) && s.rect->PtInRect(thing.rect.TopLeft());
    });
}

// Whether a control the window shows now was not there before, with no word of the frame's: a dialog's row
// of buttons (打开 beside 取消) stands whole from its first frame, not with a button springing up on the step
// that uses it, and a box to tick or a radio button is the dialog's from its first frame too, unless the
// frame turns a page where it stands. (A button alone in a new place may come with a step: a palette
// opened, a bar under the pointer.)
bool gained(const Shown& thing, const ShownWindow& before, const ShownWindow& window, const SourceFrame& frame)
{
    const bool box = thing.kind == "check" || thing.kind == "radio";
    if ((thing.kind != "button" && !box) || showsAgain(thing, before.things))
        return false;
    const bool joinsRow = box || std::any_of(before.things.begin(), before.things.end(), [&](const Shown& other) {
        return other.kind == "button" && std::abs(other.rect.top - thing.rect.top) <= kSamePlaceReach &&
               std::abs(other.rect.Height() - thing.rect.Height()) <= kSamePlaceReach;
    });
    return joinsRow && !pageTurnedAt(thing, window, frame);
}

std::vector<ShownWindow> windowsOn(const SourceFrame& frame, const Scene& scene, const std::vector<LiveThing>& live)
{
    std::vector<ShownWindow> windows;
    // The dialog stands over any pane: what lies on both is the dialog's.
    if (frame.window)
        windows.push_back({frame.windowTitle, *frame.window, {}});
    // A task pane shows in the program window, not over the desktop, a show or the spreadsheet.
    const bool programWindow = (frame.screen.empty() || frame.screen == "window") && !frame.desktop && !frame.sheet;
    for (const SceneStatement& s : scene.slide)
        if (programWindow && s.kind == "pane" && s.rect)
            windows.push_back({"the pane " + s.words.front(), *s.rect, {}});
    const auto owner = [&](const CRect& r) -> ShownWindow* {
        for (ShownWindow& window : windows)
            if (window.rect.PtInRect(r.TopLeft()))
                return &window;
        return nullptr;
    };
    for (const SceneStatement& s : scene.window)
        if (ShownWindow* window = owner(extentOf(s)))
            // A definition's box may leave its words to a text of its own beside it: such a box has none.
            window->things.push_back({s.kind, named(s.kind) && !s.words.empty() ? s.words.front() : std::string(), extentOf(s)});
    for (const LiveThing& thing : live)
        if (ShownWindow* window = owner(thing.rect))
            window->things.push_back({thing.kind, {}, thing.rect, true});
    return windows;
}

std::string describe(const Shown& thing)
{
    std::string text = (thing.live ? "the class's " + kindName(thing.kind).substr(4) : kindName(thing.kind));
    if (!thing.words.empty())
        text += " \"" + thing.words + "\"";
    return text + " at " + std::to_string(thing.rect.left) + "," + std::to_string(thing.rect.top);
}

}  // namespace

std::vector<std::string> checkDialogContinuity(const QuestionSource& source, const std::vector<Scene>& scenes,
                                               const std::vector<std::vector<LiveThing>>& live)
{
    std::vector<std::string> problems;
    // Each window as the last frame that showed it left it, by title and place.
    std::map<std::tuple<std::string, int, int, int, int>, std::pair<int, ShownWindow>> last;
    for (std::size_t k = 0; k < source.frames.size() && k < scenes.size(); ++k) {
        const SourceFrame& frame = source.frames[k];
        static const std::vector<LiveThing> kNone;
        for (ShownWindow& window : windowsOn(frame, scenes[k], k < live.size() ? live[k] : kNone)) {
            const auto key = std::make_tuple(window.title, window.rect.left, window.rect.top, window.rect.right,
                                             window.rect.bottom);
            if (const auto before = last.find(key); before != last.end()) {
                const std::string since = std::to_string(before->second.first);
                for (const Shown& thing : before->second.second.things)
                    if (lost(thing, window, frame))
                        problems.push_back("frame " + std::to_string(k + 1) + ": " + window.title + " lost " +
                                           describe(thing) + " it showed on frame " + since +
                                           " (no \"remove\" or \"page\" says it went)");
                // A pane's thing a dialog stood over on that frame was hidden there, and shows again.
                const SourceFrame& then = source.frames[std::size_t(before->second.first - 1)];
                for (const Shown& thing : window.things)
                    if (gained(thing, before->second.second, window, frame) && !underDialog(thing, window, then))
                        problems.push_back("frame " + std::to_string(k + 1) + ": " + window.title + " gained " +
                                           describe(thing) + ", not on frame " + since +
                                           (thing.kind == "button" ? " (a dialog's row of buttons stands whole from its first frame;"
                                                                       : " (a dialog's boxes to tick stand from its first frame;") +
                                           " no \"page\" turns there)");
            }
            last[key] = {int(k + 1), std::move(window)};
        }
    }
    return problems;
}

std::vector<std::string> checkChildWindows(const QuestionSource& source)
{
    std::vector<std::string> problems;
    const auto sameWindow = [](const SourceFrame& a, const SourceFrame& b) {
        return a.window && b.window && a.windowTitle == b.windowTitle && nearCorners(*a.window, *b.window);
    };
    const std::size_t count = source.frames.size();
    for (std::size_t back = 2; back < count; ++back) {
        const SourceFrame& returned = source.frames[back];
        // The window it returns to: the last one before it, every frame since showing a dialog of its own.
        std::size_t opener = back;
        for (std::size_t k = back; k-- > 0 && source.frames[k].window;)
            if (sameWindow(source.frames[k], returned)) {
                opener = k;
                break;
            }
        if (opener + 1 >= back)
            continue;
        for (std::size_t k = opener + 1; k < back; ++k)
            if (!sameWindow(source.frames[k], returned) && !source.frames[k].under)
                problems.push_back("frame " + std::to_string(k + 1) + ": " + source.frames[k].windowTitle +
                                   " stands alone, though " + returned.windowTitle + " of frame " +
                                   std::to_string(opener + 1) + ", which it opened from, comes back on frame " +
                                   std::to_string(back + 1) + " (a child window keeps it beneath: \"screen child\")");
    }
    return problems;
}

namespace {

// The caption's name without its access key and colon: "颜色(C)：" reads "颜色".
std::string captionName(std::string words)
{
    for (const std::string colon : {"：", ":"})
        if (words.ends_with(colon))
            words.erase(words.size() - colon.size());
    if (words.size() >= 3 && words.back() == ')' && words[words.size() - 3] == '(')
        words.erase(words.size() - 3);
    return words;
}

// Whether the caption names a colour a box holds; a gradient's preset colours are a gallery of samples.
bool namesAColour(const std::string& caption)
{
    const std::string name = captionName(caption);
    return name.ends_with("颜色") && !name.starts_with("预设");
}

// The words left of the box on its row, the nearest first.
const SceneStatement* captionOf(const CRect& box, const std::vector<SceneStatement>& window)
{
    const SceneStatement* nearest = nullptr;
    for (const SceneStatement& s : window)
        if (s.kind == "text" && s.point && !s.words.empty() && s.point->x < box.left && s.point->y >= box.top - 6 &&
            s.point->y < box.bottom && (!nearest || s.point->x > nearest->point->x))
            nearest = &s;
    return nearest;
}

}  // namespace

std::vector<std::string> checkColourBoxes(const QuestionSource& source, const std::vector<Scene>& scenes)
{
    std::vector<std::string> problems;
    for (std::size_t k = 0; k < source.frames.size() && k < scenes.size(); ++k)
        for (const SceneStatement& s : source.frames[k].scene) {
            if (s.kind != "field" || !s.rect || !s.flag("drop") || s.flag("swatch") || !s.words.empty())
                continue;
            const SceneStatement* caption = captionOf(*s.rect, scenes[k].window);
            if (caption && namesAColour(caption->words.front()))
                problems.push_back("frame " + std::to_string(k + 1) + ": the " + caption->words.front() + " box at " +
                                   std::to_string(s.rect->left) + "," + std::to_string(s.rect->top) +
                                   " shows no colour (a colour box: \"field L,T,R,B COLOUR drop swatch\", 黑色 until "
                                   "one is picked)");
        }
    return problems;
}

std::optional<std::string> colourHeldAt(const Scene& scene, const CRect& place)
{
    for (const SceneStatement& s : scene.window) {
        if (!s.rect || !samePlace(*s.rect, place))
            continue;
        if (s.kind == "field" && s.flag("swatch"))
            return s.words.empty() ? std::string() : s.words.front();
        // A dialog's colour button the class lays as its own picture ("button … swatch=COLOUR").
        if (s.kind == "button" && !s.option("swatch").empty())
            return s.option("swatch");
    }
    return std::nullopt;
}

std::vector<std::string> checkValueBoxes(const std::vector<FrameSurvey>& surveys)
{
    std::vector<std::string> problems;
    for (std::size_t k = 0; k < surveys.size(); ++k) {
        for (const LiveControl& box : surveys[k].controls)
            if (box.textCut)
                problems.push_back("frame " + std::to_string(k + 1) + ": the class's edit box at " + std::to_string(box.rect.left) +
                                   "," + std::to_string(box.rect.top) + " (" + std::to_string(box.rect.Width()) +
                                   " px wide) cuts its value \"" + box.text + "\": widen it to its text");
        // A box laid for a single character (an equation's symbol typed in its place) is the class's own
        // narrow place for it: noted, as the source cannot widen it.
        for (const TypedBox& box : surveys[k].typedBoxes)
            if (box.cut)
                problems.push_back(std::string(QString::fromStdString(box.text).size() == 1 ? kNotePrefix : "") + "frame " +
                                   std::to_string(k + 1) + ": the class's edit box at " + std::to_string(box.rect.left) +
                                   "," + std::to_string(box.rect.top) + " (" + std::to_string(box.rect.Width()) + " x " +
                                   std::to_string(box.rect.Height()) + " px) cannot show what the step types, \"" + box.text +
                                   "\", whole in its font");
    }
    return problems;
}

std::vector<std::string> checkTypedWords(const QuestionSource& source, const std::vector<FrameSurvey>& surveys)
{
    const auto laysBoxAt = [&](std::size_t k, const CRect& place) {
        return k < surveys.size() && std::ranges::any_of(surveys[k].controls, [&](const LiveControl& control) {
                   return control.kind == LiveControl::Kind::Edit && control.rect == place;
               });
    };
    std::vector<std::string> problems;
    for (std::size_t k = 0; k < source.frames.size(); ++k)
        for (const SceneStatement& s : source.frames[k].scene)
            if (s.kind == "typed" && s.rect && !laysBoxAt(k, *s.rect) && !(k > 0 && laysBoxAt(k - 1, *s.rect)))
                problems.push_back("frame " + std::to_string(k + 1) + ": " + s.name + " at " + placeText(*s.rect) +
                                   " is no edit box the class lays on this frame or the one "
                                   "before: its words would jump as the box opens or closes");
    return problems;
}

}  // namespace coursegen
