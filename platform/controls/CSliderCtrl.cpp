/*
 * Runs a trackbar over a Qt slider used for its looks and geometry. Unlike a bar that waits for
 * its parent, it changes its own position: the mouse and the keys lead to moveTo, which clamps,
 * may ask the parent first, updates the widget and then notifies. The m_drag state says whether a
 * press drags the thumb or pages toward the pointer, and the release and capture-loss handlers
 * both reset it. Since any notice may destroy the control, later steps depend on a liveness guard.
 */
#include "CSliderCtrl.h"

#include "DialogLook.h"
#include "LivenessGuard.h"
#include "SliderLook.h"

#include <QSlider>
#include <QStyle>

#include <algorithm>

namespace {

using SliderLook = platform::SliderLook<QSlider, QStyle::CC_Slider>;

constexpr UINT_PTR kPageRepeatTimer = 0x7E01;

}  // namespace

CSliderCtrl::CSliderCtrl()
    : m_repeat(*this, kPageRepeatTimer, [this] { return m_drag == Drag::Page; }, [this] { pageTowardPointer(); })
{
}

CSliderCtrl::~CSliderCtrl()
{
    // The window goes while this class's overrides and members are intact; in the base destructor
    // they would be gone.
    if (m_hWnd)
        DestroyWindow();
}

BOOL CSliderCtrl::Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateEx(0, "msctls_trackbar32", "", dwStyle, rect, pParentWnd, nID);
}

void CSliderCtrl::build()
{
    auto* look = new SliderLook(isVertical() ? Qt::Vertical : Qt::Horizontal);
    look->setEnabled(IsWindowEnabled());
    m_native.attach(*this, look, false);
    syncLook();
}

void CSliderCtrl::syncLook()
{
    // Before the widget exists the setters only fill the fields, and build pushes them across
    // later.
    if (auto* look = m_native.as<QSlider>())
        platform::look::setUpSlider(*look, {m_nMin, m_nMax, m_nPos, m_nPage, m_nLine, m_nTicFreq, GetStyle()});
}

// --- settings -------------------------------------------------------------------------------------------------

int CSliderCtrl::clamp(int pos) const
{
    // A maximum below the minimum would break std::clamp, so such a range collapses to m_nMin.
    return std::clamp(pos, m_nMin, std::max(m_nMin, m_nMax));
}

void CSliderCtrl::SetRange(int nMin, int nMax, BOOL bRedraw)
{
    m_nMin = nMin;
    m_nMax = nMax;
    // A narrower range pulls the position in: 80 becomes 50 when the maximum drops to 50. No
    // notice is sent, as for the other setters.
    m_nPos = clamp(m_nPos);
    syncLook();
}

void CSliderCtrl::GetRange(int& nMin, int& nMax) const
{
    nMin = m_nMin;
    nMax = m_nMax;
}

void CSliderCtrl::SetRangeMin(int nMin, BOOL bRedraw)
{
    SetRange(nMin, m_nMax, bRedraw);
}

void CSliderCtrl::SetRangeMax(int nMax, BOOL bRedraw)
{
    SetRange(m_nMin, nMax, bRedraw);
}

void CSliderCtrl::SetPos(int nPos)
{
    m_nPos = clamp(nPos);
    syncLook();
}

void CSliderCtrl::SetTicFreq(int nFreq)
{
    m_nTicFreq = nFreq;
    syncLook();
}

int CSliderCtrl::SetPageSize(int nSize)
{
    const int old = m_nPage;
    m_nPage = nSize;
    syncLook();
    return old;
}

int CSliderCtrl::SetLineSize(int nSize)
{
    const int old = m_nLine;
    m_nLine = nSize;
    syncLook();
    return old;
}

// --- user actions ---------------------------------------------------------------------------------------------

bool CSliderCtrl::moveTo(int pos, UINT code)
{
    pos = clamp(pos);
    const platform::LivenessGuard alive(*this);
    // The parent is asked before anything changes, and a nonzero answer keeps the old position. A
    // call with the current position, as on release, skips the question but still sends its scroll
    // notice.
    if ((GetStyle() & TBS_NOTIFYBEFOREMOVE) && pos != m_nPos) {
        NMTRBTHUMBPOSCHANGING change;
        change.hdr.code = TRBN_THUMBPOSCHANGING;
        change.dwPos = DWORD(pos);
        change.nReason = int(code);
        if (platform::notifyParent(*this, change.hdr) != 0 || !alive())
            return false;
    }
    m_nPos = pos;
    syncLook();
    const bool withPos = code == TB_THUMBTRACK || code == TB_THUMBPOSITION;
    // Only the two thumb codes carry the position; for the others the notice has 0, and a handler
    // reads the position from the control.
    platform::notifyScroll(*this, isVertical(), code, withPos ? pos : 0);
    return alive();
}

void CSliderCtrl::scroll(UINT code)
{
    // Targets may overshoot, since moveTo clamps them: 90 plus a page of 20 becomes 100 when the
    // maximum is 100. Nothing follows moveTo here, so its result can be dropped.
    switch (code) {
    case TB_LINEUP: moveTo(m_nPos - m_nLine, code); break;
    case TB_LINEDOWN: moveTo(m_nPos + m_nLine, code); break;
    case TB_PAGEUP: moveTo(m_nPos - m_nPage, code); break;
    case TB_PAGEDOWN: moveTo(m_nPos + m_nPage, code); break;
    case TB_TOP: moveTo(m_nMin, code); break;
    case TB_BOTTOM: moveTo(m_nMax, code); break;
    default: break;
    }
}

void CSliderCtrl::endTrack()
{
    platform::notifyScroll(*this, isVertical(), TB_ENDTRACK);
}

int CSliderCtrl::valueAt(CPoint client) const
{
    auto* look = static_cast<SliderLook*>(m_native.as<QSlider>());
    if (!look)
        return m_nPos;
    const QStyleOptionSlider opt = look->option();
    const QRect groove = look->part(QStyle::SC_SliderGroove);
    const QRect handle = look->part(QStyle::SC_SliderHandle);
    const bool vertical = isVertical();
    const int length = vertical ? handle.height() : handle.width();
    const int start = vertical ? groove.y() : groove.x();
    // QRect's right() and bottom() are one less than start plus length, hence the + 1. A groove
    // from 0 to 199 and a handle of 10 give an end of 190; the pointer at 99 with a grab offset of
    // 4 is at 95, half way, so 50 in a range of 0 to 100.
    const int end = (vertical ? groove.bottom() : groove.right()) - length + 1;
    const int at = (vertical ? client.y : client.x) - m_nGrabOffset - start;
    // The widget's own limits and direction are used, so that the value matches what is drawn,
    // even when the slider runs upside down.
    return QStyle::sliderValueFromPosition(opt.minimum, opt.maximum, at, end - start, opt.upsideDown);
}

bool CSliderCtrl::onThumb(CPoint client) const
{
    auto* look = static_cast<SliderLook*>(m_native.as<QSlider>());
    return look && look->part(QStyle::SC_SliderHandle).contains(client.x, client.y);
}

void CSliderCtrl::pageTowardPointer()
{
    auto* look = static_cast<SliderLook*>(m_native.as<QSlider>());
    // Paging pauses while the thumb lies under the pointer.
    if (!look || onThumb(m_ptPointer))
        return;
    const QRect handle = look->part(QStyle::SC_SliderHandle);
    const bool before = isVertical() ? m_ptPointer.y < handle.top() : m_ptPointer.x < handle.left();
    scroll(before ? TB_PAGEUP : TB_PAGEDOWN);
}

LRESULT CSliderCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    switch (message) {
    case WM_CREATE: build(); return 0;
    case WM_ERASEBKGND: return TRUE;
    case WM_PAINT: return onPaint();
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: return onPress(point);
    case WM_MOUSEMOVE: return onMouseMove(point);
    // Timers that the repeat does not recognise as its own go on to the base class.
    case WM_TIMER: return m_repeat.onTimer(wParam) ? 0 : CWnd::DefWindowProc(message, wParam, lParam);
    case WM_LBUTTONUP: return onRelease();
    case WM_CAPTURECHANGED: return onCaptureLost();
    case WM_KEYDOWN: return onKeyDown(wParam);
    case WM_KEYUP: return onKeyUp();
    case WM_ENABLE: m_native.setEnabled(wParam != 0); return 0;
    case WM_GETDLGCODE: return DLGC_WANTARROWS;
    default: return platform::isInputMessage(message) ? 0 : CWnd::DefWindowProc(message, wParam, lParam);
    }
}

LRESULT CSliderCtrl::onPaint()
{
    if (!m_native)
        build();
    return 0;
}

LRESULT CSliderCtrl::onPress(CPoint point)
{
    // When the focus step fails the press is dropped, before any capture or drag state is set.
    if (!platform::takeFocusForPress(*this))
        return 0;
    SetCapture();
    m_bCaptured = true;
    if (onThumb(point)) {
        auto* look = static_cast<SliderLook*>(m_native.as<QSlider>());
        const QRect handle = look->part(QStyle::SC_SliderHandle);
        m_drag = Drag::Thumb;
        m_nGrabOffset = isVertical() ? point.y - handle.top() : point.x - handle.left();
        return 0;
    }
    if (m_bJumpToPress) {
        auto* look = static_cast<SliderLook*>(m_native.as<QSlider>());
        const QRect handle = look ? look->part(QStyle::SC_SliderHandle) : QRect();
        m_drag = Drag::Thumb;
        // Gripping the handle at its middle centres it on the pointer: a handle 10 long gets an
        // offset of 5. The press then goes on as an ordinary thumb drag.
        m_nGrabOffset = (isVertical() ? handle.height() : handle.width()) / 2;
        moveTo(valueAt(point), TB_THUMBTRACK);
        return 0;
    }
    m_drag = Drag::Page;
    // pageTowardPointer reads this point, so it must be stored before the repeat starts.
    m_ptPointer = point;
    m_nGrabOffset = 0;
    m_repeat.press([this] { pageTowardPointer(); });
    return 0;
}

LRESULT CSliderCtrl::onMouseMove(CPoint point)
{
    if (m_drag == Drag::Thumb) {
        const int value = clamp(valueAt(point));
        if (value != m_nPos)
            moveTo(value, TB_THUMBTRACK);
    } else if (m_drag == Drag::Page) {
        // Only the target changes here; the next repeat pages toward the new place.
        m_ptPointer = point;
    }
    return 0;
}

LRESULT CSliderCtrl::onRelease()
{
    if (m_drag == Drag::None)
        return 0;
    const platform::LivenessGuard alive(*this);
    const bool thumb = m_drag == Drag::Thumb;
    // The drag ends before the notices, so messages that arrive while the parent handles them find
    // no drag to continue. The parent hears TB_THUMBPOSITION after a thumb drag, then TB_ENDTRACK,
    // then NM_RELEASEDCAPTURE.
    m_drag = Drag::None;
    m_repeat.stop();
    if (thumb && !moveTo(m_nPos, TB_THUMBPOSITION))
        return 0;
    endTrack();
    if (!alive())
        return 0;
    // Reset before ReleaseCapture, whose WM_CAPTURECHANGED then returns early from onCaptureLost
    // instead of announcing the release a second time.
    m_bCaptured = false;
    if (CWnd::GetCapture() == this)
        ReleaseCapture();
    if (alive())
        platform::notifyParent(*this, NM_RELEASEDCAPTURE);
    return 0;
}

LRESULT CSliderCtrl::onCaptureLost()
{
    // The capture was taken away in the middle of a drag: the drag ends there.
    if (!m_bCaptured)
        return 0;
    const platform::LivenessGuard alive(*this);
    m_bCaptured = false;
    const bool dragging = m_drag != Drag::None;
    m_drag = Drag::None;
    m_repeat.stop();
    // No TB_THUMBPOSITION is sent on this path; the slider keeps the position that the drag had
    // reached.
    if (dragging)
        endTrack();
    if (alive())
        platform::notifyParent(*this, NM_RELEASEDCAPTURE);
    return 0;
}

LRESULT CSliderCtrl::onKeyDown(WPARAM vk)
{
    const UINT code = platform::scrollCodeForKey(vk, TB_ENDTRACK);
    // TB_ENDTRACK stands for a key that scrolls nothing.
    if (code == TB_ENDTRACK)
        return 0;
    m_bKeyScrolled = true;
    scroll(code);
    return 0;
}

LRESULT CSliderCtrl::onKeyUp()
{
    if (m_bKeyScrolled) {
        // Cleared first, because endTrack may destroy the control. Keys that scrolled nothing send
        // no end notice.
        m_bKeyScrolled = false;
        endTrack();
    }
    return 0;
}

void CSliderCtrl::TakeOverWindow(CWnd& previous)
{
    auto* slider = dynamic_cast<CSliderCtrl*>(&previous);
    if (!slider)
        return;
    // Settings follow the widget to this object, since valueAt and moveTo work from the fields as
    // well; a drag under way is not copied.
    m_native.takeOver(slider->m_native);
    m_nMin = slider->m_nMin;
    m_nMax = slider->m_nMax;
    m_nPos = slider->m_nPos;
    m_nPage = slider->m_nPage;
    m_nLine = slider->m_nLine;
    m_nTicFreq = slider->m_nTicFreq;
    m_bJumpToPress = slider->m_bJumpToPress;
}
