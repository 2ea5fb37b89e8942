/*
 * Builds the exercise list as an HTML page and starts runs from it. BuildExerciseList picks
 * questions from g_arrTM by chapter, filter and keyword, publishes their rows and keeps the same
 * questions in m_arrTM, so a position typed on the page matches an index in that list.
 * StartExercise runs over m_arrTM, while PracticeFrom collects a whole chapter of its own. Both
 * must claim the run with TryBeginRun first and give it back with EndRun if they don't start it.
 */
#include "ExerDlg.h"

#include "ConfigFile.h"
#include "ExerciseFilter.h"
#include "ExerciseRun.h"
#include "Globals.h"
#include "ListPageHtml.h"
#include "MessageBox.h"
#include "TM.h"

#include <algorithm>
#include <array>
#include <mutex>

namespace {

const DialogTemplate kExerTemplate = listpage::PageTemplate(CExerDlg::IDD);

REGISTER_DIALOG_TEMPLATES(kExerTemplate);

const listpage::Layout kExerciseListLayout { .tableId = "tmtable", .tableWidth = 730, .requirementWidth = 450,
                                  .lowHeight = 382, .highHeight = 470, .startWidth = 730 };

// A label's index is written as its radio button's value and comes back in m_nFilter, so this
// order has to agree with the filter numbers exercise::IsListed takes: choosing the third label
// gives 2.
constexpr std::array<const char*, 5> kFilterLabels { "全部", "未做", "未完成", "完成", "掌握" };

std::string searchButton()
{
    return "<input type=\"image\" ID=\"ButtonSearch\" class=\"ButtonReview\" src=\"img/btn_search_out.png\" "
           "onmouseover=\"this.src='img/btn_search_in.png'\" onmouseout=\"this.src='img/btn_search_out.png'\" "
           "alt=\"查找题目\" />\n";
}

}  // namespace

const HtmlEventEntry CExerDlg::s_htmlEvents[] = {
    HTML_ID_CLICK("ButtonSearch", &CExerDlg::OnButtonSearch),
    HTML_ID_CLICK("btnHelp", &CExerDlg::OnBtnHelp),
    HTML_ID_CLICK("btnStart", &CExerDlg::StartExercise),
    HTML_CLASS_CLICK("filterrb", &CExerDlg::OnFilter),
};
IMPLEMENT_HTML_EVENTS(CExerDlg)

CExerDlg::CExerDlg(CWnd* pParent) : CDHtmlDialog(IDD, IDR_HTML, pParent)
{
}

BOOL CExerDlg::OnInitDialog()
{
    SetFlatScrollBars(true);
    CDHtmlDialog::OnInitDialog();
    BuildExerciseList(0);
    return TRUE;
}

void CExerDlg::DoDataExchange(CDataExchange* pDX)
{
    CDHtmlDialog::DoDataExchange(pDX);
    DDX_DHtml_Radio(pDX, "filter", m_nFilter);
    DDX_DHtml_ElementValue(pDX, "match", m_strMatch);
    DDX_DHtml_ElementValue(pDX, "seq", m_strSeq);
}

std::string CExerDlg::filterTable() const
{
    std::string html = "<table width=\"730px\" cellpadding=\"0\" cellspacing=\"0\"><tr>"
                       "<td width=\"50%\" align=\"left\" class=\"t1\">过滤\n";
    for (std::size_t i = 0; i < kFilterLabels.size(); ++i)
        html += "<input type=\"radio\" class=\"filterrb\" name=\"filter\" id=\"filter\" value=\"" + std::to_string(i)
            + "\" />" + kFilterLabels[i] + "\n";
    html += "&nbsp;&nbsp;&nbsp;关键字<input type=\"text\" id=\"match\" name=\"match\" style=\"width:150px\" />\n"
            "<!--[if lte IE 6]>\n"
        + searchButton() + "<![endif]-->\n<!--[if gte IE 7]>\n" + searchButton()
        + "<![endif]-->\n</td></tr></table>\n";
    return html;
}

void CExerDlg::BuildExerciseList(int nZjID)
{
    m_nStartIndex = -1;
    m_strSeq.clear();
    // The filter and keyword are read from the page now, before the new page replaces it.
    UpdateData(TRUE);
    m_arrTM.clear();
    m_nZjID = nZjID;

    // The list describes the page on screen: it takes the new questions only once their page is written.
    std::vector<CTM*> listed;
    std::string page = listpage::PageTop(kExerciseListLayout, filterTable());
    for (CTM* question : g_arrTM) {
        if (!exercise::IsListed(*question, m_nZjID, m_nFilter, m_strMatch))
            continue;
        if (!question->m_pZSD) {
            m_arrTM = std::move(listed);
            AfxMessageBox("知识点为空!");
            return;
        }
        page += listpage::QuestionRow(*question, listpage::StatusCell(question->m_nStatus), true, 450);
        listed.push_back(question);
    }
    page += listpage::PageBottom(kExerciseListLayout, { listpage::kStartButton, listpage::kHelpButton });
    // The new page's radio buttons and keyword box are written without a choice or text, so the
    // values read at the start are put back into them.
    if (listpage::Publish(*this, ".exer.htm", page, [&] { m_arrTM = std::move(listed); }))
        UpdateData(FALSE);
}

HRESULT CExerDlg::OnButtonSearch(const HtmlElement&)
{
    BuildExerciseList(m_nZjID);
    return 0;
}

HRESULT CExerDlg::OnFilter(const HtmlElement&)
{
    BuildExerciseList(m_nZjID);
    return 0;
}

HRESULT CExerDlg::OnBtnHelp(const HtmlElement&)
{
    listpage::ShowHelp(*this, "help_exer.htm");
    return 0;
}

// In a list of 10, a start index of 7 is kept, while -1, 0 and 11 all give 1.
int CExerDlg::StartPosition() const
{
    const int size = int(m_arrTM.size());
    return m_nStartIndex >= 1 && m_nStartIndex <= size ? m_nStartIndex : 1;
}

HRESULT CExerDlg::StartExercise(const HtmlElement&)
{
    UpdateData(TRUE);
    if (!exerciserun::TryBeginRun())
        return 1;
    if (m_arrTM.empty()) {
        AfxMessageBox("当前习题集为空，请重新选择！");
        // The run was claimed above; without giving it back, the next start would be refused as if
        // a run were still going on.
        exerciserun::EndRun();
        return 0;
    }
    if (!m_strSeq.empty())
        m_nStartIndex = cfg::leadingInteger(m_strSeq);
    exerciserun::Start(m_arrTM, StartPosition(), exerciserun::kReturnToExerciseList);
    return 0;
}

// The chapter is collected from g_arrTM with no keyword, so what the page is showing doesn't limit
// the run. The question is looked up by address and must therefore be the record in g_arrTM
// itself; a copy isn't found, and then 0 is returned with no run started.
HRESULT CExerDlg::PracticeFrom(const CTM& question)
{
    if (!exerciserun::TryBeginRun())
        return 1;
    std::vector<CTM*> chapter;
    // Questions without m_pZSD are left out here, where BuildExerciseList stops at them with a
    // message.
    for (CTM* each : g_arrTM)
        if (each->m_pZSD && exercise::IsListed(*each, question.m_nZjID, exercise::kAll, {}))
            chapter.push_back(each);
    const auto found = std::find(chapter.begin(), chapter.end(), &question);
    if (found == chapter.end()) {
        exerciserun::EndRun();
        return 0;
    }
    m_nZjID = question.m_nZjID;
    m_nFilter = exercise::kAll;
    m_strMatch.clear();
    UpdateData(FALSE);
    // Positions count from 1: a question found at offset 2 starts the run at 3.
    exerciserun::Start(chapter, int(found - chapter.begin()) + 1, exerciserun::kReturnToExerciseList);
    return 0;
}
