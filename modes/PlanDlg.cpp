#include "PlanDlg.h"

namespace {

// A child page without border or caption; the main window places it.
const DialogTemplate kTemplate {
    .id = CPlanDlg::IDD,
    .style = WS_CHILD,
    .cx = 675,
    .cy = 375,
};

REGISTER_DIALOG_TEMPLATES(kTemplate);

}  // namespace

CPlanDlg::CPlanDlg(CWnd* pParent) : CDHtmlDialog(IDD, IDR_HTML, pParent)
{
}
