// Question 3122: in the clip organizer, a collection opened (double click or a click on its sign), a clip
// chosen, then deleted by the Delete key, btn_delete, the tool bar, the clip's menu or its arrow, and
// confirmed. Frame 2's single click
// opens the collection anywhere on its row of the collection list.
#include "QuestionFactory.h"
#include "TextStepsQuestion.h"

using namespace kit;

namespace q3122 {
constexpr Area kClipArrow = range(425, 444, 86, 160);
constexpr int kListRight = 330;  // the collection list's right edge, where the clips begin
}  // namespace q3122

class CTM3122 : public CTextStepsQuestion {
public:
    void SetupFrame(int n) override
    {
        if (!BeginFrame(n))
            return;
        switch (n) {
        case 1:
            doubleClickMode();
            onDoubleClick(areaClick(range(165, 273, 249, 268), next(1)));
            onLeftDown(areaClick(range(148, 164, 247, 267), next(2)));
            break;
        case 2:
            doubleClickMode();
            onDoubleClick(areaClick(range(184, 238, 250, 267), next(1)));
            // A click on the collection's row opens it; the row ends where the collection list does, so a
            // click among the clips beside it opens nothing.
            onLeftDown(areaClick(range(164, q3122::kListRight, 247, 265), next(2)));
            break;
        case 3:
            onLeftDown(hotSpot(0, 1));
            break;
        case 4:
            deleteFrame();
            break;
        case 5:
            m_pOk = jumpButton("btn_ok", 437, 339, 6);
            blink({m_pOk}, true);
            m_pCancel = jumpButton("btn_quxiao", 524, 339, 4);
            break;
        }
    }

private:
    void deleteFrame()
    {
        onKey(VK_DELETE, VK_DELETE, next(1));
        m_pToolBar = component<CTbPPTJjglq>(g_pfnGetTbPPTJjglq, GetterStyle::LastStored, 146, 36);
        judgeItem(m_pToolBar, m_pToolBar->m_pSubmenu02Items[7], next(3));
        m_pDelete = imageButton("btn_delete", 410, 59);
        judge(m_pDelete, next(2));
        m_pPopup = component<CPopPPTJjglq>(g_pfnGetPopPPTJjglq, GetterStyle::LastStored, 23, 361);
        onRightDown(contextMenu(m_pPopup, {q3122::kClipArrow}));
        onLeftDown(closeOnClickOf(m_pPopup));
        onLeftDown(areaClick(q3122::kClipArrow, next(4)));
        judgeItem(m_pPopup, m_pPopup->m_pItems[2], next(4));
        m_pArrow = imageButton("btn_jian", 426, 88);
        onClick(m_pArrow, fixedMenu(m_pPopup, {}, CPoint(339, 161)));
        blink({m_pToolBar->m_pSubmenu02Items[7], m_pToolBar->m_pButtons[1], m_pDelete, m_pPopup->m_pItems[2], m_pArrow});
    }

    CTbPPTJjglq* m_pToolBar { nullptr };
    CButtonST* m_pDelete { nullptr };
    CPopPPTJjglq* m_pPopup { nullptr };
    CButtonST* m_pArrow { nullptr };
    CButtonST* m_pOk { nullptr };
    CButtonST* m_pCancel { nullptr };
};

REGISTER_QUESTION(CTM3122, 3122)
