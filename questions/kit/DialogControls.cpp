/*
 * Builds recurring pieces of a question frame: each helper creates controls or menus, ties a judge
 * to what the learner must use, and mostly registers what the hint blinks. Controls come first,
 * because the judges' conditions and the blink lists hold pointers to them. An outcome from next
 * moves on one frame, while one from go names the frame to show.
 */
#include "DialogControls.h"

#include "ButtonEx.h"
#include "EditEx.h"

#include <vector>

using namespace kit;
using M = CMenu_PPT07Main;

NumberBoxes CDialogControlsQuestion::numberBoxes(const char* first, const char* second, int cancelFrame)
{
    NumberBoxes boxes;
    boxes.first = edit(CRect(492, 269, 573, 283), "5");
    boxes.second = edit(CRect(492, 290, 573, 303), "2");
    boxes.ok = imageButton("btn_ok", 434, 310);
    // The presets already pass when the wanted texts are 5 and 2, so OK then needs no typing.
    judge(boxes.ok, next(1), allOf({textIs(boxes.first, {first}), textIs(boxes.second, {second})}));
    blink({boxes.ok}, true);
    boxes.cancel = buttonRow({{"btn_quxiao", 518, 310, go(1, cancelFrame)}}).front();
    return boxes;
}

void CDialogControlsQuestion::insertChain(int frame, int first, int last)
{
    // The range check also keeps the remainder below from going negative, so a caller may pass a
    // frame outside the chain and get nothing added.
    if (frame < first || frame > last)
        return;
    // Rounds down to the first frame of the current step, where Cancel returns: with first 2 and
    // frame 7, the remainder is 2 and stepStart is 5.
    const int stepStart = frame - (frame - first) % 3;
    switch ((frame - first) % 3) {
    case 0:
        onLeftDown(hotSpot(0, 1));
        break;
    case 1:
        buttonRow({{"btn_quxiao", 816, 488, go(1, stepStart)}});
        onLeftDown(hotSpot(0, 1));
        break;
    default: {
        const auto row =
            buttonRow({{"btn_insert", 713, 489, go(1, frame + 1)}, {"btn_quxiao", 816, 488, go(1, stepStart)}});
        blink({row.front()}, true);
        break;
    }
    }
}

CPopPPTTable* CDialogControlsQuestion::tableMenu(Area trigger, int mainItem, int submenu10Item)
{
    auto* menu = component<CPopPPTTable>(g_pfnGetPopPPTTable, GetterStyle::LastStored, 23, 361);
    onRightDown(contextMenu(menu, {trigger}));
    // A nonzero mainItem wins over submenu10Item; both count from 1, so with mainItem 0 the other
    // must be at least 1 or the index becomes -1.
    CButtonST* const menuItem = mainItem ? menu->m_pItems[mainItem - 1] : menu->m_pSubmenu10Items[submenu10Item - 1];
    judgeItem(menu, menuItem, next(1));
    blink({menuItem});
    if (!mainItem)
        blink({menu->m_pItems[9]});
    return menu;
}

void CDialogControlsQuestion::tableMenuFrame(CPopPPTTable*& menu, CMenu_PPT07Main*& ribbon, const TableMenuFrame& spec)
{
    menu = tableMenu(spec.trigger, spec.mainItem, spec.submenu10Item);
    // Method 1 is taken by the menu item just judged, so the ribbon route records 2.
    const RibbonJudge judged {item(spec.ribbonItem), next(2)};
    const auto blinking = [&spec]() -> std::vector<RibbonButton> {
        if (spec.ribbonOpener)
            return {item(spec.ribbonOpener), item(spec.ribbonItem), tabButton(10)};
        return {item(spec.ribbonItem), tabButton(10)};
    }();
    if (spec.dropDown03)
        ribbonFrame(ribbon, {.builders = {&M::BuildPanel_Table_11, &M::BuildPanel_Table_11_03}, .context = 4,
                             .shownPanel = 288, .tab = 11},
                    {judged}, {});
    else
        ribbonFrame(ribbon, {.builders = {&M::BuildPanel_Table_11}, .context = 4, .shownPanel = 288, .tab = 11},
                    {judged}, {});
    // buttonOf looks the buttons up in the ribbon, so blinking waits until ribbonFrame has run.
    for (const RibbonButton& b : blinking)
        blink({buttonOf(ribbon, b)});
}

std::array<CButtonEx*, 4> CDialogControlsQuestion::radioGroup(int judged)
{
    std::array<CButtonEx*, 4> radios {};
    for (std::size_t k = 0; k < radios.size(); ++k)
        radios[k] = radio(kRadioRects[k], k == 1, k == 1 ? 1 : 0);
    CButtonEx* const target = radios[std::size_t(judged - 1)];
    // judged counts from 1 and must be 1, 3 or 4: for 2 both conditions would test the same
    // button, as unchecked and checked at once, and could not hold.
    judge(target, next(1), allOf({checkIs(radios[1], 0), checkIs(target, 1)}));
    return radios;
}

CButtonST* CDialogControlsQuestion::closeButton(Outcome outcome, bool kept, Condition also)
{
    CButtonST* button = imageButton("btn_close", 655, 473);
    judge(button, std::move(outcome), std::move(also));
    if (kept)
        blink({button}, true);
    return button;
}

std::vector<CButtonST*> CDialogControlsQuestion::okCancel(int x, int y, Outcome ok)
{
    return buttonRow({{"btn_ok", x, y, std::move(ok)}, {"btn_quxiao", x + 84, y, go(1, 1)}});
}

CEditEx* CDialogControlsQuestion::committedBox(const CommittedBox& step, DWORD style)
{
    CEditEx* box = edit(step.box, step.text, style);
    box->m_bSelectsWhole = true;
    onLeftDown(areaClick(step.commit, next(1), textIs(box, {step.wanted})));
    judgeEnter(box, next(1), textIs(box, {step.wanted}));
    return box;
}

CMenu_PPT07Main* CDialogControlsQuestion::tableRibbon(CMenu_PPT07Main*& member, int tab,
                                                   std::initializer_list<Builder> builders, int target,
                                                   std::initializer_list<RibbonButton> blinking, GetterStyle getter)
{
    constexpr int kDesignPanel = 260, kLayoutPanel = 288;
    // Any tab other than 10 gets the layout panel.
    return ribbonFrame(member,
                       {.builders = builders, .context = 4, .shownPanel = tab == 10 ? kDesignPanel : kLayoutPanel,
                        .tab = tab, .getter = getter},
                       {{item(target), next(1)}}, blinking);
}
