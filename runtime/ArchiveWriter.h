#pragma once
// Builds archives in the format CExtractFiles reads, for the course builder and for tests. The program
// itself only reads archives.
//
//   CArchiveWriter archive;
//   archive.AddFile("course.ini", script).AddFile("bk_1.jpg", jpeg);
//   archive.AddDirectory("pics", CArchiveWriter(4096).AddFile("a.jpg", jpeg));
//   archive.WriteFile(path);
//
// Members are stored in the order added: list index 0 is the first member added. Names are UTF-8 here and
// GBK in the archive; a name must stay below 260 GBK bytes for a reader to accept it.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CArchiveWriter {
public:
    enum class Tag { FileList, Alternate };

    // `nBase` is the base of this directory: every entry's stored offset is its file position less it
    // (modulo 2^32).
    explicit CArchiveWriter(std::uint32_t nBase = 0);

    CArchiveWriter& AddFile(std::string name, std::string bytes);
    CArchiveWriter& AddDirectory(std::string name, const CArchiveWriter& contents);

    // The whole archive: member data, directories, tag and tag length.
    std::string Build(Tag tag = Tag::FileList) const;
    bool WriteFile(const std::string& path, Tag tag = Tag::FileList) const;

private:
    struct Entry {
        std::string name;
        std::string bytes;
        std::shared_ptr<const CArchiveWriter> directory;  // set for a sub-directory
    };

    // The bytes of this directory's region, which starts at file position `start`: the data of its
    // members, then its entries in reverse list order, its base and its count.
    std::string BuildRegion(std::uint64_t start) const;

    std::uint32_t m_nBase { 0 };
    std::vector<Entry> m_entries;
};
