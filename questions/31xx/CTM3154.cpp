// Question 3154: editing the photo album: both options ticked, then btn_liunan, a picture picked in the
// picture dialog and selected, and the album updated.
#include "AlbumDialog.h"
#include "ButtonEx.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3154 : public CAlbumQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            albumRibbonFrame(m_pMenu, kEditAlbumItem);
            break;
        case 2: {
            m_pOption = checkBox(CRect(174, 214, 184, 225));
            m_pOption2 = checkBox(CRect(174, 233, 184, 242));
            const Condition bothTicked = allOf({checkIs(m_pOption, 1), checkIs(m_pOption2, 1)});
            m_pBrowse = imageButton("btn_liunan", 419, 395);
            judge(m_pBrowse, next(1), bothTicked);
            blink({m_pBrowse}, true);
            dialogRow(go(1, 1));
            break;
        }
        case 3:
            onLeftDown(hotSpot(0, 1));
            buttonRow({{"btn_quxiao", 816, 488, go(1, 2)}});
            break;
        case 4:
            blink({buttonRow({{"btn_xuanzhe", 733, 489, go(1, 5)}, {"btn_quxiao", 816, 488, go(1, 2)}})[0]}, true);
            break;
        case 5:
            blink({dialogRow(go(1, 6))}, true);
            break;
        }
    }

private:
    // This dialog's btn_gengxin judged with `update`, btn_quxiao back to frame 1; the Update button.
    CButtonST* dialogRow(Outcome update)
    {
        return buttonRow({{"btn_gengxin", 544, 459, update}, {"btn_quxiao", 628, 459, go(1, 1)}})[0];
    }

    CMenu_PPT07Main* m_pMenu { nullptr };
    CButtonEx* m_pOption { nullptr };
    CButtonEx* m_pOption2 { nullptr };
    CButtonST* m_pBrowse { nullptr };
};

REGISTER_QUESTION(CTM3154, 3154)
