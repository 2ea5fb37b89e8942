// The faces questions give to a ribbon item already built (kit::kSharedFaces), drawn for the shared image
// archives at the size of the item they stand in for, in its lit and plain looks, each reading its label
// beside its picture.
#include "CMenu_PPT07Main.h"
#include "CourseStep.h"
#include "GuiForDrawing.h"
#include "LabelDrawing.h"
#include "SharedArchives.h"
#include "SharedFaces.h"

#include <QImage>
#include <QPainter>

#include <algorithm>

namespace {

std::string lowered(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

QSize sizeOf(const std::string& picture)
{
    for (const ribbon::PictureSpec& spec : CMenu_PPT07Main::Pictures())
        if (lowered(spec.name) == lowered(picture))
            return spec.size;
    return {};
}

// A checked face: the plain look framed darker, the lit look filled warmer than an ordinary hover.
QImage face(QSize size, bool lit, const coursegen::Label* label)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    const QRect all(0, 0, size.width(), size.height());
    painter.fillRect(all, lit ? QColor(252, 196, 110) : QColor(255, 232, 170));
    painter.setPen(QColor(194, 138, 48));
    painter.drawRect(all.adjusted(0, 0, -1, -1));
    coursegen::drawLabel(painter, all, label, QColor(30, 50, 90));
    return image;
}

bool addSharedFaces(const coursegen::Options& options, std::string& error)
{
    coursegen::LabelTable labels;
    if (!labels.load(options.content / "labels", error))
        return false;
    coursegen::GuiForDrawing gui;
    std::vector<coursegen::NamedPicture> pictures;
    for (const kit::SharedFace& shared : kit::kSharedFaces) {
        const QSize size = sizeOf(std::string(shared.sizedAs) + "_out.jpg");
        if (size.isEmpty()) {
            error = std::string("no item picture ") + shared.sizedAs + " to size a face by";
            return false;
        }
        for (const bool lit : {true, false}) {
            const std::string name = std::string(shared.stem) + (lit ? "_in.jpg" : "_out.jpg");
            if (!coursegen::hasFace(labels, name, QRect(QPoint(0, 0), size), coursegen::FaceStyle::Button, error))
                return false;
            pictures.emplace_back(name, face(size, lit, labels.ofPicture(name)));
        }
    }
    coursegen::AddSharedPictures(pictures);
    return true;
}

COURSEGEN_STEP(62, "shared faces of built items", addSharedFaces);

}  // namespace
