#pragma once
// cfg.ini: installed versions, product folder, contact line and the learner's options, read and written
// through the private-profile functions. The installation's file lies in the application folder; what the
// program writes goes to the one in the data folder (the same file unless the copy is installed), whose
// values stand before the installation's.
#include <cstddef>
#include <string>

extern int g_nSoftVer;  // installed program version, 8 digits
extern int g_nAUVer;    // installed updater version, 8 digits

namespace cfg {

constexpr std::size_t kValueBuffer = 64;
constexpr std::size_t kContactBuffer = 1024;

constexpr const char* kFileName = "cfg.ini";

std::string path();            // the file the program writes
std::string installedPath();   // the installation's file
// The value as text, cut to what the reader's buffer holds.
std::string readText(const char* section, const char* key, const char* defaultText,
                     std::size_t buffer = kValueBuffer);
// The leading decimal integer of the value text (0 when it has none), as every numeric key is read.
int readInt(const char* section, const char* key, const char* defaultText);
void writeInt(const char* section, const char* key, int value);

int leadingInteger(const std::string& text);

}  // namespace cfg

// The learner's options that survive from run to run, in the order the close handler writes them.
struct LearnerOptions {
    int autoNext { 0 };
    int autoHelp { 0 };
    int needLogin { 0 };
    int showHelp { 0 };
    int scalePercent { 0 };  // the size the learner chose for the program, 100 to 200; 0: the screen's
};

namespace cfg {
LearnerOptions readLearnerOptions();
void writeLearnerOptions(const LearnerOptions& options);
// The learner's chosen size as a copy in `appFolder` keeps it, read before that copy has set up its folders.
int readScalePercent(const std::string& appFolder);
}  // namespace cfg
