#pragma once
// The study plan page: shows the static plan page of the content folder, which ships with the course and
// which the program neither writes nor reads. Unlike the other pages it has a border and flat scroll bars,
// so that a long plan can be scrolled.
#include "DHtmlDialog.h"

class CPlanDlg : public CDHtmlDialog {
public:
    enum { IDD = 124, IDR_HTML = 125 };

    explicit CPlanDlg(CWnd* pParent = nullptr);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    DECLARE_HTML_EVENTS()
};
