#pragma once
// The picture shown in the middle of the screen while the main window loads its data. It goes 750 ms
// after its creation (once messages run again) or at the first key or mouse-button press.
#include "Afx.h"

class CSplashWnd : public CWnd {
public:
    static void EnableSplashScreen(BOOL bEnable);
    static void ShowSplash(CWnd* pOwner);
    // The application's first message filter: a press while the picture is up removes it and is consumed.
    static BOOL FilterAppMessage(MSG* pMsg);
    void HideSplash();

    ~CSplashWnd() override;

    CBitmap m_bmSplash;
    static inline BOOL s_bEnabled { FALSE };
    static inline CSplashWnd* s_pSplashWnd { nullptr };

    static constexpr UINT_PTR kTimerId = 1;
    static constexpr UINT kShowMilliseconds = 750;

protected:
    CSplashWnd() = default;
    BOOL CreateSplash(CWnd* pOwner);
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    void OnPaint() override;
    void OnTimer(UINT_PTR nIDEvent) override;
    void PostNcDestroy() override;
};
