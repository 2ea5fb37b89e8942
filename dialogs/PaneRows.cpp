#include "PaneRows.h"

#include "DrawnThings.h"

#include <QPainterPath>
#include <QPolygon>

#include <cmath>
#include <numbers>

namespace dialogs {

namespace {

const QColor kPaneInk(20, 20, 20);

void drawPictureEntry(ScreenPainter& screen, const SceneStatement& s, const ClipDrawing& clip)
{
    QPainter& painter = screen.painter();
    const QRect r = qrectOf(*s.rect);
    painter.fillRect(r, s.flag("selected") ? QColor(255, 231, 162) : QColor(Qt::white));
    clip(screen, r.adjusted(4, 4, -4, -4), s.option("picture"), s.words.front());
    painter.setPen(s.flag("selected") ? QColor(230, 170, 70) : QColor(200, 205, 212));
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    screen.drawn(r, "a list entry");
}

// A task pane's row with its icon: an animation list's ("icon=entrance|emphasis|exit|path", its words "N
// NAME": the number of the click that starts it, the mouse that says a click does, the effect's sign in its
// kind's colour, then its object's name) or a clipboard item's ("icon=clipboard"); `room` is what the row
// leaves for them.
void drawEffectEntry(ScreenPainter& screen, const SceneStatement& s, const QRect& room)
{
    QPainter& painter = screen.painter();
    if (s.option("icon") == "clipboard") {
        // A clipboard item: the page of the program it was copied from, then its words.
        const QRect page(room.left() + 4, room.top() + 6, 13, 16);
        painter.fillRect(page, Qt::white);
        painter.setPen(QColor(120, 120, 120));
        painter.drawRect(page.adjusted(0, 0, -1, -1));
        painter.fillRect(QRect(page.left() + 2, page.top() + 2, 9, 4), QColor(210, 80, 30));
        for (int y = page.top() + 8; y < page.bottom() - 1; y += 3)
            painter.drawLine(page.left() + 2, y, page.right() - 3, y);
        screen.paragraph(room.adjusted(24, 4, 0, -2), QString::fromStdString(s.words.front()), 12, kPaneInk);
        return;
    }
    std::string words = s.words.front(), number;
    if (const auto blank = words.find(' '); blank != std::string::npos && words.find_first_not_of("0123456789") == blank) {
        number = words.substr(0, blank);
        words = words.substr(blank + 1);
    }
    screen.text(QRect(room.left(), room.top(), 14, room.height()), QString::fromStdString(number), 12, Qt::AlignRight | Qt::AlignVCenter, kPaneInk);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const int middle = room.center().y();
    if (!number.empty()) {
        const QRect mouse(room.left() + 18, middle - 6, 8, 12);
        painter.setPen(QColor(80, 80, 80));
        painter.setBrush(Qt::white);
        painter.drawRoundedRect(mouse, 3, 3);
        painter.drawLine(mouse.left(), mouse.top() + 5, mouse.right(), mouse.top() + 5);
        painter.drawLine(mouse.center().x(), mouse.top(), mouse.center().x(), mouse.top() + 5);
    }
    const QPoint centre(room.left() + 36, middle);
    const std::string kind = s.option("icon");
    if (kind == "path") {
        painter.setPen(QPen(QColor(40, 120, 40), 1.5, Qt::DotLine));
        painter.drawLine(centre.x() - 6, centre.y() + 4, centre.x() + 6, centre.y() - 4);
        painter.setBrush(QColor(40, 160, 40));
        painter.setPen(Qt::NoPen);
        painter.drawEllipse(QPoint(centre.x() - 6, centre.y() + 4), 2, 2);
        painter.setBrush(QColor(200, 40, 40));
        painter.drawEllipse(QPoint(centre.x() + 6, centre.y() - 4), 2, 2);
    } else {
        const QColor fill = kind == "exit" ? QColor(220, 60, 50) : kind == "emphasis" ? QColor(240, 190, 30) : QColor(60, 170, 60);
        QPolygonF star;
        for (int k = 0; k < 10; ++k) {
            const double angle = -std::numbers::pi / 2 + k * std::numbers::pi / 5, radius = k % 2 == 0 ? 7.0 : 3.0;
            star << QPointF(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
        }
        painter.setPen(fill.darker(140));
        painter.setBrush(fill);
        painter.drawPolygon(star);
    }
    painter.restore();
    screen.text(room.adjusted(46, 0, 0, 0), QString::fromStdString(words), 12, Qt::AlignLeft | Qt::AlignVCenter, kPaneInk);
}

// The button at an entry's end that shows or hides its object: an open eye, or a closed one when hidden.
void drawEntryEye(ScreenPainter& screen, const QRect& r, bool shown)
{
    QPainter& painter = screen.painter();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(150, 160, 175));
    painter.setBrush(QColor(245, 247, 250));
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    if (shown) {
        const QPoint c = r.center();
        QPainterPath lid;
        lid.moveTo(c.x() - 7, c.y());
        lid.quadTo(c.x(), c.y() - 7, c.x() + 7, c.y());
        lid.quadTo(c.x(), c.y() + 7, c.x() - 7, c.y());
        painter.setPen(QPen(QColor(40, 60, 90), 1.2));
        painter.setBrush(Qt::white);
        painter.drawPath(lid);
        painter.setBrush(QColor(40, 60, 90));
        painter.drawEllipse(c, 2, 2);
    } else {
        // The lid shut: its lower curve with the lashes hanging from it.
        const QPointF c = QRectF(r).center() - QPointF(0, 2.5);
        QPainterPath lid;
        lid.moveTo(c.x() - 7, c.y());
        lid.quadTo(c.x(), c.y() + 7, c.x() + 7, c.y());
        painter.setPen(QPen(QColor(40, 60, 90), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(lid);
        for (const double dx : {-4.5, 0.0, 4.5})
            painter.drawLine(QPointF(c.x() + dx, c.y() + (dx != 0 ? 2.6 : 3.5)), QPointF(c.x() + dx * 1.4, c.y() + (dx != 0 ? 5.2 : 6.5)));
    }
    painter.restore();
    screen.drawn(r, "the entry's eye");
}

}  // namespace

// A task pane's list: a white sunken box; the entries drawn over it are its rows, and a right click anywhere
// in it is a click in the list.
void drawPaneListBox(ScreenPainter& screen, const QRect& r)
{
    QPainter& painter = screen.painter();
    painter.fillRect(r, Qt::white);
    painter.setPen(QColor(127, 157, 185));
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    screen.drawn(r, "a task pane's list");
}

void drawPaneEntry(ScreenPainter& screen, const SceneStatement& s, const ClipDrawing& clip)
{
    if (!s.option("picture").empty()) {
        drawPictureEntry(screen, s, clip);
        return;
    }
    QPainter& painter = screen.painter();
    const QRect r = qrectOf(*s.rect);
    if (s.flag("selected")) {
        painter.fillRect(r, QColor(255, 231, 162));
        painter.setPen(QColor(230, 170, 70));
        painter.drawRect(r.adjusted(0, 0, -1, -1));
    } else {
        painter.fillRect(r, Qt::white);
    }
    const int arrow = s.flag("arrow") ? 16 : !s.option("eye").empty() ? 22 : 0;
    // An outline row with its text formatting shown carries the slide text's size and weight ("px=",
    // "bold").
    if (!s.option("icon").empty())
        drawEffectEntry(screen, s, r.adjusted(2, 0, -4 - arrow, 0));
    else
        screen.text(r.adjusted(4, 0, -4 - arrow, 0), QString::fromStdString(s.words.front()), s.number("px", 12), Qt::AlignLeft | Qt::AlignVCenter,
                    kPaneInk, s.flag("bold"));
    if (!s.option("eye").empty())
        drawEntryEye(screen, QRect(r.right() - 20, r.top() + 1, 20, r.height() - 2), s.option("eye") == "on");
    if (arrow) {
        const QRect a(r.right() - arrow, r.top() + 1, arrow - 1, r.height() - 2);
        painter.setPen(QColor(150, 150, 150));
        painter.drawRect(a);
        painter.setBrush(QColor(60, 60, 60));
        painter.setPen(Qt::NoPen);
        const QPoint c = a.center();
        painter.drawPolygon(QPolygon({QPoint(c.x() - 4, c.y() - 2), QPoint(c.x() + 4, c.y() - 2), QPoint(c.x(), c.y() + 3)}));
        painter.setBrush(Qt::NoBrush);
        screen.drawn(a, "the entry's arrow");
    }
    screen.drawn(r, "a list entry");
}

}  // namespace dialogs
