#include "ModePageSet.h"

#include "ErrorDlg.h"
#include "ExamDlg.h"
#include "ExerDlg.h"
#include "ExerPlayDlg.h"
#include "FavoriteDlg.h"
#include "PlanDlg.h"
#include "TestPlayDlg.h"
#include "VideoDlg.h"
#include "VideoPlayDlg.h"

#include <memory>

namespace {

// Constructed with no parent, its window made from its template with the main window as parent, hidden.
template <class Page>
ModePage<Page> makePage(CWnd* parent)
{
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
