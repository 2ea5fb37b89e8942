/*
 * Plays the items of an exam paper one at a time as questions placed on an HTML page, and writes a
 * run row for the question being left. BeginExam takes the paper, prepares the main window and
 * exam bar and opens item 1; later moves arrive as WM_TESTGOTO and end in GoToQuestion. The
 * running question lives in the global g_pCurTM, so closing works through that pointer. m_nCur
 * keeps the last item opened, which lets the stage restart it after a demonstration.
 */
#include "TestPlayDlg.h"

#include "ExerPlayDlg.h"
#include "ExerciseRun.h"
#include "FrameMgr.h"
#include "Globals.h"
#include "QuestionFactory.h"
#include "StageHandlers.h"
#include "StageLayout.h"
#include "StageMessages.h"
#include "StudioWindow.h"
#include "TM.h"
#include "Test.h"
#include "Test4Dlg.h"
#include "TestTM.h"
#include "TimeText.h"

#include <cstdio>

namespace {

// A child page without border or caption: the exam stage.
const DialogTemplate kTestPlayTemplate {
    .id = CTestPlayDlg::IDD,
    .style = WS_CHILD,
    .cx = 683,
    .cy = 413,
};

REGISTER_DIALOG_TEMPLATES(kTestPlayTemplate);

constexpr int kQuestionX = 0;
constexpr int kQuestionY = 2;
constexpr int kQuestionMode = 1;

}  // namespace

CTestPlayDlg::CTestPlayDlg(CWnd* pParent) : CDHtmlDialog(IDD, IDR_HTML, pParent)
{
}

CTestPlayDlg::~CTestPlayDlg() = default;

BOOL CTestPlayDlg::OnInitDialog()
{
    CDHtmlDialog::OnInitDialog();
    Navigate("file://" + Globals::ContentPath("testplay.htm"));
    return TRUE;
}

void CTestPlayDlg::OnDocumentComplete(const std::string&)
{
    m_pageKeyGuard.Guard(*this);
}

void CTestPlayDlg::OnDestroy()
{
    // The global may hold a question that another window owns; that one must survive the end of
    // this page.
    if (g_pCurTM && g_pCurTM->m_pOwner == this)
        closeQuestion();
    CDHtmlDialog::OnDestroy();
}

int CTestPlayDlg::ItemCount() const
{
    // Without a paper the count is 0, so GoToQuestion closes the running question and opens
    // nothing.
    return m_pTest ? std::min(int(m_pTest->m_arTestTM.size()), CTest4Dlg::kMaxItems) : 0;
}

void CTestPlayDlg::closeQuestion()
{
    if (CFrameMgr* question = g_pCurTM) {
        const std::string examStart = m_pTest ? timetext::formatLocalTime(m_pTest->m_tStart) : std::string();
        char opId[128];
        // Runs of one exam share paper number and start time; paper 7 and question 1234 give
        // "test_7_<start>_1234".
        std::snprintf(opId, sizeof opId, "test_%d_%s_%d", m_pTest ? m_pTest->m_nID : 0, examStart.c_str(),
                      question->m_nID);
        const std::int64_t answered = question->m_pTMRecord ? question->m_pTMRecord->m_bTested : 0;
        // The row is written first because it reads the question that is deleted below.
        CExerPlayDlg::InsertRunRow(*question, opId, answered);
    }
    DeleteCurrentQuestion();
}

void CTestPlayDlg::GoToQuestion(int n)
{
    // Closing comes before the range check, so kCloseOnly (1000) records the run and then stops
    // there, with m_nCur unchanged.
    closeQuestion();
    // A paper of fewer than 40 items is never played beyond its last one.
    if (n < 1 || n > ItemCount())
        return;
    CTestTM& item = *m_pTest->m_arTestTM[std::size_t(n - 1)];
    item.m_nState = 1;
    m_nCur = n;
    CFrameMgr* question = CreateQuestion(this, kQuestionX, kQuestionY, kQuestionMode, item.m_nTmID, item.m_pTM);
    if (!question)
        return;
    question->m_tStart = timetext::timeNow();
    // OnDestroy recognises the stage's question by this owner.
    question->SetOwner(this);
    question->m_bExam = 1;
    question->FirstFrame();
}

void CTestPlayDlg::BeginExam(CTest* pTest)
{
    CStudioWindow* main = exerciserun::MainWindow();
    if (!pTest || !main)
        return;
    m_pTest = pTest;
    main->EnterFullScreen();
    main->m_bInExam = TRUE;
    CTest4Dlg* bar = CTest4Dlg::NewForExam(main, pTest);
    if (!bar)
        return;
    bar->ShowWindow(SW_SHOW);
    ApplyStageLayout(*main, *this, *bar, true);
    // Needs m_pTest, set above; with no paper the item count would be 0.
    GoToQuestion(1);
}

LRESULT CTestPlayDlg::OnTestGoto(WPARAM wParam, LPARAM lParam)
{
    // A positive lParam takes precedence and wParam is then ignored; otherwise wParam is the item
    // number, and 0 does nothing.
    if (static_cast<std::intptr_t>(lParam) > 0) {
        // The end of a demonstration; after the exam has ended there is nothing to take up again.
        if (!g_pTest4Dlg || !g_pTest4Dlg->GetSafeHwnd())
            return 0;
        GoToQuestion(m_nCur);
        g_pTest4Dlg->ShowWindow(SW_SHOW);
    } else if (wParam != 0) {
        GoToQuestion(int(wParam));
    }
    return 0;
}

LRESULT CTestPlayDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_TESTGOTO)
        return OnTestGoto(wParam, lParam);
    if (const std::optional<LRESULT> handled = stage::DemonstrationMessage(m_pClickWnd, message, wParam, lParam))
        return *handled;
    return CDHtmlDialog::WindowProc(message, wParam, lParam);
}

BOOL CTestPlayDlg::PreTranslateMessage(MSG* pMsg)
{
    return stage::KeptFromDialog(*pMsg) ? TRUE : CDHtmlDialog::PreTranslateMessage(pMsg);
}
