/*
 * Shows a combo box's items in a pop-up that holds the mouse capture, and turns pointer input into
 * highlighting, scrolling and a request to close. Items, row height, font and selection stay in
 * the box; the list keeps the first visible row, the highlighted index and two flags about the
 * press and the closing. open() must come first, since it resets that state, creates the window
 * and takes the capture that brings outside presses here. The list ends by calling the box's
 * closeList(), with true after a release on an item and false for an outside press or a lost
 * capture.
 */
#include "ComboDropList.h"

#include "CComboBox.h"
#include "CPaintDC.h"
#include "ControlPaint.h"
#include "DesktopHost.h"
#include "DialogLook.h"
#include "WinApi.h"

#include <QPainter>

#include <algorithm>

namespace platform {

namespace {

constexpr int kStripWidth = 16;

}  // namespace

ComboDropList::ComboDropList(CComboBox& box) : m_box(box) {}

ComboDropList::~ComboDropList()
{
    if (m_hWnd)
        DestroyWindow();
}

int ComboDropList::visibleCount() const
{
    // The 2 is the frame, a pixel above and below: a dropped height of 122 with rows of 20 gives 6
    // rows, or 4 if the box has 4 items. An empty box still gets one blank row. The division
    // relies on itemHeight() being above zero.
    const int fit = std::max(1, (m_box.m_nDroppedHeight - 2) / m_box.itemHeight());
    return std::max(1, std::min(m_box.GetCount(), fit));
}

bool ComboDropList::open()
{
    CRect boxRect;
    m_box.GetWindowRect(&boxRect);
    const int width = std::max(boxRect.Width(), m_box.m_nDroppedWidth);
    const int height = visibleCount() * m_box.itemHeight() + 2;
    // The list hangs from the box's face, which stands inside the box's window.
    const QRect face = platform::look::boxFace(QRect(boxRect.left, boxRect.top, boxRect.Width(), boxRect.Height()), true);
    const int faceTop = face.top();
    // QRect's bottom() is the last row inside, so one is added to get the edge where the list
    // begins.
    const int faceFoot = face.bottom() + 1;
    CRect rect(boxRect.left, faceFoot, boxRect.left + width, faceFoot + height);
    // The list flips above the face only if it fits there, and otherwise stays below. On a screen
    // 1080 high, with the face from 980 to 1000 and a height of 122, the foot would be at 1122, so
    // the list spans 858 to 980.
    if (rect.bottom > GetSystemMetrics(SM_CYSCREEN) && faceTop - height >= 0)
        rect = CRect(boxRect.left, faceTop - height, boxRect.left + width, faceTop);
    // Reset before the window exists, so that messages arriving during its creation do not meet
    // the state of an earlier opening.
    m_nHighlight = m_box.GetCurSel();
    m_nTop = 0;
    m_bTrackedInside = false;
    m_bClosing = false;
    if (!CreateEx(WS_EX_TOPMOST | WS_EX_NOACTIVATE, "ComboLBox", "", WS_POPUP, rect, &m_box, 0))
        return false;
    SetFont(m_box.GetFont(), FALSE);
    if (QWidget* w = clientWidget())
        w->setFont(m_box.qtFont());
    // Scrolls the selection into view: with 6 rows visible, item 9 makes item 4 the first row.
    // Without a selection the list stays at the top.
    highlight(m_nHighlight);
    ShowWindow(SW_SHOWNA);
    SetCapture();
    return true;
}

bool ComboDropList::hasScrollStrip() const
{
    return m_box.GetCount() > visibleCount();
}

CRect ComboDropList::scrollStrip() const
{
    CRect client;
    GetClientRect(&client);
    // Lies inside the one-pixel frame. When all items fit the rectangle is empty, so the test for
    // a press on the strip in onPress() fails without a separate check.
    return hasScrollStrip() ? CRect(client.right - 1 - kStripWidth, 1, client.right - 1, client.bottom - 1) : CRect();
}

int ComboDropList::itemAt(CPoint client) const
{
    CRect area;
    GetClientRect(&area);
    area.DeflateRect(1, 1);
    if (hasScrollStrip())
        area.right -= kStripWidth;
    if (!area.PtInRect(client))
        return -1;
    // With rows of 20 and item 4 on top, y = 45 gives (45 - 1) / 20 = 2, hence item 6. The frame,
    // the strip and blank rows yield -1.
    const int index = m_nTop + (client.y - area.top) / m_box.itemHeight();
    return index < m_box.GetCount() ? index : -1;
}

void ComboDropList::highlight(int index)
{
    m_nHighlight = index;
    // Scrolls by the least that makes the item visible; a negative index removes the highlight and
    // leaves the scroll position alone.
    if (index >= 0) {
        const int visible = visibleCount();
        if (index < m_nTop)
            m_nTop = index;
        else if (index >= m_nTop + visible)
            m_nTop = index - visible + 1;
    }
    Invalidate(FALSE);
}

void ComboDropList::scrollBy(int items)
{
    // The last page stays full: 20 items with 6 visible stop at first row 14.
    const int maxTop = std::max(0, m_box.GetCount() - visibleCount());
    m_nTop = std::clamp(m_nTop + items, 0, maxTop);
    Invalidate(FALSE);
}

void ComboDropList::paint()
{
    CPaintDC dc(this);
    QPainter* painter = dc.painter();
    if (!painter)
        return;
    const QRect all = platform::paintArea(*this);
    platform::fillFramed(*painter, all, GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_WINDOWFRAME));
    const int ih = m_box.itemHeight();
    // At a width of 200 the rows cover columns 1 to 198, or 1 to 182 beside a strip that starts at
    // 183, matching scrollStrip().
    const int textRight = all.width() - 1 - (hasScrollStrip() ? kStripWidth : 0);
    painter->setFont(m_box.qtFont());
    // The second condition matters for an empty box, where visibleCount() is still 1.
    for (int row = 0; row < visibleCount() && m_nTop + row < m_box.GetCount(); ++row) {
        const int index = m_nTop + row;
        const QRect r(1, 1 + row * ih, textRight - 1, ih);
        const bool hot = index == m_nHighlight;
        if (hot)
            painter->fillRect(r, qColour(GetSysColor(COLOR_HIGHLIGHT)));
        painter->setPen(qColour(GetSysColor(hot ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT)));
        painter->drawText(r.adjusted(2, 0, -2, 0), Qt::AlignLeft | Qt::AlignVCenter,
                          QString::fromStdString(m_box.GetLBText(index)));
    }
    if (hasScrollStrip()) {
        const CRect s = scrollStrip();
        const QRect strip(s.left, s.top, s.Width(), s.Height());
        painter->fillRect(strip, qColour(GetSysColor(COLOR_BTNFACE)));
        const int maxTop = std::max(1, m_box.GetCount() - visibleCount());
        // The thumb's share of the strip is the visible share of the items: 120 pixels, 6 of 20
        // visible, give 36. At first row 14, the last, it starts 84 down and ends exactly at the
        // foot.
        const int thumb = std::max(8, strip.height() * visibleCount() / m_box.GetCount());
        const int y = strip.top() + (strip.height() - thumb) * m_nTop / maxTop;
        painter->fillRect(QRect(strip.left() + 2, y, strip.width() - 4, thumb), qColour(GetSysColor(COLOR_BTNSHADOW)));
    }
}

LRESULT ComboDropList::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    switch (message) {
    case WM_PAINT: paint(); return 0;
    case WM_ERASEBKGND: return TRUE;
    case WM_MOUSEMOVE: return onMouseMove(point, (wParam & MK_LBUTTON) != 0);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: return onPress(point);
    case WM_LBUTTONUP: return onRelease(point);
    // Only the direction of the wheel counts, not its amount: three items a message, upward for a
    // positive turn.
    case WM_MOUSEWHEEL: scrollBy(short(HIWORD(wParam)) > 0 ? -3 : 3); return 0;
    case WM_CAPTURECHANGED: return onCaptureLost();
    case WM_NCHITTEST: return HTCLIENT;
    default: return IsMouseMessage(message) || IsKeyMessage(message) ? 0 : CWnd::DefWindowProc(message, wParam, lParam);
    }
}

LRESULT ComboDropList::onMouseMove(CPoint point, bool buttonHeld)
{
    // Off the items the last highlight stays.
    if (const int index = itemAt(point); index >= 0) {
        // A button already held when the pointer comes over an item counts as a press in the list,
        // so a single drag can choose.
        if (buttonHeld)
            m_bTrackedInside = true;
        if (index != m_nHighlight)
            highlight(index);
    }
    return 0;
}

LRESULT ComboDropList::onPress(CPoint point)
{
    CRect client;
    GetClientRect(&client);
    if (!client.PtInRect(point)) {
        m_box.closeList(false);   // a press anywhere else ends the list
        return 0;
    }
    if (scrollStrip().PtInRect(point)) {
        const CRect s = scrollStrip();
        // A press in the upper half of the strip goes back a page, one in the lower half forward;
        // scrollBy() keeps to the ends.
        scrollBy(point.y < (s.top + s.bottom) / 2 ? -visibleCount() : visibleCount());
        return 0;
    }
    m_bTrackedInside = true;
    if (const int index = itemAt(point); index >= 0)
        highlight(index);
    return 0;
}

LRESULT ComboDropList::onRelease(CPoint point)
{
    // A release counts only after a press inside or a held move over an item. Otherwise letting go
    // of a button pressed before the list opened could choose an item at once.
    if (!m_bTrackedInside)
        return 0;
    if (const int index = itemAt(point); index >= 0) {
        // Set first, so the highlight already names the released item when closeList() runs.
        highlight(index);
        m_box.closeList(true);
    }
    return 0;
}

LRESULT ComboDropList::onCaptureLost()
{
    // Someone else took the mouse: the list closes, as it would no longer see the press that closes it.
    if (!m_bClosing && m_hWnd) {
        // Set before the call, so that another WM_CAPTURECHANGED arriving while closeList() runs
        // stops at the test above.
        m_bClosing = true;
        m_box.closeList(false);
    }
    return 0;
}

}  // namespace platform
