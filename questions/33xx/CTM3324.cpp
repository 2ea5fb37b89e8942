// Question 3324: a hyperlink to a file on drive D:, the dialog opened three ways.
#include "ComboBox_Ex.h"
#include "LinkSteps.h"
#include "QuestionFactory.h"

using namespace kit;

// Opens the link dialog in frame 1, changes its folder in frame 2, picks the file in frame 3 and
// confirms in frame 4. The dialog's cancel button is set up again in frames 2 to 4, since controls
// are added frame by frame.
class CTM3324 : public CLinkQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            hyperlinkFrame(m_pMenu, m_pPopup, {517, 264, 681, 328}, 11);
            break;
        case 2:
            m_pLocation = combo(CRect(343, 180, 618, 301),
                                {"桌面", "我的电脑", "我的文档", "本地磁盘(C:)", "网上邻居", "新加卷(D:)", "新加卷(F:)"}, 1);
            // Index 5 is "新加卷(D:)" and the list opens on 1, "我的电脑"; the change of selection is
            // itself the answer.
            judgeSelChange(m_pLocation, next(1), selectionIs(m_pLocation, 5));
            dialogCancel();
            break;
        case 3:
            dialogCancel();
            onLeftDown(hotSpot(0, 1));
            break;
        case 4:
            leadingButton("btn_ok", hyperlink::kOk, go(1, 5));
            dialogCancel();
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CPopPPTLink* m_pPopup { nullptr };
    CComboBox_Ex* m_pLocation { nullptr };
};

REGISTER_QUESTION(CTM3324, 3324)
