// The contact line of the home page: AES-128 against the FIPS-197 known answer, the decipherment of
// "contact.dat" into "contact.ini", and which text the home page gets in each case.
#include "Aes.h"
#include "ContactFile.h"
#include "Gbk.h"
#include "Profile.h"
#include "support/CourseFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string fromHex(const std::string& hex)
{
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += char(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

const std::uint8_t* u8(const std::string& s)
{
    return reinterpret_cast<const std::uint8_t*>(s.data());
}

TEST(Aes, Fips197AppendixC1DecryptsAndEncrypts)
{
    const std::string key = fromHex("000102030405060708090a0b0c0d0e0f");
    const std::string plain = fromHex("00112233445566778899aabbccddeeff");
    const std::string cipher = fromHex("69c4e0d86a7b0430d8cdb78070b4c55a");
    AesContext context;
    AesSetKey(context, 16, u8(key));
    EXPECT_EQ(context.Nr, 10);
    std::string out(16, '\0');
    AesDecryptBlock(context, u8(cipher), reinterpret_cast<std::uint8_t*>(out.data()));
    EXPECT_EQ(out, plain);
    EXPECT_EQ(AesEncryptBytes(context, plain), cipher);
}

TEST(Aes, DecryptFileTakesWholeBlocksAndReportsARest)
{
    testsupport::TempFolder folder;
    AesContext context;
    const std::string key = "0123456789abcdef";
    AesSetKey(context, 16, u8(key));
    const std::string plain = "sixteen bytes!!!another sixteen.";
    const std::string cipher = AesEncryptBytes(context, plain);
    struct Case {
        std::string data;
        int result;
        std::string expected;
    };
    const Case cases[] = {
        { cipher, 1, plain },
        { "", 1, "" },
        { cipher.substr(0, 16) + "1234", 0, plain.substr(0, 16) },   // 20 bytes: the last 4 are dropped
    };
    for (const Case& c : cases) {
        const std::string source = folder.write("contact.dat", c.data);
        EXPECT_EQ(AesDecryptFile(source, folder.path("plain"), context), c.result) << c.data.size();
        EXPECT_EQ(folder.read("plain"), c.expected) << c.data.size();
    }
    EXPECT_EQ(AesDecryptFile(folder.path("missing"), folder.path("plain2"), context), 0);
    EXPECT_FALSE(folder.exists("plain2"));
}

class ContactText : public ::testing::Test {
protected:
    void writeData(const std::string& bytes) { testsupport::CourseFolder::writeBytes(m_course.root() / "contact.dat", bytes); }
    void writeConfig(const std::string& contactLine)
    {
        WritePrivateProfileString("Version", "Contact", contactLine, (m_course.root() / "cfg.ini").string());
    }
    std::string plainFile() const { return testsupport::CourseFolder::readBytes(m_course.content("contact.ini")); }
    bool plainExists() const { return std::filesystem::exists(m_course.content("contact.ini")); }
    static std::string enciphered(const std::string& contact, const std::string& key = contact::BuildKey())
    {
        return contact::EncipherContactText("[Version]\r\nContact=" + contact + "\r\n", key);
    }

    testsupport::CourseFolder m_course { "pelorin-contact" };
};

TEST_F(ContactText, WithoutDataFileFromConfigurationOrBuiltIn)
{
    EXPECT_EQ(contact::ContactText(), contact::kBuiltInContact);
    // A plain file left in the content folder is not read without the data file.
    testsupport::CourseFolder::writeGbkLines(m_course.content("contact.ini"), { "[Version]", "Contact=old" });
    writeConfig("电话：010-1 <a href=\"#\">网站</a>");
    EXPECT_EQ(contact::ContactText(), "电话：010-1 <a href=\"#\">网站</a>");
}

TEST_F(ContactText, DataFileIsDecipheredOnceAndThenReadFromThePlainFile)
{
    writeConfig("from cfg");
    writeData(enciphered("客服电话：400-000-0000"));
    EXPECT_EQ(contact::ContactText(), "客服电话：400-000-0000");
    EXPECT_TRUE(plainExists());
    // A new data file has no effect while the plain file exists.
    writeData(enciphered("another"));
    EXPECT_EQ(contact::ContactText(), "客服电话：400-000-0000");
}

TEST_F(ContactText, TheKeyIsASettingOfTheInstallation)
{
    const std::string key = "InstallationKey!";
    writeData(enciphered("with the installation's key", key));
    EXPECT_EQ(contact::ContactText(), contact::kBuiltInSlogan);   // the build's key cannot read it
    WritePrivateProfileString("Contact", "Key", key, (m_course.root() / "cfg.ini").string());
    EXPECT_EQ(contact::CipherKey(), key);
    EXPECT_EQ(contact::ContactText(), "with the installation's key");
    // A key of another length is not a key: the build's key applies.
    WritePrivateProfileString("Contact", "Key", "short", (m_course.root() / "cfg.ini").string());
    EXPECT_EQ(contact::CipherKey(), contact::BuildKey());
}

// A damaged, truncated, empty or foreign data file never leaves a plain file behind, so the slogan shows and
// a repaired data file is deciphered on the next home page; a good plain file is never replaced.
TEST_F(ContactText, DamagedDataFileLeavesNoPlainFileAndIsTriedAgain)
{
    const std::string good = enciphered("good contact");
    const std::string damaged[] = {
        "",
        good.substr(0, 20),
        good.substr(0, good.size() - 3),
        enciphered("wrong key", "AnotherKey123456"),
        std::string(48, 'x'),
    };
    for (const std::string& data : damaged) {
        writeData(data);
        EXPECT_EQ(contact::ContactText(), contact::kBuiltInSlogan) << data.size();
        EXPECT_FALSE(plainExists()) << data.size();
        EXPECT_TRUE(std::filesystem::is_empty(m_course.root() / "pf_blue")) << "no partial file stays";
    }
    writeData(good);
    EXPECT_EQ(contact::ContactText(), "good contact");
}

TEST_F(ContactText, FailedDecipherNeverReplacesAGoodPlainFile)
{
    writeData(enciphered("good contact"));
    ASSERT_EQ(contact::ContactText(), "good contact");
    const std::string before = plainFile();
    EXPECT_FALSE(contact::DecipherContactFile((m_course.root() / "contact.dat").string() + "x",
                                              m_course.content("contact.ini").string(), contact::BuildKey()));
    writeData("damaged");
    EXPECT_FALSE(contact::DecipherContactFile((m_course.root() / "contact.dat").string(),
                                              m_course.content("contact.ini").string(), contact::BuildKey()));
    EXPECT_EQ(plainFile(), before);
}

TEST(ContactSample, TheCourseBuildShipsADataFileTheBuildKeyReads)
{
    testsupport::CourseFolder course("pelorin-contact-sample");
    course.copyFromBuild("contact.dat");
    EXPECT_NE(contact::ContactText().find("support@pelorin.example"), std::string::npos);
}

}  // namespace
