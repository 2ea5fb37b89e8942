#pragma once
// Questions 3021 and 3030: the same steps with two file names. Save as (item 5 of the drop-down that item 4
// of the Office-button menu opens), the template entry of the save-type list, then the file name.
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
