#pragma once
// One hot-spot figure of a frame, parsed from the frame's focus text: a rectangle or a polyline, outlined in
// its colour while the frame's hint blinks. Registers with the current question, which deletes it.
#include "Object.h"
#include "WinTypes.h"

#include <vector>

class CDC;

class CFigure : public CObject {
public:
    static constexpr int kRectangle = 0;
    static constexpr int kPolyline = 1;

    CFigure();

    // Outlines the figure with a solid 3-pixel pen in its colour and a hollow brush; the DC's pen and brush
    // are restored afterwards.
    void Draw(CDC* pDC) const;
    void SetPoints(std::vector<CPoint> points);

    int m_nKind { kRectangle };
    COLORREF m_crColor { RGB(255, 0, 0) };
    CRect m_rect;                    // a rectangle figure
    std::vector<CPoint> m_pPoints;   // a polyline figure's points
    int m_nPoints { 0 };             // how many of m_pPoints the polyline uses
};
