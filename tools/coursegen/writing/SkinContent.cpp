// The content folder "pf_blue": the static pages and style sheet (written as GBK from their UTF-8 sources in
// content/pf_blue) and the images the main window, its pages and the splash window show, drawn here.
#include "CourseStep.h"
#include "Gbk.h"
#include "GuiForDrawing.h"

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Names both the source folder below the content folder and the folder made below the output. The
// step that draws the video player's pictures spells the same name out for itself, so a change
// here has to be made there too.
constexpr const char* kSkin = "pf_blue";

const QColor kDeepBlue { 8, 90, 192 };
const QColor kNightBlue { 6, 52, 122 };
const QColor kPaleBlue { 220, 235, 255 };

// Sized in pixels rather than points, so the text keeps its proportion to the fixed pixel
// rectangles whatever the screen's resolution setting.
QFont skinFont(int pixels, bool bold = false)
{
    QFont f(coursegen::kFontFamily);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// The file's extension alone decides the format, so a caller picks JPEG, BMP or PNG by the name it
// gives. On failure `error` names the path.
bool saveSkinImage(const QImage& image, const fs::path& path, std::string& error)
{
    // The comparison is case-sensitive, and an extension other than these two is written as PNG.
    const char* format = path.extension() == ".jpg" ? "JPG" : path.extension() == ".bmp" ? "BMP" : "PNG";
    QImage out = image;
    // JPEG and BMP are written here without transparency. The home buttons arrive with an alpha
    // channel and are saved both ways, so only their .png copies keep the see-through corners.
    if (std::string(format) != "PNG")
        out = image.convertToFormat(QImage::Format_RGB32);
    // The 95 matters to the look of the JPEG files only: PNG is lossless, whatever the number.
    if (!out.save(QString::fromStdString(path.string()), format, 95)) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

// A new QImage holds undefined pixels, so the fill is needed before anything is drawn that leaves
// part of the image uncovered, such as the rounded buttons and the bullet.
QImage canvas(int width, int height, bool alpha = false)
{
    QImage image(width, height, alpha ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    image.fill(alpha ? Qt::transparent : Qt::white);
    return image;
}

// A rounded button with its label; `hot` is the look under the mouse.
// Every bar and face of the skin shades from one colour at its top to another at its foot.
QLinearGradient skinBlend(int top, int bottom, const QColor& from, const QColor& to)
{
    // Both points have x = 0, so the shade changes only downwards. The rows are those of the
    // image, not of the bar being filled: a bar from row 604 to 650 must pass 604 and 650, or it
    // would show only the colour that continues past the gradient's end.
    QLinearGradient blend(0, top, 0, bottom);
    blend.setColorAt(0, from);
    blend.setColorAt(1, to);
    return blend;
}

QImage button(int width, int height, const QString& label, bool hot)
{
    QImage image = canvas(width, height, true);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(skinBlend(0, height, hot ? QColor(255, 196, 92) : QColor(92, 160, 240),
                         hot ? QColor(232, 128, 24) : QColor(20, 92, 196)));
    p.setPen(QPen(hot ? QColor(190, 96, 10) : kNightBlue, 1));
    // The one-pixel pen is centred on the path, so the half-pixel inset makes the outline cover
    // whole pixels: at width 100 it runs from 0.5 to 99.5, filling the first and last columns
    // without being cut off.
    p.drawRoundedRect(QRectF(0.5, 0.5, width - 1, height - 1), 5, 5);
    p.setPen(Qt::white);
    // The letters grow with the button. The multiplication comes first because 13 / 26 alone would
    // be 0 in integers: height 26 gives 338 / 26 + 1 = 14 pixels, height 34 gives 442 / 26 + 1 =
    // 18.
    p.setFont(skinFont(height * 13 / 26 + 1, true));
    p.drawText(QRect(0, 0, width, height), Qt::AlignCenter, label);
    return image;
}

QImage captionBox(bool close, bool hot)
{
    QImage image = canvas(34, 25);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // In the plain look both boxes share one blue and differ only in their mark. Under the mouse
    // the close box turns red and the other a lighter blue.
    const QColor top = hot ? (close ? QColor(236, 96, 80) : QColor(96, 170, 250)) : QColor(40, 120, 214);
    const QColor bottom = hot ? (close ? QColor(196, 40, 28) : QColor(40, 120, 214)) : kDeepBlue;
    p.fillRect(image.rect(), skinBlend(0, 25, top, bottom));
    p.setPen(QPen(QColor(255, 255, 255, 160), 1));
    p.drawRect(QRectF(0.5, 0.5, 33, 24));
    p.setPen(QPen(Qt::white, 2));
    if (close) {
        // The cross is centred in the 34 x 25 box: x from 12 to 22 about 17, y from 7.5 to 17.5
        // about 12.5.
        p.drawLine(QPointF(12, 7.5), QPointF(22, 17.5));
        p.drawLine(QPointF(22, 7.5), QPointF(12, 17.5));
    } else {
        p.drawLine(QPointF(11, 16.5), QPointF(23, 16.5));
    }
    return image;
}

QImage titleBar()
{
    // Wide enough for the widest screen a stage may cover: the caption is copied from its left edge.
    QImage image = canvas(2560, 47);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(image.rect(), skinBlend(0, 47, QColor(36, 122, 222), kDeepBlue));
    p.setPen(QColor(255, 255, 255, 60));
    p.drawLine(0, 46, 2560, 46);
    // The mark: a slide with a pointer.
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(12, 9, 34, 27), 4, 4);
    p.setBrush(QColor(232, 128, 24));
    p.drawRect(QRectF(17, 15, 14, 3));
    p.setBrush(kDeepBlue);
    p.drawRect(QRectF(17, 21, 24, 2));
    p.drawRect(QRectF(17, 26, 20, 2));
    p.setPen(Qt::white);
    p.setFont(skinFont(20, true));
    // This rectangle reaches to 256, but the line after it starts at 150, so the word has 94
    // pixels before the two texts would run into each other. A longer word or larger font needs
    // the second rectangle moved.
    p.drawText(QRect(56, 0, 200, 47), Qt::AlignVCenter | Qt::AlignLeft, "Pelorin");
    p.setFont(skinFont(15));
    p.drawText(QRect(150, 0, 700, 47), Qt::AlignVCenter | Qt::AlignLeft,
               QString::fromUtf8("全国专业技术人员计算机应用能力考试 · PowerPoint 2007"));
    return image;
}

QImage homeBackground()
{
    QImage image = canvas(1013, 650);
    QPainter p(&image);
    // The three bands must add up to the full height, 42 + 562 + 46 = 650. The foot band takes
    // this one's colours in reverse order.
    p.fillRect(QRect(0, 0, 1013, 42), skinBlend(0, 42, QColor(18, 104, 206), kNightBlue));
    // The bottom line of the home page stands at the window's foot, below the panes (rows 42 to 604).
    p.fillRect(QRect(0, 42, 1013, 562), skinBlend(42, 604, QColor(236, 244, 253), QColor(206, 224, 247)));
    p.fillRect(QRect(0, 604, 1013, 46), skinBlend(604, 650, kNightBlue, QColor(18, 104, 206)));
    return image;
}

QImage leftBackground(const QString& heading)
{
    // The height equals the middle band of the home background, 604 - 42 = 562, so the two change
    // together.
    QImage image = canvas(248, 562);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(image.rect(), skinBlend(0, 562, QColor(248, 251, 255), kPaleBlue));
    p.setPen(QColor(156, 192, 236));
    p.drawLine(247, 0, 247, 562);
    // An empty heading gives the bare pane, as main_left.png uses it. The hint below belongs to
    // the mock examination, yet it comes with whatever heading is passed, so a pane for another
    // page would need its own text.
    if (!heading.isEmpty()) {
        p.setPen(kDeepBlue);
        p.setFont(skinFont(22, true));
        p.drawText(QRect(0, 150, 248, 40), Qt::AlignCenter, heading);
        p.setPen(QColor(80, 100, 130));
        p.setFont(skinFont(13));
        p.drawText(QRect(16, 200, 216, 120), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                   QString::fromUtf8("在右侧选择一套试卷开始考试，\n或单击下方按钮随机组成一套新试卷。"));
    }
    return image;
}

QImage bullet()
{
    QImage image = canvas(8, 8, true);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(kDeepBlue);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(1, 1, 6, 6));
    return image;
}

QImage splash()
{
    QImage image = canvas(420, 240);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(image.rect(), skinBlend(0, 240, QColor(36, 122, 222), kNightBlue));
    p.setPen(QPen(QColor(255, 255, 255, 120), 2));
    // The two-pixel pen is centred one pixel in, so the frame covers the outermost two pixels on
    // each side: 1 + 418 + 1 = 420.
    p.drawRect(QRectF(1, 1, 418, 238));
    p.setPen(Qt::white);
    p.setFont(skinFont(34, true));
    p.drawText(QRect(0, 40, 420, 50), Qt::AlignCenter, "Pelorin");
    p.setFont(skinFont(16));
    p.drawText(QRect(0, 95, 420, 30), Qt::AlignCenter, QString::fromUtf8("PowerPoint 2007 考试辅导"));
    p.setFont(skinFont(14));
    p.drawText(QRect(0, 170, 420, 30), Qt::AlignCenter, QString::fromUtf8("正在加载课程，请稍候……"));
    return image;
}

// `name` is the stem of the file names, to which the look and extension are added, and `label` is
// UTF-8 text, turned into a QString only when the button is drawn.
struct HomeButton {
    const char* name;
    const char* label;
};

constexpr HomeButton kHomeButtons[] = {
    { "btn_video", "我要听讲" }, { "btn_exer", "我要练习" },  { "btn_test", "我要考试" },
    { "btn_ana", "我要分析" },   { "btn_update", "我要升级" }, { "btn_help", "我要帮助" },
};

// Stops at the first picture that cannot be saved and leaves those already written. The folder
// `img` must exist, since saving does not make it.
bool writeImages(const fs::path& img, std::string& error)
{
    for (const HomeButton& b : kHomeButtons) {
        // Each button gives four files, for instance btn_video_out.jpg, btn_video_in.jpg,
        // btn_video_out.png and btn_video_in.png.
        for (const char* extension : { ".jpg", ".png" }) {
            const std::string name = b.name;
            if (!saveSkinImage(button(100, 26, QString::fromUtf8(b.label), false), img / (name + "_out" + extension), error) ||
                !saveSkinImage(button(100, 26, QString::fromUtf8(b.label), true), img / (name + "_in" + extension), error))
                return false;
        }
    }
    const QString random = QString::fromUtf8("随机组卷");
    return saveSkinImage(button(120, 34, random, false), img / "btn_random_out.png", error) &&
           saveSkinImage(button(120, 34, random, true), img / "btn_random_in.png", error) &&
           saveSkinImage(captionBox(false, false), img / "btn_min_out.jpg", error) &&
           saveSkinImage(captionBox(false, true), img / "btn_min_in.jpg", error) &&
           saveSkinImage(captionBox(true, false), img / "btn_quit_out.jpg", error) &&
           saveSkinImage(captionBox(true, true), img / "btn_quit_in.jpg", error) &&
           saveSkinImage(titleBar(), img / "bk_title.jpg", error) && saveSkinImage(homeBackground(), img / "bg.jpg", error) &&
           saveSkinImage(leftBackground({}), img / "main_left.png", error) &&
           saveSkinImage(leftBackground(QString::fromUtf8("模拟考试")), img / "test_left.jpg", error) &&
           saveSkinImage(bullet(), img / "dot.png", error) && saveSkinImage(splash(), img / "prepare.bmp", error);
}

// Pages and style sheets are kept as UTF-8 sources and shipped in GBK, as the pages declare.
bool copyTextFiles(const fs::path& from, const fs::path& to, std::string& error)
{
    std::error_code ec;
    // If the folder cannot be opened, the iterator starts at its end, the body never runs, and
    // `ec` still holds the reason for the check after the loop.
    for (const auto& entry : fs::recursive_directory_iterator(from, ec)) {
        // Whatever regular file lies here goes through the GBK conversion, so the source folder
        // must hold text only. Folders are skipped and come into being through their files.
        if (!entry.is_regular_file())
            continue;
        const fs::path target = to / fs::relative(entry.path(), from);
        // The result is not looked at here: if the folder is missing, the target cannot be opened
        // and the write below fails.
        fs::create_directories(target.parent_path(), ec);
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        bool ok = true;
        const std::string bytes = gbk::fromUtf8(text.str(), &ok);
        std::ofstream out(target, std::ios::binary | std::ios::trunc);
        // Covers three failures with one message: text that would not convert, a source that did
        // not open, and a target that did not open or take the bytes. The target has already been
        // truncated by then.
        if (!ok || !in || !(out << bytes)) {
            error = "cannot convert " + entry.path().string();
            return false;
        }
    }
    if (ec) {
        error = "cannot read " + from.string() + ": " + ec.message();
        return false;
    }
    return true;
}

bool buildSkin(const coursegen::Options& options, std::string& error)
{
    const fs::path skin = options.out / kSkin;
    std::error_code ec;
    fs::create_directories(skin / "img", ec);
    if (ec) {
        error = "cannot create " + skin.string() + ": " + ec.message();
        return false;
    }
    // The texts go first, so a drawn image replaces a copied file of the same name.
    if (!copyTextFiles(options.content / kSkin, skin, error))
        return false;
    // Must come before the first font or text is drawn, and lives until writeImages has returned.
    coursegen::GuiForDrawing gui;
    return writeImages(skin / "img", error);
}

// The number places the step in main's sorted run, ahead of the player's pictures at 50, which go
// into the same image folder.
COURSEGEN_STEP(40, "content folder pages and images", buildSkin);

}  // namespace
