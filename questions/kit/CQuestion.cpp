#include "CQuestion.h"

#include "ButtonEx.h"
#include "BkDialog.h"
#include "ButtonST.h"
#include "CDC.h"
#include "CFont.h"
#include "CImageList.h"
#include "CPen.h"
#include "ComboBox_Ex.h"
#include "DrawnAhead.h"
#include "EditEx.h"
#include "FrameInfo.h"
#include "Globals.h"
#include "Input.h"
#include "LiveDialog.h"
#include "ScrollBarEx.h"
#include "SliderCtrlEx.h"

#include <algorithm>

using namespace kit;

CQuestion::CQuestion() = default;

CQuestion::~CQuestion()
{
    // The drag image floats over the whole screen; a drag cut short by the question's end must not stay.
    if (m_bDragging)
        CImageList::EndDrag();
}

CQuestion* CQuestion::Current()
{
    return dynamic_cast<CQuestion*>(g_pCurTM);
}

// ---- prologue -------------------------------------------------------------------------------------------

bool CQuestion::BeginFrame(int nFrame)
{
    if (nFrame < 1 || nFrame > int(m_arFrames.size()))
        return false;
    CFrame* window = m_arFrames[std::size_t(nFrame - 1)]->m_pFrame;
    if (!window)
        return false;
    m_nSetupFrame = nFrame;
    m_pSetupWindow = window;
    m_pfnOnKey = &CQuestion::OnKey;
    window->m_pfnOnLButtonDblClk = &CQuestion::OnFrameLButtonDblClk;
    window->m_pfnOnRButtonDown = &CQuestion::OnFrameRButtonDown;
    window->m_pfnOnRButtonUp = &CQuestion::OnFrameRButtonUp;
    window->m_pfnOnLButtonDown = &CQuestion::OnFrameLButtonDown;
    window->m_pfnOnLButtonUp = &CQuestion::OnFrameLButtonUp;
    // A later frame's dialog or pane is drawn from the program's definitions: they are read, and drawn once out
    // of sight, while the learner works on the frames before it, not on that frame's display.
    if (nFrame == 1 && dialogs::drawsWindows(m_arFrames)) {
        dialogs::readProgramDialogsAhead();
        dialogs::drawProgramDialogsAhead();
    }
    // A defined dialog the frame opens answers the learner's use of its controls, as the program's does.
    if (!window->m_pAnswers)
        window->m_pAnswers = dialogs::liveDialogOf(m_arFrames, nFrame);
    return true;
}

// ---- hooks ------------------------------------------------------------------------------------------------

int CQuestion::Dispatch(Event event)
{
    CQuestion* question = Current();
    if (!question)
        return 0;
    const int frame = question->m_nCurFrame;
    const auto found = question->m_frameRules.find(frame);
    if (found != question->m_frameRules.end()) {
        // A copy: a rule may show another frame, whose set-up adds rules of its own.
        const RuleList rules = found->second[event];
        for (const auto& rule : rules)
            if ((*rule)() || Current() != question || question->m_nCurFrame != frame)
                return 0;
    }
    // What no rule took: a press on the tabs of the ribbon the frame's picture shows turns them.
    if (event == LeftDown)
        question->TurnPictureHead();
    return 0;
}

int CQuestion::OnFrameLButtonDblClk(CBkDialog*) { return Dispatch(DoubleClick); }
int CQuestion::OnFrameRButtonDown(CBkDialog*) { return Dispatch(RightDown); }
int CQuestion::OnFrameRButtonUp(CBkDialog*) { return Dispatch(RightUp); }
int CQuestion::OnFrameLButtonDown(CBkDialog*) { return Dispatch(LeftDown); }
int CQuestion::OnFrameLButtonUp(CBkDialog*) { return Dispatch(LeftUp); }
int CQuestion::OnFrameMouseMove(CBkDialog*) { return Dispatch(MouseMove); }
int CQuestion::OnFrameClicks(CBkDialog*) { return Dispatch(Clicks); }

void CQuestion::OnKey(int nVirtKey, int, int)
{
    CQuestion* question = Current();
    if (!question)
        return;
    const auto found = question->m_keyJudges.find(question->m_nCurFrame);
    if (found == question->m_keyJudges.end())
        return;
    // A copy, for the reason Dispatch gives; one press settles at most one judge, so it moves one frame.
    const std::vector<KeyJudge> judges = found->second;
    for (const KeyJudge& judge : judges) {
        if (judge.vk != nVirtKey)
            continue;
        if (judge.modifier && GetKeyState(judge.modifier) >= 0)
            continue;
        if (judge.also && !judge.also())
            continue;
        // As a click judge closes what its step opened, so that no menu floats over the next frame.
        question->CloseFrameComponents();
        question->Settle(judge.outcome);
        return;
    }
}

template <CQuestion::ControlSlot Slot>
int CQuestion::OnControl(CWnd* pSender)
{
    CQuestion* question = Current();
    if (!question)
        return 0;
    const auto found = question->m_controlRules.find({pSender, Slot});
    if (found == question->m_controlRules.end())
        return 0;
    const std::shared_ptr<Rule> rule = found->second;
    (*rule)();
    return 0;
}

int CQuestion::RunSlotRules(CWnd* pSender, SlotFunction slot)
{
    CQuestion* question = Current();
    if (!question)
        return 0;
    const auto found = question->m_slotRules.find({pSender, slot});
    if (found == question->m_slotRules.end())
        return 0;
    const int frame = question->m_nCurFrame;
    const RuleList rules = found->second;  // a copy, for the reason Dispatch gives
    for (const auto& rule : rules) {
        if ((*rule)())
            break;
        if (Current() != question || question->m_nCurFrame != frame)
            break;
    }
    return 0;
}

void CQuestion::AddSlotRule(CWnd* window, SlotFunction slot, Rule rule)
{
    m_slotRules[{window, slot}].push_back(std::make_shared<Rule>(std::move(rule)));
}

void CQuestion::onClick(CButtonST* button, Rule rule) { onSlot<&CButtonST::m_pfnOnClick>(button, std::move(rule)); }
void CQuestion::onRightButton(CButtonST* button, Rule rule)
{
    onSlot<&CButtonST::m_pfnOnRButton>(button, std::move(rule), Act::RightDown);
}
void CQuestion::onPanelLeftDown(CBkDialog* panel, Rule rule)
{
    onSlot<&CBkDialog::m_pfnOnBkLButtonDown>(panel, std::move(rule));
}
void CQuestion::onPanelRightDown(CBkDialog* panel, Rule rule)
{
    onSlot<&CBkDialog::m_pfnOnBkRButtonDown>(panel, std::move(rule), Act::RightDown);
}

void CQuestion::Settle(const Outcome& outcome)
{
    for (const Closer& closer : outcome.closers)
        if (closer)
            closer();
    SaveMethod(m_nCurFrame, outcome.method);
    if (outcome.frame == kNextFrame) {
        NextFrame();
    } else {
        ShowFrame(outcome.frame);
        if (outcome.thenNext)
            NextFrame();
    }
    ReleaseHiddenFocus();
}

void CQuestion::ReleaseHiddenFocus()
{
    // A control of a frame no longer shown keeps no keyboard: what the learner types next belongs to the
    // frame now shown.
    CWnd* focus = CWnd::GetFocus();
    if (!focus || !g_pCurFrame || focus == g_pCurFrame || g_pCurFrame->IsChild(focus))
        return;
    for (const CFrameInfo* info : m_arFrames)
        if (info && info->m_pFrame && info->m_pFrame != g_pCurFrame && info->m_pFrame->IsChild(focus)) {
            g_pCurFrame->SetFocus();
            return;
        }
}

// ---- cursor shapes --------------------------------------------------------------------------------------

namespace {

// The shape is kept in force by the frame window, so its own mouse handling keeps it until the next change
// instead of putting the class cursor back at every move.
void putShapeInForce(int shape)
{
    if (g_pCurFrame)
        platform::setWindowCursor(g_pCurFrame->m_hWnd, shape);
}

}  // namespace

void CQuestion::ShowArrow() { putShapeInForce(IDC_ARROW); }
void CQuestion::ShowCross() { putShapeInForce(IDC_CROSS); }

bool CQuestion::CursorInAny(const std::vector<Area>& areas)
{
    return areas.empty() || std::any_of(areas.begin(), areas.end(), [](const Area& a) { return a.holdsCursor(); });
}

// The gestures' overlays report through the same slot function.
template int CQuestion::OnControl<CQuestion::Done>(CWnd*);
