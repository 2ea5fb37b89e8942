#pragma once
// The scroll bar of the simulated dialogs. Belongs to the question current at its construction and takes
// the shared font. A scroll bar does not move its own thumb; this one does, by the table of ScrollTarget,
// and then reports the action through the slot of its direction.
#include "CScrollBar.h"
#include "CallbackSlot.h"

class CScrollBarEx : public CScrollBar {
public:
    static constexpr int kPageStep = 6;

    CScrollBarEx();
    ~CScrollBarEx() override;

    // The position an action leads to from `position` with the scroll limit `limit` (range maximum + 1 -
    // page size; the range is taken to start at 0).
    static int ScrollTarget(UINT nSBCode, int nTrackPos, int position, int limit);

    CallbackSlot<CScrollBarEx> m_pfnOnHScroll { nullptr };
    CallbackSlot<CScrollBarEx> m_pfnOnVScroll { nullptr };

protected:
    int OnCreate(LPCREATESTRUCT lpCreateStruct) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    int ScrollLimit() const;
};
