#pragma once
// The exercise list page: chooses what to practise and starts an exercise run.
#include "DHtmlDialog.h"

#include <string>
#include <vector>

class CTM;

class CExerDlg : public CDHtmlDialog {
public:
    enum { IDD = 109, IDR_HTML = 110 };

    explicit CExerDlg(CWnd* pParent = nullptr);

    // Rebuilds the list and ".exer.htm" for a chapter (0: every chapter).
    void BuildExerciseList(int nZjID);
    // Returns 1 when a run is already in progress, else 0.
    HRESULT StartExercise(const HtmlElement& element = {});
    HRESULT OnBtnHelp(const HtmlElement& element = {});
    HRESULT OnButtonSearch(const HtmlElement& element = {});
    HRESULT OnFilter(const HtmlElement& element = {});
    // 1 to the list size as taken from m_nStartIndex, else 1.
    int StartPosition() const;
    // Starts a run over the whole of the question's chapter from the question, and returns to that chapter's
    // list with every status and no keyword; 1 when a run is already in progress, else 0.
    HRESULT PracticeFrom(const CTM& question);

    std::vector<CTM*> m_arrTM;  // refers to records of g_arrTM
    int m_nStartIndex { -1 };
    int m_nZjID { 0 };
    std::string m_strSeq;
    int m_nFilter { 0 };
    std::string m_strMatch;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    DECLARE_HTML_EVENTS()

private:
    std::string filterTable() const;
};
