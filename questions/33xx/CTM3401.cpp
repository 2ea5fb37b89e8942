// Question 3401: in the notes master a placeholder's font set from the font dialog (tab-1 btn_01_23 or
// text-menu btn_font_05): "方正舒体", the colour of row 7, column 10, size "36"; then the notes master
// closed by btn_10_17 and tab-7 item btn_07_03.
#include "ComboBox_Ex.h"
#include "EditEx.h"
#include "FormatDialogSteps.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

// Selects the placeholder, enters the font dialog by ribbon or text menu, and takes font, colour
// and size in three separate frames before leaving the master through two ribbons. Font and colour
// are accepted as they are chosen, while the size waits for btn_ok. Abandoning the dialog returns
// to frame 2, so the learner repeats it from the font onwards.
class CTM3401 : public CFormatDialogQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            onLeftDown(hotSpot(0, 1));
            break;
        case 2:
            fontDialogOpeners(m_pMenu, m_pTextMenu, openLeftTop(400, 265, 797, 429), kNotesMasterDrawingContext);
            break;
        case 3:
            m_pFonts = combo(CRect(283, 230, 490, 347), kFontNames, 1);
            // The choice is matched by index, not by text: "方正舒体" is entry 0 of kFontNames, so
            // reordering that list would change the answer.
            judgeSelChange(m_pFonts, next(1), selectionIs(m_pFonts, 0));
            backToRibbon();
            break;
        case 4:
            // With ten swatches to a row counted from 0, row 7, column 10 is 6 * 10 + 9 = 69.
            m_pPalette = paletteStep({.button = {371, 270}, .opens = openLeftTop(370, 269, 410, 292),
                                      .corner = {371, 293},
                                      .swatch = 69});
            backToRibbon();
            break;
        case 5:
            m_pSize = edit(CRect(634, 197, 673, 210), "12");
            // The frame does not use backToRibbon, because btn_ok is now the step itself and only
            // btn_quxiao goes back.
            stepButton("btn_ok", {594, 427}, next(1), textIs(m_pSize, {"36"}));
            buttonRow({{"btn_quxiao", 678, 427, go(1, 2)}});
            break;
        case 6:
            ribbonFrame(m_pMenu2, {.builders = {&M::BuildPanel_MubanBz_10}, .context = kNotesMasterDrawingContext,
                                   .shownPanel = 313, .getter = GetterStyle::FrameSelecting},
                        {{item(10361), next(1)}}, {item(10361), tabButton(9)});
            break;
        case 7:
            // The ribbon opens on tab 1, yet the item is on tab 7: both panels are built so that
            // the learner can switch, and tabButton(6) is tab 7 counted from 0.
            ribbonFrame(m_pMenu3, {.builders = {&M::BuildPanel_01, &M::BuildPanel_07}, .shownPanel = 0, .tab = 1,
                                   .getter = GetterStyle::FrameSelecting},
                        {{item(1508), next(1)}}, {item(1508), tabButton(6)});
            break;
        }
    }

private:
    // Makes both buttons a way back to frame 2, for frames where the dialog's settings are still
    // incomplete.
    void backToRibbon() { buttonRow({{"btn_ok", 594, 427, go(1, 2)}, {"btn_quxiao", 678, 427, go(1, 2)}}); }

    M* m_pMenu { nullptr };
    CPopPPTFont* m_pTextMenu { nullptr };
    CComboBox_Ex* m_pFonts { nullptr };
    CPopPPT07Color* m_pPalette { nullptr };
    CEditEx* m_pSize { nullptr };
    M* m_pMenu2 { nullptr };
    M* m_pMenu3 { nullptr };
};

REGISTER_QUESTION(CTM3401, 3401)
