#include "ErrorDlg.h"

#include "ConfigFile.h"
#include "ExerciseRun.h"
#include "Globals.h"
#include "HtmlPopupDlg.h"
#include "ListPageHtml.h"
#include "MessageBox.h"
#include "TM.h"

namespace {

// A child page without border or caption, shared with the favourites page.
const DialogTemplate kTemplate {
    .id = CErrorDlg::IDD,
    .style = WS_CHILD,
    .cx = 675,
    .cy = 375,
};

REGISTER_DIALOG_TEMPLATES(kTemplate);

}  // namespace

const HtmlEventEntry CErrorDlg::s_htmlEvents[] = {
    HTML_ID_CLICK("btnStart", &CErrorDlg::PractiseErrors),
    HTML_CLASS_CLICK("play", &CErrorDlg::PractiseErrors),
    HTML_ID_CLICK("btnHelp", &CErrorDlg::OnBtnHelp),
};
IMPLEMENT_HTML_EVENTS(CErrorDlg)

CErrorDlg::CErrorDlg(CWnd* pParent) : CDHtmlDialog(IDD, IDR_HTML, pParent)
{
}

BOOL CErrorDlg::OnInitDialog()
{
    CDHtmlDialog::OnInitDialog();
    Navigate("about:blank");
    return TRUE;
}

void CErrorDlg::DoDataExchange(CDataExchange* pDX)
{
    CDHtmlDialog::DoDataExchange(pDX);
    DDX_DHtml_ElementValue(pDX, "seq", m_strSeq);
}

void CErrorDlg::ShowErrorList()
{
    UpdateData(TRUE);
    std::string page = listpage::Head() + listpage::ScrollDivision(412, 500)
        + "<table id=\"errortable\" width=\"760px\" cellpadding=\"0\" cellspacing=\"0\">\n" + listpage::HeaderRow(580)
        + "</tr>\n";
    m_arrTM.clear();
    for (CTM* question : g_arrTM)
        if (question->m_nStatus == -1)
            m_arrTM.push_back(question);
    for (CTM* question : m_arrTM)
        page += "<tr class=\"row\" id=\"" + std::to_string(question->m_nTmID) + "\">" + listpage::StatusCell(-1)
            + listpage::QuestionCells(*question, false, 800) + "</tr>\n";
    page += "</table>\n</div>\n"
        + listpage::StartTable(980, { { "btnStart", "btnStart", "img/btn_start", "开始练习" },
                                      { "btnHelp", "btnHelp", "img/btn_czsm", "软件使用说明" } })
        + listpage::RowSelectionScript("errortable") + listpage::Tail();
    if (!listpage::WriteContentFile(".error.htm", page)) {
        AfxMessageBox("文件创建失败!");
        return;
    }
    Navigate(listpage::ContentUrl(".error.htm"));
}

HRESULT CErrorDlg::PractiseErrors(const HtmlElement&)
{
    UpdateData(TRUE);
    if (m_arrTM.empty()) {
        AfxMessageBox("错误！没有题目！");
        return 0;
    }
    const int position = m_strSeq.empty() ? 1 : cfg::leadingInteger(m_strSeq);
    exerciserun::Start(m_arrTM, position, exerciserun::kReturnToWrongQuestions);
    return 0;
}

HRESULT CErrorDlg::OnBtnHelp(const HtmlElement&)
{
    CPoint origin(0, 0);
    ClientToScreen(&origin);
    CHtmlPopupDlg help(listpage::ContentPagePath("help_review.htm"), origin, this, TRUE);
    help.DoModal();
    return 0;
}
