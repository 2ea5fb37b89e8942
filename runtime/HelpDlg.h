#pragma once
// The hint window of one frame: a small pop-up over the frame listing the frame's solution methods, one
// hint line each, with a tick on the methods already used. It shows a page it writes itself into the
// content folder, ".help<frame>.htm", once, when it is created.
#include "BkDialog.h"

#include <QPointer>

#include <string>

class CFrameInfo;
class HtmlView;

class CHelpDlg : public CBkDialog {
public:
    static constexpr UINT IDD = 135;
    static constexpr int IDC_BROWSER = 1034;

    CHelpDlg(CFrameInfo* pInfo, CWnd* pParent);

    // Writes the page, navigates to it, sizes the window and attaches it to its frame.
    void WriteHintPage();
    // Shows the page again (the players and the engine do this each time the hint is shown).
    void NavigateToPage();

    // The page bytes (GBK) for the frame's hint lines and their used marks.
    static std::string HintPage(const CFrameInfo& info);
    static std::string PagePath(int nFrame);
    // Width and height of the window for the frame: its TISHI size when both are above 0, else one 17-pixel
    // row per line plus 25, and a width that fits the longest line.
    static CSize HintSize(const CFrameInfo& info);

    BOOL PreTranslateMessage(MSG* pMsg) override;

    CFrameInfo* m_pFrameInfo { nullptr };
    QPointer<HtmlView> m_wndBrowser;

protected:
    BOOL OnInitDialog() override;
    void OnSize(UINT nType, int cx, int cy) override;
};
