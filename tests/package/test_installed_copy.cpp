// The Debian package as a learner's machine gets it: unpacked into a folder nothing may change, and started
// by users whose home folders begin empty. The installed command starts, writes its records and pages in
// the user's own folders, runs once per user and beside another user's copy; a question played to its end
// in the installed copy (its demonstration, derived by the course build, played as a learner's input) is
// recorded in the user's folder, each user's apart; and nothing under the unpacked tree ever changes.
//
// PELORIN_PACKAGE_DEB names the package (the PackageBuild test makes it from this build).
#include "Database.h"
#include "ExerCtrlDlg.h"
#include "ExerDlg.h"
#include "FrameMgr.h"
#include "Globals.h"
#include "GlobalsCatalogue.h"
#include "HtmlScheme.h"
#include "CommonArchives.h"
#include "StudioApp.h"
#include "StudioDlg.h"
#include "TM.h"
#include "questions/DemoPlayer.h"
#include "support/ChineseSystem.h"
#include "shell/SampleCourse.h"
#include "support/HtmlEngineAtStart.h"
#include "support/ScopedVariable.h"
#include "support/TempFolder.h"
#include "support/TestHost.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>

namespace fs = std::filesystem;
using testsupport::ScopedVariable;

namespace {

using testsupport::TempFolder;

// Far above what a quiet machine needs to start the program or play a question.
constexpr int kPatienceMs = 120000;

// What the tests compare of every entry under the unpacked tree.
struct Entry {
    fs::file_type type;
    std::uintmax_t size;
    fs::file_time_type time;
    fs::perms perms;
    bool operator==(const Entry&) const = default;
};
using Snapshot = std::map<std::string, Entry>;

Snapshot snapshot(const fs::path& root)
{
    Snapshot entries;
    for (const auto& item : fs::recursive_directory_iterator(root)) {
        const fs::file_status status = item.symlink_status();
        const bool regular = status.type() == fs::file_type::regular;
        entries[item.path().string()] = { status.type(), regular ? item.file_size() : 0,
                                          status.type() == fs::file_type::symlink ? fs::file_time_type {}
                                                                                   : item.last_write_time(),
                                          status.permissions() };
    }
    return entries;
}

void setWritable(const fs::path& root, bool writable)
{
    for (const auto& item : fs::recursive_directory_iterator(root))
        if (!item.is_symlink())
            fs::permissions(item.path(), fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                            writable ? fs::perm_options::add : fs::perm_options::remove);
    fs::permissions(root, fs::perms::owner_write, writable ? fs::perm_options::add : fs::perm_options::remove);
}

fs::path dataFolder(const TempFolder& home)
{
    return fs::path(home.path()) / ".local" / "share" / "pelorin";
}

// One number a query of the user's record database gives as "n"; -1 where it has none.
std::int64_t countIn(const TempFolder& home, const std::string& sql)
{
    auto connection = db::Connection::open((dataFolder(home) / "oprecord.mdb").string());
    db::Recordset rows;
    if (!connection || !rows.open(*connection, sql) || rows.isEOF())
        return -1;
    return rows.getInt("n");
}

class InstalledPackage : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        testsupport::ensureApplication();
        const char* deb = std::getenv("PELORIN_PACKAGE_DEB");
        ASSERT_TRUE(deb && fs::exists(deb)) << "PELORIN_PACKAGE_DEB names no package";
        s_root = new TempFolder("pelorin-package-root");
        ASSERT_EQ(QProcess::execute("dpkg-deb", { "-x", deb, QString::fromStdString(s_root->path()) }), 0);
        setWritable(s_root->path(), false);
        s_before = new Snapshot(snapshot(s_root->path()));
    }

    static void TearDownTestSuite()
    {
        if (s_root)
            setWritable(s_root->path(), true);
        delete s_before;
        delete s_root;
        s_before = nullptr;
        s_root = nullptr;
    }

    void SetUp() override { ASSERT_TRUE(s_root && s_before); }

    void TearDown() override
    {
        // Not a byte, a name or a time under the installed tree has changed.
        const Snapshot after = snapshot(s_root->path());
        for (const auto& [path, entry] : after)
            EXPECT_TRUE(s_before->count(path) && s_before->at(path) == entry) << "changed or added: " << path;
        EXPECT_EQ(after.size(), s_before->size());
    }

    static fs::path appFolder() { return fs::path(s_root->path()) / "usr" / "lib" / "pelorin"; }

    static TempFolder* s_root;
    static Snapshot* s_before;
};

TempFolder* InstalledPackage::s_root = nullptr;
Snapshot* InstalledPackage::s_before = nullptr;

// The installed command, started by the user whose home is `home`, on a Chinese desktop of 1024 x 768.
std::unique_ptr<QProcess> startCommand(const fs::path& root, const TempFolder& home)
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("HOME", QString::fromStdString(home.path()));
    for (const char* name : { "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_CONFIG_HOME" })
        environment.remove(name);
    environment.insert("LANG", "zh_CN.UTF-8");
    environment.insert("PELORIN_SCREEN", "1024x768");
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->setStandardOutputFile(QProcess::nullDevice());
    process->start(QString::fromStdString((root / "usr" / "bin" / "pelorin").string()), {});
    return process;
}

// Until the copy's main window is up: it has written its home page and stored its window's token.
bool waitForMainWindow(QProcess& process, const TempFolder& home)
{
    QElapsedTimer patience;
    patience.start();
    while (patience.elapsed() < kPatienceMs && process.state() != QProcess::NotRunning) {
        if (fs::exists(dataFolder(home) / "pf_blue" / ".home.htm") &&
            countIn(home, "select count(*) as n from tb_rawdata where f_id = 0") == 1)
            return true;
        process.waitForFinished(100);
    }
    return false;
}

void stop(QProcess& process)
{
    process.terminate();
    if (!process.waitForFinished(kPatienceMs))
        process.kill();
    process.waitForFinished(kPatienceMs);
}

TEST_F(InstalledPackage, TheCommandStartsOnceForEachUserAndKeepsTheirFilesInTheirFolders)
{
    TempFolder first("pelorin-home-1");
    TempFolder second("pelorin-home-2");
    const fs::path root = s_root->path();

    auto running = startCommand(root, first);
    ASSERT_TRUE(waitForMainWindow(*running, first)) << "the installed command did not reach its main window";
    // The same user's second start finds the running copy, brings it forward and ends.
    auto again = startCommand(root, first);
    ASSERT_TRUE(again->waitForFinished(kPatienceMs));
    EXPECT_EQ(again->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(running->state(), QProcess::Running);
    // Another user's copy runs beside it, on records of its own.
    auto other = startCommand(root, second);
    EXPECT_TRUE(waitForMainWindow(*other, second)) << "a second user's copy did not start beside the first";
    EXPECT_EQ(running->state(), QProcess::Running);
    stop(*other);
    stop(*running);

    for (const TempFolder* home : { &first, &second }) {
        const fs::path data = dataFolder(*home);
        EXPECT_TRUE(fs::exists(data / "oprecord.mdb")) << "made from the installed template";
        EXPECT_TRUE(fs::exists(data / "pf_blue" / ".home.htm")) << "the pages the program writes";
        const fs::path trace = fs::path(home->path()) / ".cache" / "pelorin" / "pf_blue";
        EXPECT_TRUE(fs::is_directory(trace) && !fs::is_empty(trace)) << "the run's trace file";
    }
}

class InstalledQuestion : public InstalledPackage {
protected:
    void TearDown() override
    {
        closeProgram();
        html::setApplicationFolderSource(nullptr);
        CStudioDlg::s_pfnSystemLanguageId = &CStudioDlg::SystemLanguageId;
        CStudioDlg::s_pfnUserLocaleId = &CStudioDlg::UserLocaleId;
        Globals::SetApplicationFolder("");
        InstalledPackage::TearDown();
    }

    // What the program's end does with the main window, the catalogue and the record database.
    void closeProgram()
    {
        CExerCtrlDlg::DiscardBar();
        if (m_dlg) {
            Globals::saveAllRecords();
            m_dlg->DestroyWindow();
            m_host.pump();
            m_dlg.reset();
        }
        theApp.m_pMainWnd = nullptr;
        FreeCatalogue();
        g_pCurKM = nullptr;
        g_pConnection.reset();
        g_bExerRunning = 0;
    }

    // The user whose home is `home` starts the installed copy, plays question 3434 to its end and returns
    // to the list, as the program's entry sets it up.
    void playQuestionAs(const TempFolder& home)
    {
        ScopedVariable homeVariable("HOME", home.path());
        ScopedVariable dataVariable("XDG_DATA_HOME", std::nullopt);
        ScopedVariable cacheVariable("XDG_CACHE_HOME", std::nullopt);
        ASSERT_TRUE(Globals::SetApplicationFolder(appFolder().string()));
        ASSERT_TRUE(Globals::IsInstalledCopy());
        html::setPageFoldersSource(&Globals::PageFolders);
        runtime::InstallArchiveReader();
        Globals::OpenConnection();
        ASSERT_TRUE(g_pConnection);

        m_dlg = std::make_unique<CStudioDlg>();
        ASSERT_TRUE(createStudioOnChineseSystem(*m_dlg, m_host, "installed"));
        CExerDlg& list = *m_dlg->m_pExerDlg;
        list.m_strMatch = "3434";
        list.UpdateData(FALSE);
        list.BuildExerciseList(0);
        ASSERT_EQ(list.StartExercise(), 0);
        m_host.pump();
        ASSERT_TRUE(g_pCurTM && g_pCurTM->m_nID == 3434);

        demo::play(m_host, *g_pCurTM, testsupport::InputRoute::QtEvents);
        ASSERT_NE(g_pCurTM, nullptr);
        EXPECT_EQ(g_pCurTM->m_nCurFrame, g_pCurTM->m_nFrameCount);
        EXPECT_EQ(shelltest::catalogueQuestion(3434)->m_nStatus, 2);

        CExerCtrlDlg* bar = m_dlg->m_pExerCtrlDlg;
        ASSERT_NE(bar, nullptr);
        CRect button;
        bar->GetDlgItem(CExerCtrlDlg::IDC_RETURN)->GetWindowRect(&button);
        m_host.click(button.CenterPoint());
        m_host.pump();
        EXPECT_EQ(g_pCurTM, nullptr);
        closeProgram();
    }

    testsupport::TestHost m_host { 1024, 768 };
    std::unique_ptr<CStudioDlg> m_dlg;
};

TEST_F(InstalledQuestion, AQuestionPlayedToItsEndIsRecordedInEachUsersOwnFolder)
{
    (void)testsupport::kHtmlEnginePrepared;
    TempFolder first("pelorin-home-1");
    TempFolder second("pelorin-home-2");
    const std::string solved = "select count(*) as n from tb_op_tm where f_id = 3434 and f_result = 2";
    const std::string methods = "select count(*) as n from tb_op_tm_detail where f_id = 3434";

    ASSERT_NO_FATAL_FAILURE(playQuestionAs(first));
    EXPECT_EQ(countIn(first, solved), 1);
    EXPECT_GE(countIn(first, methods), 1);
    EXPECT_TRUE(fs::exists(dataFolder(first) / "pf_blue" / "tm3434method.dat"));
    EXPECT_TRUE(fs::exists(dataFolder(first) / "pf_blue" / ".slide.dat")) << "the archive's script, extracted";

    ASSERT_NO_FATAL_FAILURE(playQuestionAs(second));
    EXPECT_EQ(countIn(second, solved), 1);
    EXPECT_EQ(countIn(first, solved), 1) << "the second user's run is not the first user's";
}

}  // namespace
