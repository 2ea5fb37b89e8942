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
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; });
    return text;
}

Condition textAmong(const CWnd* control, std::initializer_list<const char*> literals, bool lower)
{
    std::vector<std::string> accepted(literals.begin(), literals.end());
    Want want { .texts = accepted, .control = control };
    return Condition([control, accepted = std::move(accepted), lower] {
        if (!control)
            return false;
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
    return Condition([bar, position] { return bar && bar->GetScrollPos() >= position; }, Want { .scroll = position, .control = bar });
}

Condition sliderAt(const CSliderCtrl* slider, int position)
{
    return Condition([slider, position] { return slider && slider->GetPos() == position; }, Want { .slider = position, .control = slider });
}

Condition keyHeld(int virtualKey)
{
    return Condition([virtualKey] { return GetKeyState(virtualKey) < 0; }, Want { .held = {virtualKey} });
}

Condition cursorIn(Area area)
{
    return Condition([area] { return area.holdsCursor(); }, Want { .area = area });
}

// The wants of every part, each field from the part that states it.
static Want wantsOfAll(const std::vector<Condition>& conditions)
{
    Want all;
    for (const Condition& part : conditions) {
        const Want& want = part.want;
        if (!want.texts.empty())
            all.texts = want.texts;
        const std::pair<int*, int> fields[] { {&all.selection, want.selection}, {&all.check, want.check},
                                               {&all.scroll, want.scroll}, {&all.slider, want.slider} };
        for (const auto& [field, given] : fields)
            if (given >= 0)
                *field = given;
        all.held.insert(all.held.end(), want.held.begin(), want.held.end());
        if (want.area)
            all.area = want.area;
        if (want.control)
            all.control = want.control;
        all.opaque = all.opaque || want.opaque;
        if (want.parts.empty())
            all.parts.push_back(want);
        else
            all.parts.insert(all.parts.end(), want.parts.begin(), want.parts.end());
    }
    return all;
}

Condition allOf(std::vector<Condition> conditions)
{
    Want want = wantsOfAll(conditions);
    return Condition([conditions = std::move(conditions)] {
        return std::all_of(conditions.begin(), conditions.end(), [](const Condition& c) { return !c || c(); });
    }, std::move(want));
}

}  // namespace kit

namespace kit {

Condition anyOf(std::vector<Condition> conditions)
{
    // Satisfying the first is one way a learner makes the whole hold.
    Want want = conditions.empty() ? Want {} : conditions.front().want;
    return Condition([conditions = std::move(conditions)] {
        return std::any_of(conditions.begin(), conditions.end(), [](const Condition& c) { return c && c(); });
    }, std::move(want));
}

}  // namespace kit
