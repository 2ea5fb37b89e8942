// Question 3150: a new photo album: the picture dialog from btn_file, the pictures selected by a hot spot
// and a Shift-click or by Ctrl+A, inserted, and the album created.
#include "AlbumDialog.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3150 : public CAlbumQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            albumRibbonFrame(m_pMenu, kNewAlbumItem);
            break;
        case 2: {
            const auto row = buttonRow({{"btn_file", 253, 154, go(1, 3)}, {"btn_quxiao", 707, 457, go(1, 1)}});
            blink({row[0]}, true);
            break;
        }
        case 3:
            onLeftDown(hotSpot(0, 1));
            onKey('A', VK_CONTROL, go(2, 5));
            buttonRow({{"btn_quxiao", 816, 488, go(1, 2)}});
            break;
        case 4:
            onLeftDown(areaClick(range(634, 743, 88, 210), next(1), keyHeld(VK_SHIFT)));
            buttonRow({{"btn_insert", 713, 489, go(1, 2)}, {"btn_quxiao", 816, 488, go(1, 2)}});
            break;
        case 5: {
            const auto row = buttonRow({{"btn_insert", 713, 489, go(1, 6)}, {"btn_quxiao", 816, 488, go(1, 2)}});
            blink({row[0]}, true);
            break;
        }
        case 6: {
            const auto row = buttonRow({{"btn_create", 623, 457, go(1, 7)}, {"btn_quxiao", 707, 457, go(1, 1)}});
            blink({row[0]}, true);
            break;
        }
        }
    }

private:
    CMenu_PPT07Main* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3150, 3150)
