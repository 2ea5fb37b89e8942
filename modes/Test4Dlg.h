#pragma once
// The exam control bar: a small topmost window over the exam stage for the whole mock exam. It moves
// between the paper's items (visited and marked states, the grid), shows hints and the demonstration when
// the exam page allows answers, counts 3,000 seconds down in 5-second looks, and ends the exam by the
// learner's hand-in or by the time-up. Either end happens once: while one of the bar's questions or its
// time-up message is open the countdown does not end the exam, and after the end nothing else does; a time
// that runs out under a hand-in question ends the exam as a time-up when the question closes.
#include "StageBar.h"
#include "InputMethodProvider.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CHtmlDlg;
class CStudioWindow;
class CTest;

class CTest4Dlg : public CStageBar {
public:
    enum { IDD = 158 };
    enum ControlId {
        IDC_PREV = 1101, IDC_NEXT = 1102, IDC_REDO = 1103, IDC_MARK = 1095, IDC_SELECT = 1105, IDC_TEXT = 1111,
        IDC_END = 1106, IDC_HINT = 1108, IDC_DEMO = 1160, IDC_FAVORITE = 1107, IDC_REMAIN = 1110,
        IDC_PROGRESS = 1094, IDC_INPUT_METHOD = 1109,
    };
    static constexpr UINT_PTR kCountdownTimer = 32790;
    static constexpr UINT kCountdownPeriod = 5000;
    static constexpr int kExamSeconds = 3000;
    static constexpr int kExamMinutes = 50;
    static constexpr int kMaxItems = 40;  // a paper never shows more

    explicit CTest4Dlg(CWnd* pParent);
    ~CTest4Dlg() override;

    // A new bar for an exam of `paper`, its window made from template 158; the bar of an earlier exam goes.
    static CTest4Dlg* NewForExam(CStudioWindow* main, CTest* paper);
    // Destroys the latest bar and the latest result page, if any.
    static void DiscardExam();

    void GoToQuestion(int n);
    void OnPrev();
    void OnNext();
    void OnRedo();
    void OnMark();
    void OnFavorite();
    void ShowSelectGrid();
    void ShowHint();
    void StartDemonstration();
    void SwitchInputMethod();
    // The learner's hand-in (结束考试).
    void EndExam();
    // One look at the clock, as the countdown timer makes every five seconds.
    void CheckTime();

    // Whole minutes left for `secondsLeft`, rounded up.
    static int RemainingMinutes(std::int64_t secondsLeft) { return int((secondsLeft + 59) / 60); }
    // The grid page: one button per item, grey unvisited, green visited, red marked.
    static std::string SelectGridPage(const CTest& paper);
    int ItemCount() const;
    bool HasEnded() const { return m_bEnded; }

    CTest* m_pTest { nullptr };  // not owned
    int m_nCur { 1 };
    std::int64_t m_tEnd { 0 };
    std::string m_strRemain { "剩余50分钟" };
    std::string m_strDesc;

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    void OnTimer(UINT_PTR nIDEvent) override;
    void OnClose() override;
    void OnDestroy() override;
    DockedGrid dockedGrid(BarDock dock) const override;
    void UpdateControls();

private:
    enum class Ending { HandIn, TimeUp };
    void finishExam(Ending ending);
    // One of the hand-in's questions: true when it may go on.
    bool confirmHandIn(const char* text, const char* caption);
    // The time-up message, then the end.
    void endAtTimeUp();
    void layOutWithoutAnswers();
    // 收藏题目, or 取消收藏 for an item already among the favourites.
    void showFavourite(bool favourite);
    bool answersAllowed() const;

    bool m_bEnding { false };  // a question or message about the end is open
    bool m_bEnded { false };
    bool m_bTimeRanOut { false };  // a look found the time over while a hand-in question was open
    std::vector<std::unique_ptr<CHtmlDlg>> m_panes;  // grid and hint panes, hidden when closed
    ::InputMethodMenu m_inputMethodMenu;
};

// The bar of the latest exam (null before the first one and after DiscardExam).
extern CTest4Dlg* g_pTest4Dlg;
