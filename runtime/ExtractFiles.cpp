#include "ExtractFiles.h"

#include "DBImage.h"
#include "Gbk.h"
#include "Globals.h"
#include "OwnedFile.h"
#include "Paths.h"
#include "QuestionImageStore.h"
#include "SharedImageStore.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

namespace {

std::uint32_t littleEndian(const unsigned char* bytes)
{
    return std::uint32_t(bytes[0]) | (std::uint32_t(bytes[1]) << 8) | (std::uint32_t(bytes[2]) << 16) |
           (std::uint32_t(bytes[3]) << 24);
}

// The scripts are written through a text-mode stream on the system the content was made for, which turns
// every line feed into carriage return plus line feed; a CR LF already in the member becomes CR CR LF.
std::string withTextModeLineEnds(const std::string& bytes)
{
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 16);
    for (char c : bytes) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

constexpr const char* kSlideTarget = ".slide.dat";
constexpr const char* kCourseTarget = ".course.dat";

}  // namespace

// The open archive with a current position. Steps back may not pass the floor (the file start, or the start
// of the sub-directory region being read), and reads may not pass the end of the file.
class CExtractFiles::Archive {
public:
    bool Open(const std::string& path)
    {
        // A folder opens for reading too on this system; it is no archive.
        if (!paths::fileExists(path))
            return false;
        m_file.reset(std::fopen(path.c_str(), "rb"));
        if (!m_file || std::fseek(m_file.get(), 0, SEEK_END) != 0)
            return false;
        const long size = std::ftell(m_file.get());
        if (size < 0)
            return false;
        m_nSize = std::uint64_t(size);
        m_nPos = m_nSize;
        return true;
    }

    std::uint64_t Size() const { return m_nSize; }
    std::uint64_t Position() const { return m_nPos; }
    std::uint64_t Floor() const { return m_nFloor; }
    void SetFloor(std::uint64_t floor) { m_nFloor = floor; }
    bool Contains(std::uint64_t start, std::uint64_t length) const
    {
        return start <= m_nSize && length <= m_nSize - start;
    }

    bool Seek(std::uint64_t position)
    {
        if (position > m_nSize)
            return false;
        m_nPos = position;
        return true;
    }

    bool StepBack(std::uint64_t count)
    {
        if (count > m_nPos || m_nPos - count < m_nFloor)
            return false;
        m_nPos -= count;
        return true;
    }

    bool Read(void* destination, std::size_t count)
    {
        if (!Contains(m_nPos, count))
            return false;
        if (count == 0)
            return true;  // an empty member or name: nothing to copy, and no window may be loaded yet
        if (count <= kMaxStringLength) {
            if (!LoadWindowAround(m_nPos, count))
                return false;
            std::memcpy(destination, m_window.data() + (m_nPos - m_nWindowStart), count);
        } else if (!ReadFromFile(m_nPos, destination, count)) {
            return false;
        }
        m_nPos += count;
        return true;
    }

    // The u32 that ends at the current position; the position ends at its first byte.
    bool ReadBackU32(std::uint32_t& value)
    {
        unsigned char bytes[4];
        if (!StepBack(4) || !Read(bytes, 4) || !StepBack(4))
            return false;
        value = littleEndian(bytes);
        return true;
    }

private:
    // Directories are read a few bytes at a time walking backwards, so small reads are served from a
    // window of the file that reaches back from the bytes asked for.
    static constexpr std::size_t kWindowBytes = 64 * 1024;

    bool LoadWindowAround(std::uint64_t position, std::size_t count)
    {
        if (position >= m_nWindowStart && position + count <= m_nWindowStart + m_window.size())
            return true;
        const std::uint64_t end = position + count;
        const std::uint64_t start = end > kWindowBytes ? end - kWindowBytes : 0;
        m_window.resize(std::size_t(end - start));
        m_nWindowStart = start;
        if (!ReadFromFile(start, m_window.data(), m_window.size())) {
            m_window.clear();
            return false;
        }
        return true;
    }

    bool ReadFromFile(std::uint64_t position, void* destination, std::size_t count)
    {
        return std::fseek(m_file.get(), long(position), SEEK_SET) == 0 &&
               std::fread(destination, 1, count, m_file.get()) == count;
    }

    paths::OwnedFile m_file;
    std::vector<char> m_window;
    std::uint64_t m_nWindowStart { 0 };
    std::uint64_t m_nSize { 0 };
    std::uint64_t m_nPos { 0 };
    std::uint64_t m_nFloor { 0 };
};

CExtractFiles::PFN_MESSAGEBOX CExtractFiles::s_pfnMessageBox = &CExtractFiles::DefaultMessageBox;

void CExtractFiles::DefaultMessageBox(const std::string& text)
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QMessageBox::warning(nullptr, QString::fromStdString(g_strTitle), QString::fromStdString(text),
                             QMessageBox::Ok);
        return;
    }
    std::fprintf(stderr, "%s\n", text.c_str());
}

CExtractFiles::CExtractFiles(std::string strPath) : m_strPath(std::move(strPath)) {}

CExtractFiles::~CExtractFiles() = default;

BOOL CExtractFiles::ReadTailString(std::string& str, Archive& archive)
{
    std::uint32_t length = 0;
    if (!archive.ReadBackU32(length) || length > kMaxStringLength)
        return FALSE;
    std::array<char, kMaxStringLength + 1> buffer {};
    if (!archive.StepBack(length) || !archive.Read(buffer.data(), length) || !archive.StepBack(length))
        return FALSE;
    // A zero byte inside the stored bytes ends the text early.
    str.assign(buffer.data());
    return TRUE;
}

BOOL CExtractFiles::ReadEntry(FileInfo& entry, Archive& archive)
{
    std::string storedName;
    if (!ReadTailString(storedName, archive))
        return FALSE;
    entry.m_strName = gbk::toUtf8(storedName);
    if (!archive.StepBack(1) || !archive.Read(&entry.m_byFlags, 1) || !archive.StepBack(1))
        return FALSE;
    return archive.ReadBackU32(entry.m_nSize) && archive.ReadBackU32(entry.m_nOffset);
}

BOOL CExtractFiles::ReadDirectory(std::vector<FileInfo>& list, Archive& archive, std::uint32_t& nBase)
{
    std::uint32_t count = 0;
    if (!archive.ReadBackU32(count) || !archive.ReadBackU32(nBase))
        return FALSE;
    list.clear();
    // Each entry takes at least 13 bytes, so a count the remaining bytes cannot hold is damage; refusing it
    // here keeps a forged count from driving a long loop.
    const std::uint64_t room = archive.Position() - archive.Floor();
    if (std::uint64_t(count) * kMinEntryBytes > room)
        return FALSE;
    m_nEntriesRead += count;
    if (m_nEntriesRead > kMaxEntries)
        return FALSE;
    for (std::uint32_t i = 0; i < count; ++i) {
        FileInfo entry;
        if (!ReadEntry(entry, archive))
            return FALSE;
        list.push_back(entry);
    }
    return TRUE;
}

BOOL CExtractFiles::ReadFileList(std::vector<FileInfo>& list)
{
    list.clear();
    m_nEntriesRead = 0;
    Archive archive;
    if (!archive.Open(paths::resolvePath(paths::toNativeSeparators(m_strPath))))
        return FALSE;
    std::string tag;
    if (!ReadTailString(tag, archive) || (tag != kFileListTag && tag != kAlternateTag))
        return FALSE;
    std::uint32_t base = 0;
    if (!ReadDirectory(list, archive, base))
        return FALSE;
    for (FileInfo& entry : list)
        entry.m_nOffset += base;  // modulo 2^32, as the format defines
    return TRUE;
}

BOOL CExtractFiles::ExtractAll(std::vector<FileInfo>& list, const std::string& strDestination)
{
    if (m_strPath.empty())
        return FALSE;
    const std::string path = paths::resolvePath(paths::toNativeSeparators(m_strPath));
    Archive archive;
    if (!archive.Open(path))
        return FALSE;
    m_nEntriesRead = list.size();
    m_nBudget = std::max(kBudgetFloor, archive.Size() * kBudgetPerArchiveByte);
    m_nSpent = 0;
    for (const FileInfo& entry : list) {
        const BOOL handled = entry.IsDirectory() ? ExtractDirectory(entry, strDestination, archive, 1)
                                                 : ExtractFile(entry, strDestination, archive);
        if (!handled)
            return FALSE;
    }
    return TRUE;
}

bool CExtractFiles::Spend(std::uint64_t bytes)
{
    m_nSpent += bytes;
    return m_nSpent <= m_nBudget;
}

BOOL CExtractFiles::ExtractDirectory(FileInfo entry, std::string strDestination, Archive& archive, int nDepth)
{
    // The folder a sub-directory names is not made: no member is ever written under the destination, and
    // a folder named from archive data ("..", absolute names) must not appear on the learner's disk.
    if (strDestination.empty() || nDepth > kMaxDepth)
        return FALSE;
    if (!strDestination.ends_with('/') && !strDestination.ends_with('\\'))
        strDestination += '/';
    strDestination += entry.m_strName;

    if (!archive.Contains(entry.m_nOffset, entry.m_nSize) || !archive.Seek(std::uint64_t(entry.m_nOffset) + entry.m_nSize))
        return FALSE;
    const std::uint64_t enclosingFloor = archive.Floor();
    archive.SetFloor(entry.m_nOffset);
    std::vector<FileInfo> nested;
    std::uint32_t base = 0;
    const BOOL read = ReadDirectory(nested, archive, base);
    archive.SetFloor(enclosingFloor);
    if (!read)
        return FALSE;

    for (FileInfo& child : nested) {
        child.m_nOffset += base;
        const BOOL handled = child.IsDirectory() ? ExtractDirectory(child, strDestination, archive, nDepth + 1)
                                                 : ExtractFile(child, strDestination, archive);
        if (!handled)
            return FALSE;
    }
    return TRUE;
}

BOOL CExtractFiles::ExtractFile(FileInfo entry, std::string strDestination, Archive& archive)
{
    if (strDestination.empty() || entry.IsDirectory())
        return FALSE;
    const std::string lowerName = CDBImage::LowerName(entry.m_strName);
    try {
        if (m_bDense)
            return lowerName.find(".jpg") == std::string::npos || ExtractImage(entry, lowerName, archive);
        if (lowerName == "slide.scr")
            return ExtractScript(entry, archive, kSlideTarget, "读取slide失败，请与技术支持联系！",
                                 "创建Slide失败，请与技术支持联系！");
        if (lowerName == "course.ini")
            return ExtractScript(entry, archive, kCourseTarget, "读取course.ini失败，请与技术支持联系！",
                                 "创建course.dat失败，请与技术支持联系！");
        if (lowerName.find(".jpg") != std::string::npos)
            return ExtractImage(entry, lowerName, archive);
        if (lowerName == CQuestionImageStore::kSharedPicturesList)
            return ExtractSharedPictureList(entry, archive);
    } catch (const std::bad_alloc&) {
        return FALSE;  // memory for the member can't be had
    }
    return TRUE;
}

BOOL CExtractFiles::ExtractScript(const FileInfo& entry, Archive& archive, const char* targetName,
                                  const char* readFailure, const char* createFailure)
{
    // A member reaching past the end of the archive is a short read; it is refused before any memory is
    // taken for it.
    std::string bytes;
    if (archive.Contains(entry.m_nOffset, entry.m_nSize)) {
        if (!Spend(entry.m_nSize))
            return FALSE;
        bytes.resize(entry.m_nSize);
    }
    if (bytes.size() != entry.m_nSize || !archive.Seek(entry.m_nOffset) ||
        !archive.Read(bytes.data(), bytes.size())) {
        s_pfnMessageBox(readFailure);
        return FALSE;
    }
    const std::string text = withTextModeLineEnds(bytes);
    const std::string targetPath = Globals::UserContentPath(targetName);
    paths::OwnedFile target(std::fopen(targetPath.c_str(), "wb"));
    if (!target) {
        s_pfnMessageBox(createFailure);
        return FALSE;
    }
    // A full disk would otherwise leave a cut script that plays as a shorter question: the cut file goes,
    // the trace says why, and the extraction fails as any damaged member does.
    const bool written = std::fwrite(text.data(), 1, text.size(), target.get()) == text.size();
    if (!written || std::fclose(target.release()) != 0) {
        std::remove(targetPath.c_str());
        Globals::WriteLog(("写入" + targetPath + "失败").c_str());
        return FALSE;
    }
    return TRUE;
}

BOOL CExtractFiles::ExtractImage(const FileInfo& entry, const std::string& lowerName, Archive& archive)
{
    // The member must lie inside the archive: its size comes from the file and could otherwise ask for
    // gigabytes of memory that would only be filled with zeros.
    if (!archive.Contains(entry.m_nOffset, entry.m_nSize) || !archive.Seek(entry.m_nOffset) || !Spend(entry.m_nSize))
        return FALSE;
    QByteArray bytes(qsizetype(entry.m_nSize), '\0');
    if (!archive.Read(bytes.data(), std::size_t(bytes.size())))
        return FALSE;
    // The pixels are charged from the header, before anything is decoded; the shared archives' many members
    // are sized from their markers alone.
    const QSize size = m_bShared ? CDBImage::PictureSizeFromMarkers(bytes) : CDBImage::PictureSize(bytes);
    const std::uint64_t scale = size.isValid() ? std::uint64_t(CDBImage::PictureScale(bytes)) : 1;
    if (size.isValid() && !Spend(std::uint64_t(size.width()) * std::uint64_t(size.height()) * scale * scale * 4))
        return FALSE;

    if (m_bShared) {
        if (!m_pSharedImages)
            return FALSE;
        m_pSharedImages->AddRawImage(SharedKeyPrefix() + "\\" + lowerName, std::move(bytes));
        return TRUE;
    }
    if (!m_pQuestionImages || !size.isValid())
        return FALSE;
    // Decoded when first shown, so that opening a question costs one screenshot, not all of them.
    m_pQuestionImages->AddImage(std::make_unique<CDBImage>(lowerName, std::move(bytes)));
    return TRUE;
}

BOOL CExtractFiles::ExtractSharedPictureList(const FileInfo& entry, Archive& archive)
{
    if (!archive.Contains(entry.m_nOffset, entry.m_nSize) || !archive.Seek(entry.m_nOffset) || !Spend(entry.m_nSize))
        return FALSE;
    std::string text(entry.m_nSize, '\0');
    if (!archive.Read(text.data(), text.size()))
        return FALSE;
    if (m_pQuestionImages)
        m_pQuestionImages->ReadSharedPictureList(text);
    return TRUE;
}

// The archive's file name without its folder and without its last four characters (the ".dat").
std::string CExtractFiles::SharedKeyPrefix() const
{
    const std::size_t slash = m_strPath.find_last_of("/\\");
    std::string fileName = slash == std::string::npos ? m_strPath : m_strPath.substr(slash + 1);
    fileName.resize(fileName.size() >= 4 ? fileName.size() - 4 : 0);
    return fileName;
}
