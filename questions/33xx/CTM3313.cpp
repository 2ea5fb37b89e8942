// Question 3313: four transition settings of tab 4, each frame on a ribbon of its own, then the time
// "00:03" typed into the automatic-advance box.
#include "EditEx.h"
#include "QuestionFactory.h"
#include "RibbonFrame.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3313 : public CRibbonQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            tabFour(m_pMenu, {&M::BuildPanel_04, &M::BuildPanel_04_16}, 1441, 1383);
            break;
        case 2:
            tabFour(m_pMenu2, {&M::BuildPanel_04, &M::BuildPanel_04_11}, 1416, 1378);
            break;
        case 3:
            tabFour(m_pMenu3, {&M::BuildPanel_04}, 1379);
            break;
        case 4:
            tabFour(m_pMenu4, {&M::BuildPanel_04}, 1381);
            break;
        case 5:
            m_pEdit = edit(CRect(936, 111, 991, 133), "00:00");
            judgeChange(m_pEdit, next(1), textIs(m_pEdit, {"00:03"}));
            break;
        }
    }

private:
    // This frame's own ribbon on tab 4's panel, `slot` judged; `opener` (when given) blinks before it.
    void tabFour(M*& member, std::initializer_list<void (M::*)()> builders, int slot, int opener = -1)
    {
        ribbonFrame(member, {.builders = builders, .shownPanel = 56, .getter = GetterStyle::FrameSelecting},
                    {{item(slot), next(1)}}, {item(opener), item(slot), tabButton(3)});
    }

    M* m_pMenu { nullptr };
    M* m_pMenu2 { nullptr };
    M* m_pMenu3 { nullptr };
    M* m_pMenu4 { nullptr };
    CEditEx* m_pEdit { nullptr };
};

REGISTER_QUESTION(CTM3313, 3313)
