#include "CrossCursor.h"

#include "CWnd.h"

#include <QCursor>
#include <QWidget>

#include <cstdlib>

namespace {

// The shape is set on the window itself, so nothing resets it on the next move: the original cleared its
// class cursor for the same reason before each change.
void showShape(CWnd& wnd, Qt::CursorShape shape)
{
    if (QWidget* widget = wnd.clientWidget())
        widget->setCursor(QCursor(shape));
}

}  // namespace

bool CrossCursor::isNear(CPoint client, CPoint target)
{
    return std::abs(client.x - target.x) <= kReach && std::abs(client.y - target.y) <= kReach;
}

int CrossCursor::update(CWnd& wnd, int bCross, CPoint client, CPoint target)
{
    const bool near = isNear(client, target);
    if (!bCross && near) {
        showShape(wnd, Qt::CrossCursor);
        return TRUE;
    }
    if (bCross && !near) {
        showShape(wnd, Qt::ArrowCursor);
        return FALSE;
    }
    return bCross;
}
