#include "PlanDlg.h"

namespace {

// A child page without border or caption; the main window places it.
const DialogTemplate kPlanTemplate {
    .id = CPlanDlg::IDD,
    .style = WS_CHILD,
    .cx = 675,
    .cy = 375,
};

REGISTER_DIALOG_TEMPLATES(kPlanTemplate);

}  // namespace

// The plan may offer OK and Cancel; either only hides this child page until the plan button shows it again.
const HtmlEventEntry CPlanDlg::s_htmlEvents[] = {
    HTML_ID_CLICK("ButtonOK", &CPlanDlg::OnHtmlOK),
    HTML_ID_CLICK("ButtonCancel", &CPlanDlg::OnHtmlCancel),
};
IMPLEMENT_HTML_EVENTS(CPlanDlg)

CPlanDlg::CPlanDlg(CWnd* pParent) : CDHtmlDialog(IDD, IDR_HTML, pParent)
{
}

BOOL CPlanDlg::OnInitDialog()
{
    SetFlatScrollBars(true);
    CDHtmlDialog::OnInitDialog();
    return TRUE;
}

void CPlanDlg::DoDataExchange(CDataExchange* pDX)
{
    // Set at every exchange, that is before each loaded document asks for it.
    SetFlatScrollBars(true);
    CDHtmlDialog::DoDataExchange(pDX);
}
