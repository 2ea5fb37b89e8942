#pragma once
// The one top-level window of the program; the program lives exactly as long as its modal loop.
#include "ConfigFile.h"
#include "DHtmlDialog.h"

class CKM;

class CStudioDlg : public CDHtmlDialog {
public:
    enum { IDD = 102 };
    static constexpr int kWidth = 1017;
    static constexpr int kHeight = 688;
    static constexpr int kLowHeight = 600;

    explicit CStudioDlg(CWnd* pParent = nullptr);

    int m_nKMID { 1 };
    std::string m_strCategory { "1" };
    CKM* m_pCurKM { nullptr };
    CRect m_rcWindow;
    BOOL m_bInExam { FALSE };
    // The learner's options as the exercise player and the exam page hold them during a run.
    LearnerOptions m_options;

protected:
    BOOL OnInitDialog() override;
    void OnClose() override;
    void OnDestroy() override;

private:
    void sizeForScreen();
    void centreOnDesktop();
    void loadCourse();
    void chooseSubject();
};
