// Question 3099: the bullets dialog from bk_01_24 (ribbon or text menu); btn_zidingyi, the font
// "Wingdings", a symbol, btn_ok; then the size "120" typed over "80" and btn_ok.
#include "ButtonST.h"
#include "ComboBox_Ex.h"
#include "EditEx.h"
#include "FontGalleryFrame.h"
#include "QuestionFactory.h"

using namespace kit;

// Takes over from the base class at frame 3, where a font is chosen from a list, then waits for a
// hot spot, confirms that dialog, and ends with a size typed into an edit. Frames 3 to 5 keep
// their button pair at the same place, so they read as one dialog. Cancelling there leads to frame
// 2, cancelling on frame 6 to frame 1.
class CTM3099 : public CBulletsDialogQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n) || bulletsDialogFrames(n, "btn_zidingyi", 598, 389))
            return;
        switch (n) {
        case 3:
            m_pCombo = combo(CRect(189, 126, 408, 294),
                             {"（普通文本）", "Webdings", "Wide Latin", "Wingdings", "Wingdings 2", "Wingdings 3", "方正舒体",
                              "方正姚体", "华文彩云", "华文仿宋", "华文楷体", "华文隶书", "华文宋体", "华文新魏", "华文行楷",
                              "楷体_GB2312", "隶书", "宋体", "微软雅黑", "新宋体", "幼圆"},
                             0);
            // Wingdings is entry 3 counting from zero, with Wingdings 2 and Wingdings 3 at 4 and
            // 5, so an entry added above it means changing this index.
            judgeSelChange(m_pCombo, next(1), selectionIs(m_pCombo, 3));
            // Even btn_ok leads back to frame 2 here; choosing the font is what moves on.
            okCancel(480, 374, 2, 2, m_pButton4, m_pButton5);
            break;
        case 4:
            hotSpotStep(480, 374, m_pButton6, m_pButton7);
            break;
        case 5:
            confirmingOk(480, 374, 6, 2, m_pButton8, m_pButton9);
            break;
        case 6:
            m_pEdit = edit(CRect(394, 365, 432, 378), "80");
            m_pButton10 = imageButton("btn_ok", 544, 427);
            // The edit starts at "80", so btn_ok moves on only once the text reads "120".
            judge(m_pButton10, next(1), textIs(m_pEdit, {"120"}));
            blink({m_pButton10}, true);
            m_pButton11 = imageButton("btn_quxiao", 628, 427);
            judge(m_pButton11, go(1, 1));
            break;
        }
    }

private:
    CComboBox_Ex* m_pCombo { nullptr };
    CButtonST* m_pButton4 { nullptr };
    CButtonST* m_pButton5 { nullptr };
    CButtonST* m_pButton6 { nullptr };
    CButtonST* m_pButton7 { nullptr };
    CButtonST* m_pButton8 { nullptr };
    CButtonST* m_pButton9 { nullptr };
    CEditEx* m_pEdit { nullptr };
    CButtonST* m_pButton10 { nullptr };
    CButtonST* m_pButton11 { nullptr };
};

REGISTER_QUESTION(CTM3099, 3099)
