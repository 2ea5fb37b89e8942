// Edge cases of questions 3301–3400 that guard a real fault, one row each (EdgeCases.h tells how a
// row is read and played). Readers of this range add the rows their questions need.
#include "EdgeCases.h"

namespace edges {

// Tries each condition of an answer apart from the others. In 3312 the modifier picks the method,
// Shift 1 and Ctrl 2, over an area from x 20 to x 137, and a plain click gives nothing. In 3339
// the click at (800, 400) counts only once (800, 260) has been filled. The lists are walked by
// counted keys: nine Downs reach the entry 3330 wants and eight stop one above it, while 3332
// wants the one eight Downs reach. Adjacent string literals join into one action list, so a split
// row needs its semicolon before the break. "E:\\" types a single backslash.
const Row kEdges3301To3400[] {
    {3365, 3, "fill 385,172 6; fill 560,202 E:\\; click 700,545", 1, "the folder typed with an upper-case E"},
    {3365, 3, "fill 385,172 6.0; fill 560,202 e:\\; click 700,545", 0, "the number 6.0 is refused"},
    {3365, 3, "fill 385,172 6; fill 560,202 e:; click 700,545", 0, "the folder without its backslash is refused"},
    {3330, 4, "click 411,264; key Down; key Down; key Down; key Down; "
              "key Down; key Down; key Down; key Down; key Down", 1, "the list under 超链接到 on the mouse-over page"},
    {3330, 4, "click 411,264; key Down; key Down; key Down; key Down; "
              "key Down; key Down; key Down; key Down", 0, "URL..., the entry above, is refused"},
    {3332, 4, "click 411,264; key Down; key Down; key Down; key Down; "
              "key Down; key Down; key Down; key Down", 1, "URL... in the list under 超链接到"},
    {3312, 2, "click 19,500 holding Shift", 0, "x 19 is outside the third slide's area"},
    {3312, 2, "click 20,500 holding Shift", 1, "x 20 is inside: Shift records method 1"},
    {3312, 2, "click 137,548 holding Ctrl", 2, "the area's far corner: Ctrl records method 2"},
    {3312, 2, "click 138,548 holding Ctrl", 0, "x 138 is outside"},
    {3312, 2, "click 80,500", 0, "a click without Shift or Ctrl"},
    {3339, 2, "click 714,512", 1, "the left part's far corner, whatever the comment box holds"},
    {3339, 2, "click 716,400", 0, "x 716 lies between the two parts"},
    {3339, 2, "click 800,400", 0, "the right part while the comment box is empty"},
    {3339, 2, "fill 800,260 重点内容; click 800,400", 1, "the right part once the box holds the comment"},
    {3343, 5, "fill 500,257 Soft; click 541,358", 0, "the name with a capital letter is refused"},
    {3343, 5, "fill 500,257 soft; click 541,358", 1, "the name as asked"},
    {3348, 6, "click spot 0", 0, "a single click in the spot that takes only a double click"},
    {3348, 6, "dblclick spot 0", 1, "a double click in the same spot"},
    {3371, 5, "click 209,162; click 25,180", 0, "x 25, the open left edge of the category, is outside"},
    {3371, 5, "click 209,162; click 26,180", 1, "x 26 is inside"},
    {3371, 5, "click 209,162; click 100,172", 0, "y 172, the open top edge, is outside"},
    {3371, 5, "click 26,180", 0, "the category clicked while radio button 3 is clear"},
    {3376, 4, "fill 494,310 2厘米; fill 494,330 2 厘米; click 680,490", 1,
     "the margin boxes reach x 496, wide enough to show 0.25厘米 whole, and take either form"},
    {3378, 4, "click 394,267; fill 494,310 1厘米; fill 494,330 1厘米; fill 621,310 1厘米; fill 621,330 1厘米; click 680,490", 1,
     "the four margin boxes at their right ends (x 496 and 623) and the third radio button"},
    {3378, 4, "fill 494,310 1厘米; fill 494,330 1厘米; fill 621,310 1厘米; fill 621,330 1厘米; click 680,490", 0,
     "all four margins without the third radio button are refused"},
    {3385, 2, "click 346,158", 1, "the first picture's tick box: the whole row of the list takes the click"},
    {3385, 2, "click 375,158", 1, "the name 荷花 itself"},
    {3385, 2, "click 375,174", 0, "the second row, 荷叶, is refused"},
    {3381, 6, "click 459,166", 0, "the colour button opens its palette and takes no colour"},
    {3381, 6, "click 480,179", 0, "a click just beside the colour button takes no colour either"},
    {3387, 5, "click 450,188", 0, "a click on the colour button's lower edge takes no colour"},
    {3399, 5, "click 390,293", 0, "a click on the colour button's lower edge takes no colour"},
    {3386, 1, "click 400,484", 1, "the top of the footer placeholder is inside its hot spot"},
    {3386, 1, "click 400,515", 0, "y 515, below the footer placeholder, is out"},
    {3391, 1, "click 320,220", 1, "the chart's upper left corner, far from its plot"},
    {3391, 1, "click 299,300", 0, "x 299 lies left of the chart"},
    {3391, 1, "click 800,462", 1, "the chart's lower right corner"},
    {3392, 4, "click 184,300", 0, "x 184 is outside the slide area"},
    {3392, 4, "click 185,300", 1, "x 185 is inside"},
    {3325, 4, "click 400,329", 1, "the foot of the 审计概论.doc row is inside its hot spot"},
    {3325, 4, "click 400,309", 0, "y 309, the 审计方法.doc row, is out"},
    {3346, 4, "click 40,300", 1, "the show's slide left of its bullets moves the show on"},
    {3346, 5, "click 500,30", 0, "the black band above the slide does not"},
    {3347, 1, "click 151,340", 1, "x 151, the miniature's right edge, is inside its hot spot"},
    {3348, 5, "click 300,164", 1, "the top of the 我的文档 row is inside its hot spot"},
    {3348, 5, "click 300,186", 0, "y 186, the 我的电脑 row, is out"},
    {3363, 2, "click 80,120", 1, "the foot of the 校对 row is inside its hot spot"},
    {3377, 4, "click 474,250", 1, "x 474, the gradient cell's left part, is inside its hot spot"},
    {3381, 3, "click 240,156", 1, "the foot of the 线条颜色 row is inside its hot spot"},
};

// rowName turns a row into the last part of its test's name. Googletest demands that these parts
// be unique within one instantiation and made of letters, digits and underscores, so question and
// frame alone could not serve: 3312 frame 2 has five rows here. When a row fails, the trace set in
// playRow() prints its question, frame and edge text, which is why the last column should say what
// sets the row apart from its neighbours. That text has no part in the verdict; the method column
// decides it.
INSTANTIATE_TEST_SUITE_P(Questions3301To3400, EdgeCase, ::testing::ValuesIn(kEdges3301To3400), rowName);

}  // namespace edges
