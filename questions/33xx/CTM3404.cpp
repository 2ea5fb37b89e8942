// Question 3404: in the handout master the footer typed "审计学第五章", selected by a drag; the font dialog
// (tab-1 btn_01_23 or text-menu btn_font_05): "加粗", size "20" and the colour of row 7, column 2 taken
// together by the swatch; btn_ok; the handout master closed by btn_10_16.
#include "ComboBox_Ex.h"
#include "EditEx.h"
#include "FormatDialogSteps.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

namespace q3404 {
// One pixel left of and above the footer box of frame 1, whose corner is (363, 517), so the drag
// starts at the beginning of the text.
constexpr CPoint kAnchor { 362, 516 };
// One pixel below the footer box, whose bottom is 533.
constexpr CPoint kEnd { 409, 534 };
}  // namespace q3404

// Takes the footer text, its selection by a drag, the font dialog and the closing of the handout
// master in six frames. Style, size and colour share frame 4, and the swatch click judges all
// three. Until that succeeds, both dialog buttons lead back to frame 3; afterwards btn_ok leads on
// and btn_quxiao still goes back.
class CTM3404 : public CFormatDialogQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            m_pFooter = edit(CRect(363, 517, 484, 533), "页脚");
            // Judged as the text changes, so no button or further click is needed once it matches.
            judgeChange(m_pFooter, next(1), textIs(m_pFooter, {"审计学第五章"}));
            break;
        case 2:
            selectArea({.anchor = q3404::kAnchor, .overlayTarget = q3404::kEnd, .end = square(q3404::kEnd, 30),
                        .outcome = next(1)});
            onMouseMove(crossOver({square(q3404::kAnchor, 200)}));
            break;
        case 3:
            fontDialogOpeners(m_pMenu, m_pTextMenu, openLeftTop(352, 501, 491, 539), kHandoutMasterView);
            break;
        case 4:
            m_pStyles = combo(CRect(515, 194, 624, 319), kFontStyles, 0);
            m_pSize = edit(CRect(634, 196, 672, 209), "12");
            // Build this after the style and size controls, whose pointers swatchIf uses. Swatch
            // 61 is row 7, column 2 (6 * 10 + 1). Picking it while the size is still "12" fails
            // the condition, so style and size have to be set first, in either order; index 2 of
            // kFontStyles is "加粗".
            m_pPalette = paletteStep({.button = {371, 270}, .opens = openLeftTop(370, 269, 410, 292),
                                      .corner = {371, 293},
                                      .swatch = 61,
                                      .swatchIf = allOf({textIs(m_pSize, {"20"}), selectionIs(m_pStyles, 2)})});
            buttonRow({{"btn_ok", 594, 427, go(1, 3)}, {"btn_quxiao", 678, 427, go(1, 3)}});
            break;
        case 5:
            stepButton("btn_ok", {594, 427}, go(1, 6));
            buttonRow({{"btn_quxiao", 678, 427, go(1, 3)}});
            break;
        case 6:
            ribbonFrame(m_pMenu2, {.builders = {&M::BuildPanel_MubanJy_10}, .context = 9, .shownPanel = 304,
                                   .getter = GetterStyle::FrameSelecting},
                        {{item(10248), next(1)}}, {item(10248), tabButton(9)});
            break;
        }
    }

private:
    CEditEx* m_pFooter { nullptr };
    M* m_pMenu { nullptr };
    CPopPPTFont* m_pTextMenu { nullptr };
    CComboBox_Ex* m_pStyles { nullptr };
    CEditEx* m_pSize { nullptr };
    CPopPPT07Color* m_pPalette { nullptr };
    M* m_pMenu2 { nullptr };
};

REGISTER_QUESTION(CTM3404, 3404)
