// The installation's contact data file "contact.dat": the profile text of content/install/contact.ini,
// enciphered with the key this build was made with, as an installation ships it.
#include "ContactFile.h"
#include "CourseStep.h"

#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;

bool writeContactData(const coursegen::Options& options, std::string& error)
{
    const fs::path source = options.content / "install" / "contact.ini";
    std::ifstream in(source, std::ios::binary);
    if (!in) {
        error = "cannot read " + source.string();
        return false;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string cipher = contact::EncipherContactText(text, contact::BuildKey());
    const fs::path target = options.out / "contact.dat";
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out << cipher;
    if (!out) {
        error = "cannot write " + target.string();
        return false;
    }
    return true;
}

COURSEGEN_STEP(90, "contact data file", writeContactData);

}  // namespace
