#pragma once
// What the benchmarks share to set up their inputs: a temporary application folder and JPEG screenshots.
#include "Globals.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace bench {

// `image` stored as the course stores its screenshots: JPEG at quality 90.
inline std::string jpegBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 90);
    return bytes.toStdString();
}

// A fresh temporary folder named after `prefix`, with a skin folder, made the application's folder.
inline std::string makeAppFolder(const std::string& prefix)
{
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    std::string folder = ::mkdtemp(pattern.data());
    std::filesystem::create_directories(folder + "/" + g_strSkin);
    g_strAppPath = folder;
    return folder;
}

}  // namespace bench
