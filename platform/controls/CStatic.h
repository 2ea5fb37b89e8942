#pragma once
// The static control: text (SS_LEFT/SS_CENTER/SS_RIGHT, word-wrapped unless SS_LEFTNOWORDWRAP/SS_SIMPLE,
// vertically centred with SS_CENTERIMAGE), a bitmap (SS_BITMAP with SetBitmap), the rectangles and frames,
// and the edges of WS_EX_CLIENTEDGE/WS_EX_STATICEDGE/SS_SUNKEN. It paints itself: before painting it asks
// for its colours with WM_CTLCOLORSTATIC (the control itself first, then the parent); a hollow brush leaves
// what lies beneath visible. Without SS_NOTIFY the control is transparent to the mouse (it hands mouse
// messages to the window beneath it); with it, a press sends STN_CLICKED and a double click STN_DBLCLK.
#include "CBitmap.h"
#include "CWnd.h"
#include "ControlStyles.h"



class CStatic : public CWnd {
public:
    CStatic();
    ~CStatic() override;

    // A window is its object's kind whatever class name it is given: the general Create makes the same control.
    using CWnd::Create;
    virtual BOOL Create(const char* lpszText, DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID = 0xFFFF);

    // The control shows a copy of the bitmap (images are shared values); returns the one shown before.
    HBITMAP SetBitmap(HBITMAP hBitmap);
    HBITMAP GetBitmap() const { return m_pBitmap; }

protected:
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void TakeOverWindow(CWnd& previous) override;

private:
    void paint();
    LRESULT onSetText(WPARAM wParam, LPARAM lParam);
    LRESULT onMouse(UINT message, WPARAM wParam, LPARAM lParam);   // any mouse message

    HBITMAP m_pBitmap { nullptr };
    QImage m_image;
};
