// Question 3378: a hot spot, the text-effect format dialog from tab 1 or the text's menu, a hot spot, then
// the third of three options and all four margins 1 cm (with or without a blank) before close.
#include "EditEx.h"
#include "QuestionFactory.h"
#include "TextFormat.h"

#include <vector>

using namespace kit;

namespace q3378 {
inline constexpr CRect kMargins[] { {437, 303, 497, 317}, {437, 324, 497, 337}, {564, 303, 624, 317}, {564, 324, 624, 337} };
inline constexpr const char* kPresets[] { "0.25厘米", "0.25厘米", "0.13厘米", "0.13厘米" };
}  // namespace q3378

class CTM3378 : public CTextMenuQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            hotSpotPage(false);
            break;
        case 2:
            textEntryFrame(44, openLeftTop(421, 276, 779, 458), 14, kDrawingToolsContext);
            break;
        case 3:
            hotSpotPage();
            break;
        case 4: {
            radio(CRect(388, 225, 400, 238), true, 1);
            radio(CRect(388, 243, 400, 256), false);
            CButtonEx* third = radio(CRect(388, 261, 400, 274), false);
            std::vector<Condition> all { checkIs(third, 1) };
            for (int k = 0; k < 4; ++k)
                all.push_back(textIs(edit(q3378::kMargins[k], q3378::kPresets[k]), {"1厘米", "1 厘米"}));
            closeStep(next(1), allOf(std::move(all)));
            break;
        }
        }
    }
};

REGISTER_QUESTION(CTM3378, 3378)
