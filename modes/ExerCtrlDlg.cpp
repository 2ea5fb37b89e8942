/*
 * Runs the control bar of an exercise: button presses arrive in OnCommand and either change the
 * selected question or act on the one being played. Selection passes through SelectIndex, which
 * updates the bar's own texts and then posts the number to the player, so the bar never builds a
 * question itself. The selection and the question list are references into the current run, while
 * the playing question is the global g_pCurTM. barSlot owns the bar and the main window holds a
 * plain pointer to it, which has to be cleared whenever the bar or its window goes.
 */
#include "ExerCtrlDlg.h"

#include "CButton.h"
#include "ConfigFile.h"
#include "ControlStyles.h"
#include "DesktopHost.h"
#include "ExerPlayDlg.h"
#include "ExerciseRun.h"
#include "Frame.h"
#include "FrameMgr.h"
#include "Globals.h"
#include "HomePages.h"
#include "HtmlDlg.h"
#include "Input.h"
#include "InputMethodProvider.h"
#include "ListPageHtml.h"
#include "MessageBox.h"
#include "QuestionBar.h"
#include "StageHandlers.h"
#include "StageLayout.h"
#include "StudioWindow.h"
#include "TM.h"

#include <QMenu>

#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>

namespace {

constexpr DWORD kButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;

// The text field has no WS_TABSTOP, so the Tab key moves between the buttons and the check box
// only.
constexpr std::array<DialogControl, 11> kControls { {
    { "BUTTON", "上一题", CExerCtrlDlg::IDC_PREV, kButton, 1, 2, 29, 14 },
    { "BUTTON", "下一题", CExerCtrlDlg::IDC_NEXT, kButton, 31, 2, 29, 14 },
    { "BUTTON", "重做本题", CExerCtrlDlg::IDC_REDO, kButton, 61, 2, 36, 14 },
    { "BUTTON", "选题", CExerCtrlDlg::IDC_SELECT, kButton, 100, 2, 30, 14 },
    { "BUTTON", "收藏本题", CExerCtrlDlg::IDC_FAVORITE, kButton, 135, 2, 53, 14 },
    { "EDIT", "", CExerCtrlDlg::IDC_TEXT,
      WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_READONLY, 1, 19, 187, 82 },
    { "BUTTON", "手把手提示", CExerCtrlDlg::IDC_HINT, kButton, 5, 104, 44, 14 },
    { "BUTTON", "自动显示", CExerCtrlDlg::IDC_AUTOSHOW, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX, 57, 106,
      46, 10 },
    { "BUTTON", "返回", CExerCtrlDlg::IDC_RETURN, kButton, 137, 104, 39, 14 },
    { "BUTTON", "全程演示", CExerCtrlDlg::IDC_DEMO, kButton, 5, 122, 43, 14 },
    { "BUTTON", "输入法", CExerCtrlDlg::IDC_INPUT_METHOD, kButton, 137, 122, 39, 14 },
} };

const DialogTemplate kExerCtrlTemplate {
    .id = CExerCtrlDlg::IDD,
    .style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
    .cx = 191,
    .cy = 141,
    .font = "宋体",
    .pointSize = 10,
    .controls = kControls,
};

REGISTER_DIALOG_TEMPLATES(kExerCtrlTemplate);

// The buttons of the docked bar, in the order the floating bar reads them.
constexpr DockedCell kColumnCells[] {
    { CExerCtrlDlg::IDC_PREV, 0, 0 },     { CExerCtrlDlg::IDC_NEXT, 0, 1 },     { CExerCtrlDlg::IDC_REDO, 0, 2 },
    { CExerCtrlDlg::IDC_SELECT, 1, 0 },   { CExerCtrlDlg::IDC_FAVORITE, 1, 1, 2 },
    { CExerCtrlDlg::IDC_HINT, 2, 0 },     { CExerCtrlDlg::IDC_AUTOSHOW, 2, 1 }, { CExerCtrlDlg::IDC_RETURN, 2, 2 },
    { CExerCtrlDlg::IDC_DEMO, 3, 0 },     { CExerCtrlDlg::IDC_INPUT_METHOD, 3, 2 },
};
// Each cell names a button, then its row and column from 0: IDC_RETURN is in row 1, column 3. A
// button missing from a table would have no place in that docked form; the text field has no cell
// in either.
constexpr DockedCell kStripCells[] {
    { CExerCtrlDlg::IDC_PREV, 0, 0 },     { CExerCtrlDlg::IDC_NEXT, 0, 1 },     { CExerCtrlDlg::IDC_REDO, 0, 2 },
    { CExerCtrlDlg::IDC_SELECT, 0, 3 },   { CExerCtrlDlg::IDC_FAVORITE, 1, 0 }, { CExerCtrlDlg::IDC_HINT, 1, 1 },
    { CExerCtrlDlg::IDC_AUTOSHOW, 1, 2 }, { CExerCtrlDlg::IDC_RETURN, 1, 3 },   { CExerCtrlDlg::IDC_DEMO, 2, 0 },
    { CExerCtrlDlg::IDC_INPUT_METHOD, 2, 3 },
};

// The bar of the running exercise. Kept here rather than deleted by its own window: the bar ends its run
// from inside one of its own handlers, and the next run's start replaces it.
std::unique_ptr<CExerCtrlDlg>& barSlot()
{
    static std::unique_ptr<CExerCtrlDlg> bar;
    return bar;
}

constexpr int kExerCtrlGridColumns = 10;

// A grid button as its question's status stands, in the exam grid's colours and named on hover as the
// exercise list names the status.
struct GridMark {
    const char* colour;
    const char* title;
};

// Statuses 1 and 2 share the green colour and differ only in the title. Any value not listed, 0
// included, counts as not done and gets an empty title, which SelectGridPage takes as no title at
// all.
GridMark gridMark(int status)
{
    switch (status) {
    case 2:
        return { "green", "完成，所有方法已操作" };
    case 1:
        return { "green", "完成，但该题有多种方法，部分方法未操作" };
    case -1:
        return { "red", "未正确完成" };
    default:
        return { "lightgrey", "" };
    }
}

}  // namespace

// The player reads the same setting in its constructor, so the check box and the player's
// m_bAutoHelp start out from one stored value.
CExerCtrlDlg::CExerCtrlDlg(CWnd* pParent) : CStageBar(IDD, pParent)
{
    m_bAutoShow = cfg::readInt("ExerPlay", "AutoHelp", "0");
}

// The window has to go here, while the object is still a CExerCtrlDlg: in a base class destructor
// the virtual OnDestroy below would no longer be reached, and the main window would keep its
// pointer.
CExerCtrlDlg::~CExerCtrlDlg()
{
    if (GetSafeHwnd())
        DestroyWindow();
}

// Returns null when the window can't be made; the old bar is gone by then, so the slot and the
// main window's pointer stay empty. The slot takes the new bar only after Create has succeeded,
// and the main window borrows the pointer from it.
CExerCtrlDlg* CExerCtrlDlg::NewForRun(CStudioWindow* main)
{
    DiscardBar();
    auto bar = std::make_unique<CExerCtrlDlg>(main);
    if (!bar->Create(IDD, main))
        return nullptr;
    barSlot() = std::move(bar);
    if (main)
        main->m_pExerCtrlDlg = barSlot().get();
    return barSlot().get();
}

void CExerCtrlDlg::DiscardBar()
{
    // The borrowed pointer is compared and cleared before the reset, as afterwards it would point
    // to a deleted bar.
    if (CStudioWindow* main = exerciserun::MainWindow(); main && main->m_pExerCtrlDlg == barSlot().get())
        main->m_pExerCtrlDlg = nullptr;
    barSlot().reset();
}

BOOL CExerCtrlDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    UpdateControls(FALSE);
    return TRUE;
}

void CExerCtrlDlg::OnDestroy()
{
    // The menu is the bar's: it goes with the bar's window.
    m_inputMethodMenu.Close();
    // The comparison with this keeps a bar that is going away from clearing the pointer to another
    // bar.
    if (CStudioWindow* main = exerciserun::MainWindow(); main && main->m_pExerCtrlDlg == this)
        main->m_pExerCtrlDlg = nullptr;
    CStageBar::OnDestroy();
}

DockedGrid CExerCtrlDlg::dockedGrid(BarDock dock) const
{
    return dock == BarDock::Column ? DockedGrid { 3, kColumnCells } : DockedGrid { 4, kStripCells };
}

// TRUE reads the controls into the members, FALSE writes the members to the controls. A control
// that isn't there is skipped and its member keeps its value.
void CExerCtrlDlg::UpdateControls(BOOL bSaveAndValidate)
{
    auto* check = dynamic_cast<CButton*>(GetDlgItem(IDC_AUTOSHOW));
    CWnd* text = GetDlgItem(IDC_TEXT);
    if (bSaveAndValidate) {
        if (check)
            m_bAutoShow = check->GetCheck();
        if (text)
            m_strIndex = text->GetWindowText();
        return;
    }
    if (check)
        check->SetCheck(m_bAutoShow);
    if (text)
        text->SetWindowText(m_strIndex);
}

BOOL CExerCtrlDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    using Command = questionbar::Command<CExerCtrlDlg>;
    static constexpr Command kCommands[] = {
        { IDC_SELECT, &CExerCtrlDlg::ShowSelectGrid },  { IDC_REDO, &CExerCtrlDlg::OnRedo },
        { IDC_PREV, &CExerCtrlDlg::OnPrev },            { IDC_NEXT, &CExerCtrlDlg::OnNext },
        { IDC_RETURN, &CExerCtrlDlg::StopExercise },    { IDC_HINT, &CExerCtrlDlg::ToggleHint },
        { IDC_DEMO, &CExerCtrlDlg::StartDemonstration }, { IDC_AUTOSHOW, &CExerCtrlDlg::OnAutoShow },
        { IDC_FAVORITE, &CExerCtrlDlg::OnFavorite },    { IDC_INPUT_METHOD, &CExerCtrlDlg::SwitchInputMethod },
    };
    // A command found in the table ends here; only the others reach CDialog.
    return questionbar::RunCommand<CExerCtrlDlg>(*this, kCommands, wParam) || CDialog::OnCommand(wParam, lParam);
}

void CExerCtrlDlg::OnClose()
{
    // The caption's close box and Alt+F4 leave the bar open: only its return ends the run.
}

// n counts from 1, so 3 selects m_arrTM[2]; numbers outside the list change nothing. The player is
// told by a posted message, so it replaces the question after this handler has returned. The last
// argument must stay 0, because the player takes a positive one as the end of a demonstration.
void CExerCtrlDlg::SelectIndex(int n)
{
    if (n < 1 || n > int(m_arrTM.size()))
        return;
    m_nCurIndex = n;
    questionbar::ShowItemCaption(*this, n);
    const CTM* question = m_arrTM[std::size_t(n - 1)];
    m_strIndex = question->m_strNo + question->RequirementLines();
    UpdateControls(FALSE);
    if (CStudioWindow* main = exerciserun::MainWindow(); main && main->m_pExerPlayDlg)
        main->m_pExerPlayDlg->PostMessage(WM_EXERPLAY, WPARAM(n), 0);
}

void CExerCtrlDlg::OnNext()
{
    questionbar::StepItem(*this, m_nCurIndex, int(m_arrTM.size()), 1, [this](int n) { SelectIndex(n); });
}

void CExerCtrlDlg::OnPrev()
{
    questionbar::StepItem(*this, m_nCurIndex, int(m_arrTM.size()), -1, [this](int n) { SelectIndex(n); });
}

// Selecting the same number again is enough for a redo: the message is posted even when the number
// hasn't changed, and the player then closes the question and makes it anew.
void CExerCtrlDlg::OnRedo()
{
    SelectIndex(m_nCurIndex);
}

// The flag is on the question's record, not on the playing question, so it outlasts a redo. It is
// changed before saveFavorites, which is given no argument and so depends on the records being up
// to date.
void CExerCtrlDlg::OnFavorite()
{
    if (g_pCurTM && g_pCurTM->m_pTMRecord) {
        g_pCurTM->m_pTMRecord->m_bFavorite = !g_pCurTM->m_pTMRecord->m_bFavorite;
        Globals::saveFavorites();
    }
    ShowFavourite();
}

void CExerCtrlDlg::ShowFavourite()
{
    const bool favourite = g_pCurTM && g_pCurTM->m_pTMRecord && g_pCurTM->m_pTMRecord->m_bFavorite;
    if (CWnd* button = GetDlgItem(IDC_FAVORITE))
        button->SetWindowText(favourite ? "取消收藏" : "收藏本题");
}

// The new value goes to two places: the player's m_bAutoHelp, which createQuestion copies into
// each later question, and the question now playing, which took its copy when it was made.
void CExerCtrlDlg::OnAutoShow()
{
    UpdateControls(TRUE);
    CStudioWindow* main = exerciserun::MainWindow();
    if (main && main->m_pExerPlayDlg)
        main->m_pExerPlayDlg->m_bAutoHelp = m_bAutoShow;
    if (g_pCurTM)
        g_pCurTM->m_bHint = m_bAutoShow;
}

void CExerCtrlDlg::ToggleHint()
{
    if (CStudioWindow* main = exerciserun::MainWindow(); main && main->m_pExerPlayDlg)
        main->m_pExerPlayDlg->ToggleHint();
}

// The bar hides only if the replay really began. PlayDemonstration returns false when no question
// is playing or one is already being demonstrated; hiding then would leave nothing to bring the
// bar back, which the player does when the replay's end is reported.
void CExerCtrlDlg::StartDemonstration()
{
    CStudioWindow* main = exerciserun::MainWindow();
    if (!main || !main->m_pExerPlayDlg)
        return;
    // The replay starts from a fresh question, as it ends with one: played over what the learner left (a
    // box ticked, a value typed, a slider moved) it would undo it and fall short of the last frame.
    if (main->m_pExerPlayDlg->PlayDemonstration(CExerPlayDlg::DemoHint::Closed))
        ShowWindow(SW_HIDE);
}

std::string CExerCtrlDlg::SelectGridPage(const std::vector<CTM*>& questions)
{
    const int count = int(questions.size());
    std::string page = "<html xmlns=\"http://www.w3.org/1999/xhtml\">\n<head></head>\n"
                       "<style type=\"text/css\">\n.fixedtd{color:red;position:relative;"
                       "top:expression(this.offsetParent.scrollTop);}\nbody,button{font-family:" +
                       std::string(homepage::kPagesFontFamily) + ";}\n</style>\n"
                       "<body style=\"background:url(img/bg_bottom.jpg) fixed;overflow:hidden\">\n"
                       "<div style=\"height:250px;overflow-y:auto\">\n"
                       "<table width=\"410px\" height=\"250px\" border=\"1\" cellpadding=\"0\" cellspacing=\"0\">\n";
    // With 23 questions there are 23 / 10 + 1 = 3 rows, of 10, 10 and 3 buttons. With 20 there are
    // also 3, the last one empty, and an empty list still gives one empty row.
    for (int row = 0; row < count / kExerCtrlGridColumns + 1; ++row) {
        page += "<tr height=\"30px\">";
        const int rowEnd = std::min(row * kExerCtrlGridColumns + kExerCtrlGridColumns, count);
        for (int i = row * kExerCtrlGridColumns; i < rowEnd; ++i) {
            const GridMark mark = gridMark(questions[std::size_t(i)]->m_nStatus);
            // Without the button's own padding a number of three digits fits in its 30 pixels.
            char cell[300];
            // The button's ID is the question's number from 1, unpadded, while the caption has at
            // least two digits: the seventh question has ID 7 and shows 07. snprintf cuts a cell
            // after 299 bytes, so a longer style or title needs a larger buffer, or the closing
            // tags are lost.
            std::snprintf(cell, sizeof cell,
                          "<td align=\"center\"><BUTTON class=\"btnExerSelTM\" style=\"width:30px;padding:0;"
                          "background-color:%s\"%s%s%s ID=\"%d\">%02d</BUTTON></td>",
                          mark.colour, *mark.title ? " title=\"" : "", mark.title, *mark.title ? "\"" : "", i + 1, i + 1);
            page += cell;
        }
        page += "</tr>\n";
    }
    page += "</table>\n</div>\n<table width=\"410px\" height=\"24px\" border=\"0\"><tr><td align=\"center\">"
            "<BUTTON style=\"width:66px\" ID=\"btnExerSelectTM\">返回</BUTTON></td></tr></table>\n</body>\n</html>\n";
    return page;
}

void CExerCtrlDlg::ShowSelectGrid()
{
    // The pane belongs to the bar's window: it goes with it.
    auto pane = std::make_unique<CHtmlDlg>(nullptr, 1);
    if (!pane->Create(CHtmlDlg::IDD_POPUP, this))
        return;
    // The plain pointer is taken before the move, which leaves pane empty.
    CHtmlDlg* grid = pane.get();
    m_gridPanes.push_back(std::move(pane));
    if (!listpage::WriteContentFile(".SelectTM.htm", SelectGridPage(m_arrTM))) {
        AfxMessageBox("文件创建失败!");
        return;
    }
    grid->Navigate(listpage::ContentUrl(".SelectTM.htm"));
    grid->ShowWindow(SW_SHOW);
    // Puts the pane in the lower right corner of the screen: on 1920 by 1080 its left edge is at
    // 1470 and its top at 780.
    grid->MoveWindow(GetSystemMetrics(SM_CXSCREEN) - 450, GetSystemMetrics(SM_CYSCREEN) - 300, 450, 300);
}

// The run is stopped first, then the window is destroyed, which brings OnDestroy and clears the
// main window's pointer. The object itself stays in barSlot, so this handler can still return
// through it.
void CExerCtrlDlg::StopExercise()
{
    exerciserun::Stop(exerciserun::StopFrom::Bar);
    DestroyWindow();
}

void CExerCtrlDlg::SwitchInputMethod()
{
    m_inputMethodMenu.Open();
}

QMenu* CExerCtrlDlg::InputMethodMenu() const
{
    return m_inputMethodMenu.Menu();
}

// TRUE marks the message as dealt with, so the dialog's own key handling doesn't get it.
BOOL CExerCtrlDlg::PreTranslateMessage(MSG* pMsg)
{
    return stage::KeptFromDialog(*pMsg) ? TRUE : CDialog::PreTranslateMessage(pMsg);
}
