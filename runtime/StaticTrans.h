#pragma once
// A static text with colours of its own: a solid background, or none (-1) so that the parent's face shows
// through the text. Serves the video player; it belongs to the dialog that holds it and never registers
// with a question, nor takes the question's font.
#include "CBrush.h"
#include "CStatic.h"

class CStaticTrans : public CStatic {
public:
    static constexpr COLORREF kTransparent = COLORREF(-1);

    CStaticTrans() = default;
    ~CStaticTrans() override;

    // Store the colour, then repaint, without erasing, the parent's area under the control grown by 2 pixels
    // on every side.
    void SetTextColor(COLORREF crText);
    void SetBkColor(COLORREF crBack);

    COLORREF m_crText { RGB(0, 0, 0) };
    COLORREF m_crBack { kTransparent };

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    void RepaintParentUnderControl();

    CBrush m_brush;   // made anew for every colour request
};
