// Question 3389: axis titles from chart tab-11 drop-down btn_11_08: the horizontal one typed "地区" (taken
// as it changes), the vertical one "销售量" (taken by a click on the chart, in frame coordinates).
#include "StepButtons.h"
#include "EditEx.h"
#include "QuestionFactory.h"
#include "ShapeWords.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3389 : public CStepButtonsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            onLeftDown(hotSpot(0, 1));
            break;
        case 2:
            ribbonFrame(m_pMenu, axisTitles({&M::BuildPanel_Tubiao_11, &M::BuildPanel_Tubiao_11_08, &M::BuildPanel_Tubiao_11_08_01}),
                        {{item(2962), next(1)}},
                        {item(2841), item(2959), item(2962), tabButton(10)});
            break;
        case 3:
            m_pHorizontal = typedWordsBox(CRect(480, 434, 546, 447), runtime::kAxisTitleTyping, "坐标轴标题");
            judgeChange(m_pHorizontal, next(1), textIs(m_pHorizontal, {"地区"}));
            break;
        case 4:
            ribbonFrame(m_pMenu2, axisTitles({&M::BuildPanel_Tubiao_11, &M::BuildPanel_Tubiao_11_08, &M::BuildPanel_Tubiao_11_08_02}),
                        {{item(2966), next(1)}},
                        {item(2841), item(2960), item(2966), tabButton(10)});
            break;
        case 5:
            m_pVertical = typedWordsBox(CRect(404, 287, 419, 375), runtime::kVerticalAxisTitleTyping, "坐标轴标题");
            onLeftDown(areaClick(openLeftTop(165, 163, 1004, 539), next(1), textIs(m_pVertical, {"销售量"})));
            break;
        }
    }

private:
    // The builders' list lives in the caller's statement, as long as the setup is used.
    static RibbonSetup axisTitles(std::initializer_list<void (M::*)()> builders)
    {
        return {.builders = builders, .context = 2, .shownPanel = 101, .tab = 11, .getter = GetterStyle::FrameSelecting};
    }

    M* m_pMenu { nullptr };
    CEditEx* m_pHorizontal { nullptr };
    M* m_pMenu2 { nullptr };
    CEditEx* m_pVertical { nullptr };
};

REGISTER_QUESTION(CTM3389, 3389)
