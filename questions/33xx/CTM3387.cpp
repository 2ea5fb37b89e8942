// Question 3387: WordArt's format dialog from drawing tab-10 item btn_10_31 or text-menu item btn_font_14;
// three pages by their hot spots, the colour of row 7, column 7, then "50%".
#include "FormatDialogSteps.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

// Sets up one of six frames for each call to SetupFrame. The ribbon item or the text menu leads
// into the dialog, three page clicks follow, then the palette, then the transparency box. Closing
// the dialog while the colour is still to be picked returns to frame 1.
class CTM3387 : public CFormatDialogQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_Art_10}, .context = 5, .shownPanel = 161, .tab = 10},
                        {{item(4587), next(1)}}, {item(4587), tabButton(9)});
            // The menu must be created first, since the calls below use its pointer and read
            // m_pItems through it. Entries count from 0, so btn_font_14 is m_pItems[13].
            m_pTextMenu = component<CPopPPTFont>(g_pfnGetPopPPTFont, GetterStyle::LastStored, 23, 361);
            onRightDown(contextMenu(m_pTextMenu, {openLeftTop(500, 182, 685, 246)}));
            judgeItem(m_pTextMenu, m_pTextMenu->m_pItems[13], next(2));
            blink({m_pTextMenu->m_pItems[13]});
            break;
        case 2:
        case 3:
        case 4:
            pageStep({655, 473});
            break;
        case 5:
            // Swatches count from 0, ten to a row: row 7, column 7 is 6 * 10 + 6 = 66.
            m_pPalette = paletteStep({.button = {439, 164}, .opens = openLeftTop(438, 163, 479, 187),
                                      .corner = {440, 187},
                                      .swatch = 66, .swatchBlinksFirst = true});
            buttonRow({{"btn_close", 655, 473, go(1, 1)}});
            break;
        case 6: {
            // Starts at "80%", so btn_close does not meet its condition until the text is changed.
            m_pTransparency = edit(CRect(541, 197, 591, 211), "80%");
            stepButton("btn_close", {655, 473}, next(1), textIs(m_pTransparency, {"50%"}));
            break;
        }
        }
    }

private:
    M* m_pMenu { nullptr };
    CPopPPTFont* m_pTextMenu { nullptr };
    CPopPPT07Color* m_pPalette { nullptr };
    CEditEx* m_pTransparency { nullptr };
};

REGISTER_QUESTION(CTM3387, 3387)
