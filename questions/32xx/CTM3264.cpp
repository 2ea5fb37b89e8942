// Question 3264: a chart element's format dialog from chart-tools tab 11 or the cell menu, a radio setting,
// a colour of the colour pop-up (or a press in the colour button's rectangle) and the width "6磅".
#include "ButtonEx.h"
#include "ChartToolFrames.h"
#include "EditEx.h"
#include "PopupColor.h"
#include "PopupsApplyToObject.h"
#include "QuestionFactory.h"

namespace q3264 {
using namespace chart;
using kit::item;
using kit::tabButton;
// The bounds run left, right, top, bottom, unlike CRect's left, top, right, bottom: x 463 to 502,
// y 166 to 190. The point (463, 189) given with it in frame 5 is therefore at its lower left
// corner.
inline constexpr kit::Area kColourButton = kit::range(463, 502, 166, 190);
}  // namespace q3264

using kit::go;
using kit::next;

class CTM3264 : public CChartQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            onLeftDown(hotSpot(0, 1));
            onLeftUp(hotSpot(0, 1));
            break;
        case 2:
            stepWithMenu(m_pMenu, chart::kFormatSelection, m_pPopup, g_pfnGetPopPPTCell, {kit::range(458, 483, 266, 374)}, 8);
            break;
        // Two pages that differ only in their place in the sequence: the hot spot moves on, while
        // closing falls back.
        case 3:
        case 6:
            closeButton();
            onLeftDown(hotSpot(0, 1));
            break;
        // The first radio starts checked and the judged one, the second, unchecked, so the page
        // does not pass as it opens.
        case 4: {
            radio(CRect(385, 94, 397, 106), true);
            CButtonEx* b = radio(CRect(384, 112, 397, 125), false);
            radio(CRect(384, 148, 397, 161), false, 1);
            judge(b, next(1), kit::checkIs(b, 1));
            closeButton();
            break;
        }
        case 5: {
            closeButton();
            m_pColour = colourPicker(q3264::kColourButton, CPoint(463, 189), "btn_color", 61);
            break;
        }
        // closeButton() is left out because confirmButton makes the same button at (661, 517),
        // this time tied to the width. The text must change from 0.75磅 to 6磅, and the spelling
        // with a space is listed too.
        case 7: {
            CEditEx* width = edit(CRect(482, 92, 532, 105), "0.75磅");
            confirmButton("btn_close", 661, 517, next(1), kit::textIs(width, {"6磅", "6 磅"}));
            break;
        }
        }
    }

private:
    // Closing early returns to frame 2, where the dialog is opened again, so the press of frame 1
    // is not repeated.
    void closeButton() { dialogPage({{"btn_close", 661, 517, go(1, 2)}}); }

    M* m_pMenu { nullptr };
    CPopPPTCell* m_pPopup { nullptr };
    CPopPPT07Color* m_pColour { nullptr };
};

REGISTER_QUESTION(CTM3264, 3264)
