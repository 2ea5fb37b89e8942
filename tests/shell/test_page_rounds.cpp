// A learner's session over the main window's pages on the sample course, through the page engine and real
// clicks and keys on the pages' elements: chapter after chapter, filters, keywords, rows and start positions,
// 开始 into a question and 返回 out of it, mixed with the exam, wrong-question, favourite and statistics pages.
// The hidden pages are let go and brought back along the way, as at a learner's pace. After every round
// 开始 starts the question the page shows, and our pages report no script error at all.
#include "support/ChineseSystem.h"
#include "CommonArchives.h"
#include "ErrorDlg.h"
#include "ExamDlg.h"
#include "ExerCtrlDlg.h"
#include "ExerDlg.h"
#include "FavoriteDlg.h"
#include "Globals.h"
#include "GlobalsCatalogue.h"
#include "HtmlDlg.h"
#include "HtmlScheme.h"
#include "HtmlView.h"
#include "KM.h"
#include "SharedImageStore.h"
#include "StudioApp.h"
#include "StudioDlg.h"
#include "TM.h"
#include "Zhangjie.h"
#include "support/CourseFolder.h"
#include "support/HtmlEngineAtStart.h"
#include "support/PageConsole.h"
#include "support/PageInput.h"
#include "support/TestHost.h"
#include "support/UiDriver.h"

#include <QElapsedTimer>
#include <QWebEngineView>

#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using testsupport::evaluateInPage;
using testsupport::waitUntil;

constexpr int kAllChapters = 0;

class PageRoundsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        (void)testsupport::kHtmlEnginePrepared;
        // The course's archives are only read: linked, not copied.
        const fs::path built = fs::path(PELORIN_BUILD_DIR) / "dat";
        for (const auto& entry : fs::directory_iterator(built / "tmdb"))
            fs::create_symlink(entry.path(), m_course.root() / "dat" / "tmdb" / entry.path().filename());
        fs::create_directory_symlink(built / "common", m_course.root() / "dat" / "common");
        m_course.copyFromBuild("pf_blue");
        runtime::InstallArchiveReader();
        html::setApplicationFolderSource([] { return g_strAppPath; });
        Globals::OpenConnection();
        ASSERT_TRUE(g_pConnection);
        g_bExerRunning = 0;
        ASSERT_TRUE(createStudioOnChineseSystem(m_dlg, m_host, "rounds"));
        ASSERT_TRUE(loadedAfter(m_dlg, 0));
    }

    void TearDown() override
    {
        CExerCtrlDlg::DiscardBar();
        m_dlg.DestroyWindow();
        theApp.m_pMainWnd = nullptr;
        CSharedImageStore::s_pfnLoadCommonArchives = nullptr;
        CStudioDlg::s_pfnSystemLanguageId = &CStudioDlg::SystemLanguageId;
        CStudioDlg::s_pfnUserLocaleId = &CStudioDlg::UserLocaleId;
        html::setApplicationFolderSource(nullptr);
        g_pCurKM = nullptr;
        g_bExerRunning = 0;
    }

    CExerDlg& list() { return *m_dlg.m_pExerDlg; }
    CDHtmlDialog& left() { return *m_dlg.m_pLeftHtmlDlg; }
    static QWebEnginePage* engine(CDHtmlDialog& page) { return page.GetHtmlView()->webView()->page(); }
    static int loads(CDHtmlDialog& page) { return page.GetHtmlView()->completedLoads(); }

    // The page has loaded a document after the `before`th, shows it, and has every write the program made
    // into it by then.
    bool loadedAfter(CDHtmlDialog& page, int before)
    {
        const bool loaded = waitUntil([&] {
            m_host.pump();
            return page.IsWindowVisible() && page.GetHtmlView()->isLoaded() && loads(page) > before;
        });
        evaluateInPage(engine(page), "0");
        return loaded;
    }

    // A click on the element once the page shows it (a page brought back may load twice, its own document
    // again and then the one the program writes), done when the page's own handlers have run.
    ::testing::AssertionResult click(CDHtmlDialog& page, const std::string& selector)
    {
        waitUntil([&] {
            m_host.pump();
            return page.GetHtmlView()->isLoaded() &&
                   evaluateInPage(engine(page), "document.readyState === 'complete' && "
                                                "document.querySelector('" + selector + "') !== null")
                       .toBool();
        });
        const int clicksBefore = clicksIn(page);
        const int loadsBefore = loads(page);
        ::testing::AssertionResult clicked = testsupport::clickPageElement(m_host, page, selector);
        if (clicked)
            waitUntil([&] {
                m_host.pump();
                return loads(page) != loadsBefore || clicksIn(page) > clicksBefore;
            });
        m_host.pump();
        return clicked;
    }

    // The clicks the page's document has dispatched, counted from the first question.
    int clicksIn(CDHtmlDialog& page)
    {
        return evaluateInPage(engine(page), "if (window.__clicks === undefined) { window.__clicks = 0;"
                                            " addEventListener('click', function () { ++window.__clicks; }, true); }"
                                            " window.__clicks")
            .toInt();
    }

    // A click that makes `shown` load a document afresh.
    ::testing::AssertionResult clickToLoad(CDHtmlDialog& page, const std::string& selector, CDHtmlDialog& shown)
    {
        const int before = loads(shown);
        if (::testing::AssertionResult clicked = click(page, selector); !clicked)
            return clicked;
        if (!loadedAfter(shown, before))
            return ::testing::AssertionFailure() << selector << " loaded no page";
        return ::testing::AssertionSuccess();
    }

    // Into a box as the learner types: a click in it, all of it chosen and deleted, the new text typed; done
    // when the page's box holds it (on a loaded machine the keys reach the page after a script run meanwhile).
    void typeInto(CDHtmlDialog& page, const std::string& selector, const std::string& text)
    {
        ASSERT_TRUE(click(page, selector));
        m_ui.keyCombo({ VK_CONTROL, 'A' });
        m_ui.key(VK_DELETE);
        m_ui.type(text);
        const std::string value = "document.querySelector('" + selector + "').value";
        const bool typed = waitUntil([&] {
            m_host.pump();
            return pageText(page, value) == text;
        });
        ASSERT_TRUE(typed) << selector << " holds \"" << pageText(page, value) << "\", not \"" << text << "\"";
    }

    std::string pageText(CDHtmlDialog& page, const std::string& script)
    {
        return evaluateInPage(engine(page), script).toString().toStdString();
    }

    // The question numbers of a list page's rows, top to bottom.
    std::vector<int> rowsShown(CDHtmlDialog& page, const std::string& table)
    {
        std::vector<int> rows;
        for (const QVariant& id :
             evaluateInPage(engine(page), "Array.from(document.querySelectorAll('#" + table + " tr.row'), r => r.id)")
                 .toList())
            rows.push_back(id.toString().toInt());
        return rows;
    }

    // The question the page's 开始 is to start: the row at the position its box shows, the first when the
    // box holds no position of the list.
    int questionThePageShows(CDHtmlDialog& page, const std::string& table)
    {
        const std::vector<int> rows = rowsShown(page, table);
        const int position = std::atoi(pageText(page, "document.getElementById('seq').value").c_str());
        if (rows.empty())
            return 0;
        return rows.at(position >= 1 && position <= int(rows.size()) ? std::size_t(position - 1) : 0);
    }

    // 开始 on a list page; the started question's number, 0 when none started and a message said why.
    int start(CDHtmlDialog& page)
    {
        const std::size_t boxes = m_host.messageBoxes().size();
        if (!click(page, "#btnStart"))
            return 0;
        waitUntil([&] {
            m_host.pump();
            return (g_pCurTM && m_dlg.m_pExerCtrlDlg) || m_host.messageBoxes().size() > boxes;
        });
        return g_pCurTM ? g_pCurTM->m_nID : 0;
    }

    // Real time for the program's hidden pages to be let go, as while a learner works at a question.
    void dwell()
    {
        QElapsedTimer real;
        real.start();
        while (real.elapsed() < HtmlView::kReleaseHiddenPageAfterMs + 300)
            m_host.pump();
    }

    // The bar's 返回, back to the page the run came from.
    void returnThroughTheBar(CDHtmlDialog& back)
    {
        CExerCtrlDlg* bar = m_dlg.m_pExerCtrlDlg;
        ASSERT_NE(bar, nullptr);
        CRect r;
        bar->GetDlgItem(CExerCtrlDlg::IDC_RETURN)->GetWindowRect(&r);
        const int before = loads(back);
        m_host.click(r.CenterPoint());
        ASSERT_TRUE(loadedAfter(back, before));
        EXPECT_EQ(g_pCurTM, nullptr);
        EXPECT_EQ(g_bExerRunning, 0);
    }

    // Starts what the page shows, plays nothing and comes back; an empty list says so instead.
    void startWhatThePageShowsAndReturn(CDHtmlDialog& page, const std::string& table, const char* emptyMessage,
                                        bool dwelling)
    {
        const int expected = questionThePageShows(page, table);
        const std::size_t boxes = m_host.messageBoxes().size();
        const int started = start(page);
        if (expected == 0) {
            EXPECT_EQ(started, 0);
            ASSERT_EQ(m_host.messageBoxes().size(), boxes + 1);
            EXPECT_EQ(m_host.messageBoxes().back().text, emptyMessage);
            return;
        }
        ASSERT_EQ(started, expected) << "seq " << pageText(page, "document.getElementById('seq').value");
        if (dwelling)
            dwell();
        returnThroughTheBar(page);
    }

    std::vector<int> chapterEntries() const
    {
        std::vector<int> entries { kAllChapters };
        for (const CZhangjie* chapter : g_pCurKM->m_arZhangjie)
            entries.push_back(chapter->m_nID);
        return entries;
    }

    static std::string entry(int number) { return "a[id=\"" + std::to_string(number) + "\"]"; }

    testsupport::PageConsoleErrors m_console;
    testsupport::TestHost m_host { 1024, 768 };
    testsupport::UiDriver m_ui { m_host };
    testsupport::CourseFolder m_course { "pelorin-rounds" };
    CStudioDlg m_dlg;
};

// A learner's hour on the exercise list, compressed: the list always starts what it shows. The hundred rounds
// are played as four sessions of a program of their own, each from its own seed, so that they run side by side.
class PageRoundsSessionTest : public PageRoundsTest, public ::testing::WithParamInterface<int> {};

TEST_P(PageRoundsSessionTest, TheListStartsWhatItShowsRoundAfterRound)
{
    constexpr int kRoundsOfASession = 25;
    const int session = GetParam();
    const std::vector<int> chapters = chapterEntries();
    const std::vector<std::string> keywords { "", "网格", "动画", "幻灯片", std::to_string(g_arrTM.at(7)->m_nTmID) };
    std::mt19937 pick(20261214 + unsigned(session));
    auto any = [&](std::size_t count) { return std::size_t(pick() % count); };
    ASSERT_TRUE(clickToLoad(m_dlg, "#ButtonExer", list()));

    // The rounds keep their numbers across the sessions, and with them the pages each visits.
    for (int round = session * kRoundsOfASession + 1; round <= (session + 1) * kRoundsOfASession; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const int kind = round % 5;
        switch (kind) {
        case 1:  // the exam page and its papers
            ASSERT_TRUE(clickToLoad(m_dlg, "#ButtonTest", *m_dlg.m_pExamDlg));
            break;
        case 2:  // one of the statistics pages
            ASSERT_TRUE(clickToLoad(m_dlg, "#ButtonKSDG", left()));
            ASSERT_TRUE(clickToLoad(left(), entry(int(1 + any(3))), *m_dlg.m_pRightHtmlDlg));
            break;
        case 3:  // the wrong questions, practised from their page when there are any
            ASSERT_TRUE(clickToLoad(left(), entry(CStudioDlg::kWrongQuestionsEntry), *m_dlg.m_pErrorDlg));
            ASSERT_NO_FATAL_FAILURE(
                startWhatThePageShowsAndReturn(*m_dlg.m_pErrorDlg, "errortable", "错误！没有题目！", false));
            break;
        case 4:  // the favourites
            ASSERT_TRUE(clickToLoad(left(), entry(CStudioDlg::kFavouritesEntry), *m_dlg.m_pFavoriteDlg));
            break;
        default:
            break;
        }

        // The exercise list of a chapter, filtered, searched, a start chosen, started and left.
        if (kind == 1 || kind == 2) {
            ASSERT_TRUE(clickToLoad(m_dlg, "#ButtonExer", list()));
        }
        ASSERT_TRUE(clickToLoad(left(), entry(chapters[any(chapters.size())]), list()));
        if (pick() % 3 == 0) {
            ASSERT_TRUE(clickToLoad(list(), "input.filterrb[value=\"" + std::to_string(any(5)) + "\"]", list()));
        }
        if (pick() % 2 == 0) {
            ASSERT_NO_FATAL_FAILURE(typeInto(list(), "#match", keywords[any(keywords.size())]));
            ASSERT_TRUE(clickToLoad(list(), "#ButtonSearch", list()));
        }
        const std::vector<int> rows = rowsShown(list(), "tmtable");
        std::vector<int> listed;
        for (CTM* question : list().m_arrTM)
            listed.push_back(question->m_nTmID);
        ASSERT_EQ(rows, listed) << "the page shows the list the program holds";
        if (!rows.empty() && pick() % 2 == 0) {
            ASSERT_TRUE(click(list(), "#tmtable tr:nth-child(" + std::to_string(2 + any(rows.size())) + ")"));
        } else if (!rows.empty()) {
            ASSERT_NO_FATAL_FAILURE(typeInto(list(), "#seq", std::to_string(1 + any(rows.size() + 1))));
        }
        ASSERT_NO_FATAL_FAILURE(
            startWhatThePageShowsAndReturn(list(), "tmtable", "当前习题集为空，请重新选择！", round % 10 == 0));
        EXPECT_EQ(m_console.take(), std::vector<std::string> {});
    }
}

INSTANTIATE_TEST_SUITE_P(Quarters, PageRoundsSessionTest, ::testing::Range(0, 4));

// Eight starts by position, a chapter searched by a word, both rows started, then every chapter again: the
// list shows no keyword, no filter and the first position, starts its first question, and the first row of
// the search (4-60) once chosen.
TEST_F(PageRoundsTest, AfterAChapterSearchAllChaptersStartsItsFirstQuestion)
{
    ASSERT_TRUE(clickToLoad(m_dlg, "#ButtonExer", list()));
    for (int position = 1; position <= 8; ++position) {
        ASSERT_NO_FATAL_FAILURE(typeInto(list(), "#seq", std::to_string(position)));
        ASSERT_NO_FATAL_FAILURE(startWhatThePageShowsAndReturn(list(), "tmtable", "", true));
    }
    ASSERT_TRUE(clickToLoad(left(), entry(4), list()));
    ASSERT_NO_FATAL_FAILURE(typeInto(list(), "#match", "网格"));
    ASSERT_TRUE(clickToLoad(list(), "#ButtonSearch", list()));
    const std::vector<int> rows = rowsShown(list(), "tmtable");
    ASSERT_EQ(rows.size(), 2u);
    for (int row = 1; row <= 2; ++row) {
        ASSERT_TRUE(click(list(), "#tmtable tr:nth-child(" + std::to_string(row + 1) + ")"));
        EXPECT_EQ(pageText(list(), "document.getElementById('seq').value"), std::to_string(row));
        ASSERT_NO_FATAL_FAILURE(startWhatThePageShowsAndReturn(list(), "tmtable", "", true));
    }

    ASSERT_TRUE(clickToLoad(left(), entry(kAllChapters), list()));
    EXPECT_EQ(pageText(list(), "document.querySelector('input[name=filter]:checked').value"), "0");
    EXPECT_EQ(pageText(list(), "document.getElementById('match').value"), "");
    EXPECT_EQ(pageText(list(), "document.getElementById('seq').value"), "1");
    EXPECT_GT(list().m_arrTM.size(), 2u);
    EXPECT_EQ(start(list()), list().m_arrTM.front()->m_nTmID);
    ASSERT_NO_FATAL_FAILURE(returnThroughTheBar(list()));
    // 4-60, chosen among all chapters, starts.
    ASSERT_TRUE(click(list(), "#tmtable tr[id=\"" + std::to_string(rows.front()) + "\"]"));
    EXPECT_EQ(start(list()), rows.front());
    EXPECT_EQ(m_console.take(), std::vector<std::string> {});
}

}  // namespace
