// The slide and the program window's parts beside it, as a scene names them.
#include "SceneDrawing.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace coursegen {

namespace {

const QColor kAccent(79, 129, 189);      // the default theme's first accent
const QColor kAccentDark(56, 93, 138);
const QColor kPrompt(120, 120, 120);
const QColor kInk(20, 20, 20);

QString q(const std::string& text)
{
    return QString::fromStdString(text);
}

// A CRect's right and bottom lie just outside it, while QRect's corner constructor counts both
// corners in, hence the minus one: left 200 and right 300 give a width of 100, ending at 299.
QRect box(const CRect& r)
{
    return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

// The same text gives the same number in each run, which keeps a subject's or theme's colours
// steady from picture to picture. The cast to an unsigned byte matters for Chinese text, whose
// bytes would be sign-extended where char is signed.
std::uint32_t hashOf(const std::string& text)
{
    std::uint32_t hash = 2166136261u;
    for (char c : text)
        hash = (hash ^ std::uint8_t(c)) * 16777619u;
    return hash;
}

// Scales the slide's own coordinates (the normal view's canvas) into another box.
struct SlideMap {
    QRect canvas;
    QRect target;
    // Offsets are taken from the canvas corner, scaled and added to the target's corner. In a 140
    // by 96 thumbnail at x 22, the title box 660 wide at x 260 becomes 118 wide at x 33. Position
    // and size are rounded separately, so boxes that touch on the slide may end up a pixel apart
    // or overlapping.
    QRect operator()(const QRect& r) const
    {
        const double sx = double(target.width()) / canvas.width(), sy = double(target.height()) / canvas.height();
        return QRect(target.left() + int(std::lround((r.left() - canvas.left()) * sx)),
                     target.top() + int(std::lround((r.top() - canvas.top()) * sy)), int(std::lround(r.width() * sx)),
                     int(std::lround(r.height() * sy)));
    }
    // Words and pen widths follow the height alone: 96 over 380 is about 0.25, so 32-pixel letters
    // become 8 pixels high.
    double scale() const { return double(target.height()) / canvas.height(); }
    // True when the slide is drawn in its normal place, where slide and frame coordinates agree.
    // Writer relies on this to decide whether a rectangle may be recorded as it stands.
    bool identity() const { return canvas == target; }
};

// Both boxes are in the coordinates of kSlideCanvas and are filled in even when the layout has no
// such placeholder, so the flags must be looked at first.
struct Placeholders {
    QRect title;
    QRect body;
    bool hasTitle { true };
    bool hasBody { true };
    bool subtitle { false };
};

// Starts from a title above a text box and changes only what the layout needs, so a name without a
// branch here, such as "title-content", gets the title and text boxes. With the canvas at 200,160
// the usual title is 660 by 80 at 260,200 and the text 660 by 190 at 260,310.
Placeholders placeholdersOf(const std::string& layout)
{
    const QRect c = kSlideCanvas;
    Placeholders p;
    p.title = QRect(c.left() + 60, c.top() + 40, c.width() - 120, 80);
    p.body = QRect(c.left() + 60, c.top() + 150, c.width() - 120, 190);
    if (layout == "title") {
        p.title = QRect(c.left() + 60, c.top() + 90, c.width() - 120, 90);
        p.body = QRect(c.left() + 120, c.top() + 200, c.width() - 240, 80);
        p.subtitle = true;
    } else if (layout == "title-only") {
        p.hasBody = false;
    } else if (layout == "blank") {
        p.hasTitle = p.hasBody = false;
    }
    return p;
}

// Compares the statement's name and not its kind, and gives the first match or null. The pointer
// leads into the scene's own list, so it holds only while that list is unchanged.
const SceneStatement* find(const Scene& scene, const std::string& name)
{
    for (const SceneStatement& s : scene.slide)
        if (s.name == name)
            return &s;
    return nullptr;
}

// A colour a statement names ("purple", "#7030a0"), else the fallback; "alpha=N" (percent) makes it show
// the slide through.
QColor colourOption(const SceneStatement& s, const std::string& key, const QColor& fallback)
{
    const std::string name = s.option(key);
    // A word Qt does not know as a colour counts as no colour at all and gives the fallback;
    // "none" is such a word, so callers that accept it must test for it themselves.
    QColor colour = name.empty() || !QColor::isValidColorName(q(name)) ? fallback : QColor::fromString(q(name));
    // The opacity applies to the fallback too, and to each colour asked of the same statement. It
    // is held to 0 to 100 before scaling: alpha=50 gives 50 * 255 / 100 = 127.
    if (s.options.count("alpha") != 0)
        colour.setAlpha(std::clamp(s.number("alpha", 100), 0, 100) * 255 / 100);
    return colour;
}

// Saves and restores the painter, so callers can frame something in the middle of their work
// without losing their pen and brush.
void dashedFrame(QPainter& painter, const QRect& r, const QColor& colour = QColor(150, 150, 150))
{
    painter.save();
    painter.setPen(QPen(colour, 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r);
    painter.restore();
}

// The small squares and circles a selected object shows at its corners and sides.
void sizingHandles(QPainter& painter, const QRect& r, bool rotation = true)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(120, 150, 200), 1));
    painter.drawRect(r);
    painter.setPen(QColor(90, 90, 90));
    painter.setBrush(QColor(220, 235, 252));
    // Three positions across and three down give nine points; the middle one is skipped, corners
    // become circles and the sides' middles squares, each 8 pixels wide around its point.
    const int xs[3] { r.left(), r.center().x(), r.right() };
    const int ys[3] { r.top(), r.center().y(), r.bottom() };
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            if (i == 1 && j == 1)
                continue;
            const QRect handle(xs[i] - 4, ys[j] - 4, 8, 8);
            if (i != 1 && j != 1)
                painter.drawEllipse(handle);
            else
                painter.drawRect(handle);
        }
    // The green rotation handle sits 18 pixels above the frame; a selected part of an object is
    // drawn without it.
    if (rotation) {
        painter.setBrush(QColor(120, 220, 90));
        painter.drawEllipse(QRect(r.center().x() - 4, r.top() - 18, 8, 8));
    }
    painter.restore();
}

// Words scaled with the slide: a thumbnail draws them small and records nothing, the slide itself draws
// them readable through the screen painter.
struct Writer {
    // Null while a thumbnail is drawn; nothing is then recorded or reported for it.
    ScreenPainter* screen;
    QPainter& painter;
    SlideMap map;

    // Four pixels is the floor, so a small thumbnail still shows a trace of its words: 10-pixel
    // text at a quarter of the size would come to 3 and is drawn at 4.
    int pixels(int slidePixels) const { return std::max(4, int(std::lround(slidePixels * map.scale()))); }

    void line(const QRect& r, const QString& words, int slidePixels, Qt::Alignment align, const QColor& ink,
              bool bold = false)
    {
        // Both conditions are needed. A slide shown on another canvas has a screen painter, but
        // its rectangles are still in slide coordinates, so its words take the scaled path below.
        // Here the map would change nothing and the rectangle is passed as it is.
        if (screen && map.identity()) {
            screen->text(r, words, slidePixels, align, ink, bold);
            return;
        }
        QFont font = ScreenPainter::fontOf(std::max(1, pixels(slidePixels)), bold);
        painter.save();
        painter.setFont(font);
        painter.setPen(ink);
        painter.drawText(map(r), int(align) | Qt::TextSingleLine, words);
        painter.restore();
    }

    // Takes a rectangle in slide coordinates and drops it unless these are also the frame's
    // coordinates; a scaled slide would otherwise be recorded at places where nothing stands.
    void record(const QRect& r, const std::string& what, bool backdrop = false)
    {
        if (screen && map.identity())
            screen->drawn(r, what, backdrop);
    }
};

void drawPlaceholders(Writer& w, const Scene& scene)
{
    const SceneStatement* layout = find(scene, "layout");
    // A scene without a layout statement is treated as "title-body". A layout statement must carry
    // at least one word, since the first is read without a check.
    const Placeholders p = placeholdersOf(layout ? layout->words.front() : "title-body");
    QPainter& painter = w.painter;
    if (p.hasTitle) {
        const SceneStatement* title = find(scene, "title");
        const QRect r = w.map(p.title);
        if (title) {
            w.line(p.title, q(title->words.front()), title->number("px", 32), Qt::AlignCenter,
                   colourOption(*title, "ink", kInk));
            w.record(p.title, "the title");
        } else {
            dashedFrame(painter, r);
            w.line(p.title, QString::fromUtf8("单击此处添加标题"), 28, Qt::AlignCenter, kPrompt);
            w.record(p.title, "the title placeholder", true);
        }
    }
    // A layout without a text box ends here, so a body statement left over from an earlier layout
    // is not drawn.
    if (!p.hasBody)
        return;
    const SceneStatement* body = find(scene, "body");
    if (!body) {
        dashedFrame(painter, w.map(p.body));
        w.line(p.body, QString::fromUtf8(p.subtitle ? "单击此处添加副标题" : "单击此处添加文本"), 18, Qt::AlignCenter, kPrompt);
        w.record(p.body, "the text placeholder", true);
        return;
    }
    // Rows are 10 pixels higher than their letters but at least 30, with 6 between them. At the
    // default 20 pixels, five paragraphs take 8 + 4 * 36 + 30 = 182 of the usual box's 190; a
    // sixth would run past its foot.
    const int px = body->number("px", 20), rowHeight = std::max(30, px + 10);
    int y = p.body.top() + 8;
    for (const std::string& paragraph : body->words) {
        const QRect row(p.body.left() + 28, y, p.body.width() - 36, rowHeight);
        if (!p.subtitle) {
            painter.save();
            painter.setBrush(kInk);
            painter.setPen(Qt::NoPen);
            // The bullet's offset of 12 centres its 7 pixels in a row of 30, and the words start
            // at 28 to clear it. A subtitle has no bullets and its lines are centred.
            painter.drawEllipse(w.map(QRect(p.body.left() + 10, y + 12, 7, 7)));
            painter.restore();
        }
        w.line(row, q(paragraph), px, p.subtitle ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter,
               colourOption(*body, "ink", kInk));
        // The recorded row starts at the box's edge and not at the words, so it takes in the
        // bullet.
        w.record(QRect(p.body.left(), y, p.body.width(), rowHeight), "a paragraph of the text");
        y += rowHeight + 6;
    }
    if (body->flag("selected"))
        dashedFrame(painter, w.map(p.body), QColor(90, 120, 170));
}

void drawTable(Writer& w, const SceneStatement& s)
{
    const QRect r = box(*s.rect);
    // At least one row and one column, since both are divisors below.
    const int rows = std::max(1, s.number("rows", 3)), cols = std::max(1, s.number("cols", 3));
    QPainter& painter = w.painter;
    painter.save();
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            // Each cell runs from its own rounded edge to the next one's, so the cells fill the
            // table without gaps: a width of 100 in three columns has edges at 0, 33, 66 and 100,
            // and the last column takes the spare pixel.
            const QRect cell(r.left() + r.width() * col / cols, r.top() + r.height() * row / rows,
                             r.width() * (col + 1) / cols - r.width() * col / cols,
                             r.height() * (row + 1) / rows - r.height() * row / rows);
            const QColor fill = row == 0 ? kAccent : row % 2 ? QColor(208, 216, 232) : QColor(233, 237, 244);
            painter.fillRect(w.map(cell), fill);
            painter.setPen(Qt::white);
            painter.drawRect(w.map(cell));
            // The words fill the table row by row; in three columns, index 3 is the first cell of
            // the second row. Cells beyond the last word, or with an empty one, keep just their
            // fill.
            const std::size_t index = std::size_t(row * cols + col);
            if (index < s.words.size() && !s.words[index].empty())
                w.line(cell.adjusted(4, 0, -4, 0), q(s.words[index]), 14, Qt::AlignCenter,
                       row == 0 ? QColor(Qt::white) : kInk, row == 0);
        }
    painter.restore();
    w.record(r, "a table");
}

// Strokes and fills with whatever pen and brush the caller has set, in a rectangle that is already
// mapped. A type without a branch here is drawn as a plain rectangle.
void drawShapeOutline(QPainter& painter, const QRect& r, const std::string& type)
{
    QPainterPath path;
    if (type == "ellipse" || type == "oval") {
        path.addEllipse(r);
    } else if (type == "roundrect") {
        path.addRoundedRect(r, r.height() / 5.0, r.height() / 5.0);
    } else if (type == "triangle") {
        path.addPolygon(QPolygonF(QPolygon({r.bottomLeft(), QPoint(r.center().x(), r.top()), r.bottomRight()})));
        path.closeSubpath();
    } else if (type == "arrow") {
        // The head takes a third of the width, and the shaft is set in by a quarter of the height
        // above and below, which leaves it half as high as the head: an arrow 20 by 16 has a head
        // 6 long and a shaft set in by 4.
        const int head = r.width() / 3, shaft = r.height() / 4;
        path.addPolygon(QPolygonF(QPolygon({QPoint(r.left(), r.top() + shaft), QPoint(r.right() - head, r.top() + shaft),
                                            QPoint(r.right() - head, r.top()), QPoint(r.right(), r.center().y()),
                                            QPoint(r.right() - head, r.bottom()), QPoint(r.right() - head, r.bottom() - shaft),
                                            QPoint(r.left(), r.bottom() - shaft)})));
        path.closeSubpath();
    } else if (type == "star") {
        QPolygonF star;
        // Ten corners, 36 degrees apart, alternate between the full radius and 0.4 of it. The
        // first angle is minus 90 degrees, which points up because y grows downwards. Width and
        // height scale separately, so the star stretches with its box.
        for (int k = 0; k < 10; ++k) {
            const double angle = -M_PI / 2 + k * M_PI / 5;
            const double radius = k % 2 ? 0.4 : 1.0;
            star << QPointF(r.center().x() + radius * r.width() / 2 * std::cos(angle),
                            r.center().y() + radius * r.height() / 2 * std::sin(angle));
        }
        path.addPolygon(star);
        path.closeSubpath();
    } else if (type == "line") {
        path.moveTo(r.topLeft());
        path.lineTo(r.bottomRight());
    } else if (type == "callout") {
        // The bubble takes the upper three quarters. The tail leaves its foot at a quarter of the
        // width, drops to the box's bottom at a sixth and returns at a third; it stays open, since
        // filling closes a path by itself and the bubble's own edge already runs there.
        path.addRoundedRect(r.adjusted(0, 0, 0, -r.height() / 4), 8, 8);
        path.moveTo(r.left() + r.width() / 4, r.bottom() - r.height() / 4);
        path.lineTo(r.left() + r.width() / 6, r.bottom());
        path.lineTo(r.left() + r.width() / 3, r.bottom() - r.height() / 4);
    } else {
        path.addRect(r);
    }
    painter.drawPath(path);
}


void drawShape(Writer& w, const SceneStatement& s)
{
    const QRect r = box(*s.rect);
    const std::string type = s.option("type", "rect");
    QPainter& painter = w.painter;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // A line is 3 thick by default and an outline 2. The pen is then scaled with the slide, so
    // thumbnails do not get heavy borders.
    const int weight = std::max(1, s.number("weight", type == "line" ? 3 : 2));
    painter.setPen(QPen(colourOption(s, "line", type == "line" ? kAccent : kAccentDark), weight * w.map.scale()));
    painter.setBrush(type == "line" ? QBrush(Qt::NoBrush) : QBrush(colourOption(s, "fill", kAccent)));
    // Needed after the brush above, because colourOption does not know "none" as a colour and
    // would have filled the shape with the accent.
    if (s.option("fill") == "none")
        painter.setBrush(Qt::NoBrush);
    drawShapeOutline(painter, w.map(r), type);
    painter.restore();
    // Only the first word group is shown. The ink is white on a fill and dark where the fill is
    // "none", since white would be lost on a white slide.
    if (!s.words.empty())
        w.line(r.adjusted(6, 0, -6, 0), q(s.words.front()), 16, Qt::AlignCenter,
               s.option("fill") == "none" ? kInk : QColor(Qt::white));
    w.record(r, "a shape");
}

// A photograph: sky, sun, hills and water in colours of its own.
void drawPhoto(QPainter& painter, const QRect& r, const std::string& subject)
{
    // One hue from the subject tints the sky and both hills, so the same subject gives the same
    // photograph everywhere. Each shift is wrapped at 360, the range fromHsv accepts: hue 200
    // shifted by 200 becomes 40.
    const int hue = int(hashOf(subject) % 360);
    painter.save();
    // The hills are ellipses as large as the picture itself and reach past its sides and foot;
    // without the clip they would paint over the slide around it.
    painter.setClipRect(r);
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, QColor::fromHsv((hue + 200) % 360, 90, 240));
    sky.setColorAt(1, QColor::fromHsv((hue + 180) % 360, 40, 255));
    painter.fillRect(r, sky);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 230, 120));
    const int sun = std::max(6, r.height() / 6);
    painter.drawEllipse(QRect(r.right() - sun * 2, r.top() + sun / 2, sun, sun));
    painter.setBrush(QColor::fromHsv((hue + 100) % 360, 140, 150));
    painter.drawEllipse(QRect(r.left() - r.width() / 4, r.top() + r.height() / 2, r.width(), r.height()));
    painter.setBrush(QColor::fromHsv((hue + 80) % 360, 160, 120));
    painter.drawEllipse(QRect(r.left() + r.width() / 3, r.top() + r.height() * 3 / 5, r.width(), r.height()));
    if (subject.find("花") != std::string::npos || subject.find("荷") != std::string::npos) {
        painter.setBrush(QColor(240, 120, 170));
        // Five petals stand 72 degrees apart around the centre, wide enough to overlap, and the
        // yellow middle is drawn last to cover where they meet.
        for (int k = 0; k < 5; ++k) {
            const double angle = k * 2 * M_PI / 5;
            const QPointF c(r.center().x() + std::cos(angle) * r.width() / 10, r.center().y() + std::sin(angle) * r.height() / 10);
            painter.drawEllipse(c, r.width() / 9.0, r.height() / 9.0);
        }
        painter.setBrush(QColor(250, 210, 80));
        painter.drawEllipse(QPointF(r.center()), r.width() / 14.0, r.height() / 14.0);
    }
    painter.restore();
}

// A clip-art drawing: a few bold-outlined shapes on white.
void drawClipart(QPainter& painter, const QRect& r, const std::string& subject)
{
    const int hue = int(hashOf(subject) % 360);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(r, Qt::white);
    painter.setPen(QPen(QColor(40, 40, 40), 2));
    painter.setBrush(QColor::fromHsv(hue, 160, 230));
    // The ellipse spans one to five eighths of the height and the rounded block below starts at
    // half, so the block, drawn second, covers the ellipse's foot and the two read as one figure.
    painter.drawEllipse(r.adjusted(r.width() / 4, r.height() / 8, -r.width() / 4, -r.height() * 3 / 8));
    painter.setBrush(QColor::fromHsv((hue + 120) % 360, 160, 210));
    painter.drawRoundedRect(r.adjusted(r.width() / 6, r.height() / 2, -r.width() / 6, -r.height() / 10), 6, 6);
    painter.restore();
}

void drawWordArt(Writer& w, const SceneStatement& s)
{
    const QRect r = w.map(box(*s.rect));
    const QString words = q(s.words.front());
    // Starts at seven tenths of the box's height and shrinks a pixel at a time until the words fit
    // the width or reach 8 pixels. It measures against the mapped box, so a thumbnail finds its
    // own size.
    QFont font = ScreenPainter::fontOf(std::max(8, r.height() * 7 / 10), true);
    while (font.pixelSize() > 8 && QFontMetrics(font).horizontalAdvance(words) > r.width())
        font.setPixelSize(font.pixelSize() - 1);
    QPainterPath path;
    const int width = QFontMetrics(font).horizontalAdvance(words);
    // addText places the baseline, not a corner, so half the ascent is added to the box's middle
    // to centre the letters vertically.
    path.addText(r.left() + (r.width() - width) / 2, r.center().y() + QFontMetrics(font).ascent() / 2 - 2, font, words);
    QLinearGradient gradient(r.topLeft(), r.bottomLeft());
    gradient.setColorAt(0, QColor(120, 170, 240));
    gradient.setColorAt(1, QColor(30, 80, 170));
    // Without a fill option the letters get the blue gradient; a stated but unknown colour gives
    // plain blue instead.
    const QBrush fill = s.option("fill").empty() ? QBrush(gradient) : QBrush(colourOption(s, "fill", QColor(30, 80, 170)));
    w.painter.save();
    w.painter.setRenderHint(QPainter::Antialiasing);
    w.painter.setPen(QPen(colourOption(s, "line", QColor(20, 40, 90)), 1.5));
    w.painter.setBrush(fill);
    w.painter.drawPath(path);
    w.painter.restore();
    // Reported only for the slide at its normal place. A thumbnail shrinks its words anyway and
    // would complain about every WordArt.
    if (w.screen && w.map.identity() && font.pixelSize() < ScreenPainter::kSmallestReadable)
        w.screen->problem("the WordArt \"" + s.words.front() + "\" does not fit its box");
    w.record(box(*s.rect), "WordArt");
}

// Works in three passes: it lays out the boxes in slide coordinates, draws the shapes with their
// arrows or connectors, then writes the words, so that nothing drawn for a later shape covers an
// earlier one's text.
void drawSmartArt(Writer& w, const SceneStatement& s)
{
    const QRect r = box(*s.rect);
    const std::string type = s.option("type", "list");
    // A graphic without words still gets one empty shape, which also keeps n from being zero where
    // it divides.
    const int n = std::max<int>(1, int(s.words.size()));
    QPainter& painter = w.painter;
    std::vector<QRect> shapes;
    if (type == "hierarchy" || type == "org") {
        // The first word is the root and the rest share one row below it. In a box 300 high the
        // root is 88 high and the row starts at 124, leaving 36 pixels for the connectors.
        const int top = r.height() / 3;
        shapes.push_back(QRect(r.center().x() - r.width() / 6, r.top(), r.width() / 3, top - 12));
        const int below = std::max(1, n - 1);
        for (int k = 0; k < n - 1; ++k)
            shapes.push_back(QRect(r.left() + r.width() * k / below + 6, r.top() + top + 24, r.width() / below - 12, top));
    } else if (type == "cycle") {
        const int side = std::min(r.width(), r.height()) / 3;
        for (int k = 0; k < n; ++k) {
            // The first shape stands at the top and the others follow clockwise at equal angles.
            // The radius is cut by half a side and 4 pixels more, which keeps the topmost shape
            // inside the box.
            const double angle = -M_PI / 2 + k * 2 * M_PI / n;
            const QPoint c(r.center().x() + int(std::cos(angle) * (r.width() / 2 - side / 2 - 4)),
                           r.center().y() + int(std::sin(angle) * (r.height() / 2 - side / 2 - 4)));
            shapes.push_back(QRect(c.x() - side * 3 / 4, c.y() - side / 2, side * 3 / 2, side));
        }
    } else if (type == "pyramid") {
        // Row k takes k + 1 parts of n of the width and is centred by half of what is left: with
        // four rows the top one is a quarter wide and starts at three eighths.
        for (int k = 0; k < n; ++k)
            shapes.push_back(QRect(r.left() + r.width() * (n - k - 1) / (2 * n), r.top() + r.height() * k / n,
                                   r.width() * (k + 1) / n, r.height() / n - 4));
    } else {
        // A process keeps 14 pixels free on each side of a shape, so 28 lie between neighbours and
        // the 20-pixel arrow fits there; a list needs only 4.
        const bool process = type == "process";
        for (int k = 0; k < n; ++k)
            shapes.push_back(QRect(r.left() + r.width() * k / n + (process ? 14 : 4), r.top() + r.height() / 4,
                                   r.width() / n - (process ? 28 : 8), r.height() / 2));
    }
    // Kept in a variable because arrows and connectors change the pen and must put it back before
    // the next shape.
    const QPen outline(colourOption(s, "line", Qt::white), std::max(1, s.number("weight", 2)) * w.map.scale());
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(outline);
    for (std::size_t k = 0; k < shapes.size(); ++k) {
        // Set again for each shape, since a process arrow leaves its own brush behind.
        painter.setBrush(colourOption(s, "fill", kAccent));
        if (type == "cycle")
            painter.drawEllipse(w.map(shapes[k]));
        else
            painter.drawRoundedRect(w.map(shapes[k]), 6, 6);
        if (type == "process" && k + 1 < shapes.size()) {
            const QRect a(shapes[k].right() + 4, shapes[k].center().y() - 8, 20, 16);
            painter.setBrush(QColor(170, 190, 220));
            painter.setPen(Qt::NoPen);
            drawShapeOutline(painter, w.map(a), "arrow");
            painter.setPen(outline);
        }
        if (type == "hierarchy" && k > 0) {
            painter.setPen(QPen(QColor(120, 140, 170), 1));
            // The map takes rectangles only, so each end of the connector goes through it as a
            // one-pixel rectangle whose corner is then used. The line runs from the root's foot to
            // the top of the shape.
            painter.drawLine(w.map(QRect(shapes[0].center().x(), shapes[0].bottom(), 1, 1)).topLeft(),
                             w.map(QRect(shapes[k].center().x(), shapes[k].top(), 1, 1)).topLeft());
            painter.setPen(outline);
        }
    }
    painter.restore();
    // Both limits are needed, since a graphic without words has one shape more than it has words.
    for (std::size_t k = 0; k < shapes.size() && k < s.words.size(); ++k)
        if (!s.words[k].empty())
            w.line(shapes[k].adjusted(2, 0, -2, 0), q(s.words[k]), 14, Qt::AlignCenter, Qt::white);
    w.record(r, "a SmartArt graphic");
    if (s.flag("selected") || s.flag("frame"))
        dashedFrame(painter, w.map(r), QColor(90, 120, 170));
}

// Chooses the drawing by kind and does nothing for a kind it does not know. The kinds drawn in a
// box need their rectangle set and a "line" its point, because both are read without a check.
void drawObject(Writer& w, const SceneStatement& s)
{
    QPainter& painter = w.painter;
    const std::string& kind = s.kind;
    if (kind == "table") {
        drawTable(w, s);
    } else if (kind == "chart") {
        const QRect r = box(*s.rect);
        painter.fillRect(w.map(r), Qt::white);
        const int axis = s.number("axis", 0);
        // The axis is given in slide coordinates and must be moved like the chart itself: x 300
        // becomes 40 in a thumbnail whose left edge is 22. Zero leaves the place to the chart.
        const int axisX = axis > 0 ? w.map(QRect(axis, r.top(), 1, 1)).left() : 0;
        // An unknown type is reported only with a screen painter at hand, so thumbnails of the
        // same slide do not repeat the message.
        if (!drawChart(painter, w.map(r), s.option("type", "column"), s.words.empty() ? QString() : q(s.words.front()), axisX) &&
            w.screen)
            w.screen->problem("no chart of type \"" + s.option("type") + "\"");
        w.record(r, "a chart");
        // The recorded strip reaches 40 pixels left of the axis, where its numbers stand, and 8 to
        // the right; it leaves out 20 pixels at the chart's top and 40 at its foot.
        if (axis > 0)
            w.record(QRect(axis - 40, r.top() + 20, 48, r.height() - 60), "the chart's value axis");
    } else if (kind == "shape") {
        drawShape(w, s);
    } else if (kind == "picture") {
        drawPhoto(painter, w.map(box(*s.rect)), s.words.empty() ? std::string("picture") : s.words.front());
        w.record(box(*s.rect), "a picture");
    } else if (kind == "clipart") {
        drawClipart(painter, w.map(box(*s.rect)), s.words.empty() ? std::string("clip") : s.words.front());
        w.record(box(*s.rect), "a clip-art drawing");
    } else if (kind == "wordart") {
        drawWordArt(w, s);
    } else if (kind == "smartart") {
        drawSmartArt(w, s);
    } else if (kind == "textbox") {
        const QRect r = box(*s.rect);
        const int px = s.number("px", 18);
        // Paragraphs start 4 pixels below the top edge and follow each other at the letter size
        // plus 10: 28 pixels at the default 18. The box does not grow with them.
        int y = r.top() + 4;
        for (const std::string& paragraph : s.words) {
            w.line(QRect(r.left() + 6, y, r.width() - 12, px + 8), q(paragraph), px, Qt::AlignLeft | Qt::AlignVCenter,
                   colourOption(s, "ink", kInk));
            y += px + 10;
        }
        dashedFrame(painter, w.map(r), s.flag("selected") ? QColor(90, 120, 170) : QColor(190, 190, 190));
        w.record(r, "a text box");
    } else if (kind == "line") {
        const int px = s.number("px", 20);
        const QString words = q(s.words.front());
        // A line of text has only a starting point, so its box is measured from the words in the
        // same size and weight they are drawn with.
        const QRect r(QPoint(s.point->x, s.point->y), QSize(ScreenPainter::widthOf(words, px, s.flag("bold")) + 2, px + 8));
        w.line(r, words, px, Qt::AlignLeft | Qt::AlignVCenter, colourOption(s, "ink", kInk), s.flag("bold"));
        w.record(r, "slide text");
    } else if (kind == "equation") {
        const QRect r = box(*s.rect);
        w.line(r, q(s.words.front()), s.number("px", 24), Qt::AlignCenter, kInk);
        dashedFrame(painter, w.map(r), QColor(150, 150, 150));
        w.record(r, "an equation");
    } else if (kind == "handles") {
        // Returns before the common end of the function, so a "selected" flag does not add a
        // second set of handles with a rotation handle.
        sizingHandles(painter, w.map(box(*s.rect)), false);
        w.record(box(*s.rect), "a selected part");
        return;
    } else if (kind == "dashed") {
        const QRect r = box(*s.rect);
        painter.save();
        painter.setPen(QPen(QColor(60, 60, 60), 2, Qt::DashLine));
        painter.drawRect(w.map(r));
        painter.restore();
        w.record(r, "a dashed frame");
    } else {
        return;
    }
    // A text box and a SmartArt graphic have already drawn their own selection frame, and a line
    // has no rectangle to put handles around.
    if (s.flag("selected") && kind != "textbox" && kind != "smartart" && kind != "line")
        sizingHandles(painter, w.map(box(*s.rect)));
}

// paintSlide asks this before drawObject, so a new kind must be added in both places. Kinds such
// as "title", "slides" or "pane" are left out because other functions draw them.
bool isSlideObject(const std::string& kind)
{
    static const char* const kinds[] { "table", "chart", "shape", "picture", "clipart", "wordart", "smartart",
                                       "textbox", "line", "equation", "dashed", "handles" };
    return std::find_if(std::begin(kinds), std::end(kinds), [&](const char* k) { return kind == k; }) != std::end(kinds);
}

// A theme's background: a soft wash and a band at the foot in colours of the theme's own.
void paintThemeBackground(QPainter& painter, const Scene& scene, const QRect& target)
{
    const SceneStatement* theme = find(scene, "theme");
    if (!theme) {
        painter.fillRect(target, Qt::white);
        return;
    }
    // The hue comes from the theme's name, so slide, thumbnails and other views agree on it
    // without sharing any state.
    const QColor tint = QColor::fromHsv(int(hashOf(theme->words.front()) % 360), 70, 240);
    QLinearGradient wash(target.topLeft(), target.bottomLeft());
    wash.setColorAt(0, tint.lighter(115));
    wash.setColorAt(1, tint);
    painter.fillRect(target, wash);
    // bottom() is the last row inside the rectangle, hence the extra one in the height: at 380
    // pixels the band starts 31 rows above the last and is 32 high.
    painter.fillRect(QRect(target.left(), target.bottom() - target.height() / 12, target.width(), target.height() / 12 + 1),
                     tint.darker(140));
}

// Background, placeholders, then objects in the order of their statements, so a later object
// covers an earlier one. A target equal to kSlideCanvas makes the map an identity, which is what
// lets words and places be recorded.
void paintSlide(ScreenPainter* screen, QPainter& painter, const Scene& scene, const QRect& target)
{
    Writer w { screen, painter, SlideMap { kSlideCanvas, target } };
    paintThemeBackground(painter, scene, target);
    drawPlaceholders(w, scene);
    for (const SceneStatement& s : scene.slide)
        if (isSlideObject(s.kind))
            drawObject(w, s);
}

}  // namespace

// On kSlideCanvas the parts are recorded one by one before the slide as a whole; on any other
// canvas the record of the whole slide is the only one. The border comes last so that no object
// hides it.
void drawSlide(ScreenPainter& screen, const Scene& scene, const QRect& canvas)
{
    paintSlide(&screen, screen.painter(), scene, canvas);
    screen.painter().setPen(QColor(160, 160, 160));
    screen.painter().drawRect(canvas.adjusted(0, 0, -1, -1));
    screen.drawn(canvas, "the slide", true);
}

void drawSlideThumbnail(QPainter& painter, const Scene& scene, const QRect& box)
{
    // Without a screen painter nothing inside is recorded; a caller that needs the small slide on
    // record must add it itself, as the sorter does for each cell.
    paintSlide(nullptr, painter, scene, box);
}

void drawSlidePane(ScreenPainter& screen, const Scene& scene, int top, int bottom)
{
    QPainter& painter = screen.painter();
    const SceneStatement* slides = find(scene, "slides");
    // Only a width of 0 has a meaning here; with any other the pane is still drawn 180 wide.
    if (slides && slides->number("width", 180) == 0)
        return;  // the pane closed: the window's face shows there
    painter.fillRect(0, top, 180, bottom - top, QColor(226, 230, 236));
    // The stated count wins, then the number of titles, and at least one slide is shown. With no
    // "slides" statement there are three, the first of them current.
    const int count = slides ? std::max(1, slides->number("count", int(slides->words.size()))) : 3;
    const int current = slides ? slides->number("current", 1) : 1;
    for (int k = 0; k < count; ++k) {
        const QRect thumbnail(22, top + 10 + 110 * k, 140, 96);
        // Thumbnails follow 110 apart, and the first that would cross the pane's foot ends the
        // list: from 150 to 566 three fit, as the fourth would end at 585. Those left out are not
        // recorded either.
        if (thumbnail.bottom() > bottom)
            break;
        // Slides are counted from 1 and k from 0. Only the current slide can show the scene, since
        // the scene holds no other slide's objects; the others get at most their title.
        if (k + 1 == current) {
            drawSlideThumbnail(painter, scene, thumbnail);
            painter.setPen(QPen(QColor(240, 170, 60), 3));
            painter.drawRect(thumbnail.adjusted(-2, -2, 2, 2));
        } else {
            painter.fillRect(thumbnail, Qt::white);
            if (slides && std::size_t(k) < slides->words.size()) {
                painter.setPen(kInk);
                painter.setFont(ScreenPainter::fontOf(9));
                painter.drawText(thumbnail.adjusted(4, 4, -4, -40), Qt::AlignCenter, q(slides->words[std::size_t(k)]));
            }
            painter.setPen(QColor(150, 150, 150));
            painter.drawRect(thumbnail);
        }
        screen.text(QRect(2, thumbnail.top(), 18, 20), QString::number(k + 1), 12, Qt::AlignCenter, QColor(90, 90, 90));
        screen.drawn(thumbnail, "slide thumbnail " + std::to_string(k + 1));
    }
}

namespace {

// A task pane's entry that shows a picture (a clip found, a photo) rather than words; the words name its subject.
void drawPictureEntry(ScreenPainter& screen, const SceneStatement& s)
{
    QPainter& painter = screen.painter();
    const QRect r = box(*s.rect);
    painter.fillRect(r, s.flag("selected") ? QColor(255, 231, 162) : QColor(Qt::white));
    // The margin of 4 pixels lets the selection colour show around the picture.
    const QRect inner = r.adjusted(4, 4, -4, -4);
    // Any picture value other than "photo" gives a clip-art drawing.
    if (s.option("picture") == "photo")
        drawPhoto(painter, inner, s.words.front());
    else
        drawClipart(painter, inner, s.words.front());
    painter.setPen(s.flag("selected") ? QColor(230, 170, 70) : QColor(200, 205, 212));
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    screen.drawn(r, "a list entry");
}

// The button at an entry's end that shows or hides its object: an open eye, or an empty box when hidden.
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
        // The lid is two curves between the same corners, 14 pixels apart. A curve rises half as
        // far as its control point, so the 7 above and below open the eye about 7 pixels in all.
        lid.moveTo(c.x() - 7, c.y());
        lid.quadTo(c.x(), c.y() - 7, c.x() + 7, c.y());
        lid.quadTo(c.x(), c.y() + 7, c.x() - 7, c.y());
        painter.setPen(QPen(QColor(40, 60, 90), 1.2));
        painter.setBrush(Qt::white);
        painter.drawPath(lid);
        painter.setBrush(QColor(40, 60, 90));
        painter.drawEllipse(c, 2, 2);
    }
    painter.restore();
    screen.drawn(r, "the entry's eye");
}

// The normal view's notes pane under the slide: the notes, or the pane's prompt.
void drawNotesPane(ScreenPainter& screen, const SceneStatement& s)
{
    QPainter& painter = screen.painter();
    const QRect r = box(*s.rect);
    painter.fillRect(r, Qt::white);
    painter.setPen(QColor(160, 170, 185));
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    // With "dim" the words are shown in the grey of a prompt, as when no notes have been typed
    // yet.
    screen.text(r.adjusted(8, 2, -8, -2), q(s.words.front()), 14, Qt::AlignLeft | Qt::AlignVCenter,
                s.flag("dim") ? kPrompt : kInk);
    screen.drawn(r, "the notes pane");
}

}  // namespace

// Works in frame coordinates and in the order of the statements, so a pane must come before its
// entries: it fills its whole box and would cover them. Kinds that belong to the slide are passed
// over.
void drawProgramParts(ScreenPainter& screen, const Scene& scene)
{
    QPainter& painter = screen.painter();
    for (const SceneStatement& s : scene.slide) {
        if (s.kind == "highlight") {
            // Drawn over the slide with an opacity of 90 in 255, so the selected words stay
            // readable beneath it; the slide must therefore be painted before this runs.
            painter.fillRect(box(*s.rect), QColor(51, 153, 255, 90));
            screen.drawn(box(*s.rect), "selected text");
        } else if (s.kind == "ruler") {
            const QRect band(kSlideCanvas.left(), s.number("top", 150), kSlideCanvas.width(), 16);
            painter.fillRect(band, Qt::white);
            painter.setPen(QColor(120, 120, 120));
            painter.drawRect(band.adjusted(0, 0, -1, -1));
            // A tick every 8 pixels, with the first and every fourth after it longer.
            for (int x = band.left() + 8, k = 0; x < band.right(); x += 8, ++k)
                painter.drawLine(x, band.bottom() - (k % 4 == 0 ? 6 : 3), x, band.bottom());
            // The first-line marker defaults to the left edge of the usual placeholders, x 260,
            // and the left marker to wherever the first-line one stands, so a statement with one
            // value moves both.
            const int first = s.number("first", kSlideCanvas.left() + 60);
            const int left = s.number("left", first);
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setBrush(QColor(230, 230, 230));
            painter.setPen(QColor(60, 60, 60));
            // The first-line marker hangs from the top edge and points down, the left one stands
            // on the bottom edge and points up, so both stay visible at the same x.
            painter.drawPolygon(QPolygon({QPoint(first - 5, band.top()), QPoint(first + 5, band.top()), QPoint(first, band.top() + 7)}));
            painter.drawPolygon(QPolygon({QPoint(left - 5, band.bottom()), QPoint(left + 5, band.bottom()), QPoint(left, band.bottom() - 7)}));
            painter.restore();
            // The recorded boxes are larger than the triangles, 17 by 14 around shapes 10 wide and
            // 7 high.
            screen.drawn(QRect(first - 8, band.top() - 2, 17, 14), "the first-line indent marker");
            screen.drawn(QRect(left - 8, band.bottom() - 9, 17, 14), "the left indent marker");
            screen.drawn(band, "the ruler");
        } else if (s.kind == "pane") {
            const QRect r = box(*s.rect);
            painter.fillRect(r, QColor(234, 240, 250));
            painter.setPen(QColor(140, 160, 190));
            painter.drawRect(r.adjusted(0, 0, -1, -1));
            painter.fillRect(QRect(r.left(), r.top(), r.width(), 24), QColor(204, 220, 242));
            // The title's box ends short of the pane's right edge to leave room for the closing
            // cross.
            screen.text(QRect(r.left() + 6, r.top(), r.width() - 30, 24), q(s.words.front()), 13,
                        Qt::AlignLeft | Qt::AlignVCenter, kInk, true);
            screen.text(QRect(r.right() - 20, r.top(), 16, 24), QString::fromUtf8("×"), 14, Qt::AlignCenter);
            screen.drawn(r, "the task pane", true);
        } else if (s.kind == "notes") {
            drawNotesPane(screen, s);
        } else if (s.kind == "entry" && !s.option("picture").empty()) {
            drawPictureEntry(screen, s);
        } else if (s.kind == "entry") {
            const QRect r = box(*s.rect);
            if (s.flag("selected")) {
                painter.fillRect(r, QColor(255, 231, 162));
                painter.setPen(QColor(230, 170, 70));
                painter.drawRect(r.adjusted(0, 0, -1, -1));
            } else {
                painter.fillRect(r, Qt::white);
            }
            const int arrow = s.flag("arrow") ? 16 : !s.option("eye").empty() ? 22 : 0;
            screen.text(r.adjusted(4, 0, -4 - arrow, 0), q(s.words.front()), 12, Qt::AlignLeft | Qt::AlignVCenter);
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
    }
}

// True means the view has been drawn and the normal slide is not wanted. False comes back for the
// normal view before anything is painted, and for an unknown name after the area has been filled
// and the problem reported.
bool drawOtherView(ScreenPainter& screen, const Scene& scene)
{
    const SceneStatement* view = find(scene, "view");
    const std::string name = view ? view->words.front() : "normal";
    if (name == "normal")
        return false;
    QPainter& painter = screen.painter();
    const QRect area(0, 150, 1024, 416);
    painter.fillRect(area, QColor(222, 228, 236));
    if (name == "sorter") {
        const SceneStatement* slides = find(scene, "slides");
        const int count = slides ? std::max(1, slides->number("count", int(slides->words.size()))) : 3;
        for (int k = 0; k < count; ++k) {
            // Four cells to a row, 240 apart across and 170 down: k = 5 falls in the second column
            // of the second row, at 280,340. Every cell shows the scene's one slide.
            const QRect cell(40 + (k % 4) * 240, 170 + (k / 4) * 170, 200, 130);
            drawSlideThumbnail(painter, scene, cell);
            painter.setPen(QColor(150, 150, 150));
            painter.drawRect(cell);
            screen.text(QRect(cell.left(), cell.bottom() + 4, 30, 18), QString::number(k + 1), 12);
            screen.drawn(cell, "slide " + std::to_string(k + 1));
        }
        return true;
    }
    if (name == "master") {
        painter.fillRect(QRect(0, 150, 180, 416), QColor(226, 230, 236));
        for (int k = 0; k < 4; ++k) {
            // The first thumbnail is larger and stands further left, as the master above its
            // layouts; the other three are indented by 20 pixels.
            const QRect thumbnail(k == 0 ? 14 : 34, 160 + 92 * k, k == 0 ? 150 : 120, k == 0 ? 84 : 72);
            painter.fillRect(thumbnail, Qt::white);
            painter.setPen(QColor(150, 150, 150));
            painter.drawRect(thumbnail);
            // Two dashed frames stand for title and text. In the first thumbnail, 84 high, the
            // title's runs from 8 to 28 and the text's from 32 to 76.
            dashedFrame(painter, thumbnail.adjusted(10, 8, -10, -thumbnail.height() * 2 / 3));
            dashedFrame(painter, thumbnail.adjusted(10, thumbnail.height() / 3 + 4, -10, -8));
            screen.drawn(thumbnail, "a master thumbnail");
        }
        // Drawn at the normal place, so the master's title, text and objects are recorded as in
        // the normal view.
        drawSlide(screen, scene, kSlideCanvas);
        return true;
    }
    if (name == "notes") {
        const QRect slide(312, 160, 400, 196);
        drawSlideThumbnail(painter, scene, slide);
        painter.setPen(QColor(150, 150, 150));
        painter.drawRect(slide);
        const QRect notes(312, 370, 400, 180);
        painter.fillRect(notes, Qt::white);
        dashedFrame(painter, notes);
        screen.text(notes.adjusted(8, 8, -8, -8), QString::fromUtf8("单击此处添加备注"), 14, Qt::AlignLeft | Qt::AlignTop, kPrompt);
        screen.drawn(notes, "the notes");
        // The slide is drawn small here and records nothing itself, so it is recorded as a whole.
        screen.drawn(slide, "the slide");
        return true;
    }
    if (name == "page") {
        drawSlide(screen, scene, kSlideCanvas);
        return true;
    }
    if (name == "outline") {
        // The strip on the left is left blank; only the slide beside it is drawn from the scene.
        painter.fillRect(QRect(0, 150, 180, 416), Qt::white);
        drawSlide(screen, scene, kSlideCanvas);
        return true;
    }
    screen.problem("no view \"" + name + "\"");
    return false;
}

}  // namespace coursegen
