// The drawing, SmartArt and the two unused contexts' tool tabs driven with real input: the tab buttons,
// the drop-downs their items open by click, the sub-menus that open while the pointer rests on an entry,
// the colour drop-down with tooltips, the slots two panels share, and the screens questions build first.
#include "RibbonFixture.h"

#include "CToolTipCtrl.h"

using namespace ribbontest;

namespace {

// Where the window's top-left corner stands on the screen.
CPoint cornerOf(const CWnd* window)
{
    CRect rect;
    window->GetWindowRect(&rect);
    return rect.TopLeft();
}

const ribbon::PanelRow& rowOfSlot(int slot)
{
    for (const ribbon::PanelRow& row : CMenu_PPT07Main::Tables().model().panels)
        if (row.slot == slot)
            return row;
    throw std::runtime_error("no panel in slot " + std::to_string(slot));
}

}  // namespace

class ToolTabInput : public RibbonTest {
protected:
    // The ribbon of the context with the tab's panel shown by a click on its button.
    CMenu_PPT07Main& openTab(int context, int tab)
    {
        CMenu_PPT07Main& menu = ribbon(context);
        click(menu.m_pTabButtons[tab - 1]);
        return menu;
    }
    // Item k (from 1) of the panel in the slot.
    static CButtonST* item(CMenu_PPT07Main& menu, int panelSlot, int k)
    {
        return menu.m_pItems[rowOfSlot(panelSlot).firstItem + k - 1];
    }
    void expectAtItsPlace(CMenu_PPT07Main& menu, int slot)
    {
        const ribbon::PanelRow& row = rowOfSlot(slot);
        ASSERT_TRUE(shown(menu.m_pPanels[slot])) << row.key;
        // A drop-down that would run past the screen's right edge opens shifted left to end there, one that would
        // run past the frame's foot raised to end there.
        CRect place, frame;
        menu.m_pPanels[slot]->GetWindowRect(&place);
        m_frame->GetWindowRect(&frame);
        EXPECT_EQ(cornerOf(menu.m_pPanels[slot]),
                  CPoint(CBkDialog::LeftOnScreen(row.dx, place.Width(), ribbon::kScreenWidth),
                         row.dy - CBkDialog::RiseToFit(row.dy, place.Height(), frame.Height()))) << row.key;
    }
};

TEST_F(ToolTabInput, EachToolTabShowsItsPanelAndSwitchesWithItsSibling)
{
    struct Case {
        int context;
        int tabs[2];   // tab numbers, clicked in turn, then the first again
        int panels[2];  // their panels
    };
    const Case cases[] = {
        {5, {10, 0}, {161, 0}}, {6, {10, 11}, {219, 224}}, {6, {11, 10}, {224, 219}},
        {3, {10, 0}, {257, 0}}, {7, {10, 11}, {206, 213}}, {7, {11, 10}, {213, 206}},
    };
    for (const Case& c : cases) {
        newQuestion();
        CMenu_PPT07Main& menu = openTab(c.context, c.tabs[0]);
        expectAtItsPlace(menu, c.panels[0]);
        EXPECT_EQ(menu.m_nCurTab, c.tabs[0]);
        CBkDialog* first = menu.m_pPanels[c.panels[0]];
        if (c.tabs[1]) {
            click(menu.m_pTabButtons[c.tabs[1] - 1]);
            expectAtItsPlace(menu, c.panels[1]);
            EXPECT_FALSE(shown(first)) << c.context;
            EXPECT_EQ(menu.m_nCurTab, c.tabs[1]);
        }
        click(menu.m_pTabButtons[1]);  // a main tab hides the tool tab's panel
        EXPECT_FALSE(shown(first)) << c.context;
        click(menu.m_pTabButtons[c.tabs[0] - 1]);
        EXPECT_EQ(menu.m_pPanels[c.panels[0]], first) << "built once";
        EXPECT_TRUE(shown(first)) << c.context;
        EXPECT_EQ(menu.m_nCurTab, c.tabs[0]);
    }
}

TEST_F(ToolTabInput, TheTabPanelsOfContextSevenFollowTheFrameAsPopUps)
{
    CMenu_PPT07Main& menu = openTab(7, 10);
    click(item(menu, 206, 13));
    m_frame->SetWindowPos(static_cast<const CWnd*>(nullptr), 30, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    m_frame->MoveAttached();
    EXPECT_EQ(cornerOf(menu.m_pPanels[206]), CPoint(30, 95));
    EXPECT_EQ(cornerOf(menu.m_pPanels[208]), CPoint(30 + 449, 40 + 142));
}

// A drop-down opens on a click of its opener; a second click closes it where its callback spares it, else
// shows it again; a third shows the same panel.
TEST_F(ToolTabInput, DropDownsOpenOnAClickAndCloseOrStayOnTheNext)
{
    struct Case {
        int context, tab, tabSlot, item, target;
        bool secondClickCloses;
    };
    const Case cases[] = {
        {5, 10, 161, 3, 162, true},    // drawing: item 09
        {5, 10, 161, 29, 198, true},   // drawing: item 35
        {5, 10, 161, 22, 183, true},   // drawing: item 28
        {6, 10, 219, 13, 221, false},  // SmartArt 10: item 13
        {6, 11, 224, 2, 225, false},   // SmartArt 11: the spreadsheet colours
        {6, 11, 224, 11, 227, false},
        {6, 11, 224, 21, 242, false},
        {6, 11, 224, 22, 245, true},
        {6, 11, 224, 24, 255, true},   // item 24 opens drop-down 25
        {3, 10, 257, 2, 259, true},
        {7, 10, 206, 13, 208, false},
        {7, 11, 213, 2, 215, true},
    };
    for (const Case& c : cases) {
        newQuestion();
        CMenu_PPT07Main& menu = openTab(c.context, c.tab);
        CButtonST* opener = item(menu, c.tabSlot, c.item);
        click(opener);
        expectAtItsPlace(menu, c.target);
        CBkDialog* built = menu.m_pPanels[c.target];
        EXPECT_EQ(int(built->m_arChildren.size()), ribbon::itemCount(rowOfSlot(c.target)));
        click(opener);
        EXPECT_EQ(shown(built), !c.secondClickCloses) << rowOfSlot(c.target).key;
        click(opener);
        EXPECT_TRUE(shown(built));
        EXPECT_EQ(menu.m_pPanels[c.target], built) << "built once";
        EXPECT_TRUE(shown(menu.m_pPanels[c.tabSlot]));
        // An ordinary item of the drop-down (its last shown that opens no sub-menu; the slots past the program's
        // entries show nothing) closes it; the tab panel stays.
        CWnd* last = nullptr;
        for (CWnd* child : built->m_arChildren) {
            const auto* button = dynamic_cast<CButtonST*>(child);
            if (shown(child) && !(button && button->m_pfnOnClick == &CMenu_PPT07Main::OnSubmenuEntryClick))
                last = child;
        }
        ASSERT_NE(last, nullptr) << rowOfSlot(c.target).key;
        click(last);
        EXPECT_FALSE(shown(built)) << rowOfSlot(c.target).key;
        EXPECT_TRUE(shown(menu.m_pPanels[c.tabSlot]));
        moveAway();
    }
}

TEST_F(ToolTabInput, AnotherOpenerClosesTheOpenDropDown)
{
    CMenu_PPT07Main& menu = openTab(5, 10);
    click(item(menu, 161, 3));
    click(item(menu, 161, 29));
    EXPECT_FALSE(shown(menu.m_pPanels[162]));
    expectAtItsPlace(menu, 198);
    click(menu.m_pTabButtons[9]);
    EXPECT_FALSE(shown(menu.m_pPanels[198]));
    EXPECT_TRUE(shown(menu.m_pPanels[161]));
}

// Resting on an entry opens its sub-menu beside the drop-down, which stays; entering the entry again closes
// the sub-menu where its callback spares it, else shows it again.
TEST_F(ToolTabInput, SubMenusOpenWhileThePointerRestsOnTheirEntries)
{
    struct Case {
        int context, tab, tabSlot, openerItem, dropDown, entry, target;
        bool reentryCloses;
    };
    const Case cases[] = {
        {5, 10, 161, 12, 167, 75, 201, true},   // drawing 18: entry 12
        {5, 10, 161, 13, 168, 76, 205, true},   // drawing 19: entry 13
        {5, 10, 161, 14, 169, 3, 172, false},   // drawing 20: the third gallery
        {5, 10, 161, 23, 186, 74, 187, true},   // drawing 29: entry 11 opens the gallery questions judge
        {5, 10, 161, 24, 189, 6, 195, false},
        {6, 11, 224, 11, 227, 75, 228, false},  // closes and shows its own drop-down again
        {6, 11, 224, 11, 227, 76, 229, false},
        {6, 11, 224, 12, 230, 74, 231, false},
        {6, 11, 224, 12, 230, 75, 232, false},
        {6, 11, 224, 13, 233, 5, 238, false},
        {6, 11, 224, 21, 242, 75, 243, false},
        {6, 11, 224, 22, 245, 74, 246, false},
        {6, 11, 224, 23, 248, 3, 251, false},
    };
    for (const Case& c : cases) {
        newQuestion();
        CMenu_PPT07Main& menu = openTab(c.context, c.tab);
        click(item(menu, c.tabSlot, c.openerItem));
        CButtonST* entry = item(menu, c.dropDown, c.entry);
        hover(entry);
        expectAtItsPlace(menu, c.target);
        EXPECT_TRUE(shown(menu.m_pPanels[c.dropDown])) << rowOfSlot(c.target).key;
        EXPECT_TRUE(shown(menu.m_pPanels[c.tabSlot]));
        CBkDialog* built = menu.m_pPanels[c.target];
        moveAway();
        EXPECT_TRUE(shown(built)) << "resting elsewhere changes nothing";
        hover(entry);
        EXPECT_EQ(shown(built), !c.reentryCloses) << rowOfSlot(c.target).key;
        EXPECT_TRUE(shown(menu.m_pPanels[c.dropDown]));
        EXPECT_EQ(menu.m_pPanels[c.target], built) << "built once";
        moveAway();
    }
}

// 其他变体 in the picture tools' recolouring drop-down: resting on it opens its colours against the drop-down's
// right edge, level with the entry; a click while they are open keeps them; resting on another entry closes
// them.
TEST_F(ToolTabInput, OtherVariantsOpensItsColoursAtItsEntry)
{
    CMenu_PPT07Main& menu = openTab(1, 10);
    click(item(menu, 76, 3));
    CBkDialog* dropDown = menu.m_pPanels[79];
    CButtonST* entry = item(menu, 79, 20);
    hover(entry);
    CBkDialog* colours = menu.m_pPanels[177];
    ASSERT_TRUE(shown(colours));
    CRect menuRect, subRect, entryRect, frameRect;
    dropDown->GetWindowRect(&menuRect);
    m_frame->GetWindowRect(&frameRect);
    colours->GetWindowRect(&subRect);
    entry->GetWindowRect(&entryRect);
    EXPECT_NEAR(subRect.left, menuRect.right, 2);
    EXPECT_LE(subRect.top, entryRect.CenterPoint().y);
    EXPECT_GT(subRect.bottom, entryRect.CenterPoint().y);
    EXPECT_LE(subRect.bottom, frameRect.bottom) << "on the stage";

    click(entry);
    EXPECT_TRUE(shown(colours)) << "a click on the entry keeps its colours open";
    EXPECT_TRUE(shown(dropDown));

    hover(item(menu, 79, 2));
    EXPECT_FALSE(shown(colours));
    EXPECT_TRUE(shown(dropDown));
}

TEST_F(ToolTabInput, EnteringASiblingEntryShowsOnlyItsSubMenu)
{
    CMenu_PPT07Main& menu = openTab(6, 11);
    click(item(menu, 224, 13));
    for (int k = 1; k <= 7; ++k) {
        hover(item(menu, 233, k));
        for (int other = 234; other <= 240; ++other)
            EXPECT_EQ(shown(menu.m_pPanels[other]), other == 233 + k) << "entry " << k << " slot " << other;
        EXPECT_EQ(cornerOf(menu.m_pPanels[233 + k]), CPoint(509, 128));
    }
    hover(item(menu, 233, 8));  // entries 8 to 50 open nothing
    EXPECT_TRUE(shown(menu.m_pPanels[240]));
}

TEST_F(ToolTabInput, TheColourGalleryOfDropDownTenOpensOnEveryClickOfItsEntry)
{
    CMenu_PPT07Main& menu = openTab(5, 10);
    click(item(menu, 161, 4));
    CButtonST* entry = item(menu, 163, 1);
    click(entry);
    expectAtItsPlace(menu, 164);
    EXPECT_TRUE(shown(menu.m_pPanels[163]));
    click(entry);
    EXPECT_TRUE(shown(menu.m_pPanels[164]));
    click(item(menu, 163, 2));
    EXPECT_FALSE(shown(menu.m_pPanels[164]));
    EXPECT_FALSE(shown(menu.m_pPanels[163]));
    EXPECT_TRUE(shown(menu.m_pPanels[161]));
}

TEST_F(ToolTabInput, TheOutlineColoursNameTheirSwatchesAndTwoEntriesIgnoreClicks)
{
    CMenu_PPT07Main& menu = openTab(6, 11);
    click(item(menu, 224, 12));
    CBkDialog* colours = menu.m_pPanels[230];
    hover(item(menu, 230, 62));
    m_ui.advance(1000);
    ASSERT_NE(item(menu, 230, 62)->ToolTip(), nullptr);
    EXPECT_EQ(item(menu, 230, 62)->ToolTip()->shownText(), "深红");
    hover(item(menu, 230, 17));
    m_ui.advance(1000);
    EXPECT_EQ(item(menu, 230, 17)->ToolTip()->shownText(), "红色，强调文字颜色2,淡色80%");
    for (int k : {74, 76}) {
        CButtonST* entry = item(menu, 230, k);
        ASSERT_NE(entry->ToolTip(), nullptr) << k;
        EXPECT_TRUE(entry->ToolTip()->isActive()) << k;
        hover(entry);
        m_ui.advance(1000);
        EXPECT_EQ(entry->ToolTip()->shownText(), "") << k;
    }
    hover(item(menu, 230, 75));
    click(item(menu, 230, 75));
    EXPECT_TRUE(shown(colours));
    EXPECT_TRUE(shown(menu.m_pPanels[232]));
    click(item(menu, 230, 76));
    EXPECT_FALSE(shown(colours));
    EXPECT_FALSE(shown(menu.m_pPanels[232]));

    click(item(menu, 224, 11));
    EXPECT_EQ(item(menu, 227, 10)->ToolTip(), nullptr);
}

// Where two panels write one run of slots, the panel built last holds it; each button keeps its own actions.
TEST_F(ToolTabInput, SharedSlotsNameThePanelBuiltLast)
{
    struct Case {
        int context, tab, tabSlot;
        int openers[2];  // tab items opening the two panels, in the order clicked
        int slot;        // a slot both write
        int owner;       // the panel holding it at the end
    };
    const Case cases[] = {
        {5, 10, 161, {3, 4}, 4750, 163},   // drawing 09, then 10
        {5, 10, 161, {4, 3}, 4750, 162},
        {6, 11, 224, {2, 10}, 6990, 226},  // the spreadsheet colours, then 11_10
        {6, 11, 224, {10, 2}, 6990, 225},
        {6, 11, 224, {2, 11}, 7086, 227},
        {6, 11, 224, {11, 2}, 7086, 225},
    };
    for (const Case& c : cases) {
        newQuestion();
        CMenu_PPT07Main& menu = openTab(c.context, c.tab);
        click(item(menu, c.tabSlot, c.openers[0]));
        CButtonST* earlier = menu.m_pItems[c.slot];
        earlier->m_pfnOnClick = countingJudge;
        click(item(menu, c.tabSlot, c.openers[1]));
        EXPECT_EQ(menu.m_pItems[c.slot]->GetParent(), menu.m_pPanels[c.owner]) << c.slot;
        EXPECT_NE(menu.m_pItems[c.slot], earlier);
        EXPECT_EQ(earlier->m_pfnOnClick, &countingJudge) << "a judge stays on the button it was put on";
        click(item(menu, c.tabSlot, c.openers[0]));
        EXPECT_EQ(menu.m_pItems[c.slot]->GetParent(), menu.m_pPanels[c.owner]) << "opening again builds nothing";
    }
}

TEST_F(ToolTabInput, ASubMenuTakesTheSlotsItsColourDropDownRunsInto)
{
    CMenu_PPT07Main& menu = openTab(6, 11);
    click(item(menu, 224, 22));
    CButtonST* entry = menu.m_pItems[8048];
    EXPECT_EQ(entry->GetParent(), menu.m_pPanels[245]);
    hover(entry);
    EXPECT_EQ(menu.m_pItems[8048]->GetParent(), menu.m_pPanels[246]);
    EXPECT_EQ(menu.m_pItems[8025], menu.m_pPanels[246]->m_arChildren.front());
    moveAway();
    click(menu.m_pTabButtons[10]);
    EXPECT_FALSE(shown(menu.m_pPanels[245]));
    EXPECT_FALSE(shown(menu.m_pPanels[246]));
    click(item(menu, 224, 22));
    hover(entry);  // the entry still opens its list, through its own button
    EXPECT_TRUE(shown(menu.m_pPanels[246]));
}

// The screens questions build before the learner acts: the panels are found built and only shown.
TEST_F(ToolTabInput, PreparedCascadesReachTheQuestionsJudges)
{
    struct Case {
        const char* builders[3];
        int tabItem;     // the tab panel's opener
        int dropDown;    // its drop-down
        int entry;       // the entry the pointer rests on
        int subMenu;
        int judgedSlot;
    };
    const Case cases[] = {
        {{"Art_10", "Art_10_29", "Art_10_29_11"}, 23, 186, 74, 187, 6001},
        {{"Art_10", "Art_10_20", "Art_10_20_07"}, 14, 169, 7, 176, 5430},
        {{"Art_10", "Art_10_30", "Art_10_30_03"}, 24, 189, 3, 192, 6221},
    };
    const auto& model = CMenu_PPT07Main::Tables().model();
    for (const Case& c : cases) {
        newQuestion();
        CMenu_PPT07Main& menu = ribbon(5);
        for (const char* key : c.builders)
            for (std::size_t r = 0; r < model.panels.size(); ++r)
                if (std::string(model.panels[r].key) == key)
                    (menu.*CMenu_PPT07Main::Builders()[r])();
        menu.m_pPanels[161]->ShowWindow(SW_SHOW);
        menu.SelectTab(10);
        CBkDialog* dropDown = menu.m_pPanels[c.dropDown];
        CBkDialog* subMenu = menu.m_pPanels[c.subMenu];
        EXPECT_FALSE(shown(subMenu));
        menu.m_pItems[c.judgedSlot]->m_pfnOnClick = countingJudge;
        judgements() = 0;
        click(item(menu, 161, c.tabItem));
        EXPECT_TRUE(shown(dropDown));
        hover(item(menu, c.dropDown, c.entry));
        EXPECT_TRUE(shown(subMenu)) << c.builders[2];
        EXPECT_EQ(menu.m_pPanels[c.dropDown], dropDown);
        EXPECT_EQ(menu.m_pPanels[c.subMenu], subMenu);
        click(menu.m_pItems[c.judgedSlot]);
        EXPECT_EQ(judgements(), 1) << c.builders[2];
    }
}

TEST_F(ToolTabInput, CallbacksWithoutARibbonOrAncestorsDoNoHarm)
{
    CMenu_PPT07Main& menu = ribbon(6);
    CMenu_PPT07Main::OnOpenPanel_Smart_11_13_01(nullptr);  // nothing above it is built
    EXPECT_EQ(menu.m_pPanels[224], nullptr);
    EXPECT_EQ(menu.m_pPanels[233], nullptr);
    EXPECT_TRUE(shown(menu.m_pPanels[234]));
    g_pfnGetMenu_PPT07Main = nullptr;
    CMenu_PPT07Main::OnOpenPanel_Smart_11_21(nullptr);
    CMenu_PPT07Main::OnTab_Smart_11(nullptr);
    EXPECT_EQ(menu.m_pPanels[242], nullptr);
    EXPECT_EQ(menu.m_pPanels[224], nullptr);
}
