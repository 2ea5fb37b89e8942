#pragma once
// The exam stage: the page on which the items of a mock exam are played. The exam bar moves it from item
// to item with WM_TESTGOTO; every move records the run it leaves (operation id "test_<paper>_<exam start>_
// <question>", result 1 when the question was answered at any time in this exam) and deletes the question.
#include "DHtmlDialog.h"
#include "StageHandlers.h"

class CTest;
class CTransCycleWnd;

class CTestPlayDlg : public CDHtmlDialog {
public:
    enum { IDD = 165, IDR_HTML = 131 };
    // wParam of WM_TESTGOTO that records the running question and leaves the stage empty.
    static constexpr int kCloseOnly = 1000;

    explicit CTestPlayDlg(CWnd* pParent = nullptr);
    ~CTestPlayDlg() override;

    // The exam start sequence: the stage takes the paper, the main window grows over the screen, a new exam
    // bar is made and placed with the stage, and item 1 is played.
    void BeginExam(CTest* pTest);
    // Records and closes the running question, then plays item n; outside the paper it only closes.
    void GoToQuestion(int n);
    // The number of items the stage plays: the paper's, never more than 40.
    int ItemCount() const;

    CTest* m_pTest { nullptr };  // not owned
    int m_nCur { 1 };
    CTransCycleWnd* m_pClickWnd { nullptr };  // deletes itself when hidden

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnDocumentComplete(const std::string& url) override;
    void OnDestroy() override;

    LRESULT OnTestGoto(WPARAM wParam, LPARAM lParam);

private:
    void closeQuestion();

    stage::PageKeyGuard m_pageKeyGuard;
};
