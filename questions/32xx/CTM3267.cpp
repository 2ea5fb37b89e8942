// Question 3267: the chart selected, chart-tools item 2 (save as template), then the file name
// "销售表.crtx" typed over "图表1.crtx" and saved.
#include "ChartToolFrames.h"
#include "EditEx.h"
#include "QuestionFactory.h"

class CTM3267 : public CChartQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (chartThenStep(n, m_pMenu, chart::kSaveTemplate))
            return;
        switch (n) {
        case 3:
            m_pName = edit(CRect(333, 430, 788, 444), "图表1.crtx");
            confirmButton("btn_save", 733, 489, kit::next(1), kit::textIs(m_pName, {"销售表.crtx"}));
            dialogPage({{"btn_quxiao", 816, 488, kit::go(1, 2)}});
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CEditEx* m_pName { nullptr };
};

REGISTER_QUESTION(CTM3267, 3267)
