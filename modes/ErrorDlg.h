#pragma once
// The wrong-question review page: every question started but not correctly completed, practised as a run.
#include "DHtmlDialog.h"

#include <string>
#include <vector>

class CTM;

class CErrorDlg : public CDHtmlDialog {
public:
    enum { IDD = 122, IDR_HTML = 123 };

    explicit CErrorDlg(CWnd* pParent = nullptr);

    void ShowErrorList();
    HRESULT PractiseErrors(const HtmlElement& element = {});
    HRESULT OnBtnHelp(const HtmlElement& element = {});

    std::vector<CTM*> m_arrTM;  // refers to records of g_arrTM
    std::string m_strSeq { "1" };

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    DECLARE_HTML_EVENTS()
};
