/*
 * Turns an address, a position and a scroll-bar choice into a placed window showing one HTML page.
 * The constructor only stores the values; OnInitDialog then sizes the window, lets the base class
 * initialise and navigates.
 */
#include "HtmlPopupDlg.h"

namespace {

const DialogTemplate kPopupTemplate {
    .id = CHtmlPopupDlg::IDD,
    .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
    .cx = 316,
    .cy = 183,
    .caption = "帮助",
};

REGISTER_DIALOG_TEMPLATES(kPopupTemplate);

}  // namespace

CHtmlPopupDlg::CHtmlPopupDlg(std::string url, CPoint position, CWnd* pParent, BOOL flag)
    : CDHtmlDialog(IDD, IDR_HTML, pParent), m_strURL(std::move(url)), m_nLeft(position.x), m_nTop(position.y),
      m_bFlatScrollBar(flag)
{
}

BOOL CHtmlPopupDlg::OnInitDialog()
{
    // Placed at a list page's client origin, the window covers that page exactly, caption included.
    SetWindowPos(HWND_TOP, m_nLeft, m_nTop, kWidth, kHeight, SWP_NOZORDER | SWP_NOACTIVATE);
    if (m_bFlatScrollBar)
        SetFlatScrollBars(true);
    CDHtmlDialog::OnInitDialog();
    Navigate(m_strURL);
    return FALSE;
}

BOOL CHtmlPopupDlg::PreTranslateMessage(MSG* pMsg)
{
    // Calls CDialog directly, not the immediate base CDHtmlDialog, so any key filtering of that
    // class is bypassed.
    return CDialog::PreTranslateMessage(pMsg);
}
