// Question 3442: three entries of drawing tab-10 drop-down btn_10_35, one a frame, each frame with its own
// ribbon.
#include "QuestionFactory.h"
#include "RibbonFrame.h"

using namespace kit;
using M = CMenu_PPT07Main;

namespace q3442 {
constexpr int kEntries[] { 6414, 6411, 6412 };
}  // namespace q3442

class CTM3442 : public CRibbonQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n) || n > 3)
            return;
        const int entry = q3442::kEntries[n - 1];
        ribbonFrame(m_pMenus[n - 1],
                    {.builders = {&M::BuildPanel_Art_10, &M::BuildPanel_Art_10_35}, .context = 5, .shownPanel = 161,
                     .tab = 10, .getter = GetterStyle::FrameSelecting},
                    {{item(entry), next(1)}}, {item(4591), item(entry), tabButton(9)});
    }

private:
    M* m_pMenus[3] {};
};

REGISTER_QUESTION(CTM3442, 3442)
