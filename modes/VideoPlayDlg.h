#pragma once
// The video player page: plays the lessons of a play list one at a time in an 800 x 600 video area, with
// position and volume sliders, the position text, the lesson title, section navigation and the play,
// pause, stop and return buttons. It keeps each lesson's progress in its record and records each
// play interval in the study records.
#include "Afx.h"
#include "CBitmap.h"
#include "CBrush.h"
#include "CFont.h"
#include "CDataExchange.h"
#include "CSliderCtrl.h"
#include "MediaBackend.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CVideo;
class CButtonST;
class CStaticTrans;

// The position slider's drag: set while no drag is in progress, and the engine state when one began.
extern int g_bVideoSeekIdle;
extern int g_nVideoSeekState;

class CVideoPlayDlg : public CDialog {
public:
    enum { IDD = 149 };
    enum {
        IDC_SLIDER_POS = 1067,
        IDC_SLIDER_VOLUME = 1068,
        IDC_SECTION_COUNT = 1129,
        IDC_TIME = 1130,
        IDC_CONTENT = 1131,
        IDC_AUTONEXT = 1132,
        IDC_CUR_SECTION = 1133,
        IDC_GOTO_SECTION = 1135,
        IDC_PLAYER = 59657,
        IDC_BUTTON = 1001,
    };
    static constexpr UINT_PTR kTimerId = 1234;
    static constexpr UINT kTimerPeriodMs = 100;
    static constexpr UINT WM_GRAPHNOTIFY = WM_APP + 2001;
    static constexpr std::int64_t kUnitsPerSecond = 10'000'000;
    static constexpr int kVideoWidth = 800;
    static constexpr int kVideoHeight = 600;

    explicit CVideoPlayDlg(CWnd* pParent = nullptr);
    ~CVideoPlayDlg() override;

    // Where a lesson of `duration` (100-ns units) opens: where it was left when it was heard in part and not
    // to its last three seconds, else at its start.
    static int ResumeSeconds(const CVideo& lesson, std::int64_t duration);
    // The volume table: attenuation for a slider position 0 to 100.
    static long VolumeAt(int position);

    // Records and closes the lesson in the player, then opens and starts lesson n (1-based).
    void PlaySection(int n);
    // 0: started (or the engine failed quietly), 1: a failure to report.
    int OpenMedia(const std::string& file);
    void CloseInterfaces();
    void StopAndRecord();
    void UpdatePosition();
    void UpdateTimeText(std::int64_t position);
    void HandleGraphEvent();
    void Play();
    void Pause();
    void NextSection();
    void PrevSection();
    void GotoSection();
    void OnReturn();
    void RunGraph();
    void PauseGraph();
    void StopGraph();
    // Records the lesson's open play interval and closes it.
    void RecordInterval();
    // The engine holds the file of the lesson in the player, opened successfully.
    bool LessonLoaded() const;

    // FALSE when a number box holds no integer (the exchange stops there, with the framework's message).
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

    std::vector<CVideo*> m_arPlayList;  // filled by the lesson page; not owned
    CVideo* m_pVideo { nullptr };
    int m_nCurSection { 1 };
    int m_nSectionCount { 0 };
    int m_nGotoSection { 1 };
    int m_bAutoNext { 0 };
    std::string m_strFile;
    std::unique_ptr<CWnd> m_pPlayer;
    std::unique_ptr<MediaBackend> m_pMedia;  // the open lesson's engine; null when none is open
    CVideo* m_pLoadedLesson { nullptr };     // whose file m_pMedia holds
    std::int64_t m_llDuration { 0 };
    int m_nState { MediaBackend::kStopped };
    int m_bOpened { 0 };
    int m_bPlaying { 0 };
    UINT_PTR m_nTimerID { 0 };
    CBitmap m_bmBack;

    CSliderCtrl m_sliderPos;
    CSliderCtrl m_sliderVolume;
    std::unique_ptr<CStaticTrans> m_txtTime;
    std::unique_ptr<CStaticTrans> m_txtContent;

    std::unique_ptr<CButtonST> m_btnPrev;
    std::unique_ptr<CButtonST> m_btnNext;
    std::unique_ptr<CButtonST> m_btnGoto;
    std::unique_ptr<CButtonST> m_btnPlay;
    std::unique_ptr<CButtonST> m_btnPause;
    std::unique_ptr<CButtonST> m_btnStop;
    std::unique_ptr<CButtonST> m_btnReturn;

    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

protected:
    BOOL OnInitDialog() override;
    virtual void DoDataExchange(CDataExchange* pDX);
    void OnDestroy() override;
    BOOL OnEraseBkgnd(CDC* pDC) override;
    void OnTimer(UINT_PTR nIDEvent) override;
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    bool hasGraph() const { return m_pMedia && m_pMedia->IsOpen(); }
    void createButtons();
    void styleTexts();
    void seekFromSlider(UINT code, int value);
    // Records the play interval and stops, at the first picture or, at the lesson's end, on its last one.
    void stopAndRecord(bool toFirstPicture);
    // The video area on the screen, which the lesson's own messages leave in view.
    CRect videoAreaOnScreen() const;
    // What the position text says the lesson is doing.
    const char* stateWord() const;
    void setVolumeFromSlider(int value);
    bool exchangeInteger(CDataExchange* pDX, int id, int& value);
    void exchangeCheck(CDataExchange* pDX, int id, int& value);

    bool m_bExchangeFailed { false };
    bool m_bEndShown { false };  // stopped on the lesson's last picture; a play starts it again
    CBrush m_brCtl;
    CFont m_fontContent;
    CFont m_fontTime;
};
