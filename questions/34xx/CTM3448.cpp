// Question 3448: the research pane from tab-6 item btn_06_02; "application" typed, "翻译" chosen (judged
// when the choice changes), then "英语(美国)".
#include "ComboBox_Ex.h"
#include "EditEx.h"
#include "QuestionFactory.h"
#include "RibbonFrame.h"

using namespace kit;
using M = CMenu_PPT07Main;

class CTM3448 : public CRibbonQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_01, &M::BuildPanel_06}, .shownPanel = 0, .tab = 1},
                        {{item(1481), next(1)}}, {item(1481), tabButton(5)});
            break;
        case 2:
            m_pWord = edit(CRect(835, 205, 988, 219));
            m_pSources = combo(CRect(833, 224, 1015, 344), {"所有参考资料", "翻译", "同义词库: 英语(美国)"}, 0,
                              kChoiceListStyle);
            judgeSelChange(m_pSources, next(1), allOf({selectionIs(m_pSources, 1), textIs(m_pWord, {"application"})}));
            break;
        case 3:
            m_pLanguages = combo(CRect(843, 332, 990, 451), {"中文(中国)", "英语(美国)"}, 0, kChoiceListStyle);
            judgeSelChange(m_pLanguages, next(1), selectionIs(m_pLanguages, 1));
            break;
        }
    }

private:
    // The pane's source and language boxes are drop-down lists: a choice, with no edit to type in (and no caret).
    static constexpr DWORD kChoiceListStyle = kComboStyle | CBS_DROPDOWNLIST;

    M* m_pMenu { nullptr };
    CEditEx* m_pWord { nullptr };
    CComboBox_Ex* m_pSources { nullptr };
    CComboBox_Ex* m_pLanguages { nullptr };
};

REGISTER_QUESTION(CTM3448, 3448)
