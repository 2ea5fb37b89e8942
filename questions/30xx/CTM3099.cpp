// Question 3099: the bullets dialog from bk_01_24 (ribbon or text menu); btn_zidingyi, the font
// "Wingdings", a symbol, btn_ok; then the size "120" typed over "80" and btn_ok.
//
// | Frame | Built on first display                                                    | Judged                                  | Method | Then       |
// |-------|---------------------------------------------------------------------------|-----------------------------------------|--------|------------|
// | 1     | the gallery frame with list item btn_01_24_04                               | the item from the ribbon                | 1      | next frame |
// |       |                                                                           | the item from the text menu             | 2      | next frame |
// | 2     | btn_zidingyi (598, 389), listed; btn_ok (544, 427); btn_quxiao (628, 427)   | btn_zidingyi                            | 1      | frame 3    |
// |       |                                                                           | btn_ok or btn_quxiao                    | 1      | frame 1    |
// | 3     | font list (189, 126, 408, 294), 21 entries, entry 0; btn_ok (480, 374);      | selection of entry 3 ("Wingdings")      | 1      | next frame |
// |       | btn_quxiao (564, 374)                                                      | btn_ok or btn_quxiao                    | 1      | frame 2    |
// | 4     | btn_ok (480, 374); btn_quxiao (564, 374)                                    | left button down inside hot spot 0      | 1      | next frame |
// |       |                                                                           | btn_ok or btn_quxiao                    | 1      | frame 2    |
// | 5     | btn_ok (480, 374), listed; btn_quxiao (564, 374)                            | btn_ok                                  | 1      | frame 6    |
// |       |                                                                           | btn_quxiao                              | 1      | frame 2    |
// | 6     | edit (394, 365, 432, 378) "80"; btn_ok (544, 427), listed; btn_quxiao        | btn_ok while the edit holds "120"       | 1      | next frame |
// |       | (628, 427)                                                                 | btn_quxiao                              | 1      | frame 1    |
#include "ButtonST.h"
#include "ComboBox_Ex.h"
#include "EditEx.h"
#include "FontGalleryFrame.h"
#include "QuestionFactory.h"

using namespace kit;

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
            judgeSelChange(m_pCombo, next(1), selectionIs(m_pCombo, 3));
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
