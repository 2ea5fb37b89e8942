#include "WindowPartsCheck.h"

#include "SceneDrawing.h"

#include <algorithm>

namespace coursegen {

namespace {

const SceneStatement* statementOf(const Scene& scene, const std::string& kind)
{
    for (const SceneStatement& s : scene.slide)
        if (s.kind == kind)
            return &s;
    return nullptr;
}

std::string placeOf(const CRect& r)
{
    return "x " + std::to_string(r.left) + ".." + std::to_string(r.right - 1) + ", y " + std::to_string(r.top) + ".." +
           std::to_string(r.bottom - 1);
}

bool watchesTheSlide(JudgedPlace::Kind kind)
{
    using Kind = JudgedPlace::Kind;
    return kind == Kind::Spot || kind == Kind::Press || kind == Kind::Trigger || kind == Kind::DragFrom ||
           kind == Kind::BandFrom || kind == Kind::DrawFrom;
}

}  // namespace

std::vector<std::string> checkWindowParts(const Scene& scene, const std::vector<DrawnThing>& drawn)
{
    const SceneStatement* view = statementOf(scene, "view");
    const std::string name = view && !view->words.empty() ? view->words.front() : "normal";
    // The program's windows arranged side by side show each window cut down; with no presentation open the
    // window shows nothing of one; print preview is a window of its own.
    if (statementOf(scene, "windows") || name == "closed" || (name == "page" && (view->flag("print") || view->number("handouts", 0) > 0)))
        return {};
    std::vector<std::string> parts;
    // The task bar stands over the status bar.
    if (!statementOf(scene, "taskbar"))
        parts.push_back("the zoom slider");
    if (name == "normal" || name == "outline") {
        if (name == "outline" || slidePaneWidth(scene) > 0)
            parts.push_back("the slide pane's tabs");
        parts.push_back("the notes pane");
    }
    if (name == "normal" || name == "outline" || name == "master") {
        parts.push_back("the slide view's scroll bar");
        parts.push_back("the previous-slide button");
        parts.push_back("the next-slide button");
    } else {
        parts.push_back("the view's scroll bar");
    }
    std::vector<std::string> problems;
    for (const std::string& part : parts)
        if (std::none_of(drawn.begin(), drawn.end(), [&](const DrawnThing& thing) { return thing.what == part; }))
            problems.push_back("the window shows no " + part.substr(4) + " in its " + name + " view");
    return problems;
}

std::vector<std::string> checkPlacesOnTheSlide(const FrameSurvey& survey, const std::vector<DrawnThing>& drawn)
{
    std::vector<std::string> problems;
    for (const JudgedPlace& place : survey.places) {
        if (!watchesTheSlide(place.kind))
            continue;
        const QPoint middle = qrectOf(place.rect).center();
        // The topmost backdrop there: the slide, a pane or a window drawn over the view, or the view itself.
        const auto top = std::find_if(drawn.rbegin(), drawn.rend(),
                                      [&](const DrawnThing& thing) { return thing.backdrop && thing.rect.contains(middle); });
        if (top != drawn.rend() && top->what == "the slide view")
            problems.push_back("judge row " + std::to_string(place.row) + "'s " + kindName(place.kind) + " at " +
                               placeOf(place.rect) + " lies on the workspace beside the slide, where the view shows no slide");
    }
    return problems;
}

}  // namespace coursegen
