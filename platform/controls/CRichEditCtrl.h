#pragma once
// The rich-edit control, as far as the program uses it: a plain-text edit that reports EN_CHANGE and
// EN_UPDATE (and EN_SETFOCUS/EN_KILLFOCUS) to its parent, reflected to the control first, like CEdit.
#include "CEdit.h"

constexpr DWORD ENM_NONE = 0x0, ENM_CHANGE = 0x1, ENM_UPDATE = 0x2;

class CRichEditCtrl : public CEdit {
public:
    CRichEditCtrl();
    ~CRichEditCtrl() override;

    BOOL Create(DWORD dwStyle, const CRect& rect, CWnd* pParentWnd, UINT nID) override;

    // Stored for callers that set it; the control reports its changes whatever the mask.
    DWORD SetEventMask(DWORD dwEventMask);
    DWORD GetEventMask() const { return m_dwEventMask; }

private:
    DWORD m_dwEventMask { ENM_NONE };
};
