#pragma once
// The panel shown over the last frame when a question is finished.
#include "BkDialog.h"

class CFinishDlg : public CBkDialog {
public:
    static constexpr UINT IDD = IDD_CHILD_PANEL;
    static constexpr int kWidth = 400;   // kept when the finish image is missing
    static constexpr int kHeight = 100;

    explicit CFinishDlg(CWnd* pParent = nullptr) : CBkDialog(pParent) {}

protected:
    BOOL OnInitDialog() override { CDialog::OnInitDialog(); return TRUE; }
};
