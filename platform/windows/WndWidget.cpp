#include "WndWidget.h"

#include "CWnd.h"
#include "WindowStack.h"

#include <QPaintEvent>
#include <QPainter>

namespace platform {

WndWidget::WndWidget(HWND hwnd, QWidget* parent) : QWidget(parent), m_hwnd(hwnd)
{
    // Nothing is filled behind a window: until it paints, it shows what lies under it.
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void WndWidget::paintEvent(QPaintEvent* event)
{
    CWnd* wnd = CWnd::FromHandle(m_hwnd);
    if (!wnd)
        return;
    QPainter painter(this);
    const QRect r = event->rect();
    wnd->paintFromWidget(painter, CRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1));
}

}  // namespace platform
