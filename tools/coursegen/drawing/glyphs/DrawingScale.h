#pragma once
// The scale the course build draws at: 1 for the ordinary pictures, platform::kDenseScale for their twins
// drawn for dense screens (a run of its own, `coursegen --scale 2`). Every picture is drawn on a canvas of
// this scale with a painter in logical pixels, so one drawing serves both: lines, shapes and words come out
// at twice the resolution, never an ordinary picture stretched. Code that reads or cuts a picture's pixels
// goes through the logical helpers (PictureScale.h) or these.
#include <QBrush>
#include <QByteArray>
#include <QImage>
#include <QPointF>
#include <QSize>

namespace coursegen {

int drawingScale();
void setDrawingScale(int scale);

// Draws at another scale for its life (a dense run's ordinary pictures of a live play).
class AtDrawingScale {
public:
    explicit AtDrawingScale(int scale);
    ~AtDrawingScale();
    AtDrawingScale(const AtDrawingScale&) = delete;
    AtDrawingScale& operator=(const AtDrawingScale&) = delete;

private:
    int m_saved;
};

// A blank canvas of the logical size at the drawing scale.
QImage canvas(QSize logical, QImage::Format format = QImage::Format_RGB32);
// The picture brought to a logical size at its own ratio, smoothly.
QImage scaledTo(const QImage& picture, QSize logical, Qt::AspectRatioMode mode = Qt::IgnoreAspectRatio);

// A brush that repeats the picture from `origin` at its logical size.
QBrush textureBrush(const QImage& picture, QPointF origin = QPointF());

// The picture as an archive member: a JPEG with Huffman tables of its own, whose header tells a picture drawn
// for dense screens by its density (CDBImage::PictureScale); empty when it cannot be encoded. Ordinary
// pictures at `quality`; dense ones at kDenseQuality, which their smaller pixels bear, so that the twins stay
// within their share of the course's size.
QByteArray archiveJpeg(const QImage& picture, int quality);
inline constexpr int kDenseQuality = 50;

}  // namespace coursegen
