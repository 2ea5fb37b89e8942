#include "FavoriteDlg.h"

#include "ExerciseRun.h"
#include "Globals.h"
#include "HtmlView.h"
#include "ListPageHtml.h"
#include "TM.h"

namespace {

// As wide as the exercise list, the tick boxes' column included: the columns and the start row must lie
// inside the 763-pixel pane, whose page does not scroll sideways.
constexpr int kFavoriteRequirementWidth = 518;
const listpage::Layout kFavoriteListLayout { .tableId = "favTable", .tableWidth = 730,
                                  .requirementWidth = kFavoriteRequirementWidth, .lowHeight = 412, .highHeight = 500,
                                  .startWidth = 730 };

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

CFavoriteDlg::CFavoriteDlg(CWnd* pParent) : CReviewListDlg(pParent)
{
}

void CFavoriteDlg::BuildFavoritesPage()
{
    UpdateData(TRUE);
    std::string page = listpage::PageTop(kFavoriteListLayout, "",
        std::string("<th width=\"12\"><input type=\"checkbox\" id=\"") + kHeaderBox + "\" value=\"off\" /></th></tr>\n");
    std::vector<CTM*> listed;
    for (CTM* question : g_arrTM)
        if (question->m_bFavorite)
            listed.push_back(question);
    for (CTM* question : listed) {
        page += listpage::QuestionRow(*question, favouriteStatusCell(question->m_nStatus), false,
                                      kFavoriteRequirementWidth,
                                      "<td align=\"left\"><input type=\"checkbox\" id=\"" + boxId(*question)
                                          + "\" name=\"" + std::to_string(question->m_nTmID)
                                          + "\" value=\"off\" /></td>");
    }
    page += listpage::PageBottom(kFavoriteListLayout, { listpage::kStartButton,
                                            { "btnDel", "btnDel", "img/btn_del", "取消收藏" },
                                            listpage::kHelpButton });
    // The ticks are read from the boxes themselves: each box's checked state is exchanged with the page. A
    // page that cannot be written leaves the list of the page still on screen.
    listpage::Publish(*this, ".error.htm", page, [&] {
        m_arrTM = std::move(listed);
        if (HtmlView* view = GetHtmlView()) {
            view->bindElement(kHeaderBox, HtmlBinding::Checked);
            for (CTM* question : m_arrTM)
                view->bindElement(boxId(*question), HtmlBinding::Checked);
        }
    });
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
    Globals::saveFavorites();
    BuildFavoritesPage();
    return 0;
}

HRESULT CFavoriteDlg::StartFavoritesExercise(const HtmlElement&)
{
    UpdateData(TRUE);
    if (m_arrTM.empty())
        return 0;
    exerciserun::Start(m_arrTM, listpage::StartPosition(m_strSeq), exerciserun::kReturnToFavourites);
    return 0;
}
