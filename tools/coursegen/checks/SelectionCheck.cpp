#include "SelectionCheck.h"

#include "HintOutlines.h"
#include "SceneDrawing.h"

#include <algorithm>
#include <optional>

namespace coursegen {

namespace {

// How far an outline's sides may stand from an object's and still go round that object.
constexpr int kOutlineReach = 8;
// How far the caret or selected words may stand outside the box whose text they are in (its inner margin
// is narrower than a line's height).
constexpr int kTextReach = 6;

std::string frameText(std::size_t k)
{
    return "frame " + std::to_string(k + 1) + ": ";
}

std::string placeText(const QRect& r)
{
    return std::to_string(r.left()) + "," + std::to_string(r.top()) + "," + std::to_string(r.right() + 1) + "," +
           std::to_string(r.bottom() + 1);
}

bool inNormalView(const Scene& scene)
{
    for (const SceneStatement& s : scene.slide)
        if (s.kind == "view" && !s.words.empty())
            return s.words.front() == "normal";
    return true;
}

// The frame shows the program window with its slide (a dialog over it or not).
bool showsTheSlide(const SourceFrame& frame, const Scene& scene)
{
    return !frame.sheet && !frame.desktop && frame.screen != "desktop" && frame.screen != "show" && inNormalView(scene);
}

bool goesRound(const QRect& outline, const QRect& box)
{
    return std::abs(outline.left() - box.left()) <= kOutlineReach && std::abs(outline.top() - box.top()) <= kOutlineReach &&
           std::abs(outline.right() - box.right()) <= kOutlineReach &&
           std::abs(outline.bottom() - box.bottom()) <= kOutlineReach;
}

bool isSelected(const SceneStatement& s)
{
    return s.flag("selected") || s.flag("editing");
}

// "selected X" or "editing X" naming nothing the slide holds.
void checkNamedObjects(const SourceFrame& frame, const Scene& scene, std::size_t k, std::vector<std::string>& problems)
{
    for (const SceneStatement& statement : frame.scene) {
        if ((statement.kind != "selected" && statement.kind != "editing") || statement.words.front() == "none")
            continue;
        const std::string& target = statement.words.front();
        if (std::none_of(scene.slide.begin(), scene.slide.end(), [&](const SceneStatement& s) { return s.name == target; }))
            problems.push_back(frameText(k) + "\"" + statement.kind + " " + target +
                               "\" names nothing the slide holds, so no handles show");
    }
}

// A selected thing that has no box for handles: a line of words, a drop guide, a placeholder the layout lacks.
void checkBoxes(const Scene& scene, std::size_t k, std::vector<std::string>& problems)
{
    for (const SceneStatement& s : scene.slide) {
        if (!isSelected(s))
            continue;
        if (s.kind == "line" || s.kind == "dashed")
            problems.push_back(frameText(k) + s.name + " is selected, but a " + s.kind +
                               " has no box for handles: select the box that holds it (\"box L,T,R,B\")");
        else if (isSelectable(s.kind) && !objectBox(scene, s))
            problems.push_back(frameText(k) + s.name + " is selected, but the layout has no such placeholder to show handles on");
    }
}

// Text is edited in one object alone: the click that puts the caret in it lets every other go.
void checkOneEdited(const Scene& scene, std::size_t k, std::vector<std::string>& problems)
{
    const std::vector<Selection> selection = selectionOf(scene);
    const auto edited = std::find_if(selection.begin(), selection.end(), [](const Selection& s) { return s.how == Selecting::Text; });
    if (edited != selection.end() && selection.size() > 1) {
        const Selection& other = edited == selection.begin() ? selection[1] : selection.front();
        problems.push_back(frameText(k) + edited->object->name + "'s text is edited while " + other.object->name +
                           " stays selected: let it go (\"editing KIND#NAME\" does)");
    }
}

// The caret and selected words stand in the object whose text is being edited (a table's cells in the
// table), which brings its marks and tools.
void checkTextMarks(const Scene& scene, std::size_t k, std::vector<std::string>& problems)
{
    // The boxes whose text is edited (a table's, selected whole or not, when its cells are).
    std::vector<std::pair<std::string, QRect>> edited;
    for (const Selection& selected : selectionOf(scene))
        if (selected.how == Selecting::Text || selected.object->kind == "table")
            if (const std::optional<QRect> box = objectBox(scene, *selected.object))
                edited.emplace_back(selected.object->name, *box);
    const QRect canvas = slideCanvasBeside(scene);
    for (const SceneStatement& s : scene.slide) {
        if (s.kind != "caret" && s.kind != "highlight")
            continue;
        const QRect mark = s.kind == "caret" ? QRect(s.point->x, s.point->y, 2, s.number("h", 24)) : qrectOf(*s.rect);
        if (!canvas.contains(mark.center()) || besideTheSlide(scene, mark))
            continue;
        if (std::any_of(edited.begin(), edited.end(), [&](const auto& box) {
                return box.second.adjusted(-kTextReach, -kTextReach, kTextReach, kTextReach).contains(mark.center());
            }))
            continue;
        const std::string what = s.kind == "caret" ? "the caret at " + std::to_string(s.point->x) + "," + std::to_string(s.point->y)
                                                   : "the selected words at " + placeText(mark);
        problems.push_back(frameText(k) + what + " stand in no object whose text is being edited" +
                           (edited.empty() ? "" : " (" + edited.front().first + " is)") +
                           ": say which with \"editing KIND#NAME\", so that its frame and tools show");
    }
}

// Outlines standing round an object on their own: a dashed frame or handles round its box (its own marks show
// whether it is selected), a shape framing a graphic's shapes, a frame an option gives it. An empty
// placeholder's prompt ("only=editing") stands in the dotted frame the program gives every empty placeholder.
void checkOutlines(const Scene& scene, std::size_t k, std::vector<std::string>& problems)
{
    for (const SceneStatement& mark : scene.slide) {
        if (mark.kind == "dashed" || (mark.kind == "handles" && mark.option("of").empty())) {
            for (const SceneStatement& s : scene.slide) {
                const bool prompt = s.option("only") == "editing";
                const std::optional<QRect> box = isSelectable(s.kind) && !prompt ? objectBox(scene, s) : std::nullopt;
                if (!box || !mark.rect || !goesRound(qrectOf(*mark.rect), *box))
                    continue;
                problems.push_back(frameText(k) + "the " + mark.name + " at " + placeText(qrectOf(*mark.rect)) + " goes round " +
                                   s.name + (isSelected(s) ? ", whose own marks show it selected: take it away"
                                                           : ", which nothing selects: an object shows no outline unless selected"));
                break;
            }
        }
        if (isSelectable(mark.kind) && !mark.option("frame").empty())
            problems.push_back(frameText(k) + mark.name + " carries \"frame=\": an object shows no outline unless selected");
        if (mark.kind == "shape" && mark.words.empty() && mark.option("part").empty() && mark.rect)
            for (const SceneStatement& part : scene.slide)
                if (!part.option("part").empty() && part.rect && qrectOf(*mark.rect).contains(qrectOf(*part.rect))) {
                    problems.push_back(frameText(k) + mark.name + " frames the shapes of a " + part.option("part") +
                                       " graphic: a graphic shows its frame only while selected (a \"box\" holds its place)");
                    break;
                }
    }
}

}  // namespace

bool besideTheSlide(const Scene& scene, const QRect& place)
{
    return std::any_of(scene.slide.begin(), scene.slide.end(), [&](const SceneStatement& s) {
        return (s.kind == "notes" || s.kind == "pane" || s.kind == "listbox" || s.kind == "worksheet") && s.rect &&
               qrectOf(*s.rect).contains(place.center());
    });
}

std::vector<std::string> checkSelections(const QuestionSource& source, const std::vector<Scene>& scenes)
{
    std::vector<std::string> problems, before;
    for (std::size_t k = 0; k < source.frames.size() && k < scenes.size(); ++k) {
        std::vector<std::string> found;
        checkNamedObjects(source.frames[k], scenes[k], k, found);
        checkBoxes(scenes[k], k, found);
        checkOneEdited(scenes[k], k, found);
        if (showsTheSlide(source.frames[k], scenes[k])) {
            checkTextMarks(scenes[k], k, found);
            checkOutlines(scenes[k], k, found);
        }
        // A fault the slide keeps from one frame to the next is told on the first frame that shows it.
        std::vector<std::string> unframed;
        for (const std::string& problem : found) {
            unframed.push_back(problem.substr(frameText(k).size()));
            if (std::find(before.begin(), before.end(), unframed.back()) == before.end())
                problems.push_back(problem);
        }
        before = std::move(unframed);
    }
    return problems;
}

}  // namespace coursegen
