// Draws the program's icon for the desktop's icon theme: PNG files at the sizes desktops ask for and one
// scalable SVG, all from the one drawing below. The icon is the window's own (resources/icons): a white
// frame on the program's blue with a block in its lower right, drawn here as shapes so that every size is
// sharp.
//   pelorin_icons OUT_DIR   writes OUT_DIR/<N>x<N>/apps/pelorin.png and OUT_DIR/scalable/apps/pelorin.svg
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>

#include <cstdio>

namespace {

constexpr double kUnits = 32.0;  // the drawing's own grid, the window icon's pixels
const QColor kBlue(27, 95, 174);
const QColor kWhite(255, 255, 255);

struct Shape {
    QRectF rect;
    double radius;
    const QColor& colour;
};

// In painting order, on the 32-unit grid.
const Shape kShapes[] = {
    { { 0, 0, 32, 32 }, 5, kBlue },     // the tile
    { { 6, 6, 20, 20 }, 3.5, kWhite },  // the frame
    { { 11, 10, 10, 13 }, 0, kBlue },   // its opening
    { { 15, 17, 6, 6 }, 0, kWhite },    // the block in the opening's lower right
};

constexpr int kSizes[] = { 16, 22, 24, 32, 48, 64, 128, 256 };

bool writePng(const QString& folder, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, size > 32);
    painter.scale(size / kUnits, size / kUnits);
    painter.setPen(Qt::NoPen);
    for (const Shape& shape : kShapes) {
        painter.setBrush(shape.colour);
        // The small sizes keep the window icon's square corners, which read better than a blurred curve.
        const double radius = size > 32 ? shape.radius : 0;
        painter.drawRoundedRect(shape.rect, radius, radius);
    }
    painter.end();
    const QString dir = QString("%1/%2x%2/apps").arg(folder).arg(size);
    return QDir().mkpath(dir) && image.save(dir + "/pelorin.png");
}

bool writeSvg(const QString& folder)
{
    QString svg = QString("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" viewBox=\"0 0 %1 %1\">\n")
                      .arg(kUnits);
    for (const Shape& shape : kShapes)
        svg += QString("  <rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" rx=\"%5\" fill=\"%6\"/>\n")
                   .arg(shape.rect.x())
                   .arg(shape.rect.y())
                   .arg(shape.rect.width())
                   .arg(shape.rect.height())
                   .arg(shape.radius)
                   .arg(shape.colour.name());
    svg += "</svg>\n";
    const QString dir = folder + "/scalable/apps";
    QFile file(dir + "/pelorin.svg");
    return QDir().mkpath(dir) && file.open(QIODevice::WriteOnly) && file.write(svg.toUtf8()) == svg.toUtf8().size();
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUT_DIR\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    for (int size : kSizes) {
        if (!writePng(folder, size)) {
            std::fprintf(stderr, "cannot write the %d-pixel icon under %s\n", size, argv[1]);
            return 1;
        }
    }
    if (!writeSvg(folder)) {
        std::fprintf(stderr, "cannot write the scalable icon under %s\n", argv[1]);
        return 1;
    }
    return 0;
}
