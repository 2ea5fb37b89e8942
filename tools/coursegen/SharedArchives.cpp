/*
 * Keeps encoded pictures in memory by archive name while the drawing steps run, then writes each
 * collected archive in one go. AddSharedPictures fills a map that lives as long as the program and
 * the registered step reads it, so pictures added after that step has run reach no file.
 */
#include "SharedArchives.h"

#include "ArchiveWriter.h"
#include "CourseStep.h"

#include <QBuffer>

#include <filesystem>
#include <map>

namespace coursegen {

namespace {

namespace fs = std::filesystem;

// Archive base name → its members (name, JPEG bytes), in the order added.
std::map<std::string, std::vector<std::pair<std::string, std::string>>>& sharedArchives()
{
    // Built on the first call, so it is ready whichever step adds first.
    static std::map<std::string, std::vector<std::pair<std::string, std::string>>> archives;
    return archives;
}

bool writeSharedArchives(const Options& options, std::string& error)
{
    const fs::path folder = options.out / "dat" / "common";
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        error = folder.string() + ": " + ec.message();
        return false;
    }
    for (const auto& [archive, members] : sharedArchives()) {
        CArchiveWriter writer;
        for (const auto& [name, bytes] : members)
            writer.AddFile(name, bytes);
        const fs::path target = folder / (archive + ".dat");
        if (!writer.WriteFile(target.string())) {
            error = "cannot write " + target.string();
            return false;
        }
    }
    return true;
}

const RegisterStep step(kWriteSharedArchivesOrder, "shared archives", writeSharedArchives);

}  // namespace

bool AddSharedPictures(const std::string& archive, const std::vector<std::pair<std::string, QImage>>& pictures,
                       std::string& error)
{
    auto& members = sharedArchives()[archive];
    for (const auto& [name, picture] : pictures) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        // The first picture that fails ends the call; those encoded before it stay in the
        // archive's list.
        if (picture.isNull() || !picture.save(&buffer, "JPG", 90)) {
            error = archive + "\\" + name + ": cannot encode the picture";
            return false;
        }
        // The conversion copies the full length, zero bytes included.
        members.emplace_back(name, bytes.toStdString());
    }
    return true;
}

}  // namespace coursegen
