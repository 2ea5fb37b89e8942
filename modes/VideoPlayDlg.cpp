#include "VideoPlayDlg.h"

namespace {

// A child page without border or caption; the main window places it.
const DialogTemplate kTemplate {
    .id = CVideoPlayDlg::IDD,
    .style = WS_CHILD,
    .cx = 675,
    .cy = 417,
};

REGISTER_DIALOG_TEMPLATES(kTemplate);

}  // namespace

CVideoPlayDlg::CVideoPlayDlg(CWnd* pParent) : CDialog(IDD, pParent)
{
}
