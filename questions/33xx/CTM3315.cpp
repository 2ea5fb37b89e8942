// Question 3315: a sound from a file (tab 2), chosen in the file dialog, played automatically.
#include "MediaSteps.h"
#include "QuestionFactory.h"

using namespace kit;

// Leads through four frames, and a false result from BeginFrame ends the call before anything is
// added. The dialog in frame 3 either goes on to frame 4 or back to the start.
class CTM3315 : public CMediaQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            mediaEntry(m_pMenu, true, 1214);
            break;
        case 2:
            footCancel();
            onLeftDown(hotSpot(0, 1));
            break;
        case 3:
            // Index 0 picks btn_ok, the first button of the row, to blink.
            blink({buttonRow({{"btn_ok", 733, 489, go(1, 4)}, {"btn_quxiao", 816, 488, go(1, 1)}})[0]});
            break;
        case 4:
            leadingButton("btn_zidong", {411, 358}, go(1, 5));
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3315, 3315)
