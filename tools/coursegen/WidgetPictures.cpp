// The pictures of the simulated context menus, tool buttons and Start menu, drawn from the widgets' own
// tables in a light menu style: every panel background as large as its items need, every item's normal and
// hover faces at the size of its spot, each labelled with its key and number.
#include "CourseStep.h"
#include "GuiForDrawing.h"
#include "Pictures.h"
#include "SharedArchives.h"

#include <QFont>
#include <QPainter>

#include <algorithm>
#include <cstdint>

namespace {


// Cells too small for a label (colour swatches) get a colour of their own instead.
constexpr int kSmallestLabelled = 30;

QColor swatchColour(const std::string& label)
{
    std::uint32_t hash = 2166136261u;
    for (char c : label)
        hash = (hash ^ std::uint8_t(c)) * 16777619u;
    return QColor::fromHsv(int(hash % 360), 90 + int((hash >> 9) % 140), 120 + int((hash >> 17) % 130));
}

QImage drawPanel(const widgets::Picture& picture)
{
    QImage image(picture.w, picture.h, QImage::Format_RGB32);
    image.fill(QColor(245, 246, 247));
    QPainter painter(&image);
    painter.setPen(QColor(151, 151, 151));
    painter.drawRect(0, 0, picture.w - 1, picture.h - 1);
    return image;
}

QImage drawSwatch(const widgets::Picture& picture, bool hover)
{
    QImage image(picture.w, picture.h, QImage::Format_RGB32);
    image.fill(swatchColour(picture.label));
    QPainter painter(&image);
    painter.setPen(hover ? QColor(255, 140, 0) : QColor(200, 200, 200));
    painter.drawRect(0, 0, picture.w - 1, picture.h - 1);
    return image;
}

// A menu entry: its label on a light face, on the hover face with the highlight of a selected entry.
QImage drawEntry(const widgets::Picture& picture, bool hover)
{
    QImage image(picture.w, picture.h, QImage::Format_RGB32);
    image.fill(hover ? QColor(255, 231, 162) : QColor(250, 250, 250));
    QPainter painter(&image);
    if (hover) {
        painter.setPen(QColor(255, 189, 105));
        painter.drawRect(0, 0, picture.w - 1, picture.h - 1);
    }
    QFont font(coursegen::kFontFamily);
    font.setPixelSize(std::clamp(picture.h - 8, 8, 13));
    painter.setFont(font);
    painter.setPen(hover ? QColor(20, 20, 20) : QColor(60, 60, 60));
    painter.drawText(QRect(4, 0, picture.w - 6, picture.h), Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWrapAnywhere,
                     QString::fromStdString(picture.label));
    return image;
}

QImage draw(const widgets::Picture& picture)
{
    if (picture.kind == widgets::Picture::Kind::Panel)
        return drawPanel(picture);
    const bool hover = picture.kind == widgets::Picture::Kind::ItemIn;
    return picture.w < kSmallestLabelled ? drawSwatch(picture, hover) : drawEntry(picture, hover);
}

bool drawWidgetPictures(const coursegen::Options&, std::string&)
{
    coursegen::GuiForDrawing gui;
    std::vector<coursegen::NamedPicture> pictures;
    for (const widgets::Picture& picture : widgets::AllPictures())
        pictures.emplace_back(picture.name, draw(picture));
    coursegen::AddSharedPictures(pictures);
    return true;
}

COURSEGEN_STEP(60, "widget pictures", drawWidgetPictures);

}  // namespace
