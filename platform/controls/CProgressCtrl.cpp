/*
 * Shows a position within a range on a Qt progress bar. The fields hold the truth and syncLook
 * copies them to the widget, so values set before the window exists are kept and appear once
 * WM_CREATE builds the bar. Input messages are swallowed, as the bar only displays.
 */
#include "CProgressCtrl.h"

#include <QProgressBar>

#include <algorithm>

CProgressCtrl::CProgressCtrl() = default;

CProgressCtrl::~CProgressCtrl()
{
    if (m_hWnd)
        DestroyWindow();
}

BOOL CProgressCtrl::Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateEx(0, "msctls_progress32", "", dwStyle, rect, pParentWnd, nID);
}

void CProgressCtrl::syncLook()
{
    auto* bar = m_native.as<QProgressBar>();
    if (!bar)
        return;
    // The range goes first because QProgressBar ignores a value outside its current range.
    bar->setRange(m_nLower, std::max(m_nLower, m_nUpper));
    bar->setValue(m_nPos);
}

void CProgressCtrl::SetRange32(int nLower, int nUpper)
{
    m_nLower = nLower;
    m_nUpper = nUpper;
    // std::clamp is undefined when its upper bound is below the lower one; with a reversed range
    // the position becomes m_nLower.
    m_nPos = std::clamp(m_nPos, m_nLower, std::max(m_nLower, m_nUpper));
    syncLook();
}

void CProgressCtrl::GetRange(int& nLower, int& nUpper) const
{
    nLower = m_nLower;
    nUpper = m_nUpper;
}

int CProgressCtrl::SetPos(int nPos)
{
    const int old = m_nPos;
    m_nPos = std::clamp(nPos, m_nLower, std::max(m_nLower, m_nUpper));
    syncLook();
    return old;
}

int CProgressCtrl::OffsetPos(int nPos)
{
    return SetPos(m_nPos + nPos);
}

int CProgressCtrl::SetStep(int nStep)
{
    const int old = m_nStep;
    m_nStep = nStep;
    return old;
}

int CProgressCtrl::StepIt()
{
    const int old = m_nPos;
    // In a range of 0 to 100, position 95 with step 10 gives 105 and wraps to 5. Landing exactly
    // on 100 stays there, and a negative step stops at the lower bound.
    int next = m_nPos + m_nStep;
    if (next > m_nUpper)
        next = m_nLower + (next - m_nUpper);
    m_nPos = std::clamp(next, m_nLower, std::max(m_nLower, m_nUpper));
    syncLook();
    return old;
}

LRESULT CProgressCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CREATE: return onCreate();
    case WM_ERASEBKGND: return TRUE;
    case WM_ENABLE: m_native.setEnabled(wParam != 0); return 0;
    default: return platform::isInputMessage(message) ? 0 : CWnd::DefWindowProc(message, wParam, lParam);
    }
}

LRESULT CProgressCtrl::onCreate()
{
    auto* bar = new QProgressBar;
    bar->setTextVisible(false);
    bar->setOrientation((GetStyle() & PBS_VERTICAL) ? Qt::Vertical : Qt::Horizontal);
    bar->setEnabled(IsWindowEnabled());
    m_native.attach(*this, bar, false);
    syncLook();
    return 0;
}

void CProgressCtrl::TakeOverWindow(CWnd& previous)
{
    auto* other = dynamic_cast<CProgressCtrl*>(&previous);
    if (!other)
        return;
    m_native.takeOver(other->m_native);
    m_nLower = other->m_nLower;
    m_nUpper = other->m_nUpper;
    m_nPos = other->m_nPos;
    m_nStep = other->m_nStep;
}
