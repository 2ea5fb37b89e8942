#include "FavoriteDlg.h"

namespace {

// A child page without border or caption, shared with the wrong-question page.
const DialogTemplate kTemplate {
    .id = CFavoriteDlg::IDD,
    .style = WS_CHILD,
    .cx = 675,
    .cy = 375,
};

const bool kTemplateRegistered = (registerDialogTemplate(kTemplate), true);

}  // namespace

CFavoriteDlg::CFavoriteDlg(CWnd* pParent) : CDHtmlDialog(IDD, IDR_HTML, pParent)
{
    (void)kTemplateRegistered;
}
