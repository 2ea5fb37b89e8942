// A judge's condition tells what satisfies it, so that a road to the judge can be derived; a condition
// written as a bare function says nothing.
#include "Conditions.h"
#include "Messages.h"
#include "SlideScript.h"

#include "WinTypes.h"

#include <gtest/gtest.h>

namespace {

using kit::Want;

// Each row of the table pairs a built condition with the Want it should carry. The test reads only
// the condition's want and never evaluates the condition, so no window has to exist.
TEST(ConditionWants, EachConditionTellsWhatSatisfiesIt)
{
    // These made-up addresses serve only as identities to compare. No object lives there, so
    // nothing reached from this test may dereference them.
    const CWnd* edit = reinterpret_cast<const CWnd*>(0x10);
    const CWnd* box = reinterpret_cast<const CWnd*>(0x20);
    const kit::Area area = kit::range(10, 20, 30, 40);
    // These two wants are expected both alone and as parts of joins, so a join must carry over its
    // parts' wants, controls included, unchanged.
    const Want typed { .texts = {"宏", "hong"}, .control = edit };
    const Want checked { .check = 1, .control = box };
    struct Case {
        const char* name;
        kit::Condition condition;
        Want want;
    };
    // The rows for joins fix how wants combine. Empty conditions drop out and inner joins are
    // flattened: {none, {text, area}, check} gives the three parts text, area, check. If one
    // condition is left, its want stands without a parts list. A bare function marks its own part
    // opaque and the whole join too, while the known part stays readable.
    const Case cases[] {
        {"a text names its literals and its control", kit::textIs(edit, {"宏", "hong"}), typed},
        {"a check state names its box", kit::checkIs(reinterpret_cast<const CButton*>(box), 1), checked},
        {"a scroll position names its bar", kit::scrollAtLeast(reinterpret_cast<const CScrollBar*>(box), 15),
         Want {.scroll = 15, .control = box}},
        {"a slider position names its slider", kit::sliderAt(reinterpret_cast<const CSliderCtrl*>(box), 5),
         Want {.slider = 5, .control = box}},
        {"a held key names the key", kit::keyHeld(VK_SHIFT), Want {.held = {VK_SHIFT}}},
        {"a cursor area names the area", kit::cursorIn(area), Want {.area = area}},
        {"a text in any letter case says so", kit::lowerTextIs(edit, {"e:\\"}),
         Want {.texts = {"e:\\"}, .anyCase = true, .control = edit}},
        {"joined conditions keep each part with its own control",
         kit::allOf({kit::textIs(edit, {"宏", "hong"}), kit::checkIs(reinterpret_cast<const CButton*>(box), 1)}),
         Want {.parts = {typed, checked}}},
        {"two texts joined keep both", kit::allOf({kit::textIs(edit, {"宏", "hong"}), kit::textIs(box, {"6"})}),
         Want {.parts = {typed, Want {.texts = {"6"}, .control = box}}}},
        {"a join inside a join gives its parts; no condition is left out",
         kit::allOf({kit::Condition {}, kit::allOf({kit::textIs(edit, {"宏", "hong"}), kit::cursorIn(area)}),
                     kit::checkIs(reinterpret_cast<const CButton*>(box), 1)}),
         Want {.parts = {typed, Want {.area = area}, checked}}},
        {"a join of one condition is that condition", kit::allOf({kit::cursorIn(area), kit::Condition {}}), Want {.area = area}},
        {"alternatives keep each one",
         kit::anyOf({kit::textIs(edit, {"宏", "hong"}), kit::checkIs(reinterpret_cast<const CButton*>(box), 1)}),
         Want {.parts = {typed, checked}, .either = true}},
        {"a join with a bare function says nothing of that part",
         kit::allOf({kit::textIs(edit, {"宏", "hong"}), kit::Condition([] { return true; })}),
         Want {.parts = {typed, Want {.opaque = true}}, .opaque = true}},
        {"a bare function says nothing", kit::Condition([] { return true; }), Want {.opaque = true}},
        {"no condition wants nothing", kit::Condition {}, Want {}},
    };
    // EXPECT_EQ lets the remaining rows run after a mismatch, and the row's name tells which one
    // failed.
    for (const Case& c : cases)
        EXPECT_EQ(c.condition.want, c.want) << c.name;
}

// A road satisfies every condition of a join and the first of alternatives; what it asks of the judged
// control itself is found among them, whichever comes last.
TEST(ConditionWants, ALearnerIsAskedEveryJoinedConditionAndTheFirstAlternative)
{
    const CWnd* edit = reinterpret_cast<const CWnd*>(0x10);
    const auto* box = reinterpret_cast<const CButton*>(0x20);
    const auto* bar = reinterpret_cast<const CScrollBar*>(0x30);
    const kit::Area area = kit::openLeftTop(25, 172, 151, 204);
    // The bar appears twice: in the second alternative, which is passed over, and as the control
    // of the last text. Only that text may be asked of it, so scroll 10 must not turn up below.
    const kit::Condition condition = kit::allOf({kit::textIs(edit, {"3952"}), kit::cursorIn(area),
                                                 kit::anyOf({kit::checkIs(box, 1), kit::scrollAtLeast(bar, 10)}),
                                                 kit::textIs(reinterpret_cast<const CWnd*>(bar), {"pjxw"})});
    // asked() yields pointers, so the wants are copied out to be compared by value instead of by
    // address.
    std::vector<Want> asked;
    for (const Want* single : kit::asked(condition.want))
        asked.push_back(*single);
    // The order counts: wants come in the order the join lists them, with the chosen alternative
    // in its group's place.
    const std::vector<Want> expected {Want {.texts = {"3952"}, .control = edit}, Want {.area = area},
                                      Want {.check = 1, .control = box},
                                      Want {.texts = {"pjxw"}, .control = reinterpret_cast<const CWnd*>(bar)}};
    EXPECT_EQ(asked, expected);
    // The assertion ends the test here if nothing is found, before the next line dereferences the
    // result.
    ASSERT_NE(kit::askedOf(condition.want, edit), nullptr);
    EXPECT_EQ(kit::askedOf(condition.want, edit)->texts, std::vector<std::string> {"3952"});
    EXPECT_EQ(kit::askedOf(condition.want, box)->check, 1);
    // The area's want names no control, yet a null control must not match it; askedArea finds it
    // instead.
    EXPECT_EQ(kit::askedOf(condition.want, nullptr), nullptr);
    EXPECT_EQ(kit::askedArea(condition.want), area);
}

TEST(KeyNames, ADerivedKeyReadsBackAsTheSameKey)
{
    // The names must be spelled exactly as keyName returns them, since the trip goes from name to
    // code and back.
    for (const char* name : {"Ctrl", "Shift", "Enter", "Delete", "BackSpace", "Down", "F1", "F12", "A", "7"}) {
        const int code = slidescript::keyCode(name);
        // Code 0 stands for no key, so a name yielding it stops the test before the comparison.
        ASSERT_NE(code, 0) << name;
        EXPECT_EQ(slidescript::keyName(code), name);
    }
    EXPECT_EQ(slidescript::keyName(0), "");
}

}  // namespace
