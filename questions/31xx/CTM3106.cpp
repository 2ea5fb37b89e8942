// Question 3106: three paragraphs each selected by a drag and aligned right, justified and distributed,
// then a click on the slide. The selection overlay covers the whole frame, so a release past x 800 counts.
#include "QuestionFactory.h"
#include "TextStepsQuestion.h"

using namespace kit;

namespace q3106 {
struct Selection {
    CPoint anchor;
    CPoint target;
};
constexpr Selection kSelections[] { {{417, 237}, {766, 300}}, {{420, 304}, {760, 373}}, {{420, 372}, {755, 432}} };
constexpr int kAligned[] { 32, 33, 34 };
}  // namespace q3106

class CTM3106 : public CTextStepsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        if (n <= 6 && n % 2 == 1) {
            const q3106::Selection& s = q3106::kSelections[n / 2];
            selectText(s.anchor, s.target);
        } else if (n <= 6) {
            const int slot = q3106::kAligned[n / 2 - 1];
            ribbonFrame(m_pMenus[n / 2 - 1],
                        {.builders = {&M::BuildPanel_01}, .context = kDrawingToolsContext, .shownPanel = 0, .tab = 1,
                         .getter = GetterStyle::FrameSelecting},
                        {{item(slot), next(1)}}, {item(slot), tabButton(0)});
        } else if (n == 7) {
            onLeftDown(areaClick(range(166, 1005, 162, 501), next(1)));
        }
    }

private:
    M* m_pMenus[3] {};
};

REGISTER_QUESTION(CTM3106, 3106)
