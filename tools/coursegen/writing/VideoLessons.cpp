// The video player's pictures: its background with the labels of its controls, its seven buttons, and the
// fold icons of the statistics pages. The lessons themselves are filmed from their plans (Lessons.h).
#include "CourseStep.h"
#include "GuiForDrawing.h"

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <array>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// The colour the player's background reaches at its foot, and the ground the buttons are drawn on.
const QColor kPanel { 16, 84, 157 };

// Names its family directly, so a change to coursegen::kFontFamily does not reach the player's
// pictures.
QFont font(int pixels, bool bold = false)
{
    QFont f("WenQuanYi Zen Hei");
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

struct PlayerButton {
    const char* name;
    const char* label;
};

// The count is fixed: when an entry is taken out, lower the 7 as well, or the array ends in an
// entry with null pointers, from which drawPlayerPictures would build a std::string.
constexpr std::array<PlayerButton, 7> kButtons { {
    { "btn_prevsec", "上一节" }, { "btn_nextsec", "下一节" }, { "btn_turn", "跳转" }, { "btn_play", "播放" },
    { "btn_pause", "暂停" },     { "btn_stop", "停止" },      { "btn_return", "返回" },
} };

QImage button(const QString& label, bool hot)
{
    QImage image(80, 32, QImage::Format_RGB32);
    // The button is saved as JPEG, which has no transparency, so the corners outside the rounded
    // outline are given the panel's colour to blend in.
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
    // Covers the whole image, which is why no fill precedes it although a new QImage is undefined.
    p.fillRect(image.rect(), fill);
    // The black area takes the left 800 x 600, leaving 213 columns on the right for the controls
    // and their labels.
    p.fillRect(QRect(0, 0, 800, 600), Qt::black);
    p.setPen(QColor(200, 222, 250));
    p.drawLine(804, 0, 804, 602);
    p.setPen(Qt::white);
    p.setFont(font(14));
    // The gaps between these rectangles are left for the controls: the first label ends at 818 +
    // 40 = 858 and the next starts at 884, and 924 to 950 is again 26 pixels. Moving a label means
    // moving its control in the player.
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
    // Each triangle's tip lies midway along its base: 5.5 between 1 and 10 here, 6 between 1 and
    // 11 for the one pointing down.
    const QPointF right[] = { { 3, 1 }, { 9, 5.5 }, { 3, 10 } };
    const QPointF down[] = { { 1, 3 }, { 11, 3 }, { 6, 9 } };
    p.drawPolygon(open ? down : right, 3);
    return image;
}

// The format is passed in rather than read from the extension, since the fold icons are PNG data
// under .gif names and Qt's own image writers do not include GIF.
bool save(const QImage& image, const fs::path& path, const char* format, std::string& error)
{
    if (!image.save(QString::fromStdString(path.string()), format, 95)) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

bool drawPlayerPictures(const coursegen::Options& options, std::string& error)
{
    const fs::path img = options.out / "pf_blue" / "img";
    std::error_code ec;
    // The error code is not read: a folder that could not be made shows up as the first picture
    // failing to save, with its path in `error`.
    fs::create_directories(img, ec);
    coursegen::GuiForDrawing gui;
    for (const PlayerButton& b : kButtons) {
        const QString label = QString::fromUtf8(b.label);
        if (!save(button(label, false), img / (std::string(b.name) + "_out.jpg"), "JPG", error)
            || !save(button(label, true), img / (std::string(b.name) + "_in.jpg"), "JPG", error))
            return false;
    }
    // The folded arrow, pointing right, goes into close.gif and the one pointing down into
    // open.gif. The chain ends at the first failure.
    return save(background(), img / "bk_videoplay.jpg", "JPG", error)
        && save(foldIcon(false), img / "close.gif", "PNG", error) && save(foldIcon(true), img / "open.gif", "PNG", error);
}

COURSEGEN_STEP(50, "the video player's pictures", drawPlayerPictures);

}  // namespace
