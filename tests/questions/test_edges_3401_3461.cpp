// Edge cases of questions 3401–3461 that guard a real fault, one row each (EdgeCases.h tells how a
// row is read and played). Readers of this range add the rows their questions need.
#include "EdgeCases.h"

namespace edges {

// Sets near misses beside accepted answers, often changing one thing at a time. For 3413 the same
// two passwords are swapped in one row and the tick at (377, 314) left out in another, and both
// must record nothing. 3445 bounds both ends of a drag: a press at x 303 fails and x 304 works, a
// release at x 732 works and x 733 fails. For 3446 the point is the same and only the mouse button
// differs. Units are a matter of the question: 3449 refuses 6磅 and takes the bare 6.
const Row kEdges3401To3461[] {
    {3452, 1, "click 157,39", 1, "the 设计 tab's words, above the old spot's top"},
    {3452, 1, "click 157,33", 1, "the tab's upper edge"},
    {3401, 4, "click 390,281", 0, "the colour button opens its palette and takes no colour"},
    {3404, 4, "click 390,291", 0, "the colour button takes no colour, bold and size 20 or not"},
    {3402, 2, "click 500,150", 0, "the ribbon's strip above the slide image is not the image"},
    {3402, 2, "click 500,260", 1, "the slide image"},
    {3426, 4, "select 300,375 entry 4; click 236,398; click 440,435", 1,
     "锤打 and the highlight box, which stands clear below the sound list"},
    {3426, 4, "select 300,375 entry 4; click 236,392; click 440,435", 0, "y 392, between the list and the box, ticks nothing"},
    {3415, 2, "click 970,215", 0, "y 215, between the pane's caption and the list, is above 标题 1's eye"},
    {3415, 2, "click 970,216", 1, "标题 1's eye, a row below the caption"},
    {3415, 3, "click 970,257", 1, "副标题 2's eye at its lower edge"},
    {3415, 3, "click 970,258", 0, "y 258 lies below it"},
    {3417, 1, "click 400,190", 0, "the middle of the title is not its end"},
    {3417, 1, "click 540,190", 1, "on the title's last character"},
    {3447, 1, "click ribbon item 6812; click ribbon item 6850", 2, "the layouts' 组织结构图 lays the layout at once"},
    {3447, 1, "click ribbon item 6812; click ribbon item 6851", 0, "层次结构 beside it is another layout"},
    {3446, 1, "click spot 0", 0, "a left click on the picture opens no shortcut menu"},
    {3446, 1, "rclick spot 0", 1, "a right click on the picture opens it"},
    {3422, 1, "click 200,200", 0, "the slide beside the table does not select it"},
    {3413, 3, "fill 556,225 pjxw; fill 556,268 3952; click 377,314; click 530,415", 1, "both passwords and the box ticked"},
    {3413, 3, "fill 556,225 3952; fill 556,268 pjxw; click 377,314; click 530,415", 0, "the passwords in the wrong boxes"},
    {3413, 3, "fill 556,225 pjxw; fill 556,268 3952; click 530,415", 0, "the box left unticked"},
    {3445, 5, "drag 303,520 to 600,520", 0, "a press at x 303, the left edge of the source, starts no drag"},
    {3445, 5, "drag 304,520 to 732,546", 1, "from x 304 to (732, 546), the corner of the target"},
    {3445, 5, "drag 304,520 to 733,546", 0, "a release at x 733 is outside the target"},
    {3449, 4, "fill 502,187 6磅; click 610,435", 0, "6 with its unit is refused"},
    {3449, 4, "fill 502,187 6; click 610,435", 1, "the bare number 6"},
    {3424, 1, "click 137,380", 1, "x 137, thumbnail 3's right edge, is inside its hot spot"},
    {3424, 1, "click 80,420", 0, "y 420, the gap above thumbnail 4, is out"},
    {3427, 1, "click 90,395", 0, "y 395, below the miniature, is out"},
    {3447, 3, "click 392,218", 1, "the 组织结构图 cell's lower right is inside its hot spot"},
    {3449, 2, "click 310,170", 1, "x 310, the 字符间距 tab's left part, is inside its hot spot"},
    {3451, 1, "click 90,395", 0, "y 395, below the miniature, is out"},
};

// ValuesIn copies the rows when googletest asks for them, and the array must be declared above
// this line to be named in it. A const array at namespace scope is private to its source file, so
// its name can't clash with another table's at link time. A row whose road does not reach its
// frame fails on the frame check in playRow() before any of its actions is played, so a wrong
// frame number shows up as "no road reaches the frame".
INSTANTIATE_TEST_SUITE_P(Questions3401To3461, EdgeCase, ::testing::ValuesIn(kEdges3401To3461), rowName);

}  // namespace edges
