#include "StillDialogs.h"

#include "HintOutlines.h"
#include "HintOutlines.h"

#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace coursegen {

namespace {

// A place wider and higher than this share of the screen is a press anywhere on the slide, not a place
// of a dialog the step changes.
constexpr long long kLargePlaceShare = 4;
// Differing pixels this close together make one place of the problem.
constexpr int kStillCell = 4;
// How far a window's shadow reaches round it.
constexpr int kShadow = 8;
// How far a step's press reaches around the place it watches: a button pressed there is lit to its edge.
constexpr int kActedMargin = 2;
// How far a thing a statement shows reaches past the place it names: its frame or its shadow.
constexpr int kStatedMargin = 2;

struct StillWindow {
    std::string title;
    CRect rect;                 // where the source states it
    CRect drawn;                // where it stands on the screen, its title bar grown clear of what it holds
    std::size_t drawnOn { 0 };  // the frame whose statements draw it: its own, or the one it stays from beneath a child
};

// The dialog windows a frame shows, the front one first: its own, then each it was opened from.
std::vector<StillWindow> stillWindowsOf(const QuestionSource& source, const std::vector<ShownFrame>& frames, std::size_t k)
{
    std::vector<StillWindow> windows;
    for (std::optional<std::size_t> at = k; at && *at < source.frames.size() && source.frames[*at].window;
         at = source.frames[*at].under) {
        const CRect stated = *source.frames[*at].window;
        const CRect drawn = *at < frames.size() ? frames[*at].dialog.value_or(stated) : stated;
        windows.push_back({source.frames[*at].windowTitle, stated, drawn, *at});
    }
    return windows;
}

bool sameStillWindow(const StillWindow& a, const StillWindow& b)
{
    return a.title == b.title && a.rect == b.rect;
}

QRect stillRect(const CRect& r)
{
    return qrectOf(r);
}

// Where a statement shows its thing, as near as its words tell: a point statement's words run right of it
// (a caption stands before or after its control).
QRect statementExtent(const SceneStatement& s)
{
    if (s.rect)
        return stillRect(*s.rect);
    if (!s.point)
        return {};
    const QString words = s.words.empty() ? QString() : QString::fromStdString(s.words.front());
    const int pixels = s.number("px", ScreenPainter::kSmallestReadable);
    const int width = ScreenPainter::widthOf(words, pixels, s.flag("bold"));
    const QPoint at(s.point->x, s.point->y);
    if (s.kind == "caption")
        return QRect(at.x() - width - 12, at.y() - 6, 2 * width + 80, pixels + 20);
    if (s.kind == "tabs") {
        // A row of tabs, each its words and their margins wide (as WindowDrawing's drawTabs sets them).
        int all = 0;
        for (const std::string& tab : s.words)
            all += ScreenPainter::widthOf(QString::fromStdString(tab), ScreenPainter::kSmallestReadable) + 16;
        return QRect(at.x(), at.y(), all, 24);
    }
    if (s.kind == "check" || s.kind == "radio")
        return QRect(at.x() - 2, at.y() - 6, width + 30, pixels + 14);
    return QRect(at.x() - 2, at.y() - 2, width + 6, pixels + 10);
}

// The pane beside a SmartArt gallery that shows its chosen layout ("preview=L,T,R,B"): a gallery stated
// anew shows another choice there too.
QRect previewOf(const SceneStatement& s)
{
    CRect pane;
    if (s.kind != "gallery" ||
        std::sscanf(s.option("preview").c_str(), "%d,%d,%d,%d", &pane.left, &pane.top, &pane.right, &pane.bottom) != 4)
        return {};
    return stillRect(pane);
}

bool cornersNear(const SceneStatement& a, const SceneStatement& b)
{
    const CRect pa = a.place(), pb = b.place();
    return std::abs(pa.left - pb.left) <= kSamePlaceReach && std::abs(pa.top - pb.top) <= kSamePlaceReach;
}

bool statesAlready(const std::vector<SceneStatement>& statements, const SceneStatement& s)
{
    return std::find(statements.begin(), statements.end(), s) != statements.end();
}

// Whether a "remove KIND X,Y" statement says the thing `was` went.
bool removes(const SceneStatement& remove, const SceneStatement& was)
{
    return remove.kind == "remove" && remove.point && !remove.words.empty() && was.kind == remove.words.front() &&
           std::abs(was.place().left - remove.point->x) <= kSamePlaceReach && std::abs(was.place().top - remove.point->y) <= kSamePlaceReach;
}

// Where the statements drawing a window on the next frame (`after`, and that frame's own `next` when the
// window is its own) say it shows something else than the frame before did (`before`).
std::vector<QRect> stillStatedChanges(const SourceFrame* next, const Scene& before, const Scene& after)
{
    std::vector<QRect> places;
    const auto stated = [&](const QRect& r) { places.push_back(r.adjusted(-kStatedMargin, -kStatedMargin, kStatedMargin, kStatedMargin)); };
    for (const SceneStatement& now : after.window) {
        if (statesAlready(before.window, now))
            continue;
        for (const SceneStatement& was : before.window)
            if (was.kind == now.kind && cornersNear(was, now) && !statesAlready(after.window, was))
                for (const SceneStatement* changed : {&was, &now}) {
                    stated(statementExtent(*changed));
                    if (const QRect preview = previewOf(*changed); !preview.isEmpty())
                        stated(preview);
                }
    }
    for (const SceneStatement& s : next ? next->scene : std::vector<SceneStatement> {}) {
        if (s.kind == "page" && s.rect)
            stated(stillRect(*s.rect));
        for (const SceneStatement& was : before.window)
            if (removes(s, was))
                stated(statementExtent(was));
    }
    return places;
}

bool overlapsAny(const QRect& r, const std::vector<CRect>& places)
{
    return std::any_of(places.begin(), places.end(), [&](const CRect& place) { return r.intersects(stillRect(place)); });
}

// Where the statements drawing a window on the next frame show a thing the frame before did not state at all,
// or no longer show one it stated: what the step's choice brings or takes away. A thing over a control the class lays (`laid`) is left out: the
// class draws there on both frames.
std::vector<QRect> stillShownByStep(const SourceFrame& next, const Scene& before, const Scene& after, const std::vector<CRect>& laid)
{
    std::vector<QRect> places;
    // A thing the next frame says went is gone: a thing of its words elsewhere is another (a picture fill's
    // 透明度 in place of a colour's).
    const auto saidGone = [&](const SceneStatement& was) {
        return std::any_of(next.scene.begin(), next.scene.end(), [&](const SceneStatement& s) { return removes(s, was); });
    };
    // A thing is new to a frame that states nothing of its kind near its corner, nor the same thing elsewhere
    // (that is the thing moved, which no step explains).
    const auto newTo = [&](const SceneStatement& s, const std::vector<SceneStatement>& others) {
        return std::none_of(others.begin(), others.end(), [&](const SceneStatement& other) {
            return other.kind == s.kind && (cornersNear(other, s) || (!s.words.empty() && other.words == s.words && !saidGone(other)));
        });
    };
    for (const auto& [from, to] : {std::pair {&after.window, &before.window}, std::pair {&before.window, &after.window}})
        for (const SceneStatement& s : *from) {
            const QRect extent = statementExtent(s);
            if (!extent.isEmpty() && newTo(s, *to) && !overlapsAny(extent, laid))
                places.push_back(extent.adjusted(-kStatedMargin, -kStatedMargin, kStatedMargin, kStatedMargin));
        }
    return places;
}

struct StillLaid {
    std::vector<CRect> same;     // laid alike on both frames
    std::vector<CRect> changed;  // laid on one frame only, or drawn otherwise on the next
};

StillLaid stillLaid(const std::vector<std::pair<CRect, QImage>>& before, const std::vector<std::pair<CRect, QImage>>& after)
{
    StillLaid laid;
    // A frame the class lays nothing on (the finish frame) shows nothing of the class's in its place: what
    // the other frame's controls showed, its statements must show alike.
    if (before.empty() || after.empty()) {
        for (const auto* looks : {&before, &after})
            for (const auto& [place, look] : *looks)
                laid.same.push_back(place);
        return laid;
    }
    const auto find = [](const std::vector<std::pair<CRect, QImage>>& looks, const CRect& place) {
        return std::find_if(looks.begin(), looks.end(), [&](const auto& look) { return look.first == place; });
    };
    // A control laid on one frame where the other lays one elsewhere over the same place has moved: that no
    // step explains.
    const auto movedFrom = [](const std::vector<std::pair<CRect, QImage>>& looks, const CRect& place) {
        return std::any_of(looks.begin(), looks.end(),
                           [&](const auto& look) { return look.first != place && stillRect(look.first).intersects(stillRect(place)); });
    };
    for (const auto& [place, look] : after) {
        const auto was = find(before, place);
        if (was != before.end())
            (was->second == look ? laid.same : laid.changed).push_back(place);
        else
            (movedFrom(before, place) ? laid.same : laid.changed).push_back(place);
    }
    for (const auto& [place, look] : before)
        if (find(after, place) == after.end())
            (movedFrom(after, place) ? laid.same : laid.changed).push_back(place);
    return laid;
}

struct StillDifference {
    QRect box;
    int pixels { 0 };
};

// The groups of pixels that differ by more than the tolerance within `region`, outside `excused`.
std::vector<StillDifference> stillDifferences(const QImage& a, const QImage& b, const QRect& region, const std::vector<QRect>& excused)
{
    const QRect area = region.intersected(a.rect()).intersected(b.rect());
    if (area.isEmpty())
        return {};
    QImage watched(area.size(), QImage::Format_Grayscale8);
    watched.fill(255);
    {
        QPainter painter(&watched);
        for (const QRect& r : excused)
            painter.fillRect(r.translated(-area.topLeft()), Qt::black);
    }
    const int cols = (area.width() + kStillCell - 1) / kStillCell, rows = (area.height() + kStillCell - 1) / kStillCell;
    std::vector<StillDifference> cells(std::size_t(cols * rows));
    for (int y = 0; y < area.height(); ++y) {
        const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(area.top() + y)) + area.left();
        const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(area.top() + y)) + area.left();
        const uchar* mask = watched.constScanLine(y);
        for (int x = 0; x < area.width(); ++x) {
            if (!mask[x] || pa[x] == pb[x])
                continue;
            const int change = std::max({std::abs(qRed(pa[x]) - qRed(pb[x])), std::abs(qGreen(pa[x]) - qGreen(pb[x])),
                                         std::abs(qBlue(pa[x]) - qBlue(pb[x]))});
            if (change <= kStillTolerance)
                continue;
            StillDifference& cell = cells[std::size_t((y / kStillCell) * cols + x / kStillCell)];
            const QRect pixel(area.left() + x, area.top() + y, 1, 1);
            cell.box = cell.box.isNull() ? pixel : cell.box.united(pixel);
            ++cell.pixels;
        }
    }
    // Cells that touch or lie one cell apart make one group: a word's strokes, a box's edges.
    std::vector<StillDifference> groups;
    std::vector<int> pending;
    for (int start = 0; start < cols * rows; ++start) {
        if (cells[std::size_t(start)].pixels == 0)
            continue;
        StillDifference group;
        pending.assign(1, start);
        while (!pending.empty()) {
            const int at = pending.back();
            pending.pop_back();
            StillDifference& cell = cells[std::size_t(at)];
            if (cell.pixels == 0)
                continue;
            group.box = group.box.isNull() ? cell.box : group.box.united(cell.box);
            group.pixels += cell.pixels;
            cell.pixels = 0;
            const int col = at % cols, row = at / cols;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    if (const int c = col + dx, r = row + dy; c >= 0 && c < cols && r >= 0 && r < rows &&
                                                              cells[std::size_t(r * cols + c)].pixels > 0)
                        pending.push_back(r * cols + c);
        }
        groups.push_back(group);
    }
    return groups;
}

std::string stillPlaceText(const QRect& r)
{
    return "x " + std::to_string(r.left()) + ".." + std::to_string(r.right()) + ", y " + std::to_string(r.top()) + ".." +
           std::to_string(r.bottom());
}

}  // namespace

ShownFrame shownFrame(const QImage& screen, const FrameSurvey& survey)
{
    ShownFrame shown;
    shown.image = screen.convertToFormat(QImage::Format_RGB32);
    {
        QPainter painter(&shown.image);
        for (const auto& [place, look] : survey.shownLooks)
            painter.drawImage(QPoint(place.left, place.top), look);
    }
    const long long screenArea = 1LL * screen.width() * screen.height();
    const auto acted = [&](CRect place) {
        if (kLargePlaceShare * place.Width() * place.Height() > screenArea)
            return;
        place.InflateRect(kActedMargin, kActedMargin);
        shown.acted.push_back(place);
    };
    for (const JudgedPlace& place : survey.places)
        acted(place.rect);
    for (const CRect& button : survey.judgedButtons)
        acted(button);
    for (const TypedBox& box : survey.typedBoxes)
        acted(box.rect);
    for (const CRect& control : survey.stepChanged)
        acted(control);
    for (const auto& [place, look] : survey.shownLooks)
        if (kLargePlaceShare * place.Width() * place.Height() <= screenArea)
            shown.laid.emplace_back(place, look);
    for (const CRect& face : survey.liveFaces)
        if (std::find(survey.liveButtons.begin(), survey.liveButtons.end(), face) == survey.liveButtons.end())
            shown.panels.push_back(face);
    return shown;
}

std::vector<std::string> checkDialogsHoldStill(const QuestionSource& source, const std::vector<Scene>& scenes,
                                               const std::vector<ShownFrame>& frames)
{
    std::vector<std::string> problems;
    const std::size_t count = std::min({source.frames.size(), scenes.size(), frames.size()});
    for (std::size_t k = 0; k + 1 < count; ++k) {
        const ShownFrame& before = frames[k];
        const ShownFrame& after = frames[k + 1];
        if (before.image.isNull() || after.image.isNull())
            continue;
        const std::vector<StillWindow> windowsBefore = stillWindowsOf(source, frames, k),
                                       windowsAfter = stillWindowsOf(source, frames, k + 1);
        std::vector<QRect> excused;
        for (const CRect& r : before.acted)
            excused.push_back(stillRect(r));
        for (const std::vector<CRect>* panels : {&before.panels, &after.panels})
            for (const CRect& r : *panels)
                excused.push_back(stillRect(r));
        for (std::size_t w = 0; w < windowsAfter.size(); ++w) {
            const StillWindow& window = windowsAfter[w];
            const auto was = std::find_if(windowsBefore.begin(), windowsBefore.end(),
                                          [&](const StillWindow& other) { return sameStillWindow(other, window); });
            if (was == windowsBefore.end() || was->drawnOn >= scenes.size() || window.drawnOn >= scenes.size())
                continue;
            // What stands over the window on either frame, with its shadow, is no part of it there.
            std::vector<QRect> hidden = excused;
            for (const QRect& r : stillStatedChanges(window.drawnOn == k + 1 ? &source.frames[k + 1] : nullptr,
                                                     scenes[was->drawnOn], scenes[window.drawnOn]))
                hidden.push_back(r);
            if (overlapsAny(stillRect(window.drawn), before.acted) && window.drawnOn == k + 1) {
                const StillLaid laid = stillLaid(before.laid, after.laid);
                for (const QRect& r : stillShownByStep(source.frames[k + 1], scenes[was->drawnOn], scenes[window.drawnOn], laid.same))
                    hidden.push_back(r);
                for (const CRect& r : laid.changed)
                    hidden.push_back(stillRect(r).adjusted(-kStatedMargin, -kStatedMargin, kStatedMargin, kStatedMargin));
            }
            const auto over = [&](const CRect& r) { hidden.push_back(stillRect(r).adjusted(-kShadow, -kShadow, kShadow, kShadow)); };
            for (std::size_t above = 0; above < w; ++above)
                over(windowsAfter[above].drawn);
            for (auto above = windowsBefore.begin(); above != was; ++above)
                over(above->drawn);
            // A dialog drawn at one place on one frame and another on the next has moved: all of it differs.
            const QRect compared = stillRect(window.drawn).united(stillRect(was->drawn));
            for (const StillDifference& d : stillDifferences(before.image, after.image, compared, hidden))
                problems.push_back("frames " + std::to_string(k + 1) + "-" + std::to_string(k + 2) + ": " + window.title +
                                   " differs at " + stillPlaceText(d.box) + " (" + std::to_string(d.pixels) +
                                   " pixels) where no step changes it: draw it there as the other frame shows it");
        }
    }
    return problems;
}

}  // namespace coursegen
