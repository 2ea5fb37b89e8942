/*
 * Draws text, a picture, plain rectangles or frames as the window's style bits ask, and answers
 * the few messages that change what is drawn. DefWindowProc() is the hub: WM_PAINT goes to
 * paint(), which reads style, caption, font and colours afresh at each call, so the handlers for
 * new text or a changed enabled state need little more than an Invalidate(). The picture is the
 * one thing kept here, as a handle to give back to callers and an image to paint; SetBitmap() sets
 * the two together.
 */
#include "CStatic.h"

#include "CPaintDC.h"
#include "ControlPaint.h"
#include "NativeControl.h"
#include "PictureScale.h"
#include "WinApi.h"

#include <QPainter>

namespace {

// The types that end in drawText(). A type that is neither here nor a case in paint() gets just
// its background and edges.
bool isTextType(DWORD type)
{
    return type == SS_LEFT || type == SS_CENTER || type == SS_RIGHT || type == SS_SIMPLE || type == SS_LEFTNOWORDWRAP;
}

}  // namespace

using platform::qColour;

CStatic::CStatic() = default;

CStatic::~CStatic()
{
    // Destroying the window here, while the object is still a CStatic, lets messages sent
    // meanwhile reach this class's overrides; from a base destructor virtual calls no longer
    // would.
    if (m_hWnd)
        DestroyWindow();
}

BOOL CStatic::Create(const char* lpszText, DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateEx(0, "STATIC", lpszText, dwStyle, rect, pParentWnd, nID);
}

HBITMAP CStatic::SetBitmap(HBITMAP hBitmap)
{
    // Neither the old nor the new handle is deleted here.
    const HBITMAP old = m_pBitmap;
    m_pBitmap = hBitmap;
    // With no handle the image becomes null, which skips both the resize below and the drawing in
    // paint().
    m_image = hBitmap ? hBitmap->image() : QImage();
    // A bitmap static takes the size of its picture unless it centres it.
    if (m_hWnd && !m_image.isNull() && !(GetStyle() & SS_CENTERIMAGE))
        SetWindowPos(HWND_TOP, 0, 0, platform::logicalSize(m_image).width(), platform::logicalSize(m_image).height(),
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Invalidate();
    return old;
}

void CStatic::paint()
{
    CPaintDC dc(this);
    QPainter* painter = dc.painter();
    if (!painter)
        return;
    QRect area = platform::paintArea(*this);
    const DWORD style = GetStyle();
    const DWORD type = style & SS_TYPEMASK;
    // Asked before anything is filled, as the answer settles both the text colour and the
    // background: no answer gives the button face, a hollow brush fills nothing, another brush is
    // filled in.
    const platform::ControlColours colours = platform::askControlColours(
        *this, WM_CTLCOLORSTATIC, [this](UINT m, WPARAM w, LPARAM l, LRESULT* r) { return OnChildNotify(m, w, l, r); });
    const QColor text = qColour(colours.answered ? colours.text : GetSysColor(COLOR_WINDOWTEXT));
    if (!colours.answered)
        painter->fillRect(area, qColour(GetSysColor(COLOR_BTNFACE)));
    else if (!colours.hollow)
        painter->fillRect(area, qColour(colours.brush));

    const bool edged = (GetExStyle() & (WS_EX_CLIENTEDGE | WS_EX_STATICEDGE)) || (style & SS_SUNKEN);
    if (edged) {
        painter->setPen(qColour(GetSysColor(COLOR_BTNSHADOW)));
        painter->drawLine(area.topLeft(), area.topRight());
        painter->drawLine(area.topLeft(), area.bottomLeft());
        painter->setPen(qColour(GetSysColor(COLOR_BTNHIGHLIGHT)));
        painter->drawLine(area.bottomLeft(), area.bottomRight());
        painter->drawLine(area.topRight(), area.bottomRight());
        // The edge uses up one pixel on each side, so a 100 by 20 area leaves 98 by 18 for the
        // content.
        area.adjust(1, 1, -1, -1);
    }

    switch (type) {
    case SS_BITMAP:
        if (!m_image.isNull()) {
            QPoint at = area.topLeft();
            // For a 100 by 50 area at the origin center() is (49, 24), so a 40 by 20 picture
            // starts at (29, 14).
            if (style & SS_CENTERIMAGE)
                at = area.center() - QPoint(platform::logicalSize(m_image).width() / 2, platform::logicalSize(m_image).height() / 2);
            painter->drawImage(at, m_image);
        }
        return;
    case SS_BLACKRECT: painter->fillRect(area, qColour(GetSysColor(COLOR_WINDOWFRAME))); return;
    case SS_GRAYRECT: painter->fillRect(area, qColour(GetSysColor(COLOR_BTNSHADOW))); return;
    case SS_WHITERECT: painter->fillRect(area, qColour(GetSysColor(COLOR_WINDOW))); return;
    case SS_BLACKFRAME:
        painter->setPen(qColour(GetSysColor(COLOR_WINDOWFRAME)));
        // drawRect() with a one-pixel pen covers one column and row more than the rectangle's
        // size; without the -1 the right and bottom lines would fall outside the area.
        painter->drawRect(area.adjusted(0, 0, -1, -1));
        return;
    case SS_ETCHEDFRAME:
        painter->setPen(qColour(GetSysColor(COLOR_BTNSHADOW)));
        // In an area 100 wide the dark outline spans columns 0 to 98 and the light one 1 to 99;
        // the shift by a pixel makes the groove.
        painter->drawRect(area.adjusted(0, 0, -2, -2));
        painter->setPen(qColour(GetSysColor(COLOR_BTNHIGHLIGHT)));
        painter->drawRect(area.adjusted(1, 1, -1, -1));
        return;
    default: break;
    }
    if (!isTextType(type))
        return;
    int flags = Qt::AlignTop;
    if (type == SS_CENTER)
        flags |= Qt::AlignHCenter;
    else if (type == SS_RIGHT)
        flags |= Qt::AlignRight;
    else
        flags |= Qt::AlignLeft;
    // SS_CENTERIMAGE turns wrapping off too. Newlines in the caption still break the line, since
    // Qt::TextSingleLine is not set.
    if (type != SS_SIMPLE && type != SS_LEFTNOWORDWRAP && !(style & SS_CENTERIMAGE))
        flags |= Qt::TextWordWrap;
    if (style & SS_CENTERIMAGE)
        flags = (flags & ~Qt::AlignTop) | Qt::AlignVCenter;
    QString caption = QString::fromStdString(GetWindowText());
    // Doubled ampersands are parked as character 1 while the single ones are removed, then come
    // back as one: "R&&D &Lab" is drawn as "R&D Lab".
    if (!(style & SS_NOPREFIX))
        caption.replace(QLatin1String("&&"), QStringLiteral("\x01")).remove(QLatin1Char('&')).replace(QChar(1), QLatin1Char('&'));
    painter->setFont(qtFont());
    // The disabled grey wins even over a text colour answered to WM_CTLCOLORSTATIC.
    painter->setPen(IsWindowEnabled() ? text : qColour(GetSysColor(COLOR_GRAYTEXT)));
    painter->drawText(area, flags, caption);
}

LRESULT CStatic::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PAINT: paint(); return 0;
    // Nothing is erased here: paint() fills its own background, and a hollow brush needs what lies
    // beneath left alone.
    case WM_ERASEBKGND: return TRUE;
    case WM_SETTEXT: return onSetText(wParam, lParam);
    case WM_ENABLE: Invalidate(); return 0;
    case STM_SETIMAGE: return LRESULT(SetBitmap(reinterpret_cast<HBITMAP>(lParam)));
    case STM_GETIMAGE: return LRESULT(m_pBitmap);
    default:
        if (IsMouseMessage(message))
            return onMouse(message, wParam, lParam);
        return platform::isInputMessage(message) ? 0 : CWnd::DefWindowProc(message, wParam, lParam);
    }
}

LRESULT CStatic::onSetText(WPARAM wParam, LPARAM lParam)
{
    // The base class takes the text first, because paint() reads the caption back with
    // GetWindowText().
    const LRESULT result = CWnd::DefWindowProc(WM_SETTEXT, wParam, lParam);
    Invalidate();
    return result;
}

LRESULT CStatic::onMouse(UINT message, WPARAM wParam, LPARAM lParam)
{
    // Without SS_NOTIFY the control is transparent to the mouse: what it receives belongs beneath it.
    if (!(GetStyle() & SS_NOTIFY))
        return platform::forwardMouseBeneath(*this, message, wParam, lParam);
    if (message == WM_LBUTTONDOWN)
        platform::notifyCommand(*this, STN_CLICKED);
    else if (message == WM_LBUTTONDBLCLK)
        platform::notifyCommand(*this, STN_DBLCLK);
    return 0;
}

void CStatic::TakeOverWindow(CWnd& previous)
{
    auto* other = dynamic_cast<CStatic*>(&previous);
    if (!other)
        return;
    // Copying the members, rather than calling SetBitmap(), leaves the window's size as it is.
    m_pBitmap = other->m_pBitmap;
    m_image = other->m_image;
}
