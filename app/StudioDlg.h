#pragma once
// The one top-level window of the program; the program lives exactly as long as its modal loop. It paints
// its own frame and 47-pixel caption, shows the home page in its own browser and owns the twelve child
// pages among which every screen is shown, one at a time.
#include "CBitmap.h"
#include "ConfigFile.h"
#include "DHtmlDialog.h"
#include "StudioCaption.h"

#include <QLocale>

#include <array>
#include <atomic>
#include <memory>

class CKM;
class CHtmlDlg;
class CIndexDlg;
class CPlanDlg;
class CVideoDlg;
class CVideoPlayDlg;
class CExerDlg;
class CExamDlg;
class CTestPlayDlg;
class CExerPlayDlg;
class CFavoriteDlg;
class CErrorDlg;
class CExerCtrlDlg;
class CAdHtmlDlg;

// The runtime installs how the windows attached to the current question's frame follow the main window
// when it moves (the application shell sits below the runtime). Called only while a question is current.
extern void (*g_pfnMoveAttached)();

class CStudioDlg : public CDHtmlDialog {
public:
    enum { IDD = 102 };
    static constexpr int kWidth = 1017;
    static constexpr int kHeight = 688;
    static constexpr int kLowHeight = 600;
    static constexpr int kCaptionHeight = 47;
    // The left exercise page's entries that open the review pages instead of a chapter list.
    static constexpr int kWrongQuestionsEntry = 1000;
    static constexpr int kFavouritesEntry = 1001;
    static constexpr int kChineseLanguage = 2052;

    // The child pages, in the order ShowOnlyPage hides them.
    enum class Page { Left, Right, Index, Plan, Exer, ExerPlay, Video, VideoPlay, Exam, TestPlay, Favorite, Error };
    static constexpr std::size_t kPageCount = 12;

    explicit CStudioDlg(CWnd* pParent = nullptr);
    ~CStudioDlg() override;

    void ShowOnlyPage(CWnd* page);
    CWnd* PageWindow(Page page) const { return m_arPages[std::size_t(page)]; }
    void ShowLeftPane();
    void EnterFullScreen();
    void RestoreMainWindow();
    void Refresh();

    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Page events of the main window's own page; also called directly by the study modes.
    HRESULT OnButtonKSDG(const HtmlElement& element = {});
    HRESULT OnButtonPlan(const HtmlElement& element = {});
    HRESULT OnButtonVideo(const HtmlElement& element = {});
    HRESULT OnButtonExer(const HtmlElement& element = {});
    HRESULT OnButtonTest(const HtmlElement& element = {});
    HRESULT OnButtonErrors(const HtmlElement& element = {});
    HRESULT OnButtonFavorite(const HtmlElement& element = {});
    HRESULT OnButtonHelp(const HtmlElement& element = {});
    HRESULT OnCategory(const HtmlElement& element = {});

    // The frame and caption, painted on the window's device context (window coordinates).
    void DrawFrame(CDC* pDC);

    int m_nKMID { 1 };
    std::string m_strCategory { "1" };
    CKM* m_pCurKM { nullptr };

    CHtmlDlg* m_pLeftHtmlDlg { nullptr };
    CHtmlDlg* m_pRightHtmlDlg { nullptr };
    CIndexDlg* m_pIndexDlg { nullptr };
    CPlanDlg* m_pPlanDlg { nullptr };
    CVideoDlg* m_pVideoDlg { nullptr };
    CVideoPlayDlg* m_pVideoPlayDlg { nullptr };
    CExerDlg* m_pExerDlg { nullptr };
    CExamDlg* m_pExamDlg { nullptr };
    CTestPlayDlg* m_pTestPlayDlg { nullptr };
    CExerPlayDlg* m_pExerPlayDlg { nullptr };
    CFavoriteDlg* m_pFavoriteDlg { nullptr };
    CErrorDlg* m_pErrorDlg { nullptr };

    CExerCtrlDlg* m_pExerCtrlDlg { nullptr };
    CAdHtmlDlg* m_pAdRightDlg { nullptr };
    CAdHtmlDlg* m_pAdBottomDlg { nullptr };
    CAdHtmlDlg* m_pAdLeftDlg { nullptr };

    CBitmap m_pbmMinIn;
    CBitmap m_pbmMinOut;
    CBitmap m_pbmCloseIn;
    CBitmap m_pbmCloseOut;
    CBitmap m_pbmTitle;

    CRect m_rcWindow;
    CRect m_rcCloseBox;
    CRect m_rcMinBox;
    BOOL m_bInExam { FALSE };
    std::atomic<bool> m_bUpdating { false };
    // The learner's options as the exercise player and the exam page hold them during a run.
    LearnerOptions m_options;

    // The system's language and the user's locale as language identifiers (2052 is Chinese, PRC). Tests
    // replace this; by default both come from the process locale.
    struct LanguageIds {
        int systemLanguage { 0 };
        int userLocale { 0 };
    };
    static inline LanguageIds (*s_pfnLanguageIds)() { nullptr };
    static int LanguageIdOf(const QLocale& locale);

protected:
    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void DoDataExchange(CDataExchange* pDX) override;
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    void OnSize(UINT nType, int cx, int cy) override;
    void OnMove(int x, int y) override;
    void OnClose() override;
    void OnDestroy() override;

    int OnNcHitTest(CPoint point);
    void OnNcMouseMove(UINT nHitTest, CPoint point);
    void OnNcLButtonDown(UINT nHitTest, CPoint point);

    DECLARE_HTML_EVENTS()

private:
    enum class Box { None, Close, Minimize };

    void sizeForScreen();
    void centreOnDesktop();
    void loadCourse();
    void chooseSubject();
    void createPages();
    void checkLanguage();
    void loadCaptionImages();
    void recordCaptionBoxes();
    CRect clientPlacement() const;   // window coordinates
    void repaintFrame();
    int writeLeftPage(const std::vector<std::string>& lines);
    void navigatePage(CWnd* page, const std::string& target);
    static std::string fileUrl(const char* name);

    template <class PageType>
    void keepPage(Page slot, PageType*& member, PageType* page, CWnd* wnd, const CRect& place, const char* trace);

    std::array<CWnd*, kPageCount> m_arPages {};
    std::unique_ptr<CHtmlDlg> m_leftPane;
    std::unique_ptr<CHtmlDlg> m_rightPane;
    std::unique_ptr<CIndexDlg> m_indexPage;
    std::vector<std::unique_ptr<CWnd>> m_modePages;   // made by the installed study-mode set
    QPointer<StudioCaption> m_pCaption;   // a widget of the window's frame; goes with it
    Box m_hotBox { Box::None };
};
