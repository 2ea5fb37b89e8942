#include "HtmlDlg.h"

#include "Afx.h"
#include "ExerCtrlDlg.h"
#include "ExamLogin.h"
#include "ExerDlg.h"
#include "ExerciseRun.h"
#include "Globals.h"
#include "RandomTest.h"
#include "StatisticsPages.h"
#include "StudioWindow.h"
#include "Test4Dlg.h"
#include "VideoDlg.h"

#include <cstdio>
#include <cstdlib>

namespace {

// A child page without border or caption; every creator moves and sizes it.
const DialogTemplate kPaneTemplate {
    .id = CHtmlDlg::IDD,
    .style = WS_CHILD,
    .cx = 319,
    .cy = 200,
};

// The control bars' grids and hint page: a pop-up without caption, placed by its bar.
const DialogTemplate kPopupTemplate {
    .id = CHtmlDlg::IDD_POPUP,
    .style = WS_POPUP,
    .cx = 319,
    .cy = 200,
};

REGISTER_DIALOG_TEMPLATES(kPaneTemplate, kPopupTemplate);

constexpr std::size_t kPathBuffer = 1024;

}  // namespace

const HtmlEventEntry CHtmlDlg::s_htmlEvents[] = {
    HTML_CLASS_CLICK("btnKSJS", &CHtmlDlg::OnBtnKSJS),
    HTML_CLASS_CLICK("btnKSDG", &CHtmlDlg::OnBtnKSDG),
    HTML_CLASS_CLICK("btnVideo", &CHtmlDlg::OnBtnVideo),
    HTML_CLASS_CLICK("btnExer", &CHtmlDlg::OnBtnExer),
    HTML_CLASS_CLICK("btnHelp", &CHtmlDlg::OnBtnHelp),
    HTML_CLASS_CLICK("btnAna", &CHtmlDlg::OnBtnAna),
    HTML_CLASS_CLICK("btnSelTM", &CHtmlDlg::OnBtnSelTM),
    HTML_CLASS_CLICK("btnExerSelTM", &CHtmlDlg::OnBtnExerSelTM),
    HTML_ID_CLICK("Login", &CHtmlDlg::OnLogin),
    HTML_ID_CLICK("LoginCancel", &CHtmlDlg::OnLoginCancel),
    HTML_ID_CLICK("CZTSCancel", &CHtmlDlg::OnHtmlCancel),
    HTML_ID_CLICK("btnSelectTM", &CHtmlDlg::OnHtmlCancel),
    HTML_ID_CLICK("btnExerSelectTM", &CHtmlDlg::OnHtmlCancel),
    HTML_ID_CLICK("btnRandom", &CHtmlDlg::CreateRandomTest),
};
IMPLEMENT_HTML_EVENTS(CHtmlDlg)

CHtmlDlg::CHtmlDlg(CWnd* pParent, int flag) : CDHtmlDialog(IDD, IDR_HTML, pParent), m_bFlatScrollBar(flag)
{
}

CHtmlDlg::~CHtmlDlg() = default;

std::optional<int> CHtmlDlg::ElementNumber(const HtmlElement& element)
{
    if (!element.hasId())
        return std::nullopt;
    return int(std::strtol(element.id.c_str(), nullptr, 10));
}

std::string CHtmlDlg::FilePage(const char* format, int number)
{
    char path[kPathBuffer];
    std::snprintf(path, sizeof path, format, number);
    return Globals::ContentPath(path);
}

BOOL CHtmlDlg::OnInitDialog()
{
    if (m_bFlatScrollBar)
        SetFlatScrollBars(true);
    CDHtmlDialog::OnInitDialog();
    return FALSE;
}

void CHtmlDlg::DoDataExchange(CDataExchange* pDX)
{
    CDHtmlDialog::DoDataExchange(pDX);
    DDX_DHtml_ElementValue(pDX, "seat", m_strSeat);
    DDX_DHtml_ElementValue(pDX, "sfzid", m_strSfzID);
}

// The exam login's countdown runs on this timer.
void CHtmlDlg::OnTimer(UINT_PTR nIDEvent)
{
    examlogin::Tick(*this, unsigned(nIDEvent));
}

HRESULT CHtmlDlg::showInRightPane(const HtmlElement& element, const char* format)
{
    std::optional<int> number = ElementNumber(element);
    CStudioWindow* main = CStudioWindow::Current();
    if (!number || !main || !main->m_pRightHtmlDlg)
        return 0;
    // Whichever pane was clicked, the page goes to the right pane.
    main->m_pRightHtmlDlg->Navigate(FilePage(format, *number));
    return 0;
}

HRESULT CHtmlDlg::OnBtnHelp(const HtmlElement& element)
{
    return showInRightPane(element, "help_%d.htm");
}

HRESULT CHtmlDlg::OnBtnKSJS(const HtmlElement& element)
{
    return showInRightPane(element, "ksjs_%d.htm");
}

HRESULT CHtmlDlg::OnBtnKSDG(const HtmlElement& element)
{
    return showInRightPane(element, "ksdg_%d.htm");
}

HRESULT CHtmlDlg::OnBtnVideo(const HtmlElement& element)
{
    std::optional<int> number = ElementNumber(element);
    CStudioWindow* main = CStudioWindow::Current();
    if (number && main && main->m_pVideoDlg)
        listLessons(*main->m_pVideoDlg, *number);
    return 0;
}

HRESULT CHtmlDlg::OnBtnExer(const HtmlElement& element)
{
    std::optional<int> number = ElementNumber(element);
    CStudioWindow* main = CStudioWindow::Current();
    if (!number || !main)
        return 0;
    switch (*number) {
    case CStudioWindow::kWrongQuestionsEntry:
        exerciserun::GoToReturnTarget(exerciserun::kReturnToWrongQuestions);
        break;
    case CStudioWindow::kFavouritesEntry:
        exerciserun::GoToReturnTarget(exerciserun::kReturnToFavourites);
        break;
    default:
        if (main->m_pExerDlg)
            listExercises(*main->m_pExerDlg, *number);
        main->ShowOnlyPage(main->PageWindow(CStudioWindow::Page::Exer));
        main->ShowLeftPane();
        break;
    }
    return 0;
}

HRESULT CHtmlDlg::OnBtnAna(const HtmlElement& element)
{
    std::optional<int> number = ElementNumber(element);
    if (!number)
        return 0;
    switch (*number) {
    case 1: ShowTimeReport(); break;
    case 2: ShowActivityReport(); break;
    case 3: ShowProgressReport(); break;
    default: break;
    }
    return 0;
}

// The statistics pages use nothing of the pane they are asked from.
void CHtmlDlg::ShowTimeReport()
{
    statistics::ShowTimeReport();
}

void CHtmlDlg::ShowActivityReport()
{
    statistics::ShowActivityReport();
}

void CHtmlDlg::ShowProgressReport()
{
    statistics::ShowProgressReport();
}

HRESULT CHtmlDlg::OnBtnSelTM(const HtmlElement& element)
{
    std::optional<int> number = ElementNumber(element);
    if (!number)
        return 0;
    goToExamQuestion(*number);
    OnOK();
    return 0;
}

HRESULT CHtmlDlg::OnBtnExerSelTM(const HtmlElement& element)
{
    std::optional<int> number = ElementNumber(element);
    if (!number)
        return 0;
    if (CStudioWindow* main = CStudioWindow::Current(); main && main->m_pExerCtrlDlg)
        main->m_pExerCtrlDlg->SelectIndex(*number);
    OnOK();
    return 0;
}

HRESULT CHtmlDlg::OnLogin(const HtmlElement&)
{
    examlogin::Login(*this);
    return 0;
}

HRESULT CHtmlDlg::OnLoginCancel(const HtmlElement&)
{
    OnCancel();
    if (CStudioWindow* main = CStudioWindow::Current())
        main->OnButtonTest(HtmlElement {});
    return 0;
}

HRESULT CHtmlDlg::CreateRandomTest(const HtmlElement&)
{
    randomtest::CreateForCurrentSubject();
    return 0;
}

// The exercise list of a chapter from the left pane: no keyword, no filter, from the first question.
void CHtmlDlg::listExercises(CExerDlg& exer, int chapter)
{
    exer.m_strMatch.clear();
    exer.m_nFilter = 0;
    exer.m_strSeq.assign(1, '1');
    // The page is read back at the start of the build: it must hold the cleared values by then.
    exer.UpdateData(FALSE);
    exer.BuildExerciseList(chapter);
}

// A chapter's lessons: the start box back to "1"; 0 = all.
void CHtmlDlg::listLessons(CVideoDlg& video, int chapter)
{
    video.ListChapter(chapter);
}

// A question of the running exam's control bar, from its grid.
void CHtmlDlg::goToExamQuestion(int position)
{
    // A grid left open from an exam that has ended moves nothing.
    if (g_pTest4Dlg && g_pTest4Dlg->GetSafeHwnd() && !g_pTest4Dlg->HasEnded())
        g_pTest4Dlg->GoToQuestion(position);
}
