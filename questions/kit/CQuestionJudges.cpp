// The rule tables of a frame and the judges a question declares on them: frame events, hot spots, areas,
// keys, quick clicks and the controls' own slots.
#include "CQuestion.h"

#include "ButtonEx.h"
#include "BkDialog.h"
#include "ButtonST.h"
#include "ComboBox_Ex.h"
#include "EditEx.h"
#include "Input.h"
#include "ScrollBarEx.h"
#include "SliderCtrlEx.h"

#include <algorithm>

using namespace kit;

// ---- rule tables ----------------------------------------------------------------------------------------

void CQuestion::AddRule(Event event, Rule rule)
{
    // The entries are matched to Event by position, so a new event needs its act inserted at the
    // same place, or its rules are noted under the wrong act.
    static constexpr Act kActOf[kEventCount] { Act::LeftDown, Act::LeftUp, Act::DoubleClick, Act::RightDown,
                                               Act::RightUp, Act::Hover, Act::Clicks };
    // Rules made by hotSpot or accept noted their judges before the event was known; this fills in
    // the act of every one still unknown in the frame. It reads rule.opening, so it must come
    // before the move below.
    AssignPending(kActOf[event], nullptr, rule.opening);
    m_frameRules[m_nSetupFrame][event].push_back(std::make_shared<Rule>(std::move(rule)));
}

void CQuestion::onLeftDown(Rule rule) { AddRule(LeftDown, std::move(rule)); }
void CQuestion::onLeftUp(Rule rule) { AddRule(LeftUp, std::move(rule)); }
void CQuestion::onDoubleClick(Rule rule) { AddRule(DoubleClick, std::move(rule)); }
void CQuestion::onRightDown(Rule rule) { AddRule(RightDown, std::move(rule)); }
void CQuestion::onRightUp(Rule rule) { AddRule(RightUp, std::move(rule)); }

void CQuestion::onMouseMove(Rule rule)
{
    // The hook goes on the window only once a frame has a rule for moves. Without a set-up window
    // the rule is still filed.
    if (m_pSetupWindow)
        m_pSetupWindow->m_pfnOnMouseMove = &CQuestion::OnFrameMouseMove;
    AddRule(MouseMove, std::move(rule));
}

void CQuestion::onKey(int vk, int modifier, Outcome outcome, Condition also)
{
    // The act is given here, so a later AssignPending passes this judge over. The want is copied
    // before the condition is moved into the key judges.
    NoteOutcome(outcome, {.act = Act::Key, .key = vk, .modifier = modifier, .want = also.want});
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
    // An empty condition counts as holding, so this rule settles as soon as it is run for a Clicks
    // event.
    AddRule(Clicks, accept({}, std::move(outcome)));
    // The last judge is the one accept has just noted, because AddRule appends none of its own;
    // nothing that notes a judge may come between the two lines.
    m_manifest.judges[m_nSetupFrame].back().count = clicks;
}

void CQuestion::doubleClickMode()
{
    if (m_pSetupWindow)
        m_pSetupWindow->m_bDblClickMode = 1;
}

void CQuestion::SetControlRule(const void* control, ControlSlot slot, Rule rule)
{
    // Unlike frame rules, which add up, a second rule for the same control and slot replaces the
    // first. The key is a bare address, so callers cast to CWnd* first to get the same one for
    // every control class.
    m_controlRules[{control, slot}] = std::make_shared<Rule>(std::move(rule));
}

Rule CQuestion::Accepting(Condition condition, Outcome outcome)
{
    // The condition is tested at each run, not at set-up, and nothing is settled when it fails.
    // The rule holds a pointer to the question, so it must not outlive it.
    return [this, condition = std::move(condition), outcome] {
        if (condition && !condition())
            return false;
        Settle(outcome);
        return true;
    };
}

// ---- frame rules ----------------------------------------------------------------------------------------

Rule CQuestion::hotSpot(int figure, int method, int advance)
{
    SetupManifest().figures.insert(figure);
    SetupManifest().methods.insert(method);
    // An advance of 1 is the normal step and no jump. Set up in frame 4, an advance of 3 records a
    // jump to 7, while 1 leaves kNextFrame.
    if (advance != 1)
        SetupManifest().jumps.insert(m_nSetupFrame + advance);
    m_manifest.judges[m_nSetupFrame].push_back(
        {.figure = figure, .method = method, .jump = advance != 1 ? m_nSetupFrame + advance : kNextFrame});
    return [this, figure, method, advance] { return ClickInFigure(advance, figure, method) != 0; };
}

void CQuestion::onPlaceholderBorder(int method)
{
    constexpr int kEdges = 4;
    // Four separate rules with the same method, one for each of the figures 0 to 3.
    for (int edge = 0; edge < kEdges; ++edge)
        onLeftDown(hotSpot(edge, method));
}

Rule CQuestion::closeOnClick(std::initializer_list<Closer> closers)
{
    // The closers are copied into a vector because the initializer list's array is gone by the
    // time a click runs the rule.
    return [closers = std::vector<Closer>(closers)] {
        for (const Closer& closer : closers)
            if (closer)
                closer();
        return false;
    };
}

Rule CQuestion::areaClick(Area area, Outcome outcome, Condition also)
{
    // The cursor is tested first, so the extra condition runs only for a press inside the area; an
    // empty one changes nothing.
    return accept(allOf({cursorIn(area), std::move(also)}), outcome);
}

Rule CQuestion::accept(Condition condition, Outcome outcome)
{
    // The want is read here, before the condition is moved into the rule.
    NoteOutcome(outcome, {.area = askedArea(condition.want), .want = condition.want});
    return Accepting(std::move(condition), outcome);
}

Rule CQuestion::rightPressCarriedOn(Rule rule)
{
    return [this, rule = std::move(rule)] {
        const int frame = m_nCurFrame;
        if (!rule())
            return false;
        // If the rule moved the question from frame 3 to 4, the same press is dispatched again
        // with frame 4 shown. A rule that left the frame as it was, or a question no longer
        // current, gets no second dispatch.
        if (Current() == this && m_nCurFrame != frame)
            Dispatch(RightDown);
        return true;
    };
}

Rule CQuestion::crossOver(std::vector<Area> areas, std::shared_ptr<int> crossShown)
{
    // The flag is shared, so it lasts between moves and must not be null. Entering an area turns 0
    // into 1 and shows the cross once, further moves inside do nothing, and leaving sets it back
    // to 0 with the arrow.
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
    // A missing control leaves no trace: no judge in the manifest, no hook and no rule.
    if (!control)
        return;
    // Indexed by slot, so the order must follow ControlSlot.
    static constexpr Act kActOf[] { Act::LeftDown, Act::Type, Act::Key, Act::Choose, Act::Scroll, Act::Slide };
    Satisfier satisfier { .act = kActOf[Slot], .window = control, .want = also.want };
    if constexpr (Slot == Enter)
        satisfier.key = VK_RETURN;
    NoteOutcome(outcome, std::move(satisfier));
    // The hook is a plain function that carries no outcome or condition, so these go into the rule
    // table under the control and slot.
    control->*hook = &CQuestion::OnControl<Slot>;
    // A control reports only for its own frame: a scroll bar whose press moved the question on still reports
    // the release (and a held press repeats) after its frame is gone, which must not judge the frame shown now.
    SetControlRule(static_cast<CWnd*>(control), Slot,
                   [this, frame = m_nSetupFrame, accepting = Accepting(std::move(also), outcome)] {
                       return m_nCurFrame == frame && accepting();
                   });
}

void CQuestion::judge(CButtonST* button, Outcome outcome, Condition also)
{
    JudgeControl<Click>(button, &CButtonST::m_pfnOnClick, outcome, std::move(also));
}

void CQuestion::judge(CButtonEx* button, Outcome outcome, Condition also)
{
    JudgeControl<Click>(button, &CButtonEx::m_pfnOnClick, outcome, std::move(also));
}

void CQuestion::whenClicked(CButtonEx* button, std::function<void()> act)
{
    if (!button)
        return;
    button->m_pfnOnClick = &CQuestion::OnControl<Click>;
    // This takes the same Click slot as judge, so whichever is called last for a button wins. It
    // notes nothing in the manifest and returns false, as the act is not an answer.
    SetControlRule(static_cast<CWnd*>(button), Click, [this, frame = m_nSetupFrame, act = std::move(act)] {
        if (m_nCurFrame == frame)
            act();
        return false;
    });
}

void CQuestion::judgeChange(CEditEx* edit, Outcome outcome, Condition also)
{
    JudgeControl<Change>(edit, &CEditEx::m_pfnOnChange, outcome, std::move(also));
}

void CQuestion::judgeEnter(CEditEx* edit, Outcome outcome, Condition also)
{
    // The condition is copied, not moved, because the key judge below needs it too. That judge is
    // pushed directly instead of through onKey, which would note the outcome a second time.
    JudgeControl<Enter>(edit, &CEditEx::m_pfnOnEnter, outcome, also);
    // A frame swallows the Enter key before its edits see it; the key hook still sees it, so the judge also
    // stands there for the edit that has the focus.
    if (edit)
        m_keyJudges[m_nSetupFrame].push_back(
            {VK_RETURN, 0, outcome, allOf({Condition([edit] { return CWnd::GetFocus() == edit; }), std::move(also)})});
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
