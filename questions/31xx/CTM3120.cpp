// Question 3120: the clip organizer from Insert item 3, a new collection from the tool bar's first
// drop-down, named "mybook" and confirmed by a click beside the name box, then OK.
#include "EditEx.h"
#include "QuestionFactory.h"
#include "TextStepsQuestion.h"
#include "ToolButtonsCascading.h"

using namespace kit;

// Frames 1 and 2 lead into the organizer, frame 3 picks the tool-bar entry that asks for a new
// collection, frame 4 takes its name and frame 5 the final OK. Leaving the name dialog early goes
// back to frame 3, where that entry can be picked again.
class CTM3120 : public CTextStepsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_02}}, {{item(903), next(1)}}, {item(903), tabButton(1)});
            break;
        case 2:
            onLeftDown(hotSpot(0, 1));
            break;
        case 3:
            m_pToolBar = component<CTbPPTJjglq>(g_pfnGetTbPPTJjglq, GetterStyle::LastStored, 145, 35);
            judgeItem(m_pToolBar, m_pToolBar->m_pSubmenu01Items[0], next(1));
            // The entry lies inside a drop-down, so the tool-bar button that opens it blinks along
            // with it.
            blink({m_pToolBar->m_pSubmenu01Items[0], m_pToolBar->m_pButtons[0]});
            onLeftDown(closeOnClickOf(m_pToolBar));
            break;
        case 4:
            m_pName = edit(CRect(385, 180, 638, 194));
            // OK also leads back here, even with the right name typed; the press judged below is
            // what moves on.
            std::tie(m_pButton, m_pButton2) = okCancel(482, 381, go(1, 3), go(1, 3));
            // range takes left, right, top and bottom, so this area spans y 221 to 238, below the
            // name box that ends at 194. A press there counts only while the box reads "mybook".
            onLeftDown(areaClick(range(402, 502, 221, 238), next(1), textIs(m_pName, {"mybook"})));
            break;
        case 5:
            std::tie(m_pButton3, m_pButton4) = okCancel(482, 381, go(1, 6), go(1, 3), true);
            break;
        }
    }

private:
    // Each pointer stays null until the case for its frame has run.
    M* m_pMenu { nullptr };
    CTbPPTJjglq* m_pToolBar { nullptr };
    CEditEx* m_pName { nullptr };
    CButtonST* m_pButton { nullptr };
    CButtonST* m_pButton2 { nullptr };
    CButtonST* m_pButton3 { nullptr };
    CButtonST* m_pButton4 { nullptr };
};

REGISTER_QUESTION(CTM3120, 3120)
