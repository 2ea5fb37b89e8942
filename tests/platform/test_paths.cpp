/*
 * Runs the path and file helpers against real files, with a new temporary folder in each test that
 * needs one, so no test depends on another's files. Failure is reported through the return value,
 * and the tests then check what must have survived it: the caller's buffer after a refused read,
 * the old file after a failed write or copy. Counting the folder's entries shows whether a
 * temporary file was left behind.
 */
#include "Paths.h"

#include "FileSizeLimit.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <sys/stat.h>

namespace {

using filetest::FileSizeLimit;
using testsupport::TempFolder;

// A path may mix both separators; slashes already there stay, and so does the drive letter.
TEST(Paths, BackslashesBecomeSlashes)
{
    EXPECT_EQ(paths::toNativeSeparators("C:\\app\\dat\\tmdb/0000.dat"), "C:/app/dat/tmdb/0000.dat");
}

TEST(Paths, ResolveFindsTheNameOnDiskWithoutRegardToCase)
{
    TempFolder folder;
    folder.write("Dat/TmDb/0000.DAT", "x");
    folder.write("pf_blue/题库/Img.PNG", "x");
    // The two names in Dup differ only in case, so this test needs a file system that tells them
    // apart. In byte order 'A' (0x41) comes before 'a' (0x61), which makes Abc the first match for
    // "dup/abc".
    folder.write("Dup/aBC", "x");
    folder.write("Dup/Abc", "x");
    struct Case {
        const char* name;
        std::string asked;
        std::string expected;
    };
    const Case cases[] = {
        {"every component in other case", "dat/tmdb/0000.dat", "Dat/TmDb/0000.DAT"},
        {"non-ASCII folder, other case after it", "PF_BLUE/题库/img.png", "pf_blue/题库/Img.PNG"},
        {"exact name wins over an earlier match", "Dup/aBC", "Dup/aBC"},
        {"first match in byte order", "dup/abc", "Dup/Abc"},
        {"folder asked with a trailing slash", "dat/TMDB/", "Dat/TmDb/"},
        {"no match: unchanged", "dat/tmdb/0001.dat", "dat/tmdb/0001.dat"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(paths::resolvePath(folder.path(c.asked)), folder.path(c.expected)) << c.name;
    EXPECT_EQ(paths::resolvePath(""), "");
}

TEST(Paths, ExistenceTellsFilesFromFolders)
{
    TempFolder folder;
    const std::string file = folder.write("a/file.txt", "x");
    struct Case {
        std::string path;
        bool isFile;
        bool isFolder;
    };
    const Case cases[] = {
        {file, true, false}, {folder.path("a"), false, true}, {folder.path("missing"), false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(paths::fileExists(c.path), c.isFile) << c.path;
        EXPECT_EQ(paths::directoryExists(c.path), c.isFolder) << c.path;
    }
}

TEST(Paths, ReadWholeFileKeepsEveryByte)
{
    TempFolder folder;
    // The length is given because the bytes hold a NUL, at which a plain literal would end. The
    // literal is split before "b" because b is a hex digit and would be read as part of the \xFF
    // escape.
    const std::string bytes("a\0\r\n\xFF" "b", 6);
    std::string read;
    ASSERT_TRUE(paths::readWholeFile(folder.write("bin", bytes), read));
    EXPECT_EQ(read, bytes);

    // A missing file and a folder both fail, and the caller's string must keep its old content.
    for (const std::string& unreadable : {folder.path("missing"), folder.path()}) {
        std::string untouched = "old";
        EXPECT_FALSE(paths::readWholeFile(unreadable, untouched)) << unreadable;
        EXPECT_EQ(untouched, "old");
    }
}

TEST(Paths, ReadWholeFileRefusesAFileLargerThanTheCapBeforeReadingIt)
{
    TempFolder folder;
    const std::string small = folder.write("small", std::string(100, 'x'));
    // A sparse file of a terabyte: reading it, or taking memory for it, would never end well.
    const std::string huge = folder.write("huge", "");
    std::filesystem::resize_file(huge, std::uintmax_t(1) << 40);
    struct Case {
        std::string path;
        std::size_t cap;
        bool read;
    } const cases[] = {
        {small, 100, true},
        {small, 99, false},
        {huge, 16u << 20, false},
    };
    for (const Case& c : cases) {
        std::string bytes = "old";
        EXPECT_EQ(paths::readWholeFile(c.path, bytes, c.cap), c.read) << c.path << " " << c.cap;
        EXPECT_EQ(bytes, c.read ? std::string(100, 'x') : "old") << c.path << " " << c.cap;
    }
}

TEST(Paths, AtomicWriteReplacesTheFileAndKeepsItsMode)
{
    TempFolder folder;
    const std::string path = folder.write("cfg.ini", "old");
    ::chmod(path.c_str(), 0640);
    // The write must carry the mode over to the new content; 0640 differs from the usual default
    // of 0644, so a file made afresh with default permissions would show.
    ASSERT_TRUE(paths::writeFileAtomically(path, "new content"));
    EXPECT_EQ(folder.read("cfg.ini"), "new content");
    struct stat st {};
    ::stat(path.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(folder.entryCount(), 1u);
}

TEST(Paths, FailedAtomicWriteLeavesTheOldFile)
{
    TempFolder folder;
    const std::string path = folder.write("cfg.ini", "old");
    {
        // The inner block ends the limit's lifetime before the checks below and the further
        // writes.
        FileSizeLimit limit(16);
        EXPECT_FALSE(paths::writeFileAtomically(path, std::string(1000, 'x')));
    }
    EXPECT_EQ(folder.read("cfg.ini"), "old");
    EXPECT_EQ(folder.entryCount(), 1u);

    // A missing parent folder is not created, and a folder is not replaced by a file.
    EXPECT_FALSE(paths::writeFileAtomically(folder.path("missing/cfg.ini"), "x"));
    EXPECT_FALSE(paths::writeFileAtomically(folder.path(), "x"));
}

TEST(Paths, CopyNeverOverwrites)
{
    TempFolder folder;
    const std::string templ = folder.write("dat/tmdb/0001.dat", "template");
    const std::string target = folder.path("oprecord.mdb");
    ASSERT_TRUE(paths::copyFileNoOverwrite(templ, target));
    EXPECT_EQ(folder.read("oprecord.mdb"), "template");

    // The target now differs from the template, so a copy that overwrote it would be seen in the
    // content as well as in the result.
    folder.write("oprecord.mdb", "learner's records");
    EXPECT_FALSE(paths::copyFileNoOverwrite(templ, target));
    EXPECT_EQ(folder.read("oprecord.mdb"), "learner's records");

    EXPECT_FALSE(paths::copyFileNoOverwrite(folder.path("missing"), folder.path("copy")));
    EXPECT_FALSE(paths::fileExists(folder.path("copy")));
    EXPECT_EQ(folder.entryCount(), 2u);  // dat and oprecord.mdb: no temporary file left
}

TEST(Paths, ExecutableFolderHoldsThisTest)
{
    // The name of the test program is fixed here, so renaming the build target breaks this test.
    const std::string folder = paths::executableFolder();
    EXPECT_TRUE(paths::fileExists(folder + "/tests_platform"));
}

}  // namespace
