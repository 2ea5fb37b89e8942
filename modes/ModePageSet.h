#pragma once
// The study-mode pages as the main window gets them: installed once at start-up, before the main window
// exists. Each page's own operations are added here as the page gets its content.
#include "ModePages.h"

class ModePageSet : public ModePages {
public:
    // Installs the set for the main window (InstallModePages).
    static void Install();

    ModePage<CPlanDlg> CreatePlanDlg(CWnd* parent) override;
    ModePage<CVideoDlg> CreateVideoDlg(CWnd* parent) override;
    ModePage<CVideoPlayDlg> CreateVideoPlayDlg(CWnd* parent) override;
    ModePage<CExerDlg> CreateExerDlg(CWnd* parent) override;
    ModePage<CExamDlg> CreateExamDlg(CWnd* parent) override;
    ModePage<CTestPlayDlg> CreateTestPlayDlg(CWnd* parent) override;
    ModePage<CExerPlayDlg> CreateExerPlayDlg(CWnd* parent) override;
    ModePage<CFavoriteDlg> CreateFavoriteDlg(CWnd* parent) override;
    ModePage<CErrorDlg> CreateErrorDlg(CWnd* parent) override;

    void RebuildExerciseList(CExerDlg& exer) override;
    void ShowErrorList(CErrorDlg& errors) override;
    void BuildFavoritesPage(CFavoriteDlg& favorites) override;
    void ListExercises(CExerDlg& exer, int chapter) override;
    void SelectExerciseQuestion(int position) override;

    ~ModePageSet() override;
};
