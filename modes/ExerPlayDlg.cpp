#include "ExerPlayDlg.h"

namespace {

// A pop-up without caption, owned by the main window: the exercise stage.
const DialogTemplate kTemplate {
    .id = CExerPlayDlg::IDD,
    .style = WS_POPUP,
    .cx = 683,
    .cy = 413,
};

const bool kTemplateRegistered = (registerDialogTemplate(kTemplate), true);

}  // namespace

CExerPlayDlg::CExerPlayDlg(CWnd* pParent) : CDHtmlDialog(IDD, IDR_HTML, pParent)
{
    (void)kTemplateRegistered;
}
