#include "PanelKit.h"

#include "BkDialog.h"
#include "ButtonST.h"
#include "Globals.h"
#include "KM.h"

namespace widgets {

QImage SharedImage(const std::string& name)
{
    return g_pCurKM ? g_pCurKM->GetSharedImage(name) : QImage();
}

CBkDialog* NewPanel(CBkDialog* parent, UINT tmpl, const std::string& background)
{
    auto* panel = new CBkDialog(parent);  // in the question's window list from here on
    panel->Create(tmpl, parent);
    panel->ShowWindow(SW_HIDE);
    panel->SetBackground(SharedImage(background), TRUE, TRUE, CPoint(0, 0));
    panel->FitToBackground();
    if (tmpl == CBkDialog::IDD_POPUP_PANEL)
        panel->HideWithOwner(parent);
    return panel;
}

CButtonST* NewItem(CWnd* panel, const ItemPlace& item, int dx)
{
    auto* button = new CButtonST;  // in the question's window list from here on
    button->Create("", kItemStyle, CRect(item.x + dx, item.y, 5, 5), panel, UINT(item.id));
    button->SetImages(SharedImage(item.in), 2, SharedImage(item.out), 2);
    button->NamePictures(item.out);
    button->FitToImage();
    if (item.tip)
        button->SetTipText(item.tip, TRUE);
    return button;
}

void PrepareItemPictures(const std::vector<ItemPlace>& items)
{
    if (!g_pCurKM)
        return;
    std::vector<std::string> names;
    names.reserve(items.size() * 2);
    for (const ItemPlace& item : items) {
        names.push_back(item.in);
        names.push_back(item.out);
    }
    g_pCurKM->PrepareSharedImages(names);
}

void Show(CWnd* window)
{
    // An open menu or drop-down lies in front of every window beside it (a dialog's buttons made after it).
    if (window && window->GetSafeHwnd())
        window->SetWindowPos(HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
}

void Hide(CWnd* window)
{
    if (window && window->GetSafeHwnd())
        window->ShowWindow(SW_HIDE);
}

bool Visible(const CWnd* window)
{
    return window && window->GetSafeHwnd() && window->IsWindowVisible();
}

}  // namespace widgets
