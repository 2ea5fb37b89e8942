#pragma once
// The push button, check box and radio button of the simulated dialogs. Belongs to the question current at
// its construction, takes the shared font and reports its clicks through a slot instead of to its parent.
#include "CButton.h"
#include "CallbackSlot.h"

class CButtonEx : public CButton {
public:
    CButtonEx();
    ~CButtonEx() override;

    // Called on every click; an automatic check box or radio button has already changed its state.
    CallbackSlot<CButtonEx> m_pfnOnClick { nullptr };

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
