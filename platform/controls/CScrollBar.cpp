/*
 * Turns mouse and keyboard input on a scroll bar into scroll notices for the parent, using a Qt
 * scroll bar for its looks and hit areas. A press either starts a thumb drag or records a held
 * code that the repeat timer sends again; release or loss of capture ends both through onRelease.
 * The settings methods keep the position within the range less the page, then refresh the widget
 * with syncLook. A notice may destroy the bar, so members are touched after one only behind a
 * liveness check.
 */
#include "CScrollBar.h"

#include "DialogLook.h"
#include "LivenessGuard.h"
#include "SliderLook.h"

#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace {

using ScrollBarLook = platform::SliderLook<QScrollBar, QStyle::CC_ScrollBar>;

constexpr UINT_PTR kScrollRepeatTimer = 0x7E02;

UINT codeFor(QStyle::SubControl sc)
{
    switch (sc) {
    case QStyle::SC_ScrollBarSubLine: return SB_LINEUP;
    case QStyle::SC_ScrollBarAddLine: return SB_LINEDOWN;
    case QStyle::SC_ScrollBarSubPage: return SB_PAGEUP;
    case QStyle::SC_ScrollBarAddPage: return SB_PAGEDOWN;
    case QStyle::SC_ScrollBarFirst: return SB_TOP;
    case QStyle::SC_ScrollBarLast: return SB_BOTTOM;
    // SB_ENDSCROLL doubles as "no action": onPress starts no repeat for it, and m_nHeldCode holds
    // it while nothing is held.
    default: return SB_ENDSCROLL;
    }
}

}  // namespace

CScrollBar::CScrollBar()
    : m_repeat(*this, kScrollRepeatTimer, [this] { return m_nHeldCode != SB_ENDSCROLL; }, [this] { repeatAction(); })
{
}

CScrollBar::~CScrollBar()
{
    // Destroyed here, while this class's members and overrides still exist; the base destructor
    // could no longer reach them.
    if (m_hWnd)
        DestroyWindow();
}

BOOL CScrollBar::Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateEx(0, "SCROLLBAR", "", dwStyle, rect, pParentWnd, nID);
}

void CScrollBar::build()
{
    auto* look = new ScrollBarLook(isVertical() ? Qt::Vertical : Qt::Horizontal);
    look->setEnabled(IsWindowEnabled());
    m_native.attach(*this, look, false);
    syncLook();
}

void CScrollBar::syncLook()
{
    auto* look = m_native.as<QScrollBar>();
    if (!look)
        return;
    // During a drag the widget shows the tracked position, so a parent that calls SetScrollPos
    // meanwhile does not pull the thumb from under the pointer.
    platform::look::setUpScrollBar(*look, {.minimum = m_nMin, .maximum = maxPos(), .page = int(m_nPage),
                                           .position = m_bThumbDrag ? m_nTrackPos : m_nPos, .enabled = look->isEnabled()});
}

// --- settings -------------------------------------------------------------------------------------------------

int CScrollBar::maxPos() const
{
    // A range of 0 to 100 with a page of 10 ends at 91, where the last page shows 91 to 100. The
    // outer max keeps the result from falling below m_nMin, which clamp needs.
    return std::max(m_nMin, m_nMax - std::max(int(m_nPage) - 1, 0));
}

int CScrollBar::clamp(int pos) const
{
    return std::clamp(pos, m_nMin, maxPos());
}

int CScrollBar::SetScrollPos(int nPos, BOOL)
{
    const int old = m_nPos;
    m_nPos = clamp(nPos);
    syncLook();
    return old;
}

void CScrollBar::GetScrollRange(LPINT lpMinPos, LPINT lpMaxPos) const
{
    if (lpMinPos)
        *lpMinPos = m_nMin;
    if (lpMaxPos)
        *lpMaxPos = m_nMax;
}

void CScrollBar::SetScrollRange(int nMinPos, int nMaxPos, BOOL)
{
    m_nMin = nMinPos;
    m_nMax = std::max(nMinPos, nMaxPos);
    m_nPos = clamp(m_nPos);
    syncLook();
}

BOOL CScrollBar::SetScrollInfo(LPCSCROLLINFO info, BOOL)
{
    if (!info)
        return FALSE;
    // The order matters: the page is capped by the new range, and the position is clamped last
    // against both. For 0 to 100 the page can be at most 101, which leaves 0 as the sole position.
    if (info->fMask & SIF_RANGE) {
        m_nMin = info->nMin;
        m_nMax = std::max(info->nMin, info->nMax);
    }
    if (info->fMask & SIF_PAGE)
        m_nPage = std::min<UINT>(info->nPage, UINT(m_nMax - m_nMin + 1));
    if (info->fMask & SIF_POS)
        m_nPos = info->nPos;
    m_nPos = clamp(m_nPos);
    syncLook();
    return TRUE;
}

BOOL CScrollBar::GetScrollInfo(LPSCROLLINFO info, UINT nMask) const
{
    if (!info)
        return FALSE;
    info->fMask = nMask;
    if (nMask & SIF_RANGE) {
        info->nMin = m_nMin;
        info->nMax = m_nMax;
    }
    if (nMask & SIF_PAGE)
        info->nPage = m_nPage;
    if (nMask & SIF_POS)
        info->nPos = m_nPos;
    if (nMask & SIF_TRACKPOS)
        info->nTrackPos = m_bThumbDrag ? m_nTrackPos : m_nPos;
    return TRUE;
}

BOOL CScrollBar::EnableScrollBar(UINT nArrowFlags)
{
    // The bar has one enabled state for all its parts, so only the value for both arrows disables
    // it.
    EnableWindow(nArrowFlags != 3);   // ESB_DISABLE_BOTH
    return TRUE;
}

// --- user actions ---------------------------------------------------------------------------------------------

void CScrollBar::send(UINT code, int pos)
{
    platform::notifyScroll(*this, isVertical(), code, pos);
}

int CScrollBar::valueAt(CPoint client) const
{
    auto* look = static_cast<ScrollBarLook*>(m_native.as<QScrollBar>());
    if (!look)
        return m_nPos;
    const QRect groove = look->part(QStyle::SC_ScrollBarGroove);
    const QRect thumb = look->part(QStyle::SC_ScrollBarSlider);
    const bool vertical = isVertical();
    const int length = vertical ? thumb.height() : thumb.width();
    const int start = vertical ? groove.y() : groove.x();
    // The thumb's leading edge travels the groove less its own length. With a groove from 16 of
    // length 168, a thumb of 20 and a grab offset of 5, the pointer at 95 gives 74 of 148, which
    // is 50 in a range of 0 to 100.
    const int span = (vertical ? groove.height() : groove.width()) - length;
    const int at = (vertical ? client.y : client.x) - m_nGrabOffset - start;
    return clamp(QStyle::sliderValueFromPosition(m_nMin, maxPos(), at, std::max(0, span)));
}

void CScrollBar::repeatAction()
{
    auto* look = static_cast<ScrollBarLook*>(m_native.as<QScrollBar>());
    if (!look || m_nHeldCode == SB_ENDSCROLL)
        return;
    // Arrows repeat while the pointer stays on them; the channel until the thumb reaches the pointer.
    if (codeFor(look->hit(m_ptPointer)) == m_nHeldCode)
        send(m_nHeldCode);
}

LRESULT CScrollBar::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    switch (message) {
    case WM_CREATE: build(); return 0;
    case WM_ERASEBKGND: return TRUE;
    case WM_PAINT: return onPaint();
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: return onPress(point);
    case WM_MOUSEMOVE: return onMouseMove(point);
    case WM_TIMER: return m_repeat.onTimer(wParam) ? 0 : CWnd::DefWindowProc(message, wParam, lParam);
    case WM_LBUTTONUP: return onRelease(true);
    case WM_CAPTURECHANGED: return onRelease(false);
    case WM_KEYDOWN: return onKeyDown(wParam);
    case WM_KEYUP: return onKeyUp();
    case WM_ENABLE: m_native.setEnabled(wParam != 0); return 0;
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    default: return platform::isInputMessage(message) ? 0 : CWnd::DefWindowProc(message, wParam, lParam);
    }
}

LRESULT CScrollBar::onPaint()
{
    // Covers a window that comes to paint without having built its widget at WM_CREATE.
    if (!m_native)
        build();
    return 0;
}

LRESULT CScrollBar::onPress(CPoint point)
{
    auto* look = static_cast<ScrollBarLook*>(m_native.as<QScrollBar>());
    if (!look)
        return 0;
    // Capture keeps the moves and the release coming when the pointer leaves the bar.
    SetCapture();
    m_ptPointer = point;
    const QStyle::SubControl part = look->hit(point);
    if (part == QStyle::SC_ScrollBarSlider) {
        const QRect thumb = look->part(QStyle::SC_ScrollBarSlider);
        m_bThumbDrag = true;
        m_nTrackPos = m_nPos;
        // Remembers where on the thumb it was gripped, so that the first move does not make it
        // jump: a press at 70 on a thumb starting at 60 keeps 10.
        m_nGrabOffset = isVertical() ? point.y - thumb.top() : point.x - thumb.left();
        return 0;
    }
    m_nHeldCode = codeFor(part);
    if (m_nHeldCode != SB_ENDSCROLL)
        m_repeat.press([this] { send(m_nHeldCode); });
    return 0;
}

LRESULT CScrollBar::onMouseMove(CPoint point)
{
    m_ptPointer = point;
    if (!m_bThumbDrag)
        return 0;
    const int value = valueAt(point);
    // Moves within the same position stay silent. m_nPos is left alone here; the parent sets it if
    // it accepts the tracked value.
    if (value != m_nTrackPos) {
        m_nTrackPos = value;
        syncLook();
        send(SB_THUMBTRACK, value);
    }
    return 0;
}

LRESULT CScrollBar::onRelease(bool buttonUp)
{
    const bool thumb = m_bThumbDrag;
    const bool held = m_nHeldCode != SB_ENDSCROLL;
    if (!thumb && !held) {
        if (buttonUp && CWnd::GetCapture() == this)
            ReleaseCapture();
        return 0;
    }
    const platform::LivenessGuard alive(*this);
    // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED and so re-enters onRelease;
    // that inner call then finds nothing to end.
    m_bThumbDrag = false;
    m_nHeldCode = SB_ENDSCROLL;
    m_repeat.stop();
    if (buttonUp && CWnd::GetCapture() == this)
        ReleaseCapture();
    if (thumb)
        send(SB_THUMBPOSITION, m_nTrackPos);
    if (alive())
        send(SB_ENDSCROLL);
    if (alive())
        syncLook();
    return 0;
}

LRESULT CScrollBar::onKeyDown(WPARAM vk)
{
    const UINT code = platform::scrollCodeForKey(vk, SB_ENDSCROLL);
    if (code == SB_ENDSCROLL)
        return 0;
    // Set before sending, as the handler may destroy the bar. Repeated key-downs send several
    // codes, yet the key's release sends a single SB_ENDSCROLL.
    m_bKeyScrolled = true;
    send(code);
    return 0;
}

LRESULT CScrollBar::onKeyUp()
{
    if (m_bKeyScrolled) {
        m_bKeyScrolled = false;
        send(SB_ENDSCROLL);
    }
    return 0;
}

void CScrollBar::TakeOverWindow(CWnd& previous)
{
    auto* bar = dynamic_cast<CScrollBar*>(&previous);
    if (!bar)
        return;
    // The drag and held state is not carried over, so this object starts with no action under way.
    m_native.takeOver(bar->m_native);
    m_nMin = bar->m_nMin;
    m_nMax = bar->m_nMax;
    m_nPage = bar->m_nPage;
    m_nPos = bar->m_nPos;
}
