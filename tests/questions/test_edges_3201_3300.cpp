// Edge cases of questions 3201–3300 that guard a real fault, one row each (EdgeCases.h tells how a
// row is read and played). Readers of this range add the rows their questions need.
#include "EdgeCases.h"

namespace edges {

// Checks which method an action records as well as whether it records: in 3207 ribbon item 1003
// after 901 must give method 2, while its neighbour 1002 must give nothing. In 3217 a click at the
// anchor is method 1 and a drag to (600, 428) method 2, but the same drag let go at x 651 is
// nothing. Typed answers are tried with one thing changed, such as the 4 and 3 of 3206 swapped.
// "key Enter" ends an entry where no button is clicked, as in 3241.
const Row kEdges3201To3300[] {
    {3206, 2, "fill 532,276 4; fill 532,296 3; click 450,318", 1, "the first box 4 and the second 3"},
    {3206, 2, "fill 532,276 3; fill 532,296 4; click 450,318", 0, "the two numbers swapped are refused"},
    {3207, 1, "click ribbon item 901; click ribbon item 1003", 2, "the grid's 8x8 cell makes the table at once"},
    {3207, 1, "click ribbon item 901; click ribbon item 1002", 0, "the 7x8 cell beside it is another table"},
    {3215, 2, "click 187,300", 0, "x 187 is left of the table's area"},
    {3215, 2, "click 188,300", 1, "x 188, the area's left edge, is inside"},
    {3217, 1, "click 508,271", 1, "a press at the anchor itself lies in the press rectangle"},
    {3217, 1, "drag 480,250 to 600,428", 2, "a band from near the anchor, outside the column, to its far corner"},
    {3217, 1, "drag 480,250 to 651,428", 0, "a release 51 px right of the target is out of reach"},
    {3227, 2, "fill 823,70 12 厘米; fill 823,96 22厘米; key Enter", 1, "a blank before the unit is allowed"},
    {3227, 2, "fill 823,70 12厘米; key Enter", 0, "the width left at 12.3厘米 is refused"},
    {3228, 2, "drag 500,300 to 381,449", 1, "a release at (381, 449), the drop band's corner"},
    {3228, 2, "drag 500,300 to 380,449", 0, "a release at x 380 is outside the drop band"},
    {3242, 2, "click 514,270 holding Ctrl", 1, "x 514, the left bound, with Ctrl held is inside"},
    {3242, 2, "click 513,270 holding Ctrl", 0, "x 513 is outside"},
    {3242, 2, "click 530,280 holding Ctrl", 0, "y 280 is outside"},
    {3241, 3, "fill 585,234 第一季度; key Enter", 1, "Enter ends the cell's edit as a click on the next cell does"},
    {3241, 3, "fill 585,234 第一季; key Enter", 0, "but not with other words in it"},
    {3245, 3, "fill 728,217 空调; key Enter", 1, "Enter ends the cell's edit as a click on the sheet does"},
    {3268, 1, "click ribbon item 2756", 1, "the templates button lives in the change-type dialog"},
    {3268, 1, "click ribbon item 2757", 0, "save-as-template opens a save dialog, not the templates"},
    {3274, 2, "click 500,205", 1, "the foot of the 希望.thmx row is inside its hot spot"},
    {3283, 3, "click 317,257", 1, "the far corner of the 风景.jpg icon's cell is inside its hot spot"},
    {3283, 3, "click 318,257", 0, "x 318, the 海滩.jpg icon's cell, is out"},
    {3290, 2, "click 152,300", 1, "x 152, the master thumbnail's right part, is inside its hot spot"},
    {3290, 2, "click 20,300", 0, "x 20, left of the master thumbnail, is out"},
};

INSTANTIATE_TEST_SUITE_P(Questions3201To3300, EdgeCase, ::testing::ValuesIn(kEdges3201To3300), rowName);

}  // namespace edges
