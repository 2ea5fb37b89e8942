#pragma once
// The standard button: push button, owner-drawn button, check box and radio button (plain or automatic),
// group box. Its behaviour is the window's default processing (DefWindowProc), so a subclass that
// overrides a handler and calls the base, or that rewrites a message in its own DefWindowProc before
// passing it on, gets the standard behaviour:
// - left press: focus, capture, pressed look; moves while captured follow whether the cursor is inside;
//   release over the button: automatic check boxes toggle, automatic radio buttons check themselves and
//   clear the other radio buttons of their group, then BN_CLICKED goes to the parent (which reflects it
//   to the button first); release elsewhere or loss of capture: no click;
// - a double click on an owner-drawn button (or one with BS_NOTIFY) sends BN_DOUBLECLICKED and does not
//   press it; on the other kinds it presses the button like a single press;
// - Space presses and releases the focused button like the mouse;
// - owner-drawn buttons paint by WM_DRAWITEM to the parent, reflected to DrawItem. When the button's own
//   DrawItem is the base one (a plain template button), the parent draws it.
// Radio groups: a group runs from a control with WS_GROUP (or the first child) to the control before the
// next one with WS_GROUP, in creation (tab) order, among all siblings.
#include "CWnd.h"
#include "ControlStyles.h"
#include "NativeControl.h"

class CButton : public CWnd {
public:
    CButton();
    ~CButton() override;

    // A window is its object's kind whatever class name it is given: the general Create makes the same control.
    using CWnd::Create;
    virtual BOOL Create(const char* lpszCaption, DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID);

    int GetCheck() const;
    void SetCheck(int nCheck);
    UINT GetState() const;             // check state | BST_PUSHED | BST_FOCUS
    void SetState(BOOL bHighlight);    // the pressed look
    UINT GetButtonStyle() const;
    void SetButtonStyle(UINT nStyle, BOOL bRedraw = TRUE);

    // Owner-drawn buttons: draws the button described by the structure (its DC, rectangle and state).
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

    // The radio buttons of this button's group, in tab order (the button itself included).
    std::vector<CButton*> RadioGroup() const;

protected:
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void TakeOverWindow(CWnd& previous) override;

private:
    UINT type() const { return GetStyle() & BS_TYPEMASK; }
    bool isCheckBox() const;
    bool isRadio() const;
    bool isAutomatic() const;
    void buildLook();
    void syncLook();
    void paintOwnerDraw();
    void press();
    void release(bool click);
    void click();
    void setPressed(bool pressed);
    bool inClient(CPoint point) const;

    LRESULT onCreate();
    LRESULT onPaint();
    LRESULT onSetText(WPARAM wParam, LPARAM lParam);
    LRESULT onEnable(bool enabled);
    LRESULT dialogCode() const;
    LRESULT onDoubleClick();
    LRESULT onPress();
    LRESULT onMouseMove(CPoint point);
    LRESULT onRelease(CPoint point);
    LRESULT onCaptureLost();
    LRESULT onKeyDown(WPARAM vk);
    LRESULT onKeyUp(WPARAM vk);
    LRESULT onFocusChange(bool lost);

    platform::NativeControl m_native;
    UINT m_nLookType { 0xFFFF };        // the button type the native widget was made for
    int m_nCheck { BST_UNCHECKED };
    bool m_bPressed { false };          // drawn pushed
    bool m_bTracking { false };         // left button held since a press on the button
    bool m_bSpaceDown { false };
    bool m_bBaseDrawItem { false };     // set by the base DrawItem: nobody drew the button
};
