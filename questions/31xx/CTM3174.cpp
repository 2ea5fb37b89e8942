// Question 3174: the pictures selected in one of four ways (a click and a Ctrl-click, Ctrl+A, item 1 of
// bk_01_48, a selection rectangle), then item 5 of bk_01_40 or item 1 of the picture menu's sub-menu
// bk_tupian_05, which opens from either picture.
//
// Every press on frame 1 closes the ribbon, then the picture's rectangle is tried before the band's square.
#include "PictureMenu.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

namespace q3174 {
constexpr CPoint kBandStart { 390, 214 };
constexpr CPoint kBandTarget { 770, 414 };
}  // namespace q3174

class CTM3174 : public CPictureMenuQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            ribbonFrame(m_pMenu, homeTab({&M::BuildPanel_01_48, &M::BuildPanel_01}, GetterStyle::FrameSelecting),
                        {{item(898), go(3, 3)}}, {item(47), item(898), tabButton(0)});
            onLeftDown(areaClick(range(413, 567, 263, 388), next(1)));
            drawShape({.start = q3174::kBandStart, .overlayTarget = q3174::kBandTarget,
                       .end = square(q3174::kBandTarget, 50), .outcome = go(4, 3)});
            onMouseMove(crossOver({square(q3174::kBandStart, 30)}));
            onKey('A', VK_CONTROL, go(2, 3));
            break;
        case 2:
            onLeftDown(areaClick(range(599, 778, 216, 362), next(1), keyHeld(VK_CONTROL)));
            break;
        case 3:
            pictureMenuFrame(m_pMenu2, m_pPopup, 429, {range(399, 573, 250, 396), range(600, 782, 212, 360)}, {5, 0},
                             GetterStyle::FrameSelecting, kPictureToolsContext);
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CPopPPTTupian* m_pPopup { nullptr };
    M* m_pMenu2 { nullptr };
};

REGISTER_QUESTION(CTM3174, 3174)
