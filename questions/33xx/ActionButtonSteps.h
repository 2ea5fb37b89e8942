#pragma once
// The action-button questions 3330 to 3334: an action button picked from the shape gallery, which tab 1
// (method 1) and tab 2 (method 2) each open, then drawn with the mouse from near a start point to near an
// end point, then the action settings dialog.
#include "DialogButtons.h"
#include "RibbonFrame.h"

#include "ButtonEx.h"
#include "ComboBox_Ex.h"

#include <tuple>

#include <utility>

namespace action {

// The action list of the action settings dialog.
inline constexpr const char* kActions[] { "下一张幻灯片", "上一张幻灯片", "第一张幻灯片", "最后一张幻灯片", "最近观看的幻灯片",
                                          "结束放映", "自定义放映", "幻灯片...", "URL...", "其他 PowerPoint 演示文稿...",
                                          "其他文件" };
inline constexpr CRect kActionList { 247, 185, 557, 306 };
// The same list on the page the radio buttons show, under its 超链接到 choice.
inline constexpr CRect kPageActionList { 265, 256, 557, 377 };
// OK and Cancel of the action settings dialog.
inline constexpr CPoint kOk { 408, 424 };
inline constexpr CPoint kCancel { 492, 424 };

}  // namespace action

class CActionButtonQuestion : public CDialogSteps<CRibbonQuestion> {
protected:
    using M = CMenu_PPT07Main;

    // Frame 1: the gallery entry `tabOneSlot` of tab 1's gallery (method 1) or `tabTwoSlot` of tab 2's.
    void galleryFrame(M*& menu, int tabOneSlot, int tabTwoSlot, kit::GetterStyle getter = kit::GetterStyle::LastStored)
    {
        using namespace kit;
        ribbonFrame(menu,
                    {.builders = {&M::BuildPanel_01_39_For02_05, &M::BuildPanel_01_39, &M::BuildPanel_01, &M::BuildPanel_02},
                     .getter = getter},
                    {{item(tabOneSlot), next(1)}, {item(tabTwoSlot), next(2)}},
                    {item(905), item(38), item(tabTwoSlot), item(tabOneSlot), tabButton(1), tabButton(0)});
    }

    // Frame 2: the button drawn as a rectangle from within 200 pixels of `start` to within 200 of `end`;
    // the cross shows while the cursor is near the start.
    void drawingFrame(CPoint start, CPoint end)
    {
        using namespace kit;
        drawShape({.start = start, .overlayTarget = end, .end = square(end, 200), .outcome = next(1)});
        onMouseMove(crossOver({square(start, 200)}));
    }

    // The dialog's page radio buttons (both in the group that starts at the frame's first control, so one
    // clears the other): the second page moves on when a click leaves it checked.
    std::pair<CButtonEx*, CButtonEx*> actionPages()
    {
        using namespace kit;
        CButtonEx* click = this->radio(CRect(230, 150, 243, 162), false, 1);
        CButtonEx* mouseOver = this->radio(CRect(230, 168, 243, 182), false);
        this->judge(mouseOver, next(1), checkIs(mouseOver, 1));
        return {click, mouseOver};
    }

    // The action settings' first page: the mouse-over page's button moves on; OK and Cancel lead back to
    // the drawing.
    void mouseOverPageFrame(CButtonEx*& click, CButtonEx*& mouseOver)
    {
        std::tie(click, mouseOver) = actionPages();
        backTo(2);
    }

    // The action list moves on when `entry` is chosen; OK and Cancel lead back to the drawing.
    CComboBox_Ex* actionListFrame(int entry)
    {
        using namespace kit;
        CComboBox_Ex* list = this->combo(action::kPageActionList, action::kActions, 0);
        this->judgeSelChange(list, next(1), selectionIs(list, entry));
        backTo(2);
        return list;
    }

    // The dialog's OK and Cancel, both leading back to `frame`.
    void backTo(int frame, CPoint ok = action::kOk, CPoint cancel = action::kCancel)
    {
        backButton("btn_ok", ok, frame);
        backButton("btn_quxiao", cancel, frame);
    }
};
