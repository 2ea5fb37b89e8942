// Question 3028: save as "按钮形状": item 3 of the Office-button menu, title-bar button 1 or Ctrl+S, then the
// file name.
//
// | Frame | Built on first display                                        | Judged                               | Method | Then       |
// |-------|---------------------------------------------------------------|--------------------------------------|--------|------------|
// | 1     | ribbon; bk_08, bk_02 built; blink: title-bar button 1, item   | click of item 3 of bk_08 (1532)      | 1      | next frame |
// |       | 3 of bk_08, the Office button                                 | click of title-bar button 1          | 2      | next frame |
// | 1     |                                                               | S while Ctrl is down                 | 3      | next frame |
// | 2     | file-name edit "演示文稿 2.pptx"; btn_save (745, 494), blink   | click of btn_save, the edit holding  | 1      | next frame |
// |       | and children; btn_quxiao (828, 493)                           | exactly "按钮形状"; btn_quxiao        | 1      | frame 1    |
#include "QuestionFactory.h"
#include "SaveOpenDialogs.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3028 : public CSaveOpenQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_08, &M::BuildPanel_02}},
                        {{item(1532), next(1)}, {barButton(0), next(2)}}, {barButton(0), item(1532), tabButton(7)});
            onKey('S', VK_CONTROL, next(3));
            break;
        case 2:
            fileNameEdit("演示文稿 2.pptx", "按钮形状", next(1));
            cancelButton(828, 493);
            break;
        }
    }

private:
    CMenu_PPT07Main* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3028, 3028)
