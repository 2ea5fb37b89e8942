/*
 * Runs a mock exam from a small control bar, from the moment the paper is opened to the result
 * page. NewForExam stamps the start time and creates the window, and OnInitDialog clears the
 * paper's answers, fixes the end time and starts the countdown. Moves between items pass through
 * GoToQuestion, which updates the bar and then tells the stage to load the item. The hand-in and
 * the time-up both arrive at finishExam, with m_bEnding, m_bEnded and m_bTimeRanOut deciding which
 * of them may act. finishExam restores the main window, hands the paper to a CTest5Dlg for scoring
 * and destroys the bar's window, while the object stays in its slot.
 */
#include "Test4Dlg.h"

#include "CButton.h"
#include "CProgressCtrl.h"
#include "DesktopHost.h"
#include "ControlStyles.h"
#include "DemoReplay.h"
#include "ExamDlg.h"
#include "ExerPlayDlg.h"
#include "ExerciseRun.h"
#include "Frame.h"
#include "FrameMgr.h"
#include "Globals.h"
#include "HomePages.h"
#include "HtmlDlg.h"
#include "ListPageHtml.h"
#include "MessageBox.h"
#include "QuestionBar.h"
#include "StageHandlers.h"
#include "StageLayout.h"
#include "StageMessages.h"
#include "StudioWindow.h"
#include "TM.h"
#include "Test.h"
#include "Test5Dlg.h"
#include "TestPlayDlg.h"
#include "TestTM.h"
#include "TimeText.h"

#include <algorithm>
#include <array>
#include <cstdio>

// Follows the object, not its window: after finishExam it still points to the ended bar, whose
// window is gone, until that object is deleted.
CTest4Dlg* g_pTest4Dlg = nullptr;

namespace {

constexpr DWORD kButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

// Positions and sizes are in dialog units inside the 171 by 123 template. A new button also needs
// an entry in OnCommand's table and a cell in both docked layouts below, and the array's size must
// grow with it.
constexpr std::array<DialogControl, 13> kExamBarControls { {
    { "BUTTON", "上一题", CTest4Dlg::IDC_PREV, kButton, 1, 2, 29, 14 },
    { "BUTTON", "下一题", CTest4Dlg::IDC_NEXT, kButton, 31, 2, 29, 14 },
    { "BUTTON", "重做本题", CTest4Dlg::IDC_REDO, kButton, 61, 2, 36, 14 },
    { "BUTTON", "标识本题", CTest4Dlg::IDC_MARK, kButton, 98, 2, 36, 14 },
    { "BUTTON", "选题", CTest4Dlg::IDC_SELECT, kButton, 135, 2, 30, 14 },
    { "EDIT", "", CTest4Dlg::IDC_TEXT,
      WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | ES_MULTILINE | ES_READONLY, 1, 19, 167, 67 },
    { "BUTTON", "结束考试", CTest4Dlg::IDC_END, kButton, 5, 88, 37, 14 },
    { "BUTTON", "答案提示", CTest4Dlg::IDC_HINT, kButton, 45, 88, 37, 14 },
    { "BUTTON", "全程演示", CTest4Dlg::IDC_DEMO, kButton, 85, 87, 37, 14 },
    { "BUTTON", "收藏题目", CTest4Dlg::IDC_FAVORITE, kButton, 128, 87, 34, 14 },
    { "STATIC", "剩余50分钟", CTest4Dlg::IDC_REMAIN, WS_CHILD | WS_VISIBLE | SS_SUNKEN, 3, 104, 44, 16,
      WS_EX_STATICEDGE | WS_EX_CLIENTEDGE },
    { "msctls_progress32", "", CTest4Dlg::IDC_PROGRESS, WS_CHILD | WS_VISIBLE | WS_BORDER, 49, 108, 72, 7 },
    { "BUTTON", "输入法", CTest4Dlg::IDC_INPUT_METHOD, kButton, 129, 104, 34, 14,
      WS_EX_STATICEDGE | WS_EX_CLIENTEDGE },
} };

const DialogTemplate kTest4Template {
    .id = CTest4Dlg::IDD,
    .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
    .cx = 171,
    .cy = 123,
    .font = "宋体",
    .pointSize = 10,
    .controls = kExamBarControls,
};

REGISTER_DIALOG_TEMPLATES(kTest4Template);

// The buttons of the docked bar, in the order the floating bar reads them.
constexpr DockedCell kColumnCells[] {
    { CTest4Dlg::IDC_PREV, 0, 0 },   { CTest4Dlg::IDC_NEXT, 0, 1 },     { CTest4Dlg::IDC_REDO, 0, 2 },
    { CTest4Dlg::IDC_MARK, 1, 0 },   { CTest4Dlg::IDC_SELECT, 1, 1 },   { CTest4Dlg::IDC_FAVORITE, 1, 2 },
    { CTest4Dlg::IDC_END, 2, 0 },    { CTest4Dlg::IDC_HINT, 2, 1 },     { CTest4Dlg::IDC_DEMO, 2, 2 },
    { CTest4Dlg::IDC_REMAIN, 3, 0 }, { CTest4Dlg::IDC_PROGRESS, 3, 1 }, { CTest4Dlg::IDC_INPUT_METHOD, 3, 2 },
};
// The same twelve controls as the column, as four to a row in three rows, with the hand-in button
// moved to the last cell. The text box has no cell in either layout.
constexpr DockedCell kStripCells[] {
    { CTest4Dlg::IDC_PREV, 0, 0 },     { CTest4Dlg::IDC_NEXT, 0, 1 },     { CTest4Dlg::IDC_REDO, 0, 2 },
    { CTest4Dlg::IDC_MARK, 0, 3 },     { CTest4Dlg::IDC_SELECT, 1, 0 },   { CTest4Dlg::IDC_FAVORITE, 1, 1 },
    { CTest4Dlg::IDC_HINT, 1, 2 },     { CTest4Dlg::IDC_DEMO, 1, 3 },     { CTest4Dlg::IDC_REMAIN, 2, 0 },
    { CTest4Dlg::IDC_PROGRESS, 2, 1 }, { CTest4Dlg::IDC_INPUT_METHOD, 2, 2 }, { CTest4Dlg::IDC_END, 2, 3 },
};

constexpr int kTest4GridColumns = 10;

// The latest exam's bar and result page. Kept here rather than deleted by their own windows: each ends
// its part from inside one of its own handlers, and the next exam replaces them.
std::unique_ptr<CTest4Dlg>& barSlot()
{
    // Holds a bar only once its window was created; NewForExam keeps a failed one in its local
    // pointer, which deletes it.
    static std::unique_ptr<CTest4Dlg> bar;
    return bar;
}

std::unique_ptr<CTest5Dlg>& resultSlot()
{
    static std::unique_ptr<CTest5Dlg> result;
    return result;
}

// Looked up afresh at each use and null when there is no main window or no exam stage, so callers
// must test it.
CTestPlayDlg* examStage()
{
    CStudioWindow* main = exerciserun::MainWindow();
    return main ? main->m_pTestPlayDlg : nullptr;
}

std::string requirementOf(const CTM& record)
{
    return record.m_strNo + record.RequirementLines();
}

// The states are written by GoToQuestion (1) and OnMark (2); anything else, such as the 0 of an
// item not yet opened, is grey.
const char* gridColour(int state)
{
    switch (state) {
    case 1: return "green";
    case 2: return "red";
    default: return "lightgray";
    }
}

}  // namespace

CTest4Dlg::CTest4Dlg(CWnd* pParent) : CStageBar(IDD, pParent)
{
    g_pTest4Dlg = this;
}

CTest4Dlg::~CTest4Dlg()
{
    // The window is destroyed here, while the object is still a CTest4Dlg, so that this class's
    // OnDestroy runs and stops the timer. In a base destructor the override would no longer be
    // reached.
    if (GetSafeHwnd())
        DestroyWindow();
    // A newer bar may have taken the pointer over; only the bar it names may clear it.
    if (g_pTest4Dlg == this)
        g_pTest4Dlg = nullptr;
}

CTest4Dlg* CTest4Dlg::NewForExam(CStudioWindow* main, CTest* paper)
{
    // The earlier bar goes first, so its destructor clears g_pTest4Dlg before the new constructor
    // sets it.
    barSlot().reset();
    auto bar = std::make_unique<CTest4Dlg>(main);
    // OnInitDialog reads the paper without a null check and runs during Create, so the paper must
    // be set before that call.
    bar->m_pTest = paper;
    paper->m_tStart = timetext::timeNow();
    if (!bar->Create(IDD, main))
        return nullptr;
    barSlot() = std::move(bar);
    return barSlot().get();
}

void CTest4Dlg::DiscardExam()
{
    resultSlot().reset();
    barSlot().reset();
}

int CTest4Dlg::ItemCount() const
{
    // Caps the paper at 40 items: one with 45 offers 1 to 40 in the bar. Without a paper the count
    // is 0, which makes GoToQuestion, OnMark and OnFavorite do nothing.
    return m_pTest ? std::min(int(m_pTest->m_arTestTM.size()), kMaxItems) : 0;
}

bool CTest4Dlg::answersAllowed() const
{
    // Read from the exam page at each call and false when the window or that page is absent. The
    // buttons are laid out for it only once, in OnInitDialog.
    CStudioWindow* main = exerciserun::MainWindow();
    return main && main->m_pExamDlg && main->m_pExamDlg->m_bShowHelp;
}

BOOL CTest4Dlg::OnInitDialog()
{
    // The base call comes first, as the controls used below must exist.
    CDialog::OnInitDialog();
    // The score counts only what is answered from now on.
    for (CTestTM* item : m_pTest->m_arTestTM)
        if (item->m_pTM)
            item->m_pTM->m_bTested = 0;
    // The stage starts on item 1: the bar names it and its favourite state from the start, as it does for
    // every item it goes to.
    if (!m_pTest->m_arTestTM.empty()) {
        questionbar::ShowItemCaption(*this, 1);
        // An item's record can be missing, in which case the text box stays empty and the
        // favourite button keeps its template caption.
        if (const CTM* first = m_pTest->m_arTestTM.front()->m_pTM) {
            m_strDesc = requirementOf(*first);
            showFavourite(first->m_bFavorite);
        }
    }
    if (auto* progress = dynamic_cast<CProgressCtrl*>(GetDlgItem(IDC_PROGRESS))) {
        progress->SetRange(0, kExamMinutes);
        progress->SetPos(0);
    }
    UpdateControls();
    // The end is a fixed clock time, so late or skipped timer looks do not lengthen the exam.
    m_tEnd = timetext::timeNow() + kExamSeconds;
    SetTimer(kCountdownTimer, kCountdownPeriod, nullptr);
    if (!answersAllowed())
        layOutWithoutAnswers();
    return TRUE;
}

void CTest4Dlg::layOutWithoutAnswers()
{
    if (CWnd* demo = GetDlgItem(IDC_DEMO))
        demo->ShowWindow(SW_HIDE);
    CWnd* hint = GetDlgItem(IDC_HINT);
    if (hint)
        hint->SetWindowText("操作提示");
    // Two wider buttons take the row the demonstration leaves, beside 结束考试 under the text box. Their
    // places are in dialog units, as the template's are, so they keep to the bar whatever its font measures.
    struct Place {
        CWnd* button;
        // In the 171-unit width the favourite button now covers 75 to 109 and the hint button 134
        // to 168, both clear of the hand-in button, which ends at 42.
        CRect units;
    } const places[] { {GetDlgItem(IDC_FAVORITE), CRect(75, 88, 75 + 34, 88 + 14)},
                       {hint, CRect(134, 88, 134 + 34, 88 + 14)} };
    for (const Place& place : places)
        if (place.button) {
            CRect rect = place.units;
            MapDialogRect(&rect);
            place.button->SetWindowPos(static_cast<HWND>(nullptr), rect.left, rect.top, rect.Width(), rect.Height(),
                                       SWP_NOZORDER | SWP_SHOWWINDOW | SWP_NOACTIVATE);
        }
}

DockedGrid CTest4Dlg::dockedGrid(BarDock dock) const
{
    // The first number is the cells per row and must agree with the table: columns 0 to 2 for the
    // column dock, 0 to 3 for the strip.
    return dock == BarDock::Column ? DockedGrid { 3, kColumnCells } : DockedGrid { 4, kStripCells };
}

// Copies m_strRemain and m_strDesc to the screen. Code that changes either must call this
// afterwards, or the old text stays visible.
void CTest4Dlg::UpdateControls()
{
    if (CWnd* remain = GetDlgItem(IDC_REMAIN))
        remain->SetWindowText(m_strRemain);
    if (CWnd* text = GetDlgItem(IDC_TEXT))
        text->SetWindowText(m_strDesc);
}

BOOL CTest4Dlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    using Command = questionbar::Command<CTest4Dlg>;
    static constexpr Command kCommands[] = {
        { IDC_SELECT, &CTest4Dlg::ShowSelectGrid },    { IDC_REDO, &CTest4Dlg::OnRedo },
        { IDC_PREV, &CTest4Dlg::OnPrev },              { IDC_NEXT, &CTest4Dlg::OnNext },
        { IDC_FAVORITE, &CTest4Dlg::OnFavorite },      { IDC_MARK, &CTest4Dlg::OnMark },
        { IDC_END, &CTest4Dlg::EndExam },              { IDC_HINT, &CTest4Dlg::ShowHint },
        { IDC_INPUT_METHOD, &CTest4Dlg::SwitchInputMethod }, { IDC_DEMO, &CTest4Dlg::StartDemonstration },
    };
    // A command that the table does not take goes on to CDialog.
    return questionbar::RunCommand<CTest4Dlg>(*this, kCommands, wParam) || CDialog::OnCommand(wParam, lParam);
}

void CTest4Dlg::OnClose()
{
    // The caption's close box and Alt+F4 leave the bar open: only the hand-in or the time-up end the exam.
}

void CTest4Dlg::OnDestroy()
{
    // The timer and the input method menu belong to this window, so both are closed before the
    // base class finishes its own part.
    KillTimer(kCountdownTimer);
    m_inputMethodMenu.Close();
    CStageBar::OnDestroy();
}

void CTest4Dlg::GoToQuestion(int n)
{
    // Grid ids come from a page: an item the paper does not have is not offered.
    if (m_bEnded || n < 1 || n > ItemCount())
        return;
    m_nCur = n;
    questionbar::ShowItemCaption(*this, n);
    CTestTM& item = *m_pTest->m_arTestTM[std::size_t(n - 1)];
    // Overwrites whatever state the item had, so returning to a marked item, or redoing it, turns
    // it from 2 to 1 and removes the mark.
    item.m_nState = 1;
    // Without a record the item is still current and counted as visited, but the text box keeps
    // the previous requirement and the stage is not told to move.
    if (!item.m_pTM) {
        char text[128];
        std::snprintf(text, sizeof text, "题目%d不存在，请与技术支持联系！", item.m_nTmID);
        AfxMessageBox(text);
        return;
    }
    showFavourite(item.m_pTM->m_bFavorite);
    m_strDesc = requirementOf(*item.m_pTM);
    UpdateControls();
    // Sent, not posted: the stage has handled the move by the time this returns, and
    // StartDemonstration relies on that.
    if (CTestPlayDlg* stage = examStage())
        stage->SendMessage(WM_TESTGOTO, WPARAM(n), 0);
}

void CTest4Dlg::OnNext()
{
    questionbar::StepItem(*this, m_nCur, ItemCount(), 1, [this](int n) { GoToQuestion(n); });
}

void CTest4Dlg::OnPrev()
{
    questionbar::StepItem(*this, m_nCur, ItemCount(), -1, [this](int n) { GoToQuestion(n); });
}

void CTest4Dlg::OnRedo()
{
    // Loading the current item again through the stage is the whole of a redo; the same path as a
    // move also sets its state back to visited.
    GoToQuestion(m_nCur);
}

void CTest4Dlg::OnMark()
{
    // The mark replaces the visited state and lasts until the item is opened again. EndExam counts
    // a marked item as unfinished.
    if (m_nCur >= 1 && m_nCur <= ItemCount())
        m_pTest->m_arTestTM[std::size_t(m_nCur - 1)]->m_nState = 2;
}

void CTest4Dlg::OnFavorite()
{
    if (m_nCur < 1 || m_nCur > ItemCount())
        return;
    CTM* record = m_pTest->m_arTestTM[std::size_t(m_nCur - 1)]->m_pTM;
    if (!record)
        return;
    // The flag belongs to the record, not to the exam's item, so it outlasts this bar.
    record->m_bFavorite = !record->m_bFavorite;
    showFavourite(record->m_bFavorite);
}

void CTest4Dlg::showFavourite(bool favourite)
{
    if (CWnd* button = GetDlgItem(IDC_FAVORITE))
        button->SetWindowText(favourite ? "取消收藏" : "收藏题目");
}

std::string CTest4Dlg::SelectGridPage(const CTest& paper)
{
    const int count = std::min(int(paper.m_arTestTM.size()), kMaxItems);
    std::string page = "<html xmlns=\"http://www.w3.org/1999/xhtml\">\n<head></head>\n"
                       "<style type=\"text/css\">\n.fixedtd{color:red;position:relative;"
                       "top:expression(this.offsetParent.scrollTop);}\nbody,button{font-family:" +
                       std::string(homepage::kPagesFontFamily) + ";}\n</style>\n"
                       "<body style=\"background:url(img/bg_bottom.jpg) fixed;overflow:hidden\">\n"
                       "<table width=\"280px\" height=\"120px\" border=\"1\" cellpadding=\"0\" cellspacing=\"0\">\n";
    // Rows of ten, the last one cut at the count: 23 items give two full rows and a third with
    // items 21 to 23. An empty paper gives no row at all.
    for (int row = 0; row * kTest4GridColumns < count; ++row) {
        page += "<tr height=\"30px\">";
        for (int i = row * kTest4GridColumns; i < row * kTest4GridColumns + kTest4GridColumns && i < count; ++i) {
            char cell[200];
            std::snprintf(cell, sizeof cell,
                          "<td align=\"center\"><BUTTON class=\"btnSelTM\" style=\"width:25px;"
                          "background-color:%s\" ID=\"%d\">%02d</BUTTON></td>",
                          gridColour(paper.m_arTestTM[std::size_t(i)]->m_nState), i + 1, i + 1);
            page += cell;
        }
        page += "</tr>\n";
    }
    page += "</table>\n<table width=\"300px\" height=\"24px\" border=\"0\"><tr><td align=\"center\">"
            "<BUTTON style=\"width:66px\" ID=\"btnSelectTM\">返回</BUTTON></td></tr></table>\n</body>\n</html>\n";
    return page;
}

void CTest4Dlg::ShowSelectGrid()
{
    auto pane = std::make_unique<CHtmlDlg>(nullptr, 1);
    if (!pane->Create(CHtmlDlg::IDD_POPUP, this))
        return;
    CHtmlDlg* grid = pane.get();
    // The bar owns the pane from here on, even if writing the page fails below. Panes are kept
    // until the bar is deleted, and finishExam hides them.
    m_panes.push_back(std::move(pane));
    // The page is written anew at each opening, as its colours are the item states of that moment,
    // and it must be on disk before the pane navigates to it.
    if (!listpage::WriteContentFile(".SelectTM.htm", SelectGridPage(*m_pTest))) {
        AfxMessageBox("文件创建失败!");
        return;
    }
    grid->Navigate(listpage::ContentUrl(".SelectTM.htm"));
    // The grid opens with its corner on the bar's client area, wherever the bar has been moved.
    CPoint origin(0, 0);
    ClientToScreen(&origin);
    grid->SetWindowPos(static_cast<HWND>(nullptr), origin.x, origin.y, 300, 167, SWP_NOZORDER);
    grid->ShowWindow(SW_SHOW);
}

void CTest4Dlg::ShowHint()
{
    if (answersAllowed()) {
        if (CStudioWindow* main = exerciserun::MainWindow(); main && main->m_pExerPlayDlg)
            main->m_pExerPlayDlg->ToggleHint();
        return;
    }
    auto pane = std::make_unique<CHtmlDlg>(nullptr, 1);
    if (!pane->Create(CHtmlDlg::IDD_POPUP, this))
        return;
    CHtmlDlg* hint = pane.get();
    m_panes.push_back(std::move(pane));
    hint->Navigate(CHtmlDlg::FilePage("czts.htm", 0));
    hint->ShowWindow(SW_SHOW);
    // Puts the pane in the screen's lower right corner: on a 1920 by 1080 screen at 1570, 660.
    hint->MoveWindow(GetSystemMetrics(SM_CXSCREEN) - 350, GetSystemMetrics(SM_CYSCREEN) - 420, 350, 420);
}

void CTest4Dlg::StartDemonstration()
{
    // m_bDemo keeps a second demonstration of the same item from starting while the first is
    // marked as running.
    if (!answersAllowed() || !g_pCurTM || g_pCurTM->m_bDemo)
        return;
    // Reloads the item so the replay begins from its initial state. The stage handles this at
    // once, so the current record is tested again below before it is used.
    GoToQuestion(m_nCur);
    CTestPlayDlg* stage = examStage();
    if (!g_pCurTM || !stage)
        return;
    g_pCurTM->m_bDemo = 1;
    if (g_pCurFrame)
        g_pCurFrame->StartHint();
    ReplayDemonstration(stage->GetSafeHwnd());
    ShowWindow(SW_HIDE);
}

void CTest4Dlg::SwitchInputMethod()
{
    m_inputMethodMenu.Open();
}

void CTest4Dlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kCountdownTimer)
        CheckTime();
    else
        CDialog::OnTimer(nIDEvent);
}

void CTest4Dlg::CheckTime()
{
    if (m_bEnded)
        return;
    const std::int64_t now = timetext::timeNow();
    // While a hand-in question is open the exam's end is the question's: a look that finds the time over
    // is kept for when it closes, so the exam still ends once, and as a time-up.
    if (m_bEnding) {
        // Message boxes keep dispatching timer messages, so this look can run while EndExam is
        // waiting for an answer. It only leaves a note, which confirmHandIn reads.
        if (now > m_tEnd)
            m_bTimeRanOut = true;
        return;
    }
    // The comparison is strict: a look at exactly the end time still shows 0 minutes, and the next
    // one ends the exam.
    if (now > m_tEnd) {
        endAtTimeUp();
        return;
    }
    // With 2935 seconds left, (2935 + 59) / 60 gives 49 minutes and a progress position of 1. With
    // 2995 left it is still 50 and the position 0.
    const int minutes = RemainingMinutes(m_tEnd - now);
    char text[32];
    std::snprintf(text, sizeof text, "剩余%d分钟", minutes);
    m_strRemain = text;
    if (auto* progress = dynamic_cast<CProgressCtrl*>(GetDlgItem(IDC_PROGRESS)))
        progress->SetPos(kExamMinutes - minutes);
    UpdateControls();
}

void CTest4Dlg::EndExam()
{
    if (m_bEnding || m_bEnded)
        return;
    m_bEnding = true;
    // Clears a note left by an earlier hand-in, which would otherwise turn this one into a
    // time-up.
    m_bTimeRanOut = false;
    // Asked only while time is left. A false answer means that confirmHandIn has already settled
    // the matter, by resuming the exam or by ending it as a time-up, so there is nothing left to
    // do here.
    if (timetext::timeNow() < m_tEnd && !confirmHandIn("考试时间未到,您确定要交卷吗", "考试时间询问"))
        return;
    // Judged by the bar's states alone: never opened (0) or marked (2). An item that was opened
    // but not answered does not raise this question.
    const bool unfinished = std::any_of(m_pTest->m_arTestTM.begin(), m_pTest->m_arTestTM.end(),
                                        [](const CTestTM* item) { return item->m_nState == 0 || item->m_nState == 2; });
    if (unfinished && !confirmHandIn("您还有题目未完成,您确定要交卷吗", "重要提示"))
        return;
    finishExam(Ending::HandIn);
}

bool CTest4Dlg::confirmHandIn(const char* text, const char* caption)
{
    const int answer = MessageBox(text, caption, MB_YESNO | MB_ICONINFORMATION);
    // Tested before the answer, so that even a No cannot resume an exam whose time is over. The
    // false result keeps EndExam from finishing it a second time.
    if (m_bTimeRanOut) {
        // The time ran out under the question: whatever it answered, the exam ends as a time-up.
        endAtTimeUp();
        return false;
    }
    if (answer != IDYES) {
        // The countdown may end the exam again; with the flag left set, each later look would
        // return early and the hand-in button would stay dead.
        m_bEnding = false;
        return false;
    }
    return true;
}

void CTest4Dlg::endAtTimeUp()
{
    // Set before the message opens, so that neither a look nor the hand-in button can start
    // another ending underneath it.
    m_bEnding = true;
    KillTimer(kCountdownTimer);
    // The time is up whatever the box answers.
    MessageBox("考试结束时间已到，您不能再答题!", "重要提示", MB_OK | MB_ICONINFORMATION);
    finishExam(Ending::TimeUp);
}

void CTest4Dlg::finishExam(Ending ending)
{
    // Set first: from here GoToQuestion, CheckTime and EndExam all return at once, whatever
    // messages the steps below let in.
    m_bEnded = true;
    m_bEnding = false;
    KillTimer(kCountdownTimer);
    // A replay still at work belongs to the exam that ends.
    StopDemonstration();
    CStudioWindow* main = exerciserun::MainWindow();
    CTestPlayDlg* stage = examStage();
    // Posted, so the stage closes its exercise from the message queue and not in the middle of
    // this call.
    if (stage)
        stage->PostMessage(WM_TESTGOTO, WPARAM(CTestPlayDlg::kCloseOnly), 0);
    if (main) {
        main->RestoreMainWindow();
        main->m_bInExam = FALSE;
        // A time-up leaves the advert panels standing, with their rotation; the next stage start reuses them.
        if (ending == Ending::HandIn)
            RemoveStageAdverts(*main);
    }
    // The earlier result page is deleted before its successor is made.
    resultSlot().reset();
    auto result = std::make_unique<CTest5Dlg>(nullptr);
    result->m_pTest = m_pTest;
    // An exam that ran out of time used its whole length, however long its last message stayed open.
    const std::int64_t now = timetext::timeNow();
    // Must be set before Create, during which the result page computes the time used and stores
    // it. If the time-up message stays open until 3040 seconds after the start, the end is still
    // taken as 3000.
    m_pTest->m_tEnd = ending == Ending::TimeUp ? std::min(now, m_tEnd) : now;
    if (result->Create(CTest5Dlg::IDD, main)) {
        // The stage is hidden only once there is a result page to show in its place.
        if (stage)
            stage->ShowWindow(SW_HIDE);
        result->ShowWindow(SW_SHOW);
        result->SetWindowPos(static_cast<HWND>(nullptr), 0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN),
                             SWP_NOMOVE | SWP_NOZORDER);
        resultSlot() = std::move(result);
    }
    for (auto& pane : m_panes)
        pane->ShowWindow(SW_HIDE);
    // Comes last and removes the window only. The object remains in barSlot, which matters because
    // confirmHandIn and EndExam may still be returning through it.
    DestroyWindow();
}

BOOL CTest4Dlg::PreTranslateMessage(MSG* pMsg)
{
    // TRUE for a message that the stage rules hold back, so CDialog never acts on it as a dialog
    // key.
    return stage::KeptFromDialog(*pMsg) ? TRUE : CDialog::PreTranslateMessage(pMsg);
}
