#pragma once
// The packaging questions' first two frames: the Office menu's publish sub-menu and its entry "package
// for CD", then the package dialog, whose name field must read the question's name before Options.
#include "DialogPages.h"
#include "EditEx.h"

class CPackageQuestion : public CDialogQuestion {
protected:
    void packageRibbon()
    {
        using namespace kit;
        using M = CMenu_PPT07Main;
        ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_08, &M::BuildPanel_08_08, &M::BuildPanel_02}},
                    {{item(1557), next(1)}}, {item(1557), item(1537), tabButton(7)});
    }
    void packageName(const char* name)
    {
        CEditEx* box = edit(CRect(316, 225, 473, 239), "演示文稿 CD");
        stepButton("btn_xuanxiang", 486, 299, kit::next(1), kit::textIs(box, {name}));
        backButton("btn_close", 486, 336, 1);
    }

private:
    CMenu_PPT07Main* m_pMenu { nullptr };
};
