#pragma once
// The lesson list page on the right of the main window.
#include "DHtmlDialog.h"

class CVideoDlg : public CDHtmlDialog {
public:
    enum { IDD = 107, IDR_HTML = 108 };

    explicit CVideoDlg(CWnd* pParent = nullptr);
};
