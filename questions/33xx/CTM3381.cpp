// Question 3381: the shape selected by a click, or by a right click that opens its menu at once; a shape's
// format dialog from tab-1 item btn_01_45 or shape-menu item btn_tuxing_12;
// three pages by their hot spots, the colour of row 7, column 10, then "50%" and "10磅".
#include "FormatDialogSteps.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3381 : public CFormatDialogQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            onLeftDown(hotSpot(0, 1));
            // A right press selects the shape as well, and opens its menu at once.
            onRightDown(rightPressCarriedOn(areaClick(range(520, 740, 270, 440), next(1))));
            break;
        case 2:
            ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_01}, .context = kDrawingToolsContext, .shownPanel = 0, .tab = 1}, {{item(44), next(1)}},
                        {item(44), tabButton(0)});
            m_pShapeMenu = component<CPopPPTTuxing>(g_pfnGetPopPPTTuxing, GetterStyle::LastStored, 23, 361);
            onRightDown(contextMenu(m_pShapeMenu, {openLeftTop(494, 244, 766, 462)}));
            judgeItem(m_pShapeMenu, m_pShapeMenu->m_pItems[11], next(2));
            blink({m_pShapeMenu->m_pItems[11]});
            break;
        case 3:
        case 4:
        case 5:
            pageStep({655, 482});
            break;
        case 6:
            m_pPalette = paletteStep({.button = {439, 155}, .opens = openLeftTop(437, 154, 480, 180),
                                      .corner = {439, 178},
                                      .swatch = 69});
            buttonRow({{"btn_close", 655, 482, go(1, 1)}});
            break;
        case 7: {
            m_pTransparency = edit(CRect(541, 188, 591, 201), "85%");
            m_pWidth = edit(CRect(541, 300, 591, 313), "25磅");
            stepButton("btn_close", {655, 482}, next(1),
                       allOf({textIs(m_pTransparency, {"50%"}), textIs(m_pWidth, {"10磅"})}));
            break;
        }
        }
    }

private:
    M* m_pMenu { nullptr };
    CPopPPTTuxing* m_pShapeMenu { nullptr };
    CPopPPT07Color* m_pPalette { nullptr };
    CEditEx* m_pTransparency { nullptr };
    CEditEx* m_pWidth { nullptr };
};

REGISTER_QUESTION(CTM3381, 3381)
