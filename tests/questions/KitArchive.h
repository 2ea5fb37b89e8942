#pragma once
// The archive the kit's tests play on: `frames` frames of a plain grey picture, each with the hot spot
// (100, 100)-(200, 150) and one hint line (frame 1 with `firstFrameMethods`), and the pictures asked for.
#include "ArchiveWriter.h"
#include "Gbk.h"
#include "QuestionFactory.h"

#include <QBuffer>
#include <QImage>

#include <string>
#include <utility>
#include <vector>

namespace kitarchive {

// The number a test's own question class plays under. Every question number of the course belongs to a
// class of the course, so the tests take the number set aside for questions outside it.
inline constexpr int kTestQuestionNumber = CQuestionFactory::kBenchmarkNumber;

inline std::string greyJpeg(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::lightGray);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 90);
    return bytes.toStdString();
}

struct Picture {
    std::string name;
    int width, height;
};

inline bool write(const std::string& path, int frames, int firstFrameMethods, const std::vector<Picture>& pictures)
{
    std::string script = "[Course]\r\n";
    CArchiveWriter archive;
    for (int j = 1; j <= frames; ++j) {
        const std::string n = std::to_string(j);
        const int methods = j == 1 ? firstFrameMethods : 1;
        script += "backG_" + n + "=bk_" + n + ".jpg\r\nfocus_" + n + "=<(255,0,0)a,4,100,100,200,150>\r\n";
        script += "TISHI_" + n + "_LC=" + std::to_string(methods) + "\r\n";
        for (int m = 1; m <= methods; ++m)
            script += "TISHI_" + n + "_LINE_" + std::to_string(m) + "=(255,0,0)," + char('a' + m - 1) + "\r\n";
        archive.AddFile("bk_" + n + ".jpg", greyJpeg(1024, 600));
    }
    archive.AddFile("course.ini", gbk::fromUtf8(script));
    for (const Picture& picture : pictures)
        archive.AddFile(picture.name, greyJpeg(picture.width, picture.height));
    return archive.WriteFile(path);
}

}  // namespace kitarchive
