#pragma once
// The drawing overlay: lies over the stage while the learner drags out a line or shape. It keeps a
// snapshot of what it covers; on every mouse move it puts the snapshot back and lets the question draw the
// rubber band over the clean picture. On the release of the left button it reports the end of the gesture
// and deletes itself, so it never registers with the question. It holds the mouse from the press that made
// it, so that release ends it wherever it lands.
#include "CWnd.h"
#include "CallbackSlot.h"
#include "GestureCapture.h"

#include <QImage>

class CDC;

class CTwoDraw : public CWnd {
public:
    using DrawHook = void (*)(CDC* pDC);

    CTwoDraw() = default;   // made with new: the window deletes its object when it is destroyed

    using CWnd::Create;
    // A visible child at (0, 0) of the parent over the whole stage (1024 x 600 for the modules of the wide
    // stage, 800 x 600 otherwise), with a snapshot of what it covers.
    virtual BOOL Create(CWnd* pParent);

    DrawHook m_pfnOnDraw { nullptr };            // draws the rubber band; empty: nothing is drawn
    CallbackSlot<CTwoDraw> m_pfnOnDone { nullptr };  // once, when the left button is released
    CPoint m_ptStart;                            // set and read by the question's drawing function
    CPoint m_ptTarget;                           // the cursor is a cross within 20 pixels of it
    int m_bCross { FALSE };

    const QImage& Snapshot() const { return m_snapshot; }

protected:
    void OnPaint() override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnCaptureChanged(CWnd* pWnd) override;
    void PostNcDestroy() override;

private:
    static CSize StageSize();
    // Hides the overlay, reports the end of the gesture and deletes the overlay.
    void finish();

    QImage m_snapshot;
    bool m_bMoved { false };   // the rubber band is drawn from the first mouse move on
    GestureCapture m_band;
};
