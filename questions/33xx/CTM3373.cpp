// Question 3373: the paragraph dialog from tab 1 or from the text's menu; spacing "4磅" before, "3磅"
// after, line spacing "双倍行距".
#include "ComboBox_Ex.h"
#include "EditEx.h"
#include "QuestionFactory.h"
#include "TextFormat.h"

using namespace kit;

// Runs in two frames: the first offers the ways into the dialog, the second builds its list and
// edits and judges them together on btn_ok, while btn_quxiao leads back to frame 1.
class CTM3373 : public CTextMenuQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            textEntryFrame(37, openLeftTop(419, 276, 760, 416), 6, kDrawingToolsContext);
            break;
        case 2: {
            CComboBox_Ex* lines = combo(CRect(514, 334, 603, 457), {"单倍行距", "1.5 倍行距", "双倍行距", "固定值", "多倍行距"}, 0);
            CEditEx* before = edit(CRect(353, 336, 403, 350), "7.68磅");
            CEditEx* after = edit(CRect(353, 356, 403, 370), "0磅");
            // Selection 2, counted from 0, is "双倍行距"; the unit belongs to the expected text, and
            // "4磅" and "3磅" are the only spellings listed.
            stepButton("btn_ok", 620, 401, next(1),
                       allOf({textIs(before, {"4磅"}), textIs(after, {"3磅"}), selectionIs(lines, 2)}));
            backButton("btn_quxiao", 704, 401, 1);
            break;
        }
        }
    }
};

REGISTER_QUESTION(CTM3373, 3373)
