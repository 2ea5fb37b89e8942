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
    return [control, accepted = std::vector<std::string>(literals.begin(), literals.end()), lower] {
        if (!control)
            return false;
        const std::string text = lower ? lowerAscii(control->GetWindowText()) : control->GetWindowText();
        return std::find(accepted.begin(), accepted.end(), text) != accepted.end();
    };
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
    return [box, state] { return box && box->GetCheck() == state; };
}

Condition selectionIs(const CComboBox* combo, int index)
{
    return [combo, index] { return combo && combo->GetCurSel() == index; };
}

Condition scrollAtLeast(const CScrollBar* bar, int position)
{
    return [bar, position] { return bar && bar->GetScrollPos() >= position; };
}

Condition sliderAt(const CSliderCtrl* slider, int position)
{
    return [slider, position] { return slider && slider->GetPos() == position; };
}

Condition keyHeld(int virtualKey)
{
    return [virtualKey] { return GetKeyState(virtualKey) < 0; };
}

Condition cursorIn(Area area)
{
    return [area] { return area.holdsCursor(); };
}

Condition allOf(std::vector<Condition> conditions)
{
    return [conditions = std::move(conditions)] {
        return std::all_of(conditions.begin(), conditions.end(), [](const Condition& c) { return !c || c(); });
    };
}

}  // namespace kit
