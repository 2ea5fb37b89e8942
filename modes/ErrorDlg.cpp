#include "ErrorDlg.h"

namespace {

// A child page without border or caption, shared with the favourites page.
const DialogTemplate kTemplate {
    .id = CErrorDlg::IDD,
    .style = WS_CHILD,
    .cx = 675,
    .cy = 375,
};

const bool kTemplateRegistered = (registerDialogTemplate(kTemplate), true);

}  // namespace

CErrorDlg::CErrorDlg(CWnd* pParent) : CDHtmlDialog(IDD, IDR_HTML, pParent)
{
    (void)kTemplateRegistered;
}
