#include "ListPageHtml.h"

#include "CWinApp.h"
#include "ConfigFile.h"
#include "DHtmlDialog.h"
#include "Gbk.h"
#include "Globals.h"
#include "HtmlPopupDlg.h"
#include "MessageBox.h"
#include "MessageSink.h"
#include "StudioWindow.h"
#include "TM.h"
#include "ZSD.h"

#include <fstream>

namespace listpage {

namespace {

std::string imageButtons(const std::vector<ImageButton>& buttons, const char* extension)
{
    std::string html;
    for (const ImageButton& b : buttons) {
        const std::string out = std::string(b.image) + "_out" + extension;
        const std::string in = std::string(b.image) + "_in" + extension;
        const char* alt = b.oldEngineAlt && std::string(extension) == ".jpg" ? b.oldEngineAlt : b.alt;
        html += "<input type=\"image\" ID=\"" + std::string(b.id) + "\" class=\"" + b.cls + "\" src=\"" + out
            + "\" onmouseover=\"this.src='" + in + "'\" onmouseout=\"this.src='" + out + "'\" alt=\"" + alt
            + "\" style=\"margin-top:3px\" />\n";
    }
    return html;
}

}  // namespace

std::string Escape(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string Head()
{
    return "<html xmlns=\"http://www.w3.org/1999/xhtml\">\n<head></head>\n"
           "<style type=\"text/css\">\n.bgOver{background-color:yellow;}\n.bgOut{background-color:white;}\n"
           ".bgSelect{background-color:#3399ff;}\n</style>\n"
           // An import after other rules of its style element is ignored by the page engine.
           "<style type=\"text/css\" media=\"all\">@import \"css/css_list.css\";</style>\n"
           "<body style=\"overflow:hidden\">\n";
}

std::string ScrollDivision(int lowHeight, int highHeight)
{
    return "<div style=\"overflow-y:auto;height:" + std::to_string(MainWindowIsLow() ? lowHeight : highHeight)
        + "px\">\n";
}

std::string HeaderRow(int requirementWidth)
{
    return "<tr><th width=\"50\" class=\"thl\">状态</th><th width=\"50\">编号</th><th width=\"100\">知识点</th>"
           "<th width=\""
        + std::to_string(requirementWidth) + "\">题目要求</th>";
}

std::string StatusCell(int status)
{
    std::string icon = "&nbsp;";
    if (status == 2)
        icon = "<img src=\"img/img_r.png\" alt=\"完成，所有方法已操作\" />";
    else if (status == 1)
        icon = "<img src=\"img/img_hr.png\" alt=\"完成，但该题有多种方法，部分方法未操作\" />";
    else if (status == -1)
        icon = "<img src=\"img/img_w.png\" alt=\"未正确完成\" />";
    return "<th align=\"center\" width=\"50\" class=\"spec\">" + icon + "</th>";
}

std::string QuestionCells(const CTM& question, bool titleWithNumber, int requirementWidth)
{
    const std::string number = std::to_string(question.m_nTmID);
    std::string title = question.m_pZSD ? question.m_pZSD->m_strDesc : std::string();
    if (titleWithNumber)
        title = number + title;
    return "<td align=\"center\" width=\"50\">" + Escape(question.m_strNo) + "</td>"
        + "<td align=\"center\" width=\"100\"><span title=\"" + Escape(title) + "\">"
        + Escape(question.m_strZsdDesc) + "</span></td>" + "<td align=\"left\" width=\""
        + std::to_string(requirementWidth) + "\"><a class=\"row\" id=\"" + number + "\"></a>" + question.m_strTmDesc
        + "</td>";
}

std::string StartTable(int width, const std::vector<ImageButton>& buttons, const char* unit)
{
    return "<table width=\"" + std::to_string(width) + "px\" cellpadding=\"0\" cellspacing=\"0\"><tr>"
           "<td align=\"right\" valign=\"middle\" class=\"t2\" width=\"630px\">从第"
           "<input type=\"text\" id=\"seq\" name=\"seq\" style=\"width:50px;color:red\" value=\"1\" />"
        + std::string(unit) + "\n" + ImageButtonVariants(buttons) + "</td></tr></table>\n";
}

std::string ImageButtonVariants(const std::vector<ImageButton>& buttons)
{
    return "<!--[if lte IE 6]>\n" + imageButtons(buttons, ".jpg") + "<![endif]-->\n<!--[if gte IE 7]>\n"
        + imageButtons(buttons, ".png") + "<![endif]-->\n";
}

std::string RowSelectionScript(const char* tableId)
{
    return std::string("<script type=\"text/javascript\">\n(function(){var t=document.getElementById('") + tableId
        + "');if(!t)return;var sel=null;for(var i=1;i<t.rows.length;i++){(function(r,n){r.onclick=function(){"
          // The marks go beside the row's own class, whose cell padding the style sheet keeps: put in its
          // place they would let the rows shift up.
          "if(sel){sel.classList.remove('bgSelect');sel.classList.add('bgOut');}"
          "r.classList.remove('bgOut');r.classList.add('bgSelect');sel=r;var s=document.getElementById('seq');"
          "if(s){s.value=String(n);s.dispatchEvent(new Event('input',{bubbles:true}));}};})(t.rows[i],i);}})();\n"
          "</script>\n";
}

namespace {

// A long list is laid out and drawn a screenful at a time: the rows past the first screenful stay out of the
// page's first frame, which would otherwise lay out and draw the whole course's rows (at a dense screen's
// scale, rows far below the division too) before the learner sees anything. Once the page has loaded (its
// pictures too: the load's end is not put off) and that frame stands, the rest follow a chunk a frame. The rows are all in the table from the start, so a row's index (the start
// position it gives) and the list the program starts from are the page's whole list at every moment.
constexpr int kFirstRows = 30;
constexpr int kRowsPerFrame = 40;

std::string LaterRowsStyle(const char* tableId, int shownRows)
{
    // The header row is the table's first child row.
    return "#" + std::string(tableId) + " tr:nth-child(n+" + std::to_string(shownRows + 2) + "){display:none}";
}

std::string LaterRowsScript(const char* tableId)
{
    return std::string("<script type=\"text/javascript\">\n(function(){var s=document.getElementById('")
        + kLaterRowsId + "'),t=document.getElementById('" + tableId + "');if(!s||!t)return;var shown="
        + std::to_string(kFirstRows) + ";function more(){shown+=" + std::to_string(kRowsPerFrame)
        + ";if(shown>=t.rows.length-1){s.remove();return;}s.textContent='#" + tableId
        + " tr:nth-child(n+'+(shown+2)+'){display:none}';requestAnimationFrame(more);}"
          "function start(){requestAnimationFrame(function(){requestAnimationFrame(more);});}"
          "if(document.readyState==='complete')start();else window.addEventListener('load',start);})();\n</script>\n";
}

}  // namespace

std::string Tail()
{
    return "</body>\n</html>\n";
}

std::string PageTop(const Layout& layout, const std::string& above, const std::string& headerEnd)
{
    return Head() + above + "<style type=\"text/css\" id=\"" + kLaterRowsId + "\" class=\"" + kLaterClass + "\">"
        + LaterRowsStyle(layout.tableId, kFirstRows) + "</style>\n"
        + ScrollDivision(layout.lowHeight, layout.highHeight) + "<table id=\"" + layout.tableId
        + "\" width=\"" + std::to_string(layout.tableWidth) + "px\" cellpadding=\"0\" cellspacing=\"0\">\n"
        + HeaderRow(layout.requirementWidth) + headerEnd;
}

std::string QuestionRow(const CTM& question, const std::string& statusCell, bool titleWithNumber,
                        int requirementWidth, const std::string& moreCells)
{
    return "<tr class=\"row\" id=\"" + std::to_string(question.m_nTmID) + "\">" + statusCell
        + QuestionCells(question, titleWithNumber, requirementWidth) + moreCells + "</tr>\n";
}

std::string PageBottom(const Layout& layout, const std::vector<ImageButton>& buttons)
{
    return "</table>\n</div>\n" + StartTable(layout.startWidth, buttons) + RowSelectionScript(layout.tableId)
        + LaterRowsScript(layout.tableId) + Tail();
}

bool Publish(CDHtmlDialog& page, const std::string& name, const std::string& utf8Page,
             const std::function<void()>& beforeNavigate)
{
    if (!WriteContentFile(name, utf8Page)) {
        AfxMessageBox("文件创建失败!");
        return false;
    }
    if (beforeNavigate)
        beforeNavigate();
    page.Navigate(ContentUrl(name));
    return true;
}

void ShowHelp(CWnd& page, const char* helpFile)
{
    CPoint origin(0, 0);
    page.ClientToScreen(&origin);
    // The button's page event is still being delivered by the page engine, which draws no page while a loop
    // runs inside that delivery: the help window runs as soon as the event has returned.
    MessageSink::postCall([path = ContentPagePath(helpFile), origin] {
        // No parent: the help window is owned by the main window, as every modal window without one is.
        CHtmlPopupDlg help(path, origin, nullptr, TRUE);
        help.DoModal();
    });
}

int StartPosition(const std::string& seq)
{
    return seq.empty() ? 1 : cfg::leadingInteger(seq);
}

bool WriteContentFile(const std::string& name, const std::string& utf8Page)
{
    std::ofstream file(Globals::UserContentPath(name), std::ios::binary | std::ios::trunc);
    if (!file)
        return false;
    file << gbk::fromUtf8(utf8Page);
    return bool(file);
}

std::string ContentUrl(const std::string& name)
{
    return "file://" + Globals::UserContentPath(name);
}

std::string ContentPagePath(const std::string& name)
{
    return Globals::ContentPath(name);
}

bool MainWindowIsLow()
{
    const CStudioWindow* main = CStudioWindow::Current();
    return main && main->IsLow();
}

}  // namespace listpage
