#pragma once
// What the benchmarks share to set up their inputs: a temporary application folder and JPEG screenshots.
#include "Globals.h"
#include "support/TempFolder.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <filesystem>
#include <string>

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
class AppFolder : public testsupport::TempFolder {
public:
    explicit AppFolder(const std::string& prefix) : TempFolder(prefix)
    {
        std::filesystem::create_directories(path(g_strSkin));
        g_strAppPath = path();
    }
};

}  // namespace bench
