// Where a copy keeps what it writes: beside the program when run from its build folder, in the user's data
// and cache folders when the package installed it (its marker beside the executable); and the settings an
// installed copy reads, the installation's with the user's own over them.
#include "ConfigFile.h"
#include "Globals.h"
#include "Profile.h"
#include "support/ScopedVariable.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace fs = std::filesystem;
using testsupport::ScopedVariable;

namespace {

class AppFoldersTest : public ::testing::Test {
protected:
    void TearDown() override { Globals::SetApplicationFolder(""); }

    void install() const { m_app.write(Globals::kInstalledMarker, "installed by the package\n"); }

    testsupport::TempFolder m_app { "pelorin-app" };
    testsupport::TempFolder m_home { "pelorin-home" };
};

TEST_F(AppFoldersTest, BuildFolderKeepsEverythingBesideTheProgram)
{
    ScopedVariable home("HOME", m_home.path());
    ASSERT_TRUE(Globals::SetApplicationFolder(m_app.path()));
    EXPECT_FALSE(Globals::IsInstalledCopy());
    EXPECT_EQ(Globals::DataFolder(), m_app.path());
    EXPECT_EQ(Globals::CacheFolder(), m_app.path());
    EXPECT_EQ(Globals::UserContentPath(".home.htm"), Globals::ContentPath(".home.htm"));
    EXPECT_EQ(Globals::PageFolders(), std::vector<std::string> { m_app.path() });
    EXPECT_EQ(m_home.entryCount(), 0u) << "nothing is made in the user's folders";
}

TEST_F(AppFoldersTest, InstalledCopyWritesInTheUsersFolders)
{
    install();
    const std::string home = m_home.path();
    struct Case {
        const char* name;
        std::optional<std::string> dataHome;
        std::optional<std::string> cacheHome;
        std::string data;
        std::string cache;
    };
    const Case cases[] = {
        { "defaults under the home folder", std::nullopt, std::nullopt, home + "/.local/share/pelorin",
          home + "/.cache/pelorin" },
        { "named by the desktop", home + "/data/", home + "/cache", home + "/data/pelorin", home + "/cache/pelorin" },
        { "a relative name is ignored", "data", "", home + "/.local/share/pelorin", home + "/.cache/pelorin" },
    };
    for (const Case& c : cases) {
        ScopedVariable homeVariable("HOME", home);
        ScopedVariable dataVariable("XDG_DATA_HOME", c.dataHome);
        ScopedVariable cacheVariable("XDG_CACHE_HOME", c.cacheHome);
        ASSERT_TRUE(Globals::SetApplicationFolder(m_app.path())) << c.name;
        EXPECT_TRUE(Globals::IsInstalledCopy()) << c.name;
        EXPECT_EQ(g_strAppPath, m_app.path()) << c.name;
        EXPECT_EQ(Globals::DataFolder(), c.data) << c.name;
        EXPECT_EQ(Globals::CacheFolder(), c.cache) << c.name;
        // Made at once: the trace file's folder is needed by the first line the start-up writes.
        EXPECT_TRUE(fs::is_directory(c.data + "/pf_blue")) << c.name;
        EXPECT_TRUE(fs::is_directory(c.cache + "/pf_blue")) << c.name;
        EXPECT_EQ(Globals::DataFilePath("oprecord.mdb"), c.data + "/oprecord.mdb") << c.name;
        EXPECT_EQ(Globals::UserContentPath(".tm.st"), c.data + "/pf_blue/.tm.st") << c.name;
        EXPECT_EQ(Globals::ContentPath("img/prepare.bmp"), m_app.path("pf_blue/img/prepare.bmp")) << c.name;
        EXPECT_EQ(Globals::LogPath().rfind(c.cache + "/pf_blue/", 0), 0u) << c.name;
        EXPECT_EQ(Globals::PageFolders(), (std::vector<std::string> { c.data, m_app.path() })) << c.name;
    }
    EXPECT_EQ(m_app.entryCount(), 1u) << "only the marker lies in the application folder";
}

TEST_F(AppFoldersTest, InstalledCopyWithoutAWritableHomeKeepsThePreviousFolders)
{
    ASSERT_TRUE(Globals::SetApplicationFolder(m_app.path()));
    install();
    // A home that is a file cannot hold folders, even for the superuser the tests may run as.
    ScopedVariable home("HOME", m_home.write("not-a-folder", ""));
    ScopedVariable dataVariable("XDG_DATA_HOME", std::nullopt);
    ScopedVariable cacheVariable("XDG_CACHE_HOME", std::nullopt);
    testsupport::TempFolder other("pelorin-other-app");
    other.write(Globals::kInstalledMarker, "");
    EXPECT_FALSE(Globals::SetApplicationFolder(other.path()));
    EXPECT_EQ(g_strAppPath, m_app.path());
    EXPECT_FALSE(Globals::IsInstalledCopy());
}

// The installation's cfg.ini names the update server and the versions; the user's own file, the only one
// written, keeps the learner's options, which stand before any the installation gives.
TEST_F(AppFoldersTest, InstalledCopyReadsTheInstallationsSettingsUnderTheUsersOwn)
{
    install();
    m_app.write("cfg.ini", "[Version]\r\nSoftVer=20240101\r\n[ExerPlay]\r\nAutoNext=1\r\nAutoHelp=1\r\n");
    ScopedVariable home("HOME", m_home.path());
    ScopedVariable dataVariable("XDG_DATA_HOME", std::nullopt);
    ASSERT_TRUE(Globals::SetApplicationFolder(m_app.path()));
    const std::string installed = m_app.read("cfg.ini");

    EXPECT_EQ(cfg::readInt("Version", "SoftVer", "99999999"), 20240101);
    EXPECT_EQ(cfg::readLearnerOptions().autoNext, 1);
    cfg::writeLearnerOptions({ .autoNext = 0, .autoHelp = 1, .needLogin = 1, .showHelp = 0 });
    const LearnerOptions read = cfg::readLearnerOptions();
    EXPECT_EQ(read.autoNext, 0);
    EXPECT_EQ(read.autoHelp, 1);
    EXPECT_EQ(read.needLogin, 1);
    EXPECT_EQ(cfg::readInt("Version", "SoftVer", "99999999"), 20240101);
    EXPECT_EQ(cfg::readText("Version", "Missing", "fallback"), "fallback");

    EXPECT_EQ(m_app.read("cfg.ini"), installed);
    EXPECT_EQ(cfg::path(), m_home.path(".local/share/pelorin/cfg.ini"));
    EXPECT_EQ(GetPrivateProfileString("ExerPlay", "AutoNext", "missing", cfg::path()), "0");
    EXPECT_EQ(GetPrivateProfileString("Version", "SoftVer", "missing", cfg::path()), "missing");
}

// The size the learner chose is read before the copy sets up its folders (the scale comes before the first
// window), from the same files the other options are: the user's own over the installation's. It is written
// only once chosen, so a learner who never chose one keeps the file as it was.
TEST_F(AppFoldersTest, TheChosenSizeIsKeptWithTheOptionsAndReadBeforeTheFoldersAreSet)
{
    ScopedVariable home("HOME", m_home.path());
    ScopedVariable dataVariable("XDG_DATA_HOME", std::nullopt);
    ASSERT_TRUE(Globals::SetApplicationFolder(m_app.path()));
    m_app.write("cfg.ini", "[ExerPlay]\r\nAutoNext=1\r\n");
    cfg::writeLearnerOptions({ .autoNext = 1 });
    EXPECT_EQ(m_app.read("cfg.ini").find("Display"), std::string::npos) << "no size chosen, none written";
    cfg::writeLearnerOptions({ .autoNext = 1, .scalePercent = 175 });
    EXPECT_EQ(cfg::readLearnerOptions().scalePercent, 175);
    Globals::SetApplicationFolder("");
    EXPECT_EQ(cfg::readScalePercent(m_app.path()), 175);

    install();
    m_app.write("cfg.ini", "[Display]\r\nScale=125\r\n");
    EXPECT_EQ(cfg::readScalePercent(m_app.path()), 125) << "the installation's, while the user has none";
    ASSERT_TRUE(Globals::SetApplicationFolder(m_app.path()));
    cfg::writeLearnerOptions({ .scalePercent = 150 });
    Globals::SetApplicationFolder("");
    EXPECT_EQ(cfg::readScalePercent(m_app.path()), 150) << "the user's own";
    EXPECT_EQ(m_app.read("cfg.ini"), "[Display]\r\nScale=125\r\n");
}

}  // namespace
