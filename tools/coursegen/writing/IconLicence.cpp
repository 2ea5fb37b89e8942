// The office icon set's notice and licence, copied beside the course whose pictures show its icons: the
// set is under the Mozilla Public License 2.0, which asks that both go with every copy of what uses it.
#include "CourseStep.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;

bool copyIconLicence(const coursegen::Options& options, std::string& error)
{
    const fs::path folder = options.out / "licences";
    std::error_code ec;
    fs::create_directories(folder, ec);
    const std::pair<const char*, const char*> files[] {
        {PELORIN_ICON_NOTICE, "office-icons-notice.txt"},
        {PELORIN_ICON_LICENCE, "office-icons-MPL-2.0.txt"},
    };
    for (const auto& [from, to] : files) {
        if (ec || !fs::copy_file(from, folder / to, fs::copy_options::overwrite_existing, ec)) {
            error = std::string("cannot copy ") + from + " to " + (folder / to).string() +
                    (ec ? ": " + ec.message() : std::string());
            return false;
        }
    }
    return true;
}

COURSEGEN_STEP(62, "office icon licence", copyIconLicence);

}  // namespace
