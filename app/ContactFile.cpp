/*
 * Supplies the home page's contact line and handles the enciphered file it may come from.
 * ContactText looks for the data file, has DecipherContactFile turn it into a plain profile once,
 * and reads the line from there on later calls. CipherKey chooses the key, and prepareContext
 * brings it to 16 bytes for both directions.
 */
#include "ContactFile.h"

#include "Aes.h"
#include "ConfigFile.h"
#include "Gbk.h"
#include "Globals.h"
#include "Paths.h"
#include "Profile.h"

#include <cstdio>
#include <filesystem>

#ifndef PELORIN_CONTACT_KEY
#error "the build gives the contact file's cipher key (PELORIN_CONTACT_KEY)"
#endif

namespace contact {

namespace {

constexpr const char* kDataFile = "contact.dat";
constexpr const char* kPlainFile = "contact.ini";
// A value no contact profile holds: tells "no Contact key" apart from any real text.
constexpr const char* kAbsent = "\x01";

// Accepts 0x20 to 0x7e only, where one byte is one character, so the length test in CipherKey
// counts characters too.
bool singleByteText(const std::string& text)
{
    for (unsigned char c : text)
        if (c < 0x20 || c > 0x7e)
            return false;
    return true;
}

void prepareContext(AesContext& context, const std::string& key)
{
    std::uint8_t bytes[kKeyLength] {};
    // A shorter key is filled up with zero bytes and a longer one cut at 16.
    for (std::size_t i = 0; i < kKeyLength && i < key.size(); ++i)
        bytes[i] = std::uint8_t(key[i]);
    AesSetKey(context, kKeyLength, bytes);
}

bool hasContactEntry(const std::string& profile)
{
    return GetPrivateProfileString("Version", "Contact", kAbsent, profile, cfg::kContactBuffer) != kAbsent;
}

}  // namespace

std::string BuildKey()
{
    return PELORIN_CONTACT_KEY;
}

std::string CipherKey()
{
    // The default read buffer is longer than a key, so a value of 20 characters arrives with more
    // than 16 and is refused instead of being cut to a fitting length.
    const std::string configured = cfg::readText("Contact", "Key", "");
    if (configured.size() == kKeyLength && singleByteText(configured))
        return configured;
    return BuildKey();
}

bool DecipherContactFile(const std::string& source, const std::string& target, const std::string& key)
{
    const std::filesystem::path targetPath(target);
    // "contact.ini" becomes ".contact.ini.part" in the same folder, which lets the rename below
    // replace the target without copying between volumes.
    const std::string partial = (targetPath.parent_path() / ("." + targetPath.filename().string() + ".part")).string();
    AesContext context;
    prepareContext(context, key);
    const bool whole = AesDecryptFile(source, partial, context) == 1;
    std::error_code ec;
    // Deciphering with a wrong key reports no error, it just yields other bytes; looking for the
    // Contact key is what detects it.
    if (!whole || !hasContactEntry(partial)) {
        std::filesystem::remove(partial, ec);
        return false;
    }
    std::filesystem::rename(partial, target, ec);
    if (ec) {
        std::filesystem::remove(partial, ec);
        return false;
    }
    return true;
}

std::string EncipherContactText(const std::string& profileText, const std::string& key)
{
    std::string plain = gbk::fromUtf8(profileText);
    // Filled up after the conversion, because GBK and UTF-8 lengths differ and the cipher needs
    // whole blocks of the bytes it gets: 21 bytes receive 11 blanks, 32 receive none.
    while (plain.size() % 16 != 0)
        plain += ' ';
    AesContext context;
    prepareContext(context, key);
    return AesEncryptBytes(context, plain);
}

std::string ContactText()
{
    std::string text = cfg::readText("Version", "Contact", kBuiltInContact, cfg::kContactBuffer);
    const std::string data = paths::resolvePath(Globals::AppFilePath(kDataFile));
    // Without the data file the line from cfg.ini is used; with it, that line is dropped even when
    // deciphering fails.
    if (!paths::fileExists(data))
        return text;
    const std::string plain = Globals::UserContentPath(kPlainFile);
    // Once deciphered the plain file stays and is used as it is; a failed decipherment leaves none, so the
    // next home page tries again.
    if (!paths::fileExists(paths::resolvePath(plain)))
        DecipherContactFile(data, plain, CipherKey());
    // After a failed decipherment there is no plain file to read, so the built-in slogan is shown.
    return GetPrivateProfileString("Version", "Contact", kBuiltInSlogan, plain, cfg::kContactBuffer);
}

}  // namespace contact
