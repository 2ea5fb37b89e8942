#pragma once
#include "CGdiObject.h"

#include <QPen>

constexpr int PS_SOLID = 0, PS_DASH = 1, PS_DOT = 2, PS_DASHDOT = 3, PS_DASHDOTDOT = 4, PS_NULL = 5,
              PS_INSIDEFRAME = 6;

class CPen : public CGdiObject {
public:
    CPen() = default;
    CPen(int nPenStyle, int nWidth, COLORREF crColor) { CreatePen(nPenStyle, nWidth, crColor); }

    BOOL CreatePen(int nPenStyle, int nWidth, COLORREF crColor);
    bool isNull() const override { return !m_bValid; }

    // The Qt pen (widths 0 and 1 are one pixel; wider pens have round ends, like the pens the screens were
    // drawn with).
    QPen qpen() const;
    int style() const { return m_nStyle; }
    int width() const { return m_nWidth; }
    COLORREF colour() const { return m_crColor; }

protected:
    void release() override { m_bValid = false; }
    bool makeStock(int nIndex) override;

private:
    bool m_bValid { false };
    int m_nStyle { PS_SOLID };
    int m_nWidth { 1 };
    COLORREF m_crColor { 0 };
};
