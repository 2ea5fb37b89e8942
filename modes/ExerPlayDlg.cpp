/*
 * Plays the questions of an exercise run on the stage, one at a time. The page's buttons, the
 * posted WM_EXERPLAY and the end of a replay all lead to PlayQuestion, which stops a replay,
 * closes the old question with its study record, makes the new one and refreshes the page's texts.
 * The playing question and its frame are the globals g_pCurTM and g_pCurFrame, so pointers to them
 * must be fetched again after PlayQuestion. A demonstration is the same question made afresh and
 * replayed, and its end makes the question once more for the learner.
 */
#include "ExerPlayDlg.h"

#include "ConfigFile.h"
#include "DemoReplay.h"
#include "ExerCtrlDlg.h"
#include "ExerciseRun.h"
#include "Frame.h"
#include "FrameMgr.h"
#include "Globals.h"
#include "Input.h"
#include "MessageBox.h"
#include "QuestionFactory.h"
#include "StageHandlers.h"
#include "StageMessages.h"
#include "StudioWindow.h"
#include "StudyRecords.h"
#include "TM.h"
#include "TimeText.h"
#include "ZSD.h"

#include <ctime>

namespace {

// A pop-up without caption, owned by the main window: the exercise stage.
const DialogTemplate kExerPlayTemplate {
    .id = CExerPlayDlg::IDD,
    .style = WS_POPUP,
    .cx = 683,
    .cy = 413,
};

REGISTER_DIALOG_TEMPLATES(kExerPlayTemplate);

constexpr int kQuestionX = 0;
constexpr int kQuestionY = 2;
constexpr int kExerciseMode = 1;

// The record a question was made for; the ids default to 0 for a question without one.
struct RecordIds {
    std::int64_t km { 0 };
    std::int64_t zj { 0 };
    std::int64_t zsdOfPoint { 0 };
    std::int64_t zsd { 0 };
    std::int64_t status { 0 };
};

// A missing record gives zeros throughout, and a record without m_pZSD gives 0 for zsdOfPoint
// only, so a run can be written down in both cases.
RecordIds idsOf(const CTM* record)
{
    if (!record)
        return {};
    return { record->m_nKmID, record->m_nZjID, record->m_pZSD ? record->m_pZSD->m_nID : 0, record->m_nZsdID,
             record->m_nStatus };
}

// The run of a question that ends at its m_tEnd.
StudyRecords::QuestionRun runOf(const CFrameMgr& question, const std::string& opId, std::int64_t result)
{
    const RecordIds ids = idsOf(question.m_pTMRecord);
    return { .opId = opId, .kmId = ids.km, .zjId = ids.zj, .zsdId = ids.zsdOfPoint, .tmId = question.m_nID,
             .start = timetext::formatLocalTime(question.m_tStart), .end = timetext::formatLocalTime(question.m_tEnd),
             .result = result };
}


}  // namespace

const HtmlEventEntry CExerPlayDlg::s_htmlEvents[] = {
    HTML_ID_CLICK("ButtonPrev", &CExerPlayDlg::OnButtonPrev),
    HTML_ID_CLICK("ButtonNext", &CExerPlayDlg::OnButtonNext),
    HTML_ID_CLICK("ButtonRedo", &CExerPlayDlg::OnButtonRedo),
    HTML_ID_CLICK("ButtonBack", &CExerPlayDlg::OnButtonBack),
    HTML_ID_CLICK("ButtonStop", &CExerPlayDlg::StopExercise),
    HTML_ID_CLICK("ButtonHelp", &CExerPlayDlg::ToggleHint),
    HTML_ID_CLICK("ButtonGoto", &CExerPlayDlg::OnButtonGoto),
    HTML_ID_CLICK("ButtonSlide", &CExerPlayDlg::StartDemonstration),
    HTML_ID_CLICK("ButtonFav", &CExerPlayDlg::OnButtonFav),
    HTML_ID_CLICK("autonext", &CExerPlayDlg::OnAutoNext),
    HTML_ID_CLICK("autohelp", &CExerPlayDlg::OnAutoHelp),
};
IMPLEMENT_HTML_EVENTS(CExerPlayDlg)

CExerPlayDlg::CExerPlayDlg(CWnd* pParent) : CDHtmlDialog(IDD, IDR_HTML, pParent)
{
    // These are only the starting values: afterwards the page's check boxes change both members,
    // and the control bar changes m_bAutoHelp too.
    m_bAutoNext = cfg::readInt("ExerPlay", "AutoNext", "0");
    m_bAutoHelp = cfg::readInt("ExerPlay", "AutoHelp", "0");
}

CExerPlayDlg::~CExerPlayDlg() = default;

void CExerPlayDlg::OnDocumentComplete(const std::string&)
{
    m_pageKeyGuard.Guard(*this);
}

// The replay is stopped before its question goes. The owner test leaves alone a current question
// that another window put on the stage, and the closing comes before the base class handles the
// window's end.
void CExerPlayDlg::OnDestroy()
{
    StopDemonstration();
    if (g_pCurTM && g_pCurTM->m_pOwner == this)
        CloseCurrentQuestion(CloseForm::Short);
    CDHtmlDialog::OnDestroy();
}

void CExerPlayDlg::DoDataExchange(CDataExchange* pDX)
{
    CDHtmlDialog::DoDataExchange(pDX);
    DDX_DHtml_ElementValue(pDX, "tmno", m_strTmNo);
    DDX_DHtml_ElementValue(pDX, "tmtotal", m_strTmTotal);
    DDX_DHtml_ElementValue(pDX, "tmgoto", m_strTmGoto);
    DDX_DHtml_CheckBox(pDX, "autonext", m_bAutoNext);
    DDX_DHtml_CheckBox(pDX, "autohelp", m_bAutoHelp);
    DDX_DHtml_ElementInnerText(pDX, "tmdesc", m_strTmDesc);
}

// Sets m_tEnd before the row is built from it. CloseCurrentQuestion relies on this when it builds
// the trace afterwards, so the row and the trace carry the same end time.
void CExerPlayDlg::InsertRunRow(CFrameMgr& question, const std::string& opId, std::int64_t result)
{
    question.m_tEnd = timetext::timeNow();
    StudyRecords::RecordQuestionRun(runOf(question, opId, result));
}

// The run's id is "op" followed by the question's start time, and its result is the record's
// present status. Both forms write the run row and delete the question; only Full also logs the
// trace and saves the status. All of this has to be read before DeleteCurrentQuestion.
void CExerPlayDlg::CloseCurrentQuestion(CloseForm form)
{
    CFrameMgr* question = g_pCurTM;
    if (question) {
        const std::string opId = "op" + timetext::formatLocalTime(question->m_tStart);
        const std::int64_t status = idsOf(question->m_pTMRecord).status;
        InsertRunRow(*question, opId, status);
        if (form == CloseForm::Full) {
            Globals::WriteLog(StudyRecords::QuestionRunTrace(runOf(*question, opId, status)).c_str());
            if (question->m_pTMRecord)
                Globals::saveQuestionStatus(*question->m_pTMRecord);
        }
    }
    DeleteCurrentQuestion();
}

// The owner is what OnDestroy later tests to know the question as its own. The hint flag is set
// before FirstFrame, so the first frame already starts with the learner's choice. If no question
// could be made, nothing is set up.
void CExerPlayDlg::createQuestion()
{
    CFrameMgr* question =
        CreateQuestion(this, kQuestionX, kQuestionY, kExerciseMode, m_pTM ? m_pTM->m_nTmID : 0, m_pTM);
    if (!question)
        return;
    question->m_tStart = timetext::timeNow();
    question->SetOwner(this);
    question->m_bHint = m_bAutoHelp;
    question->FirstFrame();
}

// For the third of 20 questions the page gets "3" and "20", and the description is the question's
// own number, a full stop and its requirement lines. The jump box is emptied for the next entry.
void CExerPlayDlg::showTexts(int n)
{
    Navigate("file://" + Globals::ContentPath("exerplay.htm"));
    const std::string number = m_pTM ? m_pTM->m_strNo : std::string();
    const std::string requirement = m_pTM ? m_pTM->RequirementLines() : std::string();
    m_strTmDesc = number + "." + requirement;
    m_strTmNo = std::to_string(n);
    m_strTmTotal = std::to_string(m_arrTM.size());
    m_strTmGoto.clear();
    UpdateData(FALSE);
}

// n counts from 1 and out-of-range numbers leave the playing question as it is. The current number
// is allowed and acts as a redo.
void CExerPlayDlg::PlayQuestion(int n)
{
    if (n < 1 || n > int(m_arrTM.size()))
        return;
    // A replay still at work belongs to the question about to go.
    StopDemonstration();
    m_nCurIndex = n;
    m_pTM = m_arrTM[std::size_t(n - 1)];
    // The old question is closed before the new one is made, as closing works on the global
    // current question. The bar's favourite button is refreshed last because it reads the new one.
    CloseCurrentQuestion(CloseForm::Full);
    createQuestion();
    showTexts(n);
    if (CStudioWindow* main = exerciserun::MainWindow(); main && main->m_pExerCtrlDlg)
        main->m_pExerCtrlDlg->ShowFavourite();
}

void CExerPlayDlg::NextQuestion()
{
    if (m_nCurIndex < int(m_arrTM.size()))
        PlayQuestion(m_nCurIndex + 1);
    else
        MessageBox("已到最后一题!", "重要提示", MB_ICONINFORMATION);
}

HRESULT CExerPlayDlg::OnButtonPrev(const HtmlElement&)
{
    if (m_nCurIndex > 1)
        PlayQuestion(m_nCurIndex - 1);
    else
        MessageBox("已到第一题!", "重要提示", MB_ICONINFORMATION);
    return 0;
}

HRESULT CExerPlayDlg::OnButtonNext(const HtmlElement&)
{
    NextQuestion();
    return 0;
}

HRESULT CExerPlayDlg::OnButtonRedo(const HtmlElement&)
{
    PlayQuestion(m_nCurIndex);
    return 0;
}

// Frames count from 1: from frame 4 this shows frame 3, and on frame 1 the learner only gets the
// message.
HRESULT CExerPlayDlg::OnButtonBack(const HtmlElement&)
{
    if (!g_pCurTM)
        return 0;
    if (g_pCurTM->m_nCurFrame > 1)
        g_pCurTM->ShowFrame(g_pCurTM->m_nCurFrame - 1);
    else
        AfxMessageBox("当前是第一步，不能后退!");
    return 0;
}

// With 20 questions the numbers 1 to 20 are played; 0 and 21 bring the message and leave the
// question alone.
HRESULT CExerPlayDlg::OnButtonGoto(const HtmlElement&)
{
    UpdateData(TRUE);
    const int n = cfg::leadingInteger(m_strTmGoto);
    if (n >= 1 && n <= int(m_arrTM.size()))
        PlayQuestion(n);
    else
        MessageBox("您要跳转到的题目超出范围!", "重要提示", MB_ICONINFORMATION);
    return 0;
}

// This button only adds: a second press leaves the question a favourite, whereas the control bar's
// button takes it out again.
HRESULT CExerPlayDlg::OnButtonFav(const HtmlElement&)
{
    if (g_pCurTM && g_pCurTM->m_pTMRecord) {
        g_pCurTM->m_pTMRecord->m_bFavorite = 1;
        Globals::saveFavorites();
    }
    if (CStudioWindow* main = exerciserun::MainWindow(); main && main->m_pExerCtrlDlg)
        main->m_pExerCtrlDlg->ShowFavourite();
    return 0;
}

// Reading the page is enough, since OnExerPlay looks at m_bAutoNext when a question ends.
HRESULT CExerPlayDlg::OnAutoNext(const HtmlElement&)
{
    UpdateData(TRUE);
    return 0;
}

HRESULT CExerPlayDlg::OnAutoHelp(const HtmlElement&)
{
    UpdateData(TRUE);
    if (g_pCurTM)
        g_pCurTM->m_bHint = m_bAutoHelp;
    return 0;
}

HRESULT CExerPlayDlg::ToggleHint(const HtmlElement&)
{
    // On the last frame the button does nothing: at frame 5 of 5 it returns before the hint is
    // touched.
    if (g_pCurTM && g_pCurTM->m_nCurFrame >= g_pCurTM->m_nFrameCount)
        return 0;
    if (!g_pCurFrame)
        return 0;
    if (g_pCurFrame->m_bHintShown) {
        g_pCurFrame->StopHint();
    } else {
        g_pCurFrame->m_bHintShown = 1;
        g_pCurFrame->StartHint();
    }
    return 0;
}

// Returns false when no question is playing, when one is already being demonstrated, or when the
// fresh question couldn't be made.
bool CExerPlayDlg::PlayDemonstration(DemoHint hint)
{
    if (!g_pCurTM || g_pCurTM->m_bDemo)
        return false;
    PlayQuestion(m_nCurIndex);
    if (!g_pCurTM)
        return false;
    // The mark goes on the question PlayQuestion has just made; set earlier, it would have been
    // lost with the old one. It is also what turns down a second demonstration during the replay.
    g_pCurTM->m_bDemo = 1;
    if (hint == DemoHint::Open && g_pCurFrame)
        g_pCurFrame->StartHint();
    ReplayDemonstration(GetSafeHwnd());
    return true;
}

HRESULT CExerPlayDlg::StartDemonstration(const HtmlElement&)
{
    PlayDemonstration(DemoHint::Open);
    return 0;
}

HRESULT CExerPlayDlg::StopExercise(const HtmlElement&)
{
    exerciserun::Stop(exerciserun::StopFrom::Page);
    return 0;
}

// A positive lParam reports the end of a demonstration and wins over wParam. Otherwise a nonzero
// wParam is the number to play, so (4, 0) plays the fourth question. With wParam 0 the next
// question follows only if auto-next is on.
LRESULT CExerPlayDlg::OnExerPlay(WPARAM wParam, LPARAM lParam)
{
    if (static_cast<std::intptr_t>(lParam) > 0) {
        // The end of a demonstration: after a stop there is no run to take it up again.
        if (m_nCurIndex < 1 || !IsWindowVisible())
            return 0;
        // Made anew, the question loses its demonstration mark and the replay's traces, and the
        // bar that was hidden for the replay comes back.
        PlayQuestion(m_nCurIndex);
        if (CStudioWindow* main = exerciserun::MainWindow(); main && main->m_pExerCtrlDlg)
            main->m_pExerCtrlDlg->ShowWindow(SW_SHOW);
    } else if (wParam != 0) {
        PlayQuestion(int(wParam));
    } else if (m_bAutoNext) {
        NextQuestion();
    }
    return 0;
}





LRESULT CExerPlayDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_EXERPLAY)
        return OnExerPlay(wParam, lParam);
    // The optional tells whether the message was handled, apart from the result itself, so a
    // handled message whose result is 0 isn't passed on to the base class.
    if (const std::optional<LRESULT> handled = stage::DemonstrationMessage(m_pClickWnd, message, wParam, lParam))
        return *handled;
    return CDHtmlDialog::WindowProc(message, wParam, lParam);
}

// Messages held back here don't reach the HTML dialog's own key handling, the same rule the
// control bar follows.
BOOL CExerPlayDlg::PreTranslateMessage(MSG* pMsg)
{
    return stage::KeptFromDialog(*pMsg) ? TRUE : CDHtmlDialog::PreTranslateMessage(pMsg);
}
