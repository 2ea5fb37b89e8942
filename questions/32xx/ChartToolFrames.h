#pragma once
// What the chart, design and master-view questions of 3248-3300 share: a dialog page's judged image
// buttons, a ribbon frame with a context menu beside it, and the recipe of the questions that are one or
// two ribbon steps (after a hot spot that selects the chart, in some), each step a frame with a ribbon of
// its own built from a const table.
#include "ButtonEx.h"
#include "CQuestion.h"
#include "ComboBox_Ex.h"
#include "EditEx.h"
#include "PopupColor.h"
#include "PopupsApplyToObject.h"
#include "RibbonFrame.h"
#include "SharedFaces.h"
#include "SpreadsheetWindow.h"

#include <array>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace chart {

using M = CMenu_PPT07Main;
using Builder = void (M::*)();

inline constexpr int kChartContext = 2;
inline constexpr int kTab2Panel = 40;     // "menu_PPT07main\bk_02"
inline constexpr int kTab3Panel = 49;     // "menu_PPT07main\bk_03"
inline constexpr int kTab10Panel = 98;    // "menu_Tubiao\bk_10"
inline constexpr int kTab11Panel = 101;   // "menu_Tubiao\bk_11"
inline constexpr int kMasterPanel = 296;  // "Menu_Muban\bk_10"
inline constexpr int kHandoutPanel = 304; // "menu_Mubanjy\bk_10"

// The size list of the page-setup dialog, and the font lists of the theme-fonts dialog.
inline constexpr const char* kSlideSizes[] { "全屏显示(4:3)", "全屏显示(16:9)", "全屏显示(16:10)", "信纸(8.5*11 英寸)",
                                             "分类帐纸张(11*17 英寸)", "A3 纸张(297*420 毫米)", "A4 纸张(210*297 毫米)",
                                             "B4 (ISO)纸张(250*353 毫米)", "B5 (ISO)纸张(176*250 毫米)", "35 毫米幻灯片",
                                             "顶置", "横幅", "自定义" };
inline constexpr const char* kThemeFonts[] { "方正舒体", "+中文正文", "仿宋_GB2312", "黑体", "华文彩云", "华文仿宋",
                                             "华文楷体", "华文隶书", "华文宋体", "华文中宋", "华文新魏", "华文行楷",
                                             "楷体_GB2312", "隶书", "宋体", "微软雅黑", "新宋体", "幼圆" };

// An unused entry of a recipe's blink list.
inline constexpr kit::RibbonButton kNoButton { kit::RibbonButton::Items, -1 };

// One frame's ribbon: built with the builders in order, the panel shown, the tab selected, the target
// item judged with method 1 and the buttons blinking in order.
struct RibbonStep {
    int context { 0 };
    std::array<Builder, 3> builders {};
    int shownPanel { kTab2Panel };
    int tab { 2 };
    int target { 0 };
    std::array<kit::RibbonButton, 4> blinking { kNoButton, kNoButton, kNoButton, kNoButton };
};

// The ribbon of the background-format questions (3282, 3283): item 14 of drop-down bk_03_15 (method 1);
// item 17 of tab panel 3 is judged beside it (method 2).
inline constexpr RibbonStep kBackgroundFormat { .builders = {&M::BuildPanel_03, &M::BuildPanel_03_15},
                                                .shownPanel = kTab3Panel, .tab = 3, .target = 1338,
                                                .blinking = {kit::item(1271), kit::item(1269), kit::item(1338),
                                                             kit::tabButton(2)} };
inline constexpr int kBackgroundTabItem = 1271;

// Steps several questions take: chart-tools item 1 (change the type), item 2 (save as template) and item 4
// (edit the data) of tab 10, item 2 of tab 11 (format the selection), and item 5 of view tab 7.
inline constexpr RibbonStep kChangeType { .context = kChartContext, .builders = {&M::BuildPanel_Tubiao_10},
                                          .shownPanel = kTab10Panel, .tab = 10, .target = 2756,
                                          .blinking = {kit::item(2756), kit::tabButton(9), kNoButton, kNoButton} };
inline constexpr RibbonStep kSaveTemplate { .context = kChartContext, .builders = {&M::BuildPanel_Tubiao_10},
                                            .shownPanel = kTab10Panel, .tab = 10, .target = 2757,
                                            .blinking = {kit::item(2757), kit::tabButton(9), kNoButton, kNoButton} };
inline constexpr RibbonStep kEditData { .context = kChartContext, .builders = {&M::BuildPanel_Tubiao_10},
                                        .shownPanel = kTab10Panel, .tab = 10, .target = 2759,
                                        .blinking = {kit::item(2759), kit::tabButton(9), kNoButton, kNoButton} };
inline constexpr RibbonStep kFormatSelection { .context = kChartContext, .builders = {&M::BuildPanel_Tubiao_11},
                                               .shownPanel = kTab11Panel, .tab = 11, .target = 2835,
                                               .blinking = {kit::item(2835), kit::tabButton(10), kNoButton, kNoButton} };
inline constexpr RibbonStep kSlideMasterView { .builders = {&M::BuildPanel_07, &M::BuildPanel_02}, .target = 1510,
                                               .blinking = {kit::item(1510), kit::tabButton(6), kNoButton, kNoButton} };

struct StepsRecipe {
    bool chartFirst { false };  // frame 1 is a hot spot (the chart selected), the steps follow
    int count { 1 };
    std::array<RibbonStep, 2> steps {};
};

}  // namespace chart

class CChartQuestion : public CSpreadsheetQuestion {
protected:
    using M = chart::M;

    // A dialog page: its image buttons, each judged with its outcome, in its order; the first kept and
    // blinking when `blinkFirst`.
    std::vector<CButtonST*> dialogPage(std::initializer_list<kit::DialogButton> buttons, bool blinkFirst = false)
    {
        std::vector<CButtonST*> row = buttonRow(buttons);
        if (blinkFirst && !row.empty())
            blink({row.front()}, true);
        return row;
    }

    // An image button judged once the condition holds, kept and blinking: the button that ends a page.
    CButtonST* confirmButton(const char* stem, int x, int y, kit::Outcome outcome, kit::Condition condition,
                             bool kept = true)
    {
        CButtonST* button = imageButton(stem, x, y);
        judge(button, std::move(outcome), std::move(condition));
        blink({button}, kept);
        return button;
    }

    // A further judged item of the frame's ribbon: its click closes the ribbon's menus and settles.
    void judgeRibbonItem(M* ribbon, int slot, kit::Outcome outcome)
    {
        nameWindow(ribbon->m_pItems[slot], "ribbon item " + std::to_string(slot));
        judge(ribbon->m_pItems[slot], closingRibbon(std::move(outcome)));
    }

    // Two radio buttons of the caption "单选按钮", the second checked; `groupOnFirst` gives WS_GROUP to the
    // first (one group: a click on either clears the other), else to the second (two groups).
    std::pair<CButtonEx*, CButtonEx*> radioPair(const CRect& first, const CRect& second, bool groupOnFirst)
    {
        CButtonEx* a = radio(first, groupOnFirst);
        CButtonEx* b = radio(second, !groupOnFirst, 1);
        return {a, b};
    }

    // A colour button `stem` at `corner` (the area's corner unless given), kept and blinking: its click or a
    // right press in the area shows the colour pop-up at `at`; the swatch, or a left press in the area,
    // closes the pop-up and moves on (every left press on the frame closes the pop-up first).
    CPopPPT07Color* colourPicker(kit::Area area, CPoint at, const char* stem, int swatch,
                                 kit::GetterStyle getter = kit::GetterStyle::LastStored,
                                 std::optional<CPoint> corner = std::nullopt)
    {
        auto* popup = component<CPopPPT07Color>(g_pfnGetPopPPT07Color, getter, 23, 361);
        const kit::Rule opener = fixedMenu(popup, {area}, at);
        onRightDown(opener);
        onLeftDown(closeOnClickOf(popup));
        onLeftDown(areaClick(area, kit::next(1).closing(kit::closerOf(popup))));
        judgeItem(popup, popup->m_pItems[swatch], kit::next(1));
        blink({popup->m_pItems[swatch]});
        const CPoint faceCorner = corner.value_or(CPoint(area.left, area.top));
        CButtonST* face = imageButton(stem, faceCorner.x, faceCorner.y);
        onClick(face, opener);
        blink({face}, true);
        return popup;
    }

    M* stepFrame(M*& member, const chart::RibbonStep& step, kit::GetterStyle getter = kit::GetterStyle::LastStored,
                 kit::Outcome outcome = kit::next(1))
    {
        const auto& b = step.builders;
        const auto& l = step.blinking;
        return ribbonFrame(member,
                           {.builders = {b[0], b[1], b[2]}, .context = step.context, .shownPanel = step.shownPanel,
                            .tab = step.tab, .getter = getter},
                           {{kit::item(step.target), outcome}}, {l[0], l[1], l[2], l[3]});
    }

    // Frame 1 selects the chart by its hot spot, frame 2 is the ribbon step; true when n is one of them.
    bool chartThenStep(int n, M*& member, const chart::RibbonStep& step)
    {
        if (n == 1)
            onLeftDown(hotSpot(0, 1));
        else if (n == 2)
            stepFrame(member, step);
        return n == 1 || n == 2;
    }

    // The background-format dialog's ribbon: item 14 of drop-down bk_03_15, or item 17 of tab panel 3.
    void backgroundFormatFrame(M*& member)
    {
        stepFrame(member, chart::kBackgroundFormat);
        judgeRibbonItem(member, chart::kBackgroundTabItem, kit::next(2));
    }

    // Frames 1 and 2 of the data-sheet questions: chart-tools item 4 in its checked faces, then the
    // spreadsheet window with item `sheetItem` of its tab 2 judged. True when n is one of them.
    bool dataSheetFrames(int n, M*& menu, CMenu_Excel07Main*& sheet, int sheetItem)
    {
        if (n == 1) {
            stepFrame(menu, chart::kEditData);
            kit::giveSharedFaces(menu->m_pItems[chart::kEditData.target], "menu_tubiao\\btn_10_04_ck");
        } else if (n == 2) {
            spreadsheetFrame(sheet, sheetItem, kit::next(1), {kit::closerOf(menu)});
        }
        return n == 1 || n == 2;
    }

    // The ribbon step and a context menu opened by a right press in the triggers, whose item is the
    // step's second method; the menu's item blinks after the ribbon's buttons.
    template <class Popup, class Getter>
    Popup* stepWithMenu(M*& member, const chart::RibbonStep& step, Popup*& popup, Getter& getter,
                        std::vector<kit::Area> triggers, int menuItem)
    {
        stepFrame(member, step);
        popup = component<Popup>(getter, kit::GetterStyle::LastStored, 23, 361);
        onRightDown(contextMenu(popup, std::move(triggers)));
        judgeItem(popup, popup->m_pItems[menuItem], kit::next(2));
        blink({popup->m_pItems[menuItem]});
        return popup;
    }
};

namespace chart {

// Questions that are ribbon steps alone: with two steps, each frame's ribbon answers the getter only on
// its own frame.
template <const StepsRecipe& R>
class StepsQuestion : public CChartQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (R.chartFirst && n == 1)
            onLeftDown(hotSpot(0, 1));
        const int step = n - (R.chartFirst ? 2 : 1);
        if (step >= 0 && step < R.count)
            stepFrame(m_pMenus[std::size_t(step)], R.steps[std::size_t(step)],
                      R.count > 1 ? kit::GetterStyle::FrameSelecting : kit::GetterStyle::LastStored);
    }

private:
    std::array<M*, 2> m_pMenus {};
};

}  // namespace chart

namespace chart {

// The page-setup questions (3284, 3285): item 1 of tab panel 3, a size chosen from the list, then the
// first of two radio buttons (with, where the page has one, a number typed) confirmed by OK.
struct PageSetup {
    int sizeEntry;
    CRect firstRadio;
    CRect secondRadio;
    CRect numberBox {};         // empty: the page has no number box
    const char* number { nullptr };
};

inline constexpr RibbonStep kPageSetup { .builders = {&M::BuildPanel_03}, .shownPanel = kTab3Panel, .tab = 3,
                                         .target = 1255,
                                         .blinking = {kit::item(1255), kit::tabButton(2), kNoButton, kNoButton} };

template <const PageSetup& P>
class PageSetupQuestion : public CChartQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            stepFrame(m_pMenu, kPageSetup);
            break;
        case 2:
            dialogPage({{"btn_ok", 528, 203, kit::go(1, 1)}, {"btn_quxiao", 528, 230, kit::go(1, 1)}});
            m_pSizes = combo(CRect(175, 217, 370, 338), kSlideSizes, 0);
            judgeSelChange(m_pSizes, kit::next(1), kit::selectionIs(m_pSizes, P.sizeEntry));
            break;
        case 3: {
            std::vector<kit::Condition> wanted;
            if (P.number) {
                m_pNumber = edit(P.numberBox, "1");
                wanted.push_back(kit::textIs(m_pNumber, {P.number}));
            }
            const auto [first, second] = radioPair(P.firstRadio, P.secondRadio, true);
            // The button to leave unchecked is named first: a learner's way to the state clicks it before
            // the other (a click never unchecks a radio button), which then clears it.
            wanted.insert(wanted.begin(), {kit::checkIs(second, 0), kit::checkIs(first, 1)});
            confirmButton("btn_ok", 528, 203, kit::next(1), kit::allOf(std::move(wanted)), false);
            dialogPage({{"btn_quxiao", 528, 230, kit::go(1, 1)}});
            break;
        }
        }
    }

private:
    M* m_pMenu { nullptr };
    CComboBox_Ex* m_pSizes { nullptr };
    CEditEx* m_pNumber { nullptr };
};

}  // namespace chart

namespace chart {

// The chart-type questions (3251, 3252): the chart selected, chart-tools item 1 or item 6 of the chart's
// context menu, dialog pages passed by hot spots (OK or Cancel back to frame 2), then OK.
struct ChartTypeDialog {
    kit::Area trigger;
    int hotSpotPages;
};

template <const ChartTypeDialog& D>
class ChartTypeQuestion : public CChartQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (n == 1)
            onLeftDown(hotSpot(0, 1));
        if (n == 2)
            stepWithMenu(m_pMenu, kChangeType, m_pPopup, g_pfnGetPopPPTCelltubiao, {D.trigger}, 5);
        const int last = 3 + D.hotSpotPages;
        if (n > 2 && n < last) {
            dialogPage({{"btn_ok", 631, 448, kit::go(1, 2)}, {"btn_quxiao", 715, 448, kit::go(1, 2)}});
            onLeftDown(hotSpot(0, 1));
        }
        if (n == last)
            dialogPage({{"btn_ok", 631, 448, kit::go(1, last + 1)}, {"btn_quxiao", 715, 448, kit::go(1, 2)}}, true);
    }

private:
    M* m_pMenu { nullptr };
    CPopPPTCelltubiao* m_pPopup { nullptr };
};

}  // namespace chart
