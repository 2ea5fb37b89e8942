// Every panel of the spreadsheet head opened the way a learner opens it: the tab button, then each opener
// item on the way, clicked or rested on as its callbacks say. Each panel must appear at its place with all
// its items inside it, and close again.
#include "ExcelFixture.h"
#include "OpenerChains.h"
#include "RibbonModels.h"

#include <optional>

using namespace ribbontest;

namespace {

}  // namespace

TEST_F(ExcelTest, EveryPanelOpensThroughItsOpenersAtItsPlaceWithAllItsItems)
{
    const ribbon::RibbonModel& model = spreadsheetModel();
    for (std::size_t row = 0; row < model.panels.size(); ++row) {
        const ribbon::PanelRow& panel = model.panels[row];
        const std::vector<Step> chain = chainTo(model, CMenu_Excel07Main::OpenCallbacks(), int(row));
        const short top = chain.empty() ? panel.slot : model.panels[std::size_t(chain.front().panelRow)].slot;
        const ribbon::Callback tabClick = tabButtonCallback<CMenu_Excel07Main>(top, 99, 105);
        ASSERT_NE(tabClick, nullptr) << panel.key << ": no tab opens slot " << top;

        // The context whose tab row has the button.
        CMenu_Excel07Main* h = nullptr;
        CButtonST* tabButton = nullptr;
        for (int context = 0; context <= 7 && !tabButton; ++context) {
            h = &head(context);
            for (CButtonST* button : h->m_pTabButtons)
                if (button && button->m_pfnOnClick == tabClick)
                    tabButton = button;
        }
        ASSERT_NE(tabButton, nullptr) << panel.key;

        click(tabButton);
        for (const Step& step : chain) {
            CBkDialog* holder = h->m_pPanels[model.panels[std::size_t(step.panelRow)].slot];
            ASSERT_TRUE(holder && std::size_t(step.item) <= holder->m_arChildren.size()) << panel.key;
            CWnd* opener = holder->m_arChildren[std::size_t(step.item - 1)];
            ASSERT_TRUE(shown(opener)) << panel.key << ": opener item " << step.item;
            if (step.hover)
                hover(opener);
            else
                click(opener);
        }
        CBkDialog* opened = h->m_pPanels[panel.slot];
        ASSERT_TRUE(shown(opened)) << panel.key;
        const CRect place = screenRect(opened);
        EXPECT_EQ(place.TopLeft(), CPoint(panel.dx, panel.dy)) << panel.key;
        EXPECT_EQ(int(opened->m_arChildren.size()), ribbon::itemCount(panel)) << panel.key;
        for (std::size_t k = 0; k < opened->m_arChildren.size(); ++k) {
            const CRect item = screenRect(opened->m_arChildren[k]);
            EXPECT_TRUE(item.Width() > 0 && item.left >= place.left && item.top >= place.top &&
                        item.right <= place.right && item.bottom <= place.bottom)
                << panel.key << " item " << k + 1;
            // The contextual tool tabs' runs may reuse their own slots; the main tabs' runs start at their first.
            if (panel.slot <= 105 && panel.firstItem != ribbon::kPanelOnly && k == 0) {
                EXPECT_EQ(h->m_pItems[panel.firstItem], opened->m_arChildren[k]) << panel.key;
            }
        }

        // An ordinary click closes every drop-down and sub-menu; the two menus close with close-all.
        CMenu_Excel07Main::OnItemClick(nullptr);
        CMenu_Excel07Main::OnCloseAll(nullptr);
        if (ribbon::hideListOf(panel) > 1 || panel.slot == 99 || panel.slot == 105) {
            EXPECT_FALSE(shown(opened)) << panel.key;
        }
        moveAway();
    }
}
