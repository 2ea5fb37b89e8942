#pragma once
// The exam stage: the page on which exam questions are played.
#include "DHtmlDialog.h"

class CTestPlayDlg : public CDHtmlDialog {
public:
    enum { IDD = 165, IDR_HTML = 131 };

    explicit CTestPlayDlg(CWnd* pParent = nullptr);
};
