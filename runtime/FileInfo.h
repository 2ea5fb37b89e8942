#pragma once
// One directory entry of an archive as it is held in memory.
#include <cstdint>
#include <string>

class FileInfo {
public:
    FileInfo() = default;
    FileInfo(const FileInfo&) = default;
    FileInfo& operator=(const FileInfo&) = default;
    virtual ~FileInfo() = default;

    static constexpr std::uint8_t kDirectoryFlag = 0x80;
    bool IsDirectory() const { return (m_byFlags & kDirectoryFlag) != 0; }

    std::string m_strName;                 // as stored (case kept), converted from GBK
    std::uint32_t m_nSize { 0xFFFFFFFF };
    std::uint32_t m_nOffset { 0xFFFFFFFF };  // absolute file position once the list is read
    std::uint8_t m_byFlags { 0 };
};
