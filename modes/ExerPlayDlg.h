#pragma once
// The exercise player: the stage on which the questions of an exercise run are played one after another.
// It owns the current question (g_pCurTM) while a run lasts, records every question it leaves, and answers
// the messages of the question engine, the control bar and the demonstration replay.
#include "DHtmlDialog.h"
#include "ExerciseRun.h"
#include "StageHandlers.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CFrameMgr;
class CTM;
class CTransCycleWnd;

class CExerPlayDlg : public CDHtmlDialog {
public:
    enum { IDD = 105, IDR_HTML = 118 };

    explicit CExerPlayDlg(CWnd* pParent = nullptr);
    ~CExerPlayDlg() override;

    void PlayQuestion(int n);
    void NextQuestion();
    HRESULT StopExercise(const HtmlElement& element = {});
    HRESULT ToggleHint(const HtmlElement& element = {});
    HRESULT StartDemonstration(const HtmlElement& element = {});
    // The demonstration of the question on the stage, from a fresh start of it: the learner's attempt so far
    // is recorded and nothing of it is left for the replay to trip over. False when no demonstration began
    // (no question, or one already running).
    enum class DemoHint { Open, Closed };
    bool PlayDemonstration(DemoHint hint);

    void ClearPlayList() { m_arrTM.clear(); }
    void AddToPlayList(CTM* pTM) { m_arrTM.push_back(pTM); }

    // Records and deletes the current question: the full form also writes its status row and the log line.
    enum class CloseForm { Full, Short };
    static void CloseCurrentQuestion(CloseForm form);
    // Records a question run that ends now, under the stage's own operation id and result.
    static void InsertRunRow(CFrameMgr& question, const std::string& opId, std::int64_t result);

    // Page events.
    HRESULT OnButtonPrev(const HtmlElement& element = {});
    HRESULT OnButtonNext(const HtmlElement& element = {});
    HRESULT OnButtonRedo(const HtmlElement& element = {});
    HRESULT OnButtonBack(const HtmlElement& element = {});
    HRESULT OnButtonGoto(const HtmlElement& element = {});
    HRESULT OnButtonFav(const HtmlElement& element = {});
    HRESULT OnAutoNext(const HtmlElement& element = {});
    HRESULT OnAutoHelp(const HtmlElement& element = {});

    std::string m_strTmNo;
    std::string m_strTmTotal;
    std::string m_strTmGoto;
    int m_bAutoNext { 0 };
    int m_bAutoHelp { 0 };
    std::string m_strTmDesc;
    // The run's return target, the position played and the play list: parts of the one run the bar uses too.
    int& m_nReturnTo { exerciserun::CurrentRun().returnTo };
    int& m_nCurIndex { exerciserun::CurrentRun().played };
    CTM* m_pTM { nullptr };
    std::vector<CTM*>& m_arrTM { exerciserun::CurrentRun().questions };
    CTransCycleWnd* m_pClickWnd { nullptr };  // deletes itself when hidden

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnDocumentComplete(const std::string& url) override;
    void OnDestroy() override;

    LRESULT OnExerPlay(WPARAM wParam, LPARAM lParam);

    DECLARE_HTML_EVENTS()

private:
    void createQuestion();
    void showTexts(int n);

    stage::PageKeyGuard m_pageKeyGuard;
};
