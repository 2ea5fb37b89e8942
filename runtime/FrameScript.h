#pragma once
// The value grammars of the frame script ".course.dat": positions and the hint rectangle ("%d,%d"),
// hint lines ("(r,g,b)label,text") and hot-spot texts ("<(r,g,b)label,N,v1,...,vN>" repeated). The parsers
// turn text into plain values; the engine makes its records from them.
#include "WinTypes.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace framescript {

// Up to N decimal integers separated by single commas, read the way "%d,%d,..." is scanned: blanks before
// a number are skipped, reading stops at the first mismatch, and the numbers not read stay 0. They are
// coordinates: each is clamped to -32767..32767, as are the values of a hot-spot figure.
template <std::size_t N>
std::array<int, N> scanInts(std::string_view text);

struct HintLine {
    COLORREF color { 0 };
    std::string text;
};
// The colour "(r,g,b)" (each component's low 8 bits) and the text after the first comma that follows the
// first ")"; the text keeps any further commas. A value without ")" or without that comma gives no text.
HintLine parseHintLine(std::string_view value);

struct Figure {
    int kind { 0 };  // 0 rectangle, 1 polyline
    COLORREF color { 255 };
    CRect rect;
    std::vector<CPoint> points;
};
// Every complete figure of a hot-spot text, in text order. N = 4 is a rectangle (left, top, right,
// bottom); any other N a polyline of N / 2 points. A figure is read only as far as its values go, so a
// count larger than the values written never makes more than the text holds.
std::vector<Figure> parseFocus(std::string_view text);

// Rectangles "l,t,r,b;l,t,r,b;…" (the places a frame shows what its step changed). Reading stops at the
// first rectangle that does not read whole; the ones before it stay.
std::vector<CRect> parseRects(std::string_view text);

// What a ribbon item holds on the frame: the face (a picture of the question) drawn over the item's shared
// picture, at `at` within it.
struct HeldItem {
    std::string stem;     // the item's picture stem, ASCII lower case (menu_ppt07main\btn_01_10)
    std::string picture;  // "ribbon_held_1.jpg"
    CPoint at;
    // What the program names the item there where its face shows another choice than its shared picture's (a
    // gallery cell showing a layout of the selected graphic's kind); empty: the item is named nothing there.
    std::optional<std::string> name {};
    bool operator==(const HeldItem&) const = default;
};
// Held items "stem,picture,x,y[,name];…". Reading stops at the first item that does not read whole (a stem or
// picture empty, a coordinate missing); the ones before it stay.
std::vector<HeldItem> parseHeldItems(std::string_view text);

// A menu entry, gallery cell or ribbon button that shows the choice the slide holds now (the alignment of the
// selected text, its bullets), and how the program marks it there: an entry the place round its picture in
// the menu's picture column, or a tick in that column where it has no picture; a cell or a button whole.
struct ChosenItem {
    enum class Mark { Entry, Tick, Whole };
    std::string stem;  // ASCII lower case (menu_ppt07main\btn_01_30_01)
    Mark mark { Mark::Whole };
    bool operator==(const ChosenItem&) const = default;
};
// Chosen items "stem,entry|tick|cell|button;…". Reading stops at the first item that does not read whole.
std::vector<ChosenItem> parseChosenItems(std::string_view text);

// An area of the frame's picture the program names in its tip when the pointer rests on it.
struct NamedArea {
    CRect rect;
    std::string name;
    bool operator==(const NamedArea&) const = default;
};
// Named areas "l,t,r,b,NAME;…", the name running to the next ";". Reading stops at the first area that does
// not read whole (a coordinate missing, an empty name); the ones before it stay.
std::vector<NamedArea> parseNamedAreas(std::string_view text);

}  // namespace framescript
