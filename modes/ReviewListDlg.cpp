/*
 * Sets up a child dialog page that hosts HTML, starts it blank and ties the page's seq element to
 * m_strSeq through data exchange.
 */
#include "ReviewListDlg.h"

#include "ListPageHtml.h"

namespace {

const DialogTemplate kReviewListTemplate {
    .id = CReviewListDlg::IDD,
    .style = WS_CHILD,
    .cx = 675,
    .cy = 375,
};

REGISTER_DIALOG_TEMPLATES(kReviewListTemplate);

}  // namespace

CReviewListDlg::CReviewListDlg(CWnd* pParent) : CDHtmlDialog(IDD, IDR_HTML, pParent)
{
}

BOOL CReviewListDlg::OnInitDialog()
{
    SetFlatScrollBars(true);
    CDHtmlDialog::OnInitDialog();
    Navigate("about:blank");
    return TRUE;
}

void CReviewListDlg::DoDataExchange(CDataExchange* pDX)
{
    CDHtmlDialog::DoDataExchange(pDX);
    // pDX carries the direction: page to member when saving, member to page otherwise.
    DDX_DHtml_ElementValue(pDX, "seq", m_strSeq);
}

HRESULT CReviewListDlg::OnBtnHelp(const HtmlElement&)
{
    listpage::ShowHelp(*this, "help_review.htm");
    return 0;
}
