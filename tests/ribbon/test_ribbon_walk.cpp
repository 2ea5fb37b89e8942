// Every panel of the main tabs, the menus, the views and the contextual tool tabs, opened the way a learner
// opens it: the tab button, then each opener item on the way, clicked or rested on as its callbacks say.
// Each panel must appear at its place with all its items inside it, and close again.
#include "RibbonFixture.h"

using namespace ribbontest;

TEST_F(RibbonTest, EveryPanelOpensThroughItsOpenersAtItsPlaceWithAllItsItems)
{
    walkEveryPanel(kPresentationPanels);
}
