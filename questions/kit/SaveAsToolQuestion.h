#pragma once
// The save-as dialog reached through the Office-button menu, with its tool button, as two questions lay
// it: frame 1 the Office menu's item 4 drop-down, frame 2 the dialog's tool drop-down, later frames small
// dialogs of OK and Cancel, the last the dialog again with its save button.
#include "RibbonFrame.h"

#include "ButtonEx.h"
#include "EditEx.h"
#include "ToolButtonsPlain.h"

class CSaveAsToolQuestion : public CRibbonQuestion {
protected:
    using M = CMenu_PPT07Main;

    // Frame 1: item 5 of the drop-down under item 4 of the Office-button menu. Frame 2: item `toolItem`
    // of the tool drop-down; save and cancel go back to frame 1.
    void officeAndToolFrame(int frame, int toolItem)
    {
        if (frame == 1) {
            ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_08, &M::BuildPanel_08_04, &M::BuildPanel_02}},
                        {{kit::item(1545), kit::next(1)}}, {kit::item(1545), kit::item(1533), kit::tabButton(7)});
            return;
        }
        auto* tool = component<CTbPPTTool>(g_pfnGetTbPPTTool, kit::GetterStyle::LastStored, 176, 490);
        CButtonST* entry = tool->m_pItems[toolItem - 1];
        judgeItem(tool, entry, kit::next(1));
        blink({entry, tool->m_pButton});
        buttonRow({{"btn_save", 775, 490, kit::go(1, 1)}, {"btn_quxiao", 858, 489, kit::go(1, 1)}});
        onLeftDown(closeOnClickOf(tool));
    }

    // btn_ok at (okX, y), highlighted, judged with `ok` when `also` holds; btn_quxiao at (cancelX, y) back
    // to frame `cancelFrame`.
    void okCancel(int okX, int cancelX, int y, kit::Outcome ok, int cancelFrame, kit::Condition also = {})
    {
        CButtonST* okButton = imageButton("btn_ok", okX, y);
        blink({okButton}, true);
        judge(okButton, std::move(ok), std::move(also));
        judge(imageButton("btn_quxiao", cancelX, y), kit::go(1, cancelFrame));
    }

    // The save-as dialog again: btn_save, highlighted, finishes; btn_quxiao goes back to frame 1.
    void saveFrame()
    {
        CButtonST* save = imageButton("btn_save", 775, 490);
        blink({save}, true);
        judge(save, kit::go(1, 7));
        judge(imageButton("btn_quxiao", 858, 489), kit::go(1, 1));
    }

private:
    M* m_pMenu { nullptr };
};
