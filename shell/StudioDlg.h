#pragma once
// The one top-level window of the program; the program lives exactly as long as its modal loop. It paints
// its own frame and 47-pixel caption, shows the home page in its own browser and owns the twelve child
// pages among which every screen is shown, one at a time.
#include "CBitmap.h"
#include "StudioCaption.h"
#include "Adverts.h"
#include "InternetSession.h"
#include "StudioWindow.h"
#include "Update.h"

#include <QIcon>
#include <QLocale>

#include <atomic>
#include <memory>
#include <vector>

class CKM;

class CStudioDlg : public CStudioWindow {
public:
    enum { IDD = 102 };
    static constexpr int kChineseLanguage = 2052;

    explicit CStudioDlg(CWnd* pParent = nullptr);
    ~CStudioDlg() override;

    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Page events of the main window's own page.
    HRESULT OnButtonKSDG(const HtmlElement& element = {});
    HRESULT OnButtonPlan(const HtmlElement& element = {});
    HRESULT OnButtonVideo(const HtmlElement& element = {}) override;
    HRESULT OnButtonExer(const HtmlElement& element = {}) override;
    HRESULT OnButtonTest(const HtmlElement& element = {}) override;
    HRESULT OnButtonErrors(const HtmlElement& element = {});
    HRESULT OnButtonFavorite(const HtmlElement& element = {});
    HRESULT OnButtonHelp(const HtmlElement& element = {});
    HRESULT OnCategory(const HtmlElement& element = {});
    // The learner chose a size for the program in the home page's list: kept with the options, taken at the
    // next start (the scale is the screen's from the first window on).
    HRESULT OnScaleChosen(const HtmlElement& element = {});
    HRESULT OnButtonUpdate(const HtmlElement& element = {});
    // The entries of the learner's study on the home page, each taking the learner to its place: a lesson
    // played from where it was left, a question practised within its chapter, a chapter's exercise or lesson
    // list, the last mock exam's history (the papers before any exam).
    HRESULT OnHomeLesson(const HtmlElement& element = {});
    HRESULT OnHomeQuestion(const HtmlElement& element = {});
    HRESULT OnHomeChapter(const HtmlElement& element = {});
    HRESULT OnHomeChapterLessons(const HtmlElement& element = {});
    HRESULT OnHomeExam(const HtmlElement& element = {});

    // The internet handle, opened at most once per run (0, or -1 when it cannot be), and a download with it.
    int OpenInternet();
    int DownloadToFile(const std::string& url, const std::string& path);

    // The frame and caption, painted on the window's device context (window coordinates).
    void DrawFrame(CDC* pDC);

    int m_nKMID { 1 };
    std::string m_strCategory { "1" };
    std::string m_strScale { "0" };  // the home page's size list
    CKM* m_pCurKM { nullptr };

    CBitmap m_pbmMinIn;
    CBitmap m_pbmMinOut;
    CBitmap m_pbmCloseIn;
    CBitmap m_pbmCloseOut;
    CBitmap m_pbmTitle;

    CRect m_rcCloseBox;
    CRect m_rcMinBox;
    std::atomic<bool> m_bUpdating { false };
    std::shared_ptr<InternetSession> m_hInternet;

    // The system's default language and the user's default locale as language identifiers (2052 is
    // Chinese, PRC): two separate questions, since either may be Chinese without the other. The system's
    // comes from the machine's locale settings, the user's from the process locale; tests replace either.
    static int SystemLanguageId();
    static int UserLocaleId();
    static inline int (*s_pfnSystemLanguageId)() { &CStudioDlg::SystemLanguageId };
    static inline int (*s_pfnUserLocaleId)() { &CStudioDlg::UserLocaleId };

    QIcon m_hIcon;   // icon resource 263, large and small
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
    // The close box, and the desktop's close request: refused during an exam, else the window closes.
    void RequestClose();

    DECLARE_HTML_EVENTS()

private:
    enum class Box { None, Close, Minimize };

    void sizeForScreen();
    void centreOnDesktop();
    void loadCourse();
    void chooseSubject();
    void selectSubject(int id);
    void createPages();
    void checkLanguage();
    void startNetworkTasks();
    update::WorkerInput updateWorkerInput(bool withVersionName) const;
    static QIcon LoadProgramIcon();
    // What the close handler writes to the configuration file: the player's and the exam page's options.
    LearnerOptions OptionsToSave() const;
    void TakeExamPageOptions(LearnerOptions& options) const;
    void loadCaptionImages();
    void recordCaptionBoxes();
    CRect clientPlacement() const;   // window coordinates
    void repaintFrame();
    int writeLeftPage(const std::vector<std::string>& lines);
    // The exercise list of a chapter (0: every chapter) with the chapter links in the left pane.
    HRESULT showExerciseList(int chapter);
    void navigatePage(CWnd* page, const std::string& target);
    static std::string fileUrl(const char* name);

    template <class PageType>
    void keepPage(Page slot, PageType*& member, PageType* page, CWnd* wnd, const CRect& place, const char* trace);
    template <class PageType>
    void makeModePage(Page slot, PageType*& member, const CRect& place, const char* trace);

    std::unique_ptr<CHtmlDlg> m_leftPane;
    std::unique_ptr<CHtmlDlg> m_rightPane;
    std::unique_ptr<CIndexDlg> m_indexPage;
    std::vector<std::unique_ptr<CWnd>> m_modePages;
    QPointer<StudioCaption> m_pCaption;   // a widget of the window's frame; goes with it
    Box m_hotBox { Box::None };
    // Declared after the flag and the handle they use: they go first, cancelling and waiting for their work.
    update::Workers m_updateWorkers { m_bUpdating };
    adverts::ConfigDownload m_advertConfig;
};
