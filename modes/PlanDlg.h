#pragma once
// The study plan page: shows the static plan page of the content folder.
#include "DHtmlDialog.h"

class CPlanDlg : public CDHtmlDialog {
public:
    enum { IDD = 124, IDR_HTML = 125 };

    explicit CPlanDlg(CWnd* pParent = nullptr);
};
