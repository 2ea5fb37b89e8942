#pragma once
// The custom-show questions' first frame: tab 2 shown, the learner selects tab 5, opens its drop-down
// bk_05_03 and clicks its only entry, which opens the list of custom shows.
#include "DialogPages.h"

class CCustomShowQuestion : public CDialogQuestion {
protected:
    void customShowRibbon()
    {
        using namespace kit;
        using M = CMenu_PPT07Main;
        ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_05, &M::BuildPanel_05_03, &M::BuildPanel_02}},
                    {{item(1473), next(1)}}, {item(1473), item(1458), tabButton(4)});
    }

private:
    CMenu_PPT07Main* m_pMenu { nullptr };
};
