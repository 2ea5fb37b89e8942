// Edge cases of questions 3101–3200 that guard a real fault, one row each (EdgeCases.h tells how a
// row is read and played). Readers of this range add the rows their questions need.
#include "EdgeCases.h"

namespace edges {

// Pins the bounds of hot spots and drop areas mostly by neighbouring points: in 3119 frame 6 a
// click at x 187 must record nothing and leave the frame standing, while x 188 must record method
// 1. Rows that fill several boxes also try one box left at its preset, as 3113 does with 8磅 in the
// first and 0 磅 in the second. In 3136 the three clicks on one box leave it checked, since an odd
// number of toggles does. The "wait 600" steps in 3122 and 3154 let the double-click time run out
// before the next action or the verdict.
const Row kEdges3101To3200[] {
    {3106, 7, "click 165,300", 0, "x 165 is left of the slide area"},
    {3106, 7, "click 166,300", 1, "x 166 is its left edge"},
    {3110, 3, "drag 430,165 to 471,170", 0, "a release at x 471 is right of the marker's drop"},
    {3110, 3, "drag 430,165 to 453,163", 1, "the drop's corner (453, 163) takes the marker"},
    {3112, 1, "drag 415,273 to 830,411", 1, "a release past the overlay's x 799 but in the end square records: the band holds the mouse"},
    {3112, 1, "drag 415,273 to 834,411", 0, "x 834 is beyond the end square"},
    {3113, 2, "fill 353,336 8磅; click 620,401", 0, "the second box still reads its preset 0 磅"},
    {3113, 2, "fill 353,336 8磅; fill 353,357 4 磅; click 620,401", 1, "8磅 and 4 磅, with and without the blank"},
    {3113, 2, "fill 353,336 8; fill 353,357 4; click 620,401", 1, "a bare number in a box of points is points"},
    {3116, 3, "fill 489,289 1厘米; click 438,309", 0, "the first box still reads its preset 1"},
    {3116, 3, "fill 489,269 3; fill 489,289 1厘米; click 438,309", 1, "3 and 1厘米"},
    {3119, 6, "click 187,300", 0, "x 187 is left of the slide area"},
    {3119, 6, "click 188,300", 1, "x 188 is its left edge"},
    {3120, 4, "fill 385,180 mybook; click 401,230", 0, "x 401 is left of the collection's row"},
    {3120, 4, "fill 385,180 MyBook; click 402,230", 0, "the name differs in letter case"},
    {3120, 4, "fill 385,180 mybook; click 402,230", 1, "the name typed and the row clicked"},
    {3122, 2, "click 331,256; wait 600", 0, "x 331 is right of the collection list's row"},
    {3122, 2, "click 330,256; wait 600", 2, "a single click on the row, judged after the double-click time"},
    {3135, 1, "drag 600,180 to 579,300", 0, "a release at x 579, one pixel right of the drop area, moves nothing"},
    {3135, 1, "drag 600,180 to 578,300", 1, "x 578 is the drop area's right edge"},
    {3136, 4, "click 520,360", 0, "OK with the box clear does nothing"},
    {3136, 4, "click 380,258; click 380,258; click 380,258; click 520,360", 1, "checked, cleared and checked again, then OK"},
    {3148, 3, "click 166,300", 0, "x 166 is outside the slide area"},
    {3148, 3, "click 300,162", 0, "y 162 is outside the slide area"},
    {3148, 3, "click 167,163", 1, "(167, 163) is inside"},
    {3150, 4, "click 634,88 holding Shift", 1, "the corner (634, 88) with Shift held is inside"},
    {3150, 4, "click 633,88 holding Shift", 0, "x 633 is outside"},
    {3150, 4, "click 680,150", 0, "inside without Shift"},
    {3151, 5, "click 752,351 holding Shift", 1, "the Shift-click area's corner (752, 351)"},
    {3151, 5, "click 753,351 holding Shift", 0, "x 753 is outside"},
    {3154, 2, "click 178,218; wait 600; click 450,405", 0, "one option ticked: browsing does not lead on"},
    {3154, 2, "click 178,218; wait 600; click 178,237; wait 600; click 450,405", 1, "both options ticked"},
    {3179, 2, "click 644,218", 1, "the lower right of the layout's cell is part of it"},
    {3180, 3, "click 350,293", 1, "the cell's foot, under its picture"},
    {3180, 3, "click 350,296", 0, "y 296 is the gap below the cell"},
    {3183, 3, "click 354,285", 1, "the lower part of the cell's picture"},
    {3193, 4, "click 354,218", 1, "the foot of the layout's cell"},
    {3104, 2, "click 327,170", 1, "x 327, the 编号(N) tab's left part, is inside its hot spot"},
    {3114, 1, "click 151,389", 1, "the miniature's lower right corner is inside its hot spot"},
    {3114, 1, "click 90,299", 0, "y 299, above the miniature, is out"},
    {3119, 2, "click 250,259", 1, "the foot of the 循环 row is inside its hot spot"},
    {3149, 5, "click 459,160", 1, "x 459, the 等轴右上 cell's right part, is inside its hot spot"},
};

// Without this line the table would compile but none of its rows would run. ValuesIn takes its
// length from the array, so a new row needs no other change. Each row becomes two tests, one for
// each TEST_P of EdgeCase, and so is played by the fixture's starting route and again through Qt
// events. The TEST_P bodies may stand in another source file, because googletest joins them with
// the instantiations when it registers the tests, after static initialization. Each test gets its
// own fixture object, so the order of the rows carries no meaning.
INSTANTIATE_TEST_SUITE_P(Questions3101To3200, EdgeCase, ::testing::ValuesIn(kEdges3101To3200), rowName);

}  // namespace edges
