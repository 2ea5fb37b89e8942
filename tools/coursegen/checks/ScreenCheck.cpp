// Whether a frame's screenshot shows something at every place its judges watch, and a caption beside every
// box to tick and button to choose that the class lays on it.
#include "FrameScreens.h"
#include "DialogLook.h"
#include "HintOutlines.h"

#include <algorithm>
#include <optional>
#include <string>

namespace coursegen {

namespace {

// A backdrop (the slide, a window's face) stands for a place only where the place means "anywhere on it".
constexpr double kAnywhereShare = 0.4;
// How far a point-like place (where a band starts) may lie outside what it starts on.
constexpr int kPointReach = 6;
// How far right of a box to tick its caption may begin.
constexpr int kCaptionReach = 40;
// How far the ink of words outside a box to fill in stays from its edge.
constexpr int kWordsClearOfBox = 1;

// Whether a list or gallery drawn from the thing numbered `from` on stands over a point: a drop-down opened
// over the boxes below it.
bool openedOver(const std::vector<DrawnThing>& drawn, std::size_t from, const QPoint& point)
{
    for (std::size_t k = from; k < drawn.size(); ++k)
        if ((drawn[k].what == "a gallery" || drawn[k].what == "a list") && drawn[k].rect.contains(point))
            return true;
    return false;
}

// Whether a window or task pane drawn from the thing numbered `from` on stands over any of the rectangle:
// words partly under one lie beneath it, not beside the boxes it shows.
bool underWindowOrPane(const std::vector<DrawnThing>& drawn, std::size_t from, const QRect& rect)
{
    for (std::size_t k = from; k < drawn.size(); ++k)
        if (drawn[k].backdrop && (drawn[k].what == "the window" || drawn[k].what.rfind("window ", 0) == 0 ||
                                  drawn[k].what == "the task pane") &&
            drawn[k].rect.intersects(rect))
            return true;
    return false;
}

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

// How far the edges of a place taken for one drawn item may stand from the item's.
constexpr int kEdgeSlack = 8;
// The share of each of a place and an item that the other covers when the two are taken for one.
constexpr double kOneItemShare = 0.8;

// A press area or hot spot that covers nearly all of a drawn item, and the item nearly all of it, is that
// item's place: where the item reaches past it, the learner is refused on the item's own edge (a border
// clicked, a placeholder taken, a list row's end), unless another judged place takes that edge (the row's
// drop arrow). A margin round the item is no harm.
std::string edgesApart(const JudgedPlace& place, const QRect& rect, const DrawnThing& thing, const std::vector<JudgedPlace>& places)
{
    const double both = area(rect.intersected(thing.rect));
    if (thing.backdrop || both < kOneItemShare * area(rect) || both < kOneItemShare * area(thing.rect))
        return {};
    const QRect& item = thing.rect;
    // The item's strips beyond the place, each as deep as it reaches out.
    const QRect strips[] {
        QRect(QPoint(item.left(), item.top()), QPoint(rect.left() - 1, item.bottom())),
        QRect(QPoint(rect.right() + 1, item.top()), QPoint(item.right(), item.bottom())),
        QRect(QPoint(item.left(), item.top()), QPoint(item.right(), rect.top() - 1)),
        QRect(QPoint(item.left(), rect.bottom() + 1), QPoint(item.right(), item.bottom())),
    };
    int outside = 0;
    for (const QRect& strip : strips) {
        const int depth = std::min(strip.width(), strip.height());
        const bool taken = std::any_of(places.begin(), places.end(), [&](const JudgedPlace& other) {
            return &other != &place && qrectOf(other.rect).contains(strip.center());
        });
        if (!strip.isEmpty() && depth > kEdgeSlack && !taken)
            outside = std::max(outside, depth);
    }
    if (outside == 0)
        return {};
    return placeText(place) + " is " + thing.what + " drawn at x " + std::to_string(item.left()) + ".." +
           std::to_string(item.right()) + ", y " + std::to_string(item.top()) + ".." + std::to_string(item.bottom()) +
           " but for an edge " + std::to_string(outside) + " px outside it";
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
        if (place.kind == JudgedPlace::Kind::Spot || place.kind == JudgedPlace::Kind::Press)
            for (const DrawnThing& thing : drawn)
                if (const std::string apart = edgesApart(place, rect, thing, survey.places); !apart.empty())
                    problems.push_back(apart);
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

std::vector<std::string> checkWordsClearOfBoxes(const std::vector<DrawnThing>& drawn, const std::vector<DrawnWords>& words,
                                                const std::vector<LiveControl>& controls, int ribbonBottom)
{
    // The boxes the learner fills in, as the screen shows them: the boxes drawn and not covered since by a
    // window or an opened drop-down, and the class's edit and drop-down boxes, which stand over the
    // screenshot (the frame drawn round an edit box is its edge, not room its words keep clear of).
    struct Box {
        QRect rect;
        bool classes;
    };
    std::vector<Box> boxes;
    for (std::size_t k = 0; k < drawn.size(); ++k)
        // A box a pixel or two thin is a rule drawn with it (a fraction's bar), which words may meet.
        if (drawn[k].what == "a box" && std::min(drawn[k].rect.width(), drawn[k].rect.height()) > platform::look::kRuleThickness && !hiddenByWindow(drawn, k + 1, drawn[k].rect.center()) &&
            !openedOver(drawn, k + 1, drawn[k].rect.center()))
            boxes.push_back({drawn[k].rect, false});
    for (const LiveControl& control : controls)
        if (control.kind == LiveControl::Kind::Combo || control.kind == LiveControl::Kind::Edit)
            boxes.push_back({qrectOf(control.rect), true});
    // The words of a box to tick or a button to choose that the class lays: both places are the class's.
    const auto captionOfClassBox = [&](const QRect& ink) {
        return std::any_of(controls.begin(), controls.end(), [&](const LiveControl& control) {
            const QRect box = qrectOf(control.rect);
            return (control.kind == LiveControl::Kind::Check || control.kind == LiveControl::Kind::Radio) &&
                   ink.left() >= box.right() && ink.left() <= box.right() + kCaptionReach && ink.top() <= box.bottom() &&
                   ink.bottom() >= box.top();
        });
    };
    // Words between two boxes, one above and one below, whose gap is too low for them: the places leave them
    // no room. The class's boxes stand where its judge puts them, and a box drawn on another frame of the same
    // dialog stands where the class's own stood, so that the dialog holds still: neither can move apart.
    const auto noRoomBetweenBoxes = [&](const QRect& ink) {
        std::optional<int> above, below;  // the foot of the nearest box above, the head of the nearest below
        for (const Box& b : boxes) {
            if (b.rect.left() > ink.right() || b.rect.right() < ink.left())
                continue;
            if (b.rect.bottom() < ink.center().y())
                above = std::max(above.value_or(b.rect.bottom()), b.rect.bottom());
            else if (b.rect.top() > ink.center().y())
                below = std::min(below.value_or(b.rect.top()), b.rect.top());
        }
        return above && below && *below - *above - 1 < ink.height() + 2 * (kWordsClearOfBox + 1);
    };
    std::vector<std::string> problems;
    for (const DrawnWords& w : words) {
        if (w.ink.isEmpty() || w.ink.top() <= ribbonBottom || underWindowOrPane(drawn, w.thingsBefore, w.ink))
            continue;
        for (const Box& box : boxes) {
            // Words mostly inside a box are what it holds, or what it covers as the learner edits them.
            const QRect& r = box.rect;
            if (r.top() <= ribbonBottom || r.contains(w.ink.center()) ||
                !r.adjusted(-kWordsClearOfBox, -kWordsClearOfBox, kWordsClearOfBox, kWordsClearOfBox).intersects(w.ink))
                continue;
            const bool held = (box.classes && captionOfClassBox(w.ink)) || noRoomBetweenBoxes(w.ink);
            const std::string problem = std::string(held ? kNotePrefix : "") + "the words \"" +
                                        w.words.toStdString() + "\" at x " + std::to_string(w.ink.left()) + ".." +
                                        std::to_string(w.ink.right()) + ", y " + std::to_string(w.ink.top()) + ".." +
                                        std::to_string(w.ink.bottom()) + " touch the box at x " + std::to_string(r.left()) + ".." +
                                        std::to_string(r.right()) + ", y " + std::to_string(r.top()) + ".." + std::to_string(r.bottom());
            if (std::find(problems.begin(), problems.end(), problem) == problems.end())
                problems.push_back(problem);
        }
    }
    return problems;
}

std::vector<std::string> checkBoxHeights(const std::vector<DrawnThing>& drawn, const std::vector<LiveControl>& controls)
{
    // The faces the learner sees: the boxes drawn, and the drop-down boxes the class lays live, whose style
    // draws the face inside the window (an edit laid live is drawn round by the screen, "an edit box").
    std::vector<QRect> faces;
    for (const DrawnThing& thing : drawn)
        if (thing.what == "a box" || thing.what == "an edit box")
            faces.push_back(thing.rect);
    for (const LiveControl& control : controls)
        if (control.kind == LiveControl::Kind::Combo)
            faces.push_back(platform::look::boxFace(qrectOf(control.rect), true));
    std::vector<std::string> problems;
    for (const QRect& face : faces) {
        // A rule drawn as a thin box, and a box of several lines, are not one-line boxes.
        const bool oneLine = std::min(face.width(), face.height()) > platform::look::kRuleThickness && !platform::look::linesAtTop(face.height(), platform::look::dialogFont());
        if (oneLine && face.height() != platform::look::kBoxHeight)
            problems.push_back("the box at " + std::to_string(face.left()) + "," + std::to_string(face.top()) + " is " +
                               std::to_string(face.height()) + " px tall, every one-line box " +
                               std::to_string(platform::look::kBoxHeight));
    }
    return problems;
}

std::vector<std::string> checkSelectedText(const std::vector<DrawnThing>& drawn, const std::vector<DrawnWords>& words)
{
    std::vector<std::string> problems;
    for (const DrawnThing& thing : drawn)
        if (thing.what == "selected text" && std::none_of(words.begin(), words.end(), [&](const DrawnWords& shown) {
                return shown.ink.intersects(thing.rect);
            }))
            problems.push_back("the selected text at x " + std::to_string(thing.rect.left()) + ".." +
                               std::to_string(thing.rect.right()) + ", y " + std::to_string(thing.rect.top()) + ".." +
                               std::to_string(thing.rect.bottom()) + " lights no words");
    return problems;
}

std::vector<std::string> checkNamesLeftToTips(const std::vector<DrawnThing>& drawn, const std::vector<DrawnWords>& words)
{
    const auto plain = [](QString text) { return text.remove(QLatin1Char(' ')); };
    std::vector<std::string> problems;
    for (const DrawnThing& thing : drawn) {
        if (thing.name.empty())
            continue;
        const QString name = plain(QString::fromStdString(thing.name));
        for (const DrawnWords& shown : words)
            if (thing.rect.contains(shown.ink.center()) && plain(shown.words) == name)
                problems.push_back("\"" + thing.name + "\" is printed on " + thing.what + " at x " + std::to_string(thing.rect.left()) +
                                   ".." + std::to_string(thing.rect.right()) + ", y " + std::to_string(thing.rect.top()) + ".." +
                                   std::to_string(thing.rect.bottom()) + ", which its tip names on hover: show the picture alone");
    }
    return problems;
}

}  // namespace coursegen
