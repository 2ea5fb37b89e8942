#pragma once
// The DC of a window's client area. During the window's WM_PAINT it draws like the paint DC; at other
// times it cannot draw (Qt paints only inside paint events: call Invalidate/UpdateWindow and draw in
// OnPaint), but as a blit source it yields what the screen shows under the client area.
#include "CDC.h"

class CWnd;

class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC() override;

    QImage sourceImage() const override;

protected:
    CWnd* m_pWnd { nullptr };
};
