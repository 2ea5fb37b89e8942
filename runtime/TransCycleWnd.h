#pragma once
// The red circle with which the demonstration replay shows where it clicks. The play dialogs create it at the
// cursor on the first WM_SHOWCLICK of a click and forward the replay's messages to it; WM_HIDECLICK ends it
// and the window deletes itself, so it never registers with the question.
#include "CWnd.h"

#include <QImage>

// Sent by the demonstration replay to the stage, which hands them to its click indicator.
constexpr UINT WM_SHOWCLICK = WM_USER + 1008;   // wParam: the circle's radius
constexpr UINT WM_HIDECLICK = WM_USER + 1009;

class CTransCycleWnd : public CWnd {
public:
    CTransCycleWnd() = default;   // made with new: the window deletes its object when it is destroyed

    using CWnd::Create;
    // A visible child over the square from m_ptCenter - m_nRadius to m_ptCenter + m_nRadius, with a
    // snapshot of what it covers.
    virtual BOOL Create(CWnd* pParent);

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    CPoint m_ptCenter { 300, 400 };   // the parent's client coordinates
    int m_nRadius { 0 };              // half the window's side; set before Create

    const QImage& Snapshot() const { return m_snapshot; }

protected:
    void OnPaint() override;
    void PostNcDestroy() override;

private:
    void ShowCircle(int radius);
    void Hide();

    QImage m_snapshot;
    int m_nCircle { 0 };   // radius of the circle drawn over the snapshot; 0 before the first one
};
