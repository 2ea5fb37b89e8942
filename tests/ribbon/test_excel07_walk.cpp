// Every panel of the spreadsheet head opened the way a learner opens it: the tab button, then each opener
// item on the way, clicked or rested on as its callbacks say. Each panel must appear at its place with all
// its items inside it, and close again.
#include "ExcelFixture.h"

using namespace ribbontest;

TEST_F(ExcelTest, EveryPanelOpensThroughItsOpenersAtItsPlaceWithAllItsItems)
{
    walkEveryPanel<CMenu_Excel07Main>(kSpreadsheetPanels, [this](int context) -> CMenu_Excel07Main& { return head(context); });
}
