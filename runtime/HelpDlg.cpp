/*
 * Builds a frame's hint lines into an HTML page on disk and shows that page in an embedded view.
 * Creating the dialog makes the view first and then calls WriteHintPage, which writes and closes
 * the file, navigates, sizes the window and attaches it to the frame. HintPage and HintSize work
 * from the frame's info alone, while PagePath gives the writer and the view the same file name.
 */
#include "HelpDlg.h"

#include "Frame.h"
#include "FrameInfo.h"
#include "Gbk.h"
#include "Globals.h"
#include "HelpLine.h"
#include "HtmlView.h"
#include "MessageBox.h"
#include "OwnedFile.h"
#include "QuestionKeys.h"

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// The size here is only a start; WriteHintPage replaces it with HintSize once the page is written.
const DialogTemplate kHintTemplate {
    .id = int(CHelpDlg::IDD),
    .style = WS_POPUP | WS_SYSMENU,
    .cx = 187,
    .cy = 96,
    .font = "宋体",
    .pointSize = 12,
};

REGISTER_DIALOG_TEMPLATES(kHintTemplate);

constexpr const char* kPageStart = "<html xmlns=\"http://www.w3.org/1999/xhtml\"><head></head>";
constexpr const char* kPageStyle =
    "<style type=\"text/css\">.fixedtd{color:#FF0000;position:relative;top: "
    "expression(tdis.parentElement.parentElement.parentElement.scrollTop)\t\t z-index:1;\t}\t</style>"
    "<body  color=\"white\" leftmargin=\"5\" rightmargin=\"5\" topmargin= \"5\" "
    "style=\"background:lightgrey;font-size:12.0pt;color:red;font-family:楷体;overflow:hidden; "
    "border-width=0;   border-style:none\" >";
constexpr const char* kTick = "(<img height = 16px src=\"img/img_r.png\">)";
constexpr const char* kPageEnd = "</body></html>";

constexpr int kRowHeight = 17;
constexpr int kExtraHeight = 25;

}  // namespace

CHelpDlg::CHelpDlg(CFrameInfo* pInfo, CWnd* pParent) : CBkDialog(IDD, pParent), m_pFrameInfo(pInfo)
{
}

std::string CHelpDlg::PagePath(int nFrame)
{
    return Globals::UserContentPath(".help" + std::to_string(nFrame) + ".htm");
}

std::string CHelpDlg::HintPage(const CFrameInfo& info)
{
    // Each part is formatted on its own; a long hint line is written whole rather than cut at a buffer.
    std::string page = kPageStart;
    // The style names a Chinese font, so it needs the same conversion to GBK as the hint lines;
    // the other fixed parts are plain ASCII and go in as they are.
    page += gbk::fromUtf8(kPageStyle);
    for (const CHelpLine* line : info.m_helpInfo.m_arLines) {
        page += gbk::fromUtf8(line->m_strText);
        if (line->m_bUsed)
            page += kTick;
        page += "<BR>";
    }
    page += kPageEnd;
    return page;
}

// Three lines, the longest 20 bytes in GBK, give a width of 30 + 8.5 * 20 = 200 and a height of 3
// * 17 + 25 = 76. A Chinese character counts as two bytes, so 17 pixels.
CSize CHelpDlg::HintSize(const CFrameInfo& info)
{
    const CHelpInfo& help = info.m_helpInfo;
    if (help.m_rcHint[2] > 0 && help.m_rcHint[3] > 0)
        return CSize(help.m_rcHint[2], help.m_rcHint[3]);
    // The window fits its longest line: 8.5 pixels per byte of the line's text as the page writes it.
    std::size_t longest = 0;
    for (const CHelpLine* line : help.m_arLines)
        longest = std::max(longest, gbk::fromUtf8(line->m_strText).size());
    const int width = int(30 + 8.5 * double(longest));
    return CSize(width, int(help.m_arLines.size()) * kRowHeight + kExtraHeight);
}

BOOL CHelpDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_wndBrowser = new HtmlView(clientWidget());
    CRect client;
    GetClientRect(&client);
    m_wndBrowser->setGeometry(0, 0, client.Width(), client.Height());
    m_wndBrowser->show();
    // Must follow the creation of the view, because NavigateToPage does nothing while there is
    // none.
    WriteHintPage();
    return TRUE;
}

void CHelpDlg::WriteHintPage()
{
    // Without hint lines no file is written, and the window is neither resized nor attached.
    if (!m_pFrameInfo || m_pFrameInfo->m_helpInfo.m_arLines.empty())
        return;
    const std::string path = PagePath(m_pFrameInfo->m_nFrame);
    paths::OwnedFile file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        AfxMessageBox("文件创建失败!");
        return;
    }
    const std::string page = HintPage(*m_pFrameInfo);
    const bool written = std::fwrite(page.data(), 1, page.size(), file.get()) == page.size();
    // Closed before the view opens the path, since buffered bytes may reach the file only at
    // closing.
    file.reset();
    if (!written) {
        AfxMessageBox("文件创建失败!");
        return;
    }
    NavigateToPage();
    const CSize size = HintSize(*m_pFrameInfo);
    // The flags make the call change the size alone: position and stacking order are ignored. The
    // place comes from the offsets passed to AttachChild.
    SetWindowPos(HWND_TOP, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (CFrame* frame = m_pFrameInfo->m_pFrame)
        frame->AttachChild(this, m_pFrameInfo->m_helpInfo.m_rcHint[0], m_pFrameInfo->m_helpInfo.m_rcHint[1]);
}

void CHelpDlg::NavigateToPage()
{
    if (m_wndBrowser && m_pFrameInfo)
        m_wndBrowser->navigate(PagePath(m_pFrameInfo->m_nFrame));
}

void CHelpDlg::OnSize(UINT nType, int cx, int cy)
{
    CBkDialog::OnSize(nType, cx, cy);
    // A size message can arrive before OnInitDialog has made the view.
    if (m_wndBrowser)
        m_wndBrowser->setGeometry(0, 0, cx, cy);
}

BOOL CHelpDlg::PreTranslateMessage(MSG* pMsg)
{
    // An engaged result is final even when it holds FALSE; only an empty one passes the message on
    // to the dialog.
    if (const std::optional<BOOL> swallowed = questionkeys::preTranslate(pMsg))
        return *swallowed;
    return CDialog::PreTranslateMessage(pMsg);
}
