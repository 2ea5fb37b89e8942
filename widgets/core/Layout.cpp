/*
 * Turns a segment into a list of item places. Expand picks the routine for the segment's kind;
 * that routine works out each position, gets the picture stem from FormatName and the control id
 * from idOf, and has place put them together. No state is kept between calls, so the same segment
 * gives the same places each time.
 */
#include "Layout.h"

#include <QString>

namespace widgets {

namespace {

ItemPlace place(const Seg& seg, int x, int y, int id, const std::string& stem, std::string number, int w, int h)
{
    return ItemPlace { .x = x,
                       .y = y,
                       .w = w,
                       .h = h,
                       .id = id,
                       .in = stem + "_in.jpg",
                       .out = stem + "_out.jpg",
                       .number = std::move(number),
                       .tip = seg.tip };
}

// Index counts through the whole segment, row and column from 0. Columns and rows of buttons pass
// 0 for both, so ByColumn and ByRow give all their items idBase.
int idOf(const Seg& seg, int index, int row, int column)
{
    switch (seg.ids) {
    case Ids::Same:
        return seg.idBase;
    case Ids::Sequential:
        return seg.idBase + index;
    case Ids::ByColumn:
        return seg.idBase + column;
    case Ids::ByRow:
        return seg.idBase + row;
    }
    return seg.idBase;
}

void expandColumn(const Seg& seg, std::vector<ItemPlace>& out)
{
    const int h = seg.h ? seg.h : seg.step - 2;
    int y = seg.y;
    for (int i = 0; i < seg.n; ++i) {
        // Gaps add up: with y 2, step 25 and gaps 0 and 5, the items stand at 2, 32 and 57. Items
        // beyond the array get no gap.
        y += i < int(seg.gaps.size()) ? seg.gaps[std::size_t(i)] : 0;
        const int number = seg.firstImage + i;
        out.push_back(place(seg, seg.x, y, idOf(seg, i, 0, 0), FormatName(seg.img, number),
                            QString::asprintf("%02d", number).toStdString(), seg.w, h));
        y += seg.step;
    }
}

void expandGrid(const Seg& seg, std::vector<ItemPlace>& out)
{
    int index = 0;
    // Here gaps holds the number of items in each row; the second test keeps r inside the array.
    for (int r = 0; r < seg.n && r < int(seg.gaps.size()); ++r) {
        // Evenly spaced rows from y, or the listed row tops where the rows are not.
        const int rowTop = seg.rowStep ? seg.y + seg.rowStep * r : seg.rowY[std::size_t(r)];
        // The index is not reset per row, so sequential ids run on: rows of 3 and 2 items from
        // 1001 end at 1003 and 1005.
        for (int c = 0; c < seg.gaps[std::size_t(r)]; ++c, ++index) {
            const int row = seg.firstImage + r, column = seg.firstColumn + c;
            out.push_back(place(seg, seg.x + seg.step * c, rowTop, idOf(seg, index, r, c),
                                FormatName(seg.img, row, column),
                                QString::asprintf("%02d%02d", row, column).toStdString(), seg.w, seg.h));
        }
    }
}

void expandRow(const Seg& seg, std::vector<ItemPlace>& out)
{
    int x = seg.x;
    for (int i = 0; i < seg.n; ++i) {
        const int number = seg.firstImage + i;
        out.push_back(place(seg, x, seg.y, idOf(seg, i, 0, 0), FormatName(seg.img, number),
                            QString::asprintf("%02d", number).toStdString(), seg.w, seg.h));
        // Buttons touch: from x 2 with width 30 they stand at 2, 32 and 62.
        x += seg.w;
    }
}

}  // namespace

// The pattern is used as a printf format, so it must take exactly one int here and two in the
// overload below.
std::string FormatName(const char* pattern, int a)
{
    return QString::asprintf(pattern, a).toStdString();
}

std::string FormatName(const char* pattern, int a, int b)
{
    return QString::asprintf(pattern, a, b).toStdString();
}

std::vector<ItemPlace> Expand(const Seg& seg)
{
    std::vector<ItemPlace> out;
    switch (seg.kind) {
    case SegKind::None:
        break;
    case SegKind::Column:
        expandColumn(seg, out);
        break;
    case SegKind::Grid:
        expandGrid(seg, out);
        break;
    case SegKind::Row:
        expandRow(seg, out);
        break;
    case SegKind::Single:
        // For a single item n is the image number, not a count, which is why CountOf returns 1 for
        // it.
        out.push_back(place(seg, seg.x, seg.y, seg.idBase, FormatName(seg.img, seg.n),
                            QString::asprintf("%02d", seg.n).toStdString(), seg.w, seg.h ? seg.h : 20));
        break;
    }
    return out;
}

int CountOf(const Seg& seg)
{
    switch (seg.kind) {
    case SegKind::None:
        return 0;
    case SegKind::Column:
    case SegKind::Row:
        return seg.n;
    case SegKind::Single:
        return 1;
    case SegKind::Grid: {
        int count = 0;
        // Stops at the same row as expandGrid.
        for (int r = 0; r < seg.n && r < int(seg.gaps.size()); ++r)
            count += seg.gaps[std::size_t(r)];
        return count;
    }
    }
    return 0;
}

}  // namespace widgets
