/*
 * Builds the conditions that judges test, each pairing a test run later with a Want that states
 * what would make it hold. The tests keep pointers to their controls and read them at each run, so
 * a control must outlive its conditions, and a null one makes the test fail. Joining conditions
 * combines both halves: the tests run in order and stop early, while the wants merge into a tree.
 * The asked functions walk that tree to find what a learner has to do.
 */
#include "Conditions.h"

#include "CButton.h"
#include "CComboBox.h"
#include "CScrollBar.h"
#include "CSliderCtrl.h"
#include "CWnd.h"
#include "Input.h"

#include <algorithm>

namespace kit {

namespace {

std::string lowerAscii(std::string text)
{
    // Only the bytes A to Z change, so the bytes of multi-byte characters stay as they are.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return text;
}

Condition textAmong(const CWnd* control, std::initializer_list<const char*> literals, bool lower)
{
    std::vector<std::string> accepted(literals.begin(), literals.end());
    // The want takes its own copy of the texts before the test below moves them away.
    Want want { .texts = accepted, .anyCase = lower, .control = control };
    return Condition([control, accepted = std::move(accepted), lower] {
        if (!control)
            return false;
        // Only the control's text is lowered. With lower set, a typed "ARIAL" matches the literal
        // "arial", but a literal "Arial" could never match.
        const std::string text = lower ? lowerAscii(control->GetWindowText()) : control->GetWindowText();
        return std::find(accepted.begin(), accepted.end(), text) != accepted.end();
    }, std::move(want));
}

}  // namespace

Condition textIs(const CWnd* control, std::initializer_list<const char*> literals)
{
    return textAmong(control, literals, false);
}

Condition lowerTextIs(const CWnd* control, std::initializer_list<const char*> literals)
{
    return textAmong(control, literals, true);
}

Condition checkIs(const CButton* box, int state)
{
    return Condition([box, state] { return box && box->GetCheck() == state; }, Want { .check = state, .control = box });
}

Condition selectionIs(const CComboBox* combo, int index)
{
    return Condition([combo, index] { return combo && combo->GetCurSel() == index; }, Want { .selection = index, .control = combo });
}

Condition scrollAtLeast(const CScrollBar* bar, int position)
{
    // Any position at or past the mark holds: for 40, both 40 and 55 pass.
    return Condition([bar, position] { return bar && bar->GetScrollPos() >= position; }, Want { .scroll = position, .control = bar });
}

Condition sliderAt(const CSliderCtrl* slider, int position)
{
    return Condition([slider, position] { return slider && slider->GetPos() == position; }, Want { .slider = position, .control = slider });
}

Condition keyHeld(int virtualKey)
{
    // The high bit, which makes the value negative, means the key is down. A toggled but released
    // key such as Caps Lock gives 1 and does not count.
    return Condition([virtualKey] { return GetKeyState(virtualKey) < 0; }, Want { .held = {virtualKey} });
}

Condition cursorIn(Area area)
{
    return Condition([area] { return area.holdsCursor(); }, Want { .area = area });
}

// The wants of the parts, each kept whole: a part that joins the same way gives its own parts, one that
// states nothing is left out, and a join of a single part is that part.
static Want joined(const std::vector<Condition>& conditions, bool either)
{
    Want all { .either = either };
    for (const Condition& part : conditions) {
        const Want& want = part.want;
        // An empty condition has a default want and adds no part.
        if (want == Want {})
            continue;
        // A join of the same kind is flattened: a joined by allOf with allOf(b, c) gives the parts
        // a, b, c. An anyOf inside an allOf stays one part, or its alternatives would all be
        // demanded.
        if (!want.parts.empty() && want.either == either)
            all.parts.insert(all.parts.end(), want.parts.begin(), want.parts.end());
        else
            all.parts.push_back(want);
    }
    if (all.parts.size() == 1)
        return all.parts.front();
    // Only the parts a learner is asked for count, so a bare function as the second alternative of
    // anyOf does not make the join opaque, but as the first it does.
    const std::vector<const Want*> learnt = asked(all);
    all.opaque = std::any_of(learnt.begin(), learnt.end(), [](const Want* want) { return want->opaque; });
    return all;
}

Condition allOf(std::vector<Condition> conditions)
{
    Want want = joined(conditions, false);
    return Condition([conditions = std::move(conditions)] {
        // Empty conditions pass, so allOf of nothing holds.
        return std::all_of(conditions.begin(), conditions.end(), [](const Condition& c) { return !c || c(); });
    }, std::move(want));
}

Condition anyOf(std::vector<Condition> conditions)
{
    Want want = joined(conditions, true);
    return Condition([conditions = std::move(conditions)] {
        // Here an empty condition fails instead, so anyOf of nothing never holds.
        return std::any_of(conditions.begin(), conditions.end(), [](const Condition& c) { return c && c(); });
    }, std::move(want));
}

std::vector<const Want*> asked(const Want& want)
{
    // The pointers refer into the argument, which must stay alive and unchanged while they are
    // used.
    if (want.parts.empty())
        return {&want};
    std::vector<const Want*> single;
    for (const Want& part : want.parts) {
        const std::vector<const Want*> inner = asked(part);
        single.insert(single.end(), inner.begin(), inner.end());
        if (want.either)
            break;  // satisfying the first is one way a learner makes the whole hold
    }
    return single;
}

const Want* askedOf(const Want& want, const CWnd* control)
{
    if (!control)
        return nullptr;
    for (const Want* single : asked(want))
        if (single->control == control)
            return single;
    return nullptr;
}

std::optional<Area> askedArea(const Want& want)
{
    for (const Want* single : asked(want))
        if (single->area)
            return single->area;
    return std::nullopt;
}

}  // namespace kit
