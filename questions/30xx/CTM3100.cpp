// Question 3100: the bullets dialog from bk_01_24 (ribbon or text menu); btn_tupian, btn_daoru, a
// picture file, btn_add, btn_ok.
#include "ButtonST.h"
#include "FontGalleryFrame.h"
#include "QuestionFactory.h"

using namespace kit;

// Adds a file-picking detour to the base class's two opening frames: btn_daoru on frame 3 leads to
// frame 4, a hot spot there comes before btn_add on frame 5, and btn_ok confirms on frame 6.
// Cancelling on frame 4 or 5 returns to frame 3.
class CTM3100 : public CBulletsDialogQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n) || bulletsDialogFrames(n, "btn_tupian", 598, 364))
            return;
        switch (n) {
        case 3: {
            // btn_daoru alone goes forward; btn_ok and btn_quxiao both return to frame 2. The row
            // keeps the order listed, so row[0] is the button that blinks.
            const auto row = buttonRow({{"btn_daoru", 368, 448, go(1, 4)}, {"btn_ok", 497, 448, go(1, 2)},
                                        {"btn_quxiao", 581, 448, go(1, 2)}});
            m_pButton4 = row[0], m_pButton5 = row[1], m_pButton6 = row[2];
            blink({m_pButton4}, true);
            break;
        }
        case 4:
            // No confirming button is built yet; btn_add joins btn_quxiao on frame 5, after the
            // hot spot.
            m_pButton7 = buttonRow({{"btn_quxiao", 801, 488, go(1, 3)}})[0];
            onLeftDown(hotSpot(0, 1));
            break;
        case 5: {
            const auto row = buttonRow({{"btn_add", 718, 489, go(1, 6)}, {"btn_quxiao", 801, 488, go(1, 3)}});
            m_pButton8 = row[0], m_pButton9 = row[1];
            blink({m_pButton8}, true);
            break;
        }
        case 6:
            confirmingOk(497, 448, 7, 5, m_pButton10, m_pButton11);
            break;
        }
    }

private:
    CButtonST* m_pButton4 { nullptr };
    CButtonST* m_pButton5 { nullptr };
    CButtonST* m_pButton6 { nullptr };
    CButtonST* m_pButton7 { nullptr };
    CButtonST* m_pButton8 { nullptr };
    CButtonST* m_pButton9 { nullptr };
    CButtonST* m_pButton10 { nullptr };
    CButtonST* m_pButton11 { nullptr };
};

REGISTER_QUESTION(CTM3100, 3100)
