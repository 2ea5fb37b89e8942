// Every defined dialog a question's frame opens answers there through the window system's entry: each of its
// pages shows when its tab, category or place is clicked, and each box to tick on the page it opens on ticks,
// with no method recorded and the question still on its frame. One question's frame for each definition.
#include "SourcedQuestion.h"

#include "DialogAnswers.h"
#include "LiveDialog.h"
#include "WindowDrawing.h"

#include <QImage>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

struct Opening {
    std::string key;
    int question { 0 };
    int frame { 0 };
};

void PrintTo(const Opening& opening, std::ostream* out)
{
    *out << opening.key << " in " << opening.question << " frame " << opening.frame;
}

// The first frame of a question that opens each definition ("screen dialog X,Y NAME", "screen child X,Y NAME").
std::vector<Opening> firstOpenings()
{
    std::map<std::string, Opening> first;
    const std::regex named(R"(^screen (dialog|child) -?\d+,-?\d+ ([A-Za-z0-9_-]+))");
    for (int number : sourced::questionsWithSources()) {
        std::ifstream in(sourced::sourceOf(number));
        int frame = 0;
        for (std::string line; std::getline(in, line);) {
            if (line.starts_with("frame "))
                ++frame;
            std::smatch match;
            if (std::regex_search(line, match, named) && !first.contains(match[2]))
                first[match[2]] = {match[2], number, frame};
        }
    }
    std::vector<Opening> openings;
    for (const auto& [key, opening] : first)
        openings.push_back(opening);
    return openings;
}

QRect qrect(const CRect& r)
{
    return QRect(r.left, r.top, r.Width(), r.Height());
}

class EveryLiveDialog : public sourced::SourcedQuestion, public ::testing::WithParamInterface<Opening> {
protected:
    void openAt(const Opening& opening)
    {
        fresh(opening.question);
        if (opening.frame != 1)
            g_pCurTM->ShowFrame(opening.frame);
        m_host.pump();
    }
    void fresh(int question)
    {
        delete g_pCurTM;
        g_pCurTM = nullptr;
        g_pCurFrame = nullptr;
        forgetRecords();
        start(question);
    }

    static const dialogs::LiveDialog* live()
    {
        return g_pCurFrame ? dynamic_cast<const dialogs::LiveDialog*>(g_pCurFrame->m_pAnswers.get()) : nullptr;
    }

    // Whether a window the question lays covers the point: what stands there is the question's, not the drawing's.
    static bool laidAt(CPoint point)
    {
        for (CWnd* child : g_pCurFrame->GetChildWindows()) {
            CRect r;
            child->GetWindowRect(&r);
            g_pCurFrame->ScreenToClient(&r);
            if (child->IsWindowVisible() && r.PtInRect(point))
                return true;
        }
        return false;
    }

    static int changedIn(const QImage& a, const QImage& b, const QRect& area)
    {
        int changed = 0;
        const QRect inside = area.intersected(a.rect()).intersected(b.rect());
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                changed += a.pixel(x, y) != b.pixel(x, y);
        return changed;
    }

    // The point that picks each page: an entry of the dialog's row of tabs or list of pages, or a place naming it.
    static std::map<std::string, CPoint> pagePickers(const dialogs::DialogState& state)
    {
        std::map<std::string, CPoint> pickers;
        std::vector<std::string> faults;
        for (const dialogs::SceneStatement& s : dialogs::shownStatements(state, faults)) {
            if (s.kind == "tabs" && s.point) {
                const std::vector<QRect> tabs = dialogs::tabPlaces(s);
                for (std::size_t k = 0; k < tabs.size() && k < s.words.size(); ++k)
                    pickers.emplace(s.words[k], CPoint(tabs[k].center().x(), tabs[k].center().y()));
            } else if (s.kind == "list" && s.rect) {
                const int row = std::max(1, s.number("row", 18));
                for (std::size_t k = 0; k < s.words.size(); ++k)
                    if (s.rect->top + 2 + int(k + 1) * row <= s.rect->bottom)
                        pickers.emplace(s.words[k], CPoint(s.rect->left + 20, s.rect->top + 2 + int(k) * row + row / 2));
            } else if (s.kind == "button" && s.rect && !s.words.empty()) {
                pickers.emplace(s.words.front(), CPoint(s.rect->CenterPoint().x, s.rect->CenterPoint().y));
            }
        }
        std::erase_if(pickers, [&](const auto& p) { return state.definition->pageIndex(p.first) < 0; });
        return pickers;
    }
};

TEST_P(EveryLiveDialog, ItsPagesShowAndItsBoxesTickUnrecordedOnItsFrame)
{
    const Opening& opening = GetParam();
    load(opening.question);
    openAt(opening);
    ASSERT_EQ(g_pCurTM->m_nCurFrame, opening.frame);
    const dialogs::LiveDialog* dialog = live();
    ASSERT_NE(dialog, nullptr) << "the frame opens no live dialog";
    const dialogs::DialogState opened = dialog->state();
    ASSERT_EQ(opened.definition->key, opening.key);
    const QRect window(opened.corner.x, opened.corner.y, opened.definition->size.cx, opened.definition->size.cy);

    // Each page from the one the frame shows.
    for (const auto& [page, picker] : pagePickers(opened)) {
        if (opened.definition->pageIndex(page) == opened.page || laidAt(picker))
            continue;
        SCOPED_TRACE("page " + page);
        const QImage before = g_pCurFrame->m_hBkBitmap.copy();
        clickOnFrame(picker);
        if (g_pCurTM->m_nCurFrame != opening.frame || !recorded().empty()) {
            openAt(opening);  // a judged place: the question's own road, not the drawing's
            continue;
        }
        const dialogs::DialogPage& shown = opened.definition->pages[std::size_t(opened.definition->pageIndex(page))];
        EXPECT_EQ(live()->state().page, opened.definition->pageIndex(page));
        EXPECT_GT(changedIn(before, g_pCurFrame->m_hBkBitmap, qrect(shown.area).translated(window.topLeft())), 0);
        openAt(opening);
    }

    // Each box to tick of the page it opens on that the question does not lay its own box over.
    std::vector<std::string> faults;
    for (const dialogs::SceneStatement& s : dialogs::shownStatements(opened, faults)) {
        if (s.kind != "check" || !s.point || s.option("ink") == "grey")
            continue;
        const CPoint mark(s.point->x + 5, s.point->y + 5);
        if (laidAt(mark) || !window.contains(mark.x, mark.y))
            continue;
        SCOPED_TRACE("box " + s.name);
        const QImage before = g_pCurFrame->m_hBkBitmap.copy();
        clickOnFrame(mark);
        if (g_pCurTM->m_nCurFrame != opening.frame || !recorded().empty()) {
            openAt(opening);
            continue;
        }
        EXPECT_GT(changedIn(before, g_pCurFrame->m_hBkBitmap, QRect(s.point->x, s.point->y, 13, 13)), 0);
    }
    EXPECT_EQ(g_pCurTM->m_nCurFrame, opening.frame);
    EXPECT_TRUE(recorded().empty());
}

INSTANTIATE_TEST_SUITE_P(Defined, EveryLiveDialog, ::testing::ValuesIn(firstOpenings()),
                         [](const ::testing::TestParamInfo<Opening>& info) {
                             std::string name = info.param.key;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
