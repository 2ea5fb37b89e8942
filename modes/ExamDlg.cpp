/*
 * Builds the exam pages as HTML strings, writes them to one content file and navigates to it, then
 * answers the clicks and checkbox changes they raise. ShowPapers lists the papers of g_pCurKM;
 * ShowTestRecords lists the past exams, which LoadTestRecords must have read into m_arRecords
 * before. Both pages carry the same number box, bound to m_nSeq: StartPaper takes it as a position
 * among the papers, ReviewTestErrors as a position among the records. Both call readPage first, so
 * that they act on what the page holds at the click.
 */
#include "ExamDlg.h"

#include "ConfigFile.h"
#include "ExerciseRun.h"
#include "Globals.h"
#include "HtmlDlg.h"
#include "KM.h"
#include "ListPageHtml.h"
#include "MessageBox.h"
#include "StudioWindow.h"
#include "StudyRecords.h"
#include "TM.h"
#include "Test.h"
#include "TestPlayDlg.h"
#include "TestRecord.h"
#include "TimeText.h"

#include <cstdio>

namespace {

const DialogTemplate kExamTemplate = listpage::PageTemplate(CExamDlg::IDD);

REGISTER_DIALOG_TEMPLATES(kExamTemplate);

constexpr const char* kPapersPageFile = ".test.htm";
constexpr int kLoginWidth = 1017;
constexpr int kLoginHeight = 738;

// Number 3 gives 随机试卷3 for a random paper and 试卷3 for any other.
std::string paperName(bool random, int number)
{
    char text[64];
    std::snprintf(text, sizeof text, "%s试卷%d", random ? "随机" : "", number);
    return text;
}

// The pass mark is 60: a score of 59 gets img_w.png, a score of 60 gets img_r.png.
std::string resultImage(int score)
{
    return score < 60 ? "<img src=\"img/img_w.png\" />" : "<img src=\"img/img_r.png\" />";
}

// Whole minutes, rounded down: 119 seconds show as 1 and anything under a minute as 0.
std::string minutes(int seconds)
{
    return std::to_string(seconds / 60) + "分钟";
}

// The five columns here must match the cells of resultRow and of the blank row in ShowPapers. Only
// the title of the time column differs between the two pages.
std::string headerRow(const char* timeTitle)
{
    return std::string("<tr><th width=\"50px\" class=\"thl\">状态</th><th width=\"100px\">编号</th>"
                       "<th width=\"100\">得分</th><th width=\"200px\">")
        + timeTitle + "</th><th width=\"100px\">用时</th></tr>\n";
}

std::string resultRow(const std::string& name, int score, std::int64_t when, int timeUsed)
{
    return "<tr class=\"row\"><th align=\"center\" class=\"spec\">" + resultImage(score) + "</th><td align=\"center\">"
        + name + "</td><td align=\"center\">" + std::to_string(score) + "分</td><td align=\"center\">"
        + timetext::formatLocalTime(when) + "</td><td align=\"center\">" + minutes(timeUsed) + "</td></tr>\n";
}

// Leaves its divisions open. The caller adds a table with its rows, and pageTail closes the table,
// the scroll division and test-r in that order, so the two are used as a pair.
std::string pageHead()
{
    return listpage::Head() + "<div id=\"test-r\">\n" + listpage::ScrollDivision(412, 500);
}

// The controls stand below the scroll division, so they stay in view while the rows scroll.
// tableId must be the id the caller gave its table, since the row selection script is made for
// that id.
std::string pageTail(const std::string& controls, const char* tableId)
{
    return "</Table></div>\n<table width=\"740px\" cellpadding=\"0\" cellspacing=\"0\"><tr>"
           "<td align=\"right\" valign=\"middle\" class=\"t2\" width=\"630px\">"
        + controls + "</td></tr></table>\n" + listpage::RowSelectionScript(tableId) + "</div>\n" + listpage::Tail();
}

// The id seq is the one DoDataExchange binds to m_nSeq; a different id here would cut the box off
// from the handlers.
std::string seqInput()
{
    return "<input type=\"text\" id=\"seq\" name=\"seq\" style=\"width:50px;color:red\" value=\"1\" />";
}

bool readError(const std::string& error)
{
    if (error.empty())
        return false;
    AfxMessageBox(error);
    return true;
}

}  // namespace

// One table serves both pages. Its ids must stay equal to those that ShowPapers and
// ShowTestRecords write into their controls, or a click reaches no handler.
const HtmlEventEntry CExamDlg::s_htmlEvents[] = {
    HTML_ID_CLICK("btnStart", &CExamDlg::StartPaper),
    HTML_ID_CLICK("btnHist", &CExamDlg::OnBtnHist),
    HTML_ID_CLICK("btnReturn", &CExamDlg::OnBtnReturn),
    HTML_ID_CLICK("btnHelp", &CExamDlg::OnBtnHelp),
    HTML_ID_CLICK("btnReview", &CExamDlg::ReviewTestErrors),
    HTML_ID_EVENT("login", HtmlEvent::Change, &CExamDlg::OnOptionChanged),
    HTML_ID_EVENT("showhelp", HtmlEvent::Change, &CExamDlg::OnOptionChanged),
};
IMPLEMENT_HTML_EVENTS(CExamDlg)

CExamDlg::CExamDlg(CWnd* pParent) : CDHtmlDialog(IDD, IDR_HTML, pParent)
{
    // These settings are only the starting values; DoDataExchange ties both members to the
    // checkboxes of the papers page.
    m_bLogin = cfg::readInt("Test", "NeedLogin", "0");
    m_bShowHelp = cfg::readInt("Test", "ShowHelp", "0");
}

// Defined where CHtmlDlg and CTestRecord are complete types, which deleting the owned panes and
// records needs.
CExamDlg::~CExamDlg() = default;

BOOL CExamDlg::OnInitDialog()
{
    // The base class sets up the browser control, so it has to run before ShowPapers navigates.
    CDHtmlDialog::OnInitDialog();
    ShowPapers();
    return TRUE;
}

void CExamDlg::DoDataExchange(CDataExchange* pDX)
{
    CDHtmlDialog::DoDataExchange(pDX);
    DDX_DHtml_ElementValue(pDX, "seq", m_nSeq);
    DDX_DHtml_CheckBox(pDX, "login", m_bLogin);
    DDX_DHtml_CheckBox(pDX, "showhelp", m_bShowHelp);
}

void CExamDlg::readPage()
{
    UpdateData(TRUE);
}

HRESULT CExamDlg::OnOptionChanged(const HtmlElement&)
{
    readPage();
    return 0;
}

// The list is copied but the papers are not: the pointers still refer to g_pCurKM's own papers.
// Without a g_pCurKM the list is empty, and StartPaper then rejects every number.
std::vector<CTest*> CExamDlg::Papers()
{
    return g_pCurKM ? g_pCurKM->m_arTests : std::vector<CTest*> {};
}

void CExamDlg::showPage(const std::string& page)
{
    // The file is written before the navigation, so a failed write leaves the page already on
    // screen in place.
    if (!listpage::WriteContentFile(kPapersPageFile, page)) {
        AfxMessageBox("文件创建失败!");
        return;
    }
    Navigate(listpage::ContentUrl(kPapersPageFile));
}

void CExamDlg::ShowPapers()
{
    std::string page = pageHead()
        + "<table id=\"examtable\" width=\"740px\" cellpadding=\"0\" cellspacing=\"0\">\n" + headerRow("上次考试时间");
    for (const CTest* paper : Papers()) {
        const std::string name = paperName(paper->m_bRandom != 0, paper->m_nID);
        // A paper with no time of a last exam gets its name and otherwise empty cells, so that it
        // does not show as a score of 0.
        if (paper->m_tLastChange <= 0)
            page += "<tr class=\"row\"><th align=\"center\" class=\"spec\">&nbsp;</th><td align=\"center\">" + name
                + "</td><td></td><td></td><td></td></tr>\n";
        else
            page += resultRow(name, paper->m_nScore, paper->m_tLastChange, paper->m_nTimeUsed);
    }
    std::vector<listpage::ImageButton> buttons { { "btnStart", "btnStart", "img/btn_start", "开始考试" } };
    // The history is read through the connection, so its button appears only while there is one.
    if (g_pConnection)
        buttons.push_back({ "btnHist", "btnStart", "img/btn_hist", "历史记录", "考试记录" });
    buttons.push_back({ "btnHelp", "btnHelp", "img/btn_czsm", "使用帮助" });
    const std::string controls
        = "<input type=\"checkbox\" name=\"showhelp\" id=\"showhelp\" value=\"ON\" />考试时可以看答案\n"
          "<input type=\"checkbox\" name=\"login\" id=\"login\" value=\"ON\" />快速考试\n"
          "从第" + seqInput() + "套\n" + listpage::ImageButtonVariants(buttons);
    showPage(page + pageTail(controls, "examtable"));
}

void CExamDlg::ShowTestRecords()
{
    std::string page = pageHead()
        + "<table id=\"recordtable\" width=\"740px\" cellpadding=\"0\" cellspacing=\"0\">\n" + headerRow("考试时间");
    // Rows follow the order of m_arRecords, because ReviewTestErrors uses the typed number as a
    // position in it: 2 means the second row. The records carry no random flag, so names here take
    // the plain form.
    for (const auto& record : m_arRecords)
        page += resultRow(paperName(false, record->m_nTestID), record->m_nScore, record->m_nLastChange,
                          record->m_nTimeUsed);
    const std::string controls = "复习第" + seqInput() + "次考试错题\n"
        + listpage::ImageButtonVariants({ { "btnReview", "btnStart", "img/btn_recreview", "复习错题" },
                                          { "btnReturn", "btnHelp", "img/btn_fanhui", "返回" } });
    showPage(page + pageTail(controls, "recordtable"));
}

void CExamDlg::LoadTestRecords()
{
    // Cleared before the connection is checked, so without one the history is empty rather than
    // left from an earlier load.
    m_arRecords.clear();
    if (!g_pConnection)
        return;
    using Field = StudyRecords::Field;
    bool failed = false;
    // Shared by both queries. It shows the error text, if there is any, and notes the failure for
    // the check between them.
    auto stop = [&failed](const std::string& error) {
        readError(error);
        failed = true;
    };
    StudyRecords::ForEach(StudyRecords::Query::ExamResults, {}, [this](const StudyRecords::Row& row) {
        auto record = std::make_unique<CTestRecord>();
        record->m_nKmID = int(row.getInt(Field::Subject));
        record->m_nTestID = int(row.getInt(Field::Id));
        record->m_nScore = int(row.getInt(Field::Score));
        record->m_nTimeUsed = int(row.getInt(Field::TimeUsed));
        record->m_nLastChange = int(row.getInt(Field::LastChange));
        m_arRecords.push_back(std::move(record));
    }, stop);
    // A failed first query ends the load here, so the second cannot bring up another message. Rows
    // read before the failure stay in the list.
    if (failed)
        return;
    StudyRecords::ForEach(StudyRecords::Query::ExamErrors, {}, [this](const StudyRecords::Row& row) {
        const int km = int(row.getInt(Field::Subject));
        const int paper = int(row.getInt(Field::Id));
        const int lastChange = int(row.getInt(Field::LastChange));
        // An error row belongs to an exam only when subject, paper and time all agree, since the
        // same paper can be taken many times. The row goes to the first match; one that matches no
        // record is dropped.
        for (const auto& record : m_arRecords) {
            if (record->m_nKmID == km && record->m_nTestID == paper && record->m_nLastChange == lastChange) {
                // More than 40 rows for one exam (two exams in one second) keep the first 40.
                record->AddErrorTM(int(row.getInt(Field::Question)));
                break;
            }
        }
    }, stop);
}

HRESULT CExamDlg::OnBtnHist(const HtmlElement&)
{
    LoadTestRecords();
    ShowTestRecords();
    return 0;
}

HRESULT CExamDlg::OnBtnReturn(const HtmlElement&)
{
    ShowPapers();
    return 0;
}

HRESULT CExamDlg::OnBtnHelp(const HtmlElement&)
{
    listpage::ShowHelp(*this, "help_exam.htm");
    return 0;
}

HRESULT CExamDlg::StartPaper(const HtmlElement&)
{
    readPage();
    const std::vector<CTest*> papers = Papers();
    // The number is a position counted from 1, not the paper's m_nID: with four papers, 1 to 4 are
    // accepted and 4 picks index 3.
    if (m_nSeq < 1 || m_nSeq > int(papers.size())) {
        AfxMessageBox("错误！您输入的试卷不存在！");
        return 0;
    }
    CTest* paper = papers[std::size_t(m_nSeq - 1)];
    CStudioWindow* main = exerciserun::MainWindow();
    if (!main || !main->m_pTestPlayDlg)
        return 0;
    // Hidden only after all checks have passed, so a wrong number leaves the page up for another
    // try.
    ShowWindow(SW_HIDE);
    // A ticked login box starts the exam at once; a clear one goes through the login page first.
    if (m_bLogin)
        main->m_pTestPlayDlg->BeginExam(paper);
    else
        openLoginPage(paper);
    return 0;
}

// Relies on StartPaper having checked that the main window exists.
void CExamDlg::openLoginPage(CTest* paper)
{
    CStudioWindow* main = exerciserun::MainWindow();
    if (main->m_pLeftHtmlDlg)
        main->m_pLeftHtmlDlg->ShowWindow(SW_HIDE);
    auto pane = std::make_unique<CHtmlDlg>(nullptr, 1);
    if (!pane->Create(CHtmlDlg::IDD, main))
        return;
    pane->Navigate("file://" + Globals::ContentPath("TestLogin.htm"));
    pane->m_pTest = paper;
    pane->ShowWindow(SW_SHOW);
    // SWP_NOMOVE makes the call ignore the 0, 0 position, so only the size is set.
    pane->SetWindowPos(static_cast<HWND>(nullptr), 0, 0, kLoginWidth, kLoginHeight, SWP_NOMOVE | SWP_NOZORDER);
    // Ownership passes to m_loginPanes; otherwise the pane would be destroyed when this method
    // returns.
    m_loginPanes.push_back(std::move(pane));
}

HRESULT CExamDlg::ReviewTestErrors(const HtmlElement&)
{
    readPage();
    if (m_nSeq < 1 || m_nSeq > int(m_arRecords.size())) {
        AfxMessageBox("错误！您输入的考试记录不存在！");
        return 0;
    }
    const CTestRecord& record = *m_arRecords[std::size_t(m_nSeq - 1)];
    if (record.m_nErrorCount < 1) {
        AfxMessageBox("该次考试没有错题，不需要复习！");
        return 0;
    }
    std::vector<CTM*> wrong;
    // Turns the stored question numbers into questions, in the order they were recorded. A number
    // that g_arrTM no longer holds is skipped, so three stored errors may give a run of two.
    for (int i = 0; i < record.m_nErrorCount; ++i) {
        for (CTM* question : g_arrTM) {
            if (question->m_nTmID == record.m_arErrorTM[std::size_t(i)]) {
                wrong.push_back(question);
                break;
            }
        }
    }
    // None of the wrong questions is in the question list any more: nothing to play, nothing changes.
    if (wrong.empty()) {
        AfxMessageBox("错误！没有题目！");
        return 0;
    }
    exerciserun::Start(wrong, 1, exerciserun::kReturnToExamHistory);
    return 0;
}
