// Question 3232: the table chosen, item 6 of drop-down bk_11_20 of table-tools tab 11, then the cell
// dialog's alignment "中部居中" and direction "竖排", closed with btn_close.
#include "ComboBox_Ex.h"
#include "DialogControls.h"
#include "QuestionFactory.h"

using namespace kit;
using M = CMenu_PPT07Main;

namespace q3232 {
// Three frames lead from a hot spot through a table ribbon with its drop-down to a dialog with two
// combo boxes. The dialog's close button judges both boxes in one combined condition. That
// condition names the choices by index, so reordering either list changes which answer is
// accepted.
constexpr const char* kAlignments[] { "顶端对齐", "中部对齐", "底端对齐", "顶部居中", "中部居中", "底部居中" };
constexpr const char* kDirections[] { "横排", "竖排", "所有文字旋转 90°", "所有文字旋转 270°", "堆积" };
}  // namespace q3232

class CTM3232 : public CDialogControlsQuestion {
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
            tableRibbon(m_pMenu, 11, {&M::BuildPanel_Table_11, &M::BuildPanel_Table_11_20}, 10095,
                        {item(10076), item(10095), tabButton(10)});
            break;
        case 3:
            m_pCombo = combo(CRect(486, 156, 587, 277), q3232::kAlignments, 0);
            m_pCombo2 = combo(CRect(462, 182, 563, 303), q3232::kDirections, 0);
            // Both boxes start at index 0, so both must be changed: index 4 is "中部居中" and index 1
            // is "竖排". The combos are created first because the condition takes their pointers.
            m_pButton = closeButton(next(1), true, allOf({selectionIs(m_pCombo, 4), selectionIs(m_pCombo2, 1)}));
            break;
        }
    }

private:
    M* m_pMenu { nullptr };
    CComboBox_Ex* m_pCombo { nullptr };
    CComboBox_Ex* m_pCombo2 { nullptr };
    CButtonST* m_pButton { nullptr };
};

REGISTER_QUESTION(CTM3232, 3232)
