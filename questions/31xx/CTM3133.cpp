// Question 3133: the size dialog from the picture tools or the picture's menu; the position tab, both
// positions 0 cm, btn_close, then entry 2 of the brightness drop-down on a second picture-tools ribbon.
#include "QuestionFactory.h"
#include "TextStepsQuestion.h"

using namespace kit;

// Opens the size dialog from a first picture-tools ribbon, moves to its position tab, checks two
// lengths, then shows a second ribbon for the brightness entry. Closing the dialog on frame 2,
// before the position tab is opened, jumps back to frame 1.
class CTM3133 : public CTextStepsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            pictureToolsScreen(m_pMenu, m_pPopup, range(497, 726, 234, 458), false, GetterStyle::FrameSelecting);
            break;
        case 2:
            m_pPositionTab = jumpButton("btn_weizhi", 407, 109, 3);
            blink({m_pPositionTab}, true);
            m_pClose = jumpButton("btn_close", 589, 469, 1);
            break;
        case 3:
            m_pHorizontal = edit(CRect(442, 158, 493, 171), "7.3厘米");
            m_pVertical = edit(CRect(442, 184, 493, 198), "4.1厘米");
            // Both boxes must pass, each with or without the space before the unit. They start at
            // 7.3 and 4.1, so changing only the first to "0厘米" still fails on "4.1厘米".
            m_pClose2 = confirmWhen("btn_close", 589, 469,
                                    allOf({textIs(m_pHorizontal, {"0厘米", "0 厘米"}), textIs(m_pVertical, {"0厘米", "0 厘米"})}));
            break;
        case 4:
            // Only item 1602 has an outcome; the last list also names item 1573 and the tab
            // button. This ribbon is kept in m_pMenu2, apart from frame 1's.
            ribbonFrame(m_pMenu2,
                        {.builders = {&M::BuildPanel_Image_10, &M::BuildPanel_Image_10_01}, .context = 1, .shownPanel = 76,
                         .tab = 9, .getter = GetterStyle::FrameSelecting},
                        {{item(1602), next(1)}}, {item(1573), item(1602), tabButton(9)});
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CPopPPTTupian* m_pPopup { nullptr };
    CButtonST* m_pPositionTab { nullptr };
    CButtonST* m_pClose { nullptr };
    CEditEx* m_pHorizontal { nullptr };
    CEditEx* m_pVertical { nullptr };
    CButtonST* m_pClose2 { nullptr };
    M* m_pMenu2 { nullptr };
};

REGISTER_QUESTION(CTM3133, 3133)
