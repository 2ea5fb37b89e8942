#include "BkDialog.h"

#include "ButtonST.h"
#include "CDC.h"
#include "CFont.h"
#include "DesktopHost.h"
#include "Figure.h"
#include "FrameMgr.h"
#include "Globals.h"
#include "HeldFaces.h"
#include "Input.h"
#include "NameTip.h"
#include "PictureScale.h"
#include "PopupInfo.h"

#include <QEvent>
#include <QObject>
#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace {

// Lives as a child of the panel's widget, so it goes with the panel's window. It finds the panel by its
// handle: a question's teardown may delete the panel's object before the widget and the frame are gone.
class OwnerHideFilter : public QObject {
public:
    OwnerHideFilter(HWND panel, QWidget* panelWidget) : QObject(panelWidget), m_panel(panel) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            if (CWnd* panel = CWnd::FromHandle(m_panel))
                panel->ShowWindow(SW_HIDE);
        return QObject::eventFilter(watched, event);
    }

private:
    HWND m_panel;
};

constexpr UINT_PTR kBlinkTimer = 100;

// A figure's 3-pixel outline reaches one pixel beyond its rectangle; the blink repaints that margin too, so
// that no piece of the outline is left standing when the phase goes off.
constexpr int kOutlineMargin = 2;

const DialogTemplate kChildPanel {
    .id = int(CBkDialog::IDD_CHILD_PANEL),
    .style = WS_CHILD,
    .cx = 316,
    .cy = 181,
    .font = "Microsoft Sans Serif",
    .pointSize = 8,
};

const DialogTemplate kPopupPanel {
    .id = int(CBkDialog::IDD_POPUP_PANEL),
    .style = WS_POPUP,
    .cx = 187,
    .cy = 94,
    .font = "System",
    .pointSize = 10,
};

REGISTER_DIALOG_TEMPLATES(kChildPanel, kPopupPanel);

CSize sizeOf(const QImage& image)
{
    const QSize size = platform::logicalSize(image);
    return CSize(size.width(), size.height());
}

}  // namespace

CBkDialog::CBkDialog(CWnd* pParent)
{
    m_pParentWnd = pParent;
    RegisterWithQuestion();
}

CBkDialog::CBkDialog(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent)
{
    RegisterWithQuestion();
}

CBkDialog::~CBkDialog()
{
    // Destroyed here, while the panel's handlers still exist.
    if (m_hWnd)
        DestroyWindow();
}

void CBkDialog::RegisterWithQuestion()
{
    if (g_pCurTM)
        g_pCurTM->RegisterWindow(this);
}

BOOL CBkDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    if (!CDialog::Create(nIDTemplate, pParentWnd))
        return FALSE;
    // The template's font is applied after WM_CREATE here, so the shared font is taken once creation is
    // complete rather than from the create handler.
    if (g_pFont)
        SetFont(g_pFont, FALSE);
    return TRUE;
}

// --- face -----------------------------------------------------------------------------------------------------

// Images are values: replacing an owned one releases this panel's reference, and the image store that also
// holds it keeps its own, so no image is ever freed twice or used after being freed.
void CBkDialog::SetBackground(const QImage& hBmp, BOOL bOwned, BOOL bRedraw, CPoint)
{
    m_hBkBitmap = hBmp;
    m_bOwnBk = bOwned;
    m_sizeBk = sizeOf(hBmp);
    if (bRedraw)
        Redraw();
}

void CBkDialog::SetOverlay(const QImage& hBmp, int x, int y, BOOL bRedraw)
{
    m_hOverlay = hBmp;
    m_sizeOverlay = sizeOf(hBmp);
    m_ptOverlay = CPoint(x, y);
    if (bRedraw)
        Redraw();
}

void CBkDialog::SetDrawnOver(const QImage& piece, CPoint at)
{
    const auto place = [](const QImage& image, CPoint corner) {
        return image.isNull() ? QRect() : QRect(QPoint(corner.x, corner.y), platform::logicalSize(image));
    };
    const QRect changed = place(m_hDrawnOver, m_ptDrawnOver) | place(piece, at);
    m_hDrawnOver = piece;
    m_ptDrawnOver = at;
    if (!m_hWnd || changed.isEmpty())
        return;
    const CRect repainted(changed.left(), changed.top() - m_nScrollTop, changed.right() + 1, changed.bottom() + 1 - m_nScrollTop);
    InvalidateRect(&repainted, TRUE);
    UpdateWindow();
}

QImage CBkDialog::ShownBackground() const
{
    if (m_hDrawnOver.isNull())
        return m_hBkBitmap;
    QImage shown = m_hBkBitmap.copy();
    shown.setDevicePixelRatio(m_hBkBitmap.devicePixelRatio());
    QPainter painter(&shown);
    painter.drawImage(QPoint(m_ptDrawnOver.x, m_ptDrawnOver.y), m_hDrawnOver);
    return shown;
}

void CBkDialog::Redraw()
{
    if (!m_hWnd)
        return;
    Invalidate(TRUE);
    UpdateWindow();
}

void CBkDialog::FitToBackground()
{
    if (m_hBkBitmap.isNull() || !m_hWnd)
        return;
    SetWindowPos(HWND_TOP, 0, 0, m_sizeBk.cx, m_sizeBk.cy, SWP_NOMOVE);
}

// --- attached windows -----------------------------------------------------------------------------------------

void CBkDialog::AttachChild(CWnd* pWnd, int dx, int dy, bool keepOnScreen)
{
    auto* info = new CPopupInfo(dx, dy, pWnd);
    info->m_bKeepOnScreen = keepOnScreen;
    m_arAttached.push_back(info);
}

void CBkDialog::AttachChildAbsolute(CWnd* pWnd, int x, int y)
{
    m_arFixedChildren.push_back(new CPopupInfo(x, y, pWnd));
}

void CBkDialog::HideWithOwner(CWnd* owner)
{
    QWidget* watched = owner ? owner->outerWidget() : nullptr;
    QWidget* own = outerWidget();
    if (!watched || !own)
        return;
    watched->installEventFilter(new OwnerHideFilter(GetSafeHwnd(), own));
}

int CBkDialog::LeftOnScreen(int left, int width, int screenWidth)
{
    if (left >= screenWidth || left + width <= screenWidth)
        return left;
    return std::max(0, screenWidth - width);
}

int CBkDialog::RiseToFit(int top, int height, int bottom)
{
    return std::clamp(top + height - bottom, 0, std::max(0, top));
}

namespace {

// What of `panel`'s client area its stage shows: a child cut by the client area of the window it stands on.
CRect shownClientRect(const CBkDialog& panel)
{
    CRect client;
    panel.GetClientRect(&client);
    const CWnd* stage = (panel.GetStyle() & WS_CHILD) ? panel.GetParent() : nullptr;
    if (!stage || !stage->GetSafeHwnd())
        return client;
    CRect shown;
    stage->GetClientRect(&shown);
    stage->ClientToScreen(&shown);
    panel.ScreenToClient(&shown);
    return CRect(client.left, client.top, std::min(client.right, shown.right), std::min(client.bottom, shown.bottom));
}

}  // namespace

int CBkDialog::VisibleClientBottom() const
{
    return shownClientRect(*this).bottom;
}

int CBkDialog::VisibleClientRight() const
{
    return shownClientRect(*this).right;
}

void CBkDialog::MoveAttached()
{
    CRect window;
    GetWindowRect(&window);
    constexpr UINT kPositionOnly = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int foot = std::min(int(window.Height()), VisibleClientBottom());
    for (const CPopupInfo* info : m_arAttached)
        if (info && info->m_pWnd) {
            CRect own;
            info->m_pWnd->GetWindowRect(&own);
            const bool keep = info->m_bKeepOnScreen;
            // A gallery no rise could keep on the stage opens where it was put and scrolls down to the foot.
            if (auto* gallery = keep ? dynamic_cast<CBkDialog*>(info->m_pWnd) : nullptr;
                gallery && !gallery->m_hBkBitmap.isNull() && gallery->m_sizeBk.cy > foot && info->m_y < foot) {
                gallery->ScrollWithin(foot - info->m_y);
                info->m_pWnd->GetWindowRect(&own);
            }
            const int left = keep ? LeftOnScreen(window.left + info->m_x, own.Width(), screenWidth) : window.left + info->m_x;
            // A frame too low to hold the window (one not given its picture yet) is no stage to end on.
            const bool fits = keep && foot >= own.Height();
            const int rise = fits ? RiseToFit(info->m_y, own.Height(), foot) : 0;
            info->m_pWnd->SetWindowPos(HWND_TOP, left, window.top + info->m_y - rise, 0, 0, kPositionOnly);
        }
    for (const CPopupInfo* info : m_arFixedChildren)
        if (info && info->m_pWnd)
            info->m_pWnd->SetWindowPos(HWND_TOP, info->m_x, info->m_y, 0, 0, kPositionOnly);
}

void CBkDialog::ScrollWithin(int room)
{
    const bool scrolls = room > 0 && room < m_sizeBk.cy;
    m_nScrollRoom = scrolls ? room : 0;
    SetWindowPos(static_cast<const CWnd*>(nullptr), 0, 0, m_sizeBk.cx + (scrolls ? kScrollStripWidth : 0), scrolls ? room : m_sizeBk.cy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ScrollBy(0);  // a taller room may leave the shown part past the picture's foot
}

void CBkDialog::ScrollBy(int dy)
{
    const int last = m_nScrollRoom > 0 ? m_sizeBk.cy - m_nScrollRoom : 0;
    const int top = std::clamp(m_nScrollTop + dy, 0, std::max(0, last));
    const int moved = top - m_nScrollTop;
    if (moved == 0)
        return;
    m_nScrollTop = top;
    constexpr UINT kPositionOnly = SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;
    for (CWnd* child : m_arChildren)
        if (child && child->GetSafeHwnd()) {
            CRect place;
            child->GetWindowRect(&place);
            ScreenToClient(&place);
            child->SetWindowPos(static_cast<const CWnd*>(nullptr), place.left, place.top - moved, 0, 0, kPositionOnly);
        }
    Redraw();
}

bool CBkDialog::PressScrollStrip(CPoint point)
{
    // The strip's upper half is its ▲, the lower its ▼; a press there (the second of a quick pair too) is no
    // press on the panel.
    const CRect strip = ScrollStrip();
    if (!strip.PtInRect(point))
        return false;
    ScrollBy(point.y < strip.CenterPoint().y ? -kWheelStep : kWheelStep);
    return true;
}

CRect CBkDialog::ScrollStrip() const
{
    return Scrolls() ? CRect(m_sizeBk.cx, 0, m_sizeBk.cx + kScrollStripWidth, m_nScrollRoom) : CRect();
}

void CBkDialog::DrawScrollStrip(CDC* pDC) const
{
    const CRect strip = ScrollStrip();
    if (strip.IsRectEmpty())
        return;
    constexpr COLORREF kTrack = RGB(233, 238, 245), kEdge = RGB(160, 174, 196), kArrow = RGB(77, 96, 130);
    pDC->FillSolidRect(&strip, kTrack);
    pDC->FillSolidRect(strip.left, strip.top, 1, strip.Height(), kEdge);
    const int middle = strip.left + kScrollStripWidth / 2;
    // ▲ at the strip's head, ▼ at its foot, five rows each.
    for (int row = 0; row < 5; ++row) {
        pDC->FillSolidRect(middle - row, strip.top + 6 + row, 2 * row + 1, 1, kArrow);
        pDC->FillSolidRect(middle - row, strip.bottom - 6 - row, 2 * row + 1, 1, kArrow);
    }
}

// --- drawing --------------------------------------------------------------------------------------------------

void CBkDialog::DrawFigures(CDC* pDC)
{
    for (const CFigure* figure : m_arHotSpots)
        if (figure)
            figure->Draw(pDC);
}

BOOL CBkDialog::OnEraseBkgnd(CDC* pDC)
{
    // Straight onto the DC that came with the message, without an off-screen buffer.
    BOOL erased = TRUE;
    if (m_hBkBitmap.isNull()) {
        erased = CDialog::OnEraseBkgnd(pDC);
    } else {
        pDC->DrawImage(0, -m_nScrollTop, m_hBkBitmap);
        if (!m_hDrawnOver.isNull())
            pDC->DrawImage(m_ptDrawnOver.x, m_ptDrawnOver.y - m_nScrollTop, m_hDrawnOver);
        if (!m_hOverlay.isNull())
            pDC->DrawImage(m_ptOverlay.x, m_ptOverlay.y - m_nScrollTop, m_hOverlay);
        drawHeldFaces(this, m_strPictureStem, pDC, CPoint(0, -m_nScrollTop));
        DrawScrollStrip(pDC);
    }
    if (m_bBlinkOn)
        DrawFigures(pDC);
    return erased;
}

void CBkDialog::BlinkStep()
{
    m_bBlinkOn = !m_bBlinkOn;
    // Only rectangles blink here; polylines are left to the next repaint of the area under them.
    for (const CFigure* figure : m_arHotSpots) {
        if (!figure || figure->m_nKind != CFigure::kRectangle)
            continue;
        CRect area = figure->m_rect;
        area.InflateRect(kOutlineMargin, kOutlineMargin);
        InvalidateRect(&area, TRUE);
    }
    for (CButtonST* button : m_arBlink) {
        if (!button)
            continue;
        button->m_bHighlight = m_bBlinkOn;
        button->Invalidate(TRUE);
        button->UpdateWindow();
    }
}

// --- messages -------------------------------------------------------------------------------------------------

void CBkDialog::OnRButtonDown(UINT nFlags, CPoint point)
{
    m_pfnOnBkRButtonDown(this);
    CDialog::OnRButtonDown(nFlags, point);
}

void CBkDialog::OnRButtonUp(UINT nFlags, CPoint point)
{
    m_pfnOnBkRButtonUp(this);
    CDialog::OnRButtonUp(nFlags, point);
}

void CBkDialog::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (PressScrollStrip(point))
        return;
    m_pfnOnBkLButtonDown(this);
    CDialog::OnLButtonDown(nFlags, point);
}

void CBkDialog::OnLButtonUp(UINT nFlags, CPoint point)
{
    m_pfnOnBkLButtonUp(this);
    CDialog::OnLButtonUp(nFlags, point);
}

void CBkDialog::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (PressScrollStrip(point))
        return;
    m_pfnOnBkLButtonDblClk(this);
    CDialog::OnLButtonDblClk(nFlags, point);
}

void CBkDialog::OnMouseMove(UINT nFlags, CPoint point)
{
    if (!m_arNamed.empty())
        NameArea(point);
    m_pfnOnBkMouseMove(this);
    CDialog::OnMouseMove(nFlags, point);
}

void CBkDialog::NameArea(CPoint point)
{
    const auto& areas = NamedAreas();
    const auto under = std::find_if(areas.begin(), areas.end(), [&](const auto& area) { return area.rect.PtInRect(point); });
    CRect screen = under != areas.end() ? under->rect : CRect();
    ClientToScreen(&screen);
    runtime::NameTip::instance().restOn(*this, screen, under != areas.end() ? under->name : std::string());
}

void CBkDialog::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    m_pfnOnKeyDown(this);
    CDialog::OnKeyDown(nChar, nRepCnt, nFlags);
}

void CBkDialog::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kBlinkTimer)
        BlinkStep();
    CDialog::OnTimer(nIDEvent);
}

void CBkDialog::OnBkHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    m_pfnOnBkHScroll(this);
    CDialog::OnHScroll(nSBCode, nPos, pScrollBar);
}

void CBkDialog::OnBkVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    m_pfnOnBkVScroll(this);
    CDialog::OnVScroll(nSBCode, nPos, pScrollBar);
}

bool CBkDialog::IsOwnMessage(const MSG& msg) const
{
    const CWnd* target = FromHandle(msg.hwnd);
    return target && (target == this || IsChild(target));
}

BOOL CBkDialog::PreTranslateMessage(MSG* pMsg)
{
    switch (pMsg->message) {
    case WM_KEYDOWN:
        // Enter and Esc must never reach the dialog manager, which would close the panel.
        if (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE)
            return CWnd::PreTranslateMessage(pMsg);
        return CDialog::PreTranslateMessage(pMsg);
    case WM_MOUSEWHEEL:
        // Over the gallery or one of its cells, the wheel scrolls the gallery.
        if (Scrolls() && IsOwnMessage(*pMsg)) {
            ScrollBy(short(HIWORD(pMsg->wParam)) > 0 ? -kWheelStep : kWheelStep);
            return TRUE;
        }
        return CDialog::PreTranslateMessage(pMsg);
    case WM_SYSKEYDOWN:
        return TRUE;   // swallowed: Alt combinations and F10 go no further
    case WM_CHAR:
        // The Enter or Esc character of a key-down the dialog manager never saw: the dialog manager hands
        // characters to the control they were typed into (an edit's Enter slot depends on it), where the
        // layer's dialog handling would drop them.
        if ((pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE) && IsOwnMessage(*pMsg)) {
            platform::dispatchMessage(*pMsg);
            return TRUE;
        }
        return CDialog::PreTranslateMessage(pMsg);
    default:
        return CDialog::PreTranslateMessage(pMsg);
    }
}
