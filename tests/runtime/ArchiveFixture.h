#pragma once
// A temporary application folder (content folder and "dat/common" made) that the archive tests extract
// into, a recorder for the archive's message boxes, and small helpers to build image bytes and to damage
// archives at known places.
#include "ExtractFiles.h"
#include "Globals.h"
#include "support/TempFolder.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

inline std::vector<std::string>& recordedMessages()
{
    static std::vector<std::string> messages;
    return messages;
}

class ArchiveTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(m_folder + "/" + g_strSkin);
        std::filesystem::create_directories(m_folder + "/dat/common");
        m_savedAppPath = g_strAppPath;
        g_strAppPath = m_folder;
        recordedMessages().clear();
        m_savedMessageBox = CExtractFiles::s_pfnMessageBox;
        CExtractFiles::s_pfnMessageBox = [](const std::string& text) { recordedMessages().push_back(text); };
    }
    void TearDown() override
    {
        CExtractFiles::s_pfnMessageBox = m_savedMessageBox;
        g_strAppPath = m_savedAppPath;
    }

    std::string path(const std::string& relative) const { return m_temp.path(relative); }
    std::string write(const std::string& relative, const std::string& bytes) const
    {
        return m_temp.write(relative, bytes);
    }
    std::string read(const std::string& relative) const { return m_temp.read(relative); }
    bool exists(const std::string& relative) const { return m_temp.exists(relative); }
    std::string contentFile(const std::string& name) const { return g_strSkin + "/" + name; }

    testsupport::TempFolder m_temp { "pelorin-arc" };
    std::string m_folder { m_temp.path() };

private:
    std::string m_savedAppPath;
    CExtractFiles::PFN_MESSAGEBOX m_savedMessageBox { nullptr };
};

// Encoded picture bytes of one colour; the reader recognises a format by its bytes, not by the ".jpg" name.
inline std::string imageBytes(QRgb colour, int width = 4, int height = 3, const char* format = "PNG")
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes.toStdString();
}

inline void patchU32(std::string& archive, std::size_t position, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        archive[position + i] = char((value >> (8 * i)) & 0xFF);
}

// Field positions of the top directory's entry `index` in an archive with the 21-byte tag. Entry 0 is the
// one next to the base field, and each further entry stands just before the one before it.
struct EntryFields {
    std::size_t count = 0, nameLength = 0, flags = 0, size = 0, offset = 0;
    EntryFields(const std::string& archive, int index)
    {
        count = archive.size() - 25 - 4;
        std::size_t end = count - 4;  // where entry 0 ends: the base field
        for (int i = 0; i <= index; ++i) {
            nameLength = end - 4;
            const auto* b = reinterpret_cast<const unsigned char*>(archive.data() + nameLength);
            const std::size_t length = b[0] | (b[1] << 8) | (b[2] << 16) | (std::size_t(b[3]) << 24);
            flags = nameLength - length - 1;
            size = flags - 4;
            offset = size - 4;
            end = offset;
        }
    }
};
