// Question 3423: tab-2 item 16, the object list scrolled to its end, a hot spot and btn_ok, then the
// formula typed one character a frame between hot spots, and entry 2 of the editor's tool drop-down.
// The edits of frames 9 and 15 are 8 px wide, as narrower native edits take no click.
#include "EditEx.h"
#include "QuestionFactory.h"
#include "RibbonFrame.h"
#include "ScrollBarEx.h"
#include "ToolButtonsPlain.h"

#include <algorithm>

using namespace kit;
using M = CMenu_PPT07Main;

namespace q3423 {
struct TypedCharacter {
    int frame;
    CRect rect;
    const char* text;
};
constexpr TypedCharacter kTyped[] {
    {5, {153, 220, 161, 244}, "x"},  {6, {168, 226, 198, 246}, "="},  {9, {206, 220, 214, 243}, "-"},
    {10, {221, 217, 269, 249}, "b"}, {15, {295, 228, 303, 247}, "b"}, {18, {310, 225, 320, 238}, "2"},
    {20, {321, 227, 347, 257}, "-"}, {21, {350, 224, 376, 257}, "4"}, {22, {367, 229, 399, 254}, "a"},
    {23, {387, 230, 408, 251}, "c"}, {25, {297, 276, 305, 298}, "2"}, {26, {309, 274, 332, 298}, "a"},
};
constexpr int kListEnd = 15;
}  // namespace q3423

class CTM3423 : public CRibbonQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_02}}, {{item(916), next(1)}}, {item(916), tabButton(1)});
            break;
        case 2: {
            CScrollBarEx* list = scrollBar(CRect(655, 206, 672, 319), q3423::kListEnd, 0);
            judgeScroll(list, next(1), scrollAtLeast(list, q3423::kListEnd));
            okCancel(go(1, 1), false);
            break;
        }
        case 3:
            okCancel(go(1, 1), false);
            onLeftDown(hotSpot(0, 1));
            break;
        case 4:
            okCancel(go(1, 5), true);
            break;
        case 27: {
            auto* tool = component<CTbPPTGongshi>(g_pfnGetTbPPTGongshi, GetterStyle::LastStored, 137, 129);
            judgeItem(tool, tool->m_pItems[1], next(1));
            blink({tool->m_pItems[1], tool->m_pButton});
            onLeftDown(closeOnClickOf(tool));
            break;
        }
        default:
            if (n <= 26)
                typingStep(n);
        }
    }

private:
    // An editor frame: its one-character edit, or else a hot spot.
    void typingStep(int n)
    {
        const auto typed = std::ranges::find(q3423::kTyped, n, &q3423::TypedCharacter::frame);
        if (typed == std::end(q3423::kTyped)) {
            onLeftDown(hotSpot(0, 1));
            return;
        }
        CEditEx* box = edit(typed->rect, "");
        judgeChange(box, next(1), textIs(box, {typed->text}));
    }

    // btn_ok at (683, 190) with its outcome, btn_quxiao below it back to frame 1.
    void okCancel(Outcome ok, bool okBlinks)
    {
        const auto row = buttonRow({{"btn_ok", 683, 190, std::move(ok)}, {"btn_quxiao", 683, 217, go(1, 1)}});
        if (okBlinks)
            blink({row[0]}, true);
    }

    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3423, 3423)
