#include "ChangedPlaces.h"

#include "BandGroups.h"
#include "Scene.h"

#include <QRegion>

#include <algorithm>
#include <climits>
#include <iterator>
#include <map>

namespace coursegen {

namespace {

// Changes are looked for in cells this wide; a gap of one cell between two changed ones still joins them,
// as the parts of one object (a chart's bars, a title's characters) belong together.
constexpr int kCell = 8;

bool cellDiffers(const QImage& before, const QImage& after, int left, int top, int right, int bottom)
{
    for (int y = top; y < bottom; ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(after.constScanLine(y));
        if (!std::equal(a + left, a + right, b + left))
            return true;
    }
    return false;
}

CRect joined(const CRect& a, const CRect& b)
{
    return CRect(std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom));
}

long long gapBetween(const CRect& a, const CRect& b)
{
    const long long dx = std::max({0, a.left - b.right, b.left - a.right});
    const long long dy = std::max({0, a.top - b.bottom, b.top - a.bottom});
    return dx * dx + dy * dy;
}

// Joins places that touch (or lie `gap` apart); then, while too many remain, the nearest two.
void merge(std::vector<CRect>& places, std::size_t most, long long gap)
{
    for (bool joinedAny = true; joinedAny;) {
        joinedAny = false;
        for (std::size_t i = 0; i < places.size() && !joinedAny; ++i)
            for (std::size_t j = i + 1; j < places.size() && !joinedAny; ++j)
                if (gapBetween(places[i], places[j]) <= gap * gap) {
                    places[i] = joined(places[i], places[j]);
                    places.erase(places.begin() + long(j));
                    joinedAny = true;
                }
    }
    while (places.size() > std::max<std::size_t>(most, 1)) {
        std::size_t bi = 0, bj = 1;
        long long least = LLONG_MAX;
        for (std::size_t i = 0; i < places.size(); ++i)
            for (std::size_t j = i + 1; j < places.size(); ++j)
                if (const long long gap = gapBetween(places[i], places[j]); gap < least) {
                    least = gap;
                    bi = i;
                    bj = j;
                }
        places[bi] = joined(places[bi], places[bj]);
        places.erase(places.begin() + long(bj));
    }
}

}  // namespace

namespace {

// As changedPlaces, groups of changed cells joined across `reach` - 1 unchanged ones.
std::vector<CRect> differingPlaces(const QImage& before, const QImage& after, const CRect& within, std::size_t most, int reach)
{
    if (before.size() != after.size() || before.isNull())
        return {};
    const QImage a = before.convertToFormat(QImage::Format_RGB32);
    const QImage b = after.convertToFormat(QImage::Format_RGB32);
    const int left = std::max(0, int(within.left)), top = std::max(0, int(within.top));
    const int right = std::min(a.width(), int(within.right)), bottom = std::min(a.height(), int(within.bottom));
    if (right <= left || bottom <= top)
        return {};
    const int cols = (right - left + kCell - 1) / kCell, rows = (bottom - top + kCell - 1) / kCell;
    auto cellRect = [&](int col, int row) {
        return CRect(left + col * kCell, top + row * kCell, std::min(right, left + (col + 1) * kCell),
                     std::min(bottom, top + (row + 1) * kCell));
    };
    std::vector<char> changed(std::size_t(cols * rows), 0);
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            const CRect r = cellRect(col, row);
            changed[std::size_t(row * cols + col)] = cellDiffers(a, b, r.left, r.top, r.right, r.bottom);
        }
    // Each group of changed cells, gaps narrower than the reach bridged, is one place.
    std::vector<CRect> places;
    std::vector<int> pending;
    for (int start = 0; start < cols * rows; ++start) {
        if (!changed[std::size_t(start)])
            continue;
        changed[std::size_t(start)] = 0;
        pending.assign(1, start);
        CRect place = cellRect(start % cols, start / cols);
        while (!pending.empty()) {
            const int at = pending.back();
            pending.pop_back();
            const int col = at % cols, row = at / cols;
            place = joined(place, cellRect(col, row));
            for (int dy = -reach; dy <= reach; ++dy)
                for (int dx = -reach; dx <= reach; ++dx) {
                    const int c = col + dx, r = row + dy;
                    if (c >= 0 && c < cols && r >= 0 && r < rows && changed[std::size_t(r * cols + c)]) {
                        changed[std::size_t(r * cols + c)] = 0;
                        pending.push_back(r * cols + c);
                    }
                }
        }
        places.push_back(place);
    }
    merge(places, most, (reach - 1) * kCell);
    return places;
}

}  // namespace

std::vector<CRect> changedPlaces(const QImage& before, const QImage& after, const CRect& within, std::size_t most)
{
    return differingPlaces(before, after, within, most, 2);
}

namespace {

// Where the face of `inner` is looked for: the commonest colour of its margins (beside and below what it
// holds; a white list may take more of a window than the face does), or of all of it (a pane whose margins
// are other boxes' borders).
enum class FaceFrom { Margins, Whole };

// The face of `inner` in `shown`.
QRgb faceOf(const QImage& shown, const CRect& inner, FaceFrom from)
{
    constexpr int kMargin = 4;
    std::map<QRgb, int> counts;
    for (int y = inner.top; y < inner.bottom; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
        const bool bottom = y >= inner.bottom - kMargin;
        for (int x = inner.left; x < inner.right; ++x)
            if (from == FaceFrom::Whole || bottom || x < inner.left + kMargin || x >= inner.right - kMargin)
                ++counts[line[x]];
    }
    return std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
               return a.second < b.second;
           })->first;
}

// The places within `inner` of `shown` that differ from `face`.
std::vector<CRect> placesOffFace(const QImage& shown, const CRect& inner, std::size_t most, QRgb face)
{
    QImage blank = shown;
    for (int y = inner.top; y < inner.bottom; ++y) {
        auto* line = reinterpret_cast<QRgb*>(blank.scanLine(y));
        std::fill(line + inner.left, line + inner.right, face);
    }
    // Things a few pixels apart stay apart: a box may stand between them.
    return differingPlaces(blank, shown, inner, most, 1);
}

// The places within `inner` of `shown` that differ from its face.
std::vector<CRect> placesOffFace(const QImage& shown, const CRect& inner, std::size_t most, FaceFrom from = FaceFrom::Margins)
{
    return placesOffFace(shown, inner, most, faceOf(shown, inner, from));
}

CRect clipped(const QImage& screen, const CRect& box)
{
    return CRect(std::max(0, int(box.left)), std::max(0, int(box.top)), std::min(screen.width(), int(box.right)),
                 std::min(screen.height(), int(box.bottom)));
}

// The window's frame line, and its title bar running its whole width, would join every control into one
// place: what stands on the window's face is read below its title bar, inside its frame line.
constexpr int kEdge = 4, kTitleBar = 24;

CRect insideOf(const QImage& screen, const CRect& window)
{
    return clipped(screen, CRect(int(window.left) + kEdge, int(window.top) + kTitleBar + kEdge, int(window.right) - kEdge,
                                 int(window.bottom) - kEdge));
}

}  // namespace

std::vector<CRect> readPlaces(const QImage& screen, const CRect& window, std::size_t most)
{
    const CRect inner = insideOf(screen, window);
    if (inner.right <= inner.left || inner.bottom <= inner.top)
        return {};
    // The title is a place of its own.
    const CRect title(inner.left, int(window.top), inner.right, int(window.top) + kTitleBar);
    std::vector<CRect> places = placesOffFace(screen.convertToFormat(QImage::Format_RGB32), inner, most > 1 ? most - 1 : 1);
    places.insert(places.begin(), title);
    return places;
}

namespace {

// A place is found in cells, so its edge may lie up to a cell beyond the border of the box it is.
constexpr int kBorder = kCell + 1;

// A place that may hold others: a pane, a list (a narrow one too), not an icon.
bool large(const CRect& place)
{
    constexpr int kLeastSide = 64, kLeastArea = 96 * 96;
    return place.Width() >= kLeastSide && place.Height() >= kLeastSide && 1LL * place.Width() * place.Height() >= kLeastArea;
}

// Whether the pixels of `shown` from `from` to `to` (one row or one column) all show `face`.
bool allFace(const QImage& shown, QRgb face, QPoint from, QPoint to)
{
    const QPoint step(from.x() == to.x() ? 0 : 1, from.y() == to.y() ? 0 : 1);
    for (QPoint at = from;; at += step) {
        if (shown.pixel(at) != face)
            return false;
        if (at == to)
            return true;
    }
}

// The parts of `place` that lanes of `face` at least a few pixels wide run across from edge to edge, each
// trimmed to what it shows: controls standing close on a dialog's face (a list beside a pane of files, rows of
// fields under them) were found as one place; they are read apart. Two characters of a word stand closer.
void cutAlongFace(const QImage& shown, const CRect& place, QRgb face, std::vector<CRect>& into)
{
    constexpr int kLane = 4;
    const CRect box = clipped(shown, place);
    std::vector<char> clearRow, clearColumn;
    for (int y = box.top; y < box.bottom; ++y)
        clearRow.push_back(allFace(shown, face, QPoint(box.left, y), QPoint(box.right - 1, y)));
    for (int x = box.left; x < box.right; ++x)
        clearColumn.push_back(allFace(shown, face, QPoint(x, box.top), QPoint(x, box.bottom - 1)));
    // The spans between lanes, along one side; a narrower gap stays in its span.
    auto spans = [](const std::vector<char>& clear, int origin) {
        std::vector<std::pair<int, int>> found;
        int lane = kLane;
        for (int i = 0; i < int(clear.size()); ++i) {
            if (clear[std::size_t(i)]) {
                ++lane;
                continue;
            }
            if (found.empty() || lane >= kLane)
                found.emplace_back(origin + i, origin + i + 1);
            else
                found.back().second = origin + i + 1;
            lane = 0;
        }
        return found;
    };
    const auto rows = spans(clearRow, box.top);
    const auto columns = spans(clearColumn, box.left);
    if (rows.empty() || columns.empty())
        return;
    const CRect trimmed(columns.front().first, rows.front().first, columns.back().second, rows.back().second);
    if (rows.size() == 1 && columns.size() == 1) {
        into.push_back(trimmed);
        return;
    }
    if (rows.size() > 1)
        for (const auto& [top, bottom] : rows)
            cutAlongFace(shown, CRect(trimmed.left, top, trimmed.right, bottom), face, into);
    else
        for (const auto& [left, right] : columns)
            cutAlongFace(shown, CRect(left, trimmed.top, right, trimmed.bottom), face, into);
}

// Each place read as what it holds: first apart along lanes of the face it stands on, then each large part
// that no lane parts (a bordered pane, a list) on its own face, its border left out, down to `depth` levels: a
// pane holds a list, the list its names.
void addFinerPlaces(const QImage& shown, const std::vector<CRect>& places, QRgb face, int depth, std::vector<CRect>& into)
{
    for (const CRect& place : places) {
        if (depth == 0) {
            into.push_back(place);
            continue;
        }
        std::vector<CRect> parts;
        cutAlongFace(shown, place, face, parts);
        for (const CRect& part : parts) {
            if (!large(part)) {
                into.push_back(part);
                continue;
            }
            CRect inner = part;
            inner.DeflateRect(kBorder, kBorder);
            inner = clipped(shown, inner);
            const QRgb own = faceOf(shown, inner, FaceFrom::Whole);
            addFinerPlaces(shown, placesOffFace(shown, inner, 48, own), own, depth - 1, into);
        }
    }
}

// Whether `right` stands on the line of `left`, just after it: a label's colon, the field the label names (or
// the fields standing close under each other that one label column names), the words after a check box's
// square, the browse button after a field. One of the two is a line high; neither is a pane or a list.
bool followsOnItsLine(const CRect& left, const CRect& right)
{
    constexpr int kLabelGap = 64;    // the widest a dialog sets a field from its label (fields stand in a column)
    constexpr int kLineHeight = 20;  // a label, a field, a check box's square
    constexpr int kFewLines = 48;    // two fields under each other
    const int gap = right.left - left.right;
    const auto within = [](int y, const CRect& r) { return y >= r.top && y < r.bottom; };
    return gap >= 0 && gap <= kLabelGap && std::min(left.Height(), right.Height()) <= kLineHeight &&
           std::max(left.Height(), right.Height()) <= kFewLines &&
           (within((left.top + left.bottom) / 2, right) || within((right.top + right.bottom) / 2, left));
}

bool liesWithin(const CRect& inner, const CRect& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right && inner.bottom <= outer.bottom;
}

// A label and what it names are read together: hiding either leaves the other saying nothing. A label's colon
// between the two goes with them.
void joinLabelsToWhatTheyName(std::vector<CRect>& places)
{
    for (bool joinedAny = true; joinedAny;) {
        joinedAny = false;
        for (std::size_t i = 0; i < places.size() && !joinedAny; ++i)
            for (std::size_t j = 0; j < places.size() && !joinedAny; ++j)
                if (i != j && (followsOnItsLine(places[i], places[j]) || liesWithin(places[j], places[i]))) {
                    places[std::min(i, j)] = joined(places[i], places[j]);
                    places.erase(places.begin() + long(std::max(i, j)));
                    joinedAny = true;
                }
    }
}

}  // namespace

std::vector<CRect> finerReadPlaces(const QImage& screen, const CRect& window)
{
    const QImage shown = screen.convertToFormat(QImage::Format_RGB32);
    std::vector<CRect> places;
    const std::vector<CRect> coarse = readPlaces(shown, window);
    if (coarse.empty())
        return {};
    // The title stands apart; the rest stands on the window's face.
    places.push_back(coarse.front());
    std::vector<CRect> face;
    addFinerPlaces(shown, std::vector<CRect>(coarse.begin() + 1, coarse.end()),
                   faceOf(shown, insideOf(shown, window), FaceFrom::Margins), 3, face);
    joinLabelsToWhatTheyName(face);
    places.insert(places.end(), face.begin(), face.end());
    return places;
}

std::vector<CRect> headReadPlaces(const std::string& background, const CRect& band, int width, int bodyTop,
                                  const std::vector<CRect>& windows, const std::vector<CRect>& needed)
{
    const auto meetsAny = [](const CRect& place, const std::vector<CRect>& others) {
        return std::ranges::any_of(others, [&place](const CRect& other) { return CRect().IntersectRect(place, other) != 0; });
    };
    const auto groups = ribbon::bandGroupsOf(background + ".jpg");
    std::vector<CRect> places;
    if (groups.empty()) {
        places.emplace_back(0, 0, width, bodyTop);
    } else {
        places.emplace_back(0, 0, width, band.top);
        for (const ribbon::BandGroup& group : groups)
            if (const CRect place(band.left + group.left, band.top, std::min(width, band.left + group.right), band.bottom);
                place.left < width && meetsAny(place, needed))
                places.push_back(place);
    }
    std::erase_if(places, [&](const CRect& place) { return meetsAny(place, windows); });
    return places;
}

std::vector<CRect> resultsInView(const std::vector<CRect>& finish, const CSize& screen, const std::vector<CRect>& windows)
{
    const auto areaOf = [](const QRegion& region) {
        long long area = 0;
        for (const QRect& r : region)
            area += 1LL * r.width() * r.height();
        return area;
    };
    QRegion dialogs;
    for (const CRect& window : windows)
        dialogs += QRect(window.left, window.top, window.Width(), window.Height());
    std::vector<CRect> shown;
    for (const CRect& place : finish) {
        const QRegion whole(QRect(place.left, place.top, place.Width(), place.Height()));
        const long long area = areaOf(whole);
        if (4 * area < 3LL * screen.cx * screen.cy && 2 * areaOf(whole.intersected(dialogs)) <= area)
            shown.push_back(place);
    }
    return shown;
}

std::vector<CRect> contentPlaces(const QImage& screen, const CRect& box, std::size_t most)
{
    const CRect inner = clipped(screen, box);
    if (inner.right <= inner.left || inner.bottom <= inner.top)
        return {};
    return placesOffFace(screen.convertToFormat(QImage::Format_RGB32), inner, most);
}

std::vector<CRect> finerContentPlaces(const QImage& screen, const CRect& box)
{
    const CRect inner = clipped(screen, box);
    if (inner.right <= inner.left || inner.bottom <= inner.top)
        return {};
    const QImage shown = screen.convertToFormat(QImage::Format_RGB32);
    const QRgb face = faceOf(shown, inner, FaceFrom::Margins);
    const std::vector<CRect> coarse = placesOffFace(shown, inner, 48, face);
    std::vector<CRect> places;
    addFinerPlaces(shown, coarse, face, 3, places);
    // A shape or picture read only as what it holds would leave its body free to hide: each large place stays
    // one of its own too.
    std::ranges::copy_if(coarse, std::back_inserter(places), large);
    return places;
}

std::string placesLine(const std::string& key, int frame, const std::vector<CRect>& places)
{
    if (places.empty())
        return {};
    std::string line = key + '_' + std::to_string(frame) + '=';
    for (std::size_t i = 0; i < places.size(); ++i)
        line += (i ? ";" : "") + placeText(places[i]);
    return line + '\n';
}

}  // namespace coursegen
