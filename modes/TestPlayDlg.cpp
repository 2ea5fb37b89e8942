#include "TestPlayDlg.h"

namespace {

// A child page without border or caption: the exam stage.
const DialogTemplate kTemplate {
    .id = CTestPlayDlg::IDD,
    .style = WS_CHILD,
    .cx = 683,
    .cy = 413,
};

REGISTER_DIALOG_TEMPLATES(kTemplate);

}  // namespace

CTestPlayDlg::CTestPlayDlg(CWnd* pParent) : CDHtmlDialog(IDD, IDR_HTML, pParent)
{
}
