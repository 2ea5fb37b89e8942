/*
 * Turns clicks in the program's HTML panes and pop-ups into actions. The event table routes a
 * click by the element's class or id to a handler; handlers of numbered links get the number from
 * the element id through ElementNumber, then load a numbered page file into the right pane or pass
 * the number on to ModePages. ModePages and the main window are looked up anew for each event and
 * may be absent, in which case the steps that need them are skipped. The click handlers return 0
 * whether or not they did anything.
 */
#include "HtmlDlg.h"

#include "Afx.h"
#include "Globals.h"
#include "ModePages.h"
#include "StudioDlg.h"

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

// Null when there is no main window or it is of another type, so callers have to test the result.
CStudioDlg* mainWindow()
{
    return dynamic_cast<CStudioDlg*>(AfxGetMainWnd());
}

}  // namespace

// Class entries serve groups of links, where the id is free to carry a number; id entries serve
// single buttons. Thus btnSelTM picks a numbered question, while btnSelectTM only ends in
// OnHtmlCancel.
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

// Empty only when the element has no id. An id that does not start with a number gives 0, which
// OnBtnExer cannot tell from the "全部章节" entry.
std::optional<int> CHtmlDlg::ElementNumber(const HtmlElement& element)
{
    if (!element.hasId())
        return std::nullopt;
    return int(std::strtol(element.id.c_str(), nullptr, 10));
}

// The format must take two strings and an int, in that order: application path, skin, page number.
// A path longer than 1,023 bytes is cut, not overrun.
std::string CHtmlDlg::FilePage(const char* format, int number)
{
    char path[kPathBuffer];
    std::snprintf(path, sizeof path, format, g_strAppPath.c_str(), g_strSkin.c_str(), number);
    return path;
}

BOOL CHtmlDlg::OnInitDialog()
{
    // Comes before the base call because, in MFC, that call creates the browser control and loads
    // the start page.
    if (m_bFlatScrollBar)
        SetFlatScrollBars(true);
    CDHtmlDialog::OnInitDialog();
    // By MFC convention, FALSE keeps the framework from moving the focus to the first control.
    return FALSE;
}

void CHtmlDlg::DoDataExchange(CDataExchange* pDX)
{
    CDHtmlDialog::DoDataExchange(pDX);
    // The names must match the element ids in the login page. The direction of the copy, page to
    // member or back, is decided by pDX.
    DDX_DHtml_ElementValue(pDX, "seat", m_strSeat);
    DDX_DHtml_ElementValue(pDX, "sfzid", m_strSfzID);
}

// Each tick goes to LoginTimer whatever its id, so telling timers apart is left to ModePages.
void CHtmlDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (ModePages* pages = GetModePages())
        pages->LoginTimer(*this, unsigned(nIDEvent));
}

HRESULT CHtmlDlg::showInRightPane(const HtmlElement& element, const char* format)
{
    std::optional<int> number = ElementNumber(element);
    CStudioDlg* main = mainWindow();
    if (!number || !main || !main->m_pRightHtmlDlg)
        return 0;
    // Whichever pane was clicked, the page goes to the right pane.
    main->m_pRightHtmlDlg->Navigate(FilePage(format, *number));
    return 0;
}

HRESULT CHtmlDlg::OnBtnHelp(const HtmlElement& element)
{
    return showInRightPane(element, "%s\\%s\\help_%d.htm");
}

HRESULT CHtmlDlg::OnBtnKSJS(const HtmlElement& element)
{
    return showInRightPane(element, "%s\\%s\\ksjs_%d.htm");
}

HRESULT CHtmlDlg::OnBtnKSDG(const HtmlElement& element)
{
    return showInRightPane(element, "%s\\%s\\ksdg_%d.htm");
}

// Refills the lesson page, not the pane that was clicked, and does not itself switch pages.
HRESULT CHtmlDlg::OnBtnVideo(const HtmlElement& element)
{
    std::optional<int> number = ElementNumber(element);
    CStudioDlg* main = mainWindow();
    ModePages* pages = GetModePages();
    if (number && main && main->m_pVideoDlg && pages)
        pages->ListLessons(*main->m_pVideoDlg, *number);
    return 0;
}

HRESULT CHtmlDlg::OnBtnExer(const HtmlElement& element)
{
    std::optional<int> number = ElementNumber(element);
    CStudioDlg* main = mainWindow();
    if (!number || !main)
        return 0;
    ModePages* pages = GetModePages();
    // The two special entries bring their page to the front and then fill it; a chapter's
    // exercises are listed first and shown afterwards. The page switch happens even without
    // ModePages, and then nothing is filled in.
    switch (*number) {
    case CStudioDlg::kWrongQuestionsEntry:
        main->ShowOnlyPage(main->PageWindow(CStudioDlg::Page::Error));
        main->ShowLeftPane();
        if (pages && main->m_pErrorDlg)
            pages->ShowErrorList(*main->m_pErrorDlg);
        break;
    case CStudioDlg::kFavouritesEntry:
        main->ShowOnlyPage(main->PageWindow(CStudioDlg::Page::Favorite));
        main->ShowLeftPane();
        if (pages && main->m_pFavoriteDlg)
            pages->BuildFavoritesPage(*main->m_pFavoriteDlg);
        break;
    default:
        if (pages && main->m_pExerDlg)
            pages->ListExercises(*main->m_pExerDlg, *number);
        main->ShowOnlyPage(main->PageWindow(CStudioDlg::Page::Exer));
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
    // The numbers are the ids given out by homepage::AnalysisEntries; others, such as the 0 of a
    // non-numeric id, do nothing. The reports receive this dialog itself, not the right pane.
    switch (*number) {
    case 1: ShowTimeReport(); break;
    case 2: ShowActivityReport(); break;
    case 3: ShowProgressReport(); break;
    default: break;
    }
    return 0;
}

void CHtmlDlg::ShowTimeReport()
{
    if (ModePages* pages = GetModePages())
        pages->ShowTimeReport(*this);
}

void CHtmlDlg::ShowActivityReport()
{
    if (ModePages* pages = GetModePages())
        pages->ShowActivityReport(*this);
}

void CHtmlDlg::ShowProgressReport()
{
    if (ModePages* pages = GetModePages())
        pages->ShowProgressReport(*this);
}

HRESULT CHtmlDlg::OnBtnSelTM(const HtmlElement& element)
{
    std::optional<int> number = ElementNumber(element);
    if (!number)
        return 0;
    if (ModePages* pages = GetModePages())
        pages->GoToExamQuestion(*number);
    // Runs after the number has been handed over, and also when there is no ModePages; only an
    // element without an id leaves the dialog as it is.
    OnOK();
    return 0;
}

// Same course as OnBtnSelTM, but the number goes to the exercise instead of the exam.
HRESULT CHtmlDlg::OnBtnExerSelTM(const HtmlElement& element)
{
    std::optional<int> number = ElementNumber(element);
    if (!number)
        return 0;
    if (ModePages* pages = GetModePages())
        pages->SelectExerciseQuestion(*number);
    OnOK();
    return 0;
}

HRESULT CHtmlDlg::OnLogin(const HtmlElement&)
{
    if (ModePages* pages = GetModePages())
        pages->Login(*this);
    return 0;
}

HRESULT CHtmlDlg::OnLoginCancel(const HtmlElement&)
{
    // The dialog is ended before the main window is told, and no member is touched afterwards. The
    // handler called next expects an element, so it gets an empty one.
    OnCancel();
    if (CStudioDlg* main = mainWindow())
        main->OnButtonTest(HtmlElement {});
    return 0;
}

HRESULT CHtmlDlg::CreateRandomTest(const HtmlElement&)
{
    if (ModePages* pages = GetModePages())
        pages->CreateRandomTest(*this);
    return 0;
}
