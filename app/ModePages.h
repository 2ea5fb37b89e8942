#pragma once
// The study-mode pages (exercise, exam, review, favourites, plan, lessons) live in a library above the
// application shell. The shell reaches them only through this interface, which that library installs at
// start-up: it makes each page as a hidden child of the main window and runs the page operations that the
// main window and the HTML panes start. Without an installed set (the shell's own tests) the pages are
// absent and those operations do nothing.
#include <memory>

class CWnd;
class CHtmlDlg;
class CPlanDlg;
class CVideoDlg;
class CVideoPlayDlg;
class CExerDlg;
class CExamDlg;
class CTestPlayDlg;
class CExerPlayDlg;
class CFavoriteDlg;
class CErrorDlg;

// A page as made by the installed set: its own type for the code that knows it, and its window for the
// main window, which shows and hides pages without knowing their types. The main window owns the object
// from then on and deletes it (through its window) when the main window object goes.
template <class Page>
struct ModePage {
    Page* page { nullptr };
    CWnd* wnd { nullptr };
};

class ModePages {
public:
    virtual ~ModePages() = default;

    // Each makes the page object and its window (child of `parent`, hidden); the main window moves it to its
    // place. An empty result means the page could not be made.
    virtual ModePage<CPlanDlg> CreatePlanDlg(CWnd* parent) = 0;
    virtual ModePage<CVideoDlg> CreateVideoDlg(CWnd* parent) = 0;
    virtual ModePage<CVideoPlayDlg> CreateVideoPlayDlg(CWnd* parent) = 0;
    virtual ModePage<CExerDlg> CreateExerDlg(CWnd* parent) = 0;
    virtual ModePage<CExamDlg> CreateExamDlg(CWnd* parent) = 0;
    virtual ModePage<CTestPlayDlg> CreateTestPlayDlg(CWnd* parent) = 0;
    virtual ModePage<CExerPlayDlg> CreateExerPlayDlg(CWnd* parent) = 0;
    virtual ModePage<CFavoriteDlg> CreateFavoriteDlg(CWnd* parent) = 0;
    virtual ModePage<CErrorDlg> CreateErrorDlg(CWnd* parent) = 0;

    // The page operations below do nothing until the page that owns each one provides it.
    // Main window's mode buttons.
    virtual void ShowPapers(CExamDlg& exam) {}                 // writes and shows the paper list
    virtual void RebuildExerciseList(CExerDlg& exer) {}        // for the page's current chapter filter
    virtual void ShowErrorList(CErrorDlg& errors) {}
    virtual void BuildFavoritesPage(CFavoriteDlg& favorites) {}

    // The left pane's entries and the control bars' grids.
    virtual void ListLessons(CVideoDlg& video, int chapter) {}     // start box back to "1"; 0 = all
    virtual void ListExercises(CExerDlg& exer, int chapter) {}     // no keyword, filter 0, start "1"
    virtual void GoToExamQuestion(int position) {}                 // running exam's control bar
    virtual void SelectExerciseQuestion(int position) {}           // running exercise's control bar

    // Operations of the HTML pane that belong to the exam login, the random paper and the statistics pages.
    virtual void Login(CHtmlDlg& pane) {}
    virtual void LoginTimer(CHtmlDlg& pane, unsigned timerId) {}
    virtual void CreateRandomTest(CHtmlDlg& pane) {}
    virtual void ShowTimeReport(CHtmlDlg& pane) {}
    virtual void ShowActivityReport(CHtmlDlg& pane) {}
    virtual void ShowProgressReport(CHtmlDlg& pane) {}
};

// The installed set (null when none). Installing replaces the previous one.
ModePages* GetModePages();
void InstallModePages(std::unique_ptr<ModePages> pages);
