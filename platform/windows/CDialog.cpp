/*
 * Builds a window and its controls from a template and runs it either modeless or in a modal loop.
 * Create() and DoModal() share createFromTemplate(), which makes the window, sets its font,
 * creates the controls and sends WM_INITDIALOG. Enter, Esc and WM_CLOSE are turned into WM_COMMAND
 * with IDOK or IDCANCEL, which OnCommand() routes to OnOK() or OnCancel() and so to EndDialog().
 */
#include "CDialog.h"

#include "CDC.h"
#include "CFont.h"
#include "CWinApp.h"
#include "DesktopHost.h"
#include "Input.h"
#include "LivenessGuard.h"
#include "ModalLoop.h"
#include "WinApi.h"

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::~CDialog()
{
    // Destroyed here, while the dialog's own handlers still exist, before the template controls go.
    if (m_hWnd)
        DestroyWindow();
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    m_nIDTemplate = nIDTemplate;
    m_pParentWnd = pParentWnd;
    const DialogTemplate* tpl = findDialogTemplate(int(nIDTemplate));
    if (!tpl || !createFromTemplate(*tpl, pParentWnd))
        return FALSE;
    if ((tpl->style & WS_VISIBLE) && m_hWnd)
        ShowWindow(SW_SHOWNORMAL);
    return m_hWnd ? TRUE : FALSE;
}

bool CDialog::createFromTemplate(const DialogTemplate& tpl, CWnd* parent)
{
    if (m_hWnd)
        return false;
    m_baseUnits = dialogBaseUnits(tpl.font, tpl.pointSize);
    m_templateControls.clear();
    m_templateFont = std::make_unique<CFont>();
    m_templateFont->CreateFont(dialogFontPixelHeight(tpl.font, tpl.pointSize), 0, 0, 0, FW_NORMAL, FALSE, FALSE,
                               FALSE, 0, 0, 0, 0, 0, tpl.font);

    // Kept hidden until the controls exist and WM_INITDIALOG has run; Create() and DoModal() show
    // the window afterwards.
    const DWORD style = tpl.style & ~WS_VISIBLE;
    const bool child = (style & WS_CHILD) != 0;
    const bool caption = (style & WS_CAPTION) == WS_CAPTION;
    CRect insets;
    if (!child || caption) {
        const int f = GetSystemMetrics(SM_CXFRAME);
        // The template gives the size of the client area, so the frame is added outside it. These
        // insets have to match CWnd::nonClientInsets(), or the client would come out larger or
        // smaller than the template asks.
        if (caption)
            insets = CRect(f, f + GetSystemMetrics(SM_CYCAPTION), f, f);
        else if (style & (WS_BORDER | WS_DLGFRAME | WS_THICKFRAME))
            insets = CRect(f, f, f, f);
    }
    const CRect client = mapDialogRect(CRect(tpl.x, tpl.y, tpl.x + tpl.cx, tpl.y + tpl.cy), m_baseUnits);
    CPoint origin(client.left, client.top);
    // Positions count from the parent's client area (screen for pop-ups without one), unless absolute.
    if (parent && !(style & DS_ABSALIGN)) {
        if (child) {
            // already in the parent's client coordinates
        } else if (parent->m_hWnd) {
            parent->ClientToScreen(&origin);
        }
    }
    const CRect window(origin.x, origin.y, origin.x + client.Width() + insets.left + insets.right,
                       origin.y + client.Height() + insets.top + insets.bottom);
    if (!CWnd::CreateEx(tpl.exStyle, nullptr, tpl.caption, style, window, parent, child ? UINT(tpl.id) : 0))
        return false;
    const platform::LivenessGuard alive(*this);
    SetFont(m_templateFont.get(), FALSE);
    createControls(tpl);
    if (tpl.style & DS_CENTER)
        CenterWindow();
    // TRUE from OnInitDialog() asks for the default focus: the first enabled, visible tab stop in
    // template order. FALSE leaves the focus where the handler put it.
    if (SendMessage(WM_INITDIALOG) && alive()) {
        for (CWnd* control : GetChildWindows()) {
            if ((control->GetStyle() & WS_TABSTOP) && control->IsWindowEnabled() &&
                (control->GetStyle() & WS_VISIBLE)) {
                control->SetFocus();
                break;
            }
        }
    }
    return alive();
}

void CDialog::createControls(const DialogTemplate& tpl)
{
    for (const DialogControl& c : tpl.controls) {
        ControlFactory factory = findControlFactory(c.className);
        // A class name with no factory still gets a plain window, so its id can be found with
        // GetDlgItem(); a factory that returns null leaves the control out.
        std::unique_ptr<CWnd> control = factory ? factory(c) : std::make_unique<CWnd>();
        if (!control)
            continue;
        const CRect dlu(c.x, c.y, c.x + c.cx, c.y + c.cy);
        const CRect origin = mapDialogRect(CRect(c.x, c.y, c.x, c.y), m_baseUnits);
        // The size is mapped from 0,0, apart from the position, so controls of equal template size
        // get equal pixel sizes wherever they stand.
        const CRect size = mapDialogRect(CRect(0, 0, c.cx, c.cy), m_baseUnits);
        const CRect rect(origin.left, origin.top, origin.left + size.right, origin.top + size.bottom);
        if (control->CreateEx(c.exStyle, c.className, c.text, c.style | WS_CHILD, rect, this, UINT(c.id)))
            m_templateControls.push_back(std::move(control));
    }
}

INT_PTR CDialog::DoModal()
{
    const DialogTemplate* tpl = findDialogTemplate(int(m_nIDTemplate));
    if (!tpl || m_hWnd)
        return -1;
    CWnd* parent = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
    if (parent && !parent->m_hWnd)
        parent = nullptr;
    // The owner is remembered by handle, because it may be destroyed while the loop runs; the
    // pointer is looked up again before it is enabled.
    const HWND ownerHwnd = parent ? parent->GetTopLevelParent()->m_hWnd : nullptr;
    CWnd* owner = FromHandle(ownerHwnd);
    // Only an owner that was enabled is enabled again, so one already disabled by an outer modal
    // dialog stays disabled.
    const bool reenableOwner = owner && owner->IsWindowEnabled();
    if (reenableOwner)
        owner->EnableWindow(FALSE);

    m_nModalResult = -1;
    m_bEndRequested = false;
    m_bCreatingModal = true;
    const bool created = createFromTemplate(*tpl, parent);
    m_bCreatingModal = false;
    INT_PTR result = -1;
    if (created) {
        const HWND self = m_hWnd;
        ModalLoop loop(*this);
        // OnInitDialog() may have called EndDialog() before there was a loop to end. The stored
        // result is then handed to the loop, and the dialog is not shown.
        if (m_bEndRequested)
            loop.end(m_nModalResult);
        else
            ShowWindow(SW_SHOWNORMAL);
        const int code = loop.run();
        // A loop left because of a pending quit, not through EndDialog(), reports -1.
        result = ModalLoop::quitPending() && !loop.ended() ? -1 : code;
        // The owner is enabled before the dialog is hidden, since hiding a top-level window passes
        // activation on and the owner should be able to take it.
        if (CWnd* o = FromHandle(ownerHwnd); o && reenableOwner)
            o->EnableWindow(TRUE);
        if (CWnd* me = FromHandle(self)) {
            me->ShowWindow(SW_HIDE);
            me->DestroyWindow();
        }
        return result;
    }
    if (CWnd* o = FromHandle(ownerHwnd); o && reenableOwner)
        o->EnableWindow(TRUE);
    return result;
}

void CDialog::EndDialog(int nResult)
{
    // Stored first, so GetModalResult() has it in the modal, creating and modeless cases alike.
    m_nModalResult = nResult;
    if (ModalLoop* loop = m_hWnd ? ModalLoop::forWindow(m_hWnd) : nullptr)
        loop->end(nResult);
    else if (m_bCreatingModal)
        m_bEndRequested = true;
    else
        ShowWindow(SW_HIDE);   // a modeless dialog is only hidden; the result is kept
}

void CDialog::MapDialogRect(CRect* lpRect) const
{
    *lpRect = mapDialogRect(*lpRect, m_baseUnits);
}

BOOL CDialog::OnInitDialog()
{
    return TRUE;
}

void CDialog::OnOK()
{
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    if (!IsKeyMessage(pMsg->message))
        return FALSE;
    CWnd* target = FromHandle(pMsg->hwnd);
    // IsChild() does not cross into owned top-level windows, so their keys are left to them.
    if (!target || (target != this && !IsChild(target)))
        return FALSE;
    const bool enter = pMsg->wParam == VK_RETURN;
    const bool escape = pMsg->wParam == VK_ESCAPE;
    if (pMsg->message == WM_KEYDOWN && (enter || escape)) {
        const int id = enter ? IDOK : IDCANCEL;
        CWnd* button = GetDlgItem(id);
        // Sent even when the dialog has no such button; lParam is then null and OnCommand() goes
        // straight to the id.
        SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), LPARAM(button ? button->m_hWnd : nullptr));
        return TRUE;
    }
    // The key-up and character messages of Enter and Esc are swallowed too; WM_CHAR carries 13 and
    // 27, the same values as the key codes.
    if (enter || escape)
        return TRUE;
    // Dispatched here because the TRUE that follows ends the pre-translation walk and marks the
    // message as dealt with.
    platform::dispatchMessage(*pMsg);
    return TRUE;
}

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The control that sent the command gets it first; OnOK() and OnCancel() run only if it
    // declines.
    if (CWnd::OnCommand(wParam, lParam))
        return TRUE;
    if (HIWORD(wParam) != BN_CLICKED)
        return FALSE;
    switch (LOWORD(wParam)) {
    case IDOK: OnOK(); return TRUE;
    case IDCANCEL: OnCancel(); return TRUE;
    default: return FALSE;
    }
}

BOOL CDialog::OnEraseBkgnd(CDC* pDC)
{
    CRect client;
    GetClientRect(&client);
    pDC->FillSolidRect(&client, GetSysColor(COLOR_BTNFACE));
    return TRUE;
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        // This value becomes the result of SendMessage(WM_INITDIALOG), which createFromTemplate()
        // tests.
        return OnInitDialog();
    case WM_CLOSE:
        // Closing a dialog is its Cancel.
        SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return 0;
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}
