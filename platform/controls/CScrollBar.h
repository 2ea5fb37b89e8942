#pragma once
// The scroll-bar control over a QScrollBar used for its look. The bar does not move its own thumb: user
// actions send WM_HSCROLL (WM_VSCROLL for SBS_VERT) to the parent, reflected to the bar first, with the SB_*
// code, the position (for SB_THUMBTRACK and SB_THUMBPOSITION) and the bar as lParam, and whoever handles
// them sets the position:
// - arrows: SB_LINEUP/SB_LINEDOWN, the channel: SB_PAGEUP/SB_PAGEDOWN, both repeated while held;
// - the thumb: SB_THUMBTRACK with each new position while dragged (the thumb follows the pointer),
//   SB_THUMBPOSITION at the release;
// - every mouse release: SB_ENDSCROLL;
// - keys: arrows, Page Up/Down, Home SB_TOP, End SB_BOTTOM, then SB_ENDSCROLL at the key's release.
// Positions run from the range minimum to maximum - max(page - 1, 0).
#include "CWnd.h"
#include "ControlStyles.h"
#include "NativeControl.h"
#include "PressRepeat.h"

class CScrollBar : public CWnd {
public:
    CScrollBar();
    ~CScrollBar() override;

    // A window is its object's kind whatever class name it is given: the general Create makes the same control.
    using CWnd::Create;
    virtual BOOL Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID);

    int GetScrollPos() const { return m_nPos; }
    int SetScrollPos(int nPos, BOOL bRedraw = TRUE);
    void GetScrollRange(LPINT lpMinPos, LPINT lpMaxPos) const;
    void SetScrollRange(int nMinPos, int nMaxPos, BOOL bRedraw = TRUE);
    BOOL SetScrollInfo(LPCSCROLLINFO lpScrollInfo, BOOL bRedraw = TRUE);
    BOOL GetScrollInfo(LPSCROLLINFO lpScrollInfo, UINT nMask = SIF_ALL) const;
    int GetScrollLimit() const { return maxPos(); }
    void ShowScrollBar(BOOL bShow = TRUE) { ShowWindow(bShow ? SW_SHOW : SW_HIDE); }
    BOOL EnableScrollBar(UINT nArrowFlags = 0);

protected:
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void TakeOverWindow(CWnd& previous) override;

private:
    bool isVertical() const { return (GetStyle() & SBS_VERT) != 0; }
    void build();
    void syncLook();
    int maxPos() const;
    int clamp(int pos) const;
    void send(UINT code, int pos = 0);
    int valueAt(CPoint client) const;
    void repeatAction();

    LRESULT onPaint();
    LRESULT onPress(CPoint point);
    LRESULT onMouseMove(CPoint point);
    LRESULT onRelease(bool buttonUp);   // the button's release, or the capture taken away
    LRESULT onKeyDown(WPARAM vk);
    LRESULT onKeyUp();

    platform::NativeControl m_native;
    int m_nMin { 0 };
    int m_nMax { 100 };
    UINT m_nPage { 0 };
    int m_nPos { 0 };
    int m_nTrackPos { 0 };
    UINT m_nHeldCode { SB_ENDSCROLL };   // the repeating action while the button is held on an arrow or channel
    bool m_bThumbDrag { false };
    int m_nGrabOffset { 0 };
    CPoint m_ptPointer;
    bool m_bKeyScrolled { false };
    platform::PressRepeat m_repeat;
};
