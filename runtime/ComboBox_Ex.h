#pragma once
// The combo box of the simulated dialogs. Belongs to the question current at its construction, takes the
// shared font (its edit field too) and reports edit changes, selection changes and confirmed selections
// through slots instead of to its parent.
#include "CComboBox.h"
#include "CallbackSlot.h"

class CComboBox_Ex : public CComboBox {
public:
    CComboBox_Ex();
    ~CComboBox_Ex() override;

    CallbackSlot<CComboBox_Ex> m_pfnOnEditChange { nullptr };
    CallbackSlot<CComboBox_Ex> m_pfnOnSelChange { nullptr };
    CallbackSlot<CComboBox_Ex> m_pfnOnSelEndOk { nullptr };

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
