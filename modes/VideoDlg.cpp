#include "VideoDlg.h"

namespace {

// A child page without border or caption; the main window places it.
const DialogTemplate kTemplate {
    .id = CVideoDlg::IDD,
    .style = WS_CHILD,
    .cx = 509,
    .cy = 375,
};

REGISTER_DIALOG_TEMPLATES(kTemplate);

}  // namespace

CVideoDlg::CVideoDlg(CWnd* pParent) : CDHtmlDialog(IDD, IDR_HTML, pParent)
{
}
