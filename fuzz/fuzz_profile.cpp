// The private-profile reader on arbitrary files, and its writer on them: a key written can be read back,
// and a reader of the whole section agrees with the reader of one key.
#include "FuzzSupport.h"

#include "Gbk.h"
#include "Profile.h"

#include <cstdlib>
#include <string>

PELORIN_FUZZ_INITIALIZE_QT

namespace {

// Names the seeds use; the fuzzer finds its own through the comparisons it watches.
constexpr std::string_view kSections[] = { "Course", "Contact", "Setting" };
constexpr std::string_view kKeys[] = { "backG_1", "Key", "Name", "focus_1" };

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::string path = fuzzsupport::appFolder() + "/pf_blue/fuzz.ini";
    fuzzsupport::writeFile(path, fuzzsupport::bytesOf(data, size));

    for (std::string_view section : kSections) {
        const ProfileSection whole(section, path);
        for (std::string_view key : kKeys) {
            const std::string one = GetPrivateProfileString(section, key, "-", path);
            if (whole.GetString(key, "-") != one)
                std::abort();
            // The buffer counts bytes of the file's encoding.
            if (gbk::fromUtf8(GetPrivateProfileString(section, key, "-", path, 8)).size() > 7)
                std::abort();
            GetPrivateProfileInt(section, key, 0, path);
        }
    }
    if (WritePrivateProfileString("Course", "focus_1", "<(255,0,0)a,4,1,2,3,4>", path) &&
        GetPrivateProfileString("Course", "focus_1", "-", path) != "<(255,0,0)a,4,1,2,3,4>")
        std::abort();
    return 0;
}
