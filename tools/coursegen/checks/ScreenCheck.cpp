// Whether a frame's screenshot shows something at every place its judges watch, and a caption beside every
// box to tick and button to choose that the class lays on it.
#include "FrameScreens.h"
#include "ScreenPainter.h"

#include <algorithm>
#include <string>

namespace coursegen {

namespace {

// A backdrop (the slide, a window's face) stands for a place only where the place means "anywhere on it".
constexpr double kAnywhereShare = 0.4;
// How far a point-like place (where a band starts) may lie outside what it starts on.
constexpr int kPointReach = 6;
// How far right of a box to tick its caption may begin.
constexpr int kCaptionReach = 40;

double area(const QRect& r)
{
    return r.isEmpty() ? 0.0 : double(r.width()) * r.height();
}

bool shows(const DrawnThing& thing, const QRect& place, JudgedPlace::Kind kind)
{
    const QPoint centre = place.center();
    // A shape is drawn from wherever the press lands near its start: the slide there is what it starts on.
    if (kind == JudgedPlace::Kind::DrawFrom)
        return thing.rect.contains(centre);
    if (thing.backdrop)
        return thing.rect.contains(centre) && area(place) >= kAnywhereShare * area(thing.rect);
    if (kind == JudgedPlace::Kind::BandFrom)
        return thing.rect.adjusted(-kPointReach, -kPointReach, kPointReach, kPointReach).contains(centre);
    // Where a band or a drag ends is a margin around the end of what it selects or the slot it drops in:
    // that end lies inside.
    if (kind == JudgedPlace::Kind::BandTo || kind == JudgedPlace::Kind::DragTo)
        return thing.rect.intersects(place);
    return thing.rect.contains(centre) || area(thing.rect.intersected(place)) >= 0.5 * area(place);
}

std::string placeText(const JudgedPlace& place)
{
    return "judge row " + std::to_string(place.row) + "'s " + kindName(place.kind) + " at x " +
           std::to_string(place.rect.left) + ".." + std::to_string(place.rect.right - 1) + ", y " +
           std::to_string(place.rect.top) + ".." + std::to_string(place.rect.bottom - 1);
}

bool hasCaption(const LiveControl& control, const std::vector<DrawnThing>& drawn)
{
    const QRect box = qrectOf(control.rect);
    return std::any_of(drawn.begin(), drawn.end(), [&](const DrawnThing& thing) {
        if (thing.what != "words" && thing.what != "a control's caption")
            return false;
        const bool beside = thing.rect.left() >= box.right() - 2 && thing.rect.left() <= box.right() + kCaptionReach;
        const bool level = thing.rect.top() <= box.bottom() && thing.rect.bottom() >= box.top();
        return beside && level;
    });
}

}  // namespace

std::vector<std::string> checkJudgedPlaces(const FrameSurvey& survey, const std::vector<DrawnThing>& drawn, int ribbonBottom)
{
    std::vector<std::string> problems;
    for (const JudgedPlace& place : survey.places) {
        if (place.kind == JudgedPlace::Kind::Control)
            continue;  // drawn with the control's own box below
        const QRect rect = qrectOf(place.rect);
        if (rect.bottom() <= ribbonBottom + 2)
            continue;  // the ribbon's own buttons
        const auto onFace = [&](const CRect& face) { return qrectOf(face).contains(rect.center()); };
        if (std::any_of(survey.liveFaces.begin(), survey.liveFaces.end(), onFace))
            continue;
        if (std::none_of(drawn.begin(), drawn.end(), [&](const DrawnThing& thing) { return shows(thing, rect, place.kind); }))
            problems.push_back(placeText(place) + " shows nothing there");
    }
    // A box on the ribbon stands on the ribbon's own item, which shows its words.
    for (const LiveControl& control : survey.controls)
        if ((control.kind == LiveControl::Kind::Check || control.kind == LiveControl::Kind::Radio) &&
            control.rect.bottom > ribbonBottom + 2 && !hasCaption(control, drawn))
            problems.push_back(std::string(control.kind == LiveControl::Kind::Check ? "the check box" : "the radio button") +
                               " at " + std::to_string(control.rect.left) + "," + std::to_string(control.rect.top) +
                               " has no caption beside it");
    return problems;
}

}  // namespace coursegen
