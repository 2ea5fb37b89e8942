#pragma once
// The exercise player: the stage on which exercise questions are played.
#include "DHtmlDialog.h"

class CExerPlayDlg : public CDHtmlDialog {
public:
    enum { IDD = 105, IDR_HTML = 118 };

    explicit CExerPlayDlg(CWnd* pParent = nullptr);
};
