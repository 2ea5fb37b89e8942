#pragma once
// The DC of a whole window (frame included). Like CClientDC: draws only during the window's paint; as a
// blit source it yields what the screen shows under the window.
#include "CDC.h"

class CWnd;

class CWindowDC : public CDC {
public:
    explicit CWindowDC(CWnd* pWnd);
    ~CWindowDC() override;

    QImage sourceImage() const override;

protected:
    CWnd* m_pWnd { nullptr };
};
