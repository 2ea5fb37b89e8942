// The video lessons and the player's pictures: every lesson of the catalogue made with Debian's ffmpeg
// program into dat/video (a title card with the lesson's name, a tone, as long as the catalogue says), the
// player's background with the labels of its controls, its seven buttons, and the fold icons of the
// statistics pages.
#include "CourseStep.h"
#include "GuiForDrawing.h"
#include "Paths.h"
#include "TaggedFields.h"

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Lesson {
    std::string file;  // as the catalogue names it
    std::string title;
    int seconds { 0 };
};

// The one lesson made without sound: the player must cope with a file that has no audio stream.
constexpr const char* kSilentLesson = "ppt07.1.3.mp4";

// Small files: a still card at a low frame rate, a quarter-VGA picture, thin mono sound.
constexpr int kCardWidth = 320;
constexpr int kCardHeight = 240;
constexpr int kFramesPerSecond = 5;

std::vector<fs::path> catalogueFiles(const fs::path& folder)
{
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".txt")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// The lessons of the catalogue sources (UTF-8 lines; the catalogue step checks their form).
std::vector<Lesson> catalogueLessons(const fs::path& content)
{
    std::vector<Lesson> lessons;
    for (const fs::path& file : catalogueFiles(content / "catalogue")) {
        std::string text;
        if (!paths::readWholeFile(file.string(), text))
            continue;
        std::size_t pos = 0;
        while (pos < text.size()) {
            std::size_t end = text.find('\n', pos);
            if (end == std::string::npos)
                end = text.size();
            const std::string_view line(text.data() + pos, end - pos);
            pos = end + 1;
            if (line.starts_with('#') || line.find("<type:video>") == std::string_view::npos)
                continue;
            const auto name = fields::value(line, "<filename:");
            const auto length = fields::value(line, "<length:");
            const auto desc = fields::value(line, "<desc:");
            if (name && length && fields::toInt(*length) > 0)
                lessons.push_back({ std::string(fields::trim(*name)), std::string(desc ? fields::trim(*desc) : ""),
                                    fields::toInt(*length) });
        }
    }
    return lessons;
}

struct PlayerButton {
    const char* name;
    const char* label;
};

constexpr std::array<PlayerButton, 7> kButtons { {
    { "btn_prevsec", "上一节" }, { "btn_nextsec", "下一节" }, { "btn_turn", "跳转" }, { "btn_play", "播放" },
    { "btn_pause", "暂停" },     { "btn_stop", "停止" },      { "btn_return", "返回" },
} };

const QColor kPanel { 16, 84, 157 };

QFont font(int pixels, bool bold = false)
{
    QFont f("WenQuanYi Zen Hei");
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// The lesson's card: its heading ("第1章第4讲") above its name, wrapped to the card's width.
QImage titleCard(const Lesson& lesson)
{
    QImage image(kCardWidth, kCardHeight, QImage::Format_RGB32);
    QLinearGradient fill(0, 0, 0, kCardHeight);
    fill.setColorAt(0, QColor(24, 100, 180));
    fill.setColorAt(1, kPanel);
    QPainter p(&image);
    p.fillRect(image.rect(), fill);
    const std::size_t space = lesson.title.find(' ');
    const QString heading = QString::fromStdString(space == std::string::npos ? "" : lesson.title.substr(0, space));
    const QString name = QString::fromStdString(space == std::string::npos ? lesson.title : lesson.title.substr(space + 1));
    p.setPen(QColor(200, 222, 250));
    p.setFont(font(18));
    p.drawText(QRect(16, 40, kCardWidth - 32, 40), Qt::AlignCenter, heading);
    p.setPen(Qt::white);
    p.setFont(font(24, true));
    p.drawText(QRect(16, 90, kCardWidth - 32, 110), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, name);
    return image;
}

bool makeLesson(const Lesson& lesson, int index, const QString& ffmpeg, const fs::path& card, const fs::path& folder,
                std::string& error)
{
    if (!titleCard(lesson).save(QString::fromStdString(card.string()), "PNG")) {
        error = "cannot write " + card.string();
        return false;
    }
    const QString seconds = QString::number(lesson.seconds);
    QStringList args { "-y", "-loglevel", "error", "-loop", "1", "-framerate", QString::number(kFramesPerSecond),
                       "-i", QString::fromStdString(card.string()) };
    if (lesson.file != kSilentLesson) {
        // A tone of its own for each lesson, on the notes of a scale.
        static constexpr std::array<int, 8> kTones { 262, 294, 330, 349, 392, 440, 494, 523 };
        const int tone = kTones[std::size_t(index) % kTones.size()];
        args << "-f" << "lavfi" << "-i" << QString("sine=frequency=%1:duration=%2").arg(tone).arg(seconds) << "-c:a"
             << "aac" << "-b:a" << "24k" << "-ac" << "1";
    } else {
        args << "-an";
    }
    args << "-c:v" << "mpeg4" << "-q:v" << "8" << "-pix_fmt" << "yuv420p" << "-t" << seconds
         << QString::fromStdString((folder / lesson.file).string());
    QProcess process;
    process.start(ffmpeg, args);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        error = "ffmpeg could not make " + lesson.file + ": " + process.readAllStandardError().toStdString();
        return false;
    }
    return true;
}

bool makeLessons(const coursegen::Options& options, std::string& error)
{
    const QString ffmpeg = QStandardPaths::findExecutable("ffmpeg");
    if (ffmpeg.isEmpty()) {
        // The rest of the course does not need the lessons; the player reports them missing.
        std::fprintf(stderr, "coursegen: ffmpeg not found (scripts/setup installs it): no video lessons made\n");
        return true;
    }
    const fs::path folder = options.out / "dat" / "video";
    std::error_code ec;
    fs::create_directories(folder, ec);
    QTemporaryDir work;
    if (!work.isValid()) {
        error = "no temporary folder for the lessons' cards";
        return false;
    }
    const fs::path card = fs::path(work.path().toStdString()) / "card.png";
    const std::vector<Lesson> lessons = catalogueLessons(options.content);
    for (std::size_t i = 0; i < lessons.size(); ++i)
        if (!makeLesson(lessons[i], int(i), ffmpeg, card, folder, error))
            return false;
    return true;
}

QImage button(const QString& label, bool hot)
{
    QImage image(80, 32, QImage::Format_RGB32);
    image.fill(kPanel);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, 32);
    fill.setColorAt(0, hot ? QColor(255, 196, 92) : QColor(92, 160, 240));
    fill.setColorAt(1, hot ? QColor(232, 128, 24) : QColor(20, 92, 196));
    p.setBrush(fill);
    p.setPen(QPen(hot ? QColor(190, 96, 10) : QColor(6, 52, 122), 1));
    p.drawRoundedRect(QRectF(0.5, 0.5, 79, 31), 6, 6);
    p.setPen(Qt::white);
    p.setFont(font(15, true));
    p.drawText(image.rect(), Qt::AlignCenter, label);
    return image;
}

// The labels the player's controls stand beside, at the controls' pixel places.
QImage background()
{
    QImage image(1013, 602, QImage::Format_RGB32);
    QLinearGradient fill(0, 0, 0, 602);
    fill.setColorAt(0, QColor(24, 100, 180));
    fill.setColorAt(1, kPanel);
    QPainter p(&image);
    p.fillRect(image.rect(), fill);
    p.fillRect(QRect(0, 0, 800, 600), Qt::black);
    p.setPen(QColor(200, 222, 250));
    p.drawLine(804, 0, 804, 602);
    p.setPen(Qt::white);
    p.setFont(font(14));
    p.drawText(QRect(818, 13, 40, 21), Qt::AlignVCenter | Qt::AlignRight, QString::fromUtf8("第"));
    p.drawText(QRect(884, 13, 40, 21), Qt::AlignCenter, QString::fromUtf8("节 共"));
    p.drawText(QRect(950, 13, 40, 21), Qt::AlignVCenter | Qt::AlignLeft, QString::fromUtf8("节"));
    p.drawText(QRect(812, 34, 180, 18), Qt::AlignLeft, QString::fromUtf8("课程内容："));
    p.drawText(QRect(856, 355, 120, 21), Qt::AlignVCenter | Qt::AlignLeft, QString::fromUtf8("连续播放"));
    p.drawText(QRect(910, 310, 38, 21), Qt::AlignVCenter | Qt::AlignRight, QString::fromUtf8("第"));
    p.drawText(QRect(978, 310, 30, 21), Qt::AlignVCenter | Qt::AlignLeft, QString::fromUtf8("节"));
    p.drawText(QRect(812, 374, 180, 18), Qt::AlignLeft, QString::fromUtf8("播放进度："));
    p.drawText(QRect(836, 556, 50, 22), Qt::AlignVCenter | Qt::AlignLeft, QString::fromUtf8("音量"));
    return image;
}

// A small arrow, pointing right (folded) or down (open); PNG bytes, which the page engine reads whatever the
// file's name says.
QImage foldIcon(bool open)
{
    QImage image(12, 11, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(11, 99, 197));
    p.setPen(Qt::NoPen);
    const QPointF right[] = { { 3, 1 }, { 9, 5.5 }, { 3, 10 } };
    const QPointF down[] = { { 1, 3 }, { 11, 3 }, { 6, 9 } };
    p.drawPolygon(open ? down : right, 3);
    return image;
}

bool save(const QImage& image, const fs::path& path, const char* format, std::string& error)
{
    if (!image.save(QString::fromStdString(path.string()), format, 95)) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

bool buildLessons(const coursegen::Options& options, std::string& error)
{
    const fs::path img = options.out / "pf_blue" / "img";
    std::error_code ec;
    fs::create_directories(img, ec);
    coursegen::GuiForDrawing gui;
    for (const PlayerButton& b : kButtons) {
        const QString label = QString::fromUtf8(b.label);
        if (!save(button(label, false), img / (std::string(b.name) + "_out.jpg"), "JPG", error)
            || !save(button(label, true), img / (std::string(b.name) + "_in.jpg"), "JPG", error))
            return false;
    }
    return save(background(), img / "bk_videoplay.jpg", "JPG", error)
        && save(foldIcon(false), img / "close.gif", "PNG", error) && save(foldIcon(true), img / "open.gif", "PNG", error)
        && makeLessons(options, error);
}

COURSEGEN_STEP(50, "video lessons and the player's pictures", buildLessons);

}  // namespace
