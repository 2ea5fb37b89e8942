#include "CQuestion.h"

#include "ButtonEx.h"
#include "BkDialog.h"
#include "ButtonST.h"
#include "CDC.h"
#include "CFont.h"
#include "CImageList.h"
#include "CPen.h"
#include "ComboBox_Ex.h"
#include "EditEx.h"
#include "FrameInfo.h"
#include "Globals.h"
#include "Input.h"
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
    if (found == question->m_frameRules.end())
        return 0;
    // A copy: a rule may show another frame, whose set-up adds rules of its own.
    const RuleList rules = found->second[event];
    for (const auto& rule : rules) {
        if ((*rule)())
            break;
        if (Current() != question || question->m_nCurFrame != frame)
            break;
    }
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
    onSlot<&CButtonST::m_pfnOnRButton>(button, std::move(rule));
}
void CQuestion::onPanelLeftDown(CBkDialog* panel, Rule rule)
{
    onSlot<&CBkDialog::m_pfnOnBkLButtonDown>(panel, std::move(rule));
}
void CQuestion::onPanelRightDown(CBkDialog* panel, Rule rule)
{
    onSlot<&CBkDialog::m_pfnOnBkRButtonDown>(panel, std::move(rule));
}

void CQuestion::Settle(const Outcome& outcome)
{
    for (const Closer& closer : outcome.closers)
        if (closer)
            closer();
    SaveMethod(m_nCurFrame, outcome.method);
    if (outcome.frame == kNextFrame) {
        NextFrame();
        return;
    }
    ShowFrame(outcome.frame);
    if (outcome.thenNext)
        NextFrame();
}

// ---- cursor shapes --------------------------------------------------------------------------------------

namespace {

// The shape is kept in force by the frame window, so its own mouse handling keeps it until the next change:
// the original cleared the window class's cursor for the same reason.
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

// ---- rule tables ----------------------------------------------------------------------------------------

void CQuestion::AddRule(Event event, Rule rule)
{
    m_frameRules[m_nSetupFrame][event].push_back(std::make_shared<Rule>(std::move(rule)));
}

void CQuestion::onLeftDown(Rule rule) { AddRule(LeftDown, std::move(rule)); }
void CQuestion::onLeftUp(Rule rule) { AddRule(LeftUp, std::move(rule)); }
void CQuestion::onDoubleClick(Rule rule) { AddRule(DoubleClick, std::move(rule)); }
void CQuestion::onRightDown(Rule rule) { AddRule(RightDown, std::move(rule)); }
void CQuestion::onRightUp(Rule rule) { AddRule(RightUp, std::move(rule)); }

void CQuestion::onMouseMove(Rule rule)
{
    if (m_pSetupWindow)
        m_pSetupWindow->m_pfnOnMouseMove = &CQuestion::OnFrameMouseMove;
    AddRule(MouseMove, std::move(rule));
}

void CQuestion::onKey(int vk, int modifier, Outcome outcome, Condition also)
{
    NoteOutcome(outcome);
    m_keyJudges[m_nSetupFrame].push_back({vk, modifier, outcome, std::move(also)});
}

void CQuestion::multiClick(int clicks, int withinMs, Outcome outcome)
{
    if (!m_pSetupWindow)
        return;
    m_pSetupWindow->m_bMultiClickMode = 1;
    m_pSetupWindow->m_nMultiClickTime = withinMs;
    m_pSetupWindow->m_nClicksNeeded = clicks;
    m_pSetupWindow->m_pfnOnClicks = &CQuestion::OnFrameClicks;
    AddRule(Clicks, accept({}, std::move(outcome)));
}

void CQuestion::doubleClickMode()
{
    if (m_pSetupWindow)
        m_pSetupWindow->m_bDblClickMode = 1;
}

void CQuestion::SetControlRule(const void* control, ControlSlot slot, Rule rule)
{
    m_controlRules[{control, slot}] = std::make_shared<Rule>(std::move(rule));
}

Rule CQuestion::Judged(Outcome outcome, Condition also)
{
    return accept(std::move(also), outcome);
}

// ---- frame rules ----------------------------------------------------------------------------------------

Rule CQuestion::hotSpot(int figure, int method, int advance)
{
    SetupManifest().figures.insert(figure);
    SetupManifest().methods.insert(method);
    if (advance != 1)
        SetupManifest().jumps.insert(m_nSetupFrame + advance);
    return [this, figure, method, advance] { return ClickInFigure(advance, figure, method) != 0; };
}

Rule CQuestion::closeOnClick(std::initializer_list<Closer> closers)
{
    return [closers = std::vector<Closer>(closers)] {
        for (const Closer& closer : closers)
            if (closer)
                closer();
        return false;
    };
}

Rule CQuestion::areaClick(Area area, Outcome outcome, Condition also)
{
    return accept(allOf({cursorIn(area), std::move(also)}), outcome);
}

void CQuestion::NoteOutcome(const Outcome& outcome)
{
    SetupManifest().methods.insert(outcome.method);
    if (outcome.frame != kNextFrame)
        SetupManifest().jumps.insert(outcome.frame);
}

Rule CQuestion::accept(Condition condition, Outcome outcome)
{
    NoteOutcome(outcome);
    return [this, condition = std::move(condition), outcome] {
        if (condition && !condition())
            return false;
        Settle(outcome);
        return true;
    };
}

Rule CQuestion::crossOver(std::vector<Area> areas, std::shared_ptr<int> crossShown)
{
    return [areas = std::move(areas), cross = std::move(crossShown)] {
        const bool inside = std::any_of(areas.begin(), areas.end(), [](const Area& a) { return a.holdsCursor(); });
        if (inside && !*cross) {
            *cross = 1;
            ShowCross();
        } else if (!inside && *cross) {
            *cross = 0;
            ShowArrow();
        }
        return false;
    };
}

// ---- control judges -------------------------------------------------------------------------------------

template <CQuestion::ControlSlot Slot, class Control, class Hook>
void CQuestion::JudgeControl(Control* control, Hook hook, Outcome outcome, Condition also)
{
    if (!control)
        return;
    control->*hook = &CQuestion::OnControl<Slot>;
    SetControlRule(static_cast<CWnd*>(control), Slot, Judged(outcome, std::move(also)));
}

void CQuestion::judge(CButtonST* button, Outcome outcome, Condition also)
{
    JudgeControl<Click>(button, &CButtonST::m_pfnOnClick, outcome, std::move(also));
}

void CQuestion::judge(CButtonEx* button, Outcome outcome, Condition also)
{
    JudgeControl<Click>(button, &CButtonEx::m_pfnOnClick, outcome, std::move(also));
}

void CQuestion::judgeChange(CEditEx* edit, Outcome outcome, Condition also)
{
    JudgeControl<Change>(edit, &CEditEx::m_pfnOnChange, outcome, std::move(also));
}

void CQuestion::judgeEnter(CEditEx* edit, Outcome outcome, Condition also)
{
    JudgeControl<Enter>(edit, &CEditEx::m_pfnOnEnter, outcome, std::move(also));
}

void CQuestion::judgeSelChange(CComboBox_Ex* combo, Outcome outcome, Condition also)
{
    JudgeControl<SelChange>(combo, &CComboBox_Ex::m_pfnOnSelChange, outcome, std::move(also));
}

void CQuestion::judgeScroll(CScrollBarEx* bar, Outcome outcome, Condition also)
{
    JudgeControl<Scroll>(bar, &CScrollBarEx::m_pfnOnVScroll, outcome, std::move(also));
}

void CQuestion::judgeRelease(CSliderCtrlEx* slider, Outcome outcome, Condition also)
{
    JudgeControl<Release>(slider, &CSliderCtrlEx::m_pfnOnReleasedCapture, outcome, std::move(also));
}

// ---- controls -----------------------------------------------------------------------------------------------

CButtonST* CQuestion::imageButton(const std::string& stem, int x, int y)
{
    auto* button = new CButtonST;  // in the question's window list from here on
    button->Create("", kButtonStyle, CRect(x, y, 5, 5), m_pSetupWindow, 1001);
    const QImage hover = picture(stem + "_in.jpg");
    const QImage plain = picture(stem + "_out.jpg");
    button->SetImages(hover, 2, plain, 2);
    button->FitToImage();
    return button;
}

std::vector<CButtonST*> CQuestion::buttonRow(std::initializer_list<DialogButton> buttons)
{
    std::vector<CButtonST*> row;
    for (const DialogButton& button : buttons) {
        row.push_back(imageButton(button.stem, button.x, button.y));
        judge(row.back(), button.outcome);
    }
    return row;
}

QImage CQuestion::picture(const std::string& name)
{
    SetupManifest().pictures.push_back(name);
    return GetImage(name);
}

CEditEx* CQuestion::edit(const CRect& rect, const char* text, DWORD style, UINT id)
{
    auto* control = new CEditEx;
    control->Create(style, rect, m_pSetupWindow, id);
    if (text)
        control->SetWindowText(text);
    return control;
}

namespace {

// A font in the question's owned-object list: freed after the windows, which go first, so no control
// ever holds a font that is gone.
struct OwnedFont : CObject {
    CFont font;
};

}  // namespace

void CQuestion::ownFont(CWnd* control, int height)
{
    if (!control)
        return;
    auto* owned = new OwnedFont;
    RegisterOwned(owned);
    owned->font.CreateFont(height, 0, 0, 0, FW_LIGHT, 0, 0, 0, 0, 0, 0, 0, 0x20, "宋体");
    control->SetFont(&owned->font);
}

CComboBox_Ex* CQuestion::combo(const CRect& rect, std::initializer_list<const char*> items, int selection, DWORD style,
                               UINT id)
{
    return combo(rect, std::span<const char* const>(items.begin(), items.size()), selection, style, id);
}

CComboBox_Ex* CQuestion::combo(const CRect& rect, std::span<const char* const> items, int selection, DWORD style,
                               UINT id)
{
    auto* control = new CComboBox_Ex;
    control->Create(style, rect, m_pSetupWindow, id);
    for (const char* item : items)
        control->AddString(item);
    control->SetCurSel(selection);
    return control;
}

CButtonEx* CQuestion::checkBox(const CRect& rect, int checked, const char* caption)
{
    auto* control = new CButtonEx;
    control->Create(caption, kCheckBoxStyle, rect, m_pSetupWindow, 1001);
    control->SetCheck(checked);
    return control;
}

CButtonEx* CQuestion::radio(const CRect& rect, bool startsGroup, int checked, const char* caption)
{
    auto* control = new CButtonEx;
    control->Create(caption, startsGroup ? kRadioFirstStyle : kRadioStyle, rect, m_pSetupWindow, 1001);
    control->SetCheck(checked);
    return control;
}

CScrollBarEx* CQuestion::scrollBar(const CRect& rect, int maximum, int position, DWORD style, UINT id)
{
    auto* control = new CScrollBarEx;
    control->Create(style, rect, m_pSetupWindow, id);
    control->SetScrollRange(0, maximum, FALSE);
    control->SetScrollPos(position, TRUE);
    return control;
}

CSliderCtrlEx* CQuestion::slider(const CRect& rect, int minimum, int maximum, int position, UINT id)
{
    auto* control = new CSliderCtrlEx;
    control->Create(kSliderStyle, rect, m_pSetupWindow, id);
    control->SetRange(minimum, maximum, FALSE);
    control->SetPos(position);
    return control;
}

void CQuestion::blink(std::initializer_list<CButtonST*> buttons, bool alsoChildren)
{
    if (!m_pSetupWindow)
        return;
    for (CButtonST* button : buttons) {
        if (!button)
            continue;
        if (alsoChildren)
            m_pSetupWindow->m_arChildren.push_back(button);
        m_pSetupWindow->m_arBlink.push_back(button);
    }
}

// ---- components -----------------------------------------------------------------------------------------

void CQuestion::RegisterComponent(std::type_index type, void* object, GetterStyle style, Closer close)
{
    m_components.push_back({type, object, m_nSetupFrame, style, std::move(close)});
}

void CQuestion::CloseFrameComponents()
{
    const std::vector<Registered> components = m_components;
    for (const Registered& component : components)
        if (component.frame == m_nCurFrame && component.close)
            component.close();
}

void* CQuestion::FindComponent(std::type_index type) const
{
    for (auto it = m_components.rbegin(); it != m_components.rend(); ++it) {
        if (it->type != type)
            continue;
        if (it->style == GetterStyle::LastStored || it->frame == m_nCurFrame)
            return it->object;
    }
    return nullptr;
}

void CQuestion::SetupAllFrames()
{
    for (std::size_t i = 0; i < m_arFrames.size(); ++i) {
        CFrameInfo& info = *m_arFrames[i];
        if (info.m_bInited || !info.m_pFrame)
            continue;
        SetupFrame(int(i + 1));
        info.m_pFrame->MoveAttached();
        info.m_bInited = 1;
    }
}

void CQuestion::MoveSetupWindowAttached()
{
    if (m_pSetupWindow)
        m_pSetupWindow->MoveAttached();
}

// The gestures' overlays report through the same slot function.
template int CQuestion::OnControl<CQuestion::Done>(CWnd*);
