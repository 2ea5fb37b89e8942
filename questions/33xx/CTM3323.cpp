// Question 3323: a picture's size dialog from its pop-up or the size button, its height, width and
// rotation typed.
#include "EditEx.h"
#include "LinkSteps.h"
#include "QuestionFactory.h"

using namespace kit;

// Offers two routes in frame 1, the size button and the picture's pop-up, which meet in the dialog
// of frame 2. There the three boxes are checked together when the close button is pressed.
class CTM3323 : public CLinkQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            leadingButton("btn_set", {868, 138}, go(2, 2));
            m_pPopup = component<CPopPPTTupian>(g_pfnGetPopPPTTupian, GetterStyle::LastStored, 23, 361);
            onRightDown(contextMenu(m_pPopup, {openLeftTop(624, 292, 750, 402)}));
            // The pop-up is dereferenced here and again for the blink, so component must have
            // stored it first.
            judgeItem(m_pPopup, m_pPopup->m_pItems[9], next(1));
            blink({m_pPopup->m_pItems[9]});
            break;
        case 2:
            m_pHeight = edit(CRect(442, 158, 502, 172), "2.9厘米");
            m_pWidth = edit(CRect(581, 158, 641, 172), "3.3厘米");
            m_pRotation = edit(CRect(442, 347, 502, 361), "0厘米");
            // The expected texts include the unit, as the boxes' opening texts do. All three must
            // match; one wrong box holds the step back.
            leadingButton("btn_close", {589, 469}, next(1),
                          allOf({textIs(m_pHeight, {"10厘米"}), textIs(m_pWidth, {"12厘米"}), textIs(m_pRotation, {"3厘米"})}));
            break;
        }
    }

private:
    CPopPPTTupian* m_pPopup { nullptr };
    CEditEx* m_pHeight { nullptr };
    CEditEx* m_pWidth { nullptr };
    CEditEx* m_pRotation { nullptr };
};

REGISTER_QUESTION(CTM3323, 3323)
