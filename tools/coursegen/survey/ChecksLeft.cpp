/*
 * Brings a frame's check boxes and radio buttons to the state its method 1 judges ask for, and
 * puts them back when the object goes out of scope. firstWayWants gathers the conditions,
 * checksAsked narrows them to live buttons, and the constructor notes what a button holds before
 * changing it, which is what the destructor restores from. The object keeps bare pointers, so the
 * buttons must outlive it.
 */
#include "ChecksLeft.h"

#include "CButton.h"

#include <algorithm>

namespace coursegen {

namespace {

bool isRadio(const CButton& button)
{
    const UINT type = button.GetButtonStyle() & BS_TYPEMASK;
    return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

}  // namespace

std::vector<std::pair<const kit::Satisfier*, const kit::Want*>> firstWayWants(const kit::Manifest& manifest, int frame)
{
    std::vector<std::pair<const kit::Satisfier*, const kit::Want*>> wants;
    if (const auto judges = manifest.judges.find(frame); judges != manifest.judges.end())
        for (const kit::Satisfier& judge : judges->second)
            if (judge.method == 1)
                for (const kit::Want* want : kit::asked(judge.want))
                    wants.emplace_back(&judge, want);
    return wants;
}

std::vector<std::pair<CButton*, int>> checksAsked(const kit::Manifest& manifest, int frame)
{
    std::vector<std::pair<CButton*, int>> checks;
    for (const auto& [judge, want] : firstWayWants(manifest, frame)) {
        // A negative check or a missing control means the condition asks nothing of a button.
        if (want->check < 0 || !want->control)
            continue;
        // The manifest keeps its controls read-only; the live window is found again by its handle.
        auto* button = dynamic_cast<CButton*>(CWnd::FromHandle(want->control->GetSafeHwnd()));
        // The first condition for a button stands; a later one asking another state is dropped.
        if (button && std::none_of(checks.begin(), checks.end(), [&](const auto& set) { return set.first == button; }))
            checks.emplace_back(button, want->check);
    }
    return checks;
}

ChecksLeft::ChecksLeft(const kit::Manifest& manifest, int frame)
{
    // Keeps the first reading alone: a radio button cleared as a neighbour and later set itself
    // must go back to what it held at the start.
    const auto hold = [this](CButton* button) {
        if (std::none_of(m_held.begin(), m_held.end(), [&](const auto& held) { return held.first == button; }))
            m_held.emplace_back(button, button->GetCheck());
    };
    for (const auto& [button, state] : checksAsked(manifest, frame)) {
        hold(button);
        if (state == BST_CHECKED && isRadio(*button))
            for (CButton* other : button->RadioGroup())
                if (other != button) {
                    hold(other);
                    other->SetCheck(BST_UNCHECKED);
                }
        button->SetCheck(state);
    }
}

ChecksLeft::~ChecksLeft()
{
    for (const auto& [button, state] : m_held)
        button->SetCheck(state);
}

}  // namespace coursegen
