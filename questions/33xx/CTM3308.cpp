// Question 3308: an effect removed from the animation list: the list's pop-up (two ways), the remove
// button or the Delete key.
#include "AnimationSteps.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3308 : public CAnimationQuestion {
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
            m_pPopup = entryMenu(7, {openLeftTop(814, 349, 1015, 377), {820, 375}, openLeftTop(987, 351, 1008, 375), {820, 375}});
            m_pDelete = imageButton("btn_delete", 916, 189);
            judge(m_pDelete, go(3, 3));
            blink({m_pDelete});
            onKey(VK_DELETE, VK_DELETE, next(4));
            break;
        }
    }

private:
    CPopPPTEffect* m_pPopup { nullptr };
    CButtonST* m_pDelete { nullptr };
};

REGISTER_QUESTION(CTM3308, 3308)
