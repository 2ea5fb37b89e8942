/*
 * Tests what a frame's drawing recorded, a list of named rectangles in the order they were drawn,
 * against rules for the window round the slide, and words each breach as a line of text. The three
 * public checks run independently and share no state; an empty list means nothing was found.
 * Things are looked up by exact name, so a part renamed where it is drawn must be renamed here
 * too. Order matters as well: a later entry lies over an earlier one, which is how the place check
 * tells what covers a point.
 */
#include "WindowPartsCheck.h"

#include "SceneDrawing.h"
#include "WindowParts.h"

#include <QStyle>
#include <QApplication>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

namespace coursegen {

namespace {

// Gives the first statement of that kind, or null. The pointer leads into the scene's own list, so
// it must not outlive the scene.
const SceneStatement* statementOf(const Scene& scene, const std::string& kind)
{
    for (const SceneStatement& s : scene.slide)
        if (s.kind == kind)
            return &s;
    return nullptr;
}

// A CRect's right and bottom lie one past its last pixel, hence the 1 taken off: left 10 and right
// 20 read "x 10..19".
std::string placeOf(const CRect& r)
{
    return "x " + std::to_string(r.left) + ".." + std::to_string(r.right - 1) + ", y " + std::to_string(r.top) + ".." +
           std::to_string(r.bottom - 1);
}

// The kinds where the learner first takes hold of something. Places of other kinds are passed over
// by checkPlacesOnTheSlide, so a new kind that begins on the slide has to be added here.
bool watchesTheSlide(JudgedPlace::Kind kind)
{
    using Kind = JudgedPlace::Kind;
    return kind == Kind::Spot || kind == Kind::Press || kind == Kind::Trigger || kind == Kind::DragFrom ||
           kind == Kind::BandFrom || kind == Kind::DrawFrom;
}

// The earliest entry of that name wins where several share it; null means it was not drawn.
const DrawnThing* drawnAs(const std::vector<DrawnThing>& drawn, const std::string& what)
{
    const auto found = std::find_if(drawn.begin(), drawn.end(), [&](const DrawnThing& thing) { return thing.what == what; });
    return found == drawn.end() ? nullptr : &*found;
}

// QRect's right() and bottom() already name the last pixel, so unlike placeOf nothing is taken
// off.
std::string rectText(const QRect& r)
{
    return "x " + std::to_string(r.left()) + ".." + std::to_string(r.right()) + ", y " + std::to_string(r.top()) + ".." +
           std::to_string(r.bottom());
}

// One axis of the view and the page along it: where each starts and how long it is.
struct Along {
    int viewStart, viewLength, pageStart, pageLength;
    // Ends are exclusive, one past the last pixel, so a difference of two edges is a gap in whole
    // pixels.
    int viewEnd() const { return viewStart + viewLength; }
    int pageEnd() const { return pageStart + pageLength; }
    // An exact fit counts as fitting. checkSlideView also decides by this whether a horizontal
    // scroll bar belongs there.
    bool fits() const { return pageLength + 2 * kPageMargin <= viewLength; }
};

// The page on the view's grey along one axis: with its margin on both sides where it fits, else the view
// within the page and its margin.
std::optional<std::string> marginProblem(const Along& a, const char* axis)
{
    // With a margin of 10, a page of 480 just fits a view of 500 and must then start exactly 10 px
    // in; a smaller page may stand off centre as long as each side keeps its 10.
    if (a.fits()) {
        if (a.pageStart - a.viewStart < kPageMargin || a.viewEnd() - a.pageEnd() < kPageMargin)
            return std::string("the page fits the view ") + axis + " without its margin of grey on both sides (" +
                   std::to_string(a.pageStart - a.viewStart) + " and " + std::to_string(a.viewEnd() - a.pageEnd()) + " px)";
        return std::nullopt;
    }
    // A page too large may be scrolled until its margin shows, no further: with a margin of 10 and
    // the page starting at 100, the view may start at 90 but not at 89.
    if (a.viewStart < a.pageStart - kPageMargin || a.viewEnd() > a.pageEnd() + kPageMargin)
        return std::string("the page is larger than the view ") + axis + " yet the view shows grey beyond its margin";
    return std::nullopt;
}

// Where the style lays a thumb on a track for a scroll bar over `total` with `page` of it in view from
// `position`: its start and length along the track.
std::pair<int, int> thumbOnTrack(int trackStart, int trackLength, int total, int page, int position)
{
    // The style's least length keeps a thumb from shrinking away over a long whole, and the
    // track's length caps it on a short one. `total` divides, so it must not be zero.
    const int least = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarSliderMin);
    const int length = std::min(trackLength, std::max(least, int(std::lround(double(trackLength) * page / total))));
    // The thumb travels over what the track leaves free, so the last position brings its end to
    // the track's end. A track of 100 from 10, a total of 400, a page of 100 and a position of 100
    // give a length of 25 (if the style allows it) and a start of 10 + 75 * 100 / 300 = 35. With
    // nothing to scroll the range is not divided by, and the thumb stays at the start.
    const int range = total - page;
    const int start = range > 0 ? trackStart + int(std::lround(double(trackLength - length) * position / range)) : trackStart;
    return {start, length};
}

// A scroll bar's thumb against the part of the whole in view: a few pixels of rounding either way.
std::optional<std::string> thumbProblem(const std::vector<DrawnThing>& drawn, const std::string& bar, bool vertical, int total,
                                        int page, int position)
{
    const DrawnThing* track = drawnAs(drawn, bar);
    const DrawnThing* thumb = drawnAs(drawn, bar + "'s thumb");
    // Cutting four characters drops the leading "the ", so bar names passed in must begin with it.
    if (!track || !thumb)
        return "the view shows no " + bar.substr(4) + (track ? "'s thumb" : "");
    const QRect& r = track->rect;
    // The arrow buttons at both ends are taken as square, as long as the bar is thick, but at most
    // half the bar each, so the track's length cannot fall below zero. A vertical bar 17 wide and
    // 200 high leaves a track of 166.
    const int arrow = vertical ? std::min(r.width(), r.height() / 2) : std::min(r.height(), r.width() / 2);
    const int trackStart = (vertical ? r.top() : r.left()) + arrow;
    const int trackLength = (vertical ? r.height() : r.width()) - 2 * arrow;
    const auto [start, length] = thumbOnTrack(trackStart, trackLength, total, page, position);
    const int shownStart = vertical ? thumb->rect.top() : thumb->rect.left();
    const int shownLength = vertical ? thumb->rect.height() : thumb->rect.width();
    constexpr int kRounding = 3;
    if (std::abs(shownStart - start) > kRounding || std::abs(shownLength - length) > kRounding)
        return bar.substr(4) + "'s thumb stands at " + rectText(thumb->rect) + " where the part in view puts it " +
               std::to_string(length) + " px long from " + std::to_string(start);
    return std::nullopt;
}

// Something of the slide drawn at a point, whether the view shows it there or not: what the slide view records
// between itself and its page.
const DrawnThing* slideThingUnder(const std::vector<DrawnThing>& drawn, const QPoint& point)
{
    // Relies on the slide's things being recorded after the view and before the page. Without a
    // view the loop does not run and the answer is null; the first match is the one drawn lowest.
    const auto view = std::find_if(drawn.begin(), drawn.end(), [](const DrawnThing& thing) { return thing.what == "the slide view"; });
    for (auto it = view; it != drawn.end() && it->what != "the page"; ++it)
        if (!it->backdrop && it->what != "the page's shadow" && it->rect.contains(point))
            return &*it;
    return nullptr;
}

}  // namespace

std::vector<std::string> checkSlideView(const Scene& scene, const std::vector<DrawnThing>& drawn)
{
    const DrawnThing* viewDrawn = drawnAs(drawn, "the slide view");
    // A scene without a slide view has nothing to judge here, which is not a problem in itself.
    if (!viewDrawn)
        return {};
    const QRect view = viewDrawn->rect;
    const DrawnThing* pageDrawn = drawnAs(drawn, "the page");
    // Every later measure is taken from the page, so the check ends here without one.
    if (!pageDrawn)
        return {"the slide view shows no page"};
    const QRect page = pageDrawn->rect;
    std::vector<std::string> problems;
    const DrawnThing* shadow = drawnAs(drawn, "the page's shadow");
    // How far the shadow is shifted from the page. It must have the page's size and fall 2 to 6 px
    // both right and down.
    const QPoint fall = shadow ? shadow->rect.topLeft() - page.topLeft() : QPoint();
    if (!shadow || shadow->rect.size() != page.size() || fall.x() < 2 || fall.y() < 2 || fall.x() > 6 || fall.y() > 6)
        problems.push_back("the page casts no shadow right of it and below it");
    const Along across { view.left(), view.width(), page.left(), page.width() };
    const Along down { view.top(), view.height(), page.top(), page.height() };
    for (const auto& problem : {marginProblem(across, "across"), marginProblem(down, "down")})
        if (problem)
            problems.push_back(*problem);
    // The vertical bar spans all slides laid one after another, `run` pixels apiece, and `current`
    // counts from 1. With a run of 500, the second slide scrolled down by 40 stands at 540.
    const auto [count, current] = slidesOf(scene);
    const int run = slideRun(view, page);
    if (auto problem = thumbProblem(drawn, "the slide view's scroll bar", true, count * run, view.height(),
                                    (current - 1) * run + scrolledDown(view, page)))
        problems.push_back(*problem);
    const bool wide = !across.fits();
    const bool barShown = drawnAs(drawn, "the slide view's horizontal scroll bar") != nullptr;
    if (wide && !barShown)
        problems.push_back("the page is wider than the view and the view shows no horizontal scroll bar");
    else if (!wide && barShown)
        problems.push_back("the view shows a horizontal scroll bar beside a page it holds across");
    else if (wide) {
        // Across, the whole is one page with both margins, and the position counts from the left
        // margin's outer edge. With a margin of 10, a page of 1000 starting 200 left of the view
        // gives a whole of 1020 and a position of 210.
        const int whole = page.width() + 2 * kPageMargin;
        if (auto problem = thumbProblem(drawn, "the slide view's horizontal scroll bar", false, whole, view.width(),
                                        view.left() - (page.left() - kPageMargin)))
            problems.push_back(*problem);
    }
    // A missing notes pane passes here; checkWindowParts reports it for the views that need one.
    if (const DrawnThing* notes = drawnAs(drawn, "the notes pane"); notes && notes->rect.height() < notesLeastHeight())
        problems.push_back("the notes pane is " + std::to_string(notes->rect.height()) + " px high, less than two lines (" +
                           std::to_string(notesLeastHeight()) + " px)");
    return problems;
}

std::vector<std::string> checkWindowParts(const Scene& scene, const std::vector<DrawnThing>& drawn)
{
    const SceneStatement* view = statementOf(scene, "view");
    // A scene that names no view counts as the normal one.
    const std::string name = view && !view->words.empty() ? view->words.front() : "normal";
    // The program's windows arranged side by side show each window cut down; with no presentation open the
    // window shows nothing of one; print preview is a window of its own.
    if (statementOf(scene, "windows") || name == "closed" || (name == "page" && (view->flag("print") || view->number("handouts", 0) > 0)))
        return {};
    std::vector<std::string> parts;
    // The task bar stands over the status bar.
    if (!statementOf(scene, "taskbar"))
        parts.push_back("the zoom slider");
    // The outline view always needs the pane's tabs, the normal view only while its slide pane has
    // any width. The master view is held to neither tabs nor notes pane.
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
    // A part counts as shown if it was recorded at all, even where something drawn later covers
    // it.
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
        // Only the middle is judged, so a place that merely overlaps the workspace or the notes
        // pane at its edge passes.
        const QPoint middle = qrectOf(place.rect).center();
        // The topmost backdrop there: the slide, a pane or a window drawn over the view, or the view itself.
        const auto top = std::find_if(drawn.rbegin(), drawn.rend(),
                                      [&](const DrawnThing& thing) { return thing.backdrop && thing.rect.contains(middle); });
        // Any other topmost backdrop, such as the slide or a dialog over it, passes. Under the
        // notes pane a place is refused only if something of the slide lies there, since otherwise
        // it may be meant for the pane itself.
        if (top != drawn.rend() && top->what == "the slide view")
            problems.push_back("judge row " + std::to_string(place.row) + "'s " + kindName(place.kind) + " at " +
                               placeOf(place.rect) + " lies on the workspace beside the slide, where the view shows no slide");
        else if (top != drawn.rend() && top->what == "the notes pane")
            if (const DrawnThing* hidden = slideThingUnder(drawn, middle))
                problems.push_back("judge row " + std::to_string(place.row) + "'s " + kindName(place.kind) + " at " +
                                   placeOf(place.rect) + " lies under the notes pane, over " + hidden->what + " of the slide");
    }
    return problems;
}

}  // namespace coursegen
