#include "ErrorDlg.h"

#include "ExerciseRun.h"
#include "Globals.h"
#include "ListPageHtml.h"
#include "MessageBox.h"
#include "TM.h"

namespace {

// As wide as the exercise list: the columns and the start row must lie inside the 763-pixel pane, whose page
// does not scroll sideways.
constexpr int kErrorRequirementWidth = 530;
const listpage::Layout kErrorListLayout { .tableId = "errortable", .tableWidth = 730,
                                  .requirementWidth = kErrorRequirementWidth, .lowHeight = 412, .highHeight = 500,
                                  .startWidth = 730 };

}  // namespace

const HtmlEventEntry CErrorDlg::s_htmlEvents[] = {
    HTML_ID_CLICK("btnStart", &CErrorDlg::PractiseErrors),
    HTML_CLASS_CLICK("play", &CErrorDlg::PractiseErrors),
    HTML_ID_CLICK("btnHelp", &CErrorDlg::OnBtnHelp),
};
IMPLEMENT_HTML_EVENTS(CErrorDlg)

CErrorDlg::CErrorDlg(CWnd* pParent) : CReviewListDlg(pParent)
{
}

void CErrorDlg::ShowErrorList()
{
    UpdateData(TRUE);
    std::string page = listpage::PageTop(kErrorListLayout);
    std::vector<CTM*> listed;
    for (CTM* question : g_arrTM)
        if (question->m_nStatus == -1)
            listed.push_back(question);
    for (CTM* question : listed)
        page += listpage::QuestionRow(*question, listpage::StatusCell(-1), false, kErrorRequirementWidth);
    page += listpage::PageBottom(kErrorListLayout, { listpage::kStartButton, listpage::kHelpButton });
    // A page that cannot be written leaves the list of the page still on screen.
    listpage::Publish(*this, ".error.htm", page, [&] { m_arrTM = std::move(listed); });
}

HRESULT CErrorDlg::PractiseErrors(const HtmlElement&)
{
    UpdateData(TRUE);
    if (m_arrTM.empty()) {
        AfxMessageBox("错误！没有题目！");
        return 0;
    }
    exerciserun::Start(m_arrTM, listpage::StartPosition(m_strSeq), exerciserun::kReturnToWrongQuestions);
    return 0;
}
