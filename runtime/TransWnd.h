#pragma once
// The selection overlay: shows a copy of the screen under it and tints the rectangle from a fixed corner to
// the cursor toward grey. A press on it hides it and reports the end of the gesture; the overlay itself
// stays until the question that was current at its construction ends. Made while the button of a press is
// down, it holds the mouse until that button comes up, so the band ends at its release wherever it lands.
#include "CWnd.h"
#include "CallbackSlot.h"
#include "GestureCapture.h"

#include <QImage>

class CTransWnd : public CWnd {
public:
    explicit CTransWnd(CWnd* pParent);

    // A visible child of the parent over `rect` (the parent's client coordinates), with a copy of what the
    // screen shows there.
    void CreateOver(const CRect& rect);
    // Copies the screen inside `screenRect`, clipped to the screen; nothing for an empty rectangle.
    void CaptureScreenRect(const CRect& screenRect);
    // The captured image with the pixels strictly between the anchor and `cursor` (client coordinates)
    // blended 20 % toward grey; nothing is tinted unless the cursor lies right of and below the anchor.
    QImage TintSelection(CPoint cursor) const;

    CPoint m_ptAnchor;    // fixed corner of the selection, client coordinates; set by the question
    CPoint m_ptTarget;    // the cursor is a cross within 20 pixels of it
    int m_bCross { FALSE };
    CallbackSlot<CTransWnd> m_pfnOnDone { nullptr };   // on a press on the overlay, and on a release over it

    const QImage& Captured() const { return m_captured; }
    const QImage& Tinted() const { return m_tinted; }

protected:
    void OnPaint() override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnCaptureChanged(CWnd* pWnd) override;

private:
    // Hides the overlay and reports the end of the gesture.
    void finish();

    CWnd* m_pParent { nullptr };
    QImage m_captured;
    QImage m_tinted;
    CPoint m_ptCaptured;   // client position of the captured image's top-left pixel
    GestureCapture m_band;
};
