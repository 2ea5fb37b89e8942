#pragma once
// The trackbar (slider) control over a QSlider used for its look. Its behaviour is the window's default
// processing, driven by messages alike for real and synthetic input. User actions report to the parent
// (reflected to the control first) with WM_HSCROLL (WM_VSCROLL with TBS_VERT), the control as lParam:
// - a press on the thumb and moves: TB_THUMBTRACK with each new position; the release: TB_THUMBPOSITION,
//   TB_ENDTRACK;
// - a press on the channel beside the thumb: TB_PAGEUP/TB_PAGEDOWN, repeated while held until the thumb
//   reaches the pointer; the release: TB_ENDTRACK;
// - keys: arrows TB_LINEUP/TB_LINEDOWN, Page Up/Down, Home TB_TOP, End TB_BOTTOM; the key's release
//   TB_ENDTRACK;
// - every release of the mouse ends with NM_RELEASEDCAPTURE by WM_NOTIFY;
// - with TBS_NOTIFYBEFOREMOVE, TRBN_THUMBPOSCHANGING before each move (a non-zero answer stops it).
// The position moves before the message is sent; programmatic calls notify nobody.
#include "CWnd.h"
#include "ControlStyles.h"
#include "NativeControl.h"
#include "PressRepeat.h"

class CSliderCtrl : public CWnd {
public:
    CSliderCtrl();
    ~CSliderCtrl() override;

    // A window is its object's kind whatever class name it is given: the general Create makes the same control.
    using CWnd::Create;
    virtual BOOL Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID);

    void SetRange(int nMin, int nMax, BOOL bRedraw = FALSE);
    void GetRange(int& nMin, int& nMax) const;
    void SetRangeMin(int nMin, BOOL bRedraw = FALSE);
    void SetRangeMax(int nMax, BOOL bRedraw = FALSE);
    int GetRangeMin() const { return m_nMin; }
    int GetRangeMax() const { return m_nMax; }
    void SetPos(int nPos);
    int GetPos() const { return m_nPos; }
    void SetTicFreq(int nFreq);
    int SetPageSize(int nSize);
    int GetPageSize() const { return m_nPage; }
    int SetLineSize(int nSize);
    int GetLineSize() const { return m_nLine; }
    // A press on the channel takes the thumb to the press, centred there, and drags it from there on,
    // in place of paging toward the pointer (a film's progress bar).
    void SetJumpToPress(bool jump) { m_bJumpToPress = jump; }

protected:
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void TakeOverWindow(CWnd& previous) override;

private:
    bool isVertical() const { return (GetStyle() & TBS_VERT) != 0; }
    void build();
    void syncLook();
    int clamp(int pos) const;
    bool moveTo(int pos, UINT code);
    void scroll(UINT code);
    void endTrack();
    int valueAt(CPoint client) const;
    bool onThumb(CPoint client) const;
    void pageTowardPointer();

    LRESULT onPaint();
    LRESULT onPress(CPoint point);
    LRESULT onMouseMove(CPoint point);
    LRESULT onRelease();
    LRESULT onCaptureLost();
    LRESULT onKeyDown(WPARAM vk);
    LRESULT onKeyUp();

    platform::NativeControl m_native;
    int m_nMin { 0 };
    int m_nMax { 100 };
    int m_nPos { 0 };
    int m_nPage { 20 };
    int m_nLine { 1 };
    int m_nTicFreq { 1 };
    enum class Drag { None, Thumb, Page };
    Drag m_drag { Drag::None };
    int m_nGrabOffset { 0 };      // pointer to thumb start, along the channel, while dragging the thumb
    CPoint m_ptPointer;           // the pointer while paging
    bool m_bKeyScrolled { false };
    bool m_bCaptured { false };   // the control holds the capture it took at a press
    bool m_bJumpToPress { false };
    platform::PressRepeat m_repeat;
};
