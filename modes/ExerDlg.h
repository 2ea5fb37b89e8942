#pragma once
// The exercise list page on the right of the main window.
#include "DHtmlDialog.h"

class CExerDlg : public CDHtmlDialog {
public:
    enum { IDD = 109, IDR_HTML = 110 };

    explicit CExerDlg(CWnd* pParent = nullptr);
};
