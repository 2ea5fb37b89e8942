#include "ExamDlg.h"

namespace {

// A child page without border or caption; the main window places it.
const DialogTemplate kTemplate {
    .id = CExamDlg::IDD,
    .style = WS_CHILD,
    .cx = 509,
    .cy = 375,
};

REGISTER_DIALOG_TEMPLATES(kTemplate);

}  // namespace

CExamDlg::CExamDlg(CWnd* pParent) : CDHtmlDialog(IDD, IDR_HTML, pParent)
{
}
