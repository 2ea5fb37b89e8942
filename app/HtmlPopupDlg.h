#pragma once
// The help window of the list pages: a captioned pop-up, run modally, that shows one page of the content
// folder over the page that opened it.
#include "DHtmlDialog.h"

#include <string>

class CHtmlPopupDlg : public CDHtmlDialog {
public:
    enum { IDD = 271, IDR_HTML = 106 };
    static constexpr int kWidth = 763;
    static constexpr int kHeight = 562;

    CHtmlPopupDlg(std::string url, CPoint position, CWnd* pParent, BOOL flag);

    std::string m_strURL;
    int m_nLeft { 0 };
    int m_nTop { 0 };
    int m_bFlatScrollBar { 0 };

protected:
    BOOL OnInitDialog() override;
    // The dialog's own key handling, unlike the pages: Esc closes the help window.
    BOOL PreTranslateMessage(MSG* pMsg) override;
};
