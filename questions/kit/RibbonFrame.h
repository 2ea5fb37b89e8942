#pragma once
// The ribbon shortcut and the "ribbon frame" recipe. Questions lay the presentation ribbon over a frame in
// one of a few orders: constructed with (frame, 0, 0, context), its getter stored, then either the frame's
// attached windows moved before the panel builders run (the template's order) or after them, one tab panel
// shown, and the tab selected or left as the new ribbon has it (the shown panel's tab is marked when the tab
// row marks none). A ribbon frame is that, plus the judged ribbon buttons (each closes the ribbon, records
// and moves on), the frame's blink list and a click on the frame (and, in some classes, on the ribbon's main
// bar) that closes the ribbon's menus:
//
//     ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_08, &M::BuildPanel_02}},
//                 {{item(1540), next(1)}}, {item(1540), tabButton(7)});
#include "CQuestion.h"
#include "Components.h"

#include "BkDialog.h"
#include "ButtonST.h"
#include "CMenu_PPT07Main.h"

#include <initializer_list>
#include <span>
#include <vector>

namespace kit {

// A button of the ribbon by the array the question tables name it in.
struct RibbonButton {
    enum Array { Items, Tabs, Bars } array { Items };
    int index { 0 };
};
constexpr RibbonButton item(int slot) { return {RibbonButton::Items, slot}; }
constexpr RibbonButton tabButton(int index) { return {RibbonButton::Tabs, index}; }
constexpr RibbonButton barButton(int index) { return {RibbonButton::Bars, index}; }

inline CButtonST* buttonOf(CMenu_PPT07Main* ribbon, RibbonButton button)
{
    if (!ribbon || button.index < 0)
        return nullptr;
    std::span<CButtonST*> array = button.array == RibbonButton::Items  ? std::span<CButtonST*>(ribbon->m_pItems)
                                  : button.array == RibbonButton::Tabs ? std::span<CButtonST*>(ribbon->m_pTabButtons)
                                                                       : std::span<CButtonST*>(ribbon->m_pBarButtons);
    return button.index < int(array.size()) ? array[std::size_t(button.index)] : nullptr;
}

// The contexts of the master views' ribbons: a step played in a master view lays its view's ribbon, whichever
// tab it shows.
inline constexpr int kSlideMasterView = 8;
inline constexpr int kHandoutMasterView = 9;
inline constexpr int kNotesMasterView = 10;
// The contexts that add a tool's tabs beside the main ones: a frame whose slide has such an object selected
// lays its ribbon in the object's context, and a frame with none selected in the plain one.
inline constexpr int kPictureToolsContext = 1;
inline constexpr int kTableToolsContext = 4;
inline constexpr int kDrawingToolsContext = 5;
inline constexpr int kSmartArtToolsContext = 6;
// The slide master's view while a placeholder or shape of the master is selected: its tab and the drawing tools'.
inline constexpr int kSlideMasterDrawingContext = 15;
// The notes master's view while an object of its page is selected: its tab and the drawing tools'.
inline constexpr int kNotesMasterDrawingContext = 17;

struct RibbonSetup {
    std::initializer_list<void (CMenu_PPT07Main::*)()> builders {};
    int context { 0 };
    int shownPanel { 40 };             // the panel slot shown (40: tab 2's panel bk_02); -1: none
    int tab { 2 };
    bool buildersFirst { false };      // the builders run before the frame's attached windows are moved
    bool selectTab { true };
    GetterStyle getter { GetterStyle::LastStored };
};

struct RibbonJudge {
    RibbonButton button;
    Outcome outcome;
};

// Where a click closes the ribbon's menus besides judging nothing.
enum class CloseOn { Frame, FrameAndBar, Nowhere };

// One pop-up instance closed by its own ClosePopup (a question with two menus of one class names each).
template <class Popup>
Closer closeMenu(Popup* popup)
{
    return [popup] {
        if (popup)
            popup->ClosePopup();
    };
}

// A tool button's drop-down closed as its class's close-all closes it, open flag cleared first.
template <class Tool>
Closer closeTool(Tool* tool)
{
    return [tool] {
        if (!tool)
            return;
        tool->m_bOpen = 0;
        Tool* const before = pinnedInstance<Tool>;
        pinnedInstance<Tool> = tool;
        Tool::OnCloseAll(nullptr);
        pinnedInstance<Tool> = before;
    };
}

}  // namespace kit

// A question whose frames lay the presentation ribbon.
class CRibbonQuestion : public CQuestion {
protected:
    // The ribbon in the setup's order, into `member`, its getter stored.
    CMenu_PPT07Main* ribbonOf(CMenu_PPT07Main*& member, const kit::RibbonSetup& setup)
    {
        auto* built = component<CMenu_PPT07Main>(g_pfnGetMenu_PPT07Main, setup.getter, 0, 0, setup.context);
        member = built;
        if (!setup.buildersFirst)
            SetupWindow()->MoveAttached();
        for (auto builder : setup.builders)
            if (builder)  // a recipe's unused builder entries
                (built->*builder)();
        if (setup.buildersFirst)
            SetupWindow()->MoveAttached();
        if (setup.shownPanel >= 0 && built->m_pPanels[setup.shownPanel])
            built->m_pPanels[setup.shownPanel]->ShowWindow(SW_SHOW);
        if (setup.selectTab)
            built->SelectTab(setup.tab);
        built->MarkTabOfShownPanel(setup.shownPanel);
        return built;
    }

    // The ribbon, its judged buttons (the ribbon closed before each records), the blink list and the
    // close on click.
    CMenu_PPT07Main* ribbonFrame(CMenu_PPT07Main*& member, const kit::RibbonSetup& setup,
                                 std::initializer_list<kit::RibbonJudge> judged,
                                 std::initializer_list<kit::RibbonButton> blinking,
                                 kit::CloseOn closeOn = kit::CloseOn::Frame)
    {
        CMenu_PPT07Main* built = ribbonOf(member, setup);
        static constexpr const char* kArrayNames[] { "ribbon item ", "ribbon tab ", "ribbon bar " };
        for (const kit::RibbonJudge& j : judged) {
            const int number = j.button.array == kit::RibbonButton::Items ? j.button.index : j.button.index + 1;
            nameWindow(kit::buttonOf(built, j.button), kArrayNames[j.button.array] + std::to_string(number));
            judge(kit::buttonOf(built, j.button), closingRibbon(j.outcome));
        }
        for (const kit::RibbonButton& b : blinking)
            blink({kit::buttonOf(built, b)});
        if (closeOn != kit::CloseOn::Nowhere)
            onLeftDown(closeOnClick({ribbonCloser()}));
        if (closeOn == kit::CloseOn::FrameAndBar)
            onPanelLeftDown(built->m_pMainBar, closeOnClick({ribbonCloser()}));
        return built;
    }

    static kit::Closer ribbonCloser() { return kit::closerOf<CMenu_PPT07Main>(); }
    static kit::Outcome closingRibbon(kit::Outcome outcome) { return outcome.closing(ribbonCloser()); }

    // Every item of the menu closes that menu itself, not the one its class's getter reaches (two menus of
    // one class on a frame); judges set afterwards replace this on their items.
    template <class Popup>
    void itemsCloseOwnMenu(Popup* popup)
    {
        for (CButtonST* button : popup->m_pItems)
            onClick(button, closeOnClick({kit::closeMenu(popup)}));
    }
};
