/*
 * Reads settings from two layers of cfg.ini and writes them to one. Each read asks the
 * installation's file first and uses that answer as the default for the user's own file, so a key
 * missing there falls through. Writes go to the user's file alone. Numbers pass through
 * leadingInteger, which accepts any text, so a damaged value never stops a read.
 */
#include "ConfigFile.h"

#include "Globals.h"
#include "Profile.h"

#include <cctype>
#include <climits>

// The largest eight-digit number, so until a version is assigned neither variable compares as
// older than an eight-digit one.
int g_nSoftVer = 99999999;
int g_nAUVer = 99999999;

namespace cfg {

std::string path()
{
    return Globals::DataFilePath(kFileName);
}

std::string installedPath()
{
    return Globals::AppFilePath(kFileName);
}

namespace {

// An installed copy's own settings file holds only what this user changed; every other value is the
// installation's. In the one-folder layout the two are one file.
std::string readFrom(const std::string& installedFile, const std::string& ownFile, const char* section,
                     const char* key, const char* defaultText, std::size_t buffer)
{
    // With AutoNext=1 in the installation's file, an own file without the key gives 1 and one with
    // AutoNext=0 gives 0. The default text is returned only when neither file has the key.
    const std::string installed = GetPrivateProfileString(section, key, defaultText, installedFile, buffer);
    if (ownFile == installedFile)
        return installed;
    return GetPrivateProfileString(section, key, installed.c_str(), ownFile, buffer);
}

constexpr const char* kDisplaySection = "Display";
constexpr const char* kScaleKey = "Scale";

}  // namespace

std::string readText(const char* section, const char* key, const char* defaultText, std::size_t buffer)
{
    return readFrom(installedPath(), path(), section, key, defaultText, buffer);
}

int readInt(const char* section, const char* key, const char* defaultText)
{
    return leadingInteger(readText(section, key, defaultText));
}

void writeInt(const char* section, const char* key, int value)
{
    // A failed write is ignored: the options of this run are simply not kept.
    WritePrivateProfileString(section, key, std::to_string(value), path());
}

// Reads as far as the digits go: "12abc" gives 12, "-7" gives -7, and "abc" or an empty text gives
// 0.
int leadingInteger(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        // Checked after each digit, so the value never grows far enough to overflow long long.
        // "3000000000" gives INT_MAX; "-2147483648" also leaves here, with INT_MIN, which is its
        // exact value.
        if (value > INT_MAX)
            return negative ? INT_MIN : INT_MAX;
    }
    return int(negative ? -value : value);
}

}  // namespace cfg

namespace cfg {

LearnerOptions readLearnerOptions()
{
    return LearnerOptions {
        .autoNext = readInt("ExerPlay", "AutoNext", "0"),
        .autoHelp = readInt("ExerPlay", "AutoHelp", "0"),
        .needLogin = readInt("Test", "NeedLogin", "0"),
        .showHelp = readInt("Test", "ShowHelp", "0"),
        .scalePercent = readInt(kDisplaySection, kScaleKey, "0"),
    };
}

// The first four options are written whether they changed or not, so after one save the user's
// file overrides the installation's values for them. The size is written only when it differs from
// what both layers together give now.
void writeLearnerOptions(const LearnerOptions& options)
{
    writeInt("ExerPlay", "AutoNext", options.autoNext);
    writeInt("ExerPlay", "AutoHelp", options.autoHelp);
    writeInt("Test", "NeedLogin", options.needLogin);
    writeInt("Test", "ShowHelp", options.showHelp);
    // A learner who never chose a size keeps the file as it was.
    if (options.scalePercent != readInt(kDisplaySection, kScaleKey, "0"))
        writeInt(kDisplaySection, kScaleKey, options.scalePercent);
}

// Builds both paths from the folder it is given instead of calling path() and installedPath(),
// which rely on folders set up later. An empty data folder means one file serves as both, and
// readFrom then reads it once.
int readScalePercent(const std::string& appFolder)
{
    const std::string installed = appFolder + "/" + kFileName;
    const std::string data = Globals::DataFolderOf(appFolder);
    const std::string own = data.empty() ? installed : data + "/" + kFileName;
    return leadingInteger(readFrom(installed, own, kDisplaySection, kScaleKey, "0", kValueBuffer));
}

}  // namespace cfg
