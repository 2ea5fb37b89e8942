#pragma once
// The conditions judges test before they accept an action: typed texts, check states, selections, scroll
// positions, held keys and cursor areas. Several conditions join with allOf (all must hold) or anyOf (one
// must). A condition reads its control when the judge runs, so it judges the state at that moment.
#include "Area.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <type_traits>
#include <string>
#include <vector>

class CButton;
class CComboBox;
class CScrollBar;
class CSliderCtrl;
class CWnd;

namespace kit {

// What makes a condition hold, as far as its maker knows it: what a learner types, selects, checks or
// holds down, and where the cursor must be. A condition written as a bare function says nothing
// (`opaque`): no road to its judge and no demonstration through it can be derived.
//
// A single condition states its own fields; joined conditions state nothing themselves but keep each
// condition whole in `parts` (allOf), or each alternative (anyOf, `either`), so that every control and
// what it must hold stays known.
struct Want {
    std::vector<std::string> texts {};  // any one of them, typed into `control`
    bool anyCase { false };             // the texts compared after lower-casing the ASCII letters typed
    int selection { -1 };
    int check { -1 };
    int scroll { -1 };
    int slider { -1 };
    std::vector<int> held {};           // keys down while the judge runs
    std::optional<Area> area {};        // where the cursor stands
    const CWnd* control { nullptr };    // the control whose text, selection or check it reads
    std::vector<Want> parts {};         // the conditions joined
    bool either { false };              // one of the parts must hold (anyOf), not all of them
    int openedBy { -1 };                // the frame's menu opening that must have brought the judged window up
    bool opaque { false };              // it, or a part a learner is asked for, says nothing

    bool operator==(const Want&) const = default;
};

// The single conditions a learner makes hold to satisfy the want, in order: every part of a join, the
// first of alternatives; the want itself when it joins nothing.
std::vector<const Want*> asked(const Want& want);
// What the want asks of the control (its texts, selection, check, position); none when it asks nothing of it.
const Want* askedOf(const Want& want, const CWnd* control);
// The first cursor area the want asks for.
std::optional<Area> askedArea(const Want& want);

struct Condition : std::function<bool()> {
    Condition() = default;
    Condition(std::nullptr_t) {}
    template <class F>
        requires(std::is_invocable_r_v<bool, F&> && !std::is_same_v<std::decay_t<F>, Condition>)
    Condition(F test) : std::function<bool()>(std::move(test)), want { .opaque = true }
    {
    }
    Condition(std::function<bool()> test, Want wanted) : std::function<bool()>(std::move(test)), want(std::move(wanted)) {}

    Want want {};
};

// The control's whole window text equals one of the literals, byte for byte and case-sensitively (UTF-8
// here; GBK in the course files, which maps one to one for every text GBK can hold).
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
// One of the conditions holds (what is known of the first is what a learner is asked for).
Condition anyOf(std::vector<Condition> conditions);

}  // namespace kit
