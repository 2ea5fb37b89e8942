// A judge's condition tells what satisfies it, so that a road to the judge can be derived; a condition
// written as a bare function says nothing.
#include "Conditions.h"
#include "SlideScript.h"

#include "WinTypes.h"

#include <gtest/gtest.h>

namespace {

using kit::Want;

TEST(ConditionWants, EachConditionTellsWhatSatisfiesIt)
{
    const CWnd* edit = reinterpret_cast<const CWnd*>(0x10);
    const CWnd* box = reinterpret_cast<const CWnd*>(0x20);
    const kit::Area area = kit::range(10, 20, 30, 40);
    const Want typed { .texts = {"宏", "hong"}, .control = edit };
    const Want checked { .check = 1, .control = box };
    struct Case {
        const char* name;
        kit::Condition condition;
        Want want;
    };
    const Case cases[] {
        {"a text names its literals and its control", kit::textIs(edit, {"宏", "hong"}), typed},
        {"a check state names its box", kit::checkIs(reinterpret_cast<const CButton*>(box), 1), checked},
        {"a held key names the key", kit::keyHeld(VK_SHIFT), Want {.held = {VK_SHIFT}}},
        {"a cursor area names the area", kit::cursorIn(area), Want {.area = area}},
        {"joined conditions keep each part with its own control",
         kit::allOf({kit::textIs(edit, {"宏", "hong"}), kit::checkIs(reinterpret_cast<const CButton*>(box), 1)}),
         Want {.texts = {"宏", "hong"}, .check = 1, .control = box, .parts = {typed, checked}}},
        {"a bare function says nothing", kit::Condition([] { return true; }), Want {.opaque = true}},
        {"no condition wants nothing", kit::Condition {}, Want {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.condition.want, c.want) << c.name;
}

TEST(KeyNames, ADerivedKeyReadsBackAsTheSameKey)
{
    for (const char* name : {"Ctrl", "Shift", "Enter", "Delete", "BackSpace", "Down", "F1", "F12", "A", "7"}) {
        const int code = slidescript::keyCode(name);
        ASSERT_NE(code, 0) << name;
        EXPECT_EQ(slidescript::keyName(code), name);
    }
    EXPECT_EQ(slidescript::keyName(0), "");
}

}  // namespace
