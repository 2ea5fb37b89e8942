/*
 * Runs a single splash pop-up that owns itself. ShowSplash does nothing until EnableSplashScreen
 * has switched it on, or while one is already up. Creation centres the window and starts the
 * timer. Timer and message filter both end in HideSplash, whose DestroyWindow leads through
 * PostNcDestroy to the destructor, which clears the shared pointer.
 */
#include "SplashWnd.h"

#include "Globals.h"

void CSplashWnd::EnableSplashScreen(BOOL bEnable)
{
    s_bEnabled = bEnable;
}

void CSplashWnd::ShowSplash(CWnd* pOwner)
{
    if (!s_bEnabled || s_pSplashWnd)
        return;
    s_pSplashWnd = new CSplashWnd;  // owns itself: deleted after its window is destroyed
    if (!s_pSplashWnd->CreateSplash(pOwner)) {
        // The destructor resets s_pSplashWnd, so a later call can try again.
        delete s_pSplashWnd;
        return;
    }
    // Paints at once instead of waiting for the message loop.
    s_pSplashWnd->UpdateWindow();
}

BOOL CSplashWnd::CreateSplash(CWnd* pOwner)
{
    if (!m_bmSplash.LoadFromFile(Globals::ContentPath("img/prepare.bmp")))
        return FALSE;
    CSize size = m_bmSplash.GetBitmapDimension();
    return CreateEx(0, nullptr, "", WS_POPUP | WS_VISIBLE, CRect(0, 0, size.cx, size.cy), pOwner, 0);
}

CSplashWnd::~CSplashWnd()
{
    if (s_pSplashWnd == this)
        s_pSplashWnd = nullptr;
}

int CSplashWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    CenterWindow();
    SetTimer(kTimerId, kShowMilliseconds, nullptr);
    return 0;
}

void CSplashWnd::OnPaint()
{
    CPaintDC dc(this);
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap* previous = memory.SelectObject(&m_bmSplash);
    CSize size = m_bmSplash.GetBitmapDimension();
    dc.BitBlt(0, 0, size.cx, size.cy, &memory, 0, 0, SRCCOPY);
    // Takes m_bmSplash out of the memory DC before that DC goes.
    memory.SelectObject(previous);
}

void CSplashWnd::OnTimer(UINT_PTR)
{
    HideSplash();
}

void CSplashWnd::HideSplash()
{
    DestroyWindow();
    // The object has deleted itself by now: use no members from here on.
    if (CWnd* main = AfxGetMainWnd())
        main->UpdateWindow();
}

void CSplashWnd::PostNcDestroy()
{
    delete this;
}

BOOL CSplashWnd::FilterAppMessage(MSG* pMsg)
{
    if (!s_pSplashWnd)
        return FALSE;
    switch (pMsg->message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
    case WM_NCMBUTTONDOWN:
        s_pSplashWnd->HideSplash();
        return TRUE;
    default:
        return FALSE;
    }
}
