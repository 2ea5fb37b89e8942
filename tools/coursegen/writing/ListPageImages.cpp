// The images of the list pages (questions, exam papers and history, exam result) and the selection grid:
// the buttons (".jpg" for old page engines, ".png" for newer ones), the three status icons and the grid's
// background.
#include "CourseStep.h"
#include "GuiForDrawing.h"

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <array>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// The name is the file stem the image is saved under and the label is UTF-8 text. Only the width
// varies, in pixels, because button() draws each one 24 high.
struct ListButton {
    const char* name;
    const char* label;
    int width;
};

// Each entry yields four files, an "_out" and an "_in" look in both formats, so these seven make
// 28.
constexpr std::array<ListButton, 7> kButtons { {
    { "btn_search", "查找", 56 },
    { "btn_start", "开始", 84 },
    { "btn_czsm", "使用说明", 84 },
    { "btn_del", "取消收藏", 84 },
    { "btn_hist", "历史记录", 84 },
    { "btn_recreview", "复习错题", 84 },
    { "btn_fanhui", "返回", 84 },
} };

// The result page's two buttons keep one image for every state.
constexpr std::array<ListButton, 2> kSingleImageButtons { {
    { "btn_doerror", "练习错题", 100 },
    { "btn_logout", "退出", 100 },
} };

// The canvas starts transparent so that the corners outside the rounded outline stay see-through
// in the PNG. Pressed swaps the blue gradient for an orange one and changes nothing else.
QImage button(const ListButton& b, bool pressed)
{
    QImage image(b.width, 24, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, 24);
    fill.setColorAt(0, pressed ? QColor(255, 196, 64) : QColor(36, 122, 222));
    fill.setColorAt(1, pressed ? QColor(230, 140, 20) : QColor(6, 52, 122));
    p.setBrush(fill);
    p.setPen(QColor(6, 52, 122));
    // The half-pixel inset centres the one-pixel outline on whole pixels: at width 56 it runs from
    // 0.5 to 55.5 and fills columns 0 to 55 without being cut off.
    p.drawRoundedRect(QRectF(0.5, 0.5, b.width - 1, 23), 5, 5);
    QFont font("WenQuanYi Zen Hei");
    font.setPixelSize(13);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(image.rect(), Qt::AlignCenter, QString::fromUtf8(b.label));
    return image;
}

// With half set, the ring is filled with its own colour at alpha 80 of 255; otherwise only the
// outline is drawn.
QImage statusIcon(QColor colour, bool half)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, 2));
    p.setBrush(half ? QColor(colour.red(), colour.green(), colour.blue(), 80) : Qt::NoBrush);
    // The two-pixel pen reaches one pixel beyond the circle, to 1 and 15, which still fits the
    // 16-pixel icon.
    p.drawEllipse(QRectF(2, 2, 12, 12));
    return image;
}

// The extension picks the format: ".jpg" gives JPEG, anything else PNG. JPEG has no alpha channel,
// so the image is first laid over a pale opaque ground.
bool saveListImage(const QImage& image, const fs::path& path, std::string& error)
{
    QImage out = image;
    const bool jpg = path.extension() == ".jpg";
    if (jpg) {
        out = QImage(image.size(), QImage::Format_RGB32);
        out.fill(QColor(244, 248, 253));
        // The temporary painter ends with this statement, so nothing is still painting on the
        // image when it is saved.
        QPainter(&out).drawImage(0, 0, image);
    }
    if (!out.save(QString::fromStdString(path.string()), jpg ? "JPG" : "PNG")) {
        error = "cannot write " + path.string();
        return false;
    }
    return true;
}

bool buildListImages(const coursegen::Options& options, std::string& error)
{
    const fs::path img = options.out / "pf_blue" / "img";
    std::error_code ec;
    fs::create_directories(img, ec);
    coursegen::GuiForDrawing gui;
    for (const ListButton& b : kButtons)
        for (const char* extension : { ".jpg", ".png" })
            if (!saveListImage(button(b, false), img / (std::string(b.name) + "_out" + extension), error)
                || !saveListImage(button(b, true), img / (std::string(b.name) + "_in" + extension), error))
                return false;
    for (const ListButton& b : kSingleImageButtons)
        for (const char* extension : { ".jpg", ".png" })
            if (!saveListImage(button(b, false), img / (std::string(b.name) + extension), error))
                return false;
    QImage grid(450, 300, QImage::Format_RGB32);
    grid.fill(QColor(220, 235, 255));
    // The chain stops at the first image that fails, leaving its path in error; files already
    // written stay.
    return saveListImage(statusIcon(QColor(30, 150, 60), false), img / "img_r.png", error)
        && saveListImage(statusIcon(QColor(30, 150, 60), true), img / "img_hr.png", error)
        && saveListImage(statusIcon(QColor(200, 40, 40), false), img / "img_w.png", error)
        && saveListImage(grid, img / "bg_bottom.jpg", error);
}

COURSEGEN_STEP(45, "question list images", buildListImages);

}  // namespace
