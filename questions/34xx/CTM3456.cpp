// Question 3456: save as a single-file web page (Office sub-menu btn_08_04 entry btn_08_04_05); the tools
// bar's btn_tool_08 opens the web options: a box ticked, btn_liunan, the fourth browser, btn_ok; btn_save.
#include "../33xx/StepButtons.h"
#include "ButtonEx.h"
#include "ComboBox_Ex.h"
#include "QuestionFactory.h"
#include "SaveTypes.h"

using namespace kit;
using M = CMenu_PPT07Main;

namespace q3456 {
constexpr const char* kBrowsers[] { "各种网页浏览器 3.0 或更高版本", "各种网页浏览器 4.0 或更高版本",
                                    "网页浏览器 4 或更高版本", "网页浏览器 5 或更高版本", "网页浏览器 6 或更高版本" };
}  // namespace q3456

class CTM3456 : public CStepButtonsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            officeMenuFrame(m_pMenu, {&M::BuildPanel_08, &M::BuildPanel_08_04, &M::BuildPanel_02}, 1545,
                            {item(1545), item(1533), tabButton(7)});
            break;
        case 2:
            m_pTypes = combo(CRect(330, 449, 806, 570), kSaveTypes, 0);
            judgeSelChange(m_pTypes, next(1), selectionIs(m_pTypes, 10));
            saveButtons();
            break;
        case 3:
            m_pTools = component<CTbPPTTool>(g_pfnGetTbPPTTool, GetterStyle::LastStored, 134, 489);
            judgeItem(m_pTools, m_pTools->m_pItems[7], next(1));
            blink({m_pTools->m_pItems[7], m_pTools->m_pButton});
            onLeftDown(closeOnClickOf(m_pTools));
            saveButtons();
            break;
        case 4:
            m_pBox = checkBox(CRect(298, 255, 308, 265));
            stepButton("btn_liunan", {334, 148}, next(1), checkIs(m_pBox, 1));
            optionsButtons(false);
            break;
        case 5:
            m_pBrowsers = combo(CRect(297, 208, 736, 330), q3456::kBrowsers, 2);
            stepButton("btn_ok", {587, 404}, next(1), selectionIs(m_pBrowsers, 3));
            optionsButtons(true);
            break;
        case 6:
            stepButton("btn_save", {733, 489}, go(1, 7));
            buttonRow({{"btn_quxiao", 816, 488, go(1, 1)}});
            break;
        }
    }

private:
    void saveButtons() { buttonRow({{"btn_save", 733, 489, go(1, 1)}, {"btn_quxiao", 816, 488, go(1, 1)}}); }
    // The web options' buttons that lead back to the save dialog (OK only where the step judges it not).
    void optionsButtons(bool cancelOnly)
    {
        if (!cancelOnly)
            buttonRow({{"btn_ok", 587, 404, go(1, 3)}});
        buttonRow({{"btn_quxiao", 671, 404, go(1, 3)}});
    }

    M* m_pMenu { nullptr };
    CComboBox_Ex* m_pTypes { nullptr };
    CTbPPTTool* m_pTools { nullptr };
    CButtonEx* m_pBox { nullptr };
    CComboBox_Ex* m_pBrowsers { nullptr };
};

REGISTER_QUESTION(CTM3456, 3456)
