// Question 3151: a new photo album: pictures picked by two hot spots and a Shift-click, inserted, then the
// layout "2 张图片(带标题)" and the frame shape "圆角矩形", and the album created.
#include "AlbumDialog.h"
#include "QuestionFactory.h"

using namespace kit;

// Sets up one frame per SetupFrame call, and the outcome given to each control names the frame
// that follows. Frames 3 to 6 pick and insert the pictures, 7 and 8 set the two lists, and 9
// creates the album. Create pressed early, on frame 7 or 8, leads back to frame 1.
class CTM3151 : public CAlbumQuestion {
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
        // One body serves both picks because hotSpot is given no frame number.
        case 3:
        case 4:
            onLeftDown(hotSpot(0, 1));
            buttonRow({{"btn_quxiao", 816, 488, go(1, 2)}});
            break;
        case 5:
            onLeftDown(areaClick(range(627, 752, 226, 351), next(1), keyHeld(VK_SHIFT)));
            // Insert pressed before the Shift-click goes back to frame 2, as btn_quxiao does;
            // frame 6 lets it through to 7.
            buttonRow({{"btn_insert", 713, 489, go(1, 2)}, {"btn_quxiao", 816, 488, go(1, 2)}});
            break;
        case 6: {
            const auto row = buttonRow({{"btn_insert", 713, 489, go(1, 7)}, {"btn_quxiao", 816, 488, go(1, 2)}});
            blink({row[0]}, true);
            break;
        }
        case 7:
            // The last argument is the entry accepted, here 5.
            m_pLayouts = albumList(CRect(333, 381, 575, 501), kAlbumLayouts, 0, 5);
            createOrCancel(go(1, 1));
            break;
        case 8:
            m_pFrameShapes = albumList(CRect(333, 404, 575, 524), kAlbumFrameShapes, 0, 1);
            createOrCancel(go(1, 1));
            break;
        case 9:
            blink({createOrCancel(go(1, 10))}, true);
            break;
        }
    }

private:
    CMenu_PPT07Main* m_pMenu { nullptr };
    CComboBox_Ex* m_pLayouts { nullptr };
    CComboBox_Ex* m_pFrameShapes { nullptr };
};

REGISTER_QUESTION(CTM3151, 3151)
