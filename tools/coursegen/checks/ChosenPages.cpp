#include "ChosenPages.h"

#include "WindowDrawing.h"

#include <algorithm>
#include <optional>

namespace coursegen {

namespace {

// The page's tab or list entry as the frame draws it chosen: a row of tabs or a list of the dialog whose
// selected entry names the page shown.
std::optional<CRect> chosenPageMark(const SourceFrame& frame)
{
    if (frame.dialog.empty() || frame.dialogPage.empty() || !frame.window)
        return std::nullopt;
    for (const SceneStatement& s : frame.scene) {
        if ((s.kind != "tabs" && s.kind != "list") || !frame.window->PtInRect(s.place().TopLeft()))
            continue;
        const int selected = s.number("sel", 0);
        if (selected < 1 || std::size_t(selected) > s.words.size() || s.words[std::size_t(selected - 1)] != frame.dialogPage)
            continue;
        const std::vector<QRect> places = s.kind == "tabs" ? dialogs::tabPlaces(s) : dialogs::listEntryPlaces(s);
        if (std::size_t(selected) > places.size())
            continue;
        const QRect& r = places[std::size_t(selected - 1)];
        return CRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
    }
    return std::nullopt;
}

// Most of the judged place lies on the mark: a hot spot drawn round the tab, not a large area it falls in.
bool standsOn(const CRect& judged, const CRect& mark)
{
    CRect common;
    if (!common.IntersectRect(judged, mark))
        return false;
    const long area = long(judged.Width()) * judged.Height();
    return area > 0 && 2 * long(common.Width()) * common.Height() >= area;
}

}  // namespace

std::vector<std::string> checkJudgedPagesUnchosen(const QuestionSource& source, const std::vector<FrameSurvey>& surveys)
{
    std::vector<std::string> problems;
    for (std::size_t k = 0; k < source.frames.size(); ++k) {
        const SourceFrame& frame = source.frames[k];
        const std::optional<CRect> mark = chosenPageMark(frame);
        if (!mark)
            continue;
        std::vector<CRect> judged;
        for (const SourceSpot& spot : frame.spots)
            judged.push_back(spot.rect);
        if (k < surveys.size()) {
            for (const JudgedPlace& place : surveys[k].places)
                if (place.kind == JudgedPlace::Kind::Spot || place.kind == JudgedPlace::Kind::Press)
                    judged.push_back(place.rect);
            judged.insert(judged.end(), surveys[k].judgedButtons.begin(), surveys[k].judgedButtons.end());
        }
        if (std::ranges::any_of(judged, [&](const CRect& place) { return standsOn(place, *mark); }))
            problems.push_back("frame " + std::to_string(k + 1) + ": the step clicks \"" + frame.dialogPage + "\" of " + frame.windowTitle +
                               ", which the frame draws already chosen: show the page the step before left the dialog on");
    }
    return problems;
}

}  // namespace coursegen
