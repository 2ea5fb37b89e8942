// Question 3028: save as "按钮形状": item 3 of the Office-button menu, title-bar button 1 or Ctrl+S, then the
// file name.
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
