#pragma once
// A window of the program. Every window lives inside the desktop host: a top-level (pop-up) window is a
// child widget of the host placed in screen (= host) coordinates, a child window is a child widget of its
// parent's client area. The layer keeps stacking order, activation, focus and owner relations itself, so
// they are exact on every Qt platform.
//
// Messages reach WindowProc, whose default handling calls the virtual On… handlers; a handler's base
// version calls Default(), i.e. DefWindowProc with the message being handled.
//
// Lifetime: DestroyWindow destroys owned windows, then sends WM_DESTROY to the window (its children still
// exist), destroys the children (each gets WM_DESTROY and PostNcDestroy), and ends with PostNcDestroy of
// the window. The C++ object survives unless PostNcDestroy deletes it. Destroying a window whose object
// is deleted later is harmless, and so is deleting an object whose window is still alive (the destructor
// destroys the window).
#include "Messages.h"

#include <QPointer>

#include <string>
#include <vector>

class CDC;
class CFont;
class CScrollBar;
class QFont;
class QPainter;
class QWidget;

namespace platform {
class WndWidget;
class FrameWidget;
}

class CWnd {
public:
    CWnd();
    virtual ~CWnd();
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    // --- handles -------------------------------------------------------------------------------------
    HWND m_hWnd { nullptr };
    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return GetSafeHwnd(); }
    static CWnd* FromHandle(HWND hwnd);   // null once the window is destroyed
    static CWnd* FromHandlePermanent(HWND hwnd) { return FromHandle(hwnd); }

    // --- creation and destruction ------------------------------------------------------------------------
    // `rect` is in the parent's client coordinates for a child window and in screen coordinates for a
    // top-level one (for a pop-up, `pParentWnd` becomes the owner: the top-level window above it).
    // The class name is accepted for familiarity and ignored: every window is the same kind here.
    virtual BOOL Create(const char* lpszClassName, const char* lpszWindowName, DWORD dwStyle, const CRect& rect,
                        CWnd* pParentWnd, UINT nID);
    BOOL CreateEx(DWORD dwExStyle, const char* lpszClassName, const char* lpszWindowName, DWORD dwStyle,
                  const CRect& rect, CWnd* pParentWnd, UINT nID);
    virtual BOOL DestroyWindow();

    // Moves a window created elsewhere (a dialog's template control) onto this object; the object that
    // held it before gets PostNcDestroy-free detachment and TakeOverWindow lets subclasses copy state.
    BOOL SubclassWindow(HWND hwnd);
    BOOL SubclassDlgItem(UINT nID, CWnd* pParent);

    // --- messages ------------------------------------------------------------------------------------
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // The framework's pre-translation walk: from the message's window up through parents (owners for
    // pop-ups), stopping at the first window that returns TRUE.
    static BOOL WalkPreTranslateTree(MSG* pMsg);
    static const MSG* GetCurrentMessage();

    // --- timers --------------------------------------------------------------------------------------
    UINT_PTR SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer);
    BOOL KillTimer(UINT_PTR nIDEvent);

    // --- geometry and visibility ---------------------------------------------------------------------
    BOOL ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    BOOL IsIconic() const;
    void MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint = TRUE);
    void MoveWindow(const CRect& rect, BOOL bRepaint = TRUE);
    BOOL SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
    BOOL SetWindowPos(HWND hWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags);
    void GetWindowRect(CRect* lpRect) const;
    void GetWindowRect(CRect& rect) const { GetWindowRect(&rect); }
    void GetClientRect(CRect* lpRect) const;
    void GetClientRect(CRect& rect) const { GetClientRect(&rect); }
    void ClientToScreen(CPoint* lpPoint) const;
    void ClientToScreen(CRect* lpRect) const;
    void ScreenToClient(CPoint* lpPoint) const;
    void ScreenToClient(CRect* lpRect) const;
    // Centres a top-level window on its owner (or the screen), then moves it wholly onto the screen.
    void CenterWindow(CWnd* pAlternateOwner = nullptr);

    // --- relations -----------------------------------------------------------------------------------
    CWnd* GetParent() const;          // the parent of a child window, the owner of a pop-up
    CWnd* GetOwner() const;
    void SetOwner(CWnd* pOwnerWnd);
    CWnd* GetTopLevelParent() const;
    BOOL IsChild(const CWnd* pWnd) const;
    CWnd* GetDlgItem(int nID) const;
    int GetDlgCtrlID() const { return m_nID; }
    int SetDlgCtrlID(int nID);
    std::vector<CWnd*> GetChildWindows() const;   // front to back

    // --- text, state, style --------------------------------------------------------------------------
    void SetWindowText(const std::string& text);
    void SetWindowText(const char* text) { SetWindowText(std::string(text ? text : "")); }
    std::string GetWindowText() const;
    void GetWindowText(std::string& text) const { text = GetWindowText(); }
    int GetWindowTextLength() const { return int(GetWindowText().size()); }
    BOOL EnableWindow(BOOL bEnable = TRUE);
    BOOL IsWindowEnabled() const;
    DWORD GetStyle() const { return m_dwStyle; }
    DWORD GetExStyle() const { return m_dwExStyle; }
    BOOL ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    BOOL ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags = 0);
    void SetFont(CFont* pFont, BOOL bRedraw = TRUE);
    CFont* GetFont() const { return m_pFont; }

    // --- painting ------------------------------------------------------------------------------------
    void Invalidate(BOOL bErase = TRUE);
    void InvalidateRect(const CRect* lpRect, BOOL bErase = TRUE);
    void InvalidateRect(const CRect& rect, BOOL bErase = TRUE) { InvalidateRect(&rect, bErase); }
    void ValidateRect(const CRect* lpRect) {}
    void UpdateWindow();
    BOOL RedrawWindow(const CRect* lpRectUpdate = nullptr, void* prgnUpdate = nullptr, UINT flags = 0);

    // --- focus and activation ------------------------------------------------------------------------
    CWnd* SetFocus();
    static CWnd* GetFocus();
    CWnd* SetActiveWindow();
    static CWnd* GetActiveWindow();
    BOOL SetForegroundWindow();
    static CWnd* GetForegroundWindow() { return GetActiveWindow(); }
    void BringWindowToTop();
    CWnd* SetCapture();
    static CWnd* GetCapture();

    // The window that mouse input at a screen point goes to (see WindowTree::windowFromPoint for the rules).
    static CWnd* WindowFromPoint(CPoint point);

    int MessageBox(const char* lpszText, const char* lpszCaption = nullptr, UINT nType = MB_OK);

    // --- the message path ----------------------------------------------------------------------------
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Default();

    // The Qt widget of the client area (native controls of the window are placed inside it) and the
    // outermost widget (the frame when the window has one). Null once the window is destroyed.
    QWidget* clientWidget() const;
    QWidget* outerWidget() const;
    QFont qtFont() const;

protected:
    virtual void PostNcDestroy() {}
    virtual void TakeOverWindow(CWnd& previous) {}
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    // A control sees WM_COMMAND / WM_NOTIFY / scroll / draw-item messages its parent received for it
    // first ("reflection"); returning TRUE means the control handled them and the parent does not.
    virtual BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);

    // --- handlers ------------------------------------------------------------------------------------
    virtual int OnCreate(LPCREATESTRUCT lpCreateStruct);
    virtual void OnDestroy();
    virtual void OnPaint();
    virtual BOOL OnEraseBkgnd(CDC* pDC);
    virtual void OnLButtonDown(UINT nFlags, CPoint point);
    virtual void OnLButtonUp(UINT nFlags, CPoint point);
    virtual void OnLButtonDblClk(UINT nFlags, CPoint point);
    virtual void OnRButtonDown(UINT nFlags, CPoint point);
    virtual void OnRButtonUp(UINT nFlags, CPoint point);
    virtual void OnRButtonDblClk(UINT nFlags, CPoint point);
    virtual void OnMouseMove(UINT nFlags, CPoint point);
    virtual void OnMouseHover(UINT nFlags, CPoint point);
    virtual void OnMouseLeave();
    virtual BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    virtual void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnSysKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    virtual void OnTimer(UINT_PTR nIDEvent);
    virtual void OnClose();
    virtual void OnSize(UINT nType, int cx, int cy);
    virtual void OnMove(int x, int y);
    virtual void OnShowWindow(BOOL bShow, UINT nStatus);
    virtual void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
    virtual void OnSetFocus(CWnd* pOldWnd);
    virtual void OnKillFocus(CWnd* pNewWnd);
    virtual void OnEnable(BOOL bEnable);
    virtual void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    virtual void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    virtual BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    virtual void OnCaptureChanged(CWnd* pWnd);
    virtual void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    virtual void OnCancelMode();

private:
    friend class platform::WndWidget;
    friend class platform::FrameWidget;
    friend class WindowStack;

    bool createWindow(DWORD exStyle, const char* name, DWORD style, const CRect& rect, CWnd* parent, UINT id);
    void destroyTree();
    void finishDestroy();
    void detachFromWidgets();
    bool isTopLevel() const { return !(m_dwStyle & WS_CHILD); }
    bool hasCaption() const { return (m_dwStyle & WS_CAPTION) == WS_CAPTION; }
    CRect nonClientInsets() const;   // left, top, right, bottom thickness of the drawn frame
    void layoutFrame();
    void applyGeometry(const CRect& windowRect, bool notify);
    CRect windowRectInParent() const;
    void showInternal(bool show);
    void minimize();
    void restore();
    void paintFromWidget(QPainter& painter, const CRect& updateRect);
    bool reflectToChild(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    LRESULT defaultNonClient(UINT message, WPARAM wParam, LPARAM lParam);
    int nonClientHitTest(CPoint screen) const;

    UINT m_nID { 0 };
    DWORD m_dwStyle { 0 };
    DWORD m_dwExStyle { 0 };
    HWND m_hWndParent { nullptr };   // child windows only
    HWND m_hWndOwner { nullptr };    // pop-ups only
    std::string m_strText;
    CFont* m_pFont { nullptr };
    CRect m_rectRestored;            // window rect before minimising
    bool m_bDestroying { false };
    bool m_bEraseNeeded { true };
    int m_nNcPressed { HTNOWHERE };  // caption box held down, or HTCAPTION while moving by the caption
    CPoint m_ptNcDragOffset;
    QPainter* m_pPaintPainter { nullptr };   // set while WM_PAINT runs from the widget
    CRect m_rectPaint;
    QPointer<platform::WndWidget> m_client;
    QPointer<platform::FrameWidget> m_frame;

    friend class CPaintDC;
    friend class CClientDC;
    friend class CWindowDC;
    friend class CDialog;
};

// Free forms of the same services, taking handles.
BOOL IsWindow(HWND hwnd);
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
HWND GetFocus();
HWND SetFocus(HWND hwnd);
HWND GetActiveWindow();
BOOL IsWindowVisible(HWND hwnd);
BOOL ShowWindow(HWND hwnd, int nCmdShow);
BOOL EnableWindow(HWND hwnd, BOOL bEnable);
HWND GetParent(HWND hwnd);
HWND WindowFromPoint(CPoint point);
HWND SetCapture(HWND hwnd);
HWND GetCapture();
BOOL ReleaseCapture();
void PostQuitMessage(int nExitCode);
