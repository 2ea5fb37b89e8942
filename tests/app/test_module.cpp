/*
 * Checks two parts of the globals: the module's name and key, and the picture loader. The picture
 * cases encode a small image in memory, write it to a temporary folder and load it back by path,
 * so that good and bad files take the same route.
 */
#include "Globals.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cctype>
#include <fstream>

namespace {

std::string writeFile(const QTemporaryDir& dir, const char* name, const QByteArray& bytes)
{
    std::string path = dir.filePath(name).toStdString();
    // The stream is a temporary and closes at the end of this statement, so the bytes are in the
    // file before the path is returned.
    std::ofstream(path, std::ios::binary).write(bytes.constData(), bytes.size());
    return path;
}

QByteArray encoded(const char* format)
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(QColor(10, 200, 30));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 100);
    return bytes;
}

}  // namespace

TEST(ModuleIdentity, NamesModule32AndKeepsBufferForUnknownModules)
{
    EXPECT_STREQ(Globals::GetModuleName(), "PowerPoint 2007");
    std::string key = Globals::GetModuleKey();
    EXPECT_FALSE(key.empty());
    // The cast matters: isalnum is undefined for a negative char.
    for (char c : key)
        EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << key;

    // The id is shared by the whole process, so it is put back; a failed EXPECT does not return
    // early and skip that.
    int saved = g_nModuleID;
    g_nModuleID = 99;
    EXPECT_STREQ(Globals::GetModuleName(), "PowerPoint 2007") << "a module without a row leaves the buffer";
    g_nModuleID = saved;
}

TEST(PictureFile, LoadsPicturesAndRefusesEverythingElse)
{
    QTemporaryDir dir;
    struct Case {
        const char* name;
        QByteArray bytes;
        bool loads;
    } cases[] = {
        {"photo.jpg", encoded("JPG"), true},
        {"bitmap.bmp", encoded("BMP"), true},
        {"empty.jpg", QByteArray(), false},
        {"text.jpg", QByteArray("this is not a picture"), false},
    };
    for (const Case& c : cases) {
        std::string path = writeFile(dir, c.name, c.bytes);
        QImage image = Globals::LoadPictureFile(path.c_str());
        EXPECT_EQ(!image.isNull(), c.loads) << c.name;
        if (c.loads) {
            EXPECT_EQ(image.size(), QSize(8, 6)) << c.name;
        }
    }
    EXPECT_TRUE(Globals::LoadPictureFile(dir.filePath("missing.jpg").toUtf8().constData()).isNull());
    EXPECT_TRUE(Globals::LoadPictureFile(nullptr).isNull());
}
