/*
 * Turns a request to draw a dialog's thing into a string and hashes that into a picture name,
 * which one class uses to save pixels and the other to find them again. The two meet only in that
 * string: the prefixes and the order of the parts in a RecordingArt method must match the
 * SharedArt method of the same name, or the lookup misses. Both read the ground colour off the
 * canvas, so the name has to be worked out before anything is drawn at the place. Both hold the
 * art they wrap by reference, so it must outlive them.
 */
#include "SharedArt.h"

#include "ScreenPainter.h"

#include <QPaintDevice>

#include <cstdio>

namespace dialogs {

namespace {

// The canvas a painter draws on, where it is a picture.
QImage* canvasOf(QPainter& painter)
{
    QPaintDevice* device = painter.device();
    return device && device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr;
}

// Where the rectangle stands on the canvas, in its own pixels.
QRect onCanvas(QPainter& painter, const QRect& rect)
{
    // The device transform includes the canvas's pixel ratio: at ratio 2 a 16x16 place at (10,10)
    // becomes 32x32 at (20,20). Fractional edges are rounded outwards, so a place off the pixel
    // grid can come out a pixel larger.
    return painter.deviceTransform().mapRect(QRectF(rect)).toAlignedRect();
}

std::string colourText(const QColor& colour)
{
    // Eight hex digits, alpha first, and the closing zero take 9 of the 16 bytes; opaque white
    // gives "ffffffff".
    char text[16];
    std::snprintf(text, sizeof text, "%08x", unsigned(colour.rgba()));
    return text;
}

// What was asked of the art, with the size asked and the colour beneath it on the canvas: the same thing drawn
// over the same ground comes out alike. The ground is read at the middle of the place, where a list's or a
// box's face lies at any scale; its corner may lie on the box's edge, drawn finer on a denser canvas, and a
// thing would be named apart at each scale. Empty where the painter draws on no picture.
std::string askedOn(QPainter& painter, const QRect& rect, const std::string& call)
{
    const QImage* canvas = canvasOf(painter);
    if (!canvas || !rect.isValid())
        return {};
    const QRect place = onCanvas(painter, rect);
    // Only the corner and the middle are tested here; a place that runs off the right or bottom
    // edge still gets a key, and kept() turns it away by its size.
    if (!canvas->rect().contains(place.topLeft()))
        return {};
    const QPoint middle = painter.deviceTransform().map(QRectF(rect).center()).toPoint();
    if (!canvas->rect().contains(middle))
        return {};
    // The size is the logical one, so a thing has the same key at either density, for example
    // "glyph|words|16x16|fff0f0f0" on a (240,240,240) face.
    return call + "|" + std::to_string(rect.width()) + "x" + std::to_string(rect.height()) + "|" +
           colourText(QColor::fromRgba(canvas->pixel(middle)));
}

std::string flag(bool on)
{
    return on ? "1" : "0";
}

}  // namespace

std::string artPictureName(const std::string& asked)
{
    char hex[17];
    // Two hashes fill the 16 digits, the second taken with "#" appended. The cast comes before the
    // shift so that the upper half is not lost. Changing either hash renames the pictures, and
    // those already stored are no longer found.
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hashOf(asked)) << 32 | hashOf(asked + "#"));
    return std::string(kArtFolder) + "\\" + hex + ".jpg";
}

// ---- recording --------------------------------------------------------------------------------------------

void RecordingArt::kept(QPainter& painter, const QRect& rect, const std::string& asked, const std::function<void()>& draw) const
{
    // Must come before draw(), which paints over the pixel the key reads.
    const std::string key = askedOn(painter, rect, asked);
    draw();
    QImage* canvas = canvasOf(painter);
    if (key.empty() || !canvas)
        return;
    const QRect place = onCanvas(painter, rect).intersected(canvas->rect());
    // At ratio 2 a 16x16 place must give 32x32 pixels; cut to 32x20 by the edge, it is drawn but
    // not kept.
    if (place.size() != (QSizeF(rect.size()) * canvas->devicePixelRatio()).toSize())
        return;  // cut by the canvas's edge: not the thing whole
    QImage picture = canvas->copy(place);
    // shown() divides by this ratio to get back the logical size.
    picture.setDevicePixelRatio(canvas->devicePixelRatio());
    m_keep(artPictureName(key), picture);
}

void RecordingArt::glyph(QPainter& painter, const QRect& rect, const std::string& words) const
{
    kept(painter, rect, "glyph|" + words, [&] { m_drawn.glyph(painter, rect, words); });
}

void RecordingArt::sample(QPainter& painter, const QRect& rect, const std::string& name, SampleKind wanted) const
{
    // The kind goes in as its number, so reordering SampleKind changes the names of the samples.
    kept(painter, rect, "sample|" + name + "|" + std::to_string(int(wanted)), [&] { m_drawn.sample(painter, rect, name, wanted); });
}

void RecordingArt::photo(QPainter& painter, const QRect& rect, const std::string& subject) const
{
    kept(painter, rect, "photo|" + subject, [&] { m_drawn.photo(painter, rect, subject); });
}

void RecordingArt::organizerClip(ScreenPainter& screen, const QRect& inner, const std::string& kind, const std::string& name) const
{
    kept(screen.painter(), inner, "clip|" + kind + "|" + name, [&] { m_drawn.organizerClip(screen, inner, kind, name); });
}

QRect RecordingArt::slideMiniature(QPainter& painter, const QRect& box, const std::string& title) const
{
    // Not recorded: the caller needs the rectangle returned, which a stored picture could not
    // give.
    return m_drawn.slideMiniature(painter, box, title);
}

void RecordingArt::fileIcon(QPainter& painter, const QRect& rect, const std::string& type) const
{
    kept(painter, rect, "file|" + type, [&] { m_drawn.fileIcon(painter, rect, type); });
}

void RecordingArt::colourBox(QPainter& painter, const QRect& rect, const QColor& holds, const QColor& fadesTo) const
{
    kept(painter, rect, "colourbox|" + colourText(holds) + "|" + colourText(fadesTo),
         [&] { m_drawn.colourBox(painter, rect, holds, fadesTo); });
}

void RecordingArt::dropButton(QPainter& painter, const QRect& rect, const std::string& words, bool glyph) const
{
    kept(painter, rect, "drop|" + words + "|" + flag(glyph), [&] { m_drawn.dropButton(painter, rect, words, glyph); });
}

void RecordingArt::placeFace(QPainter& painter, const QRect& rect, const std::string& words, bool lit) const
{
    kept(painter, rect, "place|" + words + "|" + flag(lit), [&] { m_drawn.placeFace(painter, rect, words, lit); });
}

// ---- drawing from the shared pictures ----------------------------------------------------------------------

bool SharedArt::shown(QPainter& painter, const QRect& rect, const std::string& asked) const
{
    const std::string key = askedOn(painter, rect, asked);
    if (key.empty())
        return false;
    const QImage picture = m_lookup(artPictureName(key));
    // A missing picture, or one whose logical size differs, counts as not held: 32x32 pixels at
    // ratio 2 fit a 16x16 place, the same pixels at ratio 1 do not.
    if (picture.isNull() || (QSizeF(picture.size()) / picture.devicePixelRatio()).toSize() != rect.size())
        return false;
    painter.drawImage(rect, picture);
    return true;
}

void SharedArt::glyph(QPainter& painter, const QRect& rect, const std::string& words) const
{
    if (!shown(painter, rect, "glyph|" + words))
        m_otherwise.glyph(painter, rect, words);
}

void SharedArt::sample(QPainter& painter, const QRect& rect, const std::string& name, SampleKind wanted) const
{
    if (!shown(painter, rect, "sample|" + name + "|" + std::to_string(int(wanted))))
        m_otherwise.sample(painter, rect, name, wanted);
}

void SharedArt::photo(QPainter& painter, const QRect& rect, const std::string& subject) const
{
    if (!shown(painter, rect, "photo|" + subject))
        m_otherwise.photo(painter, rect, subject);
}

void SharedArt::organizerClip(ScreenPainter& screen, const QRect& inner, const std::string& kind, const std::string& name) const
{
    // When the picture is found only the QPainter is used, so nothing is added to the screen's
    // lists of things and words.
    if (!shown(screen.painter(), inner, "clip|" + kind + "|" + name))
        m_otherwise.organizerClip(screen, inner, kind, name);
}

QRect SharedArt::slideMiniature(QPainter& painter, const QRect& box, const std::string& title) const
{
    return m_otherwise.slideMiniature(painter, box, title);
}

void SharedArt::fileIcon(QPainter& painter, const QRect& rect, const std::string& type) const
{
    if (!shown(painter, rect, "file|" + type))
        m_otherwise.fileIcon(painter, rect, type);
}

void SharedArt::colourBox(QPainter& painter, const QRect& rect, const QColor& holds, const QColor& fadesTo) const
{
    if (!shown(painter, rect, "colourbox|" + colourText(holds) + "|" + colourText(fadesTo)))
        m_otherwise.colourBox(painter, rect, holds, fadesTo);
}

void SharedArt::dropButton(QPainter& painter, const QRect& rect, const std::string& words, bool glyph) const
{
    if (!shown(painter, rect, "drop|" + words + "|" + flag(glyph)))
        m_otherwise.dropButton(painter, rect, words, glyph);
}

void SharedArt::placeFace(QPainter& painter, const QRect& rect, const std::string& words, bool lit) const
{
    // The flag is part of the name, so the lit and unlit faces are separate pictures and one is
    // not shown for the other.
    if (!shown(painter, rect, "place|" + words + "|" + flag(lit)))
        m_otherwise.placeFace(painter, rect, words, lit);
}

}  // namespace dialogs
