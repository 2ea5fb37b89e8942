#pragma once
// An index page kept among the main window's child pages; no flow of the program shows it.
#include "DHtmlDialog.h"

class CIndexDlg : public CDHtmlDialog {
public:
    enum { IDD = 126, IDR_HTML = 127 };

    explicit CIndexDlg(CWnd* pParent = nullptr);

protected:
    BOOL OnInitDialog() override;

    DECLARE_HTML_EVENTS()
};
