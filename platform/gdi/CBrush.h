/*
 * Holds a brush as a colour and two flags; its handle is the object's own address, so it is good
 * only while the brush lives.
 */
#pragma once
#include "CGdiObject.h"

#include <QBrush>

class CBrush;
using HBRUSH = CBrush*;

class CBrush : public CGdiObject {
public:
    CBrush() = default;
    explicit CBrush(COLORREF crColor) { CreateSolidBrush(crColor); }

    BOOL CreateSolidBrush(COLORREF crColor);
    bool isNull() const override { return !m_bValid; }
    bool isHollow() const { return m_bHollow; }
    COLORREF colour() const { return m_crColor; }
    QBrush qbrush() const;

    operator HBRUSH() { return this; }
    static CBrush* FromHandle(HBRUSH h) { return h; }

protected:
    /* Only validity is dropped, which is enough for qbrush to paint nothing. */
    void release() override { m_bValid = false; }
    bool makeStock(int nIndex) override;

private:
    bool m_bValid { false };
    bool m_bHollow { false };
    COLORREF m_crColor { 0 };
};
