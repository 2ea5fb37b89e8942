#pragma once
// The exam result page: scores the exam just ended (2.5 points per answered item), stores the result
// (the paper's last result, its wrong questions, the exam's operation and result in the study records) and shows ".testresult.htm" with the score, the time used, the grid and the details. The
// result is stored before the page is written, so a page that cannot be written loses nothing.
#include "DHtmlDialog.h"

#include <string>

class CTest;

class CTest5Dlg : public CDHtmlDialog {
public:
    enum { IDD = 159 };

    explicit CTest5Dlg(CWnd* pParent = nullptr);

    HRESULT ReviewWrongQuestions(const HtmlElement& element = {});
    HRESULT OnButtonExit(const HtmlElement& element = {});

    // "%d 分" for an even count of answered items, "%0.1f 分" for an odd one (97.5).
    static std::string ScoreText(int answered);
    // The stored score: 2.5 points per answered item, the half point dropped.
    static int StoredScore(int answered) { return answered * 5 / 2; }
    // Seconds below one minute, else whole minutes.
    static std::string TimeUsedText(int seconds);

    CTest* m_pTest { nullptr };  // not owned; set before the window is made

protected:
    BOOL OnInitDialog() override;

    DECLARE_HTML_EVENTS()

private:
    struct Outcome {
        int answered { 0 };
        bool hasWrong { false };
    };
    Outcome scoreAndStore();
    std::string resultPage(const Outcome& outcome) const;
};
