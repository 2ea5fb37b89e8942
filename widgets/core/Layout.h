#pragma once
// How the items of one simulated panel stand: a panel's items are one or more runs ("segments") — a column
// with a step and a gap before each item, a grid of rows, a row of buttons side by side, or one single item —
// each with the image name pattern and control-id rule of its run. The engines create buttons from the
// places a segment expands to; the course build draws the pictures for the same places, so a picture
// always fits the spot it is shown at.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace widgets {

// Small per-item numbers of a segment (gaps, items per row, row y values); unused entries stay 0.
using Smalls = std::array<std::int16_t, 24>;

enum class SegKind : std::uint8_t {
    None,
    Column,  // items k = 0..n-1 at x, y += gap[k] before each, y += step after
    Grid,    // rows r = 0..n-1 of gaps[r] items at x + step c, y = rowY[r] (or y + rowStep r)
    Row,     // n buttons side by side from (x, y), each at the right edge of the one before
    Single,  // one item at (x, y) showing image number n
};

enum class Ids : std::uint8_t {
    Same,        // every item idBase
    Sequential,  // item k idBase + k
    ByColumn,    // grid column c idBase + c
    ByRow,       // grid row r idBase + r
};

struct Seg {
    SegKind kind { SegKind::None };
    // The image name pattern without "_in.jpg" / "_out.jpg": one %02d (the image number) for columns, rows
    // and single items, two (row and column image numbers) for grids.
    const char* img { nullptr };
    int x { 2 };
    int y { 2 };
    int step { 25 };
    int n { 0 };
    Smalls gaps {};
    Smalls rowY {};
    int rowStep { 0 };
    int firstImage { 1 };  // image number of the first item (column) or of the first row (grid)
    int firstColumn { 1 }; // image number of a grid's first column
    Ids ids { Ids::Sequential };
    int idBase { 1001 };
    int w { 0 };           // picture size; a column's height defaults to its step less 2
    int h { 0 };
    const char* tip { nullptr };  // tooltip text every item of the run gets (null: none)
};

// One item as the segment places it.
struct ItemPlace {
    int x { 0 };
    int y { 0 };
    int w { 0 };
    int h { 0 };
    int id { 0 };
    std::string in {};
    std::string out {};
    std::string number {};  // the image number part, "05" or "0302", for labels
    const char* tip { nullptr };
};

// The places of a segment's items, in creation order. A Row's x positions assume each button is as wide
// as its picture (the engines measure the real width when they build).
std::vector<ItemPlace> Expand(const Seg& seg);
// Number of items a segment creates.
int CountOf(const Seg& seg);

// Image names are built from constant patterns and small numbers only.
std::string FormatName(const char* pattern, int a);
std::string FormatName(const char* pattern, int a, int b);

}  // namespace widgets
