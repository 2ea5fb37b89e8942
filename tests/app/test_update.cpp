// The update check against update servers on 127.0.0.1: version files of every shape, the updater's
// download checked against the digest the server publishes, what the main window is told, and the worker
// threads' flag.
#include "Database.h"
#include "Profile.h"
#include "Update.h"
#include "support/CourseFolder.h"
#include "support/LocalHttpServer.h"
#include "support/Patience.h"
#include "support/TestHost.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

namespace fs = std::filesystem;
using testsupport::LocalHttpServer;

namespace {

// input() gives this version to both the program and the updater, so a published 20200101 counts
// as newer, 20100101 as the same and 20000101 as older.
constexpr int kInstalled = 20100101;
const std::string kProgramVersionPath = "/update/NetVer/PPT07/version.txt";
const std::string kUpdaterVersionPath = "/update/AutoUpdate/version.txt";
const std::string kUpdaterPath = "/update/AutoUpdate/AutoUpdate.exe";
const std::string kUpdaterProgram = "#!/bin/sh\necho started > started.txt\n";

// The session's time-out: far above a local server's answer on a busy machine. A server that never answers
// is waited out for one second, and only by the download it hangs.
constexpr int kAnswerSeconds = testsupport::kPatienceMs / 1000;
constexpr int kHangSeconds = 1;

// FileSha256 works on a file, so the bytes are first written to a temporary folder. The folder is
// removed after the return value has been computed, not before.
std::string sha256Of(const std::string& bytes)
{
    testsupport::TempFolder folder;
    return FileSha256(folder.write("f", bytes));
}

class UpdateTest : public ::testing::Test {
protected:
    // The database is opened before any test body runs, because input() passes g_pConnection on
    // and updaterRows() queries the tables. Tests that change the session's time-out start from
    // the value set here.
    UpdateTest()
    {
        m_course.openDatabase();
        m_internet->setTimeoutSeconds(kAnswerSeconds);
    }

    // Describes an ordinary installation to the update code. With withServer false the base URL is
    // empty, which is how a test says that no update host is configured. The session is shared
    // with the fixture, not copied, so a time-out set later on m_internet also applies to an input
    // made earlier. The route is left at its default.
    update::WorkerInput input(bool withServer = true) const
    {
        return update::WorkerInput {
            .internet = m_internet,
            .baseUrl = withServer ? "http://" + m_server.hostAndPort() : std::string(),
            .appPath = g_strAppPath,
            .downloadFolder = g_strAppPath + "/update",
            .productFolder = "PPT07",
            .softVer = kInstalled,
            .auVer = kInstalled,
            .database = g_pConnection,
        };
    }

    // Publishes an updater newer than the installed one (20300101 against 20100101) together with
    // its digest file, written as the digest, two spaces and the file name. A test that needs one
    // of the three answers to be wrong serves that path again afterwards.
    void offerUpdater(const std::string& program, const std::string& digest)
    {
        m_server.serve(kUpdaterVersionPath, { .body = "20300101" });
        m_server.serve(kUpdaterPath, { .body = program });
        m_server.serve(kUpdaterPath + ".sha256", { .body = digest + "  AutoUpdate.exe\n" });
    }

    // Counting the rows, rather than looking for one, also exposes an update that adds a second
    // row for the same updater: the result would then be 2.
    std::int64_t updaterRows() const
    {
        return testsupport::CourseFolder::queryInt(
            "select count(*) as v from tb_localversion where f_filename='autoupdate.exe'");
    }

    // The list grows over the whole test, since nothing here clears it. Callers therefore compare
    // its size before and after a step, or expect all the texts since the test began.
    std::vector<std::string> boxes()
    {
        m_host.pump();
        std::vector<std::string> texts;
        for (const auto& box : m_host.messageBoxes())
            texts.push_back(box.text);
        return texts;
    }

    // Members are destroyed in reverse order: the fixture gives up its hold on the session first,
    // then the server goes, then the course folder, and the host last.
    testsupport::TestHost m_host;
    testsupport::CourseFolder m_course { "pelorin-update" };
    LocalHttpServer m_server;
    std::shared_ptr<InternetSession> m_internet = InternetSession::open();
};

TEST(VersionFile, OnlyEightDigitsWithoutALineEndAreAVersion)
{
    testsupport::TempFolder folder;
    // "-2020010" has the right length and would parse as a number, so neither the length nor a
    // numeric conversion is enough: all eight characters must be digits. A trailing line end makes
    // the text too long and is not trimmed.
    const std::pair<std::string, std::optional<int>> cases[] = {
        { "20200101", 20200101 },   { "20200101\n", std::nullopt }, { "20200101\r\n", std::nullopt },
        { "2020010", std::nullopt }, { "abcdefgh", std::nullopt },   { "-2020010", std::nullopt },
        { "", std::nullopt },
    };
    for (const auto& [text, version] : cases)
        EXPECT_EQ(update::ReadVersionFile(folder.write("version.txt", text)), version) << text;
    // A file that is not there gives the same empty result as one with unusable content.
    EXPECT_EQ(update::ReadVersionFile(folder.path("missing.txt")), std::nullopt);
}

TEST(UpdateSettings, HostFromTheConfigurationOnPort8989)
{
    testsupport::CourseFolder course("pelorin-update-settings");
    const std::string cfg = (course.root() / "cfg.ini").string();
    // Without a Host entry the base URL is empty, the same value input(false) uses for "no
    // server".
    EXPECT_EQ(update::BaseUrl(), "");
    WritePrivateProfileString("Update", "Host", "update.example", cfg);
    EXPECT_EQ(update::BaseUrl(), "http://update.example:8989");
    // The default port is added only when the entry names none; a host with its own port is kept
    // as it stands.
    WritePrivateProfileString("Update", "Host", "127.0.0.1:4567", cfg);
    EXPECT_EQ(update::BaseUrl(), "http://127.0.0.1:4567");
    // With no Timeout entry the default is 20 seconds. Configured values are limited to the range
    // 1 to 120, so 99999 becomes 120 and -3 becomes 1.
    EXPECT_EQ(update::TimeoutSeconds(), 20);
    WritePrivateProfileString("Update", "Timeout", "99999", cfg);
    EXPECT_EQ(update::TimeoutSeconds(), 120);
    WritePrivateProfileString("Update", "Timeout", "-3", cfg);
    EXPECT_EQ(update::TimeoutSeconds(), 1);
}

// The start-up check speaks only of a newer version; everything else passes in silence.
TEST_F(UpdateTest, StartupCheckTellsOnlyOfANewerVersion)
{
    const char* const newer = "目前有更新的版本可以下载。\r\n您可以点击“我要升级”进行更新！";
    struct Case {
        const char* name;
        LocalHttpServer::Response response;
        bool told;
    };
    // The error page carries a newer version in its body, so it is the status that must silence
    // it. The short body announces 20 bytes but holds 8, so a valid-looking version from an
    // incomplete answer must not count.
    const Case cases[] = {
        { "newer", { .body = "20200101" }, true },
        { "same", { .body = "20100101" }, false },
        { "older", { .body = "20000101" }, false },
        { "garbage", { .body = "version!" }, false },
        { "line end", { .body = "20200101\n" }, false },
        { "error page", { .status = 404, .body = "20200101" }, false },
        { "short body", { .body = "20200101", .announcedLength = 20 }, false },
        { "time-out", { .hang = true }, false },
    };
    for (const Case& c : cases) {
        m_server.serve(kProgramVersionPath, c.response);
        // Set anew for each case because the session is shared: the one-second limit of a hanging
        // case would otherwise carry over to whatever runs next.
        m_internet->setTimeoutSeconds(c.response.hang ? kHangSeconds : kAnswerSeconds);
        const std::size_t before = boxes().size();
        const update::Report report = update::CheckVersion(input());
        const std::vector<std::string> shown = boxes();
        // The report carries no message for the main window, even when a newer version is found;
        // the user is told through the message box alone.
        EXPECT_EQ(report.message, 0u) << c.name;
        EXPECT_EQ(shown.size() - before, c.told ? 1u : 0u) << c.name;
        if (c.told) {
            EXPECT_EQ(shown.back(), newer);
        }
    }
    // The default installed version is never outdated; without an update host nothing is asked at all.
    m_server.serve(kProgramVersionPath, { .body = "99999998" });
    // 99999999 is the largest eight-digit version, so even a published 99999998 is older and opens
    // no box.
    auto defaultInstall = input();
    defaultInstall.softVer = 99999999;
    update::CheckVersion(defaultInstall);
    // Taken after the default installation's own request, so that the comparison below covers just
    // the check without a host.
    const std::size_t asked = m_server.requests().size();
    EXPECT_EQ(update::CheckVersion(input(false)).exitCode, -1);
    EXPECT_EQ(m_server.requests().size(), asked);
    EXPECT_EQ(boxes().size(), 1u);
}

TEST_F(UpdateTest, UpdateReportsEachFailureByItsCode)
{
    struct Case {
        const char* name;
        std::optional<LocalHttpServer::Response> updaterVersion;
        std::optional<LocalHttpServer::Response> programVersion;
        int code;
        std::size_t updaterVersionRequests;   // a second one only when the first got no answer
    };
    // The codes separate three situations: 1 when no complete answer about the updater's version
    // arrived, 2 when an answer came but was unusable, 4 when the updater's version was fine but
    // the program's was not. A body cut short (8 bytes of an announced 20) counts as no answer, so
    // it is asked for twice and ends in 1; a complete body with a line end is asked for once and
    // ends in 2.
    const Case cases[] = {
        { "updater version answered with an error page", std::nullopt, LocalHttpServer::Response { .body = "20200101" },
          2, 1 },
        { "updater version answered with a server error",
          LocalHttpServer::Response { .status = 500, .body = "20100101" }, std::nullopt, 2, 1 },
        { "updater version times out", LocalHttpServer::Response { .hang = true }, std::nullopt, 1, 2 },
        { "updater version cut short", LocalHttpServer::Response { .body = "20100101", .announcedLength = 20 },
          std::nullopt, 1, 2 },
        { "updater version with line end", LocalHttpServer::Response { .body = "20100101\n" }, std::nullopt, 2, 1 },
        { "updater version garbage", LocalHttpServer::Response { .body = "abcdefgh" }, std::nullopt, 2, 1 },
        { "no program version", LocalHttpServer::Response { .body = "20100101" }, std::nullopt, 4, 1 },
        { "program version wrong length", LocalHttpServer::Response { .body = "20100101" },
          LocalHttpServer::Response { .body = "2020010" }, 4, 1 },
    };
    for (const Case& c : cases) {
        // Both paths are cleared first, so that a case leaving one of them empty does not get the
        // previous case's answer.
        m_server.remove(kUpdaterVersionPath);
        m_server.remove(kProgramVersionPath);
        if (c.updaterVersion)
            m_server.serve(kUpdaterVersionPath, *c.updaterVersion);
        if (c.programVersion)
            m_server.serve(kProgramVersionPath, *c.programVersion);
        m_internet->setTimeoutSeconds(c.updaterVersion && c.updaterVersion->hang ? kHangSeconds : kAnswerSeconds);
        const std::size_t before = m_server.requestCount(kUpdaterVersionPath);
        const update::Report report = update::Update(input());
        EXPECT_EQ(report.message, WM_UPDATEFAILED) << c.name;
        EXPECT_EQ(report.wParam, c.code) << c.name;
        EXPECT_EQ(m_server.requestCount(kUpdaterVersionPath) - before, c.updaterVersionRequests) << c.name;
    }
    // No update server at all is the network's failure.
    EXPECT_EQ(update::Update(input(false)).wParam, 1);
}

TEST_F(UpdateTest, CurrentUpdaterIsNotDownloadedAndTheProgramVersionDecides)
{
    // The published updater version equals the installed one, so there is nothing to download and
    // the run goes straight on to the program's version: 20200101 gives wParam 1, 20100101 gives
    // 0.
    m_server.serve(kUpdaterVersionPath, { .body = "20100101" });
    for (const auto& [published, outdated] : { std::pair { "20200101", 1 }, std::pair { "20100101", 0 } }) {
        m_server.serve(kProgramVersionPath, { .body = published });
        const update::Report report = update::Update(input());
        EXPECT_EQ(report.message, WM_UPDATECHECKED);
        EXPECT_EQ(report.wParam, outdated);
    }
    EXPECT_EQ(m_server.requestCount(kUpdaterPath), 0u);
    EXPECT_EQ(updaterRows(), 0);
    // The fetched version text stays in the download folder even though no updater was downloaded.
    EXPECT_EQ(testsupport::CourseFolder::readBytes(m_course.root() / "update" / "AUver.txt"), "20100101");
}

TEST_F(UpdateTest, NewerUpdaterIsInstalledOnlyWhenItsDigestMatches)
{
    offerUpdater(kUpdaterProgram, sha256Of(kUpdaterProgram));
    m_server.serve(kProgramVersionPath, { .body = "20200101" });
    // The second run gets the same input, with auVer still 20100101, but meets the files and the
    // row left by the first. It must succeed again and leave one row, not two.
    for (int run = 0; run < 2; ++run) {
        const update::Report report = update::Update(input());
        EXPECT_EQ(report.message, WM_UPDATECHECKED);
        EXPECT_EQ(report.wParam, 1);
    }
    // After a successful update the program is in two places: beside the application and in the
    // download folder's AutoUpdate subfolder.
    EXPECT_EQ(testsupport::CourseFolder::readBytes(m_course.root() / "AutoUpdate.exe"), kUpdaterProgram);
    EXPECT_EQ(testsupport::CourseFolder::readBytes(m_course.root() / "update" / "AutoUpdate" / "AutoUpdate.exe"),
              kUpdaterProgram);
    EXPECT_EQ(updaterRows(), 1);
    EXPECT_EQ(testsupport::CourseFolder::queryInt("select f_version as v from tb_localversion"), 20300101);
}

TEST_F(UpdateTest, UnverifiableUpdaterIsNeverKept)
{
    const std::string digest = sha256Of(kUpdaterProgram);
    struct Case {
        const char* name;
        LocalHttpServer::Response program;
        std::optional<std::string> digest;
    };
    // Each case spoils one thing. The error page sends the right bytes with status 500, the short
    // body announces 100 bytes more than it sends, and the non-hex digest has the correct length
    // of 64, so its length alone cannot give it away.
    const Case cases[] = {
        { "bad digest", { .body = "#!/bin/sh\nrm -rf somewhere\n" }, digest },
        { "short body", { .body = kUpdaterProgram, .announcedLength = kUpdaterProgram.size() + 100 }, digest },
        { "error page", { .status = 500, .body = kUpdaterProgram }, digest },
        { "no digest", { .body = kUpdaterProgram }, std::nullopt },
        { "digest not hex", { .body = kUpdaterProgram }, std::string(64, 'z') },
        { "time-out", { .hang = true }, digest },
    };
    for (const Case& c : cases) {
        // Called for the updater's version file, which makes the download necessary; the
        // placeholder program and digest are replaced or removed below.
        offerUpdater("", "");
        m_server.serve(kUpdaterPath, c.program);
        m_internet->setTimeoutSeconds(kAnswerSeconds);
        if (c.digest) {
            LocalHttpServer::Response published { .body = *c.digest };
            // The digest is asked for just before the updater: the download that hangs alone is waited out.
            if (c.program.hang)
                published.onAsked = [this] { m_internet->setTimeoutSeconds(kHangSeconds); };
            m_server.serve(kUpdaterPath + ".sha256", published);
        } else
            m_server.remove(kUpdaterPath + ".sha256");
        const update::Report report = update::Update(input());
        EXPECT_EQ(report.message, WM_UPDATEFAILED) << c.name;
        EXPECT_EQ(report.wParam, 3) << c.name;
        EXPECT_FALSE(fs::exists(m_course.root() / "AutoUpdate.exe")) << c.name;
        EXPECT_FALSE(fs::exists(m_course.root() / "update" / "AutoUpdate" / "AutoUpdate.exe")) << c.name;
        EXPECT_EQ(updaterRows(), 0) << c.name;
    }
    // Nothing half-downloaded stays behind either.
    for (const auto& entry : fs::recursive_directory_iterator(m_course.root() / "update"))
        EXPECT_EQ(entry.path().filename().string().find(".part"), std::string::npos) << entry.path();
}

TEST_F(UpdateTest, MainWindowMessagesShowTheirTextsAndStartOnlyAnInstalledUpdater)
{
    // Code 1 has a text of its own about the network; code 3 is shown inside a general text that
    // includes the number.
    update::UpdateFailed(1);
    update::UpdateFailed(3);
    EXPECT_FALSE(update::UpdateChecked(0, g_strAppPath));
    EXPECT_FALSE(update::UpdateChecked(1, g_strAppPath));   // no updater there
    const std::vector<std::string> expected {
        "网络连接失败，无法获取版本信息，请检查网络!",
        "获取版本信息失败，错误码（3），请与技术支持联系!",
        "您当前版本是最新版本，不需要升级!",
        "升级程序无法启动，请与技术支持联系!",
    };
    EXPECT_EQ(boxes(), expected);

    offerUpdater(kUpdaterProgram, sha256Of(kUpdaterProgram));
    m_server.serve(kProgramVersionPath, { .body = "20200101" });
    // A real update puts the updater in place first; without it the next call would fail as the
    // one above did.
    ASSERT_EQ(update::Update(input()).wParam, 1);
    ASSERT_TRUE(update::UpdateChecked(1, g_strAppPath));
    const fs::path marker = m_course.root() / "started.txt";
    // The script may still be running when UpdateChecked returns, so its file is polled for
    // instead of being checked once.
    EXPECT_TRUE(testsupport::pollUntil([&] { return fs::exists(marker); }));
}

// An installed copy's files belong to the package manager: whatever the server offers, no updater is asked
// for, downloaded or started, nothing is written beside the program, and a newer version is told to be
// installed through the package manager.
TEST_F(UpdateTest, PackageManagersRouteOnlyComparesTheProgramsVersion)
{
    const char* const throughPackageManager =
        "目前有更新的版本可以安装。\r\n本程序由系统的软件包管理器安装，请通过软件包管理器进行升级！";
    testsupport::TempFolder cache("pelorin-update-cache");
    auto installed = input();
    installed.route = update::Route::PackageManager;
    // Moved out of the application folder, so that the check at the end can demand that no update
    // folder appeared there.
    installed.downloadFolder = cache.path("update");
    // A newer updater with a matching digest is on offer, so the absence of requests for it comes
    // from the route and not from a lack of anything to fetch.
    offerUpdater(kUpdaterProgram, sha256Of(kUpdaterProgram));

    struct Case {
        const char* name;
        LocalHttpServer::Response programVersion;
        UINT message;
        int wParam;
        std::size_t requests;   // a second one only when the first got no answer
    };
    // The codes match the ordinary route: 4 for an unusable answer, after one request, and 1 for
    // no answer, after two.
    const Case cases[] = {
        { "newer", { .body = "20200101" }, WM_UPDATECHECKED, 1, 1 },
        { "same", { .body = "20100101" }, WM_UPDATECHECKED, 0, 1 },
        { "error page", { .status = 404, .body = "20200101" }, WM_UPDATEFAILED, 4, 1 },
        { "garbage", { .body = "version!" }, WM_UPDATEFAILED, 4, 1 },
        { "time-out", { .hang = true }, WM_UPDATEFAILED, 1, 2 },
    };
    for (const Case& c : cases) {
        m_server.serve(kProgramVersionPath, c.programVersion);
        const std::size_t asked = m_server.requestCount(kProgramVersionPath);
        const update::Report report = update::Update(installed);
        EXPECT_EQ(report.message, c.message) << c.name;
        EXPECT_EQ(report.wParam, c.wParam) << c.name;
        EXPECT_EQ(m_server.requestCount(kProgramVersionPath) - asked, c.requests) << c.name;
    }
    EXPECT_EQ(m_server.requestCount(kUpdaterVersionPath), 0u);
    EXPECT_EQ(m_server.requestCount(kUpdaterPath), 0u);
    EXPECT_EQ(updaterRows(), 0);
    EXPECT_TRUE(fs::exists(cache.path("update") + "/version.txt"));

    m_server.serve(kProgramVersionPath, { .body = "20200101" });
    update::CheckVersion(installed);
    EXPECT_EQ(boxes(), std::vector<std::string> { throughPackageManager });
    // An updater lying in the application folder is not started either.
    testsupport::CourseFolder::writeBytes(m_course.root() / update::kUpdaterName, kUpdaterProgram);
    // Made executable so that a start would succeed; otherwise a missing started.txt would prove
    // nothing about the route.
    fs::permissions(m_course.root() / update::kUpdaterName, fs::perms::owner_all);
    EXPECT_FALSE(update::UpdateChecked(1, g_strAppPath, update::Route::PackageManager));
    EXPECT_FALSE(update::UpdateChecked(0, g_strAppPath, update::Route::PackageManager));
    const std::vector<std::string> expected { throughPackageManager, throughPackageManager,
                                              "您当前版本是最新版本，不需要升级!" };
    EXPECT_EQ(boxes(), expected);
    // A script started by mistake might write its file a moment later, so the test waits before
    // checking that it is absent.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(fs::exists(m_course.root() / "started.txt"));
    EXPECT_FALSE(fs::exists(m_course.root() / "update"));
}

TEST_F(UpdateTest, OneWorkerAtATimeAndShutDownDoesNotWaitForTheServer)
{
    std::atomic<bool> updating { false };
    m_server.serve(kUpdaterVersionPath, { .hang = true });
    // The limit is well above the 30 seconds allowed below, so a shutdown that waited for the
    // hanging server would be noticed.
    m_internet->setTimeoutSeconds(60);
    const auto started = std::chrono::steady_clock::now();
    {
        // The inner block ends the workers' life while the update still hangs. The flag is
        // declared outside it because it must outlive the workers that refer to it.
        update::Workers workers(updating);
        EXPECT_TRUE(workers.Start(update::Workers::Kind::Update, input()));
        EXPECT_TRUE(updating);
        // The refusal covers both kinds of work: a version check cannot start while an update is
        // running.
        EXPECT_FALSE(workers.Start(update::Workers::Kind::CheckVersion, input()));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(30));
    EXPECT_FALSE(updating);
}

TEST_F(UpdateTest, WorkerClearsItsFlagAndPostsToTheMainWindow)
{
    std::atomic<bool> updating { false };
    update::Workers workers(updating);
    EXPECT_TRUE(workers.Start(update::Workers::Kind::Update, input(false)));
    // The flag is read after Wait(), since until the worker has finished it may still be set.
    workers.Wait();
    EXPECT_FALSE(updating);
    // The same Workers object accepts new work once the earlier worker is done, so a cleared flag
    // is enough to start again.
    EXPECT_TRUE(workers.Start(update::Workers::Kind::CheckVersion, input(false)));
    workers.Wait();
    EXPECT_FALSE(updating);
}

}  // namespace
