#pragma once
// The wrong-question review page: every question started but not correctly completed, practised as a run.
#include "ReviewListDlg.h"

class CErrorDlg : public CReviewListDlg {
public:
    explicit CErrorDlg(CWnd* pParent = nullptr);

    void ShowErrorList();
    HRESULT PractiseErrors(const HtmlElement& element = {});

protected:
    DECLARE_HTML_EVENTS()
};
