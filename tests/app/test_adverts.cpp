// Advert panels: the configuration line and its ranges, the pages and intervals of the rotation, the panels a
// stage start places and its bar removes, the configuration download at start-up, and remote pages that
// reach nothing of the program. Servers run on 127.0.0.1.
#include "AdHtmlDlg.h"
#include "Adverts.h"
#include "HtmlScheme.h"
#include "HtmlView.h"
#include "InternetSession.h"
#include "Profile.h"
#include "support/CourseFolder.h"
#include "support/HtmlEngineAtStart.h"
#include "support/LocalHttpServer.h"
#include "support/TestHost.h"

#include <QWebEnginePage>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <array>

namespace {

using testsupport::LocalHttpServer;

// Gathers the eleven settings in the order in which the configuration line lists them, so a test
// can compare position by position with the line it applied.
std::array<int, 11> config()
{
    return { g_nAdStart,      g_nAdSidePages,   g_nAdBottomPages, g_nAdExerMinutes,     g_nAdHideMinutes, g_nAdShowMinutes,
             g_nAdUnused7,    g_nAdExamMinutes, g_nAdUnused9,     g_nAdExamHideMinutes, g_nAdEnd };
}

// The settings are globals shared by every test in the process. Resetting at both ends gives a
// test the defaults and restores them even when a fatal assertion leaves the test early.
struct ConfigReset {
    ConfigReset() { adverts::ResetConfig(); }
    ~ConfigReset() { adverts::ResetConfig(); }
};

TEST(AdvertConfig, LinesGoodShortGarbledAndHuge)
{
    ConfigReset reset;
    // The defaults: no pages and no start or end flag, but non-zero minutes. The cases below fall
    // back on these wherever a line gives no usable number.
    const std::array<int, 11> initial { 0, 0, 0, 10, 8, 3, 0, 30, 1, 30, 0 };
    EXPECT_EQ(config(), initial);
    struct Case {
        const char* line;
        std::array<int, 11> values;
    };
    // Reading stops at the first thing that is not a number and keeps what came before: "1 4 x 7"
    // sets two values and the 7 is never used. A twelfth number is ignored, and the eleventh, 11,
    // becomes 1 because it is a flag.
    const Case cases[] = {
        { "0 3 2 10 8 3 0 30 1 30 0", { 0, 3, 2, 10, 8, 3, 0, 30, 1, 30, 0 } },
        { "1 2 3 4 5 6 7 8 9 10 11 12\n", { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 1 } },
        { "1 2", { 1, 2, 0, 10, 8, 3, 0, 30, 1, 30, 0 } },
        { "1 4 x 7", { 1, 4, 0, 10, 8, 3, 0, 30, 1, 30, 0 } },
        { "", initial },
        { "<html>404</html>", initial },
        // Out of range: page counts 0 to 99, minutes 1 to a day, flags 0 or 1.
        { "99999999999 -3 100000 0 -1 99999999999 -9 2147483648 -2147483649 5000 7",
          { 1, 0, 99, 1, 1, 1440, 0, 1440, 0, 1440, 1 } },
    };
    for (const Case& c : cases) {
        // A short line leaves the remaining settings untouched, so without this reset the values
        // of the previous case would show through.
        adverts::ResetConfig();
        adverts::ApplyConfigLine(c.line);
        EXPECT_EQ(config(), c.values) << c.line;
    }
}

TEST(AdvertConfig, PagesAndIntervalsOfTheRotation)
{
    ConfigReset reset;
    // Three side pages and two bottom pages, which set where the page numbers below wrap round.
    adverts::ApplyConfigLine("0 3 2 10 8 3 0 30 1 30 0");
    const std::string base = "http://ads.example";
    struct Case {
        int side;
        int tick;
        int cx;
        int cy;
        const char* path;
    };
    // Panels show on odd ticks, and each showing takes the next page: with three side pages, ticks
    // 1, 3, 5 and 7 give pages 1, 2, 3 and 1, while with two bottom pages tick 5 is back at page
    // 1. The screen width picks the side panel's size in the file name; the height picks the
    // bottom one's, 140 at 768 but 100 at 759.
    const Case cases[] = {
        { adverts::Left, 1, 1280, 1024, "/adver/adleft160_1.htm" },
        { adverts::Right, 3, 1280, 1024, "/adver/adright160_2.htm" },
        { adverts::Right, 5, 1280, 1024, "/adver/adright160_3.htm" },
        { adverts::Right, 7, 1280, 1024, "/adver/adright160_1.htm" },
        { adverts::Bottom, 1, 1280, 1024, "/adver/adbottom140_1.htm" },
        { adverts::Bottom, 3, 1024, 768, "/adver/adbottom140_2.htm" },
        { adverts::Bottom, 5, 1280, 759, "/adver/adbottom100_1.htm" },
        { adverts::Right, 1, 1366, 768, "/adver/adright180_1.htm" },
        { adverts::Right, 1, 1440, 900, "/adver/adright250_1.htm" },
        { adverts::Right, 1, 1920, 1080, "/adver/adright300_1.htm" },
        { adverts::Right, 1, 1152, 864, "/adver/adright120_1.htm" },
    };
    for (const Case& c : cases)
        EXPECT_EQ(adverts::PanelPageUrl(base, c.side, c.tick, c.cx, c.cy, 1024), base + c.path) << c.path;
    // Without an advert host there is no address at all, rather than a bare path.
    EXPECT_EQ(adverts::PanelPageUrl("", adverts::Left, 1, 1280, 1024, 1024), "");

    EXPECT_EQ(adverts::FirstDelay(false), 10u * 60000);
    // After an odd tick the panel is showing, so the show time of 3 minutes follows; after an even
    // one it is hidden and the hide time follows. Each tick also adds 10 milliseconds per tick
    // counted, hence 10 after the first and 20 after the second.
    EXPECT_EQ(adverts::IntervalAfterTick(1, false), 3u * 60000 + 10);
    EXPECT_EQ(adverts::IntervalAfterTick(2, false), 8u * 60000 + 20);
    EXPECT_EQ(adverts::FirstDelay(true), 30u * 60000);
    // An exam has its own first delay and hide time, here both 30 minutes, but shares the show
    // time with the exercises.
    EXPECT_EQ(adverts::IntervalAfterTick(2, true), 30u * 60000 + 20);
    EXPECT_EQ(adverts::IntervalAfterTick(3, true), 3u * 60000 + 30);
    // The largest configuration gives a day and a little; ticks without end never overflow the interval.
    adverts::ApplyConfigLine("0 1 1 99999999 99999999 99999999 0 99999999 0 99999999 0");
    EXPECT_EQ(adverts::IntervalAfterTick(2, true), 1440u * 60000 + 20);
    // Ten milliseconds for each of two billion ticks is far beyond 32 bits, so the result stays at
    // the maximum instead of wrapping to a short interval.
    EXPECT_EQ(adverts::IntervalAfterTick(2000000000, true), UINT32_MAX);
}

class AdvertPanels : public ::testing::Test {
protected:
    // The members are built before this body runs, so the local server already has an address to
    // write into the course's configuration file as the advert host.
    AdvertPanels() : m_host(1280, 1024)
    {
        (void)testsupport::kHtmlEnginePrepared;
        WritePrivateProfileString("Advert", "Host", m_server.hostAndPort(), (m_course.root() / "cfg.ini").string());
        for (const char* page : { "/adver/adleft160_1.htm", "/adver/adright160_1.htm", "/adver/adbottom140_1.htm",
                                  "/adver/adleft160_2.htm", "/adver/adright160_2.htm" })
            m_server.serve(page, { .body = "<html><body>advert</body></html>" });
        adverts::ApplyConfigLine("0 3 2 10 8 3 0 30 1 30 0");
    }
    // Runs before the members are destroyed, so the panels go while the host and server still
    // exist.
    ~AdvertPanels() override { adverts::RemovePanels(members()); }

    // Carries references to the three pointers: placing panels fills them in and removing panels
    // sets them back to null.
    adverts::PanelMembers members() { return { m_left, m_right, m_bottom }; }
    static bool visible(CAdHtmlDlg* panel) { return panel && panel->IsWindowVisible(); }
    static CRect rect(CAdHtmlDlg* panel)
    {
        CRect r;
        panel->GetWindowRect(&r);
        return r;
    }

    ConfigReset m_reset;
    testsupport::TestHost m_host;
    testsupport::CourseFolder m_course { "pelorin-adverts" };
    LocalHttpServer m_server;
    CAdHtmlDlg* m_left { nullptr };
    CAdHtmlDlg* m_right { nullptr };
    CAdHtmlDlg* m_bottom { nullptr };
};

TEST_F(AdvertPanels, PlacedHiddenThenRotatingUntilRemoved)
{
    const adverts::PanelPlaces places { .left = CRect(0, 0, 118, 610), .right = CRect(1162, 0, 1280, 610),
                                        .bottom = CRect(0, 620, 1280, 1014) };
    adverts::PlacePanels(nullptr, members(), places, false);
    ASSERT_TRUE(m_left && m_right && m_bottom);
    EXPECT_EQ(rect(m_left), *places.left);
    EXPECT_EQ(rect(m_bottom), *places.bottom);
    EXPECT_EQ(m_right->m_nSide, adverts::Right);
    EXPECT_FALSE(visible(m_left) || visible(m_right) || visible(m_bottom));

    // The host's clock is moved by hand, which lets the test stop one millisecond short of the
    // 10-minute first delay.
    m_host.advance(10 * 60000 - 1);
    EXPECT_FALSE(visible(m_left));
    m_host.advance(1);
    EXPECT_TRUE(visible(m_left) && visible(m_right) && visible(m_bottom));
    // The page request travels over a real socket and does not follow the simulated clock, so it
    // has to be waited for.
    EXPECT_TRUE(testsupport::waitUntil([&] { return m_server.requestCount("/adver/adleft160_1.htm") == 1; }));
    m_host.advance(3 * 60000 + 10);
    EXPECT_FALSE(visible(m_left) || visible(m_right) || visible(m_bottom));
    // The second tick hid the panels; the third, 8 minutes and 20 milliseconds later, shows them
    // with page 2.
    m_host.advance(8 * 60000 + 20);
    EXPECT_TRUE(visible(m_right));
    EXPECT_EQ(m_right->m_nTick, 3);
    EXPECT_TRUE(testsupport::waitUntil([&] { return m_server.requestCount("/adver/adright160_2.htm") == 1; }));

    // A later stage start reuses the panels, their ticks kept; an exam stage marks them.
    adverts::PlacePanels(nullptr, members(), places, true);
    EXPECT_EQ(m_right->m_nTick, 3);
    EXPECT_TRUE(m_right->m_bExam);
    // The panel was showing a moment ago; placing it again hides it until the exam's first delay
    // has passed.
    EXPECT_FALSE(visible(m_right));

    adverts::RemovePanels(members());
    EXPECT_FALSE(m_left || m_right || m_bottom);
    // An hour is longer than the 30-minute exam delay, so a timer left running would come due
    // here.
    m_host.advance(60 * 60000);   // no timer of a removed panel fires
}

TEST_F(AdvertPanels, OnlyThePlacesGivenGetPanels)
{
    // Places are optional, and the ones not named here stay empty.
    adverts::PlacePanels(nullptr, members(), { .right = CRect(1034, 0, 1142, 610) }, false);
    EXPECT_FALSE(m_left || m_bottom);
    ASSERT_TRUE(m_right);
    EXPECT_EQ(rect(m_right), CRect(1034, 0, 1142, 610));
}

// A remote page gets no bridge, and neither it nor anything it links to reaches a local file or the
// program's own pages.
TEST_F(AdvertPanels, RemotePagesReachNothingOfTheProgram)
{
    for (const char* refused : { "file:///etc/hostname", "app:///pf_blue/.home.htm", "ftp://127.0.0.1/x",
                                 "javascript:alert(1)" })
        EXPECT_FALSE(html::remotePageMayLoad(QUrl(refused))) << refused;
    EXPECT_TRUE(html::remotePageMayLoad(QUrl("http://127.0.0.1/adver/adleft160_1.htm")));

    // Replaces the page served by the fixture with one that tries to move itself to a local file.
    m_server.serve("/adver/adleft160_1.htm",
                   { .body = "<html><body><script>location.href='file:///etc/hostname';</script></body></html>" });
    adverts::PlacePanels(nullptr, members(), { .left = CRect(0, 0, 118, 610) }, false);
    ASSERT_TRUE(m_left);
    HtmlView* view = m_left->GetHtmlView();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->pages(), HtmlView::Pages::RemoteOnly);
    m_host.advance(10 * 60000);
    ASSERT_TRUE(testsupport::waitUntil([&] { return view->isLoaded() && view->currentUrl().find("adleft") != std::string::npos; }));
    QWebEnginePage* page = view->webView()->page();
    // The typeof test comes first because naming an undefined qt would throw instead of giving
    // false.
    EXPECT_FALSE(testsupport::evaluateInPage(page, "typeof qt !== 'undefined' && !!qt.webChannelTransport").toBool());
    // The condition never holds, so this simply lets events run for a while and gives the script's
    // redirect time to take effect if it could.
    testsupport::waitUntil([] { return false; }, 300);
    EXPECT_EQ(view->currentUrl().rfind("http://", 0), 0u) << view->currentUrl();
}

TEST_F(AdvertPanels, StartupDownloadReadsTheConfigurationAndOpensTheStartPage)
{
    // Drops the fixture's settings, so the values checked below can only come from the download.
    adverts::ResetConfig();
    std::vector<std::string> opened;
    // Records the addresses instead of opening a real browser.
    adverts::SetBrowserOpener([&](const std::string& url) { opened.push_back(url); });
    m_server.serve("/adver/adconf.txt", { .body = "1 3 2 10 8 3 0 30 1 30 1\r\n" });
    auto internet = InternetSession::open();
    const std::string base = adverts::BaseUrl();
    const std::string local = (m_course.root() / "adconf.txt").string();
    int calls = 0;
    // Declared after the variables its callback uses, so it is destroyed before them.
    adverts::ConfigDownload download;
    download.Start(internet, adverts::ConfigUrl(base), local, [&](bool arrived) {
        ++calls;
        adverts::ConfigDownloaded(arrived, local, base);
    });
    ASSERT_TRUE(testsupport::waitUntil([&] {
        m_host.pump();
        return calls == 1;
    }));
    EXPECT_EQ(g_nAdSidePages, 3);
    EXPECT_EQ(g_nAdEnd, 1);
    // The first number of the served line, 1, is the start flag that opens this page.
    EXPECT_EQ(opened, std::vector<std::string> { base + "/adver/adstart.htm" });

    // No advert host: nothing is asked, nothing read, no start page.
    adverts::ResetConfig();
    // The callback still runs when there is nothing to download. The path is the one used before,
    // so a side page count of 0 shows that no earlier copy was read.
    download.Start(internet, adverts::ConfigUrl(""), local, [&](bool arrived) {
        ++calls;
        adverts::ConfigDownloaded(arrived, local, "");
    });
    ASSERT_TRUE(testsupport::waitUntil([&] {
        m_host.pump();
        return calls == 2;
    }));
    EXPECT_EQ(g_nAdSidePages, 0);
    EXPECT_EQ(opened.size(), 1u);
    // The opener holds a reference to a local list and must not outlive this test.
    adverts::SetBrowserOpener(nullptr);
}

}  // namespace
