#pragma once
// The painter of a drawn screen: a frame's screenshot, a dialog the program draws. Besides painting it keeps
// a list of what it drew where, so that the course build can check that every place a judge watches shows
// something and the program can name a thing on hover, and it refuses words a learner could not read: a text
// is drawn at 12 pixels or more and whole, or it is a problem of the frame.
#include "DrawnThings.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

#include <string>
#include <vector>

namespace dialogs {

class ScreenPainter {
public:
    static constexpr int kSmallestReadable = 12;

    explicit ScreenPainter(QImage& image);
    // A painter of a piece of the screen whose top left corner stands at `origin` of it: what is drawn, read
    // and recorded is in the screen's coordinates all the same.
    ScreenPainter(QImage& piece, const QPoint& origin);

    QPainter& painter() { return m_painter; }

    // Words in the box at `pixels` (12 or more), single line, never narrowed or cut: words that do not fit
    // are a problem of the frame. Returns where the words stand.
    QRect text(const QRect& box, const QString& words, int pixels, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter,
               const QColor& ink = QColor(20, 20, 20), bool bold = false);
    // The same in a font of the caller's (a face, a slant, letter spacing), at its pixel size.
    QRect text(const QRect& box, const QString& words, const QFont& font, Qt::Alignment align, const QColor& ink);
    // The words of a box (an edit, a drop-down box) at its edit place (platform::look::editPlace), where a
    // live edit standing there lays them; words wider than the place are a problem.
    QRect editWords(const QRect& place, const QString& words, const QColor& ink);
    // Words starting at a point, as wide as they are (their baseline box is `pixels` + 6 high).
    QRect textAt(const QPoint& topLeft, const QString& words, int pixels, const QColor& ink = QColor(20, 20, 20),
                 bool bold = false);
    // Words wrapped into the box, line by line; what does not fit in the box's height is a problem.
    QRect paragraph(const QRect& box, const QString& words, int pixels, const QColor& ink = QColor(20, 20, 20),
                    Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop, bool bold = false);
    // The same in a font of the caller's, at its pixel size.
    QRect paragraph(const QRect& box, const QString& words, const QFont& font, const QColor& ink, Qt::Alignment align);
    // What the screen shows at a point so far.
    QColor colourAt(const QPoint& point) const;
    // The width of words at a size.
    static int widthOf(const QString& words, int pixels, bool bold = false);
    static QFont fontOf(int pixels, bool bold = false);

    void drawn(const QRect& rect, const std::string& what, bool backdrop = false);
    // A drawn thing the program names in its tip when the pointer rests on it (a thumbnail by its layout).
    void named(const QRect& rect, const std::string& what, const std::string& name);
    void problem(const std::string& text);

    // The edit boxes the frame's class lays over the screenshot (screen coordinates). A box standing in an
    // empty placeholder or the notes shows the words being typed there, so their drawn prompt gives way:
    // otherwise it shows twice, once under the box.
    void setLiveEdits(std::vector<QRect> boxes) { m_liveEdits = std::move(boxes); }
    bool promptGivesWay(const QRect& prompt) const;

    const std::vector<DrawnThing>& things() const { return m_things; }
    const std::vector<DrawnWords>& words() const { return m_words; }
    const std::vector<std::string>& problems() const { return m_problems; }

private:
    // Where `rect`, as the painter now places it, stands on the screen.
    QRect onScreen(const QRect& rect) const;
    QRect screenPart() const;

    QImage& m_image;
    QPoint m_origin;
    QPainter m_painter;
    std::vector<DrawnThing> m_things;
    std::vector<DrawnWords> m_words;
    std::vector<std::string> m_problems;
    std::vector<QRect> m_liveEdits;
};

}  // namespace dialogs
