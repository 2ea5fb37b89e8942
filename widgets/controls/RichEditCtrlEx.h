#pragma once
// A rich-edit control with three notification hooks; the component library keeps it though nothing
// creates it. The notifications are handled by the control itself: its parent does not receive them.
#include "CRichEditCtrl.h"
#include "CallbackSlot.h"

class CRichEditCtrlEx : public CRichEditCtrl {
public:
    CRichEditCtrlEx() = default;

    CallbackSlot<CRichEditCtrlEx> m_pfnOnChange { nullptr };
    CallbackSlot<CRichEditCtrlEx> m_pfnOnKillFocus { nullptr };
    CallbackSlot<CRichEditCtrlEx> m_pfnOnUpdate { nullptr };

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
