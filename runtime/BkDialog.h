#pragma once
// The panel window every simulated screen is built from: each frame of a question, the finish panel, the
// hint window and every ribbon panel, drop-down, context menu, tool bar and dialog face laid over a frame.
// Its face is one background image, optionally with a second image over it; it has no controls of its own.
// Around that it keeps windows that follow it when it moves, hot-spot figures that blink while a hint is
// shown, buttons that blink with them and callback slots for mouse and key events.
//
// A panel constructed while a question is current belongs to that question, which destroys and deletes it
// when it ends. Images are values: a panel and an image store can both hold one, and replacing or
// "deleting" an image only lets go of this panel's reference.
#include "CDialog.h"
#include "CallbackSlot.h"
#include "FrameScript.h"

#include <QImage>

#include <string>
#include <vector>

class CButtonST;
class CFigure;
class CPopupInfo;
class CScrollBar;

class CBkDialog : public CDialog {
public:
    using Slot = CallbackSlot<CBkDialog>;

    // Templates of the two empty panels: a hidden borderless child, a hidden borderless pop-up.
    static constexpr UINT IDD_CHILD_PANEL = 129;
    static constexpr UINT IDD_POPUP_PANEL = 130;

    // The parent is given again to Create with template 129 or 130.
    explicit CBkDialog(CWnd* pParent = nullptr);
    // A panel made from a template of its own (the hint window's).
    CBkDialog(UINT nIDTemplate, CWnd* pParent);
    ~CBkDialog() override;

    // The framework's creation; the panel then takes the shared font of the question's windows.
    BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);

    // A null image leaves the panel without a background (default erasing). The position is accepted and
    // not used: the background is always drawn at the panel's top-left corner.
    void SetBackground(const QImage& hBmp, BOOL bOwned, BOOL bRedraw, CPoint pt = CPoint());
    void SetOverlay(const QImage& hBmp, int x, int y, BOOL bRedraw);
    // The program's own drawing over a part of the background (an open dialog drawn live), at `at`: it stands
    // right above the background, under the overlay and what the steps left. Only its place and the place of
    // the drawing it replaces are painted again, at once. A null image takes it away.
    void SetDrawnOver(const QImage& piece, CPoint at);
    // The background as the panel shows it, with the program's drawing over it.
    QImage ShownBackground() const;
    // The stem of the shared picture the background is ("menu_PPT07main\\bk_main"): what the frame's steps
    // left there is drawn over it (HeldFaces.h).
    void SetPictureStem(const std::string& stem) { m_strPictureStem = stem; }
    const std::string& PictureStem() const { return m_strPictureStem; }
    // Sizes the window to the background, keeping its position; being one window-position call, it also
    // raises the window (and activates a pop-up). Nothing without a background.
    void FitToBackground();

    // `keepOnScreen`: a window that would run past the screen's right edge is shifted left to end there, and
    // one that would run past the panel's foot (the frame's: the stage's) raised to end there, as a drop-down
    // opens (LeftOnScreen, RiseToFit).
    void AttachChild(CWnd* pWnd, int dx, int dy, bool keepOnScreen = false);
    void AttachChildAbsolute(CWnd* pWnd, int x, int y);
    // A top-level panel is hidden whenever `owner` (the frame it stands over) is hidden, so that a menu
    // left open never stands over the next frame with items that lead nowhere.
    void HideWithOwner(CWnd* owner);
    // Attached windows go to the panel's screen origin plus their offset, then fixed ones to their point;
    // sizes, stacking order and visibility stay.
    void MoveAttached();
    // The left edge of a window `width` wide put at `left` on a screen `screenWidth` wide: where it would run
    // past the right edge, shifted left to end there, never past the left edge; one starting beyond the
    // edge (kept out of sight) stays where it was put.
    static int LeftOnScreen(int left, int width, int screenWidth);
    // How far a window `height` tall whose top would stand at `top` rises to end by `bottom` (the frame's foot),
    // as the program keeps a menu on the screen: never above the frame's top (0).
    static int RiseToFit(int top, int height, int bottom);
    // The foot of what shows of the client area: a child frame taller than the stage it stands on is cut
    // at the stage's foot, and a menu must end above that cut, not the frame's own foot.
    int VisibleClientBottom() const;
    // The same for the right edge: a menu opened at the cursor keeps left of it.
    int VisibleClientRight() const;

    // A gallery taller than the whole stage opens in the room between its opening point and the stage's foot
    // and scrolls there: it shows `room` rows of its picture, a strip with ▲ and ▼ at its right edge, and the
    // wheel or the strip move its picture and its items together (MoveAttached asks for it). A room as tall
    // as the picture shows it whole again.
    void ScrollWithin(int room);
    // Moves the shown part `dy` rows down the picture (up when negative), never past either end.
    void ScrollBy(int dy);
    int ScrollTop() const { return m_nScrollTop; }
    bool Scrolls() const { return m_nScrollRoom > 0; }
    // The strip's place in the client area; empty while the panel does not scroll.
    CRect ScrollStrip() const;
    static constexpr int kScrollStripWidth = 16;
    static constexpr int kWheelStep = 83;  // a notch moves a gallery's row

    // Areas of the panel's picture the program names in its tip on hover, as it names a button (a band's ▲ and
    // ▼ drawn on its picture beside a gallery); the first area holding the pointer names it.
    void SetNamedAreas(std::vector<framescript::NamedArea> areas) { m_arNamed = std::move(areas); }
    // The program shows the tip of an item of this panel under the whole panel, at the item's left, as it
    // shows a ribbon item's under the ribbon (NameTip.h); elsewhere a tip stands by its item.
    void SetTipsUnderPanel(bool under) { m_bTipsUnder = under; }
    bool TipsUnderPanel() const { return m_bTipsUnder; }

    virtual void DrawFigures(CDC* pDC);

    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Timer 100 is the blink step; the engine and the players also call this directly with 100 to toggle
    // the blink at once.
    void OnTimer(UINT_PTR nIDEvent) override;

    // --- callback slots, in the panel's field order ------------------------------------------------------
    Slot m_pfnOnBkRButtonDown { nullptr };
    Slot m_pfnOnBkRButtonUp { nullptr };
    Slot m_pfnOnBkLButtonDown { nullptr };
    Slot m_pfnOnBkLButtonUp { nullptr };
    Slot m_pfnOnBkLButtonDblClk { nullptr };
    Slot m_pfnOnBkMouseMove { nullptr };
    Slot m_pfnOnBkHScroll { nullptr };   // called only through a frame window's scroll handling
    Slot m_pfnOnBkVScroll { nullptr };
    Slot m_pfnOnKeyDown { nullptr };
    // The frame slots: a plain panel never calls them, the frame window does.
    Slot m_pfnOnRButtonDown { nullptr };
    Slot m_pfnOnRButtonUp { nullptr };
    Slot m_pfnOnLButtonDown { nullptr };
    Slot m_pfnOnLButtonUp { nullptr };
    Slot m_pfnOnLButtonDblClk { nullptr };
    Slot m_pfnOnClicks { nullptr };
    Slot m_pfnOnMouseMove { nullptr };
    Slot m_pfnOnHScroll { nullptr };
    Slot m_pfnOnVScroll { nullptr };
    Slot m_pfnOnCaptureLost { nullptr };  // a frame window lost the mouse capture it held

    // --- face --------------------------------------------------------------------------------------------
    QImage m_hBkBitmap;
    CSize m_sizeBk;
    BOOL m_bOwnBk { FALSE };
    BOOL m_bBlinkOn { FALSE };
    QImage m_hOverlay;
    CSize m_sizeOverlay;
    CPoint m_ptOverlay;
    QImage m_hDrawnOver;
    CPoint m_ptDrawnOver;
    std::string m_strPictureStem;

    // --- lists (the panel owns none of the objects they point to) ----------------------------------------
    std::vector<CWnd*> m_arChildren;
    std::vector<CPopupInfo*> m_arFixedChildren;
    std::vector<CPopupInfo*> m_arAttached;
    std::vector<CFigure*> m_arHotSpots;
    std::vector<CButtonST*> m_arBlink;

protected:
    void OnRButtonDown(UINT nFlags, CPoint point) override;
    void OnRButtonUp(UINT nFlags, CPoint point) override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnLButtonDblClk(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;
    BOOL OnEraseBkgnd(CDC* pDC) override;
    // The areas named on hover: the panel's own; a frame's come with its script.
    virtual const std::vector<framescript::NamedArea>& NamedAreas() const { return m_arNamed; }
    void NameArea(CPoint point);

    // The panel's own scroll handling: its scroll slot, then the default course. A plain panel leaves
    // scroll messages alone; the frame window calls these after its own scroll slots.
    void OnBkHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnBkVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);

private:
    void DrawScrollStrip(CDC* pDC) const;
    bool PressScrollStrip(CPoint point);

    std::vector<framescript::NamedArea> m_arNamed;
    bool m_bTipsUnder { false };
    int m_nScrollRoom { 0 };  // the shown height while the panel scrolls, else 0
    int m_nScrollTop { 0 };   // the picture's row shown at the panel's top

    void RegisterWithQuestion();
    bool IsOwnMessage(const MSG& msg) const;
    void Redraw();
    void BlinkStep();
};
