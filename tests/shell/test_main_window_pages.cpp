// The main window with every child page, on the real page engine: the pages made in order at their places,
// the home page's buttons switching pages, the left pane's entries reaching their handlers with the right
// number, and the login values exchanged with a pane's page both ways.
#include "ButtonST.h"
#include "support/ChineseSystem.h"
#include "ErrorDlg.h"
#include "ExerDlg.h"
#include "FavoriteDlg.h"
#include "Gbk.h"
#include "Globals.h"
#include "GlobalsCatalogue.h"
#include "HtmlDlg.h"
#include "HtmlPopupDlg.h"
#include "HtmlScheme.h"
#include "HtmlView.h"
#include "KM.h"
#include "StudioApp.h"
#include "StudioDlg.h"
#include "VideoDlg.h"
#include "VideoPlayDlg.h"
#include "support/CourseFolder.h"
#include "support/HtmlEngineAtStart.h"
#include "support/PageInput.h"
#include "support/TestHost.h"
#include "support/UiDriver.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWebEngineView>

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

using testsupport::evaluateInPage;
using testsupport::waitUntil;

// Shared ground for the page tests: a fresh course folder and main window for each test, plus
// helpers that poll until a page reaches a state. Pages load asynchronously, so the tests wait for
// the outcome of a click instead of reading it straight after.
class MainWindowPagesTest : public ::testing::Test {
protected:
    // The course files, the folder source and the language functions are set before Create, so
    // whatever the window reads while it is made finds them. A failed assertion here makes gtest
    // skip the test body but still run TearDown.
    void SetUp() override
    {
        (void)testsupport::kHtmlEnginePrepared;
        m_course.copyFromBuild("dat/tmdb/0000.dat");
        m_course.copyFromBuild("pf_blue");
        // The lambda reads g_strAppPath whenever it is asked, so it follows the global and holds
        // no copy of its own.
        html::setApplicationFolderSource([] { return g_strAppPath; });
        // Both static pointers get the same function, so the window sees a Chinese system
        // whichever it asks. They outlive the fixture, so TearDown has to put the real functions
        // back.
        CStudioDlg::s_pfnSystemLanguageId = CStudioDlg::s_pfnUserLocaleId = &chineseLanguageId;
        theApp.m_pMainWnd = &m_dlg;
        ASSERT_TRUE(m_dlg.Create(CStudioDlg::IDD, nullptr));
        m_host.pump();
    }

    // The window goes first, while the globals and the catalogue its pages may use still exist.
    // The rest undoes process-wide state that would otherwise leak into the next test.
    void TearDown() override
    {
        m_dlg.DestroyWindow();
        theApp.m_pMainWnd = nullptr;
        CStudioDlg::s_pfnSystemLanguageId = &CStudioDlg::SystemLanguageId;
        CStudioDlg::s_pfnUserLocaleId = &CStudioDlg::UserLocaleId;
        html::setApplicationFolderSource(nullptr);
        FreeCatalogue();
        g_pCurKM = nullptr;
        g_strAppPath.clear();
    }

    static bool loaded(CDHtmlDialog* dialog)
    {
        return waitUntil([&] { return dialog->GetHtmlView()->isLoaded() && dialog->GetHtmlView()->isOwnPage(); });
    }

    // The right pane shows the statistics page of that title.
    static bool showsAnalysis(CDHtmlDialog* right, const char* title)
    {
        // The address is compared first, so the heading is read only once the right file is there.
        // The statistics pages share one address and are told apart by their h3; a document
        // without one gives an empty string and the polling goes on.
        return waitUntil([&] {
            return right->GetCurrentUrl().ends_with("/.analysis.htm")
                && page(right, "document.querySelector('h3') ? document.querySelector('h3').innerText : ''").toString()
                == QString::fromUtf8(title);
        });
    }

    // The slash makes the whole file name count: "plan.htm" matches ".../plan.htm" but not
    // ".../.plan.htm".
    static bool showsFile(CDHtmlDialog* dialog, const std::string& name)
    {
        return waitUntil([&] {
            return dialog->GetCurrentUrl().ends_with("/" + name) && dialog->GetHtmlView()->isLoaded();
        });
    }

    // Returns the script's value as a QVariant for the caller to convert; a script without a
    // usable result reads as an empty string, 0 or false.
    static QVariant page(CDHtmlDialog* dialog, const std::string& script)
    {
        return evaluateInPage(dialog->GetHtmlView()->webView()->page(), script);
    }

    // The assertion returns from this helper alone, so after a failed click the calling test
    // carries on and usually fails again at its next wait. A button other than the right one is
    // sent as a left click.
    void click(CDHtmlDialog* dialog, const std::string& selector, Qt::MouseButton button = Qt::LeftButton)
    {
        ASSERT_TRUE(testsupport::clickPageElement(
            m_host, *dialog, selector,
            button == Qt::RightButton ? platform::MouseButton::Right : platform::MouseButton::Left));
    }

    // The one page shown, by its slot.
    std::vector<CStudioDlg::Page> visiblePages() const
    {
        // Slots are walked in ascending order, so the result is already sorted, which shows()
        // relies on. Slots without a window are skipped.
        std::vector<CStudioDlg::Page> shown;
        for (std::size_t i = 0; i < CStudioDlg::kPageCount; ++i)
            if (CWnd* page = m_dlg.PageWindow(CStudioDlg::Page(i)); page && page->IsWindowVisible())
                shown.push_back(CStudioDlg::Page(i));
        return shown;
    }
    // The match is exact: a page left visible by mistake fails it just as a missing one does. The
    // list is taken by value and sorted, so callers may name the pages in any order.
    bool shows(std::vector<CStudioDlg::Page> expected)
    {
        std::sort(expected.begin(), expected.end());
        return waitUntil([&] { return visiblePages() == expected; });
    }

    // Declaration order matters: the host is built first and destroyed last, m_root needs m_course
    // before it, and the window, declared last, is destroyed before the folder and the host.
    testsupport::TestHost m_host { 1024, 768 };
    testsupport::CourseFolder m_course { "pelorin-pages" };
    fs::path m_root { m_course.root() };
    CStudioDlg m_dlg;
};

using Page = CStudioDlg::Page;

TEST_F(MainWindowPagesTest, TwelvePagesMadeHiddenAtTheirPlaces)
{
    struct Case {
        Page page;
        CRect place;   // client coordinates of the main window (screen for the pop-up player)
        bool popup;
    } cases[] = {
        { Page::Left, { 4, 42, 252, 604 }, false },       { Page::Right, { 250, 42, 1013, 604 }, false },
        { Page::Index, { 2, 42, 1015, 604 }, false },     { Page::Plan, { 2, 42, 1015, 604 }, false },
        { Page::Video, { 250, 42, 1013, 604 }, false },   { Page::VideoPlay, { 4, 0, 1017, 602 }, false },
        { Page::Exer, { 250, 42, 1013, 604 }, false },    { Page::Exam, { 250, 42, 1013, 604 }, false },
        { Page::TestPlay, { 4, 2, 1028, 622 }, false },   { Page::ExerPlay, { 4, 0, 1028, 620 }, true },
        { Page::Favorite, { 250, 42, 1013, 604 }, false }, { Page::Error, { 250, 42, 1013, 604 }, false },
    };
    for (const Case& c : cases) {
        CWnd* page = m_dlg.PageWindow(c.page);
        ASSERT_NE(page, nullptr) << int(c.page);
        EXPECT_FALSE(page->IsWindowVisible()) << int(c.page);
        CRect r;
        page->GetWindowRect(&r);
        // GetWindowRect answers in screen coordinates. Child pages are converted to the main
        // window's client area, while the pop-up's rectangle is compared as it is.
        if (!c.popup)
            m_dlg.ScreenToClient(&r);
        EXPECT_EQ(r, c.place) << int(c.page);
    }
    // The typed members must point at the very windows held in the slots, since the code reaches
    // the pages by both routes.
    EXPECT_EQ(m_dlg.PageWindow(Page::Exer), static_cast<CWnd*>(m_dlg.m_pExerDlg));
    EXPECT_EQ(m_dlg.PageWindow(Page::Error), static_cast<CWnd*>(m_dlg.m_pErrorDlg));
}

TEST_F(MainWindowPagesTest, HomeButtonsAndLeftEntriesSwitchThePages)
{
    ASSERT_TRUE(loaded(&m_dlg));
    EXPECT_EQ(page(&m_dlg, "document.getElementById('ButtonExer').alt").toString(), "我要练习")
        << "the new engines' button block shows";

    click(&m_dlg, "#ButtonExer");
    EXPECT_TRUE(shows({ Page::Left, Page::Exer }));
    CHtmlDlg* left = m_dlg.m_pLeftHtmlDlg;
    ASSERT_TRUE(showsFile(left, ".left.htm"));
    EXPECT_EQ(page(left, "document.querySelectorAll('a.btnExer').length").toInt(), 1 + 5 + 2)
        << "all chapters, the sample's chapters, wrong questions and favourites";

    // The attribute form is needed because a CSS "#" selector cannot begin with a digit. Entry
    // 1000 leads to the wrong questions, 1001 to the favourites and 0 back to the exercise list.
    click(left, "[id=\"1000\"]");
    EXPECT_TRUE(shows({ Page::Left, Page::Error }));
    click(left, "[id=\"1001\"]");
    EXPECT_TRUE(shows({ Page::Left, Page::Favorite }));
    click(left, "[id=\"0\"]");
    EXPECT_TRUE(shows({ Page::Left, Page::Exer }));

    click(&m_dlg, "#ButtonTest");
    EXPECT_TRUE(shows({ Page::Left, Page::Exam }));
    // The left pane stays the same window and gets new content, so its exam entries are polled for
    // instead of being expected at once.
    EXPECT_TRUE(waitUntil([&] { return page(left, "document.getElementById('btnRandom') != null").toBool(); }));

    click(&m_dlg, "#ButtonHelp");
    EXPECT_TRUE(shows({ Page::Left, Page::Right }));
    CHtmlDlg* right = m_dlg.m_pRightHtmlDlg;
    EXPECT_TRUE(showsFile(right, "help_1.htm"));
    ASSERT_TRUE(waitUntil([&] { return page(left, "document.querySelectorAll('a.btnHelp').length").toInt() == 6; }));
    click(left, "[id=\"3\"]");
    EXPECT_TRUE(showsFile(right, "help_3.htm"));
    // A link inside a page of the right pane drives the right pane too.
    click(right, "a.btnKSDG");
    EXPECT_TRUE(showsFile(right, "ksdg_2.htm"));
}

TEST_F(MainWindowPagesTest, ElementIdsGiveTheNumberAndElementsWithoutOneDoNothing)
{
    // The temporary stream is destroyed at the end of this statement, which closes the file, so
    // the page is complete on disk before Navigate asks for it.
    std::ofstream(m_root / "pf_blue" / "probe.htm")
        << "<html><body><a href=# class=btnHelp id=7>7</a><br><a href=# class=btnHelp id=x>x</a><br>"
           "<a href=# class=btnHelp>none</a><br><a href=# class=btnAna id=4>4</a></body></html>";
    CHtmlDlg* left = m_dlg.m_pLeftHtmlDlg;
    CHtmlDlg* right = m_dlg.m_pRightHtmlDlg;
    left->ShowWindow(SW_SHOW);  // clicks come from the mouse: the pane must be on the screen
    right->ShowWindow(SW_SHOW);
    left->Navigate(g_strAppPath + "\\pf_blue\\probe.htm");
    ASSERT_TRUE(showsFile(left, "probe.htm"));
    m_host.pump();

    click(left, "[id=\"7\"]");
    EXPECT_TRUE(showsFile(right, "help_7.htm")) << "a missing page shows the engine's own error page";
    click(left, "#x");
    EXPECT_TRUE(showsFile(right, "help_0.htm")) << "an id that is no number reads as 0";
    click(left, "a:not([id])");
    click(left, "[id=\"4\"]");
    m_host.pump();
    // Passing means the wait runs out: for 1.5 seconds the right pane must stay on help_0.htm, the
    // page left by the click on "x".
    EXPECT_FALSE(waitUntil([&] { return !right->GetCurrentUrl().ends_with("/help_0.htm"); }, 1500))
        << "no id, no action; statistics page 4 does not exist";
}

TEST_F(MainWindowPagesTest, LoginValuesGoBothWaysAndIntoEveryLoad)
{
    CHtmlDlg* right = m_dlg.m_pRightHtmlDlg;
    right->ShowWindow(SW_SHOW);   // a pane's page loads once it is shown
    right->Navigate(g_strAppPath + "\\pf_blue\\TestLogin.htm");
    ASSERT_TRUE(showsFile(right, "TestLogin.htm"));
    EXPECT_TRUE(waitUntil([&] { return page(right, "document.getElementById('seat').value").toString() == "12"; }));
    EXPECT_EQ(page(right, "document.getElementById('sfzid').value").toString(), "123456789012345678");

    // Setting a value from script fires no event, so the input event a typing user would cause is
    // dispatched by hand, bubbling so that listeners higher in the document hear it.
    page(right, "var s=document.getElementById('seat');s.value='34';s.dispatchEvent(new Event('input',{bubbles:true}));");
    // The program's side must see 34 before UpdateData(TRUE) copies page values into the members;
    // otherwise the old 12 could be copied.
    ASSERT_TRUE(waitUntil([&] { return right->GetElementValue("seat") == "34"; }));
    right->UpdateData(TRUE);
    EXPECT_EQ(right->m_strSeat, "34");

    right->m_strSeat = "56";
    right->Navigate(g_strAppPath + "\\pf_blue\\TestLogin.htm");
    // The address is the same as before the reload, so waiting for the file name could be
    // satisfied by the old document. The value 56 can come only from the member, as the page last
    // held 34.
    EXPECT_TRUE(waitUntil([&] { return page(right, "document.getElementById('seat').value").toString() == "56"; }))
        << "the member goes into the reloaded page";
}

TEST_F(MainWindowPagesTest, EnterEscAndRightClickLeaveThePanes)
{
    m_dlg.OnButtonHelp();
    CHtmlDlg* left = m_dlg.m_pLeftHtmlDlg;
    ASSERT_TRUE(showsFile(left, ".left.htm"));
    // Enter and Esc would by default close an MFC dialog. The key messages take the pre-translate
    // route, where a pane can swallow them, and both the pane and the main window must remain
    // visible.
    for (UINT vk : { UINT(VK_RETURN), UINT(VK_ESCAPE) }) {
        MSG msg;
        msg.hwnd = left->m_hWnd;
        msg.message = WM_KEYDOWN;
        msg.wParam = vk;
        CWnd::WalkPreTranslateTree(&msg);
        m_host.pump();
        EXPECT_TRUE(left->IsWindowVisible()) << vk;
        EXPECT_TRUE(m_dlg.IsWindowVisible()) << vk;
    }
    click(left, "[id=\"2\"]", Qt::RightButton);
    m_host.pump();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "no context menu";
    EXPECT_TRUE(left->IsWindowVisible());
}

TEST_F(MainWindowPagesTest, LessonPlaysFromTheListAndReturnsToIt)
{
    m_course.copyFromBuild("dat/video");
    ASSERT_TRUE(loaded(&m_dlg));
    click(&m_dlg, "#ButtonVideo");
    EXPECT_TRUE(shows({ Page::Left, Page::Video }));
    CVideoDlg* lessons = m_dlg.m_pVideoDlg;
    ASSERT_TRUE(showsFile(lessons, ".video.htm"));
    const std::size_t listed = testsupport::CourseFolder::lessonsOfTheSources();
    EXPECT_EQ(std::size_t(page(lessons, "document.querySelectorAll('#videotable tr.row').length").toInt()), listed);

    // The first table row is not a lesson, so the third child is lesson 2: the position box shows
    // 2, m_nCurSection becomes 2 and the video is m_arVideos[1].
    click(lessons, "#videotable tr:nth-child(3)");
    ASSERT_TRUE(waitUntil([&] { return lessons->GetElementValue("seq") == "2"; }));
    click(lessons, "#btnStart");
    EXPECT_TRUE(shows({ Page::VideoPlay }));
    CVideoPlayDlg* player = m_dlg.m_pVideoPlayDlg;
    ASSERT_EQ(player->m_arPlayList.size(), listed);
    EXPECT_EQ(player->m_nCurSection, 2);
    EXPECT_EQ(player->m_pVideo, m_dlg.m_pCurKM->m_arVideos[1]);
    EXPECT_EQ(player->m_nState, 2) << "the lesson runs";
    // The player covers the home page's buttons whole or not at all: no sliver of one is left to click.
    CRect covered;
    player->GetWindowRect(&covered);
    m_dlg.ScreenToClient(&covered);
    const QVariantList buttons = page(&m_dlg, "Array.from(document.querySelectorAll('input[type=image]')).map(b => {"
                                              "const r = b.getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]; })")
                                     .toList();
    // Without this check an empty list would let the loop below pass having compared nothing.
    EXPECT_FALSE(buttons.isEmpty());
    for (const QVariant& button : buttons) {
        const QVariantList r = button.toList();
        const CRect place(r[0].toInt(), r[1].toInt(), r[2].toInt(), r[3].toInt());
        CRect both;
        const bool overlaps = both.IntersectRect(place, covered);
        // A button passes if it is clear of the player or lies wholly inside it. With the player
        // spanning 4 to 1017 across, a button from 10 to 90 meets it in 10 to 90 and passes, while
        // one from 0 to 80 meets it in 4 to 80 and fails.
        EXPECT_TRUE(!overlaps || both == place) << place.left << "," << place.top << " " << place.right << "," << place.bottom;
    }

    CRect button;
    player->m_btnReturn->GetWindowRect(&button);
    m_host.click(button.CenterPoint());
    EXPECT_TRUE(shows({ Page::Left, Page::Video }));
    EXPECT_EQ(player->m_bPlaying, 0);
    EXPECT_TRUE(waitUntil([&] { return page(lessons, "document.querySelectorAll('#videotable img').length").toInt() == 1; }))
        << "the lesson heard shows its progress";
}

// 使用说明 opens the help window over its page with the course's help for that page, loaded and readable
// while the window runs.
TEST_F(MainWindowPagesTest, HelpButtonsOpenTheirPagesHelp)
{
    struct Case {
        Page page;
        // The home page's handler is called directly, so the test reaches each list without a
        // click on the home page.
        HRESULT (CStudioDlg::*show)(const HtmlElement&);
        const char* list;
        const char* help;
        const char* title;
    } cases[] = {
        { Page::Video, &CStudioDlg::OnButtonVideo, ".video.htm", "help_video.htm", "听讲帮助" },
        { Page::Exer, &CStudioDlg::OnButtonExer, ".exer.htm", "help_exer.htm", "练习帮助" },
        { Page::Exam, &CStudioDlg::OnButtonTest, ".test.htm", "help_exam.htm", "考试帮助" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.help);
        (m_dlg.*c.show)({});
        auto* list = dynamic_cast<CDHtmlDialog*>(m_dlg.PageWindow(c.page));
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(showsFile(list, c.list));

        // The help window runs modally: it is read, then closed, from inside its own loop.
        struct Seen {
            // The two flags answer different questions: whether a help window was ever seen, and
            // whether the outer wait may stop.
            bool opened { false }, ended { false };
            CRect place;
            std::string url, title, text;
        } seen;
        int looks = 0;
        QTimer reader;
        reader.setInterval(50);
        // The timer keeps firing inside the modal loop, so this handler can work while the click
        // that opened the window has yet to return. It captures locals by reference and must not
        // fire after they are gone.
        QObject::connect(&reader, &QTimer::timeout, [&] {
            testsupport::UiDriver ui(m_host);
            CHtmlPopupDlg* help = ui.find<CHtmlPopupDlg>([](CHtmlPopupDlg& d) { return d.IsWindowVisible() != FALSE; });
            if (!help)
                return;
            seen.opened = true;
            const bool ready = help->GetCurrentUrl().ends_with(std::string("/") + c.help) && help->GetHtmlView()->isLoaded();
            // Looks are counted only while a window is open but not ready: 1200 looks at 50 ms are
            // about 60 seconds, well inside the 90 seconds of the outer wait.
            if (!ready && ++looks < 1200)
                return;   // a help window whose page never draws is closed after a while, empty
            // Stopped before the scripts run, because waiting for their answers can process events
            // and let another tick enter this handler.
            reader.stop();
            if (ready) {
                help->GetWindowRect(&seen.place);
                seen.url = help->GetCurrentUrl();
                seen.title = page(help, "document.querySelector('h1').innerText").toString().toStdString();
                seen.text = page(help, "document.body.innerText").toString().toStdString();
            }
            help->EndDialog(IDCANCEL);
            seen.ended = true;
        });
        reader.start();
        click(list, "#btnHelp");
        waitUntil([&] { return seen.ended; }, 90000);
        // Needed for the case where no help window appeared and the handler never stopped the
        // timer itself.
        reader.stop();
        EXPECT_TRUE(seen.opened);
        EXPECT_EQ(seen.title, c.title);
        // The size is in UTF-8 bytes, and a Chinese character takes three, so 300 is about a
        // hundred characters.
        EXPECT_GT(seen.text.size(), 300u) << "a page that tells how to use its page";
        CPoint origin(0, 0);
        list->ClientToScreen(&origin);
        EXPECT_EQ(seen.place.TopLeft(), origin) << "over the page that asked for it";
    }
}

TEST_F(MainWindowPagesTest, StatisticsEntriesShowTheirPagesInTheRightPane)
{
    m_dlg.OnButtonKSDG();
    CHtmlDlg* left = m_dlg.m_pLeftHtmlDlg;
    CHtmlDlg* right = m_dlg.m_pRightHtmlDlg;
    ASSERT_TRUE(showsFile(left, ".left.htm"));
    const std::pair<const char*, const char*> entries[] = { { "3", "学习进度分析" }, { "1", "学习用时分析报告" },
                                                            { "2", "学习活动记录" } };
    for (const auto& [id, name] : entries) {
        const char* title = name;  // captured below (clang before 16 captures no structured binding)
        // All three entries end at the same address, so the differing titles are what prove that a
        // new page replaced the previous one.
        click(left, std::string("[id=\"") + id + "\"]");
        EXPECT_TRUE(showsAnalysis(right, title)) << id;
    }
}

// The study-time table of a course of many papers ends in its totals row, where the learner reads it without
// scrolling: the table's scrolling area is no taller than its rows, and the rows are compact.
TEST_F(MainWindowPagesTest, TheStudyTimePageShowsItsTotalsRowInTheView)
{
    m_dlg.OnButtonKSDG();
    CHtmlDlg* left = m_dlg.m_pLeftHtmlDlg;
    CHtmlDlg* right = m_dlg.m_pRightHtmlDlg;
    ASSERT_TRUE(showsFile(left, ".left.htm"));
    click(left, "[id=\"1\"]");
    ASSERT_TRUE(showsAnalysis(right, "学习用时分析报告"));
    // Takes the last cell reading exactly 合计 and compares its bottom edge with the window height.
    // The answer is a phrase so that a failure explains itself: a bottom of 570.5 in a view of 562
    // gives "below the view by 9 px".
    const QString totals = page(right, "(function(){"
                                       "var cells=[].filter.call(document.querySelectorAll('td'),"
                                       "function(c){return c.innerText.trim()=='合计';});"
                                       "if(!cells.length) return 'no totals row';"
                                       "var r=cells[cells.length-1].getBoundingClientRect();"
                                       "return r.bottom<=window.innerHeight ? 'in view'"
                                       " : 'below the view by '+Math.ceil(r.bottom-window.innerHeight)+' px';})()")
                               .toString();
    EXPECT_EQ(totals, "in view");
}

TEST_F(MainWindowPagesTest, PlanPageScrollsAndItsButtonsHideIt)
{
    std::string longPlan = "<html><body><input type=button id=ButtonCancel value=x>";
    // Two hundred paragraphs make the plan far taller than its pane, so it has something to
    // scroll.
    for (int i = 0; i < 200; ++i)
        longPlan += "<p>第" + std::to_string(i) + "天</p>";
    // The text is converted to GBK and written before OnButtonPlan, so the page opens on this
    // plan.
    testsupport::CourseFolder::writeBytes(m_course.content("plan.htm"),
                                          gbk::fromUtf8(longPlan + "</body></html>"));
    m_dlg.OnButtonPlan();
    EXPECT_TRUE(shows({ Page::Plan }));
    CDHtmlDialog* plan = dynamic_cast<CDHtmlDialog*>(m_dlg.PageWindow(Page::Plan));
    ASSERT_NE(plan, nullptr);
    ASSERT_TRUE(showsFile(plan, "plan.htm"));
    // Looks for the style element by its id and for a 12 px width in its text; until the element
    // exists the script returns an empty string and the wait continues.
    EXPECT_TRUE(waitUntil([&] {
        return page(plan, "(function(){var s=document.getElementById('__pelorin_scroll');"
                          "return s ? s.textContent : '';})()")
            .toString()
            .contains("width:12px");
    })) << "flat scroll bars, not hidden ones";
    click(plan, "#ButtonCancel");
    // Cancel hides the page and leaves its window in place, so the plan pointer is still usable
    // here.
    EXPECT_TRUE(waitUntil([&] { return !plan->IsWindowVisible(); }));
}

}  // namespace
