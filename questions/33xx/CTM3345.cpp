// Question 3345: slide-show set-up from tab 5: the second option of the upper-left group; the check box,
// then the second option of the advance pair (only that option judges); slides 6 to 10 at "800*600".
#include "ButtonEx.h"
#include "ComboBox_Ex.h"
#include "DialogPages.h"
#include "EditEx.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

namespace q3345 {
inline constexpr const char* kResolutions[] { "640*480 (最快，最低保真)", "720*480", "720*576", "800*600", "1024*768",
                                              "1280*720", "1280*768", "1280*800 (最慢，最高保真)", "使用当前分辨率" };
}  // namespace q3345

class CTM3345 : public CDialogQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        const DialogButton ok { "btn_ok", 466, 423, go(1, 1) };
        const DialogButton cancel { "btn_quxiao", 550, 423, go(1, 1) };
        switch (n) {
        case 1:
            ribbonFrame(m_pMenu, {.builders = {&M::BuildPanel_05, &M::BuildPanel_02}}, {{item(1459), next(1)}},
                        {item(1459), tabButton(4)});
            break;
        case 2:
            buttonRow({ok, cancel});
            radio(CRect(163, 122, 175, 137), true, 1);
            judge(radio(CRect(163, 141, 175, 155), false), next(1));
            radio(CRect(163, 177, 175, 190), false);
            break;
        case 3: {
            buttonRow({ok, cancel});
            // The advance pair stands where the dialog has it, below the slide range whose boxes frame 4
            // lays at (451, 142) and (558, 142).
            radio(CRect(384, 227, 396, 240), true, 1);
            CButtonEx* second = radio(CRect(384, 245, 396, 258), false);
            CButtonEx* box = checkBox(CRect(164, 231, 174, 241));
            judge(second, next(1), checkIs(box, 1));
            break;
        }
        case 4: {
            CEditEx* from = edit(CRect(451, 142, 490, 156), "1");
            CEditEx* to = edit(CRect(558, 142, 596, 156), "158");
            CComboBox_Ex* resolution = combo(CRect(285, 393, 614, 514), q3345::kResolutions, 8);
            stepButton("btn_ok", 466, 423, next(1),
                       allOf({selectionIs(resolution, 3), textIs(from, {"6"}), textIs(to, {"10"})}));
            backButton("btn_quxiao", 550, 423, 1);
            break;
        }
        }
    }

private:
    M* m_pMenu { nullptr };
};

REGISTER_QUESTION(CTM3345, 3345)
