/*
 * Scores an ended exam and shows the result as a generated HTML page. The caller must set m_pTest,
 * with its start and end times, before Create, since OnInitDialog does all the work. scoreAndStore
 * first writes the score, the time used and the wrong items to the paper and the study records,
 * then resultPage builds its HTML from the same paper. The two buttons lead away from the page, to
 * a run of the wrong questions or to the exam's paper list, and both destroy the window first.
 */
#include "Test5Dlg.h"

#include "ExerciseRun.h"
#include "Globals.h"
#include "ListPageHtml.h"
#include "MessageBox.h"
#include "StudioWindow.h"
#include "StudyRecords.h"
#include "TM.h"
#include "Test.h"
#include "TestTM.h"
#include "TimeText.h"

#include <cstdio>
#include <vector>

namespace {

// A child page without border or caption, sized to the screen by the exam bar.
const DialogTemplate kTest5Template {
    .id = CTest5Dlg::IDD,
    .style = WS_CHILD,
    .cx = 501,
    .cy = 351,
    .font = "宋体",
    .pointSize = 12,
};

REGISTER_DIALOG_TEMPLATES(kTest5Template);

constexpr const char* kResultPageFile = ".testresult.htm";
constexpr int kTest5GridColumns = 10;
// Ten columns by four rows show at most 40 cells; the scoring and the detail table go through the
// whole paper.
constexpr int kGridRows = 4;

// An item without a record counts as not answered, so its grid cell is coloured as wrong.
bool answered(const CTestTM& item)
{
    return item.m_pTM && item.m_pTM->m_bTested;
}

// Keeps the low 32 bits as a signed number. Times up to 2147483647 pass unchanged; 2147483648
// would become -2147483648.
std::int64_t low32(std::int64_t seconds)
{
    return std::int32_t(std::uint32_t(std::uint64_t(seconds)));
}

// The pattern must hold exactly one integer conversion, and results of more than 63 bytes are cut.
std::string format(const char* pattern, int value)
{
    char text[64];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

std::string resultButton(const char* id, const char* extension)
{
    // The std::string makes this a comparison of text; two char pointers would compare addresses.
    const std::string image = std::string(id == std::string("ButtonReview") ? "img/btn_doerror" : "img/btn_logout")
        + extension;
    return "<input type=\"image\" class=\"" + std::string(id) + "\" ID=\"" + id + "\" src=\"" + image
        + "\" onmouseover=\"this.src='" + image + "'\" onmouseout=\"this.src='" + image + "'\" />";
}

std::string resultButtons(bool hasWrong, const char* extension)
{
    std::string html = "<center>";
    if (hasWrong)
        html += resultButton("ButtonReview", extension) + "&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;";
    return html + resultButton("ButtonExit", extension) + "</center>\n";
}

}  // namespace

// The names must match the ids that resultButton writes into the page, or the clicks reach no
// handler.
const HtmlEventEntry CTest5Dlg::s_htmlEvents[] = {
    HTML_ID_CLICK("ButtonReview", &CTest5Dlg::ReviewWrongQuestions),
    HTML_ID_CLICK("ButtonExit", &CTest5Dlg::OnButtonExit),
};
IMPLEMENT_HTML_EVENTS(CTest5Dlg)

CTest5Dlg::CTest5Dlg(CWnd* pParent) : CDHtmlDialog(IDD, 0, pParent)
{
}

std::string CTest5Dlg::ScoreText(int answered)
{
    // Each answered item is worth 2.5 points. Even counts stay whole, as 8 gives 8 / 2 * 5 = 20;
    // odd ones need the decimal, as 7 gives 17.5.
    if (answered % 2 == 0)
        return format("%d 分", answered / 2 * 5);
    char text[32];
    std::snprintf(text, sizeof text, "%0.1f 分", answered * 2.5);
    return text;
}

std::string CTest5Dlg::TimeUsedText(int seconds)
{
    if (seconds < 60)
        return format("用时:%d秒(红色为错误)", seconds);
    // Whole minutes, rounded down: 60 to 119 seconds all read as 1 minute.
    return format("用时:%d分钟(红色为错误)", seconds / 60);
}

BOOL CTest5Dlg::OnInitDialog()
{
    CDHtmlDialog::OnInitDialog();
    // Without a paper the window still opens, but nothing is scored or shown.
    if (!m_pTest)
        return TRUE;
    // Scoring comes before the page is written, so a failure to write the file costs the display
    // and not the records. The page also needs m_nTimeUsed, which is set here.
    const Outcome outcome = scoreAndStore();
    if (!listpage::WriteContentFile(kResultPageFile, resultPage(outcome))) {
        AfxMessageBox("文件创建失败!");
        return TRUE;
    }
    Navigate(listpage::ContentUrl(kResultPageFile));
    return TRUE;
}

CTest5Dlg::Outcome CTest5Dlg::scoreAndStore()
{
    CTest& paper = *m_pTest;
    const std::int64_t end = low32(paper.m_tEnd);
    Outcome outcome;
    bool stored = g_pConnection != nullptr;
    for (const CTestTM* item : paper.m_arTestTM) {
        // Reported to the learner, then left out of both the answered count and the wrong ones.
        if (!item->m_pTM) {
            AfxMessageBox(format("题目%d不存在", item->m_nTmID));
            continue;
        }
        if (item->m_pTM->m_bTested) {
            ++outcome.answered;
            continue;
        }
        outcome.hasWrong = true;
        // The &= still makes the call after an earlier failure, so each wrong item is tried and
        // one failure is enough to clear the flag.
        stored &= StudyRecords::RecordExamError(paper, item->m_nTmID, end);
    }
    // The score and times must be in the paper before the record calls below, which are given the
    // paper to store.
    paper.m_nScore = StoredScore(outcome.answered);
    paper.m_nTimeUsed = int(paper.m_tEnd - paper.m_tStart);
    paper.m_tLastChange = paper.m_tEnd;

    StudyRecords::RecordExamOperation(paper);
    stored &= StudyRecords::RecordExamResult(paper, low32(paper.m_tLastChange));
    // Without the rows the papers' results file is the exam's only trace.
    Globals::saveTestStatus(!stored);
    return outcome;
}

std::string CTest5Dlg::resultPage(const Outcome& outcome) const
{
    const CTest& paper = *m_pTest;
    // The scrolling area is 492 pixels high instead of 580 when the main window is the low one.
    std::string page = listpage::Head() + "<div style=\"overflow-y:auto;width:1000px; height:"
        + std::to_string(listpage::MainWindowIsLow() ? 492 : 580) + "px;\">\n";
    page += "<center><span style=\"font-family:黑体;font-size:18pt;color:black\">考试成绩:</span>"
            "<span style=\"font-family:黑体;font-size:24pt;color:red\">"
        + ScoreText(outcome.answered) + "</span></center><BR>\n";
    page += "<center><span style=\"font-family:黑体;font-size:16pt;color:black\">" + TimeUsedText(paper.m_nTimeUsed)
        + "</span></center><BR>\n";

    page += "<center><table width=\"450px\" height=\"150px\" border=\"1\" cellpadding=\"0\" cellspacing=\"0\">\n";
    const int count = int(paper.m_arTestTM.size());
    for (int row = 0; row < kGridRows && row * kTest5GridColumns < count; ++row) {
        page += "<tr height=\"37px\">";
        for (int i = row * kTest5GridColumns; i < row * kTest5GridColumns + kTest5GridColumns && i < count; ++i) {
            char cell[200];
            std::snprintf(cell, sizeof cell,
                          "<td align=\"center\"><BUTTON class=\"btnSelTM\" style=\"width:40px;background-color:%s\" "
                          "ID=\"%d\">%02d</BUTTON></td>",
                          answered(*paper.m_arTestTM[std::size_t(i)]) ? "lightgray" : "#FF9797", i + 1, i + 1);
            page += cell;
        }
        page += "</tr>\n";
    }
    page += "</table></center><BR>\n";

    // Conditional comments show one of the two button sets: the .jpg images up to Internet
    // Explorer 6, the .png ones in later versions and in browsers that do not know such comments.
    page += "<!--[if lte IE 6]>\n" + resultButtons(outcome.hasWrong, ".jpg") + "<![endif]-->\n"
            "<!--[if gte IE 7]><!-->\n" + resultButtons(outcome.hasWrong, ".png") + "<!--<![endif]-->\n<BR><BR>\n";

    page += "<center><span style=\"font-family:黑体;font-size:18pt\">考试详情</span></center>\n"
            "<table id=\"tmtable\" width=\"980px\" cellpadding=\"0\" cellspacing=\"0\">\n"
            "<tr><th width=\"50\" class=\"thl\">状态</th><th width=\"150\">序号</th><th width=\"50\">题号</th>"
            "<th width=\"750\">题目要求</th></tr>\n";
    for (int i = 0; i < count; ++i) {
        const CTestTM& item = *paper.m_arTestTM[std::size_t(i)];
        // The row is skipped but the numbering is not: if item 3 has no record, the list goes from
        // 02 to 04, in step with the grid.
        if (!item.m_pTM)
            continue;
        page += std::string("<tr class=\"row\"><th align=\"center\" width=\"50\" class=\"spec\"><img src=\"")
            + (answered(item) ? "img/img_r.png" : "img/img_w.png") + "\" /></th><td align=\"center\">"
            + format("第%02d题", i + 1) + "</td><td align=\"center\">" + listpage::Escape(item.m_pTM->m_strNo)
            + "</td><td align=\"left\">" + item.m_pTM->m_strTmDesc + "</td></tr>\n";
    }
    // The script finds the table by its id, so the name here and in the table tag above must stay
    // the same.
    page += "</table></div>\n" + listpage::RowSelectionScript("tmtable") + listpage::Tail();
    return page;
}

HRESULT CTest5Dlg::ReviewWrongQuestions(const HtmlElement&)
{
    std::vector<CTM*> wrong;
    if (m_pTest)
        for (const CTestTM* item : m_pTest->m_arTestTM)
            if (item->m_pTM && !item->m_pTM->m_bTested)
                wrong.push_back(item->m_pTM);
    // The list is known before anything changes on screen: an empty one leaves the result page as it is.
    if (wrong.empty()) {
        AfxMessageBox("错误！没有题目！");
        return 0;
    }
    // Only the window goes. The object stays with its owner, and the list is a local copy of
    // record pointers, so the run can start after it.
    DestroyWindow();
    exerciserun::Start(wrong, 1, exerciserun::kReturnToExamPapers);
    return 0;
}

HRESULT CTest5Dlg::OnButtonExit(const HtmlElement&)
{
    // The result window is gone before the main window brings up the paper list.
    DestroyWindow();
    if (CStudioWindow* main = exerciserun::MainWindow())
        main->OnButtonTest();
    return 0;
}
