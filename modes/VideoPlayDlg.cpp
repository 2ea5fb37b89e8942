#include "VideoPlayDlg.h"

namespace {

// A child page without border or caption; the main window places it.
const DialogTemplate kTemplate {
    .id = CVideoPlayDlg::IDD,
    .style = WS_CHILD,
    .cx = 675,
    .cy = 417,
};

const bool kTemplateRegistered = (registerDialogTemplate(kTemplate), true);

}  // namespace

CVideoPlayDlg::CVideoPlayDlg(CWnd* pParent) : CDialog(IDD, pParent)
{
    (void)kTemplateRegistered;
}
