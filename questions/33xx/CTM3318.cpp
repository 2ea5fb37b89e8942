// Question 3318: a sound recorded (tab 2's sound drop-down): start, stop, then the name "审计准则".
#include "EditEx.h"
#include "MediaSteps.h"
#include "QuestionFactory.h"

using namespace kit;

// Moves through the recorder one state per frame: ready, recording, then recorded. The recorder's
// buttons keep their places while their meaning changes with the state. The name box exists only
// in the last state, where its text is checked.
class CTM3318 : public CMediaQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            mediaEntry(m_pMenu, true, 1217);
            break;
        case 2:
            leadingButton("btn_start", {325, 286}, go(1, 3));
            // Nothing is recorded yet, so OK leads back to frame 1 just as cancel does.
            backButton("btn_ok", {467, 235}, 1);
            backButton("btn_quxiao", {467, 262}, 1);
            break;
        case 3:
            leadingButton("btn_stop", {282, 286}, go(1, 4));
            backButton("btn_quxiao", {467, 262}, 1);
            backButton("btn_ok", {467, 235}, 1);
            break;
        case 4:
            m_pName = edit(CRect(297, 236, 455, 250), "已录下的声音");
            // The same button as in frames 2 and 3 now leads on, provided the name is right.
            leadingButton("btn_ok", {467, 235}, next(1), textIs(m_pName, {"审计准则"}));
            backButton("btn_quxiao", {467, 262}, 1);
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CEditEx* m_pName { nullptr };
};

REGISTER_QUESTION(CTM3318, 3318)
