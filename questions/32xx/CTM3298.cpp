// Question 3298: item 2 of tab panel 2 (insert a picture), a picture chosen and inserted, its compression
// from picture-tools drop-down bk_10_21 or sub-menu 07 of the picture menu, then item 2 of view tab 7 or a
// press on the slide. Each of the three ribbons answers its getter on its own frame only.
#include "ChartToolFrames.h"
#include "PopupsPizhuToZiti.h"
#include "QuestionFactory.h"

namespace q3298 {
using namespace chart;
using kit::item;
using kit::tabButton;
inline constexpr RibbonStep kPicture { .builders = {&M::BuildPanel_02}, .target = 902,
                                       .blinking = {item(902), tabButton(1), kNoButton, kNoButton} };
inline constexpr RibbonStep kPictureTools { .context = 1, .builders = {&M::BuildPanel_Image_10_21, &M::BuildPanel_Image_10},
                                            .shownPanel = 76, .tab = 10, .target = 2557,
                                            .blinking = {item(2557), item(1593), tabButton(9), kNoButton} };
// The picture stays selected, and the ribbon on its tools' tab the compression left.
inline constexpr RibbonStep kSorter { .context = 1, .builders = {&M::BuildPanel_07, &M::BuildPanel_Image_10},
                                      .shownPanel = 76, .tab = 10, .target = 1507,
                                      .blinking = {item(1507), tabButton(6), kNoButton, kNoButton} };
}  // namespace q3298

using kit::go;
using kit::GetterStyle;

class CTM3298 : public CChartQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            stepFrame(m_pMenu, q3298::kPicture, GetterStyle::FrameSelecting);
            break;
        case 2:
            dialogPage({{"btn_quxiao", 816, 488, go(1, 1)}});
            onLeftDown(hotSpot(0, 1));
            break;
        case 3:
            blink({dialogPage({{"btn_insert", 713, 489, go(1, 4)}, {"btn_quxiao", 816, 488, go(1, 1)}}).front()});
            break;
        case 4:
            stepFrame(m_pMenu2, q3298::kPictureTools, GetterStyle::FrameSelecting);
            m_pPopup = component<CPopPPTTupian>(g_pfnGetPopPPTTupian, GetterStyle::LastStored, 23, 361);
            onRightDown(contextMenu(m_pPopup, {kit::range(350, 821, 180, 532)}));
            judgeItem(m_pPopup, m_pPopup->m_pSubmenu07Items[0], kit::next(2));
            blink({m_pPopup->m_pSubmenu07Items[0], m_pPopup->m_pItems[6]});
            break;
        case 5:
            stepFrame(m_pMenu3, q3298::kSorter, GetterStyle::FrameSelecting);
            onLeftDown(hotSpot(0, 2));
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CPopPPTTupian* m_pPopup { nullptr };
    M* m_pMenu2 { nullptr };
    M* m_pMenu3 { nullptr };
};

REGISTER_QUESTION(CTM3298, 3298)
