/*
 * Creates the study-mode pages on request and passes the main window's later wishes on to them.
 * Each creator hands its page type to one template, so the pages come into being in the same way,
 * hidden until something shows them. The other operations act on a page passed in, or find the
 * exercise bar through the main window; the set itself stores no page.
 */
#include "ModePageSet.h"

#include "ErrorDlg.h"
#include "ExamDlg.h"
#include "ExerCtrlDlg.h"
#include "ExerDlg.h"
#include "ExerciseRun.h"
#include "ExerPlayDlg.h"
#include "FavoriteDlg.h"
#include "PlanDlg.h"
#include "StudioDlg.h"
#include "TestPlayDlg.h"
#include "VideoDlg.h"
#include "VideoPlayDlg.h"

#include <memory>

namespace {

// Constructed with no parent, its window made from its template with the main window as parent, hidden.
template <class Page>
ModePage<Page> makePage(CWnd* parent)
{
    // Until the window exists the unique_ptr owns the page, so a failed Create deletes it and an
    // empty result goes back.
    auto page = std::make_unique<Page>(nullptr);
    if (!page->Create(Page::IDD, parent))
        return {};
    page->ShowWindow(SW_HIDE);
    Page* made = page.release();
    return { made, made };
}

}  // namespace

void ModePageSet::Install()
{
    InstallModePages(std::make_unique<ModePageSet>());
}

ModePage<CPlanDlg> ModePageSet::CreatePlanDlg(CWnd* parent) { return makePage<CPlanDlg>(parent); }
ModePage<CVideoDlg> ModePageSet::CreateVideoDlg(CWnd* parent) { return makePage<CVideoDlg>(parent); }
ModePage<CVideoPlayDlg> ModePageSet::CreateVideoPlayDlg(CWnd* parent) { return makePage<CVideoPlayDlg>(parent); }
ModePage<CExerDlg> ModePageSet::CreateExerDlg(CWnd* parent) { return makePage<CExerDlg>(parent); }
ModePage<CExamDlg> ModePageSet::CreateExamDlg(CWnd* parent) { return makePage<CExamDlg>(parent); }
ModePage<CTestPlayDlg> ModePageSet::CreateTestPlayDlg(CWnd* parent) { return makePage<CTestPlayDlg>(parent); }
ModePage<CExerPlayDlg> ModePageSet::CreateExerPlayDlg(CWnd* parent) { return makePage<CExerPlayDlg>(parent); }
ModePage<CFavoriteDlg> ModePageSet::CreateFavoriteDlg(CWnd* parent) { return makePage<CFavoriteDlg>(parent); }
ModePage<CErrorDlg> ModePageSet::CreateErrorDlg(CWnd* parent) { return makePage<CErrorDlg>(parent); }

ModePageSet::~ModePageSet()
{
    // No creator here makes the exercise bar, so its disposal hangs on the end of the set.
    CExerCtrlDlg::DiscardBar();
}

// Builds again for the chapter the page already holds and leaves its search fields alone, whereas
// ListExercises resets them first.
void ModePageSet::RebuildExerciseList(CExerDlg& exer) { exer.BuildExerciseList(exer.m_nZjID); }
void ModePageSet::ShowErrorList(CErrorDlg& errors) { errors.ShowErrorList(); }
void ModePageSet::BuildFavoritesPage(CFavoriteDlg& favorites) { favorites.BuildFavoritesPage(); }

void ModePageSet::ListExercises(CExerDlg& exer, int chapter)
{
    exer.m_strMatch.clear();
    exer.m_nFilter = 0;
    exer.m_strSeq.assign(1, '1');
    // The page is read back at the start of the build: it must hold the cleared values by then.
    exer.UpdateData(FALSE);
    exer.BuildExerciseList(chapter);
}

void ModePageSet::SelectExerciseQuestion(int position)
{
    // Without a main window or a bar the position is simply dropped.
    CStudioDlg* main = exerciserun::MainWindow();
    if (main && main->m_pExerCtrlDlg)
        main->m_pExerCtrlDlg->SelectIndex(position);
}
