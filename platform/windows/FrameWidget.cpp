/*
 * Paints the frame around a window: background, caption strip, close and minimise boxes, and
 * title. The static rectangle functions build on one another, caption to close box to minimise
 * box, and paintEvent draws from that same geometry. Style, title, pressed box and active state
 * are read afresh from the CWnd and the WindowStack at each paint, so a change there shows only
 * after a repaint.
 */
#include "FrameWidget.h"

#include "CWnd.h"
#include "DesktopHost.h"
#include "Fonts.h"
#include "WindowStack.h"

#include <QPainter>

namespace platform {

namespace {

constexpr QColor kActiveCaption { 10, 36, 106 };
constexpr QColor kInactiveCaption { 128, 128, 128 };
constexpr QColor kCaptionText { 255, 255, 255 };
constexpr QColor kFrameColour { 212, 208, 200 };
constexpr QColor kBoxFace { 212, 208, 200 };

QRect toQRect(const CRect& r)
{
    return {r.left, r.top, r.Width(), r.Height()};
}

// Light edges at the top left and dark ones at the bottom right make the box look raised; pressed
// swaps them so that it looks sunken.
void drawBox(QPainter& p, const CRect& box, bool pressed)
{
    const QRect r = toQRect(box);
    p.fillRect(r, kBoxFace);
    p.setPen(pressed ? QColor(64, 64, 64) : QColor(255, 255, 255));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(pressed ? QColor(255, 255, 255) : QColor(64, 64, 64));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

}  // namespace

FrameWidget::FrameWidget(HWND hwnd, QWidget* parent) : QWidget(parent), m_hwnd(hwnd)
{
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

CRect FrameWidget::captionRect(CSize window)
{
    const int frame = GetSystemMetrics(SM_CXFRAME);
    return {frame, frame, window.cx - frame, frame + GetSystemMetrics(SM_CYCAPTION)};
}

CRect FrameWidget::closeBoxRect(CSize window)
{
    const CRect caption = captionRect(window);
    const int w = GetSystemMetrics(SM_CXSIZE);
    const int h = caption.Height() - 4;
    return {caption.right - 2 - w, caption.top + 2, caption.right - 2, caption.top + 2 + h};
}

// Moves the close box left by its width plus a 2 pixel gap: a close box from 177 to 195 gives 157
// to 175.
CRect FrameWidget::minimizeBoxRect(CSize window)
{
    CRect box = closeBoxRect(window);
    box.OffsetRect(-(box.Width() + 2), 0);
    return box;
}

void FrameWidget::paintEvent(QPaintEvent*)
{
    CWnd* wnd = CWnd::FromHandle(m_hwnd);
    if (!wnd)
        return;
    QPainter p(this);
    const CSize size(width(), height());
    p.fillRect(rect(), kFrameColour);
    // WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME, so the whole mask is compared; a
    // window with a border alone gets just the plain frame.
    if ((wnd->GetStyle() & WS_CAPTION) != WS_CAPTION)
        return;
    const bool active = WindowStack::instance().active() == wnd;
    const CRect caption = captionRect(size);
    p.fillRect(toQRect(caption), active ? kActiveCaption : kInactiveCaption);

    CRect textArea = caption;
    textArea.left += 4;
    const DWORD style = wnd->GetStyle();
    if (style & WS_SYSMENU) {
        const CRect close = closeBoxRect(size);
        drawBox(p, close, wnd->m_nNcPressed == HTCLOSE);
        QRect r = toQRect(close).adjusted(4, 3, -5, -4);
        p.setPen(QPen(Qt::black, 1.5));
        p.drawLine(r.topLeft(), r.bottomRight());
        p.drawLine(r.bottomLeft(), r.topRight());
        // The title ends before the leftmost box, so a long one does not run into it.
        textArea.right = close.left - 2;
        if (style & WS_MINIMIZEBOX) {
            const CRect min = minimizeBoxRect(size);
            drawBox(p, min, wnd->m_nNcPressed == HTMINBUTTON);
            QRect m = toQRect(min).adjusted(4, 3, -5, -4);
            if (wnd->IsIconic()) {
                p.setPen(QPen(Qt::black, 1));
                // With a 1 pixel pen drawRect covers one pixel more than the rectangle's width and
                // height, hence the shrink.
                p.drawRect(m.adjusted(0, 0, -1, -1));
            } else {
                p.fillRect(QRect(m.left(), m.bottom() - 1, m.width(), 2), Qt::black);
            }
            textArea.right = min.left - 2;
        }
    }
    QFont font = fontFor("宋体", 12, 700);
    p.setFont(font);
    p.setPen(kCaptionText);
    p.drawText(toQRect(textArea), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
               QString::fromStdString(wnd->GetWindowText()));
}

}  // namespace platform
