// Context menus driven by real input: opening at a frame point, submenus by hover, the third level, the
// galleries of the top-level menus, closing, the getter's object, and the owner frame hiding its menus.
#include "WidgetFixture.h"

#include "PopupColor.h"
#include "PopupPlay.h"
#include "PopupsApplyToObject.h"
#include "PopupsGallery.h"
#include "PopupsPizhuToZiti.h"

#include "ItemNames.h"
#include "NameTip.h"

namespace {

class PopupMenuTest : public WidgetTest {
protected:
    template <class Menu>
    Menu* build(CInstanceGetter<Menu>& getter)
    {
        auto* menu = new Menu(m_frame, 23, 361);  // the question's owned object from here on
        Live<Menu>::object = menu;
        getter = &Live<Menu>::get;
        m_frame->MoveAttached();
        judged().clear();
        return menu;
    }

    static int widthOf(const CWnd* window)
    {
        CRect rect;
        window->GetWindowRect(&rect);
        return rect.Width();
    }
};

TEST_F(PopupMenuTest, SubmenusOpenBesideTheMenuOnHoverAndCloseOnAPlainItem)
{
    CPopPPTTuxing* menu = build(g_pfnGetPopPPTTuxing);
    EXPECT_FALSE(shown(menu->m_pPanel));
    menu->ShowAt(100, 50);
    ASSERT_TRUE(shown(menu->m_pPanel));
    EXPECT_EQ(topLeft(menu->m_pPanel), onScreen({100, 50}));
    const int w = widthOf(menu->m_pPanel);

    struct Case {
        int item;
        CBkDialog* CPopPPTTuxing::*open;  // null: no submenu shown
        int offset;
    };
    const Case cases[] = {
        {5, &CPopPPTTuxing::m_pSubmenu05, 95},
        {6, &CPopPPTTuxing::m_pSubmenu06, 135},
        {7, &CPopPPTTuxing::m_pSubmenu07, 155},
        {1, nullptr, 0},
    };
    for (const Case& c : cases) {
        hover(menu->m_pItems[c.item - 1]);
        for (CBkDialog* CPopPPTTuxing::*sub : {&CPopPPTTuxing::m_pSubmenu05, &CPopPPTTuxing::m_pSubmenu06,
                                                &CPopPPTTuxing::m_pSubmenu07})
            EXPECT_EQ(shown(menu->*sub), sub == c.open) << "after hovering item " << c.item;
        if (c.open) {
            EXPECT_EQ(topLeft(menu->*c.open), onScreen({100 + w - 3, 50 + c.offset}));
        }
    }
    EXPECT_TRUE(shown(menu->m_pPanel));
}

TEST_F(PopupMenuTest, AJudgedItemRunsOnlyTheJudgeAndADefaultItemClosesEveryLevel)
{
    CPopPPTTupian* menu = build(g_pfnGetPopPPTTupian);
    menu->m_pSubmenu06Items[1]->m_pfnOnClick = &recordingJudge;
    menu->ShowAt(40, 30);
    hover(menu->m_pItems[5]);
    click(menu->m_pSubmenu06Items[1]);
    EXPECT_EQ(judged(), std::vector<std::string>({"judge"}));
    EXPECT_TRUE(shown(menu->m_pPanel));
    EXPECT_TRUE(shown(menu->m_pSubmenu06));

    click(menu->m_pSubmenu06Items[0]);
    EXPECT_FALSE(shown(menu->m_pPanel));
    EXPECT_FALSE(shown(menu->m_pSubmenu06));
    // Opened again, it shows the main panel alone.
    menu->ShowAt(40, 30);
    EXPECT_TRUE(shown(menu->m_pPanel));
    EXPECT_FALSE(shown(menu->m_pSubmenu06));
}

TEST_F(PopupMenuTest, ClickingAnOpenerKeepsTheMenuOpenAndHoverStillOpensAReplacedOpener)
{
    CPopPPTDagang* menu = build(g_pfnGetPopPPTDagang);
    menu->m_pItems[3]->m_pfnOnClick = &recordingJudge;  // item 4 opens submenu 04 and is judged on click
    menu->ShowAt(60, 40);
    hover(menu->m_pItems[3]);
    EXPECT_TRUE(shown(menu->m_pSubmenu04));
    EXPECT_EQ(topLeft(menu->m_pSubmenu04), onScreen({60 + widthOf(menu->m_pPanel) - 3, 40 + 75}));
    click(menu->m_pItems[4]);  // the opener of 05, clicked
    EXPECT_TRUE(shown(menu->m_pPanel));
    EXPECT_TRUE(shown(menu->m_pSubmenu05));
    EXPECT_FALSE(shown(menu->m_pSubmenu04));
    click(menu->m_pItems[3]);
    EXPECT_EQ(judged(), std::vector<std::string>({"judge"}));
}

TEST_F(PopupMenuTest, TheThirdLevelStandsBesideTheSecondAndOutlivesAMoveToAnotherOpener)
{
    CPopPPTPlay* menu = build(g_pfnGetPopPPTPlay);
    menu->ShowAt(50, 20);
    const int w = widthOf(menu->m_pPanel);
    hover(menu->m_pItems[6]);
    hover(menu->m_pSubmenu07Items[4]);
    ASSERT_TRUE(shown(menu->m_pSubmenu07_05));
    EXPECT_TRUE(shown(menu->m_pSubmenu07));
    // Over the second level's right edge, as the second level stands over the main panel's.
    EXPECT_EQ(topLeft(menu->m_pSubmenu07_05), onScreen({50 + w - 3 + widthOf(menu->m_pSubmenu07) - 3, 20 + 242}));

    // Straight from the palette to another opener of the main panel: the palette stays.
    hover(menu->m_pItems[3]);
    EXPECT_TRUE(shown(menu->m_pSubmenu04));
    EXPECT_FALSE(shown(menu->m_pSubmenu07));
    EXPECT_TRUE(shown(menu->m_pSubmenu07_05));

    // Any item of panel 07 hides the third level; a plain main item hides every level.
    hover(menu->m_pItems[6]);
    hover(menu->m_pSubmenu07Items[7]);
    EXPECT_TRUE(shown(menu->m_pSubmenu07_08));
    EXPECT_FALSE(shown(menu->m_pSubmenu07_05));
    hover(menu->m_pSubmenu07Items[0]);
    EXPECT_FALSE(shown(menu->m_pSubmenu07_08));
    hover(menu->m_pSubmenu07Items[4]);
    hover(menu->m_pItems[0]);
    EXPECT_FALSE(shown(menu->m_pSubmenu07));
    EXPECT_FALSE(shown(menu->m_pSubmenu07_05));

    // A palette swatch closes the whole menu.
    hover(menu->m_pItems[6]);
    hover(menu->m_pSubmenu07Items[4]);
    click(menu->m_pSubmenu07_05Items[40]);
    EXPECT_FALSE(shown(menu->m_pPanel));
    EXPECT_FALSE(shown(menu->m_pSubmenu07));
    EXPECT_FALSE(shown(menu->m_pSubmenu07_05));
}

// Opened low in the frame, as a learner right-clicks the middle of a slide show, the menu keeps its place
// (its opener keeps it on the stage) and the ink commands' sub-menu stands higher, so that every entry lies
// inside the frame.
TEST_F(PopupMenuTest, ASubmenuThatWouldRunPastTheFramesFootStandsHigher)
{
    CPopPPTPlay* menu = build(g_pfnGetPopPPTPlay);
    menu->ShowAt(400, 300);
    EXPECT_EQ(topLeft(menu->m_pPanel), onScreen({400, 300}));
    hover(menu->m_pItems[6]);
    ASSERT_TRUE(shown(menu->m_pSubmenu07));
    CRect frame, main, sub;
    m_frame->GetWindowRect(&frame);
    menu->m_pPanel->GetWindowRect(&main);
    menu->m_pSubmenu07->GetWindowRect(&sub);
    EXPECT_LE(main.bottom, frame.bottom);
    EXPECT_EQ(sub.bottom, frame.bottom) << "the sub-menu rises just enough";
    EXPECT_LT(sub.top, frame.top + 300 + 145);
    EXPECT_EQ(sub.left, main.right - 3);
}

// A frame taller than its stage is cut at the stage's foot: the sub-menu ends there, where the learner still
// sees its last entry and its frame, not at the frame's own foot below the cut.
TEST_F(PopupMenuTest, ASubmenuEndsOnTheStageWhenTheFrameRunsPastIt)
{
    m_frame->SetWindowPos(static_cast<const CWnd*>(nullptr), 0, 0, 1024, 602, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CPopPPTPlay* menu = build(g_pfnGetPopPPTPlay);
    menu->ShowAt(400, 300);
    hover(menu->m_pItems[6]);
    ASSERT_TRUE(shown(menu->m_pSubmenu07));
    CRect stage, sub;
    m_stage.GetWindowRect(&stage);
    menu->m_pSubmenu07->GetWindowRect(&sub);
    EXPECT_EQ(sub.bottom, stage.bottom);
}

TEST_F(PopupMenuTest, TopLevelMenusAndTheirGalleriesOpenAtTheFramePoint)
{
    CPopPPTFont* menu = build(g_pfnGetPopPPTFont);
    // Built and never shown: the galleries stand at their attach offsets from the frame's corner.
    EXPECT_EQ(topLeft(menu->m_pSubmenu07), onScreen({23 + 435, 361 + 100}));
    EXPECT_FALSE(shown(menu->m_pSubmenu07));

    menu->ShowAt(200, 60);
    EXPECT_EQ(topLeft(menu->m_pPanel), onScreen({200, 60}));
    const int w = widthOf(menu->m_pPanel);
    hover(menu->m_pItems[6]);
    EXPECT_TRUE(shown(menu->m_pSubmenu07));
    EXPECT_EQ(topLeft(menu->m_pSubmenu07), onScreen({200 + w - 3, 60 + 147}));
    hover(menu->m_pItems[8]);
    EXPECT_FALSE(shown(menu->m_pSubmenu07));
    EXPECT_EQ(topLeft(menu->m_pSubmenu09), onScreen({200 + w - 3, 60 + 127}));
    hover(menu->m_pItems[11]);
    ASSERT_TRUE(shown(menu->m_pSubmenu12));
    EXPECT_EQ(topLeft(menu->m_pSubmenu12), onScreen({200 + w - 3, 60 + 285}));  // level with its entry
    hover(menu->m_pItems[9]);
    EXPECT_FALSE(shown(menu->m_pSubmenu12));

    // A gallery item keeps no hover; clicking it closes the menu.
    hover(menu->m_pItems[7]);
    hover(menu->m_pSubmenu08Items[4]);
    EXPECT_TRUE(shown(menu->m_pSubmenu08));
    click(menu->m_pSubmenu08Items[8]);
    EXPECT_FALSE(shown(menu->m_pPanel));
    EXPECT_FALSE(shown(menu->m_pSubmenu08));
}

TEST_F(PopupMenuTest, ATopLevelMenuHidesWithItsFrame)
{
    CPopPPTTool* menu = build(g_pfnGetPopPPTTool);
    menu->ShowAt(300, 300);
    EXPECT_EQ(topLeft(menu->m_pPanel), onScreen({300, 300}));
    ASSERT_TRUE(shown(menu->m_pPanel));
    m_frame->ShowWindow(SW_HIDE);
    EXPECT_FALSE(shown(menu->m_pPanel));
}

TEST_F(PopupMenuTest, CallbacksActOnTheObjectTheGetterYields)
{
    CPopPPTZiti* first = build(g_pfnGetPopPPTZiti);
    CPopPPTZiti* second = build(g_pfnGetPopPPTZiti);
    first->ShowAt(10, 10);
    second->ShowAt(400, 10);
    Live<CPopPPTZiti>::object = first;
    click(second->m_pItems[0]);
    EXPECT_FALSE(shown(first->m_pPanel));
    EXPECT_TRUE(shown(second->m_pPanel));

    // With no object, nothing happens.
    Live<CPopPPTZiti>::object = nullptr;
    click(second->m_pItems[1]);
    EXPECT_TRUE(shown(second->m_pPanel));
    CPopPPTZiti::OnCloseAll(nullptr);
    EXPECT_TRUE(shown(second->m_pPanel));
}

TEST_F(PopupMenuTest, ShowingAgainMovesTheOpenSubmenuWithTheMenu)
{
    CPopPPTTable* menu = build(g_pfnGetPopPPTTable);
    menu->ShowAt(100, 100);
    hover(menu->m_pItems[9]);
    menu->ShowAt(150, 80);
    EXPECT_TRUE(shown(menu->m_pSubmenu10));
    EXPECT_EQ(topLeft(menu->m_pSubmenu10), onScreen({150 + widthOf(menu->m_pPanel) - 3, 80 + 240}));
}


TEST_F(PopupMenuTest, EveryMenuBelongsToTheQuestionThePaletteIncluded)
{
    CPopPPT07Color* palette = build(g_pfnGetPopPPT07Color);
    CPopPPTZiti* menu = build(g_pfnGetPopPPTZiti);
    const auto& owned = g_pCurTM->m_arOwnedObjects;
    EXPECT_NE(std::find(owned.begin(), owned.end(), palette), owned.end());
    EXPECT_NE(std::find(owned.begin(), owned.end(), menu), owned.end());
    // The palette's submenu hide closes the palette itself.
    palette->ShowAt(500, 100);
    EXPECT_EQ(topLeft(palette->m_pPanel), onScreen({500, 100}));
    palette->HideSubmenus();
    EXPECT_FALSE(shown(palette->m_pPanel));
}

TEST_F(PopupMenuTest, BuildingASubmenuAgainMakesNewWindowsThatTheMenuThenUses)
{
    CPopPPTTuxing* menu = build(g_pfnGetPopPPTTuxing);
    CBkDialog* first = menu->m_pSubmenu05;
    const std::size_t windows = g_pCurTM->m_arWindows.size();
    menu->BuildSubmenu05();
    ASSERT_NE(menu->m_pSubmenu05, first);
    EXPECT_EQ(g_pCurTM->m_arWindows.size(), windows + 1 + 3);  // the panel and its items, the question's
    menu->ShowAt(100, 50);
    hover(menu->m_pItems[4]);
    EXPECT_TRUE(shown(menu->m_pSubmenu05));
    EXPECT_FALSE(shown(first));
    click(menu->m_pSubmenu05Items[0]);
    EXPECT_FALSE(shown(menu->m_pPanel));
}

TEST_F(PopupMenuTest, MenusNoQuestionBuildsCloseWithoutPanels)
{
    CPopPPTObject unbuilt;
    g_pfnGetPopPPTObject = +[]() -> CPopPPTObject* { return nullptr; };
    unbuilt.ClosePopup();
    CPopPPTObject::OnCloseAll(nullptr);
    CPopPPTObject::OnHoverSubmenu05(nullptr);
    CPopPPTText::OnItemHover(nullptr);
    EXPECT_STREQ(CPopPPTObject::kImageFolder, "popup_ppt");
    EXPECT_STREQ(CPopPPTLjf::kImageFolder, "popup_lianjiefu");
}

// The context menus' copies of the ribbon's galleries show the ribbon's pictures: the entry under such a
// gallery is named where the pointer rests, as the ribbon's is, while a plain entry of the menu reads its
// words and no tip names it.
TEST_F(PopupMenuTest, EntriesUnderACopiedGalleryAreNamedAsTheRibbonNamesThem)
{
    runtime::NameTip::instance().setNames(
        runtime::ItemNames::load(std::string(PELORIN_BUILD_DIR) + "/" + runtime::ItemNames::kFile));
    const auto nameOnRest = [this](const CWnd* item) {
        hover(item);
        m_ui.advance(runtime::NameTip::kDelayMs);
        return runtime::NameTip::instance().shownText();
    };
    CPopPPTFont* menu = build(g_pfnGetPopPPTFont);
    menu->ShowAt(200, 60);
    EXPECT_EQ(nameOnRest(menu->m_pItems[0]), "");
    const struct {
        int opener;  // the main column's item opening the sub-menu
        const CWnd* entry;
        const char* name;
    } entries[] = {
        {6, menu->m_pSubmenu07Items[8], "项目符号和编号"},   // the ribbon's own picture
        {8, menu->m_pSubmenu09Items[20], "其他 SmartArt 图形"},  // drawn as the menu's line, yet named
    };
    for (const auto& e : entries) {
        hover(menu->m_pItems[e.opener]);
        EXPECT_EQ(nameOnRest(e.entry), e.name) << "sub-menu of item " << e.opener + 1;
    }

    CPopPPT07Color* palette = build(g_pfnGetPopPPT07Color);
    palette->ShowAt(500, 100);
    EXPECT_EQ(nameOnRest(palette->m_pItems[70]), "其他颜色...");
    runtime::NameTip::instance().setNames(runtime::ItemNames());
}

}  // namespace
