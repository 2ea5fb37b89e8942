// Question 3399: in the slide master the title text is selected by a drag, the font dialog opened from
// tab-1 item btn_01_23 or text-menu item btn_font_05; "华文行楷", the colour of row 7, column 2, line style
// btn_line_03, btn_ok; the master tab's btn_10_19.
#include "ComboBox_Ex.h"
#include "FormatDialogSteps.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

namespace q3399 {
constexpr CPoint kAnchor { 386, 260 };
constexpr CPoint kEnd { 645, 378 };
}  // namespace q3399

class CTM3399 : public CFormatDialogQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            openSlideMaster(m_pMenu);
            break;
        case 2:
            selectArea({.anchor = q3399::kAnchor, .overlayTarget = q3399::kEnd, .end = square(q3399::kEnd, 30),
                        .outcome = next(1)});
            onMouseMove(crossOver({square(q3399::kAnchor, 200)}));
            break;
        case 3:
            fontDialogOpeners(m_pMenu2, m_pTextMenu, openLeftTop(380, 257, 655, 376), kSlideMasterView);
            break;
        case 4:
            m_pFonts = combo(CRect(283, 230, 490, 347), kFontNames, 1);
            judgeSelChange(m_pFonts, next(1), selectionIs(m_pFonts, 10));
            fontDialogButtons();
            break;
        case 5:
            m_pPalette = paletteStep({.button = {371, 270}, .opens = openLeftTop(369, 269, 411, 292),
                                      .corner = {370, 293},
                                      .swatch = 61});
            fontDialogButtons();
            break;
        case 6:
            m_pLine = component<CTbPPTLine>(g_pfnGetTbPPTLine, GetterStyle::LastStored, 497, 269);
            judgeItem(m_pLine, m_pLine->m_pItems[2], next(1));
            blink({m_pLine->m_pItems[2], m_pLine->m_pButton});
            onLeftDown(closeOnClickOf(m_pLine));
            fontDialogButtons();
            break;
        case 7:
            stepButton("btn_ok", {594, 427}, go(1, 8));
            buttonRow({{"btn_quxiao", 678, 427, go(1, 3)}});
            break;
        case 8:
            closeSlideMaster(m_pMenu3);
            break;
        }
    }

private:
    // OK and Cancel before the dialog's choice is made: back to the ribbon frame.
    void fontDialogButtons() { buttonRow({{"btn_ok", 594, 427, go(1, 3)}, {"btn_quxiao", 678, 427, go(1, 3)}}); }

    M* m_pMenu { nullptr };
    M* m_pMenu2 { nullptr };
    CPopPPTFont* m_pTextMenu { nullptr };
    CComboBox_Ex* m_pFonts { nullptr };
    CPopPPT07Color* m_pPalette { nullptr };
    CTbPPTLine* m_pLine { nullptr };
    M* m_pMenu3 { nullptr };
};

REGISTER_QUESTION(CTM3399, 3399)
