/*
 * Draws text on an image that may be the whole screen or one piece of it, and keeps a record of
 * what was drawn and where. Callers use screen coordinates throughout; the painter's shift brings
 * them onto the piece, and onScreen brings rectangles back for the record. Words go to m_words,
 * things to m_things, and complaints about text that is too small or does not fit to m_problems,
 * while the drawing itself goes on. Words are stored with the number of things recorded before
 * them, so the order of the calls to text and drawn is part of the record.
 */
#include "ScreenPainter.h"

#include "DialogLook.h"
#include "PictureScale.h"

#include <QFontMetrics>
#include <QTextLayout>

#include <algorithm>

namespace dialogs {

namespace {

std::string quoted(const QString& words)
{
    return "\"" + words.toStdString() + "\"";
}

}  // namespace

ScreenPainter::ScreenPainter(QImage& image) : ScreenPainter(image, QPoint(0, 0))
{
}

// With the origin at 250,150 the screen's point 300,200 lands on the piece's 50,50. The painter
// works on `piece` itself, so the image must outlive this object.
ScreenPainter::ScreenPainter(QImage& piece, const QPoint& origin) : m_image(piece), m_origin(origin), m_painter(&piece)
{
    m_painter.setRenderHint(QPainter::TextAntialiasing);
    m_painter.translate(-origin);
}

// Undoes the constructor's shift but keeps one the caller added. With an origin of 0,150 and a
// further 30 down, a top of 200 maps to 80 on the piece and comes back as 230.
QRect ScreenPainter::onScreen(const QRect& rect) const
{
    return m_painter.transform().mapRect(rect).translated(m_origin);
}

QRect ScreenPainter::screenPart() const
{
    return QRect(m_origin, platform::logicalSize(m_image));
}

QFont ScreenPainter::fontOf(int pixels, bool bold)
{
    QFont font(kFontFamily);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Takes a point of the screen; one outside the piece gives an invalid colour, which callers can
// test with isValid.
QColor ScreenPainter::colourAt(const QPoint& point) const
{
    return screenPart().contains(point)
               ? QColor::fromRgb(platform::logicalPixel(m_image, point.x() - m_origin.x(), point.y() - m_origin.y()))
               : QColor();
}

int ScreenPainter::widthOf(const QString& words, int pixels, bool bold)
{
    return QFontMetrics(fontOf(pixels, bold)).horizontalAdvance(words);
}

// Reports the size asked for, then draws at the smallest readable one. The raised size also keeps
// the overload below from reporting it a second time.
QRect ScreenPainter::text(const QRect& box, const QString& words, int pixels, Qt::Alignment align, const QColor& ink,
                          bool bold)
{
    if (!words.isEmpty() && pixels < kSmallestReadable)
        problem("the words " + quoted(words) + " would be drawn " + std::to_string(pixels) + " px high");
    return text(box, words, fontOf(std::max(pixels, kSmallestReadable), bold), align, ink);
}

QRect ScreenPainter::text(const QRect& box, const QString& words, const QFont& font, Qt::Alignment align, const QColor& ink)
{
    if (words.isEmpty())
        return {};
    // A font sized in points answers -1 here and would be reported, so give fonts a pixel size, as
    // fontOf does.
    if (font.pixelSize() < kSmallestReadable)
        problem("the words " + quoted(words) + " would be drawn " + std::to_string(font.pixelSize()) + " px high");
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(words);
    // One pixel too many is let pass: in a box 50 wide, words of 51 are accepted and 52 are
    // reported.
    if (width > box.width() + 1)
        problem("the words " + quoted(words) + " need " + std::to_string(width) + " px where " +
                std::to_string(box.width()) + " px stand");
    if (metrics.height() > box.height() + 4)
        problem("the words " + quoted(words) + " need " + std::to_string(metrics.height()) + " px of height where " +
                std::to_string(box.height()) + " px stand");
    const QRect used = platform::look::words(m_painter, box, words, font, align, ink);
    if (!screenPart().contains(used))
        problem("the words " + quoted(words) + " run off the screen");
    // The tight rectangle is measured from the baseline, so it is moved down by the ascent: a line
    // whose top is 100, with an ascent of 11, has its baseline at 111.
    const QRect inked = metrics.tightBoundingRect(words).translated(used.left(), used.top() + metrics.ascent());
    m_words.push_back({onScreen(inked), words, m_things.size()});
    return used;
}

// The margin is counted on both sides of the words. An empty text still goes through the drawing
// call, but leaves no entry in m_words.
QRect ScreenPainter::editWords(const QRect& place, const QString& words, const QColor& ink)
{
    const QFont font = platform::look::dialogFont();
    const int width = QFontMetrics(font).horizontalAdvance(words) + 2 * platform::look::kEditMargin;
    if (width > place.width() + 1)
        problem("the words " + quoted(words) + " need " + std::to_string(width) + " px in a box where " +
                std::to_string(place.width()) + " px stand");
    const QRect inked = platform::look::editWords(m_painter, place, words, font, ink);
    if (!words.isEmpty())
        m_words.push_back({onScreen(inked), words, m_things.size()});
    return inked;
}

QRect ScreenPainter::textAt(const QPoint& topLeft, const QString& words, int pixels, const QColor& ink, bool bold)
{
    const int width = widthOf(words, std::max(pixels, kSmallestReadable), bold);
    // The box is measured at the raised size, but `pixels` is passed on as given so that text can
    // still report it.
    return text(QRect(topLeft, QSize(width + 2, std::max(pixels, kSmallestReadable) + 6)), words, pixels,
                Qt::AlignLeft | Qt::AlignVCenter, ink, bold);
}

QRect ScreenPainter::paragraph(const QRect& box, const QString& words, int pixels, const QColor& ink, Qt::Alignment align,
                               bool bold)
{
    if (!words.isEmpty() && pixels < kSmallestReadable)
        problem("the words " + quoted(words) + " would be drawn " + std::to_string(pixels) + " px high");
    return paragraph(box, words, fontOf(std::max(pixels, kSmallestReadable), bold), ink, align);
}

// Returns the space the wrapped words need, which may be larger than the box. Nothing is added to
// m_words here.
QRect ScreenPainter::paragraph(const QRect& box, const QString& words, const QFont& font, const QColor& ink, Qt::Alignment align)
{
    if (words.isEmpty())
        return {};
    const QRect needed = QFontMetrics(font).boundingRect(box, int(align) | Qt::TextWordWrap, words);
    if (needed.height() > box.height() + 2 || needed.width() > box.width() + 1)
        problem("the words " + quoted(words) + " do not fit their box of " + std::to_string(box.width()) + " x " +
                std::to_string(box.height()) + " px");
    m_painter.save();
    m_painter.setFont(font);
    m_painter.setPen(ink);
    m_painter.drawText(box, int(align) | Qt::TextWordWrap, words);
    m_painter.restore();
    return needed;
}

void ScreenPainter::drawn(const QRect& rect, const std::string& what, bool backdrop)
{
    // Where the thing stands on the screen, as a part drawn moved (the work area below a tool bar) shows it.
    if (!rect.isEmpty())
        m_things.push_back({onScreen(rect), what, backdrop});
}

// The test repeats the one in drawn, which records nothing for an empty rectangle; without it the
// name would land on the thing before, or on no element at all.
void ScreenPainter::named(const QRect& rect, const std::string& what, const std::string& name)
{
    drawn(rect, what);
    if (!rect.isEmpty())
        m_things.back().name = name;
}

bool ScreenPainter::promptGivesWay(const QRect& prompt) const
{
    // A box for typing into the placeholder spans its middle, where the prompt stands; a pane's box standing
    // over the slide's side (a search field) leaves the prompt where the learner sees it.
    const QRect shown = onScreen(prompt);
    // For a prompt from x 100 to 299 the middle is 199: an edit from 150 to 260 makes it give way,
    // one from 220 to 290 does not. The edits are compared as they are, so m_liveEdits must hold
    // screen coordinates.
    const int middle = shown.center().x();
    return std::any_of(m_liveEdits.begin(), m_liveEdits.end(), [&](const QRect& edit) {
        return shown.contains(edit.center()) && edit.left() <= middle && middle <= edit.right();
    });
}

// The same text is kept once, however often the thing is drawn.
void ScreenPainter::problem(const std::string& text)
{
    if (std::find(m_problems.begin(), m_problems.end(), text) == m_problems.end())
        m_problems.push_back(text);
}

}  // namespace dialogs
