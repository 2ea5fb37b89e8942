// Question 3334: a sound action button drawn, the sound "爆炸" played on its click.
#include "ActionButtonSteps.h"
#include "AnimationSteps.h"
#include "ButtonEx.h"
#include "ComboBox_Ex.h"
#include "QuestionFactory.h"

using namespace kit;

// Draws the button, then changes to the sound settings of the action dialog over three frames: the
// page, the tick and the sound. The sound list appears after the tick is judged in frame 4.
class CTM3334 : public CActionButtonQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            galleryFrame(m_pMenu, 422, 1177);
            break;
        case 2:
            drawingFrame({438, 407}, {690, 499});
            break;
        case 3:
            leadingButton("btn_move", {274, 110}, go(1, 4));
            // OK and cancel both lead back to frame 2 until the sound can be chosen; in frame 5 OK
            // becomes the judged button.
            backTo(2, kOk, kCancel);
            break;
        case 4:
            m_pPlay = checkBox(CRect(230, 352, 240, 362));
            judge(m_pPlay, next(1), checkIs(m_pPlay, 1));
            backTo(2, kOk, kCancel);
            break;
        case 5:
            m_pSound = combo(CRect(247, 368, 556, 488), animation::kSounds, 0);
            // The list opens on index 0, so entry 2 has to be picked first.
            leadingButton("btn_ok", kOk, next(1), selectionIs(m_pSound, 2));
            backButton("btn_quxiao", kCancel, 2);
            break;
        }
    }

private:
    // One pair of positions serves frames 3 to 5, so a change here moves the buttons in all three.
    static constexpr CPoint kOk { 407, 429 };
    static constexpr CPoint kCancel { 491, 429 };

    M* m_pMenu { nullptr };
    CButtonEx* m_pPlay { nullptr };
    CComboBox_Ex* m_pSound { nullptr };
};

REGISTER_QUESTION(CTM3334, 3334)
