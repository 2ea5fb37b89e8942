#pragma once
// The reader of the course archives: one archive per question and the shared image archives. An archive
// is read backwards from its end (tag, top directory, then the members the entries point at). Of its
// members only three kinds are kept: the frame script and the demonstration script become working files in
// the content folder, and images go into memory. Everything else is skipped.
//
// Every number in an archive comes from the file, so every position, size and count is checked against the
// file before it is used: a damaged archive gives FALSE, never a crash, a runaway recursion or an
// allocation larger than the archive itself.
#include "FileInfo.h"
#include "WinTypes.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class CQuestionImageStore;
class CSharedImageStore;

class CExtractFiles {
public:
    explicit CExtractFiles(std::string strPath);
    virtual ~CExtractFiles();
    CExtractFiles(const CExtractFiles&) = delete;
    CExtractFiles& operator=(const CExtractFiles&) = delete;

    // Fills the list with the top directory's entries, index 0 first, offsets already absolute.
    BOOL ReadFileList(std::vector<FileInfo>& list);
    // Extracts every entry in index order, sub-directories recursively; ends at the first member that
    // fails. The destination must not be empty; nothing is written under it.
    BOOL ExtractAll(std::vector<FileInfo>& list, const std::string& strDestination);

    std::string m_strPath;
    int m_bShared { 0 };  // 1: images stay encoded in the shared store instead of being decoded
    // 1: an archive of the pictures drawn for dense screens, the twin of an ordinary one: only its images are
    // taken (into a store of their own, which the ordinary store then adopts as their dense twins), never
    // its scripts or lists.
    int m_bDense { 0 };
    // Where the images go: the current question's store, or in shared mode the current subject's. A member
    // image with no store to receive it fails.
    CQuestionImageStore* m_pQuestionImages { nullptr };
    CSharedImageStore* m_pSharedImages { nullptr };

    static constexpr std::string_view kFileListTag = "This is a file list .";
    static constexpr std::string_view kAlternateTag = "2C3RIJUEHUESAPSPPPOSA";
    static constexpr std::uint32_t kMaxStringLength = 259;
    static constexpr std::uint32_t kMinEntryBytes = 13;
    // The format has no limits of its own; these keep a looping or absurdly nested archive from
    // exhausting the stack or the processor. Real archives stay far below them.
    static constexpr int kMaxDepth = 16;
    static constexpr std::size_t kMaxEntries = std::size_t(1) << 20;
    // Many entries may point at one member, so one extraction may copy and decode far more than the
    // archive holds. Bytes copied plus the bytes of decoded pixels stay within a multiple of the archive's
    // size, with a floor for small archives; real archives use a small part of it.
    static constexpr std::uint64_t kBudgetFloor = 256ULL * 1024 * 1024;
    static constexpr std::uint64_t kBudgetPerArchiveByte = 64;

    // The archive messages are modal message boxes in the program; tests put a recorder here.
    using PFN_MESSAGEBOX = void (*)(const std::string& text);
    static PFN_MESSAGEBOX s_pfnMessageBox;
    static void DefaultMessageBox(const std::string& text);

private:
    class Archive;

    BOOL ReadTailString(std::string& str, Archive& archive);
    BOOL ReadEntry(FileInfo& entry, Archive& archive);
    BOOL ReadDirectory(std::vector<FileInfo>& list, Archive& archive, std::uint32_t& nBase);
    BOOL ExtractFile(FileInfo entry, std::string strDestination, Archive& archive);
    BOOL ExtractDirectory(FileInfo entry, std::string strDestination, Archive& archive, int nDepth);

    BOOL ExtractScript(const FileInfo& entry, Archive& archive, const char* targetName,
                       const char* readFailure, const char* createFailure);
    BOOL ExtractImage(const FileInfo& entry, const std::string& lowerName, Archive& archive);
    // The list of the shared pictures the question's frames show (CQuestionImageStore::kSharedPicturesList).
    BOOL ExtractSharedPictureList(const FileInfo& entry, Archive& archive);
    std::string SharedKeyPrefix() const;

    // False once the extraction has spent more than its budget.
    bool Spend(std::uint64_t bytes);

    std::size_t m_nEntriesRead { 0 };
    std::uint64_t m_nBudget { 0 };
    std::uint64_t m_nSpent { 0 };
};
