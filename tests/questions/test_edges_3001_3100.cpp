// Edge cases of questions 3001–3100 that guard a real fault, one row each (EdgeCases.h tells how a
// row is read and played). Readers of this range add the rows their questions need.
#include "EdgeCases.h"

namespace edges {

const Row kEdges3001To3100[] {
    {3005, 1, "rclick 45,90; click 60,12", 1, "x 45, the trigger's left bound, opens the menu (at the top: the pointer is higher than the menu)"},
    {3005, 1, "rclick 44,90; click 60,12", 0, "x 44, left of the trigger, opens no menu"},
    {3013, 1, "key Enter", 0, "Enter on frame 1 does nothing"},
    {3013, 2, "fill 320,69 宏; key Enter", 2, "Enter with the box reading 宏"},
    {3013, 2, "fill 320,69 宏宏; key Enter", 0, "any other text is refused"},
    {3016, 1, "key N", 0, "N without Ctrl does nothing"},
    {3016, 1, "key Ctrl+N", 2, "Ctrl+N skips the dialog"},
    {3021, 3, "click 760,504", 0, "the preset name is refused"},
    {3021, 3, "fill 400,441 铁塔.potx; click 760,504", 0, "the name with its extension added is refused"},
    {3021, 3, "fill 400,441 铁塔; click 760,504", 1, "the name alone"},
    {3022, 1, "key Ctrl+O", 2, "O with Ctrl held opens the dialog too"},
    {3028, 1, "key S", 0, "S without Ctrl does nothing"},
    {3029, 3, "click spot 0", 0, "a single click in the spot that takes only a double click"},
    {3029, 3, "dblclick spot 0", 1, "a double click in the same spot"},
    {3032, 4, "click 480,407", 0, "发布 with the box unticked"},
    {3032, 4, "click 170,402; click 170,402; click 480,407", 0, "the box ticked, then unticked again"},
    {3032, 4, "click 170,402; click 480,407", 1, "the box ticked"},
    {3033, 7, "click 311,248; click 610,437", 0, "one box of two ticked"},
    {3033, 7, "click 311,248; click 305,432; click 610,437", 1, "both boxes ticked"},
    {3034, 1, "key M", 0, "M without Ctrl does nothing"},
    {3034, 1, "key Enter", 4, "Enter records its own method"},
    {3039, 1, "key Delete", 0, "Delete waits for frame 4"},
    {3039, 4, "key Ctrl+A", 0, "Ctrl+A belongs to frame 1"},
    {3040, 3, "drag 600,230 to 700,400", 0, "a press left of the source starts no drag"},
    {3040, 3, "drag 700,230 to 394,400", 0, "x 394, left of the target, drops nothing"},
    {3040, 3, "drag 700,230 to 395,400", 1, "x 395, the target's left bound, takes the drop"},
    {3041, 3, "key Ctrl+V", 0, "Ctrl+V belongs to frame 5"},
    {3041, 3, "key C", 0, "C without Ctrl does nothing"},
    {3041, 5, "key Ctrl+C", 0, "Ctrl+C belongs to frame 3"},
    {3042, 2, "click 2,450 holding Shift", 2, "x 2, the left bound of the area, is inside"},
    {3042, 2, "click 1,450 holding Shift", 0, "x 1, one less than the left bound, is outside"},
    {3042, 2, "click 80,450", 0, "inside the area without Shift or Ctrl"},
    {3043, 2, "click 613,400 holding Shift", 2, "x 613, the left bound of the area, is inside"},
    {3043, 2, "click 612,400 holding Shift", 0, "x 612, one less than the left bound, is outside"},
    {3048, 1, "key Shift+F5", 0, "Shift+F5 belongs to frame 2"},
    {3048, 2, "key F5", 0, "F5 without Shift does nothing"},
    {3048, 2, "key Shift+F5", 3, "Shift+F5 starts the show from the current slide"},
};

INSTANTIATE_TEST_SUITE_P(Questions3001To3100, EdgeCase, ::testing::ValuesIn(kEdges3001To3100), rowName);

}  // namespace edges
