#pragma once
// Questions 3021 and 3030: the same steps with two file names. Save as (item 5 of the drop-down that item 4
// of the Office-button menu opens), the template entry of the save-type list, then the file name.
//
// | Frame | Built on first display                                          | Judged                              | Method | Then       |
// |-------|-----------------------------------------------------------------|-------------------------------------|--------|------------|
// | 1     | ribbon; bk_08, bk_08_04, bk_02 built; blink: the item, item 4 of | click of item 5 of bk_08_04 (1545)  | 1      | close, next |
// |       | bk_08, the Office button                                        |                                     |        |            |
// | 2     | save-type list (342, 454)-(819, 574); btn_save (745, 494);       | the list's selection becomes entry 3 | 1      | next frame |
// |       | btn_quxiao (828, 493)                                           | click of btn_save or btn_quxiao     | 1      | frame 1    |
// | 3     | file-name edit with the preset text; btn_save (blink, children); | click of btn_save, the edit holding | 1      | next frame |
// |       | btn_quxiao (828, 493)                                           | exactly the file name; btn_quxiao   | 1      | frame 1    |
#include "SaveOpenDialogs.h"

struct SaveAsTexts {
    const char* preset;
    const char* fileName;
};

// A question's texts are `inline constexpr` in its own namespace (see Recipes.h).
template <const SaveAsTexts& T>
class CSaveAsTemplateQuestion : public CSaveOpenQuestion {
public:
    void SetupFrame(int n) override
    {
        using namespace kit;
        using M = CMenu_PPT07Main;
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_08, &M::BuildPanel_08_04, &M::BuildPanel_02}},
                        {{item(1545), next(1)}}, {item(1545), item(1533), tabButton(7)});
            break;
        case 2:
            saveTypeList(CRect(342, 454, 819, 574), kPotx, next(1));
            judge(imageButton("btn_save", 745, 494), go(1, 1));
            cancelButton(828, 493);
            break;
        case 3:
            fileNameEdit(T.preset, T.fileName, next(1));
            cancelButton(828, 493);
            break;
        }
    }

private:
    CMenu_PPT07Main* m_pMenu { nullptr };
};
