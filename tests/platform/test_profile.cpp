/*
 * Checks reading and writing of INI files through the functions named after the Windows profile
 * API, and through ProfileSection, which reads a section once and must answer each key alike. Most
 * tests start from the same GBK sample, written anew for each test, and pass names and values as
 * UTF-8. Write tests compare the whole file byte for byte, so a change to any other line, line end
 * or comment fails them.
 */
#include "Profile.h"

#include "Gbk.h"
#include "FileSizeLimit.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using filetest::FileSizeLimit;
using testsupport::TempFolder;

// GBK on disk, CR LF line ends, a comment, blanks, quotes, a duplicate key and a line without '='. The last
// section's name ends in the byte ']' and its keys differ only in a trail byte that is 'A' or 'a'.
const std::string kSample = gbk::fromUtf8(
    "; installed versions\r\n"
    "[Version]\r\n"
    "  SoftVer = 20120101 \r\n"
    "Name=\"quoted value\"\r\n"
    "Single='x'\r\n"
    "Mixed=\"abc'\r\n"
    "NoEquals line\r\n"
    "softver=second\r\n"
    "\r\n"
    "[ExerPlay]\r\n"
    "AutoNext=12abc\r\n"
    "AutoHelp=abc\r\n"
    "Neg=-7\r\n"
    "Empty=\r\n"
    "标题=打开题库oprecord.mdb失败\r\n"
    "\r\n"
    "; the last section\r\n"
    "[Home]\r\n"
    "Mini=1\r\n"
    "[癩]\r\n"
    "癆=upper\r\n"
    "癮=lower\r\n");

class ProfileTest : public ::testing::Test {
protected:
    // The folder must be declared before ini, whose initialiser writes into it.
    TempFolder folder;
    std::string ini = folder.write("cfg.ini", kSample);
};

TEST_F(ProfileTest, ReadsStringsAsTheClassicApi)
{
    struct Case {
        const char* section;
        const char* key;
        const char* expected;
    };
    // The last two rows need comparison by whole characters. Folding case byte by byte would make
    // 癆 and 癮 the same key, and the first one found would answer "upper" for both; a byte search
    // for ']' would cut the section's name short.
    const Case cases[] = {
        {"version", "SOFTVER", "20120101"},       // names without case, blanks trimmed, first key wins
        {"Version", "Name", "quoted value"},
        {"Version", "Single", "x"},
        {"Version", "Mixed", "\"abc'"},           // quotes that do not match stay
        {"Version", "NoEquals line", "default"},  // a line without '=' is no key
        {"Version", "AutoNext", "default"},       // key of another section
        {"Version", "Missing", "default"},
        {"Nowhere", "SoftVer", "default"},
        {"ExerPlay", "Empty", ""},
        {"ExerPlay", "标题", "打开题库oprecord.mdb失败"},
        {"home", "mini", "1"},
        {"癩", "癮", "lower"},
        {"癩", "癆", "upper"},
    };
    // A section read once answers every key as the single reads do.
    for (const Case& c : cases) {
        EXPECT_EQ(GetPrivateProfileString(c.section, c.key, "default", ini), c.expected) << c.section << "/" << c.key;
        EXPECT_EQ(ProfileSection(c.section, ini).GetString(c.key, "default"), c.expected)
            << "read once: " << c.section << "/" << c.key;
    }
}

// Reading stops at the first character that is no digit, so "12abc" gives 12. A value without
// leading digits, "abc", gives 0 and not the default, whereas an empty value or a missing key
// gives the default 99.
TEST_F(ProfileTest, ReadsLeadingIntegers)
{
    struct Case {
        const char* key;
        int expected;
    };
    const Case cases[] = {
        {"AutoNext", 12}, {"AutoHelp", 0}, {"Neg", -7}, {"Empty", 99}, {"Missing", 99},
    };
    const ProfileSection section("ExerPlay", ini);
    for (const Case& c : cases) {
        EXPECT_EQ(GetPrivateProfileInt("ExerPlay", c.key, 99, ini), c.expected) << c.key;
        EXPECT_EQ(section.GetInt(c.key, 99), c.expected) << "read once: " << c.key;
    }
    EXPECT_EQ(GetPrivateProfileInt("Version", "SoftVer", 99999999, ini), 20120101);
}

// The size counts bytes in GBK and includes the terminating one, so 6 leaves room for 5: "quote",
// or two characters of two bytes each. A size of 4 leaves 3 bytes, which hold only one such
// character. "quoted value" has 12 bytes and just fits 13, and 0 means no limit.
TEST_F(ProfileTest, LongValuesAreCutToTheBuffer)
{
    struct Case {
        const char* section;
        const char* key;
        std::size_t bufferSize;
        const char* expected;
    };
    const Case cases[] = {
        {"Version", "Name", 6, "quote"},
        {"Version", "Name", 0, "quoted value"},
        {"Version", "Name", 13, "quoted value"},
        {"ExerPlay", "标题", 6, "打开"},  // two bytes a character in the file
        {"ExerPlay", "标题", 4, "打"},    // never half a character
        {"ExerPlay", "Missing", 4, "def"},  // the default is cut like a value
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetPrivateProfileString(c.section, c.key, "default", ini, c.bufferSize), c.expected)
            << c.key << " " << c.bufferSize;
        EXPECT_EQ(ProfileSection(c.section, ini).GetString(c.key, "default", c.bufferSize), c.expected)
            << "read once: " << c.key << " " << c.bufferSize;
    }
}

TEST_F(ProfileTest, MissingOrUnreadableFileGivesDefaults)
{
    std::string garbledBytes = "\xFF";
    // The NUL is added as a single char because appending it within a literal would stop there.
    garbledBytes += '\0';
    garbledBytes += "[\x81]\r=\n\x80[Version\nSoftVer";  // ']' here is the trail byte of a GBK character
    const std::string garbled = folder.write("garbled.ini", garbledBytes);
    // A file claiming a terabyte is refused by its size, before anything is read.
    const std::string huge = folder.write("huge.ini", "[Version]\r\nSoftVer=1\r\n");
    // The file still begins with a valid SoftVer=1, so getting the default shows that it was
    // refused and not merely that the key was missing.
    std::filesystem::resize_file(huge, std::uintmax_t(1) << 40);
    for (const std::string& path : {folder.path("none.ini"), folder.path(), garbled, huge}) {
        EXPECT_EQ(GetPrivateProfileString("Version", "SoftVer", "99999999", path), "99999999") << path;
        EXPECT_EQ(GetPrivateProfileInt("Version", "SoftVer", 7, path), 7) << path;
    }
}

TEST_F(ProfileTest, PathMayUseBackslashesAndOtherCase)
{
    EXPECT_EQ(GetPrivateProfileString("Home", "Mini", "", folder.path() + "\\CFG.INI"), "1");
    EXPECT_TRUE(WritePrivateProfileString("Home", "Mini", "0", folder.path() + "\\Cfg.Ini"));
    // A second entry would mean that the write had created Cfg.Ini beside cfg.ini instead of
    // finding the existing file.
    EXPECT_EQ(folder.entryCount(), 1u);
    EXPECT_EQ(GetPrivateProfileInt("Home", "Mini", 5, ini), 0);
}

TEST_F(ProfileTest, WritesChangeOnlyTheirLine)
{
    // Replaces the first occurrence only. The text searched for must be present, or replace throws
    // std::out_of_range.
    auto replaced = [](std::string text, const std::string& from, const std::string& to) {
        return text.replace(text.find(from), from.size(), to);
    };
    struct Case {
        const char* name;
        const char* section;
        const char* key;
        const char* value;
        std::string expected;
    };
    // An update drops the blanks around '=' and after the value but keeps the indent and the key's
    // spelling, and it leaves the later duplicate softver=second alone. A new key goes before the
    // blank line that ends its section, not after it.
    const Case cases[] = {
        {"key updated in place, keeping its spelling", "VERSION", "softver", "1", replaced(kSample, "  SoftVer = 20120101 ", "  SoftVer=1")},
        {"new key after the section's last key", "exerplay", "AutoBack", "0",
         replaced(kSample, gbk::fromUtf8("失败\r\n"), gbk::fromUtf8("失败\r\nAutoBack=0\r\n"))},
        {"new section at the end", "Test", "NeedLogin", "1", kSample + "[Test]\r\nNeedLogin=1\r\n"},
        {"GBK value", "Home", "Mini", "宋体", replaced(kSample, "Mini=1", "Mini=\xCB\xCE\xCC\xE5")},
    };
    for (const Case& c : cases) {
        // Each case starts from the untouched sample, so the expected text holds one change only.
        folder.write("cfg.ini", kSample);
        EXPECT_TRUE(WritePrivateProfileString(c.section, c.key, c.value, ini)) << c.name;
        EXPECT_EQ(folder.read("cfg.ini"), c.expected) << c.name;
        EXPECT_EQ(GetPrivateProfileString(c.section, c.key, "", ini), c.value) << c.name;
    }
}

TEST_F(ProfileTest, NullValueDeletesTheKey)
{
    EXPECT_TRUE(WritePrivateProfileString("ExerPlay", "neg", nullptr, ini));
    std::string expected = kSample;
    // The whole line goes, its CR LF included: "Neg=-7\r\n" is 8 bytes.
    expected.erase(expected.find("Neg=-7\r\n"), 8);
    EXPECT_EQ(folder.read("cfg.ini"), expected);
    // Deleting a key that is already gone succeeds and changes nothing.
    EXPECT_TRUE(WritePrivateProfileString("ExerPlay", "Neg", nullptr, ini));
    EXPECT_EQ(folder.read("cfg.ini"), expected);
}

TEST_F(ProfileTest, MissingFileIsCreatedWithSectionsAndKeys)
{
    const std::string path = folder.path("new.ini");
    // The first write creates the file; the later ones must find the section already there and add
    // to it, or open a new one at the end.
    for (auto [section, key] : {std::pair {"ExerPlay", "AutoNext"}, {"ExerPlay", "AutoHelp"},
                                {"Test", "NeedLogin"}, {"Test", "ShowHelp"}})
        ASSERT_TRUE(WritePrivateProfileString(section, key, "0", path));
    EXPECT_EQ(folder.read("new.ini"), "[ExerPlay]\r\nAutoNext=0\r\nAutoHelp=0\r\n[Test]\r\nNeedLogin=0\r\nShowHelp=0\r\n");
}

TEST_F(ProfileTest, LineFeedFileKeepsItsLinesAndGetsCrLfOnlyForNewOnes)
{
    // The last line has no line end. Adding w after it must first close it with CR LF, or the two
    // keys would run together as "y=2w=4".
    folder.write("lf.ini", "[A]\nx=1\n[B]\ny=2");
    const std::string path = folder.path("lf.ini");
    EXPECT_EQ(GetPrivateProfileString("B", "y", "", path), "2");
    ASSERT_TRUE(WritePrivateProfileString("A", "z", "3", path));
    ASSERT_TRUE(WritePrivateProfileString("B", "w", "4", path));
    EXPECT_EQ(folder.read("lf.ini"), "[A]\nx=1\nz=3\r\n[B]\ny=2\r\nw=4\r\n");
}

TEST_F(ProfileTest, RefusedWritesLeaveTheFileAsItWas)
{
    struct Case {
        const char* name;
        const char* section;
        const char* key;
        const char* value;
    };
    // None of these could be read back as given: a line break would spill the value into further
    // lines, and '=' or ']' would end the name early. A key of blanks counts as empty because
    // names are trimmed.
    const Case cases[] = {
        {"line break in the value", "Home", "Mini", "1\r\n[Version]\r\nSoftVer=0"},
        {"'=' in the key", "Home", "a=b", "1"},
        {"']' in the section", "Ho]me", "Mini", "1"},
        {"empty key", "Home", " ", "1"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(WritePrivateProfileString(c.section, c.key, c.value, ini)) << c.name;
        EXPECT_EQ(folder.read("cfg.ini"), kSample) << c.name;
    }
}

TEST_F(ProfileTest, FailedWriteLeavesTheOldFile)
{
    {
        // The limit lies 4 bytes above the sample's size, while the new line "Contact=" with 100
        // characters and CR LF needs 110 more, so the full text cannot be written.
        FileSizeLimit limit(kSample.size() + 4);
        EXPECT_FALSE(WritePrivateProfileString("Version", "Contact", std::string(100, 'x'), ini));
    }
    EXPECT_EQ(folder.read("cfg.ini"), kSample);
    EXPECT_EQ(folder.entryCount(), 1u);  // no temporary file left behind
    // The missing folder is not created for the file.
    EXPECT_FALSE(WritePrivateProfileString("Home", "Mini", "0", folder.path("no-such-folder/cfg.ini")));
}

}  // namespace
