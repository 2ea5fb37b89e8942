#pragma once
// Questions 3418 and 3419 open alike: a shape from the gallery (tab 1 or tab 2's copy, each its own
// method), the shape drawn, its context menu's item 4, a text typed into it, the text selected; later
// frames lay ribbons of their own, which the getter finds by the frame shown.
#include "EditEx.h"
#include "RibbonFrame.h"
#include "PopupsPizhuToZiti.h"

namespace kit {

struct DrawnShape {
    int fromTab1, fromTab2;  // gallery slots: method 1, method 2
    CPoint start, target;
    Shape shape;
    Area menuTrigger;
    CRect editRect;
    const char* text;
    CPoint anchor, selectTo;
};

}  // namespace kit

class CDrawnShapeSteps : public CRibbonQuestion {
protected:
    using M = CMenu_PPT07Main;

    void shapeStep(int frame, const kit::DrawnShape& s)
    {
        using namespace kit;
        switch (frame) {
        case 1:
            ribbonFrame(m_pMenu1,
                        {.builders = {&M::BuildPanel_01_39_For02_05, &M::BuildPanel_01_39, &M::BuildPanel_01,
                                      &M::BuildPanel_02},
                         .getter = GetterStyle::FrameSelecting},
                        {{item(s.fromTab1), next(1)}, {item(s.fromTab2), next(2)}},
                        {item(905), item(38), item(s.fromTab2), item(s.fromTab1), tabButton(1), tabButton(0)});
            break;
        case 2:
            drawShape({.start = s.start, .overlayTarget = s.target, .end = square(s.target, 200), .shape = s.shape,
                       .outcome = next(1)});
            onMouseMove(crossOver({square(s.start, 200)}));
            break;
        case 3: {
            auto* popup = component<CPopPPTTuxing>(g_pfnGetPopPPTTuxing, GetterStyle::LastStored, 23, 361);
            onRightDown(contextMenu(popup, {s.menuTrigger}));
            judgeItem(popup, popup->m_pItems[3], next(1));
            blink({popup->m_pItems[3]});
            break;
        }
        case 4: {
            CEditEx* typed = shapeWordsBox(s.editRect);
            judgeChange(typed, next(1), textIs(typed, {s.text}));
            break;
        }
        case 5:
            selectArea({.anchor = s.anchor, .overlayTarget = s.selectTo, .end = square(s.selectTo, 30),
                        .outcome = next(1)});
            onMouseMove(crossOver({square(s.anchor, 200)}));
            break;
        }
    }

    // A drawing-tools ribbon (context 5) with tab 10's panel shown: the builders, `judged` closing the ribbon
    // (method 1, next), the blink list (tab 10 added).
    void artFrame(M*& member, std::initializer_list<void (M::*)()> builders, int judged,
                  std::initializer_list<kit::RibbonButton> blinking)
    {
        ribbonFrame(member, {.builders = builders, .context = 5, .shownPanel = 161, .tab = 10,
                             .getter = kit::GetterStyle::FrameSelecting},
                    {{kit::item(judged), kit::next(1)}}, blinking);
        blink({kit::buttonOf(member, kit::tabButton(9))});
    }

    M* m_pMenu1 { nullptr };
};
