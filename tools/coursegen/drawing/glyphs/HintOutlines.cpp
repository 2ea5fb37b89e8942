#include "HintOutlines.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace coursegen {

namespace {

// How far words stay clear of an outline they do not stand inside.
constexpr int kWordsClearance = 2;
// How far an item may reach past the rectangle of the outline that frames it: the stroke still surrounds it.
constexpr int kOutlineSlack = 2;
// How far an outline round a row reaches into the rows beside it: 3 px round its place, and its stroke's
// outer half.
constexpr int kRowMargin = 4;
// How far a thumbnail's outline may stand off its box: 3 px round a class's place and its stroke, and a pixel.
constexpr int kThumbnailReach = 6;

bool contains(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

std::string outlineText(const QRect& r)
{
    return "the hint's outline at x " + std::to_string(r.left()) + ".." + std::to_string(r.right()) + ", y " +
           std::to_string(r.top()) + ".." + std::to_string(r.bottom());
}

// Things a learner picks one of, which an outline must show whole: a list's or a file list's rows (their
// height: a row is one band across), thumbnails, gallery and grid cells, icons, a dialog's page tabs.
enum class Framed { No, Row, Whole };

Framed framedAs(const DrawnThing& thing)
{
    if (thing.what == "a list entry" || thing.what == "a file")
        return Framed::Row;
    static const char* const whole[] = {"slide thumbnail ", "a master thumbnail", "a gallery choice", "a grid cell", "an icon"};
    const bool picked = thing.what == "a tab" ||
                        std::any_of(std::begin(whole), std::end(whole), [&](const char* kind) { return thing.what.rfind(kind, 0) == 0; });
    return picked ? Framed::Whole : Framed::No;
}

std::optional<std::string> outlineCutsItem(const QRect& outline, const DrawnThing& thing)
{
    const Framed framed = framedAs(thing);
    if (framed == Framed::No)
        return std::nullopt;
    const QRect& item = thing.rect;
    const QRect held = outline.adjusted(-kOutlineSlack, -kOutlineSlack, kOutlineSlack, kOutlineSlack);
    if (framed == Framed::Row) {
        // A row the outline meets by more than the margin it keeps round its place is one it frames.
        const int shared = std::min(outline.bottom(), item.bottom()) - std::max(outline.top(), item.top()) + 1;
        const bool takes = outline.left() < item.right() && item.left() < outline.right() && shared > kRowMargin;
        if (takes && (item.top() < held.top() || item.bottom() > held.bottom()))
            return outlineText(outline) + " takes part of the height of " + thing.what + " at y " +
                   std::to_string(item.top()) + ".." + std::to_string(item.bottom());
        return std::nullopt;
    }
    // A thumbnail's outline is its box: one standing off it frames the gap beside it as well.
    const bool thumbnail = thing.what.find("thumbnail") != std::string::npos;
    const QRect reach = item.adjusted(-kThumbnailReach, -kThumbnailReach, kThumbnailReach, kThumbnailReach);
    if (outline.contains(item.center()) && (!held.contains(item) || (thumbnail && !reach.contains(outline))))
        return outlineText(outline) + " takes part of " + thing.what + " at x " + std::to_string(item.left()) + ".." +
               std::to_string(item.right()) + ", y " + std::to_string(item.top()) + ".." + std::to_string(item.bottom());
    return std::nullopt;
}

}  // namespace

// Whether a window drawn from the thing numbered `from` on stands over a point: what lay there is hidden.
bool hiddenByWindow(const std::vector<DrawnThing>& drawn, std::size_t from, const QPoint& point)
{
    for (std::size_t k = from; k < drawn.size(); ++k)
        if (drawn[k].backdrop && (drawn[k].what == "the window" || drawn[k].what.rfind("window ", 0) == 0) &&
            drawn[k].rect.contains(point))
            return true;
    return false;
}

bool outlineCutsWords(const QRect& outline, const QRect& ink)
{
    // The outline's stroke is 3 px wide, centred on its rectangle's edge; the words stand wholly inside it or
    // 2 px or more clear of it.
    const QRect nearStroke = outline.adjusted(-1 - kWordsClearance, -1 - kWordsClearance, 1 + kWordsClearance, 1 + kWordsClearance);
    const QRect inside = outline.adjusted(2, 2, -2, -2);
    return ink.intersects(nearStroke) && !inside.contains(ink);
}

std::vector<std::string> outlinesCuttingItems(const std::vector<CRect>& outlines, const std::vector<DrawnThing>& drawn)
{
    std::vector<std::string> problems;
    for (const CRect& place : outlines)
        for (std::size_t k = 0; k < drawn.size(); ++k)
            if (const auto cut = outlineCutsItem(qrectOf(place), drawn[k]);
                cut && !hiddenByWindow(drawn, k + 1, drawn[k].rect.center()) && !contains(problems, *cut))
                problems.push_back(*cut);
    return problems;
}

std::vector<std::string> outlinesCuttingWords(const std::vector<CRect>& outlines, const std::vector<DrawnWords>& words,
                                              const std::vector<DrawnThing>& drawn)
{
    std::vector<std::string> problems;
    for (const CRect& place : outlines)
        for (const DrawnWords& w : words)
            if (!w.ink.isEmpty() && outlineCutsWords(qrectOf(place), w.ink) && !hiddenByWindow(drawn, w.thingsBefore, w.ink.center())) {
                const std::string cut = outlineText(qrectOf(place)) + " cuts the words \"" + w.words.toStdString() + "\"";
                if (!contains(problems, cut))
                    problems.push_back(cut);
            }
    return problems;
}

}  // namespace coursegen
