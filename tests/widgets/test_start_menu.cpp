// The Start menu driven by real input: the Start button's toggle, the cascades' chains by hover, closing,
// cascades built lazily or beforehand by the question, and what a question gave the entries.
#include "WidgetFixture.h"

#include "TbXPSMenu.h"

namespace {

// Drives one Start menu per test with real clicks and hovers, then compares the keys of the
// cascades on screen with the expected chain. Keys such as prog_05 carry the one-based number of
// their opener, so m_pItems_prog[4] opens prog_05.
class StartMenuTest : public WidgetTest {
protected:
    // The constructor empties g_pfnGetTbXPSMenu, so the getter is set after the object exists; set
    // earlier it would be lost and a click on the Start button would open nothing.
    CTbXPSMenu* build()
    {
        auto* menu = new CTbXPSMenu(m_frame, 0, 0);  // the question's owned object from here on
        Live<CTbXPSMenu>::object = menu;
        g_pfnGetTbXPSMenu = &Live<CTbXPSMenu>::get;
        m_frame->MoveAttached();
        return menu;
    }

    // Asks each cascade's panel whether it is shown and returns the keys in the order of the
    // Cascades() table, not in the order of opening. An empty list says nothing about the Start
    // panel, which the tests check separately.
    std::vector<std::string> openCascades(CTbXPSMenu& menu) const
    {
        std::vector<std::string> open;
        for (const startmenu::Cascade& cascade : startmenu::Cascades())
            if (shown(*menu.PanelWord(cascade.key)))
                open.push_back(cascade.key);
        return open;
    }
};

using Keys = std::vector<std::string>;

TEST_F(StartMenuTest, TheStartButtonTogglesTheStartPanelAboveTheTaskBar)
{
    CTbXPSMenu* menu = build();
    EXPECT_EQ(topLeft(menu->m_pStartButton), onScreen({0, 570}));
    EXPECT_FALSE(shown(menu->m_pStartPanel));
    click(menu->m_pStartButton);
    ASSERT_TRUE(shown(menu->m_pStartPanel));
    CRect panel;
    menu->m_pStartPanel->GetWindowRect(&panel);
    // The Start button's top edge is at frame y 570, and the panel's bottom edge must meet it.
    EXPECT_EQ(panel.bottom, onScreen({0, 570}).y);
    hover(menu->m_pStartItems[6]);
    EXPECT_EQ(openCascades(*menu), Keys({"prog"}));
    click(menu->m_pStartButton);
    EXPECT_FALSE(shown(menu->m_pStartPanel));
    EXPECT_EQ(openCascades(*menu), Keys());
    click(menu->m_pStartButton);
    EXPECT_TRUE(shown(menu->m_pStartPanel));
    // The prog cascade that was open before the toggle must not come back with the panel.
    EXPECT_EQ(openCascades(*menu), Keys());
}

TEST_F(StartMenuTest, HoveringOpensChainsAndClosesTheOtherCascades)
{
    CTbXPSMenu* menu = build();
    click(menu->m_pStartButton);
    hover(menu->m_pStartItems[6]);
    EXPECT_EQ(topLeft(menu->m_pPanel_prog), onScreen({173, 112}));
    hover(menu->m_pItems_prog[4]);
    EXPECT_EQ(openCascades(*menu), Keys({"prog", "prog_05"}));
    EXPECT_EQ(topLeft(menu->m_pPanel_prog_05), onScreen({361, 213}));
    // Entry 1 of prog closes prog_05 but must leave prog, the cascade it lies in, open.
    hover(menu->m_pItems_prog[0]);
    EXPECT_EQ(openCascades(*menu), Keys({"prog"}));
    hover(menu->m_pItems_prog[5]);
    hover(menu->m_pItems_prog_06[1]);
    EXPECT_EQ(openCascades(*menu), Keys({"prog", "prog_06", "prog_06_02"}));
    EXPECT_EQ(topLeft(menu->m_pPanel_prog_06_02), onScreen({525, 248}));
    // The program cascades lie over the Start panel's right column, as on the real desktop: the pointer
    // reaches entry 9 once they are closed.
    hover(menu->m_pStartItems[0]);
    EXPECT_EQ(openCascades(*menu), Keys());
    EXPECT_TRUE(shown(menu->m_pStartPanel));
    hover(menu->m_pStartItems[8]);
    EXPECT_EQ(openCascades(*menu), Keys({"smenu_09"}));
    hover(menu->m_pStartItems[6]);
    EXPECT_EQ(openCascades(*menu), Keys({"prog"}));
}

TEST_F(StartMenuTest, AnEntryThatOpensNothingClosesEverythingButTheStartButton)
{
    CTbXPSMenu* menu = build();
    click(menu->m_pStartButton);
    hover(menu->m_pStartItems[6]);
    hover(menu->m_pItems_prog[4]);
    click(menu->m_pItems_prog_05[0]);
    EXPECT_FALSE(shown(menu->m_pStartPanel));
    EXPECT_EQ(openCascades(*menu), Keys());
    EXPECT_TRUE(shown(menu->m_pStartButton));
}

TEST_F(StartMenuTest, TheQuestionsPathKeepsWhatItGaveTheEntriesAcrossCloseAndReopen)
{
    CTbXPSMenu* menu = build();
    // Building ahead creates the panels without showing them, so a handler can be set before the
    // first opening. prog05 is kept to prove that the hovers below show this same panel instead of
    // making another, which would lose the handler.
    menu->BuildPanel_prog();
    menu->BuildPanel_prog_05();
    CBkDialog* prog05 = menu->m_pPanel_prog_05;
    EXPECT_FALSE(shown(prog05));
    menu->m_pItems_prog_05[3]->m_pfnOnClick = [](CButtonST*) {
        judged().push_back("judge");
        return 0;
    };
    judged().clear();
    // The second round proves that closing only hides the panel: one click per round gives two
    // judge entries.
    for (int round = 0; round < 2; ++round) {
        click(menu->m_pStartButton);
        hover(menu->m_pStartItems[6]);
        hover(menu->m_pItems_prog[4]);
        EXPECT_EQ(menu->m_pPanel_prog_05, prog05);
        click(menu->m_pItems_prog_05[3]);
        CTbXPSMenu::OnCloseAll(nullptr);
        EXPECT_FALSE(shown(prog05));
    }
    EXPECT_EQ(judged(), std::vector<std::string>({"judge", "judge"}));
}

TEST_F(StartMenuTest, TheConstructorEmptiesTheGetterAndWithoutAnObjectNothingOpens)
{
    // A filled getter beforehand makes the next check show that the constructor itself clears it.
    g_pfnGetTbXPSMenu = &Live<CTbXPSMenu>::get;
    auto* menu = new CTbXPSMenu(m_frame, 0, 0);
    EXPECT_FALSE(g_pfnGetTbXPSMenu);
    click(menu->m_pStartButton);
    EXPECT_FALSE(shown(menu->m_pStartPanel));
}

}  // namespace
