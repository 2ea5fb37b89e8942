#pragma once
// The program-options questions' first two frames: the Office menu's options entry, then the dialog's first
// page, where a hot spot picks the page the question needs and OK or Cancel leave the dialog.
#include "DialogPages.h"
#include "ScrollBarEx.h"

class COptionsQuestion : public CDialogQuestion {
protected:
    void optionsRibbon()
    {
        using namespace kit;
        using M = CMenu_PPT07Main;
        ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_08, &M::BuildPanel_02}}, {{item(1539), next(1)}},
                    {item(1539), tabButton(7)});
    }
    void optionsFirstPage()
    {
        leaveButtons(1);
        onLeftDown(hotSpot(0, 1));
    }
    // Frames 1 and 2, the same in every options question; false for the question's own frames.
    bool optionsStart(int n)
    {
        if (n == 1)
            optionsRibbon();
        else if (n == 2)
            optionsFirstPage();
        return n == 1 || n == 2;
    }
    // A page scrolled with its bar: a scroll that leaves the bar at `atLeast` or further is the step.
    void scrollPage(int atLeast, kit::Outcome outcome)
    {
        CScrollBarEx* bar = scrollBar(CRect(812, 39, 828, 527), 20, 0);
        judgeScroll(bar, std::move(outcome), kit::scrollAtLeast(bar, atLeast));
        leaveButtons(1);
    }
    // OK and Cancel of the options dialog, both leading back to `frame`.
    void leaveButtons(int frame)
    {
        backButton("btn_ok", kOkX, kButtonY, frame);
        backButton("btn_quxiao", kCancelX, kButtonY, frame);
    }
    // The page's OK is its step; Cancel leads back to `frame`.
    void okStep(kit::Outcome outcome, kit::Condition also = {}, int cancelFrame = 1)
    {
        stepButton("btn_ok", kOkX, kButtonY, std::move(outcome), std::move(also));
        backButton("btn_quxiao", kCancelX, kButtonY, cancelFrame);
    }

    static constexpr int kOkX = 672;
    static constexpr int kCancelX = 756;
    static constexpr int kButtonY = 534;

private:
    CMenu_PPT07Main* m_pMenu { nullptr };
};
