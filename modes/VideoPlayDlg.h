#pragma once
// The video player page: plays the lessons of a play list.
#include "Afx.h"

class CVideoPlayDlg : public CDialog {
public:
    enum { IDD = 149 };

    explicit CVideoPlayDlg(CWnd* pParent = nullptr);
};
