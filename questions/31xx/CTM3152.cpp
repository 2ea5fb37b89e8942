// Question 3152: editing the photo album: a picture selected and removed, the layout "1 张图片(带标题)" and
// the frame shape "复杂框架，黑色", then updated. Frame 4 accepts the layout by the name it asks for (entry 4 of
// the list; the table's index 3 names "4 张图片").
#include "AlbumDialog.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3152 : public CAlbumQuestion {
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
            onLeftDown(hotSpot(0, 1));
            updateOrCancel(go(1, 1));
            break;
        case 3:
            blink({buttonRow({{"btn_delete", 518, 309, go(1, 4)}})[0]}, true);
            updateOrCancel(go(1, 1));
            break;
        case 4:
            m_pLayouts = albumList(CRect(333, 361, 574, 482), kAlbumLayouts, 5, 4);
            updateOrCancel(go(1, 1));
            break;
        case 5:
            m_pFrameShapes = albumList(CRect(333, 384, 575, 505), kAlbumFrameShapes, 1, 4);
            updateOrCancel(go(1, 1));
            break;
        case 6:
            blink({updateOrCancel(go(1, 7))}, true);
            break;
        }
    }

private:
    CMenu_PPT07Main* m_pMenu { nullptr };
    CComboBox_Ex* m_pLayouts { nullptr };
    CComboBox_Ex* m_pFrameShapes { nullptr };
};

REGISTER_QUESTION(CTM3152, 3152)
