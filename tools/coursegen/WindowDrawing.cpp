// A dialog window and its items as a scene names them, and the boxes of the controls the class lays over it.
#include "SceneDrawing.h"

#include <QLinearGradient>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace coursegen {

namespace {

const QColor kInk(20, 20, 20);
// The window's fill and the patch behind a group's title both use this colour. If the two
// differed, the patch would show as a block on the window.
const QColor kFace(240, 240, 240);
const QColor kBorder(127, 157, 185);
// Widths measured with widthOf and the words then drawn must use this same size, or tabs, captions
// and group titles would no longer fit their words.
constexpr int kTextPixels = 12;

// fromStdString reads the bytes as UTF-8, so the scene's words must be in that encoding to show
// properly.
QString q(const std::string& text)
{
    return QString::fromStdString(text);
}

// A CRect's right and bottom lie one past its last pixel, while a QRect built from two points
// includes both, hence the -1. A CRect of 10,20,110,44 becomes a QRect from 10,20 to 109,43, which
// is 100 by 24.
QRect box(const CRect& r)
{
    return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

// The point is read without a test, so this is for statements that carry one.
QPoint at(const SceneStatement& s)
{
    return QPoint(s.point->x, s.point->y);
}

QRect rectOf(const CRect& r)
{
    return box(r);
}

void sunkenBox(QPainter& painter, const QRect& r)
{
    painter.fillRect(r, Qt::white);
    painter.setPen(kBorder);
    // A one-pixel outline reaches one pixel past the rectangle given, so it is drawn a pixel
    // smaller to stay within r. The outline also fills with the painter's current brush, which is
    // why the helpers here that set a brush save and restore the painter: a brush left behind
    // would cover the faces painted before their outlines.
    painter.drawRect(r.adjusted(0, 0, -1, -1));
}

// The triangle is 8 wide and 5 high around the centre, whatever the size of r. Saving the painter
// keeps the smoothing and the missing pen from reaching the straight borders drawn next.
void downArrow(QPainter& painter, const QRect& r)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 40, 40));
    const QPoint c = r.center();
    painter.drawPolygon(QPolygon({QPoint(c.x() - 4, c.y() - 2), QPoint(c.x() + 4, c.y() - 2), QPoint(c.x(), c.y() + 3)}));
    painter.restore();
}

// Paints the button but does not report it to the screen; the caller does that with the same
// rectangle.
void pushButton(ScreenPainter& screen, const QRect& r, const QString& words)
{
    QPainter& painter = screen.painter();
    QLinearGradient fill(r.topLeft(), r.bottomLeft());
    fill.setColorAt(0, QColor(252, 252, 252));
    fill.setColorAt(1, QColor(226, 230, 236));
    painter.fillRect(r, fill);
    painter.setPen(QColor(112, 112, 112));
    painter.drawRoundedRect(r.adjusted(0, 0, -1, -1), 2, 2);
    screen.text(r.adjusted(2, 0, -2, 0), words, kTextPixels, Qt::AlignCenter);
}

// The corner is the top left of the 13 by 13 mark, not of the words. The words start 17 pixels to
// its right and their point lies 3 above it, so that they sit level with the mark's middle.
void radioOrCheck(ScreenPainter& screen, const QPoint& corner, const QString& words, bool radio, bool on)
{
    QPainter& painter = screen.painter();
    const QRect mark(corner, QSize(13, 13));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(28, 81, 128));
    painter.setBrush(Qt::white);
    if (radio)
        painter.drawEllipse(mark.adjusted(0, 0, -1, -1));
    else
        painter.drawRect(mark.adjusted(0, 0, -1, -1));
    if (on) {
        painter.setBrush(QColor(30, 110, 30));
        // The dot is a filled shape and needs no outline, but the tick is an open line that shows
        // only through its pen, so it gets one 2 pixels wide.
        painter.setPen(radio ? Qt::NoPen : QPen(QColor(30, 110, 30), 2));
        if (radio)
            painter.drawEllipse(mark.adjusted(3, 3, -4, -4));
        else
            painter.drawPolyline(QPolygon({QPoint(mark.left() + 3, mark.top() + 6), QPoint(mark.left() + 5, mark.top() + 9),
                                           QPoint(mark.left() + 10, mark.top() + 3)}));
    }
    // Restored before the words are drawn, so that the mark's pen, brush and smoothing end with
    // the mark.
    painter.restore();
    const QRect words_ = screen.textAt(QPoint(mark.right() + 5, mark.center().y() - 9), words, kTextPixels);
    // Mark and words are reported as one thing, in the smallest rectangle that holds both.
    screen.drawn(mark.united(words_), radio ? "a radio button" : "a check box");
}

// A picture for an icon of a file, folder or drive, drawn in the box.
void iconPicture(QPainter& painter, const QRect& r, const std::string& type)
{
    // The shapes are fractions of r, so the same code serves the 16-pixel icons of a file list and
    // the larger ones standing alone. Only the drive's light has a fixed size, 4 by 4.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (type == "folder") {
        painter.setPen(QColor(190, 150, 40));
        painter.setBrush(QColor(250, 214, 100));
        // The body starts a fifth of the way down and the tab, half as wide, a tenth down. In a
        // 16-pixel box that is 3 and 1 pixels, so the two overlap and read as one folder.
        painter.drawRoundedRect(r.adjusted(0, r.height() / 5, 0, 0), 3, 3);
        painter.drawRect(QRect(r.left(), r.top() + r.height() / 10, r.width() / 2, r.height() / 5));
    } else if (type == "drive") {
        painter.setPen(QColor(90, 90, 90));
        painter.setBrush(QColor(200, 204, 210));
        painter.drawRoundedRect(r.adjusted(0, r.height() / 3, 0, -r.height() / 6), 3, 3);
        painter.setBrush(QColor(60, 200, 60));
        painter.drawEllipse(QRect(r.right() - r.width() / 4, r.bottom() - r.height() / 3, 4, 4));
    } else {
        // Types other than folder and drive share the white page and differ just in the band
        // across its foot; an unknown type gets the plain file's colour.
        const QColor band = type == "show" ? QColor(210, 80, 40) : type == "picture" ? QColor(60, 140, 200) : QColor(90, 120, 180);
        painter.setPen(QColor(120, 120, 120));
        painter.setBrush(Qt::white);
        const QRect page = r.adjusted(r.width() / 8, 0, -r.width() / 8, 0);
        painter.drawRect(page);
        painter.fillRect(QRect(page.left() + 1, page.bottom() - page.height() / 3, page.width() - 1, page.height() / 3), band);
    }
    painter.restore();
}

// A type given by the scene wins; otherwise the name decides. Without a dot it is a folder, so a
// folder with a dot in its name needs its type given, as a drive does in any case. Only what
// follows the last dot counts: "plan.v2.pptx" gives "pptx", which starts with "ppt" and so is a
// show. Extensions are matched exactly as written, capitals included.
std::string iconTypeOf(const std::string& name, const std::string& given)
{
    if (!given.empty())
        return given;
    const auto dot = name.rfind('.');
    if (dot == std::string::npos)
        return "folder";
    const std::string ext = name.substr(dot + 1);
    if (ext == "jpg" || ext == "png" || ext == "gif" || ext == "bmp" || ext == "wmf")
        return "picture";
    if (ext.rfind("ppt", 0) == 0 || ext.rfind("pps", 0) == 0 || ext.rfind("pot", 0) == 0)
        return "show";
    return "file";
}

// A chart type's picture in a gallery cell.
void galleryPicture(QPainter& painter, const QRect& r, const std::string& type, const std::string& name)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor a(79, 129, 189), b(192, 80, 77), c(155, 187, 89);
    if (type == "chart") {
        // The kind of chart is found by looking for its Chinese word within the choice's name, and
        // the first branch that matches wins. The words are compared byte by byte, so this source
        // and the scene must share one encoding. A chart name that matches nothing is drawn as
        // upright columns.
        if (name.find("饼") != std::string::npos || name.find("圆环") != std::string::npos) {
            painter.setPen(Qt::white);
            painter.setBrush(a);
            // Qt counts angles in sixteenths of a degree, hence the factor 16. The three slices of
            // 200, 100 and 60 degrees follow each other and close the full circle.
            painter.drawPie(r.adjusted(6, 2, -6, -2), 0, 200 * 16);
            painter.setBrush(b);
            painter.drawPie(r.adjusted(6, 2, -6, -2), 200 * 16, 100 * 16);
            painter.setBrush(c);
            painter.drawPie(r.adjusted(6, 2, -6, -2), 300 * 16, 60 * 16);
            // A ring is the same pie with a white disc over its middle, so the disc must come
            // after the slices.
            if (name.find("圆环") != std::string::npos) {
                painter.setBrush(Qt::white);
                painter.drawEllipse(r.center(), r.width() / 6, r.height() / 6);
            }
        } else if (name.find("折线") != std::string::npos || name.find("股价") != std::string::npos ||
                   name.find("雷达") != std::string::npos) {
            painter.setPen(QPen(a, 2));
            painter.drawPolyline(QPolygon({QPoint(r.left() + 2, r.bottom() - 4), QPoint(r.left() + r.width() / 3, r.center().y()),
                                           QPoint(r.left() + r.width() * 2 / 3, r.bottom() - r.height() / 3),
                                           QPoint(r.right() - 2, r.top() + 4)}));
            painter.setPen(QPen(b, 2));
            painter.drawPolyline(QPolygon({QPoint(r.left() + 2, r.center().y()), QPoint(r.left() + r.width() / 3, r.bottom() - 6),
                                           QPoint(r.right() - 2, r.center().y())}));
        } else if (name.find("散点") != std::string::npos || name.find("气泡") != std::string::npos) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(a);
            // The dots are spread evenly from 6 pixels inside the left edge to about as far from
            // the right. Their heights, k * 7 % 5, run 0, 2, 4, 1, 3, 0 in sixths of the cell's
            // height, which looks scattered yet is the same on each run.
            for (int k = 0; k < 6; ++k)
                painter.drawEllipse(QPoint(r.left() + 6 + k * (r.width() - 12) / 5, r.bottom() - 6 - (k * 7 % 5) * r.height() / 6), 3, 3);
        } else if (name.find("面积") != std::string::npos || name.find("曲面") != std::string::npos) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(a);
            painter.drawPolygon(QPolygon({r.bottomLeft(), QPoint(r.left(), r.center().y()), QPoint(r.center().x(), r.top() + 6),
                                          QPoint(r.right(), r.center().y()), r.bottomRight()}));
        } else {
            const bool across = name.find("条形") != std::string::npos;
            painter.setPen(Qt::NoPen);
            const QColor colours[3] { a, b, c };
            for (int k = 0; k < 3; ++k) {
                painter.setBrush(colours[k]);
                // The bars take two, three and four fifths of the side they grow along: in a cell
                // 40 high, columns of 16, 24 and 32.
                const int length = (k + 2) * (across ? r.width() : r.height()) / 5;
                if (across)
                    painter.drawRect(QRect(r.left() + 2, r.top() + 4 + k * r.height() / 3, length, r.height() / 4));
                else
                    painter.drawRect(QRect(r.left() + 6 + k * r.width() / 3, r.bottom() - length, r.width() / 5, length));
            }
        }
    } else {
        // Themes, styles and other galleries: a sample face in colours of the choice's own.
        std::uint32_t hash = 2166136261u;
        // The colour depends on the name alone, so a choice looks the same wherever it is drawn.
        // The cast to an unsigned byte matters for names outside ASCII: where char is signed, such
        // bytes would turn negative and give other colours.
        for (char ch : name)
            hash = (hash ^ std::uint8_t(ch)) * 16777619u;
        const QColor tint = QColor::fromHsv(int(hash % 360), 110, 210);
        painter.fillRect(r, tint.lighter(150));
        // The extra row makes the band end exactly on r's last row: with r from 0 to 39 it starts
        // at 29 and is 11 high.
        painter.fillRect(QRect(r.left(), r.bottom() - r.height() / 4, r.width(), r.height() / 4 + 1), tint);
        painter.setPen(tint.darker(170));
        painter.setFont(ScreenPainter::fontOf(std::max(10, r.height() / 3), true));
        painter.drawText(r.adjusted(0, 0, 0, -r.height() / 4), Qt::AlignCenter, "Aa");
    }
    painter.restore();
}

void drawList(ScreenPainter& screen, const SceneStatement& s)
{
    const QRect r = box(*s.rect);
    QPainter& painter = screen.painter();
    sunkenBox(painter, r);
    const int row = s.number("row", 18);
    // Entries are counted from 1 in the scene, so the default of -1 matches none of them.
    const int selected = s.number("sel", -1);
    int y = r.top() + 2;
    // Only whole rows are drawn, and words past the last one that fits are left out. A list 100
    // high with rows of 18 starts at 2 and shows five, the last ending at 92.
    for (std::size_t k = 0; k < s.words.size() && y + row <= r.bottom() + 1; ++k, y += row) {
        const QRect line(r.left() + 2, y, r.width() - 4, row);
        const bool lit = int(k) + 1 == selected;
        if (lit)
            painter.fillRect(line, QColor(51, 153, 255));
        screen.text(line.adjusted(4, 0, -2, 0), q(s.words[k]), kTextPixels, Qt::AlignLeft | Qt::AlignVCenter,
                    lit ? QColor(Qt::white) : kInk);
        screen.drawn(line, "a list entry");
    }
    screen.drawn(r, "a list");
}

void drawTabs(ScreenPainter& screen, const SceneStatement& s)
{
    QPainter& painter = screen.painter();
    int x = s.point->x;
    const int top = s.point->y;
    // Without a choice the first tab is the selected one, unlike lists and galleries, where
    // nothing is.
    const int selected = s.number("sel", 1);
    for (std::size_t k = 0; k < s.words.size(); ++k) {
        const QString words = q(s.words[k]);
        // Each tab is as wide as its words plus 8 pixels on either side, and the next starts right
        // after it. The statement gives only the row's start, so its length follows from the
        // words. Tabs that are not selected stand 2 pixels lower.
        const QRect tab(x, top + (int(k) + 1 == selected ? 0 : 2), ScreenPainter::widthOf(words, kTextPixels) + 16, 22);
        painter.fillRect(tab, int(k) + 1 == selected ? QColor(Qt::white) : QColor(232, 236, 242));
        painter.setPen(kBorder);
        painter.drawRect(tab.adjusted(0, 0, -1, 0));
        screen.text(tab, words, kTextPixels, Qt::AlignCenter);
        screen.drawn(tab, "a tab");
        x = tab.right() + 1;
    }
}

void drawGallery(ScreenPainter& screen, const SceneStatement& s)
{
    const QRect r = box(*s.rect);
    QPainter& painter = screen.painter();
    painter.fillRect(r, Qt::white);
    painter.setPen(kBorder);
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    const int cellW = s.number("w", 76), cellH = s.number("h", 64);
    const int selected = s.number("sel", -1);
    // At least one column, even in a box narrower than a cell, since the count divides below. The
    // cell width itself must not be zero.
    const int perRow = std::max(1, (r.width() - 4) / cellW);
    for (std::size_t k = 0; k < s.words.size(); ++k) {
        // Cells fill row by row. In a gallery 320 wide with the default cells, four fit in a row,
        // so the sixth choice (k = 5) goes to column 1 of row 1, 78 right and 66 below the
        // gallery's corner. The 4 pixels taken off each cell are the gap to its neighbours.
        const QRect cell(r.left() + 2 + int(k) % perRow * cellW, r.top() + 2 + int(k) / perRow * cellH, cellW - 4, cellH - 4);
        // Choices come in rows from the top, so once one falls below the box the later ones would
        // too.
        if (cell.bottom() > r.bottom())
            break;
        if (int(k) + 1 == selected) {
            painter.fillRect(cell, QColor(255, 231, 162));
            painter.setPen(QColor(230, 170, 70));
            painter.drawRect(cell.adjusted(0, 0, -1, -1));
        }
        // The 20 pixels left free at the foot hold the name drawn next; a default cell of 72 by 60
        // leaves the picture 56 by 36.
        galleryPicture(painter, cell.adjusted(8, 4, -8, -20), s.option("type"), s.words[k]);
        screen.text(QRect(cell.left(), cell.bottom() - 17, cell.width(), 16), q(s.words[k]), kTextPixels, Qt::AlignCenter);
        screen.drawn(cell, "a gallery choice");
    }
    screen.drawn(r, "a gallery");
}

void drawIcon(ScreenPainter& screen, const SceneStatement& s)
{
    const QRect r = box(*s.rect);
    const std::string name = s.words.front();
    // The picture is square: as tall as the box allows after 20 pixels for the name, but no less
    // than 16 for that reason and no wider than the box. A box of 80 by 68 gives 48.
    const int side = std::min(r.width(), std::max(16, r.height() - 20));
    iconPicture(screen.painter(), QRect(r.center().x() - side / 2, r.top(), side, side), iconTypeOf(name, s.option("type")));
    if (s.flag("selected"))
        screen.painter().fillRect(QRect(r.left(), r.top() + side + 1, r.width(), 18), QColor(51, 153, 255));
    const QString words = q(name);
    // A name wider than the box gets the room it needs, spread evenly to both sides of the centre.
    const int width = std::max(r.width(), ScreenPainter::widthOf(words, kTextPixels) + 4);
    screen.text(QRect(r.center().x() - width / 2, r.top() + side + 1, width, 18), words, kTextPixels, Qt::AlignCenter,
                s.flag("selected") ? QColor(Qt::white) : kInk);
    screen.drawn(r, "an icon");
}

void drawFiles(ScreenPainter& screen, const SceneStatement& s)
{
    const QRect r = box(*s.rect);
    QPainter& painter = screen.painter();
    painter.fillRect(r, Qt::white);
    painter.setPen(kBorder);
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    const int row = s.number("row", 22);
    const int selected = s.number("sel", -1);
    int y = r.top() + 4;
    // As in a list, only whole rows are shown. A box 100 high with rows of 22 starts at 4 and
    // holds four files.
    for (std::size_t k = 0; k < s.words.size() && y + row <= r.bottom(); ++k, y += row) {
        const QRect line(r.left() + 4, y, r.width() - 8, row - 2);
        if (int(k) + 1 == selected)
            painter.fillRect(line, QColor(204, 232, 255));
        // The scene gives no types for the names in a file list, so each icon follows from its
        // name, and a name without a dot shows as a folder.
        iconPicture(painter, QRect(line.left() + 2, line.top() + 2, 16, 16), iconTypeOf(s.words[k], {}));
        screen.text(line.adjusted(24, 0, 0, 0), q(s.words[k]), kTextPixels);
        screen.drawn(line, "a file");
    }
    screen.drawn(r, "a file list");
}

// An equation's slot: the dotted box the editor shows where something may be typed, with what it holds.
void drawSlot(ScreenPainter& screen, const SceneStatement& s)
{
    const QRect r = box(*s.rect);
    QPainter& painter = screen.painter();
    painter.save();
    painter.setPen(QPen(QColor(90, 90, 90), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    painter.restore();
    // A slot may be empty, in which case only its dotted box is drawn.
    if (!s.words.empty())
        screen.text(r, q(s.words.front()), s.number("px", kTextPixels), Qt::AlignCenter);
    screen.drawn(r, "an equation's slot");
}

// A caption set beside the control whose corner the statement names: after a box to tick, before a box to
// fill in.
void drawCaption(ScreenPainter& screen, const SceneStatement& s, const std::vector<LiveControl>& controls)
{
    const CPoint corner = *s.point;
    // The first control whose corner lies within 3 pixels in both directions is taken. A caption
    // at 100,200 finds a control at 103,197 but not one at 104,200.
    const auto control = std::find_if(controls.begin(), controls.end(), [&](const LiveControl& c) {
        return std::abs(c.rect.left - corner.x) <= 3 && std::abs(c.rect.top - corner.y) <= 3;
    });
    // A caption that fits no control is reported with its place and words and then skipped, so the
    // rest of the window is still drawn.
    if (control == controls.end()) {
        screen.problem("no control at " + std::to_string(corner.x) + "," + std::to_string(corner.y) + " for the caption \"" +
                       s.words.front() + "\"");
        return;
    }
    const QRect r = rectOf(control->rect);
    const QString words = q(s.words.front());
    const int width = ScreenPainter::widthOf(words, kTextPixels) + 2;
    const bool after = control->kind == LiveControl::Kind::Check || control->kind == LiveControl::Kind::Radio;
    // The caption is 18 high and centred on the control's height. One set before leaves 6 pixels
    // to the control, of which an edit control's box takes 2, as that box is drawn outside the
    // control's own rectangle.
    const QRect place = after ? QRect(r.right() + 5, r.center().y() - 9, width, 18)
                              : QRect(r.left() - 6 - width, r.center().y() - 9, width, 18);
    screen.text(place, words, kTextPixels, after ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
    screen.drawn(place, "a control's caption");
}

}  // namespace

// Fills the whole of r, so whatever belongs in the window has to be drawn after this.
void drawWindowFrame(ScreenPainter& screen, const QRect& r, const QString& title)
{
    QPainter& painter = screen.painter();
    // The shadow is the window's own shape moved 4 pixels right and down. The face painted next
    // covers all but the strips along the right and bottom edges, so it must come first.
    painter.fillRect(r.adjusted(4, 4, 4, 4), QColor(0, 0, 0, 50));
    painter.fillRect(r, kFace);
    QLinearGradient head(r.topLeft(), QPoint(r.left(), r.top() + 26));
    head.setColorAt(0, QColor(227, 237, 252));
    head.setColorAt(1, QColor(196, 216, 242));
    painter.fillRect(QRect(r.left(), r.top(), r.width(), 26), head);
    painter.setPen(QColor(100, 120, 150));
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    // The title's room ends 50 pixels before the right edge, clear of the close button, which
    // starts about 30 from it.
    screen.text(QRect(r.left() + 10, r.top(), r.width() - 60, 26), title, 13, Qt::AlignLeft | Qt::AlignVCenter,
                QColor(20, 40, 80));
    const QRect close(r.right() - 30, r.top() + 4, 24, 18);
    painter.fillRect(close, QColor(200, 80, 70));
    screen.text(close, QString::fromUtf8("×"), 14, Qt::AlignCenter, Qt::white);
    screen.drawn(r, "the window", true);
}

// Live controls come first, then the statements in the scene's order, so a later statement paints
// over an earlier one where they meet. Statements for text, captions, buttons, radio buttons,
// check boxes, groups and icons must hold at least one word, as the first is taken without a test;
// fields and slots may have none.
void drawWindowItems(ScreenPainter& screen, const Scene& scene, const std::vector<LiveControl>& controls)
{
    QPainter& painter = screen.painter();
    // The boxes of the live controls: an edit box is drawn by the screen around the control, which itself
    // is only the text it holds.
    for (const LiveControl& control : controls) {
        const QRect r = rectOf(control.rect);
        if (control.kind == LiveControl::Kind::Edit) {
            // The box is 2 pixels larger on each side, so a control of 100 by 18 stands in one of
            // 104 by 22, and the larger one is what gets reported.
            sunkenBox(painter, r.adjusted(-2, -2, 2, 2));
            screen.drawn(r.adjusted(-2, -2, 2, 2), "an edit box");
        } else {
            // Other controls are only reported here, with nothing painted for them.
            screen.drawn(r, "a control");
        }
    }
    for (const SceneStatement& s : scene.window) {
        const std::string& kind = s.kind;
        if (kind == "text") {
            const QRect used = screen.textAt(at(s), q(s.words.front()), s.number("px", kTextPixels), kInk, s.flag("bold"));
            screen.drawn(used, "words");
        } else if (kind == "caption") {
            drawCaption(screen, s, controls);
        } else if (kind == "button") {
            pushButton(screen, box(*s.rect), q(s.words.front()));
            screen.drawn(box(*s.rect), "a button");
        } else if (kind == "field") {
            const QRect r = box(*s.rect);
            sunkenBox(painter, r);
            // The arrow's width doubles as the switch: at 0 no arrow is drawn and the words below
            // keep the full width.
            const int arrow = s.flag("drop") ? 17 : 0;
            if (arrow) {
                // Stops short of the top, right and bottom edges, so the border drawn by sunkenBox
                // stays visible around the arrow.
                const QRect a(r.right() - arrow, r.top() + 1, arrow, r.height() - 2);
                painter.fillRect(a, QColor(225, 232, 242));
                downArrow(painter, a);
            }
            if (!s.words.empty())
                screen.text(r.adjusted(4, 0, -4 - arrow, 0), q(s.words.front()), kTextPixels);
            screen.drawn(r, "a box");
        } else if (kind == "list") {
            drawList(screen, s);
        } else if (kind == "radio" || kind == "check") {
            radioOrCheck(screen, at(s), q(s.words.front()), kind == "radio", s.flag("on"));
        } else if (kind == "group") {
            const QRect r = box(*s.rect);
            painter.setPen(QColor(200, 205, 212));
            // The frame starts 7 pixels down so that its top line runs through the middle of the
            // 16-pixel title.
            painter.drawRect(r.adjusted(0, 7, -1, -1));
            const QString words = q(s.words.front());
            const QRect head(r.left() + 8, r.top(), ScreenPainter::widthOf(words, kTextPixels) + 6, 16);
            // Clears the frame's line behind the title, so it has to come after the frame and
            // before the words.
            painter.fillRect(head, kFace);
            screen.text(head, words, kTextPixels, Qt::AlignCenter, QColor(0, 70, 160));
        } else if (kind == "tabs") {
            drawTabs(screen, s);
        } else if (kind == "gallery") {
            drawGallery(screen, s);
        } else if (kind == "icon") {
            drawIcon(screen, s);
        } else if (kind == "files") {
            drawFiles(screen, s);
        } else if (kind == "slot") {
            drawSlot(screen, s);
        }
    }
}

}  // namespace coursegen
