#pragma once
// The engine of one question: the current question g_pCurTM is one of these. It owns the question's frame
// records, its frame windows and every window and auxiliary object created while it is current, steps
// through the frames as the judges report right actions, records the solution methods used and sets the
// question's study status when the last frame is reached.
//
// Question classes derive from it and override SetupFrame; they are made only by CreateQuestion.
#include "MethodMarks.h"
#include "Object.h"
#include "QuestionImageStore.h"
#include "Messages.h"

#include <QImage>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CFont;
class CFrame;
class CFrameInfo;
class CRecEvent;
class CTM;
class CWnd;

// Posted to the owner (the exercise player or the exam stage) when the last frame is reached outside a
// demonstration; the replay posts it with lParam 1 when a demonstration ends.
constexpr UINT WM_EXERPLAY = WM_USER + 1003;

// The question's key hook: (virtual-key code, 0, 0).
using PFN_ONKEY = void (*)(int nVirtKey, int, int);

class CFrameMgr : public CObject, public CQuestionImageStore, public MethodMarks {
public:
    CFrameMgr();
    ~CFrameMgr() override;

    // Builds frame n's simulated screen on its first display; 0 (the factory's call) does nothing.
    virtual void SetupFrame(int nFrame) {}
    // Frame n has just come into view, set up: what the learner's own gestures left on the screen shows on it.
    virtual void FrameShown(int nFrame) {}
    virtual void SpareHook() {}
    // The places of the current frame that its judges and the openers of its menus watch, on the screen:
    // what a learner must be able to reach. A question class that describes its judges fills it.
    virtual std::vector<CRect> JudgedPlaces() const { return {}; }
    // Of those, the places that take the learner on (not a way back), which an open hint frames.
    virtual std::vector<CRect> ForwardPlaces() const { return {}; }

    // --- stepping ------------------------------------------------------------------------------------
    void ShowFrame(int n);
    void NextFrame();
    void PrevFrame();
    void FirstFrame() { ShowFrame(1); }
    void MoveAttached();
    void SetOwner(CWnd* pOwner) { m_pOwner = pOwner; }

    // --- judging -------------------------------------------------------------------------------------
    // Records that frame nFrame was solved with method nMethod; 0 in a demonstration, else 1.
    int SaveMethod(int nFrame, int nMethod);
    // Hit test of the cursor against rectangle hot spot nFigure of the current frame; 1 when it advanced.
    int ClickInFigure(int nAdvance, int nFigure, int nMethod);
    // Callback-slot functions (the sender is ignored; the question is g_pCurTM).
    static int OnSaveAndNext(CWnd* pSender);
    static int OnNextFrame(CWnd* pSender);

    // --- keys ----------------------------------------------------------------------------------------
    // The one entry of the key hook: the current question's m_pfnOnKey with (vk, 0, 0), when both exist.
    // The input dispatcher installs it as its key hook, which runs once per key press.
    static void DispatchKeyHook(UINT vk);

    // --- images, archives, scripts -------------------------------------------------------------------
    // The question's own image of that name, else the shared "share\<name>"; a null image when neither.
    QImage GetImage(const std::string& name);
    void ClearImages();
    void LoadQuestionArchive();
    void ReadFrameScript();
    void BuildFrames();
    void LoadSlideScript();

    // --- ownership lists -----------------------------------------------------------------------------
    // Constructors of windows and records call these through g_pCurTM; entries stay until the question
    // is deleted.
    void RegisterWindow(CWnd* pWnd) { m_arWindows.push_back(pWnd); }
    void RegisterOwned(CObject* pObject) { m_arOwnedObjects.push_back(pObject); }

    // A number that tells question objects apart even when one is allocated where an earlier one was.
    std::uint64_t Serial() const { return m_nSerial; }

    // MethodMarks: the view of the solution methods the method-statistics loader marks.
    int FrameCount() const override;
    int MethodCount(int nFrame) const override;
    void MarkSaved(int nFrame, int nMethod) override;

    // --- fields, in the order of the question's record -----------------------------------------------
    std::string m_strID;
    int m_nID { 0 };
    int m_nFrameCount { 0 };
    CTM* m_pTMRecord { nullptr };  // not owned
    int m_bExam { 0 };
    // m_mapImages and m_arImages come from CQuestionImageStore.
    std::vector<std::unique_ptr<CRecEvent>> m_arRecEvents;
    int m_bDemo { 0 };
    int m_nCurFrame { 0 };
    std::vector<CFrameInfo*> m_arFrames;     // frame n at index n - 1; the records are in m_arOwnedObjects
    std::vector<CObject*> m_arOwnedObjects;  // owned, deleted with the question
    std::vector<CWnd*> m_arWindows;          // owned, destroyed and deleted with the question
    CWnd* m_pOwner { nullptr };
    int m_nX { 0 };
    int m_nY { 0 };
    std::int64_t m_tStart { 0 };
    std::int64_t m_tEnd { 0 };
    int m_bHint { 0 };
    PFN_ONKEY m_pfnOnKey { nullptr };

private:
    CFrameInfo* FrameRecord(int n) const;  // null outside 1..number of records
    CFrame* FrameWindow(int n) const;
    void PutFrameToRest(int n);
    void ShowFrameWindow(CFrameInfo& info);
    // The size of the picture of the name, own or shared, decoding an own picture not yet decoded only as
    // far as its header.
    QSize PictureSize(const std::string& name);
    // Gives the frame window its pictures (decoding them on first use); `fitWindow` sizes the window too.
    void PaintFrame(CFrameInfo& info, bool fitWindow);
    void SetStudyStatus(int n);
    void FinishLastFrame();
    void OpenHint(CFrameInfo& info);
    bool EveryMethodUsedBeforeLastFrame() const;
    std::string OperationId() const;

    std::unique_ptr<CFont> m_pFont;
    std::uint64_t m_nSerial { 0 };

};

// The frame window now shown; set by ShowFrame, cleared by the players with g_pCurTM.
extern CFrame* g_pCurFrame;
// The shared 12-pixel "宋体" font of the frame windows and control subclasses; made and deleted by each
// question.
extern CFont* g_pFont;
