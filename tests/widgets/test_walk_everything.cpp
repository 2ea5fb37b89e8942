// Every panel of every class, opened through its openers by real hovers and clicks: it shows where the
// tables place it, with all its items, and closes again with its class's close-all.
#include "WidgetClasses.h"

#include "TbXPSMenu.h"

namespace startmenu {
// Found by argument lookup from the walk's checks.
std::vector<widgets::ItemPlace> placesOf(const Cascade& cascade)
{
    // Gives a cascade the same kind of result as placesOf gives for popup and tool rows, so
    // expectOpen can count the items of all three with one template.
    return widgets::Expand(cascade.entries);
}
}  // namespace startmenu

namespace {

// Walks each table row by row: the openers leading to a panel are worked out from the row's parent
// names, then clicked or hovered in that order, and expectOpen checks what appears. Closing after
// the checks gives the next walk a known start.
class WalkTest : public WidgetTest {
protected:
    // Every item of the panel is shown, and there are as many as its table gives.
    template <class Row>
    void expectOpen(const std::string& where, CBkDialog* panel, std::span<CButtonST*> items, const Row& row,
                    CPoint at)
    {
        // A fatal failure returns from this helper only; the calling test goes on with its
        // close-all and the next row.
        ASSERT_TRUE(shown(panel)) << where;
        EXPECT_EQ(topLeft(panel), at) << where;
        EXPECT_EQ(items.size(), placesOf(row).size()) << where;
        for (CButtonST* item : items)
            EXPECT_TRUE(shown(item)) << where;
    }

    // Finds a panel by comparing name text; the result indexes view.panels and view.items alike. A
    // name that is not in the view gives -1.
    static int indexOf(const auto& view, const char* nn)
    {
        for (int i = 0; i < view.count; ++i)
            if (std::string(view.names[std::size_t(i)]) == nn)
                return i;
        return -1;
    }

    static int widthOf(const CWnd* window)
    {
        CRect rect;
        window->GetWindowRect(&rect);
        return rect.Width();
    }
};

TEST_F(WalkTest, EveryContextMenuPanel)
{
    const CPoint at { 40, 30 };
    for (const PopupClass& c : popupClasses()) {
        const popups::PopupView view = c.build(m_frame);
        m_frame->MoveAttached();
        popups::ShowAt(view, *c.spec, at.x, at.y);
        CBkDialog* main = *view.panels[0];
        expectOpen(c.name, main, view.items[0], c.spec->panels[0], onScreen(at));
        const int w = widthOf(main);
        for (const popups::PopupPanel& row : c.spec->panels) {
            // Level 1 is the main panel, which ShowAt has opened and expectOpen has checked above.
            const int level = popups::LevelOf(row);
            if (level == 1)
                continue;
            // Through the opener of its parent submenu first, for a third-level panel.
            if (level == 3) {
                // A third-level row's opener counts within its parent submenu, not the main panel,
                // so the parent's own opener is hovered first. Openers are numbered from 1 in the
                // tables and from 0 in the item arrays, hence the - 1.
                const popups::PopupPanel* parent = nullptr;
                for (const popups::PopupPanel& p : c.spec->panels)
                    if (std::string(p.nn) == row.parent)
                        parent = &p;
                ASSERT_TRUE(parent);
                hover(view.items[0][std::size_t(parent->opener - 1)]);
                hover(view.items[std::size_t(indexOf(view, row.parent))][std::size_t(row.opener - 1)]);
            } else {
                hover(view.items[0][std::size_t(row.opener - 1)]);
            }
            // Each level overlaps the one before it by 3. With a main panel 160 wide, a second
            // level starts at 40 + 160 - 3 = 197; if that one is 120 wide, the third starts at 197
            // + 120 - 3 = 314.
            const int i = indexOf(view, row.nn);
            // A second level over the main panel's right edge, a third over its second level's.
            const int left = level == 2 ? at.x + w - 3
                                        : at.x + w - 3 + widthOf(*view.panels[std::size_t(indexOf(view, row.parent))]) - 3;
            expectOpen(c.name + " " + row.nn, *view.panels[std::size_t(i)], view.items[std::size_t(i)], row,
                       onScreen({left, at.y + row.offset}));
        }
        view.closeAll(nullptr);
        for (int i = 0; i < view.count; ++i)
            EXPECT_FALSE(shown(*view.panels[std::size_t(i)])) << c.name << " " << view.names[std::size_t(i)];
        // The next class opens at the same point (40, 30), so the pointer is first moved away.
        m_ui.moveTo({1275, 795});
    }
}

TEST_F(WalkTest, EveryToolButtonPanel)
{
    for (const ToolClass& c : toolClasses()) {
        const tools::ToolView view = c.build(m_frame, c.bar);
        m_frame->MoveAttached();
        for (const tools::ToolPanel& row : c.spec->panels) {
            // The chain from the bar button down to the panel, clicking the button and hovering the openers.
            std::vector<const tools::ToolPanel*> chain;
            // Climbs from the row by parent name, putting each ancestor in front, so the chain
            // reads in opening order. A row without a parent ends the climb, and its opener is the
            // number of a bar button.
            for (const tools::ToolPanel* at = &row; at;) {
                chain.insert(chain.begin(), at);
                const tools::ToolPanel* up = nullptr;
                for (const tools::ToolPanel& p : c.spec->panels)
                    if (at->parent && std::string(p.nn) == at->parent)
                        up = &p;
                at = up;
            }
            click(view.barButtons[std::size_t(chain.front()->opener - 1)]);
            for (std::size_t k = 1; k < chain.size(); ++k)
                hover(view.items[std::size_t(indexOf(view, chain[k - 1]->nn))][std::size_t(chain[k]->opener - 1)]);
            const int i = indexOf(view, row.nn);
            expectOpen(c.name + " " + row.nn, *view.panels[std::size_t(i)], view.items[std::size_t(i)], row,
                       onScreen(c.bar + CSize(row.dx, row.dy)));
            EXPECT_EQ(*view.open, 1) << c.name;
            // The bar button toggles, so the tool must be closed here or the next row's click
            // would shut it instead of opening it.
            view.closeAll(nullptr);
            EXPECT_EQ(*view.open, 0) << c.name;
            for (int p = 0; p < view.count; ++p)
                EXPECT_FALSE(shown(*view.panels[std::size_t(p)])) << c.name << " " << view.names[std::size_t(p)];
        }
        m_ui.moveTo({1275, 795});
    }
}

TEST_F(WalkTest, EveryStartMenuCascade)
{
    auto* menu = new CTbXPSMenu(m_frame, 0, 0);  // the question's owned object from here on
    Live<CTbXPSMenu>::object = menu;
    g_pfnGetTbXPSMenu = &Live<CTbXPSMenu>::get;
    m_frame->MoveAttached();
    for (const startmenu::Cascade& cascade : startmenu::Cascades()) {
        std::vector<const startmenu::Cascade*> chain;
        for (const startmenu::Cascade* at = &cascade; at; at = startmenu::CascadeOf(at->parent))
            chain.insert(chain.begin(), at);
        // The Start button toggles too: this click opens the panel because the OnCloseAll below
        // closed it for the row before.
        click(menu->m_pStartButton);
        hover(menu->m_pStartItems[std::size_t(chain.front()->opener - 1)]);
        for (std::size_t k = 1; k < chain.size(); ++k)
            hover(menu->Items(chain[k - 1]->key)[std::size_t(chain[k]->opener - 1)]);
        expectOpen(std::string("start ") + cascade.key, *menu->PanelWord(cascade.key), menu->Items(cascade.key),
                   cascade, onScreen({cascade.x, cascade.y}));
        for (const startmenu::Cascade* open : chain)
            EXPECT_TRUE(shown(*menu->PanelWord(open->key))) << cascade.key;
        CTbXPSMenu::OnCloseAll(nullptr);
        EXPECT_FALSE(shown(menu->m_pStartPanel));
        for (const startmenu::Cascade& other : startmenu::Cascades())
            EXPECT_FALSE(shown(*menu->PanelWord(other.key))) << other.key;
    }
}

}  // namespace
