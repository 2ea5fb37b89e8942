#include "TransWnd.h"

#include "CPaintDC.h"
#include "CrossCursor.h"
#include "DesktopHost.h"
#include "FrameMgr.h"
#include "Globals.h"
#include "Input.h"
#include "LivenessGuard.h"
#include "PictureScale.h"

#include <algorithm>

namespace {

// 20 % of 255, and its complement: c' = (g * 51 + c * 204) >> 8.
constexpr int kGreyShare = 51;
constexpr int kOwnShare = 204;

// Weights of 256 for blue, green and red. Their sum exceeds 256, so the grey of a bright pixel wraps round
// to a middle grey: a band over the white slide is tinted visibly darker, as the learner needs to see it.
// (Held at white, the tint would leave white untouched and the band unseen.)
constexpr int kBlueWeight = 5;
constexpr int kGreenWeight = 200;
constexpr int kRedWeight = 200;

int greyOf(QRgb pixel)
{
    const int sum = kBlueWeight * qBlue(pixel) + kGreenWeight * qGreen(pixel) + kRedWeight * qRed(pixel);
    return (sum >> 8) & 0xFF;
}

int towardGrey(int channel, int grey)
{
    return (grey * kGreyShare + channel * kOwnShare) >> 8;
}

}  // namespace

CTransWnd::CTransWnd(CWnd* pParent) : m_pParent(pParent)
{
    if (g_pCurTM)
        g_pCurTM->RegisterWindow(this);
}

void CTransWnd::CreateOver(const CRect& rect)
{
    if (!CreateEx(0, nullptr, "Trans", WS_CHILD | WS_VISIBLE, rect, m_pParent, 0))
        return;
    CRect screen = rect;
    if (m_pParent)
        m_pParent->ClientToScreen(&screen);
    CaptureScreenRect(screen);
    m_tinted = QImage();
    m_band.holdIfPressed(*this);
}

void CTransWnd::CaptureScreenRect(const CRect& screenRect)
{
    DesktopHost* host = DesktopHost::instance();
    if (screenRect.IsRectEmpty() || !host)
        return;
    const CRect clipped(std::max(screenRect.left, 0), std::max(screenRect.top, 0),
                        std::min(screenRect.right, GetSystemMetrics(SM_CXSCREEN)),
                        std::min(screenRect.bottom, GetSystemMetrics(SM_CYSCREEN)));
    if (clipped.IsRectEmpty())
        return;
    m_captured = host->grabScreen(clipped).convertToFormat(QImage::Format_RGB32);
    // Where the capture was clipped at the screen's edge, the picture starts inside the overlay.
    CPoint origin = clipped.TopLeft();
    ScreenToClient(&origin);
    m_ptCaptured = m_hWnd ? origin : CPoint();
}

QImage CTransWnd::TintSelection(CPoint cursor) const
{
    if (m_captured.isNull())
        return QImage();
    QImage tinted = m_captured.convertToFormat(QImage::Format_RGB32);
    // Strictly between anchor and cursor, in the capture's pixels (a scaled screen's capture holds more of
    // them than logical pixels).
    const QRect between = platform::pixelRect(tinted, QRect(QPoint(m_ptAnchor.x + 1 - m_ptCaptured.x, m_ptAnchor.y + 1 - m_ptCaptured.y),
                                                            QPoint(cursor.x - m_ptCaptured.x - 1, cursor.y - m_ptCaptured.y - 1)));
    const int left = std::max(between.left(), 0);
    const int right = std::min(between.left() + between.width(), tinted.width());
    const int top = std::max(between.top(), 0);
    const int bottom = std::min(between.top() + between.height(), tinted.height());
    for (int y = top; y < bottom; ++y) {
        auto* row = reinterpret_cast<QRgb*>(tinted.scanLine(y));
        for (int x = left; x < right; ++x) {
            const QRgb c = row[x];
            const int g = greyOf(c);
            row[x] = qRgb(towardGrey(qRed(c), g), towardGrey(qGreen(c), g), towardGrey(qBlue(c), g));
        }
    }
    return tinted;
}

void CTransWnd::OnPaint()
{
    CPaintDC dc(this);
    // Before the first mouse move the captured picture shows unchanged.
    const QImage& face = m_tinted.isNull() ? m_captured : m_tinted;
    if (!face.isNull())
        dc.DrawImage(m_ptCaptured.x, m_ptCaptured.y, face);
}

void CTransWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    CPoint cursor;
    GetCursorPos(&cursor);
    ScreenToClient(&cursor);
    m_tinted = TintSelection(cursor);
    Invalidate(TRUE);
    m_bCross = CrossCursor::update(*this, m_bCross, cursor, m_ptTarget);
    CWnd::OnMouseMove(nFlags, point);
}

void CTransWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    const platform::LivenessGuard alive(*this);
    finish();
    // The done slot usually moves the question on; the overlay may be gone by now.
    if (alive())
        CWnd::OnLButtonDown(nFlags, point);
}

void CTransWnd::OnLButtonUp(UINT, CPoint)
{
    m_band.release();
    finish();
}

void CTransWnd::OnCaptureChanged(CWnd* pWnd)
{
    // Another window took the mouse in the middle of the band: the band ends as a release there would.
    if (m_band.lost())
        finish();
    CWnd::OnCaptureChanged(pWnd);
}

void CTransWnd::finish()
{
    ShowWindow(SW_HIDE);
    m_pfnOnDone(this);
}
