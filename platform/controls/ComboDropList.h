#pragma once
// The dropped list of a combo box: a pop-up window of the layer (topmost, never activated) below the box,
// painted by itself, holding the mouse capture while it is open so that every press reaches it. A click on an
// item chooses it; a press outside the list closes it without choosing; the wheel scrolls it.
#include "CWnd.h"

class CComboBox;

namespace platform {

class ComboDropList : public CWnd {
public:
    explicit ComboDropList(CComboBox& box);
    ~ComboDropList() override;

    bool open();   // creates the window at its place, shows it and takes the capture
    int highlighted() const { return m_nHighlight; }
    void highlight(int index);   // and scrolls it into view
    int visibleCount() const;

protected:
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    int itemAt(CPoint client) const;   // -1 outside the items
    CRect scrollStrip() const;
    bool hasScrollStrip() const;
    void scrollBy(int items);
    void paint();
    LRESULT onMouseMove(CPoint point, bool buttonHeld);
    LRESULT onPress(CPoint point);
    LRESULT onRelease(CPoint point);
    LRESULT onCaptureLost();

    CComboBox& m_box;
    int m_nHighlight { -1 };
    int m_nTop { 0 };
    bool m_bTrackedInside { false };   // the left button went down or moved inside the items
    bool m_bClosing { false };
};

}  // namespace platform
