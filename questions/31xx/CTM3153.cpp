// Question 3153: editing the photo album: a picture moved up, another one selected and turned by btn_hui,
// the layout "2 张图片", then updated.
#include "AlbumDialog.h"
#include "QuestionFactory.h"

using namespace kit;

// Sets up one frame per SetupFrame call. A hot spot that selects a picture (frames 2 and 4)
// alternates with the button that acts on it (3 and 5), then come the layout list and the final
// update. Update pressed before frame 7 leads back to frame 1.
class CTM3153 : public CAlbumQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            albumRibbonFrame(m_pMenu, kEditAlbumItem);
            break;
        case 2:
        case 4:
            onLeftDown(hotSpot(0, 1));
            updateOrCancel(go(1, 1));
            break;
        case 3:
            blink({buttonRow({{"btn_up", 432, 309, go(1, 4)}})[0]}, true);
            updateOrCancel(go(1, 1));
            break;
        case 5:
            blink({buttonRow({{"btn_hui", 692, 309, go(1, 6)}})[0]}, true);
            updateOrCancel(go(1, 1));
            break;
        case 6:
            // Entry 2 of the list is the one accepted.
            m_pLayouts = albumList(CRect(333, 361, 574, 482), kAlbumLayouts, 0, 2);
            updateOrCancel(go(1, 1));
            break;
        case 7:
            // Here alone the update leads on, to frame 8.
            blink({updateOrCancel(go(1, 8))}, true);
            break;
        }
    }

private:
    CMenu_PPT07Main* m_pMenu { nullptr };
    CComboBox_Ex* m_pLayouts { nullptr };
};

REGISTER_QUESTION(CTM3153, 3153)
