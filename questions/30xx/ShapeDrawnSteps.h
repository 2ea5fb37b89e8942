#pragma once
// Questions 3067 and 3068 open alike: one of two neighbouring ribbon items (each its own method), then
// the shape drawn from the same point to the same target. 3068 also builds ribbons of its own later, so
// the steps sit over whichever question base the class needs.
#include "CQuestion.h"

template <class Base>
class CShapeDrawnSteps : public Base {
protected:
    // Frame 1: the ribbon with tab 2 selected; `item` moves on (method 1), or `otherItem` skips a frame.
    void shapeItems(CMenu_PPT07Main*& menu, int item, int otherItem, kit::GetterStyle getter)
    {
        using namespace kit;
        using M = CMenu_PPT07Main;
        menu = this->template ribbon<M>(g_pfnGetMenu_PPT07Main, 0,
                                        {&M::BuildPanel_01_39_For02_05, &M::BuildPanel_02_10, &M::BuildPanel_02},
                                        40, 2, getter);
        this->judgeItem(menu, menu->m_pItems[item], next(1));
        this->judgeItem(menu, menu->m_pItems[otherItem], next(2));
        this->onLeftDown(this->closeOnClickOf(menu));
        this->blink({menu->m_pItems[905], menu->m_pItems[910], menu->m_pItems[item], menu->m_pItems[otherItem],
                     menu->m_pTabButtons[1]});
    }

    // Frame 2: the shape dragged out from its start to its target.
    void drawShapeStep()
    {
        using namespace kit;
        constexpr CPoint start { 464, 296 };
        constexpr CPoint target { 720, 332 };
        this->drawShape({.start = start, .overlayTarget = target, .end = square(target, 200), .outcome = next(1)});
        this->onMouseMove(this->crossOver({square(start, 200)}));
    }
};
