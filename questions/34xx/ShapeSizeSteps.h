#pragma once
// The size dialog of a drawn shape, from drawing tab-10 item btn_10_38 (method 1) or shape-menu item
// btn_tuxing_11 (method 2), and its close button that takes the typed size.
#include "../33xx/StepButtons.h"

#include "EditEx.h"

class CShapeSizeQuestion : public CStepButtonsQuestion {
protected:
    void sizeDialogOpeners(CMenu_PPT07Main*& ribbon, CPopPPTTuxing*& shapeMenu, kit::Area trigger, kit::GetterStyle getter)
    {
        ribbonFrame(ribbon,
                    {.builders = {&CMenu_PPT07Main::BuildPanel_Art_10}, .context = 5, .shownPanel = 161, .tab = 10,
                     .getter = getter},
                    {{kit::item(4594), kit::next(1)}}, {kit::item(4594), kit::tabButton(9)});
        shapeMenu = component<CPopPPTTuxing>(g_pfnGetPopPPTTuxing, getter, 23, 361);
        onRightDown(contextMenu(shapeMenu, {trigger}));
        judgeItem(shapeMenu, shapeMenu->m_pItems[10], kit::next(2));
        blink({shapeMenu->m_pItems[10]});
    }

    // The size box with its preset, and btn_close accepting any of the sizes (and what else `also` asks).
    CEditEx* sizeBox(const CRect& rect, const char* preset, std::initializer_list<const char*> sizes,
                     kit::Condition also = {})
    {
        CEditEx* box = edit(rect, preset);
        stepButton("btn_close", {642, 468}, kit::next(1), also ? kit::allOf({std::move(also), kit::textIs(box, sizes)})
                                                                : kit::textIs(box, sizes));
        return box;
    }
};
