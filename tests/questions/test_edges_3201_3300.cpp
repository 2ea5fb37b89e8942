// Edge cases of questions 3201–3300 that guard a real fault, one row each (EdgeCases.h tells how a
// row is read and played). Readers of this range add the rows their questions need.
#include "EdgeCases.h"

namespace edges {

const Row kEdges3201To3300[] {
    {3206, 2, "fill 532,276 4; fill 532,296 3; click 450,318", 1, "the first box 4 and the second 3"},
    {3206, 2, "fill 532,276 3; fill 532,296 4; click 450,318", 0, "the two numbers swapped are refused"},
    {3242, 2, "click 514,270 holding Ctrl", 1, "x 514, the left bound, with Ctrl held is inside"},
    {3242, 2, "click 513,270 holding Ctrl", 0, "x 513 is outside"},
    {3242, 2, "click 530,280 holding Ctrl", 0, "y 280 is outside"},
};

INSTANTIATE_TEST_SUITE_P(Questions3201To3300, EdgeCase, ::testing::ValuesIn(kEdges3201To3300), rowName);

}  // namespace edges
