/*
 * Wires a child-window HTML page into the dialog framework: the event table routes clicks on its
 * two buttons to the inherited OK and Cancel handlers, and start-up is left to the base class.
 */
#include "IndexDlg.h"

namespace {

const DialogTemplate kIndexTemplate {
    .id = CIndexDlg::IDD,
    .style = WS_CHILD,
    .cx = 320,
    .cy = 200,
};

REGISTER_DIALOG_TEMPLATES(kIndexTemplate);

}  // namespace

const HtmlEventEntry CIndexDlg::s_htmlEvents[] = {
    HTML_ID_CLICK("ButtonOK", &CIndexDlg::OnHtmlOK),
    HTML_ID_CLICK("ButtonCancel", &CIndexDlg::OnHtmlCancel),
};
IMPLEMENT_HTML_EVENTS(CIndexDlg)

CIndexDlg::CIndexDlg(CWnd* pParent) : CDHtmlDialog(IDD, IDR_HTML, pParent)
{
}

BOOL CIndexDlg::OnInitDialog()
{
    CDHtmlDialog::OnInitDialog();
    return TRUE;
}
