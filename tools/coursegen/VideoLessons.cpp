// The video lessons and the player's pictures: the first lessons of the catalogue made with Debian's ffmpeg
// program (a test picture with a tone, the last one without sound) into dat/video, the player's background
// with the labels of its controls, its seven buttons, and the fold icons of the statistics pages.
#include "CourseStep.h"
#include "GuiForDrawing.h"

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>

#include <array>
#include <cstdio>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// One row per video to make. makeLesson turns seconds into the length of picture and tone, and
// sound decides whether there is an audio track at all.
struct Lesson {
    const char* file;  // as the catalogue names it
    int seconds;
    bool sound;
    // An index into kPictures in makeLesson, which does not check it, so it must stay within 0 to
    // 2 unless that table grows.
    int pattern;  // the test picture's kind
};

// Lengths as the catalogue gives them for these files.
constexpr std::array<Lesson, 3> kLessons { {
    { "ppt07.1.1.mp4", 8, true, 0 },
    { "ppt07.1.2.mp4", 6, true, 1 },
    { "ppt07.1.3.mp4", 5, false, 2 },
} };

struct PlayerButton {
    const char* name;
    const char* label;
};

// Each name is the stem of two files: btn_play gives btn_play_out.jpg and btn_play_in.jpg.
constexpr std::array<PlayerButton, 7> kButtons { {
    { "btn_prevsec", "上一节" }, { "btn_nextsec", "下一节" }, { "btn_turn", "跳转" }, { "btn_play", "播放" },
    { "btn_pause", "暂停" },     { "btn_stop", "停止" },      { "btn_return", "返回" },
} };

// Shared by the button corners and the foot of the background's gradient. JPEG has no
// transparency, so the corners outside a button's rounded edge are filled with this colour
// instead.
const QColor kPanel { 16, 84, 157 };

QFont font(int pixels, bool bold = false)
{
    QFont f("WenQuanYi Zen Hei");
    // Pixels rather than points keep the text size independent of the screen's resolution setting,
    // so labels fit their fixed rectangles.
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

bool makeLesson(const Lesson& lesson, const QString& ffmpeg, const fs::path& folder, std::string& error)
{
    static const char* kPictures[] = { "testsrc", "testsrc2", "smptebars" };
    const QString seconds = QString::number(lesson.seconds);
    // The order matters to ffmpeg: options before an -i describe that input, later ones the
    // output. -y overwrites an earlier result without asking. Lesson 0 asks for testsrc at 25
    // frames a second for 8 seconds, that is 200 frames.
    QStringList args { "-y", "-loglevel", "error", "-f", "lavfi", "-i",
                       QString("%1=size=320x240:rate=25:duration=%2").arg(kPictures[lesson.pattern], seconds) };
    if (lesson.sound)
        args << "-f" << "lavfi" << "-i" << QString("sine=frequency=440:duration=%1").arg(seconds) << "-c:a" << "aac";
    else
        args << "-an";
    args << "-c:v" << "mpeg4" << "-q:v" << "6" << "-pix_fmt" << "yuv420p" << "-t" << seconds
         << QString::fromStdString((folder / lesson.file).string());
    // The arguments go to the program as a list, with no shell between, so a path with spaces
    // needs no quoting.
    QProcess process;
    process.start(ffmpeg, args);
    // waitForFinished also returns false when the program could not start or ran past 60 seconds.
    // The exit code means something only after a normal exit, hence the order of the tests.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        error = "ffmpeg could not make " + std::string(lesson.file) + ": "
            + process.readAllStandardError().toStdString();
        return false;
    }
    return true;
}

bool makeLessons(const fs::path& out, std::string& error)
{
    const QString ffmpeg = QStandardPaths::findExecutable("ffmpeg");
    if (ffmpeg.isEmpty()) {
        // The rest of the course does not need the lessons; the player reports them missing.
        std::fprintf(stderr, "coursegen: ffmpeg not found (scripts/setup installs it): no video lessons made\n");
        // Counts as success and leaves error untouched, so the step goes through without videos.
        return true;
    }
    const fs::path folder = out / "dat" / "video";
    std::error_code ec;
    // The result in ec is not looked at; a folder that cannot be made shows up as ffmpeg's failure
    // on the first lesson.
    fs::create_directories(folder, ec);
    for (const Lesson& lesson : kLessons)
        if (!makeLesson(lesson, ffmpeg, folder, error))
            return false;
    return true;
}

// hot picks the orange colours, saved as the _in picture; otherwise the button is blue, saved as
// _out.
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
    // A pen one pixel wide is centred on its path, so the half-pixel offset puts the outline
    // exactly on the outermost pixels: 0.5 to 79.5 across covers columns 0 to 79.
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
    // Painted over the gradient, so it must come after it. The gradient stays visible in the strip
    // to the right and in the two lowest rows.
    p.fillRect(QRect(0, 0, 800, 600), Qt::black);
    p.setPen(QColor(200, 222, 250));
    p.drawLine(804, 0, 804, 602);
    p.setPen(Qt::white);
    p.setFont(font(14));
    // The three labels of this row leave gaps for the numbers between them: 858 to 884 and 924 to
    // 950, 26 pixels each.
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
    // A new QImage holds undefined pixels, so it must be cleared before the arrow is drawn.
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

// The format is passed explicitly and overrides the file's suffix, which is how PNG data gets into
// a .gif name. The 95 is JPEG quality; for PNG it affects only compression, not the pixels.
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
    // Qt needs its GUI application object before fonts and text can be used, so this stands ahead
    // of the first button and lives until the function returns.
    coursegen::GuiForDrawing gui;
    for (const PlayerButton& b : kButtons) {
        const QString label = QString::fromUtf8(b.label);
        if (!save(button(label, false), img / (std::string(b.name) + "_out.jpg"), "JPG", error)
            || !save(button(label, true), img / (std::string(b.name) + "_in.jpg"), "JPG", error))
            return false;
    }
    // The chain stops at the first failure, whose message stays in error. The videos come last, so
    // the pictures are already written if ffmpeg fails.
    return save(background(), img / "bk_videoplay.jpg", "JPG", error)
        && save(foldIcon(false), img / "close.gif", "PNG", error) && save(foldIcon(true), img / "open.gif", "PNG", error)
        && makeLessons(options.out, error);
}

COURSEGEN_STEP(50, "video lessons and the player's pictures", buildLessons);

}  // namespace
