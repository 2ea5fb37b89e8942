// Question 3132: the size dialog from the picture tools or the picture's menu; the aspect ratio kept to the
// original size (a check box), resolution 800 * 600, then btn_close.
#include "ButtonEx.h"
#include "ComboBox_Ex.h"
#include "QuestionFactory.h"
#include "TextStepsQuestion.h"

using namespace kit;

// Goes from the picture tools into the size dialog, where the check box and the resolution are
// judged one frame after the other, so the resolution list exists only once the box has been dealt
// with. Leaving the dialog in frame 2 or 3 returns to frame 1; only the close button of frame 4
// jumps on to frame 5.
class CTM3132 : public CTextStepsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            pictureToolsScreen(m_pMenu, m_pPopup, range(406, 766, 194, 469), true);
            break;
        case 2:
            m_pCheck = checkBox(CRect(382, 280, 392, 290));
            judge(m_pCheck, next(1), checkIs(m_pCheck, 1));
            m_pClose = jumpButton("btn_close", 589, 469, 1);
            break;
        case 3:
            m_pClose2 = jumpButton("btn_close", 589, 469, 1);
            m_pResolution = combo(CRect(481, 296, 577, 480), {"640 * 480", "720 * 512", "800 * 600", "1024 * 768", "1280 *1024"}, 0);
            // Selections count from 0: the list starts on 0, "640 * 480", and index 2 is "800 *
            // 600". Reordering the strings would change which one is accepted.
            judgeSelChange(m_pResolution, next(1), selectionIs(m_pResolution, 2));
            break;
        case 4:
            m_pClose3 = jumpButton("btn_close", 589, 469, 5);
            blink({m_pClose3}, true);
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CPopPPTTupian* m_pPopup { nullptr };
    CButtonEx* m_pCheck { nullptr };
    CButtonST* m_pClose { nullptr };
    CButtonST* m_pClose2 { nullptr };
    CComboBox_Ex* m_pResolution { nullptr };
    CButtonST* m_pClose3 { nullptr };
};

REGISTER_QUESTION(CTM3132, 3132)
