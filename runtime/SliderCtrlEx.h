#pragma once
// The slider of the simulated dialogs. Belongs to the question current at its construction and takes the
// shared font. Its release after a drag or click is reported through a slot; the slider reports its own
// movements to its parent, which hands them back as reflected notifications that the scroll slot does not
// see, so that slot only sees scroll messages sent to the slider window itself.
#include "CSliderCtrl.h"
#include "CallbackSlot.h"

class CSliderCtrlEx : public CSliderCtrl {
public:
    CSliderCtrlEx();
    ~CSliderCtrlEx() override;

    CallbackSlot<CSliderCtrlEx> m_pfnOnReleasedCapture { nullptr };
    CallbackSlot<CSliderCtrlEx> m_pfnOnScroll { nullptr };

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) override;
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar) override;
};
