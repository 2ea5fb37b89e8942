#pragma once
// What the study modes know of the main window: the pages it shows one at a time, the learner's options
// during a run, the enlarged stage and its restoration, and the two lists a run goes back to. The window
// itself (frame, caption, start-up, the making of the pages) is the application shell's, a layer above;
// the modes find the one that is open through Current().
#include "ConfigFile.h"
#include "DHtmlDialog.h"

#include <QSize>

#include <array>
#include <cstddef>
#include <vector>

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

class CStudioWindow : public CDHtmlDialog {
public:
    static constexpr int kWidth = 1017;
    static constexpr int kHeight = 688;
    static constexpr int kLowHeight = 600;
    static constexpr int kCaptionHeight = 47;
    // The left exercise page's entries that open the review pages instead of a chapter list.
    static constexpr int kWrongQuestionsEntry = 1000;
    static constexpr int kFavouritesEntry = 1001;

    // The child pages, in the order ShowOnlyPage hides them.
    enum class Page { Left, Right, Index, Plan, Exer, ExerPlay, Video, VideoPlay, Exam, TestPlay, Favorite, Error };
    static constexpr std::size_t kPageCount = 12;

    // The program's main window, when it is open.
    static CStudioWindow* Current();
    // What must fit the screen whole at the program's scale, in the program's pixels: this window and an
    // exercise's stage.
    static std::vector<QSize> ScaledContent();
    // The scale the screen gives without the learner's choice, and the largest the learner may choose, in
    // percent.
    static int AutomaticScalePercent();
    static int LargestScalePercent();

    void ShowOnlyPage(CWnd* page);
    CWnd* PageWindow(Page page) const { return m_arPages[std::size_t(page)]; }
    void ShowLeftPane();
    void EnterFullScreen();
    void RestoreMainWindow();
    // Writes the home page for the window's height and the course's state and shows it.
    void Refresh();
    // The same without the trace line: the home page brought up to date with the learner's study, once the
    // catalogue and the records are loaded. False when the file cannot be written (the learner is told).
    bool WriteHomePage();
    bool IsLow() const { return m_rcWindow.Height() < kHeight; }

    // The exercise list, the exam's paper list and the lesson list, as the main window's buttons show them.
    virtual HRESULT OnButtonExer(const HtmlElement& element = {}) = 0;
    virtual HRESULT OnButtonVideo(const HtmlElement& element = {}) = 0;
    virtual HRESULT OnButtonTest(const HtmlElement& element = {}) = 0;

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
    // The advert panels beside and below a stage (StageLayout.h places and removes them); null when none.
    CAdHtmlDlg* m_pAdRightDlg { nullptr };
    CAdHtmlDlg* m_pAdBottomDlg { nullptr };
    CAdHtmlDlg* m_pAdLeftDlg { nullptr };

    CRect m_rcWindow;
    BOOL m_bInExam { FALSE };
    // The options as read at start-up; the close handler writes the exercise player's own members over them
    // (and the exam page's, which keeps NeedLogin and ShowHelp).
    LearnerOptions m_options;

protected:
    CStudioWindow(UINT nIDTemplate, UINT nHtmlResID, CWnd* pParent) : CDHtmlDialog(nIDTemplate, nHtmlResID, pParent) {}

    std::array<CWnd*, kPageCount> m_arPages {};
};
