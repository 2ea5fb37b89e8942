// Question 3317: a CD track (tab 2's sound drop-down) from track 2 to track 4, looped, played
// automatically.
#include "EditEx.h"
#include "MediaSteps.h"
#include "QuestionFactory.h"

using namespace kit;

// Goes from the menu to the track dialog and then to the question of how to play. The dialog in
// frame 2 carries the whole check, so frame 3 needs no condition. Cancelling the dialog leads back
// to frame 1.
class CTM3317 : public CMediaQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            mediaEntry(m_pMenu, true, 1216);
            break;
        case 2:
            m_pFrom = edit(CRect(328, 168, 359, 181), "1");
            m_pTo = edit(CRect(328, 189, 359, 202), "1");
            m_pLoop = checkBox(CRect(246, 233, 256, 243));
            // Both boxes start at "1", so neither passes untouched; the tick and both numbers must
            // be right together.
            leadingButton("btn_ok", {385, 379}, next(1),
                          allOf({checkIs(m_pLoop, 1), textIs(m_pFrom, {"2"}), textIs(m_pTo, {"4"})}));
            backButton("btn_quxiao", {469, 379}, 1);
            break;
        case 3:
            leadingButton("btn_zidong", {411, 358}, go(1, 4));
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CEditEx* m_pFrom { nullptr };
    CEditEx* m_pTo { nullptr };
    CButtonEx* m_pLoop { nullptr };
};

REGISTER_QUESTION(CTM3317, 3317)
