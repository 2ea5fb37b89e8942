#pragma once
// The conditions judges test before they accept an action: typed texts, check states, selections, scroll
// positions, held keys and cursor areas. Several conditions join with allOf: all must hold. A condition
// reads its control when the judge runs, so it judges the state at that moment.
#include "Area.h"

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class CButton;
class CComboBox;
class CScrollBar;
class CSliderCtrl;
class CWnd;

namespace kit {

using Condition = std::function<bool()>;

// The control's whole window text equals one of the literals, byte for byte and case-sensitively (UTF-8
// here; GBK on the original, which maps one to one for every text GBK can hold).
Condition textIs(const CWnd* control, std::initializer_list<const char*> literals);
// The same after lower-casing the ASCII letters of the text (literals are given in lower case).
Condition lowerTextIs(const CWnd* control, std::initializer_list<const char*> literals);
Condition checkIs(const CButton* box, int state);
Condition selectionIs(const CComboBox* combo, int index);
Condition scrollAtLeast(const CScrollBar* bar, int position);
Condition sliderAt(const CSliderCtrl* slider, int position);
// The key (or modifier) is down while the judge runs: GetKeyState is negative.
Condition keyHeld(int virtualKey);
Condition cursorIn(Area area);
Condition allOf(std::vector<Condition> conditions);

}  // namespace kit
