/*
 * Keeps one scale number for the whole process, which canvas() reads when it makes a picture. The
 * other helpers go by the ratio the picture itself carries, so they give the same result whichever
 * scale is set at the time. The scale must therefore be set, or an AtDrawingScale held, before the
 * canvas is made.
 */
#include "DrawingScale.h"

#include "DBImage.h"
#include "PictureScale.h"

#include <QBuffer>
#include <QImageWriter>
#include <QTransform>

#include <cmath>

namespace coursegen {

namespace {

int& scaleNow()
{
    static int scale = 1;
    return scale;
}

constexpr double kMetresPerInch = 0.0254;
constexpr int kOrdinaryDotsPerInch = 96;

}  // namespace

int drawingScale()
{
    return scaleNow();
}

void setDrawingScale(int scale)
{
    scaleNow() = scale;
}

// The old scale is saved before the new one is set, so nested objects unwind to the outer scale in
// turn.
AtDrawingScale::AtDrawingScale(int scale) : m_saved(scaleNow())
{
    scaleNow() = scale;
}

AtDrawingScale::~AtDrawingScale()
{
    scaleNow() = m_saved;
}

QImage canvas(QSize logical, QImage::Format format)
{
    return platform::scaledCanvas(logical, format, drawingScale());
}

QImage scaledTo(const QImage& picture, QSize logical, Qt::AspectRatioMode mode)
{
    const qreal ratio = picture.devicePixelRatio();
    // A logical 100 x 50 at ratio 2 asks for 200 x 100 pixels.
    QImage scaled = picture.scaled(QSizeF(logical * ratio).toSize(), mode, Qt::SmoothTransformation);
    scaled.setDevicePixelRatio(ratio);
    return scaled;
}

QBrush textureBrush(const QImage& picture, QPointF origin)
{
    // The painter lays the texture at its ratio, but takes the brush's translation in the texture's pixels.
    QBrush brush(picture);
    const qreal ratio = picture.devicePixelRatio();
    // At ratio 2 an origin of (10, 4) moves the texture by (20, 8) pixels.
    brush.setTransform(QTransform::fromTranslate(origin.x() * ratio, origin.y() * ratio));
    return brush;
}

QByteArray archiveJpeg(const QImage& picture, int quality)
{
    QImage marked = picture;
    const bool dense = picture.devicePixelRatio() > 1.0;
    // JPEG density is kept here per metre: 96 / 0.0254 = 3779.5, rounded to 3780.
    const int dotsPerMetre = int(std::lround((dense ? CDBImage::kDenseDotsPerInch : kOrdinaryDotsPerInch) / kMetresPerInch));
    // The copy shares its pixels with the caller's picture until it is changed, so a matching
    // density spares a copy.
    if (marked.dotsPerMeterX() != dotsPerMetre || marked.dotsPerMeterY() != dotsPerMetre) {
        marked.setDotsPerMeterX(dotsPerMetre);
        marked.setDotsPerMeterY(dotsPerMetre);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Huffman tables made for the picture's own coefficients: some tenths smaller, the same pixels decoded.
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(dense ? kDenseQuality : quality);
    writer.setOptimizedWrite(true);
    if (!writer.write(marked))
        return {};
    return bytes;
}

}  // namespace coursegen
