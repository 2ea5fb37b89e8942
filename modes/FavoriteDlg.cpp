#include "FavoriteDlg.h"

#include "ConfigFile.h"
#include "ExerciseRun.h"
#include "Globals.h"
#include "HtmlPopupDlg.h"
#include "HtmlView.h"
#include "ListPageHtml.h"
#include "MessageBox.h"
#include "TM.h"

namespace {

// A child page without border or caption, shared with the wrong-question page.
const DialogTemplate kTemplate {
    .id = CFavoriteDlg::IDD,
    .style = WS_CHILD,
    .cx = 675,
    .cy = 375,
};

REGISTER_DIALOG_TEMPLATES(kTemplate);

constexpr const char* kHeaderBox = "0";

// The row and its anchor already carry the question number as their id; the box gets an id of its own so
// that its checked state, not the row, is what the page reports for it.
std::string boxId(const CTM& question)
{
    return "fav" + std::to_string(question.m_nTmID);
}

std::string favouriteStatusCell(int status)
{
    // Mastered questions show no icon on this page.
    return listpage::StatusCell(status == 2 ? 0 : status);
}

}  // namespace

const HtmlEventEntry CFavoriteDlg::s_htmlEvents[] = {
    HTML_ID_CLICK("btnDel", &CFavoriteDlg::RemoveCheckedFavorites),
    HTML_ID_CLICK("btnStart", &CFavoriteDlg::StartFavoritesExercise),
    HTML_CLASS_CLICK("play", &CFavoriteDlg::StartFavoritesExercise),
    HTML_ID_CLICK("btnHelp", &CFavoriteDlg::OnBtnHelp),
};
IMPLEMENT_HTML_EVENTS(CFavoriteDlg)

CFavoriteDlg::CFavoriteDlg(CWnd* pParent) : CDHtmlDialog(IDD, IDR_HTML, pParent)
{
}

BOOL CFavoriteDlg::OnInitDialog()
{
    CDHtmlDialog::OnInitDialog();
    Navigate("about:blank");
    return TRUE;
}

void CFavoriteDlg::DoDataExchange(CDataExchange* pDX)
{
    CDHtmlDialog::DoDataExchange(pDX);
    DDX_DHtml_ElementValue(pDX, "seq", m_strSeq);
}

void CFavoriteDlg::BuildFavoritesPage()
{
    UpdateData(TRUE);
    std::string page = listpage::Head() + listpage::ScrollDivision(412, 500)
        + "<table id=\"favTable\" width=\"760px\" cellpadding=\"0\" cellspacing=\"0\">\n" + listpage::HeaderRow(550)
        + "<th width=\"12\"><input type=\"checkbox\" id=\"" + kHeaderBox + "\" value=\"off\" /></th></tr>\n";
    m_arrTM.clear();
    for (CTM* question : g_arrTM)
        if (question->m_bFavorite)
            m_arrTM.push_back(question);
    for (CTM* question : m_arrTM) {
        const std::string number = std::to_string(question->m_nTmID);
        page += "<tr class=\"row\" id=\"" + number + "\">" + favouriteStatusCell(question->m_nStatus)
            + listpage::QuestionCells(*question, false, 550) + "<td align=\"left\"><input type=\"checkbox\" id=\""
            + boxId(*question) + "\" name=\"" + number + "\" value=\"off\" /></td></tr>\n";
    }
    page += "</table>\n</div>\n"
        + listpage::StartTable(980, { { "btnStart", "btnStart", "img/btn_start", "开始练习" },
                                      { "btnDel", "btnDel", "img/btn_del", "取消收藏" },
                                      { "btnHelp", "btnHelp", "img/btn_czsm", "软件使用说明" } })
        + listpage::RowSelectionScript("favTable") + listpage::Tail();
    if (!listpage::WriteContentFile(".error.htm", page)) {
        AfxMessageBox("文件创建失败!");
        return;
    }
    // The ticks are read from the boxes themselves: each box's checked state is exchanged with the page.
    if (HtmlView* view = GetHtmlView()) {
        view->bindElement(kHeaderBox, HtmlBinding::Checked);
        for (CTM* question : m_arrTM)
            view->bindElement(boxId(*question), HtmlBinding::Checked);
    }
    Navigate(listpage::ContentUrl(".error.htm"));
}

void CFavoriteDlg::RemoveTicked(const std::function<bool(const std::string& boxId)>& ticked)
{
    for (std::size_t row = m_arrTM.size() + 1; row-- > 0;) {
        if (row == 0) {
            if (ticked(kHeaderBox)) {
                for (CTM* question : m_arrTM)
                    question->m_bFavorite = 0;
                m_arrTM.clear();
            }
            continue;
        }
        CTM* question = m_arrTM[row - 1];
        if (ticked(boxId(*question))) {
            question->m_bFavorite = 0;
            m_arrTM.erase(m_arrTM.begin() + std::ptrdiff_t(row - 1));
        }
    }
}

HRESULT CFavoriteDlg::RemoveCheckedFavorites(const HtmlElement&)
{
    HtmlView* view = GetHtmlView();
    if (!view)
        return 0;
    RemoveTicked([view](const std::string& id) { return view->elementChecked(id); });
    BuildFavoritesPage();
    return 0;
}

HRESULT CFavoriteDlg::StartFavoritesExercise(const HtmlElement&)
{
    UpdateData(TRUE);
    if (m_arrTM.empty())
        return 0;
    const int position = m_strSeq.empty() ? 1 : cfg::leadingInteger(m_strSeq);
    exerciserun::Start(m_arrTM, position, exerciserun::kReturnToFavourites);
    return 0;
}

HRESULT CFavoriteDlg::OnBtnHelp(const HtmlElement&)
{
    CPoint origin(0, 0);
    ClientToScreen(&origin);
    CHtmlPopupDlg help(listpage::ContentPagePath("help_review.htm"), origin, this, TRUE);
    help.DoModal();
    return 0;
}
