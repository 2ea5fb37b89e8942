// Question 3147: entry 7 of the drawing tools' submenu bk_10_30_02, then entry 3 of drop-down bk_10_37.
#include "QuestionFactory.h"
#include "TextStepsQuestion.h"

using namespace kit;

// Two drawing-tools frames, each with its own ribbon pointer. The first builds three panels
// because its entry, 6157, sits in a submenu; the second needs just two, as 6421 lies directly in
// a drop-down.
class CTM3147 : public CTextStepsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (n == 1)
            drawingTools(m_pMenu, {&M::BuildPanel_Art_10, &M::BuildPanel_Art_10_30, &M::BuildPanel_Art_10_30_02}, 6157,
                         {item(4586), item(6096), item(6157), tabButton(9)});
        else if (n == 2)
            drawingTools(m_pMenu2, {&M::BuildPanel_Art_10, &M::BuildPanel_Art_10_37}, 6421, {item(4593), item(6421), tabButton(9)});
    }

private:
    M* m_pMenu { nullptr };
    M* m_pMenu2 { nullptr };
};

REGISTER_QUESTION(CTM3147, 3147)
