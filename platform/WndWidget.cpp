#include "WndWidget.h"

#include "CWnd.h"
#include "Input.h"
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

void WndWidget::mousePressEvent(QMouseEvent* event)
{
    deliverQtMouse(this, event);
}

void WndWidget::mouseReleaseEvent(QMouseEvent* event)
{
    deliverQtMouse(this, event);
}

void WndWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    deliverQtMouse(this, event);
}

void WndWidget::mouseMoveEvent(QMouseEvent* event)
{
    deliverQtMouse(this, event);
}

void WndWidget::wheelEvent(QWheelEvent* event)
{
    deliverQtWheel(this, event);
}

void WndWidget::keyPressEvent(QKeyEvent* event)
{
    deliverQtKey(event);
}

void WndWidget::keyReleaseEvent(QKeyEvent* event)
{
    deliverQtKey(event);
}

void WndWidget::focusInEvent(QFocusEvent*)
{
    // Qt moved its focus here (e.g. into a native control placed in this window): the layer follows.
    CWnd* wnd = CWnd::FromHandle(m_hwnd);
    if (wnd && WindowStack::instance().focus() != wnd)
        WindowStack::instance().setFocus(wnd);
}

}  // namespace platform
