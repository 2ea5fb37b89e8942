// The main window with update and advert servers on 127.0.0.1: the start-up's version check and advert
// configuration, 我要升级 from the check to the updater's start, the end page on closing, and a start with no
// servers named at all.
#include "AdHtmlDlg.h"
#include "Adverts.h"
#include "support/ChineseSystem.h"
#include "Globals.h"
#include "InternetSession.h"
#include "ModalLoop.h"
#include "Profile.h"
#include "StudioApp.h"
#include "StageLayout.h"
#include "StudioDlg.h"
#include "support/CourseFolder.h"
#include "support/HtmlEngineAtStart.h"
#include "support/LocalHttpServer.h"
#include "support/TestHost.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;
using testsupport::LocalHttpServer;
using testsupport::waitUntil;

namespace {

// Compared in full with the box text, including the CR LF between its two sentences.
const char* const kNewerVersion = "目前有更新的版本可以下载。\r\n您可以点击“我要升级”进行更新！";
// A shell script stands in for the updater. It writes to a relative path, so the marker turns up
// in the course folder only if the updater is started with that as its working folder.
const std::string kUpdater = "#!/bin/sh\necho started > started.txt\n";

// The dialog is not made in SetUp. Tests first write the settings and fill the servers, then call
// start, because the version check and the advert configuration are fetched during start-up.
class MainWindowNetwork : public ::testing::Test {
protected:
    void SetUp() override
    {
        (void)testsupport::kHtmlEnginePrepared;
        m_course.copyFromBuild("dat/tmdb/0000.dat");
        m_course.copyFromBuild("pf_blue");
        CStudioDlg::s_pfnSystemLanguageId = CStudioDlg::s_pfnUserLocaleId = &chineseLanguageId;
        adverts::ResetConfig();
        // Pages that would open in a browser are recorded as addresses instead. The lambda holds
        // this, so TearDown must remove it before the fixture goes.
        adverts::SetBrowserOpener([this](const std::string& url) { m_opened.push_back(url); });
        // Both stored versions start at 20100101. A served 20200101 is then newer, and a served
        // 20100101 is current.
        setting("Version", "SoftVer", "20100101");
        setting("Version", "AUVer", "20100101");
    }

    void TearDown() override
    {
        // A test may have closed the window already, so the handle is checked before destroying
        // it. The window goes before its object, and the application pointer is cleared after
        // both.
        if (m_dlg && m_dlg->GetSafeHwnd())
            m_dlg->DestroyWindow();
        m_dlg.reset();
        theApp.m_pMainWnd = nullptr;
        CStudioDlg::s_pfnSystemLanguageId = &CStudioDlg::SystemLanguageId;
        CStudioDlg::s_pfnUserLocaleId = &CStudioDlg::UserLocaleId;
        adverts::SetBrowserOpener(nullptr);
        adverts::ResetConfig();
    }

    void setting(const char* section, const char* key, const std::string& value)
    {
        WritePrivateProfileString(section, key, value, (m_course.root() / "cfg.ini").string());
    }

    // Servers listen on ports known only at run time, so their addresses go into cfg.ini here. A
    // test that skips this call runs with no servers named.
    void nameServers()
    {
        setting("Update", "Host", m_update.hostAndPort());
        setting("Advert", "Host", m_adverts.hostAndPort());
    }

    std::string programVersionPath() const
    {
        return std::string("/update/NetVer/") + Globals::GetModuleKey() + "/version.txt";
    }

    void start()
    {
        m_dlg = std::make_unique<CStudioDlg>();
        theApp.m_pMainWnd = m_dlg.get();
        ASSERT_TRUE(m_dlg->Create(CStudioDlg::IDD, nullptr));
        m_host.pump();
    }

    // Pumps while waiting, since network answers reach the dialog through the message loop. It
    // looks at all boxes so far, so an earlier box with the same text also satisfies it.
    bool shown(const std::string& text)
    {
        return waitUntil([&] {
            m_host.pump();
            for (const auto& box : m_host.messageBoxes())
                if (box.text == text)
                    return true;
            return false;
        });
    }

    testsupport::TestHost m_host { 1280, 1024 };
    testsupport::CourseFolder m_course { "pelorin-network" };
    LocalHttpServer m_update;
    LocalHttpServer m_adverts;
    std::unique_ptr<CStudioDlg> m_dlg;
    std::vector<std::string> m_opened;
};

TEST_F(MainWindowNetwork, StartupTellsOfANewerVersionAndReadsTheAdvertConfiguration)
{
    nameServers();
    m_update.serve(programVersionPath(), { .body = "20200101" });
    m_adverts.serve("/adver/adconf.txt", { .body = "1 3 2 10 8 3 0 30 1 30 1" });
    start();
    EXPECT_TRUE(shown(kNewerVersion));
    EXPECT_TRUE(waitUntil([&] {
        m_host.pump();
        return !m_opened.empty();
    }));
    // Comparing the whole list also proves that the start page was opened just once.
    EXPECT_EQ(m_opened, std::vector<std::string> { "http://" + m_adverts.hostAndPort() + "/adver/adstart.htm" });
    EXPECT_EQ(g_nAdSidePages, 3);
    EXPECT_TRUE(fs::exists(m_course.root() / "adconf.txt"));

    // Closing opens the end page, which the configuration asks for.
    m_dlg->SendMessage(WM_CLOSE);
    m_host.pump();
    EXPECT_EQ(m_opened.back(), "http://" + m_adverts.hostAndPort() + "/adver/adend.htm");
}

TEST_F(MainWindowNetwork, UpdateButtonInstallsTheVerifiedUpdaterStartsItAndEndsTheProgram)
{
    nameServers();
    m_update.serve(programVersionPath(), { .body = "20200101" });
    m_update.serve("/update/AutoUpdate/version.txt", { .body = "20300101" });
    m_update.serve("/update/AutoUpdate/AutoUpdate.exe", { .body = kUpdater });
    testsupport::TempFolder scratch;
    // The digest is computed from the same bytes the server hands out, so the downloaded updater
    // passes the check.
    m_update.serve("/update/AutoUpdate/AutoUpdate.exe.sha256", { .body = FileSha256(scratch.write("u", kUpdater)) });
    start();
    ASSERT_TRUE(shown(kNewerVersion));
    // The start-up check uses the same flag, and a press during it would be ignored. The button is
    // therefore pressed after the flag has cleared.
    ASSERT_TRUE(waitUntil([&] { return !m_dlg->m_bUpdating; }));

    m_dlg->OnButtonUpdate();
    m_dlg->OnButtonUpdate();   // a second press while the first runs does nothing
    const fs::path marker = m_course.root() / "started.txt";
    EXPECT_TRUE(waitUntil([&] {
        m_host.pump();
        return fs::exists(marker);
    }));
    EXPECT_TRUE(ModalLoop::quitPending()) << "the program ends for the updater";
    // One download for two presses shows that the second was dropped.
    EXPECT_EQ(m_update.requestCount("/update/AutoUpdate/AutoUpdate.exe"), 1u);
    EXPECT_EQ(testsupport::CourseFolder::readBytes(m_course.root() / "AutoUpdate.exe"), kUpdater);
}

TEST_F(MainWindowNetwork, UpdateButtonReportsTheCurrentVersionAndAForgedUpdater)
{
    nameServers();
    m_update.serve(programVersionPath(), { .body = "20100101" });
    m_update.serve("/update/AutoUpdate/version.txt", { .body = "20100101" });
    start();
    ASSERT_TRUE(waitUntil([&] { return !m_dlg->m_bUpdating; }));
    m_dlg->OnButtonUpdate();
    EXPECT_TRUE(shown("您当前版本是最新版本，不需要升级!"));

    m_update.serve("/update/AutoUpdate/version.txt", { .body = "20300101" });
    m_update.serve("/update/AutoUpdate/AutoUpdate.exe", { .body = kUpdater });
    // This has the length of a SHA-256 digest but does not match kUpdater, so the download must be
    // rejected with code 3 and no program file may remain.
    m_update.serve("/update/AutoUpdate/AutoUpdate.exe.sha256", { .body = std::string(64, '0') });
    ASSERT_TRUE(waitUntil([&] { return !m_dlg->m_bUpdating; }));
    m_dlg->OnButtonUpdate();
    EXPECT_TRUE(shown("获取版本信息失败，错误码（3），请与技术支持联系!"));
    EXPECT_FALSE(fs::exists(m_course.root() / "AutoUpdate.exe"));
}

// The sample advert server the course build makes: its configuration gives a 1280 x 1024 screen side panels
// with 160-wide pages and a bottom panel with 140-high pages, which show after ten minutes of a stage. The
// panels stand where a centred stage with a floating bar leaves them (the docked bar would take the right one).
TEST_F(MainWindowNetwork, SampleAdvertServerFillsTheStagePanels)
{
    nameServers();
    m_adverts.serveFolder("/adver", PELORIN_BUILD_DIR "/server/adver");
    start();
    ASSERT_TRUE(waitUntil([&] {
        m_host.pump();
        // SetUp has reset the configuration, so a value of 3 shows that the sample file has been
        // fetched and read.
        return g_nAdSidePages == 3;
    }));
    EXPECT_TRUE(m_opened.empty()) << "the sample asks for no start page";
    StageLayout layout;
    layout.leftPanel = CRect(0, 0, 118, 610);
    layout.rightPanel = CRect(1162, 0, 1280, 610);
    layout.bottomPanel = CRect(0, 620, 1280, 1014);
    PlaceStageAdverts(*m_dlg, layout, false);
    ASSERT_TRUE(m_dlg->m_pAdLeftDlg && m_dlg->m_pAdRightDlg && m_dlg->m_pAdBottomDlg);
    // Ten minutes in milliseconds, 10 * 60000 = 600000, advanced on the test host rather than
    // waited for.
    m_host.advance(10 * 60000);
    for (const char* page : { "/adver/adleft160_1.htm", "/adver/adright160_1.htm", "/adver/adbottom140_1.htm" })
        EXPECT_TRUE(waitUntil([&] { return m_adverts.requestCount(page) == 1; })) << page;
    EXPECT_TRUE(m_dlg->m_pAdBottomDlg->IsWindowVisible());
    // Removal must also clear the dialog's pointers to the panels, which would otherwise refer to
    // windows that are gone.
    RemoveStageAdverts(*m_dlg);
    EXPECT_EQ(m_dlg->m_pAdLeftDlg, nullptr);
}

TEST_F(MainWindowNetwork, WithoutServersTheStartIsSilentAndTheButtonTellsOfTheNetwork)
{
    start();
    ASSERT_TRUE(waitUntil([&] {
        m_host.pump();
        return !m_dlg->m_bUpdating;
    }));
    // Pumped once more after the check has ended, so a late message would still be seen before
    // silence is asserted.
    m_host.pump();
    EXPECT_TRUE(m_host.messageBoxes().empty());
    EXPECT_TRUE(m_opened.empty());
    m_dlg->OnButtonUpdate();
    EXPECT_TRUE(shown("网络连接失败，无法获取版本信息，请检查网络!"));
    // Both servers are running but were not named in cfg.ini; a request here would mean an address
    // came from somewhere else.
    EXPECT_TRUE(m_update.requests().empty());
    EXPECT_TRUE(m_adverts.requests().empty());
}

}  // namespace
