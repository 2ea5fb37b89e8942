#include "ExerDlg.h"

namespace {

// A child page without border or caption; the main window places it.
const DialogTemplate kTemplate {
    .id = CExerDlg::IDD,
    .style = WS_CHILD,
    .cx = 509,
    .cy = 375,
};

const bool kTemplateRegistered = (registerDialogTemplate(kTemplate), true);

}  // namespace

CExerDlg::CExerDlg(CWnd* pParent) : CDHtmlDialog(IDD, IDR_HTML, pParent)
{
    (void)kTemplateRegistered;
}
