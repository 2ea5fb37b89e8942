#pragma once
// The window of one frame of a question: a panel whose face is the frame's screenshot, with the
// question's live controls as children. It turns mouse, scroll and key events into the frame slots the
// question fills in SetupFrame, and offers two click modes: a single click that waits out the double-click
// time, and a count of quick clicks. It holds the frame's hint window and, on the last frame, the finish
// panel.
#include "BkDialog.h"
#include "FrameAnswers.h"

#include <memory>

class CFinishDlg;
class CFrameInfo;
class CFrameMgr;
class CHelpDlg;

class CFrame : public CBkDialog {
public:
    static constexpr UINT IDD = IDD_CHILD_PANEL;
    static constexpr UINT_PTR kBlinkTimer = 100;
    static constexpr UINT kBlinkInterval = 800;
    static constexpr UINT_PTR kClickTimer = 102;       // the single click confirmed late
    static constexpr UINT_PTR kMultiClickTimer = 103;  // the window in which clicks are counted

    CFrame();

    // Called right before a hint window is created or shown; empty here.
    virtual void OnBeforeHint() {}

    // The hint of the frame. Starting creates the hint window on first use (when the frame has hint
    // lines), shows it, toggles the blink once and starts the blink timer. Stopping ends the blink, hides
    // the hint window and repaints the frame and its blink buttons plain.
    void StartHint();
    void StopHint();
    bool HasHintLines() const;
    // Where the hint window stands on the screen, or will stand once it is opened; empty for a frame
    // without hint lines.
    CRect HintPlace() const;
    // The red outlines the hint adds (client coordinates) round the judged places its figures and blinking
    // buttons leave unshown, each 3 px outside its place.
    std::vector<CRect> JudgedPlaceOutlines() const;

    // The finish panel of the last frame: centred on the background, hidden until the last frame shows.
    void CreateFinishPanel();

    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnTimer(UINT_PTR nIDEvent) override;

    CFrameMgr* m_pFrameMgr { nullptr };
    CHelpDlg* m_pHelpDlg { nullptr };      // in the question's window list
    CFinishDlg* m_pFinishDlg { nullptr };  // last frame only; in the question's window list
    CFrameInfo* m_pFrameInfo { nullptr };
    int m_bHintShown { 0 };
    int m_bDblClickMode { 0 };
    int m_bMultiClickMode { 0 };
    int m_nMultiClickTime { 0 };
    int m_nClickCount { 0 };
    int m_nClicksNeeded { 0 };
    // What answers a use of the frame's screen that no judge takes (an open dialog's controls); set up with
    // the frame's slots, kept while the frame lives.
    std::unique_ptr<CFrameAnswers> m_pAnswers;

protected:
    BOOL OnInitDialog() override;
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnLButtonDblClk(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    void OnRButtonDown(UINT nFlags, CPoint point) override;
    void OnRButtonUp(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    const std::vector<framescript::NamedArea>& NamedAreas() const override;
    void OnDestroy() override;
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) override;
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) override;
    void OnCaptureChanged(CWnd* pWnd) override;

private:
    void CountClick();
    // The frame's answers to a press, a turn of the wheel (`screenPoint` in screen coordinates) or a key, where
    // the frame is still the one shown after its slots ran.
    void AnswerPress(CPoint point);
    bool AnswerWheel(CPoint screenPoint, int delta);
    // The hint frames the judged places that take the learner on which its figures and blinking buttons
    // leave unshown (a list, a box, a thumbnail the step clicks), once, the first time it starts.
    void MarkJudgedPlaces();

    BOOL m_bPlacesMarked { FALSE };
};
