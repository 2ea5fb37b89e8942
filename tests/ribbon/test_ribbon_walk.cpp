// Every panel of the main tabs, the menus, the views and the contextual tool tabs, opened the way a learner
// opens it: the tab button, then each opener item on the way, clicked or rested on as its callbacks say.
// Each panel must appear at its place with all its items inside it, and close again.
#include "RibbonFixture.h"
#include "OpenerChains.h"
#include "RibbonModels.h"

#include <map>
#include <optional>

using namespace ribbontest;

namespace {

}  // namespace

TEST_F(RibbonTest, EveryPanelOpensThroughItsOpenersAtItsPlaceWithAllItsItems)
{
    const ribbon::RibbonModel& model = presentationModel();
    std::map<ribbon::Callback, int> contextOfTab;
    for (std::size_t row = 0; row < model.panels.size(); ++row) {
        const ribbon::PanelRow& panel = model.panels[row];
        const std::vector<Step> chain = chainTo(model, CMenu_PPT07Main::OpenCallbacks(), int(row));
        const short top = chain.empty() ? panel.slot : model.panels[std::size_t(chain.front().panelRow)].slot;
        const ribbon::Callback tabClick = tabButtonCallback<CMenu_PPT07Main>(top, 69, 75);
        ASSERT_NE(tabClick, nullptr) << panel.key << ": no tab opens slot " << top;

        // The context whose tab row has the button, looked for once per tab.
        CMenu_PPT07Main* menu = nullptr;
        CButtonST* tabButton = nullptr;
        const auto known = contextOfTab.find(tabClick);
        for (int context = known != contextOfTab.end() ? known->second : 0; context <= 11; ++context) {
            newQuestion();
            menu = &ribbon(context);
            for (CButtonST* button : menu->m_pTabButtons)
                if (button && button->m_pfnOnClick == tabClick)
                    tabButton = button;
            if (tabButton) {
                contextOfTab[tabClick] = context;
                break;
            }
        }
        ASSERT_NE(tabButton, nullptr) << panel.key;

        click(tabButton);
        for (const Step& step : chain) {
            const ribbon::PanelRow& holder = model.panels[std::size_t(step.panelRow)];
            CButtonST* opener = menu->m_pItems[holder.firstItem + step.item - 1];
            ASSERT_TRUE(shown(opener)) << panel.key << ": opener " << holder.key << " item " << step.item;
            if (step.hover)
                hover(opener);
            else
                click(opener);
        }
        CBkDialog* opened = menu->m_pPanels[panel.slot];
        ASSERT_TRUE(shown(opened)) << panel.key;
        const CRect place = screenRect(opened);
        EXPECT_EQ(place.TopLeft(), CPoint(panel.dx, panel.dy)) << panel.key;
        EXPECT_EQ(int(opened->m_arChildren.size()), ribbon::itemCount(panel)) << panel.key;
        for (std::size_t k = 0; k < opened->m_arChildren.size(); ++k) {
            const CRect item = screenRect(opened->m_arChildren[k]);
            EXPECT_TRUE(item.Width() > 0 && item.left >= place.left && item.top >= place.top &&
                        item.right <= place.right && item.bottom <= place.bottom)
                << panel.key << " item " << k + 1;
        }

        // An ordinary click closes every drop-down and sub-menu; the Office and quick-access menus close
        // with the judge's close-all.
        CMenu_PPT07Main::OnItemClick(nullptr);
        CMenu_PPT07Main::OnCloseAll(nullptr);
        if (ribbon::hideListOf(panel) > 1 || panel.slot == 69 || panel.slot == 75) {
            EXPECT_FALSE(shown(opened)) << panel.key;
        }
        moveAway();
    }
}
