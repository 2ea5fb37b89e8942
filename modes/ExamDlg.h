#pragma once
// The exam papers and history page: the papers of the current subject with the last result of each, the
// two exam options (quick exam without the login page, answers during the exam), the start of a paper,
// and the exam history from the record database, whose wrong questions can be practised.
#include "DHtmlDialog.h"

#include <memory>
#include <string>
#include <vector>

class CHtmlDlg;
class CTest;
class CTestRecord;

class CExamDlg : public CDHtmlDialog {
public:
    enum { IDD = 111, IDR_HTML = 112 };

    explicit CExamDlg(CWnd* pParent = nullptr);
    ~CExamDlg() override;

    // Both pages go to ".test.htm" in the content folder.
    void ShowPapers();
    void LoadTestRecords();
    void ShowTestRecords();

    // Page events.
    HRESULT StartPaper(const HtmlElement& element = {});
    HRESULT ReviewTestErrors(const HtmlElement& element = {});
    HRESULT OnBtnHist(const HtmlElement& element = {});
    HRESULT OnBtnReturn(const HtmlElement& element = {});
    HRESULT OnBtnHelp(const HtmlElement& element = {});
    HRESULT OnOptionChanged(const HtmlElement& element = {});

    // The papers of the current subject, catalogue papers first.
    static std::vector<CTest*> Papers();

    int m_bLogin { 0 };     // 1: a paper starts at once, without the login page
    int m_bShowHelp { 0 };  // 1: answers (hints, demonstration) may be seen during the exam
    int m_nSeq { 1 };
    std::vector<std::unique_ptr<CTestRecord>> m_arRecords;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

    DECLARE_HTML_EVENTS()

private:
    // Reads the page into the members and hands the options to the main window, which keeps them in cfg.ini.
    void readPage();
    void showPage(const std::string& page);
    void openLoginPage(CTest* paper);

    std::vector<std::unique_ptr<CHtmlDlg>> m_loginPanes;  // hidden, not deleted, when closed
};
