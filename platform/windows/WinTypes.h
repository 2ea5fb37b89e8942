/*
 * Supplies Win32-style scalar names, helpers that pack and unpack colours and message words, and
 * value types for sizes, points and rectangles. The packers and unpackers share one bit layout, so
 * a change to either side must be matched in the other. Geometry is plain int arithmetic without
 * overflow checks, and a rectangle may hold reversed edges until NormalizeRect() swaps them.
 */
#pragma once
// The scalar types and geometry values the application code is written against.
#include <cstdint>

using BOOL = int;
using UINT = unsigned int;
using DWORD = std::uint32_t;
using WORD = std::uint16_t;
using BYTE = std::uint8_t;
using LONG = std::int32_t;
using UINT_PTR = std::uintptr_t;
using ULONG_PTR = std::uintptr_t;
using INT_PTR = std::intptr_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using COLORREF = std::uint32_t;

#ifndef TRUE
// Declared just when no TRUE macro exists, since a macro would rewrite the name in this
// declaration.
constexpr BOOL TRUE = 1;
constexpr BOOL FALSE = 0;
#endif

// Red sits in the lowest byte: RGB(10, 36, 106) is 0x6A240A. Each part is cut to 8 bits rather
// than clamped, so 256 becomes 0.
constexpr COLORREF RGB(int r, int g, int b)
{
    return COLORREF(r & 0xFF) | (COLORREF(g & 0xFF) << 8) | (COLORREF(b & 0xFF) << 16);
}
constexpr int GetRValue(COLORREF c) { return int(c & 0xFF); }
constexpr int GetGValue(COLORREF c) { return int((c >> 8) & 0xFF); }
constexpr int GetBValue(COLORREF c) { return int((c >> 16) & 0xFF); }

constexpr WORD LOWORD(std::uintptr_t v) { return WORD(v & 0xFFFF); }
constexpr WORD HIWORD(std::uintptr_t v) { return WORD((v >> 16) & 0xFFFF); }
// Narrowing to WORD first keeps a negative lo from spilling into the high half: (-5, 10) packs to
// 0x000AFFFB.
constexpr LPARAM MAKELPARAM(int lo, int hi) { return LPARAM(DWORD(WORD(lo)) | (DWORD(WORD(hi)) << 16)); }
// The int16_t step restores the sign, so 0xFFFB reads as -5 and not 65531; points left of or above
// the origin need this.
constexpr int GET_X_LPARAM(LPARAM lp) { return int(std::int16_t(LOWORD(std::uintptr_t(lp)))); }
constexpr int GET_Y_LPARAM(LPARAM lp) { return int(std::int16_t(HIWORD(std::uintptr_t(lp)))); }

struct CSize {
    int cx { 0 };
    int cy { 0 };
    constexpr CSize() = default;
    constexpr CSize(int w, int h) : cx(w), cy(h) {}
    constexpr bool operator==(const CSize&) const = default;
};

struct CPoint {
    int x { 0 };
    int y { 0 };
    constexpr CPoint() = default;
    constexpr CPoint(int px, int py) : x(px), y(py) {}
    constexpr bool operator==(const CPoint&) const = default;
    constexpr CPoint operator+(CSize s) const { return {x + s.cx, y + s.cy}; }
    constexpr CPoint operator-(CSize s) const { return {x - s.cx, y - s.cy}; }
    constexpr CSize operator-(CPoint p) const { return {x - p.x, y - p.y}; }
    void Offset(int dx, int dy) { x += dx; y += dy; }
};

// Right and bottom are exclusive, so a rectangle's width is right - left.
struct CRect {
    int left { 0 };
    int top { 0 };
    int right { 0 };
    int bottom { 0 };
    constexpr CRect() = default;
    constexpr CRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
    constexpr CRect(CPoint p, CSize s) : left(p.x), top(p.y), right(p.x + s.cx), bottom(p.y + s.cy) {}
    constexpr bool operator==(const CRect&) const = default;
    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr CSize Size() const { return {Width(), Height()}; }
    constexpr CPoint TopLeft() const { return {left, top}; }
    constexpr CPoint BottomRight() const { return {right, bottom}; }
    // Division truncates toward zero, so edges 0 and 5 give 2, and -5 and 0 give -2.
    constexpr CPoint CenterPoint() const { return {(left + right) / 2, (top + bottom) / 2}; }
    // Reversed edges count as empty too, not just zero width or height.
    constexpr bool IsRectEmpty() const { return right <= left || bottom <= top; }
    // Excluding right and bottom means two rectangles that share an edge never both claim a point
    // on it.
    constexpr bool PtInRect(CPoint p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    void SetRect(int l, int t, int r, int b) { left = l; top = t; right = r; bottom = b; }
    void SetRectEmpty() { left = top = right = bottom = 0; }
    void OffsetRect(int dx, int dy) { left += dx; right += dx; top += dy; bottom += dy; }
    void OffsetRect(CPoint p) { OffsetRect(p.x, p.y); }
    // Each side moves, so the width drops by 2 * dx. Nothing stops the edges from crossing: a
    // width of 10 deflated by 6 becomes -2, which IsRectEmpty() reports as empty.
    void DeflateRect(int dx, int dy) { left += dx; right -= dx; top += dy; bottom -= dy; }
    void InflateRect(int dx, int dy) { DeflateRect(-dx, -dy); }
    void NormalizeRect()
    {
        if (left > right) { int t = left; left = right; right = t; }
        if (top > bottom) { int t = top; top = bottom; bottom = t; }
    }
    // The result may overwrite a or b, as each edge is read only by the line that sets it. Spans
    // 0..10 and 5..20 give 5..10; 0..10 and 10..20 merely touch, so the result is zeroed and false
    // is returned.
    bool IntersectRect(const CRect& a, const CRect& b)
    {
        left = a.left > b.left ? a.left : b.left;
        top = a.top > b.top ? a.top : b.top;
        right = a.right < b.right ? a.right : b.right;
        bottom = a.bottom < b.bottom ? a.bottom : b.bottom;
        if (IsRectEmpty()) { SetRectEmpty(); return false; }
        return true;
    }
};
