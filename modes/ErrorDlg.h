#pragma once
// The wrong-question review page.
#include "DHtmlDialog.h"

class CErrorDlg : public CDHtmlDialog {
public:
    enum { IDD = 122, IDR_HTML = 123 };

    explicit CErrorDlg(CWnd* pParent = nullptr);
};
