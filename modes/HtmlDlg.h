#pragma once
// The general HTML page window: the main window's left and right panes, the exam login page and the
// control bars' grid and hint pop-ups. Every instance shares one table of page events; most handlers
// forward to the page that owns the action.
#include "DHtmlDialog.h"

#include <optional>
#include <string>

class CExerDlg;
class CTest;
class CVideoDlg;

class CHtmlDlg : public CDHtmlDialog {
public:
    // Dialog templates share one table for the whole program, where 130 is the runtime's pop-up panel.
    enum { IDD = 119, IDD_POPUP = 132, IDR_HTML = 106 };

    CHtmlDlg(CWnd* pParent, int flag);
    ~CHtmlDlg() override;

    // The number a page element stands for: its id read as a leading decimal integer ("12abc" 12, "x" 0);
    // nothing when the element has no id, and then the handler does nothing at all.
    static std::optional<int> ElementNumber(const HtmlElement& element);
    // A shipped page of the content folder, named by `format` from N.
    static std::string FilePage(const char* format, int number);

    // Page events.
    HRESULT OnBtnKSJS(const HtmlElement& element);
    HRESULT OnBtnKSDG(const HtmlElement& element);
    HRESULT OnBtnVideo(const HtmlElement& element);
    HRESULT OnBtnExer(const HtmlElement& element);
    HRESULT OnBtnHelp(const HtmlElement& element);
    HRESULT OnBtnAna(const HtmlElement& element);
    HRESULT OnBtnSelTM(const HtmlElement& element);
    HRESULT OnBtnExerSelTM(const HtmlElement& element);
    HRESULT OnLogin(const HtmlElement& element);
    HRESULT OnLoginCancel(const HtmlElement& element);
    HRESULT CreateRandomTest(const HtmlElement& element);

    // The statistics pages, shown in the right pane.
    void ShowTimeReport();
    void ShowActivityReport();
    void ShowProgressReport();

    int m_bFlatScrollBar { 0 };
    CTest* m_pTest { nullptr };  // the paper the login countdown starts; not owned
    std::string m_strSeat { "12" };
    std::string m_strSfzID { "123456789012345678" };
    int m_nTicks { 0 };

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnTimer(UINT_PTR nIDEvent) override;

    DECLARE_HTML_EVENTS()

private:
    HRESULT showInRightPane(const HtmlElement& element, const char* format);
    static void listExercises(CExerDlg& exer, int chapter);
    static void listLessons(CVideoDlg& video, int chapter);
    static void goToExamQuestion(int position);
};
