#pragma once
// The exam papers and history page.
#include "DHtmlDialog.h"

class CExamDlg : public CDHtmlDialog {
public:
    enum { IDD = 111, IDR_HTML = 112 };

    explicit CExamDlg(CWnd* pParent = nullptr);
};
