// Collects the shared pictures the steps add and writes them, folder by folder, as the shared archives.
#include "SharedArchives.h"

#include "ArchiveWriter.h"
#include "CourseStep.h"
#include "DrawingScale.h"

#include <algorithm>
#include <filesystem>
#include <map>

namespace coursegen {

namespace {

std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : char(c); });
    return text;
}

constexpr int kQuality = 92;

// folder (lower case) -> file name (lower case) -> the picture encoded, in name order so the archives are
// reproducible. Kept encoded: the pictures of a dense run hold four times the pixels.
std::map<std::string, std::map<std::string, QByteArray>>& collected()
{
    static std::map<std::string, std::map<std::string, QByteArray>> pictures;
    return pictures;
}

bool writeSharedArchives(const Options& options, std::string& error)
{
    const std::filesystem::path folder = options.out / "dat" / (options.dense() ? "2x/common" : "common");
    std::error_code ec;
    // A dense run starts its twins afresh here, before any question's: the twins of archives the course no
    // longer has, of questions this run does not draw, or of pictures since redrawn would show stale pictures.
    if (options.dense())
        std::filesystem::remove_all(options.out / "dat" / "2x", ec);
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = "cannot make " + folder.string();
        return false;
    }
    for (const auto& [archiveName, pictures] : collected()) {
        CArchiveWriter archive;
        for (const auto& [file, bytes] : pictures) {
            if (bytes.isEmpty()) {
                error = "cannot encode " + archiveName + "\\" + file;
                return false;
            }
            archive.AddFile(file, bytes.toStdString());
        }
        const std::filesystem::path path = folder / (archiveName + ".dat");
        if (!archive.WriteFile(path.string())) {
            error = "cannot write " + path.string();
            return false;
        }
    }
    return true;
}

// Last of all: every other step has added its pictures by then. A dense run writes the twins into "dat/2x".
COURSEGEN_PICTURE_STEP(1000, "shared image archives", writeSharedArchives);

}  // namespace

void AddSharedPictures(const std::vector<NamedPicture>& pictures)
{
    for (const auto& [name, image] : pictures) {
        const auto slash = name.find('\\');
        if (slash == std::string::npos || slash == 0 || slash + 1 >= name.size() || image.isNull())
            continue;
        collected()[lower(name.substr(0, slash))][lower(name.substr(slash + 1))] = archiveJpeg(image, kQuality);
    }
}

std::vector<std::string> SharedPictureNames()
{
    std::vector<std::string> names;
    for (const auto& [folder, pictures] : collected())
        for (const auto& entry : pictures)
            names.push_back(folder + "\\" + entry.first);
    return names;
}

}  // namespace coursegen
