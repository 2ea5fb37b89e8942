// Question 3319: a sound recorded under the name "实施阶段" typed before recording starts, then shown as
// an icon hidden during the show.
#include "EditEx.h"
#include "MediaSteps.h"
#include "QuestionFactory.h"

using namespace kit;

// Runs the recorder through frames 2 to 4 and finishes on the ribbon in frame 5. The name is
// checked when recording starts, so the later OK in frame 4 leads on without a condition. Leaving
// the recorder before that point returns to frame 1.
class CTM3319 : public CMediaQuestion {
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
            m_pName = edit(CRect(420, 261, 577, 275), "已录下的声音");
            // The box opens with "已录下的声音", which must be replaced before the start button counts.
            leadingButton("btn_start", {448, 311}, next(1), textIs(m_pName, {"实施阶段"}));
            backButton("btn_ok", {590, 260}, 1);
            backButton("btn_quxiao", {590, 287}, 1);
            break;
        case 3:
            leadingButton("btn_stop", {405, 311}, go(1, 4));
            backButton("btn_quxiao", {590, 287}, 1);
            backButton("btn_ok", {590, 260}, 1);
            break;
        case 4:
            leadingButton("btn_ok", {590, 260}, go(1, 5));
            backButton("btn_quxiao", {590, 287}, 1);
            break;
        case 5:
            m_pHide = ribbonCheckBox(CRect(135, 109, 145, 118));
            // The check box is its own judge: ticking it completes the step, with no button to
            // press afterwards.
            judge(m_pHide, next(1), checkIs(m_pHide, 1));
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CEditEx* m_pName { nullptr };
    CButtonEx* m_pHide { nullptr };
};

REGISTER_QUESTION(CTM3319, 3319)
