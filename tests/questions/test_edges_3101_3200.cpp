// Edge cases of questions 3101–3200 that guard a real fault, one row each (EdgeCases.h tells how a
// row is read and played). Readers of this range add the rows their questions need.
#include "EdgeCases.h"

namespace edges {

const Row kEdges3101To3200[] {
    {3148, 3, "click 166,300", 0, "x 166 is outside the slide area"},
    {3148, 3, "click 300,162", 0, "y 162 is outside the slide area"},
    {3148, 3, "click 167,163", 1, "(167, 163) is inside"},
    {3150, 4, "click 634,88 holding Shift", 1, "the corner (634, 88) with Shift held is inside"},
    {3150, 4, "click 633,88 holding Shift", 0, "x 633 is outside"},
    {3150, 4, "click 680,150", 0, "inside without Shift"},
};

INSTANTIATE_TEST_SUITE_P(Questions3101To3200, EdgeCase, ::testing::ValuesIn(kEdges3101To3200), rowName);

}  // namespace edges
