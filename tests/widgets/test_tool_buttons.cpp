// Drop-down tool buttons driven by real input: the bar button's toggle and reopen, item clicks, the clip
// organizer's five drop-downs and its second level, the effect button's panels and third level.
#include "WidgetFixture.h"

#include "ToolButtonsCascading.h"
#include "ToolButtonsPlain.h"

#include <functional>

namespace {

class ToolButtonTest : public WidgetTest {
public:
    template <class Tool>
    Tool* build(CInstanceGetter<Tool>& getter, int x, int y)
    {
        auto* tool = new Tool(m_frame, x, y);  // the question's owned object from here on
        Live<Tool>::object = tool;
        getter = &Live<Tool>::get;
        m_frame->MoveAttached();  // as the first display of the frame does
        judged().clear();
        return tool;
    }
};

TEST_F(ToolButtonTest, TheBarButtonTogglesTheDropDownBelowOrAboveTheBar)
{
    struct Case {
        const char* name;
        std::function<std::pair<CBkDialog*, CButtonST*>(ToolButtonTest&)> make;
        CPoint dropDown;  // frame point of the drop-down
    };
    const Case cases[] = {
        {"line opens below", [](ToolButtonTest& t) {
             auto* tool = t.build(g_pfnGetTbPPTLine, 497, 269);
             return std::pair(tool->m_pDropDown, tool->m_pButton);
         }, {497, 269 + 17}},
        {"tools open above", [](ToolButtonTest& t) {
             auto* tool = t.build(g_pfnGetTbPPTTool, 176, 490);
             return std::pair(tool->m_pDropDown, tool->m_pButton);
         }, {176, 490 - 218}},
        {"undo at the top edge opens below its bar", [](ToolButtonTest& t) {
             auto* tool = t.build(g_pfnGetTbPPTChexiao, 71, 4);
             return std::pair(tool->m_pDropDown, tool->m_pButton);
         }, {71, 24}},
    };
    for (const Case& c : cases) {
        auto [dropDown, button] = c.make(*this);
        EXPECT_FALSE(shown(dropDown)) << c.name;
        click(button);
        EXPECT_TRUE(shown(dropDown)) << c.name;
        EXPECT_EQ(topLeft(dropDown), onScreen(c.dropDown)) << c.name;
        hover(button);
        EXPECT_TRUE(shown(dropDown)) << c.name;
        click(button);
        EXPECT_FALSE(shown(dropDown)) << c.name;
        m_ui.moveTo({1275, 795});
    }
}

TEST_F(ToolButtonTest, ItemsCloseTheToolUnlessJudged)
{
    CTbPPTOpen* tool = build(g_pfnGetTbPPTOpen, 713, 489);
    tool->m_pItems[2]->m_pfnOnClick = &recordingJudge;
    hover(tool->m_pButton);
    EXPECT_FALSE(shown(tool->m_pDropDown));  // hovering a closed tool changes nothing
    click(tool->m_pButton);
    click(tool->m_pItems[2]);
    EXPECT_EQ(judged(), std::vector<std::string>({"judge"}));
    EXPECT_TRUE(shown(tool->m_pDropDown));
    EXPECT_EQ(tool->m_bOpen, 1);
    click(tool->m_pItems[0]);
    EXPECT_FALSE(shown(tool->m_pDropDown));
    EXPECT_EQ(tool->m_bOpen, 0);
    // The question's close: the flag cleared, then OnCloseAll.
    click(tool->m_pButton);
    tool->m_bOpen = 0;
    CTbPPTOpen::OnCloseAll(nullptr);
    EXPECT_FALSE(shown(tool->m_pDropDown));
}

TEST_F(ToolButtonTest, TheClipOrganizerSwitchesDropDownsByHoverAndOpensItsSecondLevel)
{
    CTbPPTJjglq* tool = build(g_pfnGetTbPPTJjglq, 146, 36);
    // The bar buttons stand side by side from (2, 2), each where the one before it ends.
    EXPECT_EQ(topLeft(tool->m_pButtons[0]), onScreen({148, 38}));
    EXPECT_EQ(topLeft(tool->m_pButtons[1]).x, topLeft(tool->m_pButtons[0]).x + tool->m_pButtons[0]->m_sizeIn.cx);

    click(tool->m_pButtons[2]);
    EXPECT_TRUE(shown(tool->m_pDropDown03));
    EXPECT_EQ(topLeft(tool->m_pDropDown03), onScreen({146 + 122, 36 + 22}));
    hover(tool->m_pButtons[4]);
    EXPECT_FALSE(shown(tool->m_pDropDown03));
    EXPECT_TRUE(shown(tool->m_pDropDown05));
    click(tool->m_pButtons[4]);
    EXPECT_FALSE(shown(tool->m_pDropDown05));
    EXPECT_EQ(tool->m_bOpen, 0);

    click(tool->m_pButtons[0]);
    hover(tool->m_pSubmenu01Items[1]);
    EXPECT_TRUE(shown(tool->m_pDropDown01));
    EXPECT_TRUE(shown(tool->m_pSubmenu01_02));
    // At its opener's edge (the drop-down is 154 wide), level with it.
    EXPECT_EQ(topLeft(tool->m_pSubmenu01_02), onScreen({146 + 2 + 154 - 3, 36 + 44}));
    hover(tool->m_pDropDown01Items[0]);
    EXPECT_FALSE(shown(tool->m_pSubmenu01_02));
    EXPECT_TRUE(shown(tool->m_pDropDown01));
    // Clicking the opener opens its second level as resting on it does; the tool stays open.
    click(tool->m_pDropDown01Items[1]);
    EXPECT_TRUE(shown(tool->m_pDropDown01));
    EXPECT_TRUE(shown(tool->m_pSubmenu01_02));
    EXPECT_EQ(tool->m_bOpen, 1);
    click(tool->m_pButtons[0]);
    EXPECT_FALSE(shown(tool->m_pDropDown01));
    EXPECT_FALSE(shown(tool->m_pSubmenu01_02));
    EXPECT_EQ(tool->m_bOpen, 0);
}

TEST_F(ToolButtonTest, TheEffectButtonsPanelsKeepTheDropDownOpenUntilTheThirdLevel)
{
    CTbPPTEffect* tool = build(g_pfnGetTbPPTEffect, 814, 189);
    click(tool->m_pButton);
    hover(tool->m_pItems[3]);
    hover(tool->m_pSubmenu04Items[6]);
    EXPECT_TRUE(shown(tool->m_pDropDown));
    EXPECT_TRUE(shown(tool->m_pSubmenu04));
    EXPECT_TRUE(shown(tool->m_pSubmenu04_07));
    // Left of the drop-down level with its opener, and the third level further left (04_07 is 124 wide).
    EXPECT_EQ(topLeft(tool->m_pSubmenu04), onScreen({814 - 159, 189 + 91}));
    EXPECT_EQ(topLeft(tool->m_pSubmenu04_07), onScreen({814 - 159 - 124 + 3, 189 + 234}));
    hover(tool->m_pSubmenu04Items[5]);
    EXPECT_FALSE(shown(tool->m_pSubmenu04_07));
    EXPECT_TRUE(shown(tool->m_pSubmenu04));

    // A plain item of panel 03 hides the panels and leaves the drop-down open.
    hover(tool->m_pItems[2]);
    click(tool->m_pSubmenu03Items[1]);
    EXPECT_FALSE(shown(tool->m_pSubmenu03));
    EXPECT_TRUE(shown(tool->m_pDropDown));
    EXPECT_EQ(tool->m_bOpen, 1);
    hover(tool->m_pItems[2]);
    EXPECT_TRUE(shown(tool->m_pSubmenu03));

    // Clicking an entry that opens a panel opens it, as resting on it does, and leaves the tool open.
    click(tool->m_pItems[3]);
    EXPECT_TRUE(shown(tool->m_pDropDown));
    EXPECT_TRUE(shown(tool->m_pSubmenu04));
    EXPECT_FALSE(shown(tool->m_pSubmenu03));
    EXPECT_EQ(tool->m_bOpen, 1);

    // An item of the third level closes everything.
    hover(tool->m_pItems[3]);
    hover(tool->m_pSubmenu04Items[6]);
    click(tool->m_pSubmenu04_07Items[0]);
    EXPECT_FALSE(shown(tool->m_pDropDown));
    EXPECT_FALSE(shown(tool->m_pSubmenu04));
    EXPECT_FALSE(shown(tool->m_pSubmenu04_07));
    EXPECT_EQ(tool->m_bOpen, 0);
}

TEST_F(ToolButtonTest, WithoutItsObjectTheBarButtonOpensNothing)
{
    CTbPPTMiao* tool = build(g_pfnGetTbPPTMiao, 814, 440);
    Live<CTbPPTMiao>::object = nullptr;
    click(tool->m_pButton);
    EXPECT_FALSE(shown(tool->m_pDropDown));
    EXPECT_EQ(tool->m_bOpen, 0);
}

}  // namespace
