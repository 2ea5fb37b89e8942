#pragma once
// The tooltip control: a small pop-up window of the layer that shows a tool's text after the mouse has
// rested in the tool's rectangle. Messages of the tool windows are handed to it with RelayEvent (as the
// owners' PreTranslateMessage does); a move into a tool starts the delay, a move out of it, a button press
// or a message from another window hides the tip. An inactive control shows nothing.
#include "CWnd.h"
#include "ControlStyles.h"

#include <QMargins>

#include <string>
#include <vector>

constexpr DWORD TTS_ALWAYSTIP = 0x01, TTS_NOPREFIX = 0x02;
constexpr int TTDT_AUTOMATIC = 0, TTDT_RESHOW = 1, TTDT_AUTOPOP = 2, TTDT_INITIAL = 3;

class CToolTipCtrl : public CWnd {
public:
    CToolTipCtrl();
    ~CToolTipCtrl() override;

    // The tip window is a pop-up owned by `pParentWnd`'s top-level window; it starts hidden.
    virtual BOOL Create(CWnd* pParentWnd, DWORD dwStyle = 0);

    // `lpRectTool` in the tool window's client coordinates; null means its whole client area.
    BOOL AddTool(CWnd* pWnd, const char* lpszText, const CRect* lpRectTool = nullptr, UINT_PTR nIDTool = 0);
    void DelTool(CWnd* pWnd, UINT_PTR nIDTool = 0);
    void UpdateTipText(const char* lpszText, CWnd* pWnd, UINT_PTR nIDTool = 0);
    void SetToolRect(CWnd* pWnd, UINT_PTR nIDTool, const CRect* lpRect);
    int GetToolCount() const { return int(m_tools.size()); }
    void Activate(BOOL bActivate);
    bool isActive() const { return m_bActive; }
    int SetMaxTipWidth(int iWidth);
    void SetDelayTime(DWORD dwDuration, int iTime);
    void RelayEvent(const MSG* pMsg);
    void Pop();

    // The tool whose tip is showing (or waiting to show), its text; empty when none.
    std::string shownText() const;

protected:
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // A tip is a pop-up owned by a top-level window: only its own Create makes one.
    using CWnd::Create;
    struct Tool {
        HWND window { nullptr };
        UINT_PTR id { 0 };
        std::string text;
        bool wholeClient { true };
        CRect rect;
    };
    Tool* findTool(HWND window, UINT_PTR id);
    const Tool* toolAt(HWND window, CPoint client) const;
    void showTip();
    void paint();
    LRESULT onTimer(WPARAM timer);

    std::vector<Tool> m_tools;
    bool m_bActive { true };
    int m_nMaxWidth { -1 };
    UINT m_nInitialMs { 500 };
    UINT m_nAutoPopMs { 5000 };
    HWND m_hoverWindow { nullptr };
    UINT_PTR m_hoverId { 0 };
    bool m_bWaiting { false };
    CPoint m_ptCursor;   // screen
};

namespace platform {

// A press of a mouse button or of a key: every tip of the screen goes at it.
constexpr bool endsTip(UINT message)
{
    return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN ||
           message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDBLCLK || message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
}

// A tip's face, as every tip of the screen paints it in its WM_PAINT: the system's tip colours, framed, its
// words in the window's font inside the margins.
void paintTipFace(CWnd& tip, const std::string& words, const QMargins& margins, int flags);

}  // namespace platform
