#pragma once
// The hyperlink questions 3324 to 3329 open the hyperlink dialog three ways on frame 1: tab 2's hyperlink
// item (method 1), the link text's pop-up opened by a right click on it (method 2) and Ctrl+K (method 3);
// the dialog frames then lay image buttons at the dialog's foot.
#include "DialogButtons.h"
#include "RibbonFrame.h"

#include "PopupsGallery.h"

namespace hyperlink {

// A right click on the object, kept on the stage.
struct Trigger {
    int left, top, right, bottom;
};

// The dialog's OK and Cancel.
inline constexpr CPoint kOk { 683, 401 };
inline constexpr CPoint kCancel { 767, 401 };

}  // namespace hyperlink

class CLinkQuestion : public CDialogSteps<CRibbonQuestion> {
protected:
    using M = CMenu_PPT07Main;

    // Frame 1: the ribbon item, the pop-up item `popupItem` (settling `popupOutcome`) and Ctrl+K; the words
    // linked stand selected in a box, whose drawing tools stand beside the ribbon's tabs.
    void hyperlinkFrame(M*& menu, CPopPPTLink*& popup, hyperlink::Trigger trigger, int popupItem,
                        kit::Outcome popupOutcome = kit::next(2))
    {
        using namespace kit;
        ribbonFrame(menu, {.builders = {&M::BuildPanel_02}, .context = kDrawingToolsContext}, {{item(908), next(1)}},
                    {item(908), tabButton(1)});
        popup = component<CPopPPTLink>(g_pfnGetPopPPTLink, GetterStyle::LastStored, 23, 361);
        onRightDown(contextMenu(popup, {openLeftTop(trigger.left, trigger.top, trigger.right, trigger.bottom)}));
        CButtonST* linkItem = popup->m_pItems[popupItem - 1];
        judgeItem(popup, linkItem, popupOutcome);
        blink({linkItem});
        onKey('K', VK_CONTROL, next(3));
    }

    // Cancel at the dialog's foot, back to frame 1.
    CButtonST* dialogCancel() { return backButton("btn_quxiao", hyperlink::kCancel, 1); }
};
