#include "StudioDlg.h"

#include "AdHtmlDlg.h"
#include "ErrorDlg.h"
#include "ExamDlg.h"
#include "ExerDlg.h"
#include "ExerPlayDlg.h"
#include "FavoriteDlg.h"
#include "FrameMgr.h"
#include "Globals.h"
#include "HomePages.h"
#include "HomeStudy.h"
#include "HtmlDlg.h"
#include "IndexDlg.h"
#include "KM.h"
#include "PlanDlg.h"
#include "StageLayout.h"
#include "ScreenScale.h"
#include "SplashWnd.h"
#include "StudioApp.h"
#include "StudioCaption.h"
#include "TM.h"
#include "Test.h"
#include "TestPlayDlg.h"
#include "TextModeFile.h"
#include "VideoDlg.h"
#include "VideoPlayDlg.h"

#include <QIcon>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <fstream>

namespace {

constexpr const char* kScaleCaption = "显示比例";

// An ownerless pop-up with a caption and a minimise box, no maximise box; the caption names the product,
// which is how a second copy recognises this window. Its system menu goes at creation: the window is
// closed and minimised only through the boxes it paints itself.
const DialogTemplate kStudioTemplate {
    .id = CStudioDlg::IDD,
    .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_VISIBLE | DS_MODALFRAME,
    .cx = 678,
    .cy = 458,
    .caption = "Pelorin",
};

REGISTER_DIALOG_TEMPLATES(kStudioTemplate);

constexpr COLORREF kFrameColour = RGB(8, 90, 192);

// Where a child page stands in the main window's client area.
constexpr CRect kLeftPlace { 4, 42, 4 + 248, 42 + 562 };
constexpr CRect kRightPlace { 250, 42, 250 + 763, 42 + 562 };
constexpr CRect kWidePlace { 2, 42, 2 + 1013, 42 + 562 };
// From the client area's top, so that the player covers the home page's buttons whole: a sliver of one left
// above it would still take a click and leave the lesson playing behind another page.
constexpr CRect kVideoPlayPlace { 4, 0, 4 + 1013, 602 };
constexpr CRect kTestPlayPlace { 4, 2, 4 + 1024, 2 + 620 };
constexpr CRect kExerPlayPlace { 4, 0, 4 + 1024, 0 + 620 };

int frameX()
{
    return GetSystemMetrics(SM_CXFRAME);
}

int frameY()
{
    return GetSystemMetrics(SM_CYFRAME);
}

// The caption boxes in window coordinates, for a window of the given width.
CRect closeBoxRect(int width)
{
    return { width - frameX() - 40, frameY() + 3, width - frameX() - 6, frameY() + 28 };
}

CRect minimizeBoxRect(int width)
{
    return { width - frameX() - 78, frameY() + 3, width - frameX() - 44, frameY() + 28 };
}

void blit(CDC* pDC, const CRect& dest, CBitmap& bitmap)
{
    if (bitmap.isNull())
        return;   // a missing caption image leaves its area unpainted
    CDC memory;
    memory.CreateCompatibleDC(pDC);
    CBitmap* previous = memory.SelectObject(&bitmap);
    pDC->BitBlt(dest.left, dest.top, dest.Width(), dest.Height(), &memory, 0, 0, SRCCOPY);
    memory.SelectObject(previous);
}

// The package manager owns an installed copy's files: no updater may replace them.
update::Route updateRoute()
{
    return Globals::IsInstalledCopy() ? update::Route::PackageManager : update::Route::Updater;
}

CBitmap loadCaptionImage(const char* name)
{
    const std::string path = Globals::ContentPath(std::string("img/") + name);
    return CBitmap(Globals::LoadPictureFile(path.c_str()));
}

}  // namespace

const HtmlEventEntry CStudioDlg::s_htmlEvents[] = {
    HTML_ID_CLICK("ButtonKSDG", &CStudioDlg::OnButtonKSDG),
    HTML_ID_CLICK("ButtonPlan", &CStudioDlg::OnButtonPlan),
    HTML_ID_CLICK("ButtonVideo", &CStudioDlg::OnButtonVideo),
    HTML_ID_CLICK("ButtonExer", &CStudioDlg::OnButtonExer),
    HTML_ID_CLICK("ButtonTest", &CStudioDlg::OnButtonTest),
    HTML_ID_CLICK("ButtonErrors", &CStudioDlg::OnButtonErrors),
    HTML_ID_CLICK("ButtonFavorite", &CStudioDlg::OnButtonFavorite),
    HTML_ID_CLICK("ButtonHelp", &CStudioDlg::OnButtonHelp),
    HTML_ID_EVENT("category", HtmlEvent::Change, &CStudioDlg::OnCategory),
    HTML_ID_EVENT("scale", HtmlEvent::Change, &CStudioDlg::OnScaleChosen),
    HTML_ID_CLICK("ButtonUpdate", &CStudioDlg::OnButtonUpdate),
    HTML_CLASS_CLICK("homeLesson", &CStudioDlg::OnHomeLesson),
    HTML_CLASS_CLICK("homeQuestion", &CStudioDlg::OnHomeQuestion),
    HTML_CLASS_CLICK("homeChapter", &CStudioDlg::OnHomeChapter),
    HTML_CLASS_CLICK("homeChapterLessons", &CStudioDlg::OnHomeChapterLessons),
    HTML_ID_CLICK("HomeExam", &CStudioDlg::OnHomeExam),
};
IMPLEMENT_HTML_EVENTS(CStudioDlg)

CStudioDlg::CStudioDlg(CWnd* pParent) : CStudioWindow(IDD, 0, pParent)
{
    g_nSoftVer = cfg::readInt("Version", "SoftVer", "99999999");
    g_nAUVer = cfg::readInt("Version", "AUVer", "99999999");
    m_options = cfg::readLearnerOptions();
    if (!screenscale::IsChoosable(m_options.scalePercent))
        m_options.scalePercent = 0;
    m_strScale = std::to_string(m_options.scalePercent);
    m_hIcon = LoadProgramIcon();
}

QIcon CStudioDlg::LoadProgramIcon()
{
    QIcon icon;
    for (const char* size : { "16", "32" })
        icon.addFile(QString(":/pelorin/icons/263_%1.png").arg(size));
    return icon;
}

CStudioDlg::~CStudioDlg()
{
    // No download outlives the window by its time-out.
    if (m_hInternet)
        m_hInternet->cancel();
    RemoveStageAdverts(*this);
    if (m_hWnd)
        DestroyWindow();
}

// --- creation and initialisation -------------------------------------------------------------------------------

int CStudioDlg::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    loadCaptionImages();
    if (CDHtmlDialog::OnCreate(lpCreateStruct) == -1)
        return -1;
    ModifyStyle(WS_SYSMENU, 0);
    m_pCaption = new StudioCaption(
        outerWidget(), clientWidget(), [this](CDC* pDC) { DrawFrame(pDC); },
        [this] {
            const CRect r = clientPlacement();
            return QRect(r.left, r.top, r.Width(), r.Height());
        });
    return 0;
}

void CStudioDlg::loadCaptionImages()
{
    m_pbmMinIn = loadCaptionImage("btn_min_in.jpg");
    m_pbmMinOut = loadCaptionImage("btn_min_out.jpg");
    m_pbmCloseIn = loadCaptionImage("btn_quit_in.jpg");
    m_pbmCloseOut = loadCaptionImage("btn_quit_out.jpg");
    m_pbmTitle = loadCaptionImage("bk_title.jpg");
}

BOOL CStudioDlg::OnInitDialog()
{
    CDHtmlDialog::OnInitDialog();
    // The home page is shown as soon as the initialisation ends: its page loads meanwhile.
    CreatePageEngineNow();
    // One icon serves as large and small icon: it holds both sizes.
    if (QWidget* outer = outerWidget())
        outer->setWindowIcon(m_hIcon);
    sizeForScreen();
    // No themed system frame is asked for: the frame is always our own.
    centreOnDesktop();
    ShowWindow(SW_HIDE);
    theApp.StoreWindowHandle();
    CSplashWnd::ShowSplash(nullptr);
    Refresh();
    Globals::WriteLog("Refresh();!");
    loadCourse();
    chooseSubject();
    WriteHomePage();
    theApp.StartRunRecord();
    createPages();
    checkLanguage();
    startNetworkTasks();
    return TRUE;
}

// The version check and the advert configuration both run in the background: without a network (the usual
// case) they fail quietly and the start-up does not wait for them.
void CStudioDlg::startNetworkTasks()
{
    if (OpenInternet() != 0)
        return;   // no version check and no adverts in this run
    if (!m_bUpdating)
        m_updateWorkers.Start(update::Workers::Kind::CheckVersion, updateWorkerInput(true));
    Globals::WriteLog("Globals::loadTestStatus();!");
    const std::string base = adverts::BaseUrl();
    const std::string local = Globals::CacheFilePath("adconf.txt");
    m_advertConfig.Start(m_hInternet, adverts::ConfigUrl(base), local,
                         [local, base](bool arrived) { adverts::ConfigDownloaded(arrived, local, base); });
}

int CStudioDlg::OpenInternet()
{
    if (m_hInternet)
        return 0;
    m_hInternet = InternetSession::open();
    if (!m_hInternet)
        return -1;
    m_hInternet->setTimeoutSeconds(update::TimeoutSeconds());
    return 0;
}

int CStudioDlg::DownloadToFile(const std::string& url, const std::string& path)
{
    return m_hInternet ? m_hInternet->DownloadToFile(url, path) : -1;
}

update::WorkerInput CStudioDlg::updateWorkerInput(bool withVersionName) const
{
    constexpr std::size_t kProductFolderLength = 63;
    std::string folder = Globals::GetModuleKey();
    if (withVersionName)
        folder += cfg::readText("Version", "Name", "");
    folder.resize(std::min(folder.size(), kProductFolderLength));
    return update::WorkerInput {
        .internet = m_hInternet,
        .baseUrl = update::BaseUrl(),
        .appPath = g_strAppPath,
        .downloadFolder = Globals::CacheFilePath("update"),
        .route = updateRoute(),
        .productFolder = folder,
        .softVer = g_nSoftVer,
        .auVer = g_nAUVer,
        .database = g_pConnection,
        .mainWindow = m_hWnd,
    };
}

HRESULT CStudioDlg::OnButtonUpdate(const HtmlElement&)
{
    if (OpenInternet() != 0) {
        AfxMessageBox("更新初始化失败，请与技术支持联系!");
        return 0;
    }
    // While the start-up check or an earlier update runs, a press does nothing.
    m_updateWorkers.Start(update::Workers::Kind::Update, updateWorkerInput(false));
    return 0;
}

void CStudioDlg::sizeForScreen()
{
    int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    int screenHeight = GetSystemMetrics(SM_CYSCREEN);
    if (screenWidth < 1024 || screenHeight < 600)
        AfxMessageBox("您的显示器分辨率设置过低，建议不低于1024*768，最低为1024*600，否则程序不能正常使用");
    int height = screenHeight <= kLowHeight ? kLowHeight : kHeight;
    MoveWindow(0, 0, kWidth, height);
    GetWindowRect(&m_rcWindow);
}

void CStudioDlg::centreOnDesktop()
{
    CRect rect;
    GetWindowRect(&rect);
    int x = (GetSystemMetrics(SM_CXSCREEN) - rect.Width()) / 2;
    int y = (GetSystemMetrics(SM_CYSCREEN) - rect.Height()) / 2;
    SetWindowPos(HWND_TOP, x, y, 0, 0, SWP_NOSIZE);
}

void CStudioDlg::loadCourse()
{
    Globals::LoadKMFromXML();
    Globals::WriteLog("Globals::LoadKMFromXML();!");
    Globals::loadVideoStatus();
    Globals::WriteLog("Globals::loadVideoStatus();!");
    Globals::loadTMStatus();
    Globals::WriteLog("Globals::loadTMStatus();!");
    Globals::loadTestStatus();
    Globals::WriteLog("Globals::loadTestStatus();!");
    Globals::loadFavorites();
}

void CStudioDlg::chooseSubject()
{
    if (g_arrKM.size() == 1) {
        m_pCurKM = g_arrKM.front();
        m_strCategory = std::to_string(m_pCurKM->m_nID);
    } else {
        selectSubject(m_nKMID);
    }
    if (m_pCurKM)
        g_pCurKM = m_pCurKM;
}

// The subject of the catalogue with the given id becomes the window's; the learner is told when none has it.
void CStudioDlg::selectSubject(int id)
{
    m_pCurKM = nullptr;
    for (CKM* km : g_arrKM) {
        if (km->m_nID == id) {
            m_pCurKM = km;
            break;
        }
    }
    if (!m_pCurKM)
        AfxMessageBox("没有找到指定的科目");
}

template <class PageType>
void CStudioDlg::keepPage(Page slot, PageType*& member, PageType* page, CWnd* wnd, const CRect& place,
                          const char* trace)
{
    member = page;
    m_arPages[std::size_t(slot)] = wnd;
    if (wnd) {
        wnd->MoveWindow(place);
        wnd->ShowWindow(SW_HIDE);
    }
    Globals::WriteLog(trace);
}

// A study-mode page: constructed with no parent, its window made from its template as a hidden child of
// the main window, which owns it from then on and deletes it (through its window) when it goes.
template <class PageType>
void CStudioDlg::makeModePage(Page slot, PageType*& member, const CRect& place, const char* trace)
{
    auto page = std::make_unique<PageType>(nullptr);
    PageType* made = nullptr;
    if (page->Create(PageType::IDD, this)) {
        made = page.get();
        m_modePages.push_back(std::move(page));
    }
    keepPage(slot, member, made, made, place, trace);
}

void CStudioDlg::createPages()
{
    auto makePane = [this](std::unique_ptr<CHtmlDlg>& holder) {
        holder = std::make_unique<CHtmlDlg>(nullptr, 1);
        return holder->Create(CHtmlDlg::IDD, this) ? holder.get() : nullptr;
    };
    CHtmlDlg* left = makePane(m_leftPane);
    keepPage(Page::Left, m_pLeftHtmlDlg, left, left, kLeftPlace, "Globals::m_pLeftHtmlDlg();!");
    CHtmlDlg* right = makePane(m_rightPane);
    keepPage(Page::Right, m_pRightHtmlDlg, right, right, kRightPlace, "Globals::m_pRightHtmlDlg();!");
    m_indexPage = std::make_unique<CIndexDlg>(nullptr);
    CIndexDlg* index = m_indexPage->Create(CIndexDlg::IDD, this) ? m_indexPage.get() : nullptr;
    keepPage(Page::Index, m_pIndexDlg, index, index, kWidePlace, "Globals::m_pIndexDlg();!");

    makeModePage(Page::Plan, m_pPlanDlg, kWidePlace, "Globals::m_pPlanDlg();!");
    makeModePage(Page::Video, m_pVideoDlg, kRightPlace, "Globals::m_pVideoDlg();!");
    makeModePage(Page::VideoPlay, m_pVideoPlayDlg, kVideoPlayPlace, "Globals::m_pVideoPlayDlg();!");
    makeModePage(Page::Exer, m_pExerDlg, kRightPlace, "Globals::m_pExerDlg();!");
    makeModePage(Page::Exam, m_pExamDlg, kRightPlace, "Globals::m_pExamDlg();!");
    makeModePage(Page::TestPlay, m_pTestPlayDlg, kTestPlayPlace, "Globals::m_pTestPlayDlg();!");
    makeModePage(Page::ExerPlay, m_pExerPlayDlg, kExerPlayPlace, "Globals::m_pExerPlayDlg();!");
    // The wrong-question and favourites lists stand in the right pane's place too: wider, their start and
    // remove buttons would lie beyond the window's edge, out of the learner's reach.
    makeModePage(Page::Favorite, m_pFavoriteDlg, kRightPlace, "Globals::m_pFavoriteDlg();!");
    makeModePage(Page::Error, m_pErrorDlg, kRightPlace, "Globals::m_pErrorDlg();!");
}

int CStudioDlg::LanguageIdOf(const QLocale& locale)
{
    const bool prc = locale.language() == QLocale::Chinese && locale.territory() == QLocale::China;
    return prc ? kChineseLanguage : 0;
}

int CStudioDlg::SystemLanguageId()
{
    // The machine-wide setting, as the system's installer or its administrator left it.
    for (const char* file : { "/etc/default/locale", "/etc/locale.conf" }) {
        std::ifstream settings(file);
        for (std::string line; std::getline(settings, line);) {
            if (!line.starts_with("LANG="))
                continue;
            std::string value = line.substr(5);
            std::erase(value, '"');
            return LanguageIdOf(QLocale(QString::fromStdString(value.substr(0, value.find('.')))));
        }
    }
    return UserLocaleId();   // no machine-wide setting: the system speaks as its user does
}

int CStudioDlg::UserLocaleId()
{
    return LanguageIdOf(QLocale::system());
}

void CStudioDlg::checkLanguage()
{
    const int systemLanguage = s_pfnSystemLanguageId ? s_pfnSystemLanguageId() : 0;
    const int userLocale = s_pfnUserLocaleId ? s_pfnUserLocaleId() : 0;
    if (systemLanguage != kChineseLanguage || userLocale != kChineseLanguage)
        AfxMessageBox("您的Windows默认语言不是中文，可能导致题目要求显示为乱码，请在“控制面板”->“区域和语言”中设置"
                      "语言和区域为“中文”！");
}

// --- pages -----------------------------------------------------------------------------------------------------

std::string CStudioDlg::fileUrl(const char* name)
{
    return "file://" + Globals::ContentPath(name);
}

void CStudioDlg::navigatePage(CWnd* page, const std::string& target)
{
    if (auto* html = dynamic_cast<CDHtmlDialog*>(page))
        html->Navigate(target);
}

int CStudioDlg::writeLeftPage(const std::vector<std::string>& lines)
{
    const std::string path = Globals::UserContentPath(".left.htm");
    if (!textfile::writeLines(path, lines)) {
        AfxMessageBox("创建文件失败！");
        return 1;
    }
    if (m_pLeftHtmlDlg) {
        m_pLeftHtmlDlg->Navigate(path);
        m_pLeftHtmlDlg->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
    }
    return 0;
}

HRESULT CStudioDlg::OnButtonHelp(const HtmlElement&)
{
    ShowOnlyPage(PageWindow(Page::Right));
    ShowLeftPane();
    if (writeLeftPage(homepage::LeftListPageLines("btnHelp", homepage::HelpEntries())))
        return 1;
    ShowOnlyPage(PageWindow(Page::Right));
    ShowLeftPane();
    navigatePage(PageWindow(Page::Right), fileUrl("help_1.htm"));
    return 0;
}

HRESULT CStudioDlg::OnButtonVideo(const HtmlElement&)
{
    // The lesson page keeps the list it last wrote.
    ShowOnlyPage(PageWindow(Page::Video));
    ShowLeftPane();
    return writeLeftPage(homepage::LeftListPageLines("btnVideo", homepage::LessonEntries(m_pCurKM)));
}

HRESULT CStudioDlg::OnButtonKSDG(const HtmlElement&)
{
    ShowOnlyPage(PageWindow(Page::Right));
    ShowLeftPane();
    navigatePage(PageWindow(Page::Right), fileUrl("help_ana.htm"));
    return writeLeftPage(homepage::LeftListPageLines("btnAna", homepage::AnalysisEntries()));
}

HRESULT CStudioDlg::OnButtonTest(const HtmlElement&)
{
    ShowOnlyPage(PageWindow(Page::Exam));
    if (m_pExamDlg)
        m_pExamDlg->ShowPapers();
    ShowLeftPane();
    return writeLeftPage(homepage::LeftButtonPageLines());
}

HRESULT CStudioDlg::OnButtonExer(const HtmlElement&)
{
    return showExerciseList(m_pExerDlg ? m_pExerDlg->m_nZjID : 0);
}

HRESULT CStudioDlg::showExerciseList(int chapter)
{
    ShowOnlyPage(PageWindow(Page::Exer));
    ShowLeftPane();
    if (writeLeftPage(homepage::LeftListPageLines("btnExer", homepage::ExerciseEntries(m_pCurKM))))
        return 1;
    if (m_pExerDlg)
        m_pExerDlg->BuildExerciseList(chapter);
    return 0;
}

HRESULT CStudioDlg::OnHomeLesson(const HtmlElement& element)
{
    const int number = homestudy::EntryNumber(element.id, "lesson");
    if (!m_pCurKM || !m_pVideoDlg || number < 1 || number > int(m_pCurKM->m_arVideos.size()))
        return 0;
    m_pVideoDlg->PlayLesson(*m_pCurKM->m_arVideos[std::size_t(number - 1)]);
    return 0;
}

HRESULT CStudioDlg::OnHomeQuestion(const HtmlElement& element)
{
    const int number = homestudy::EntryNumber(element.id, "question");
    if (!m_pCurKM || !m_pExerDlg)
        return 0;
    for (CTM* question : g_arrTM)
        if (question->m_nTmID == number && question->m_nKmID == m_pCurKM->m_nID)
            return m_pExerDlg->PracticeFrom(*question);
    return 0;
}

HRESULT CStudioDlg::OnHomeChapter(const HtmlElement& element)
{
    return showExerciseList(homestudy::EntryNumber(element.id, "chapter"));
}

HRESULT CStudioDlg::OnHomeChapterLessons(const HtmlElement& element)
{
    const HRESULT written = OnButtonVideo();
    if (m_pVideoDlg)
        m_pVideoDlg->ListChapter(homestudy::EntryNumber(element.id, "lessons"));
    return written;
}

HRESULT CStudioDlg::OnHomeExam(const HtmlElement&)
{
    const HRESULT written = OnButtonTest();
    const std::vector<CTest*> papers = CExamDlg::Papers();
    const bool sat = std::any_of(papers.begin(), papers.end(), [](const CTest* paper) { return paper->m_tLastChange > 0; });
    // The history is the record database's; without it the papers with their last results are all there is.
    if (m_pExamDlg && sat && g_pConnection)
        m_pExamDlg->OnBtnHist();
    return written;
}

HRESULT CStudioDlg::OnButtonPlan(const HtmlElement&)
{
    ShowOnlyPage(PageWindow(Page::Plan));
    navigatePage(PageWindow(Page::Plan), fileUrl("plan.htm"));
    return 0;
}

HRESULT CStudioDlg::OnButtonErrors(const HtmlElement&)
{
    ShowOnlyPage(PageWindow(Page::Error));
    if (m_pErrorDlg)
        m_pErrorDlg->ShowErrorList();
    return 0;
}

HRESULT CStudioDlg::OnButtonFavorite(const HtmlElement&)
{
    ShowOnlyPage(PageWindow(Page::Favorite));
    if (m_pFavoriteDlg)
        m_pFavoriteDlg->BuildFavoritesPage();
    return 0;
}

HRESULT CStudioDlg::OnCategory(const HtmlElement&)
{
    UpdateData(TRUE);
    m_nKMID = cfg::leadingInteger(m_strCategory);
    selectSubject(m_nKMID);
    return 0;
}

HRESULT CStudioDlg::OnScaleChosen(const HtmlElement&)
{
    UpdateData(TRUE);
    const int percent = cfg::leadingInteger(m_strScale);
    if (percent == m_options.scalePercent || (percent != 0 && !screenscale::IsChoosable(percent)))
        return 0;
    if (const int largest = LargestScalePercent(); percent > largest) {
        // A window larger than the screen would put its own edges out of the learner's reach: the list goes
        // back to the size it showed.
        MessageBox(("这块屏幕容不下" + std::to_string(percent) + "%的显示比例，最大可选" + std::to_string(largest) +
                    "%。")
                       .c_str(),
                   kScaleCaption, MB_ICONINFORMATION);
        m_strScale = std::to_string(homepage::ShownScale(m_options.scalePercent,
                                                         int(std::lround(screenscale::Current() * 100)),
                                                         AutomaticScalePercent()));
        UpdateData(FALSE);
        return 0;
    }
    m_options.scalePercent = percent;
    const std::string text = percent == 0 ? std::string("显示比例将在下次启动程序时随屏幕而定。")
                                          : "显示比例将在下次启动程序时改为" + std::to_string(percent) + "%。";
    MessageBox(text.c_str(), kScaleCaption, MB_ICONINFORMATION);
    return 0;
}

void CStudioDlg::DoDataExchange(CDataExchange* pDX)
{
    CDHtmlDialog::DoDataExchange(pDX);
    DDX_DHtml_ElementValue(pDX, "category", m_strCategory);
    DDX_DHtml_ElementValue(pDX, "scale", m_strScale);
}

// --- keys ------------------------------------------------------------------------------------------------------

BOOL CStudioDlg::PreTranslateMessage(MSG* pMsg)
{
    // The input layer has already given every key press to the current question's key hook, once; here
    // only what the window itself does with the key remains.
    if (pMsg->message == WM_SYSKEYDOWN)
        return TRUE;
    if (pMsg->message == WM_KEYDOWN) {
        const UINT vk = UINT(pMsg->wParam);
        // Keys typed in the window's own page: function keys and Ctrl combinations never reach the browser
        // (F5 does not reload, no browser shortcut works).
        const bool functionKey = vk >= VK_F1 && vk <= VK_F12;
        const bool withCtrl = GetKeyState(VK_CONTROL) < 0;
        if (pMsg->hwnd == m_hWnd && (functionKey || withCtrl))
            return TRUE;
        // Enter and Esc never reach the dialog manager, so they never close the main window.
        if (vk == VK_RETURN || vk == VK_ESCAPE)
            return CWnd::PreTranslateMessage(pMsg);
    }
    return CDHtmlDialog::PreTranslateMessage(pMsg);
}

// --- frame and caption -----------------------------------------------------------------------------------------

CRect CStudioDlg::clientPlacement() const
{
    CRect window;
    GetWindowRect(&window);
    if (IsIconic() || window.IsRectEmpty())
        return {};
    return { frameX(), frameY() + kCaptionHeight, window.Width() - frameX(), window.Height() - frameY() };
}

void CStudioDlg::recordCaptionBoxes()
{
    CRect window;
    GetWindowRect(&window);
    m_rcCloseBox = closeBoxRect(window.Width());
    m_rcCloseBox.OffsetRect(window.left, window.top);
    m_rcMinBox = minimizeBoxRect(window.Width());
    m_rcMinBox.OffsetRect(window.left, window.top);
}

void CStudioDlg::DrawFrame(CDC* pDC)
{
    CRect window;
    GetWindowRect(&window);
    const int w = window.Width();
    const int h = window.Height();
    const int fx = frameX();
    const int fy = frameY();
    pDC->FillSolidRect(0, 0, w, fy + 1, kFrameColour);
    pDC->FillSolidRect(0, 0, fx, h, kFrameColour);
    pDC->FillSolidRect(0, h - fy, w, fy, kFrameColour);
    pDC->FillSolidRect(w - fx, 0, fx, h, kFrameColour);
    blit(pDC, CRect(fx, fy, w - fx, fy + kCaptionHeight), m_pbmTitle);
    blit(pDC, closeBoxRect(w), m_hotBox == Box::Close ? m_pbmCloseIn : m_pbmCloseOut);
    blit(pDC, minimizeBoxRect(w), m_hotBox == Box::Minimize ? m_pbmMinIn : m_pbmMinOut);
    recordCaptionBoxes();
}

void CStudioDlg::repaintFrame()
{
    if (m_pCaption)
        m_pCaption->update();
}

LRESULT CStudioDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    switch (message) {
    case WM_UPDATEFAILED:
        update::UpdateFailed(int(wParam));
        return 0;
    case WM_UPDATECHECKED:
        // The updater replaces the program: the loop ends without the close handler.
        if (update::UpdateChecked(int(wParam), g_strAppPath, updateRoute()))
            PostQuitMessage(0);
        return 0;
    case WM_NCHITTEST:
        return OnNcHitTest(point);
    case WM_NCMOUSEMOVE:
        OnNcMouseMove(UINT(wParam), point);
        return 0;
    case WM_NCLBUTTONDOWN:
        OnNcLButtonDown(UINT(wParam), point);
        return 0;
    case WM_SYSCOMMAND:
        // The desktop's close request takes the close box's way, with its refusal during an exam.
        if ((wParam & 0xFFF0) == SC_CLOSE) {
            RequestClose();
            return 0;
        }
        return CDHtmlDialog::WindowProc(message, wParam, lParam);
    case WM_NCACTIVATE:
    case WM_ACTIVATE: {
        const LRESULT result = CDHtmlDialog::WindowProc(message, wParam, lParam);
        repaintFrame();
        return result;
    }
    default:
        return CDHtmlDialog::WindowProc(message, wParam, lParam);
    }
}

int CStudioDlg::OnNcHitTest(CPoint point)
{
    if (IsIconic())
        return int(CDHtmlDialog::WindowProc(WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y)));
    // Any point of the window's own surface that no child covers drags the window, the painted caption
    // included (it answers like a system caption would).
    CRect window;
    GetWindowRect(&window);
    CRect caption(window.left + frameX(), window.top + frameY(), window.right - frameX(),
                  window.top + frameY() + kCaptionHeight);
    CRect client;
    GetClientRect(&client);
    ClientToScreen(&client);
    if (client.PtInRect(point) || caption.PtInRect(point))
        return HTCAPTION;
    return int(CDHtmlDialog::WindowProc(WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y)));
}

void CStudioDlg::OnNcMouseMove(UINT nHitTest, CPoint point)
{
    Box hot = Box::None;
    if (m_rcCloseBox.PtInRect(point))
        hot = Box::Close;
    else if (m_rcMinBox.PtInRect(point))
        hot = Box::Minimize;
    if (hot != m_hotBox) {
        m_hotBox = hot;
        repaintFrame();
    }
    CDHtmlDialog::WindowProc(WM_NCMOUSEMOVE, nHitTest, MAKELPARAM(point.x, point.y));
}

void CStudioDlg::OnNcLButtonDown(UINT nHitTest, CPoint point)
{
    if (!IsIconic() && m_rcCloseBox.PtInRect(point)) {
        RequestClose();
        return;
    }
    if (!IsIconic() && m_rcMinBox.PtInRect(point)) {
        SendMessage(WM_SYSCOMMAND, SC_MINIMIZE, MAKELPARAM(point.x, point.y));
        return;
    }
    CDHtmlDialog::WindowProc(WM_NCLBUTTONDOWN, nHitTest, MAKELPARAM(point.x, point.y));
}

void CStudioDlg::OnSize(UINT nType, int cx, int cy)
{
    // The layer lays the client area over the whole window; it belongs below the painted caption.
    if (m_pCaption)
        m_pCaption->place();
    CRect client;
    GetClientRect(&client);
    CDHtmlDialog::OnSize(nType, client.Width(), client.Height());
}

void CStudioDlg::OnMove(int x, int y)
{
    CDHtmlDialog::OnMove(x, y);
    // After a move the frame paints afresh: both boxes in their normal look.
    m_hotBox = Box::None;
    recordCaptionBoxes();
    repaintFrame();
    if (g_pCurTM)
        g_pCurTM->MoveAttached();
}

// --- closing ---------------------------------------------------------------------------------------------------

void CStudioDlg::RequestClose()
{
    if (m_bInExam)
        AfxMessageBox("请先交卷，再退出程序！");
    else
        SendMessage(WM_CLOSE);
}

void CStudioDlg::OnClose()
{
    cfg::writeLearnerOptions(OptionsToSave());
    if (g_nAdEnd > 0)
        adverts::OpenInBrowser(adverts::EndPageUrl(adverts::BaseUrl()));
    CDHtmlDialog::OnClose();
}

LearnerOptions CStudioDlg::OptionsToSave() const
{
    LearnerOptions options = m_options;
    if (m_pExerPlayDlg) {
        options.autoNext = m_pExerPlayDlg->m_bAutoNext;
        options.autoHelp = m_pExerPlayDlg->m_bAutoHelp;
    }
    TakeExamPageOptions(options);
    return options;
}

// The exam page's check boxes: NeedLogin from CExamDlg::m_bLogin, ShowHelp from CExamDlg::m_bShowHelp.
void CStudioDlg::TakeExamPageOptions(LearnerOptions& options) const
{
    if (m_pExamDlg) {
        options.needLogin = m_pExamDlg->m_bLogin;
        options.showHelp = m_pExamDlg->m_bShowHelp;
    }
}

void CStudioDlg::OnDestroy()
{
    CDHtmlDialog::OnDestroy();
    theApp.ClearWindowHandle();
}
