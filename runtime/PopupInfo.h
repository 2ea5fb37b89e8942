#pragma once
// A window attached to a panel window, with the offset or fixed position it is moved to. Registers with the
// current question, which deletes it; the window itself is not owned.
#include "Object.h"

class CWnd;

class CPopupInfo : public CObject {
public:
    CPopupInfo(int x = 0, int y = 0, CWnd* pWnd = nullptr);

    int m_x { 0 };
    int m_y { 0 };
    CWnd* m_pWnd { nullptr };
    // An offset window that would run past the screen's right edge is shifted left to end there.
    bool m_bKeepOnScreen { false };
};
