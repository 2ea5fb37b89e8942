#pragma once
// The favourites page: the questions the learner marked.
#include "DHtmlDialog.h"

class CFavoriteDlg : public CDHtmlDialog {
public:
    enum { IDD = 122, IDR_HTML = 123 };

    explicit CFavoriteDlg(CWnd* pParent = nullptr);
};
