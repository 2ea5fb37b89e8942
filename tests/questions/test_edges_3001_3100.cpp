// Edge cases of questions 3001–3100 that guard a real fault, one row each (EdgeCases.h tells how a
// row is read and played). Readers of this range add the rows their questions need.
#include "EdgeCases.h"

namespace edges {

const Row kEdges3001To3100[] {
    {3029, 3, "click spot 0", 0, "a single click in the spot that takes only a double click"},
    {3029, 3, "dblclick spot 0", 1, "a double click in the same spot"},
    {3042, 2, "click 2,450 holding Shift", 2, "x 2, the left bound of the area, is inside"},
    {3042, 2, "click 1,450 holding Shift", 0, "x 1, one less than the left bound, is outside"},
    {3042, 2, "click 80,450", 0, "inside the area without Shift or Ctrl"},
};

INSTANTIATE_TEST_SUITE_P(Questions3001To3100, EdgeCase, ::testing::ValuesIn(kEdges3001To3100), rowName);

}  // namespace edges
