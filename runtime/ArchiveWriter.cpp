/*
 * Serialises a tree of named members into one string laid out to be read from its end. Each
 * directory becomes a region of member data followed by entries, base and count, and a
 * sub-directory's whole region sits among its parent's data like a file's bytes. Build closes the
 * top region with the tag, and WriteFile saves that result.
 */
#include "ArchiveWriter.h"

#include "ExtractFiles.h"
#include "Gbk.h"
#include "Paths.h"

namespace {

void appendU32(std::string& out, std::uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out += char((value >> shift) & 0xFF);
}

struct Placed {
    std::uint32_t offset;
    std::uint32_t size;
};

}  // namespace

CArchiveWriter::CArchiveWriter(std::uint32_t nBase) : m_nBase(nBase) {}

CArchiveWriter& CArchiveWriter::AddFile(std::string name, std::string bytes)
{
    m_entries.push_back({std::move(name), std::move(bytes), nullptr});
    return *this;
}

CArchiveWriter& CArchiveWriter::AddDirectory(std::string name, const CArchiveWriter& contents)
{
    // Takes a copy, so members added to `contents` afterwards do not reach this archive.
    m_entries.push_back({std::move(name), {}, std::make_shared<const CArchiveWriter>(contents)});
    return *this;
}

std::string CArchiveWriter::BuildRegion(std::uint64_t start) const
{
    std::string out;
    std::vector<Placed> placed;
    placed.reserve(m_entries.size());
    for (const Entry& entry : m_entries) {
        // Counted from the file's start at every depth, since a nested region derives its own
        // offsets from it.
        const std::uint64_t position = start + out.size();
        const std::string bytes = entry.directory ? entry.directory->BuildRegion(position) : entry.bytes;
        // Wraps below the base: position 10 with base 4096 stores 4294963210.
        placed.push_back({std::uint32_t(position - m_nBase), std::uint32_t(bytes.size())});
        out += bytes;
    }
    // The reader walks backwards from the base field, so entry 0 is the one written last.
    for (std::size_t i = m_entries.size(); i-- > 0;) {
        const std::string name = gbk::fromUtf8(m_entries[i].name);
        appendU32(out, placed[i].offset);
        appendU32(out, placed[i].size);
        out += char(m_entries[i].directory ? FileInfo::kDirectoryFlag : 0);
        out += name;
        // Counts GBK bytes, not UTF-8, and follows the name so a backward reader knows its length
        // first.
        appendU32(out, std::uint32_t(name.size()));
    }
    appendU32(out, m_nBase);
    appendU32(out, std::uint32_t(m_entries.size()));
    return out;
}

std::string CArchiveWriter::Build(Tag tag) const
{
    const std::string_view tagText = tag == Tag::FileList ? CExtractFiles::kFileListTag : CExtractFiles::kAlternateTag;
    std::string out = BuildRegion(0);
    out += tagText;
    appendU32(out, std::uint32_t(tagText.size()));
    return out;
}

bool CArchiveWriter::WriteFile(const std::string& path, Tag tag) const
{
    return paths::writeFileAtomically(path, Build(tag));
}
