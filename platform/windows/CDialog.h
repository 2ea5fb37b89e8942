#pragma once
// A window made from a dialog template. Create() makes a modeless dialog; DoModal() makes it, runs a
// modal loop (the owner is disabled and input goes only to the dialog and the windows it owns; timers
// and posted messages keep running) and destroys it again, returning EndDialog's value.
//
// Keys: the dialog's pre-translation (its "dialog message" handling) turns Enter into IDOK and
// Esc into IDCANCEL for messages of the dialog and its controls, and handles every other key message of
// theirs itself (dispatching it), so windows above the dialog do not see them.
#include "CWnd.h"
#include "DialogTemplate.h"

#include <memory>
#include <vector>

class CFont;

class CDialog : public CWnd {
public:
    CDialog() = default;
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    virtual INT_PTR DoModal();
    void EndDialog(int nResult);
    void MapDialogRect(CRect* lpRect) const;
    UINT GetTemplateId() const { return m_nIDTemplate; }
    int GetModalResult() const { return m_nModalResult; }

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnEraseBkgnd(CDC* pDC) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    UINT m_nIDTemplate { 0 };
    CWnd* m_pParentWnd { nullptr };

private:
    // A dialog is made from its template: only its own Create makes one.
    using CWnd::Create;
    bool createFromTemplate(const DialogTemplate& tpl, CWnd* parent);
    void createControls(const DialogTemplate& tpl);

    int m_nModalResult { -1 };
    bool m_bCreatingModal { false };
    bool m_bEndRequested { false };
    DialogBaseUnits m_baseUnits;
    std::vector<std::unique_ptr<CWnd>> m_templateControls;
    std::unique_ptr<CFont> m_templateFont;
};
