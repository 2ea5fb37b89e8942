#pragma once
// The progress bar over a QProgressBar (display only; no notifications).
#include "CWnd.h"
#include "ControlStyles.h"
#include "NativeControl.h"

class CProgressCtrl : public CWnd {
public:
    CProgressCtrl();
    ~CProgressCtrl() override;

    // A window is its object's kind whatever class name it is given: the general Create makes the same control.
    using CWnd::Create;
    virtual BOOL Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID);

    void SetRange(short nLower, short nUpper) { SetRange32(nLower, nUpper); }
    void SetRange32(int nLower, int nUpper);
    void GetRange(int& nLower, int& nUpper) const;
    int SetPos(int nPos);      // returns the previous position
    int GetPos() const { return m_nPos; }
    int OffsetPos(int nPos);
    int SetStep(int nStep);
    int StepIt();              // wraps to the lower bound past the upper one, so a stepping bar starts over

protected:
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void TakeOverWindow(CWnd& previous) override;

private:
    void syncLook();
    LRESULT onCreate();

    platform::NativeControl m_native;
    int m_nLower { 0 };
    int m_nUpper { 100 };
    int m_nPos { 0 };
    int m_nStep { 10 };
};
