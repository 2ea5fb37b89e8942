#pragma once
// What the wrong-question and favourites pages share: their dialog template (a child page without border or
// caption), the questions they list, the start position box and the review help.
#include "DHtmlDialog.h"

#include <string>
#include <vector>

class CTM;

class CReviewListDlg : public CDHtmlDialog {
public:
    enum { IDD = 122, IDR_HTML = 123 };

    explicit CReviewListDlg(CWnd* pParent = nullptr);

    HRESULT OnBtnHelp(const HtmlElement& element = {});

    std::vector<CTM*> m_arrTM;  // refers to records of g_arrTM; row k of the table shows entry k (from 1)
    std::string m_strSeq { "1" };

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
};
