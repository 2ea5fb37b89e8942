#pragma once
// The owner-drawn image button of every simulated screen: each ribbon button, menu item, tool-bar button,
// tab and dialog button a question lays over a frame, and the video player's controls. Two images, one for
// rest and one under the mouse (and while pressed), with 0xFFEEFF as the fixed transparent colour. It tracks
// the mouse itself and reports every event of interest through callback slots; one left click runs the
// left-down slot, the left-up slot, the click slot (during the release) and then the parent's notification.
//
// A button constructed while a question is current belongs to that question; otherwise (the video
// player's) to its creator. Images are values: the button keeps its own keyed copies, so the bitmaps a
// caller or an image store holds are never changed.
#include "CButton.h"
#include "CallbackSlot.h"

#include <QImage>

#include <memory>
#include <string>

class CDC;
class CToolTipCtrl;

class CButtonST : public CButton {
public:
    using Slot = CallbackSlot<CButtonST>;

    // The one transparent colour; the colour arguments of SetImages are ignored.
    static constexpr COLORREF kTransparentColour = RGB(0xFF, 0xEE, 0xFF);
    static constexpr int kImagesSet = 0, kCannotMeasure = 1, kCannotMask = 2;

    CButtonST();
    ~CButtonST() override;

    // Whatever button type the style names, the button draws itself.
    BOOL Create(const char* lpszCaption, DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID) override;

    // hIn shows under the mouse and while pressed, hOut otherwise (hIn when there is no hOut). A null hIn
    // leaves the button without images. Result kImagesSet, or kCannotMeasure / kCannotMask, after which
    // the button has no image at all.
    int SetImages(const QImage& hIn, COLORREF crIn, const QImage& hOut, COLORREF crOut);
    // What the keyed copies of the pictures buttons showed lately hold, shared by all buttons.
    static qint64 RecentKeyedBytes();
    // Sizes the window to the hover image (0 x 0 without one), keeping its position; also raises it.
    void FitToImage();
    // Makes the tooltip on first use with the button's client area as its one tool; a null text does
    // nothing.
    void SetTipText(const char* text, BOOL bActivate);
    // Whether the button's own tooltip is on with words to show: it then names the button itself, and the
    // screen's name tip (runtime::NameTip) leaves it alone.
    bool HasOwnTip() const;

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    virtual int DrawBackground(CDC* pDC, const CRect& rect);
    virtual int DrawBorder(CDC* pDC, const CRect& rect);

    BOOL PreTranslateMessage(MSG* pMsg) override;

    // --- callback slots ----------------------------------------------------------------------------------
    Slot m_pfnOnHover { nullptr };        // the mouse has come to rest on the button, once per entry
    Slot m_pfnOnClick { nullptr };        // a click, after the button's own click handling
    Slot m_pfnOnDblClk { nullptr };
    Slot m_pfnOnLButtonDown { nullptr };
    Slot m_pfnOnRButton { nullptr };      // right button down, and again right button up
    Slot m_pfnOnLButtonUp { nullptr };
    Slot m_pfnOnMouseLeave { nullptr };

    // Remembers the name of the pictures SetImages just gave the button ("menu_PPT07main\\btn_01_05_in.jpg"),
    // by their stem: what a question's frame table and its words know the button by. SetImages forgets it.
    void NamePictures(const std::string& pictureName);
    // "menu_PPT07main\\btn_01_05"; empty while the button shows no named pictures.
    const std::string& PictureStem() const { return m_strPictureStem; }

    int m_bHighlight { FALSE };           // written by the blink of the panel that lists the button
    COLORREF m_crHighlight { RGB(255, 0, 0) };
    int m_bHover { FALSE };

    // --- images: the button's own copies, key pixels transparent, and the masks of the key pixels --------
    QImage m_hBmpIn;
    CSize m_sizeIn;
    QImage m_hBmpOut;
    CSize m_sizeOut;
    QImage m_hMaskIn;
    QImage m_hMaskOut;

    // The tooltip control: made by the first message through the loop or by SetTipText, inactive until a
    // text is set; null before.
    CToolTipCtrl* ToolTip() const { return m_pToolTip.get(); }

protected:
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void TakeOverWindow(CWnd& previous) override;

    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnMouseHover(UINT nFlags, CPoint point) override;
    void OnMouseLeave() override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnLButtonDblClk(UINT nFlags, CPoint point) override;
    void OnRButtonDown(UINT nFlags, CPoint point) override;
    void OnRButtonUp(UINT nFlags, CPoint point) override;
    void OnDestroy() override;
    void OnKillFocus(CWnd* pNewWnd) override;
    void OnCancelMode() override;
    void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) override;
    void OnEnable(BOOL bEnable) override;

private:
    void RegisterWithQuestion();
    void ClearImages();
    void EndHover();
    void MakeOwnerDrawn();
    bool MakeTooltip();
    void MoveFocusToNextTabStop();
    void DrawImage(CDC* pDC, const CRect& client, bool pressed, bool disabled) const;

    COLORREF m_crFace { 0 };   // the button face colour taken at construction
    std::unique_ptr<CToolTipCtrl> m_pToolTip;
    std::string m_strPictureStem;
    std::string m_strTipText;  // the words last given to SetTipText
};
