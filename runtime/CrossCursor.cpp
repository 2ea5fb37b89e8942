#include "CrossCursor.h"

#include "CWnd.h"
#include "Input.h"

#include <cstdlib>

bool CrossCursor::isNear(CPoint client, CPoint target)
{
    return std::abs(client.x - target.x) <= kReach && std::abs(client.y - target.y) <= kReach;
}

int CrossCursor::update(CWnd& wnd, int bCross, CPoint client, CPoint target)
{
    // The shape is kept in force by the window, so the next move does not put the class cursor back.
    const bool near = isNear(client, target);
    if (!bCross && near) {
        platform::setWindowCursor(wnd.m_hWnd, IDC_CROSS);
        return TRUE;
    }
    if (bCross && !near) {
        platform::setWindowCursor(wnd.m_hWnd, IDC_ARROW);
        return FALSE;
    }
    return bCross;
}
