// Question 3354: during the show, an entry of the context menu's pointer options; the judge hides this
// menu itself (ClosePopup on it) rather than through the class's close-all.
#include "DialogPages.h"
#include "QuestionFactory.h"

using namespace kit;

class CTM3354 : public CDialogQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n) || n != 1)
            return;
        m_pPopup = component<CPopPPTPlay>(g_pfnGetPopPPTPlay, GetterStyle::LastStored, 23, 361);
        // The upper half of the slide comes first, where a learner is shown to right-click: a menu opened
        // there keeps its pointer sub-menu on the 600-pixel stage. Together the areas are the one trigger.
        onRightDown(contextMenu(m_pPopup, {openLeftTop(111, 2, 909, 300), openLeftTop(111, 2, 909, 595)}));
        CButtonST* judged = m_pPopup->m_pSubmenu07Items[6];
        nameWindow(judged, "menu item 7-7");
        judge(judged, next(1).closing(closeMenu(m_pPopup)));
        blink({judged, m_pPopup->m_pItems[6]});
        onLeftDown(closeOnClickOf(m_pPopup));
    }

private:
    CPopPPTPlay* m_pPopup { nullptr };
};

REGISTER_QUESTION(CTM3354, 3354)
