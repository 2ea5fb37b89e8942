#pragma once
// The DC of WM_PAINT: draws on the window through the painter of the paint in progress. Made outside a
// paint, it draws nothing: a drawing outside the paint would not outlast the next repaint anyway.
#include "CDC.h"

class CWnd;

struct PAINTSTRUCT {
    HDC hdc { nullptr };
    BOOL fErase { FALSE };
    CRect rcPaint;
};

class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;

    PAINTSTRUCT m_ps;

protected:
    CWnd* m_pWnd { nullptr };
};
