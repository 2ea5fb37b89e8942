#pragma once
// The exercise control bar: a small topmost window over the stage during an exercise run, over the run the
// player plays. It drives the player by posting WM_EXERPLAY and ends the run with its return button.
#include "StageBar.h"
#include "ExerciseRun.h"
#include "InputMethodProvider.h"

#include <QPointer>

#include <memory>
#include <string>
#include <vector>

class CTM;
class CStudioWindow;
class CHtmlDlg;
class QMenu;

class CExerCtrlDlg : public CStageBar {
public:
    enum { IDD = 274 };
    enum ControlId {
        IDC_PREV = 1101, IDC_NEXT = 1102, IDC_REDO = 1103, IDC_SELECT = 1105, IDC_FAVORITE = 1095,
        IDC_TEXT = 1111, IDC_HINT = 1108, IDC_AUTOSHOW = 1159, IDC_RETURN = 1106, IDC_DEMO = 1160,
        IDC_INPUT_METHOD = 1137,
    };

    explicit CExerCtrlDlg(CWnd* pParent);
    ~CExerCtrlDlg() override;

    // A new bar for a run, its window made from template 274 and kept in the main window's m_pExerCtrlDlg.
    // A bar left from an earlier run is destroyed first, so no old bar posts into the new run.
    static CExerCtrlDlg* NewForRun(CStudioWindow* main);
    // Destroys the run's bar, if any (the main window's member is cleared).
    static void DiscardBar();

    void SelectIndex(int n);

    void OnPrev();
    void OnNext();
    void OnRedo();
    // Keeps the playing question among the favourites, or lets it go when it is one already.
    void OnFavorite();
    // The favourite button says what a press does to the playing question: "取消收藏" for a favourite, as the
    // exam bar says it, else "收藏本题". Called whenever another question starts to play.
    void ShowFavourite();
    void OnAutoShow();
    void ToggleHint();
    void StartDemonstration();
    void ShowSelectGrid();
    void StopExercise();
    // Opens the input-method menu under the cursor and returns; the learner's choice is activated when
    // the menu reports it. The open menu is InputMethodMenu() until the next one or the bar's end.
    void SwitchInputMethod();
    QMenu* InputMethodMenu() const;

    // The grid page's text for the run's questions: size / 10 + 1 rows of ten buttons, each coloured as its
    // question's status stands (grey not done, green done right, red tried and not done right) and named by it.
    static std::string SelectGridPage(const std::vector<CTM*>& questions);

    std::string m_strIndex;
    int m_bAutoShow { 0 };
    // The run's return target, the bar's own selection and the run's list: parts of the one run the player
    // plays.
    int& m_nReturnTo { exerciserun::CurrentRun().returnTo };
    int& m_nCurIndex { exerciserun::CurrentRun().selected };
    std::vector<CTM*>& m_arrTM { exerciserun::CurrentRun().questions };

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnClose() override;
    void OnDestroy() override;
    DockedGrid dockedGrid(BarDock dock) const override;
    void UpdateControls(BOOL bSaveAndValidate);

private:
    std::vector<std::unique_ptr<CHtmlDlg>> m_gridPanes;  // hidden, not deleted, when closed
    ::InputMethodMenu m_inputMethodMenu;
};
