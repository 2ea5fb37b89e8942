// The slide and the program window's parts beside it, as a scene names them.
#include "SceneDrawing.h"

#include "ControlPaint.h"
#include "DrawingScale.h"
#include "DrawnIcons.h"
#include "GalleryChoices.h"
#include "GallerySamples.h"
#include "LabelDrawing.h"
#include "LetterOutlines.h"
#include "PictureScale.h"
#include "QuestionSource.h"
#include "SlideLooks.h"
#include "SelectionMarks.h"
#include "ShapeOutlines.h"
#include "ShapeWords.h"
#include "TypedWordsLine.h"
#include "WidgetPictures.h"
#include "WindowParts.h"
#include "PaneRows.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygon>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>

namespace coursegen {

namespace {

const QColor kAccent(79, 129, 189);      // the default theme's first accent
const QColor kThemeAccents[6] { kAccent, QColor(192, 80, 77), QColor(155, 187, 89), QColor(128, 100, 162),
                                QColor(75, 172, 198), QColor(247, 150, 70) };
const QColor kAccentDark(56, 93, 138);
const QColor kPrompt(120, 120, 120);
const QColor kSlideInk(20, 20, 20);
const QColor kSelectionTint(51, 153, 255, 90);  // over selected words and cells: they show through it

QString qtext(const std::string& text)
{
    return QString::fromStdString(text);
}

// A rectangle written "l,t,r,b" in an option; empty when the option is missing or does not read.
QRect rectOption(const SceneStatement& s, const std::string& key)
{
    int v[4] {};
    if (std::sscanf(s.option(key).c_str(), "%d,%d,%d,%d", &v[0], &v[1], &v[2], &v[3]) != 4 || v[2] <= v[0] || v[3] <= v[1])
        return {};
    return qrectOf(CRect(v[0], v[1], v[2], v[3]));
}

// A colour of the theme or style of that name: each name its own hue.
QColor tintOf(const std::string& name, int saturation, int value)
{
    return QColor::fromHsv(int(hashOf(name) % 360), saturation, value);
}

// Scales the slide's own coordinates (the normal view's canvas) into another box.
struct SlideMap {
    QRect canvas;
    QRect target;
    QRect operator()(const QRect& r) const
    {
        const double sx = double(target.width()) / canvas.width(), sy = double(target.height()) / canvas.height();
        return QRect(target.left() + int(std::lround((r.left() - canvas.left()) * sx)),
                     target.top() + int(std::lround((r.top() - canvas.top()) * sy)), int(std::lround(r.width() * sx)),
                     int(std::lround(r.height() * sy)));
    }
    double scale() const { return double(target.height()) / canvas.height(); }
    bool identity() const { return canvas == target; }
};

struct Placeholders {
    QRect title;
    QRect body;
    bool hasTitle { true };
    bool hasBody { true };
    bool subtitle { false };
};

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

const SceneStatement* find(const Scene& scene, const std::string& name)
{
    for (const SceneStatement& s : scene.slide)
        if (s.name == name)
            return &s;
    return nullptr;
}

// Whether the slide's object of that name is selected or its text edited.
bool marked(const Scene& scene, const std::string& name)
{
    const SceneStatement* object = find(scene, name);
    return object && (object->flag("selected") || object->flag("editing"));
}

// The words a placeholder holds ("title", "body"): none while it is empty, though selected or edited.
const SceneStatement* placeholderWords(const Scene& scene, const std::string& kind)
{
    const SceneStatement* words = find(scene, kind);
    return words && words->kind == kind ? words : nullptr;
}

QColor colourOption(const SceneStatement& s, const std::string& key, const QColor& fallback)
{
    return colourOf(s, key, fallback);
}

void dashedFrame(QPainter& painter, const QRect& r, const QColor& colour = QColor(150, 150, 150))
{
    painter.save();
    painter.setPen(QPen(colour, 1, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r);
    painter.restore();
}

// Words scaled with the slide: a thumbnail draws them small and records nothing, the slide itself draws
// them readable through the screen painter. A miniature (a thumbnail, a sorter cell) shows the slide's
// content only: no prompt of an empty placeholder, no frame of a text box, nothing that marks a selection.
struct Writer {
    ScreenPainter* screen;
    QPainter& painter;
    SlideMap map;
    bool miniature { false };

    int pixels(int slidePixels) const { return std::max(4, int(std::lround(slidePixels * map.scale()))); }

    void line(const QRect& r, const QString& words, int slidePixels, Qt::Alignment align, const QColor& ink,
              bool bold = false)
    {
        TextLook look;
        look.pixels = slidePixels;
        look.ink = ink;
        look.bold = bold;
        line(r, words, look, align);
    }

    // Words in their look (SlideLooks.h): the slide itself sets them readable through the screen painter, a
    // miniature draws them at its scale.
    void line(const QRect& r, const QString& words, const TextLook& look, Qt::Alignment align)
    {
        const QString shown = shownWords(look, words);
        const QRect target = map(r);
        const int size = map.identity() ? look.pixels : pixels(look.pixels);
        const QFont font = fontOf(look, size);
        if (look.shadow) {
            painter.save();
            painter.setFont(font);
            painter.setPen(QColor(0, 0, 0, 90));
            painter.drawText(target.translated(std::max(1, size / 16), std::max(1, size / 16)),
                             int(align) | Qt::TextSingleLine | Qt::TextDontClip, shown);
            painter.restore();
        }
        QRect used;
        if (screen && map.identity()) {
            used = screen->text(r, shown, font, align, look.ink);
        } else {
            painter.save();
            painter.setFont(font);
            painter.setPen(look.ink);
            painter.drawText(target, int(align) | Qt::TextSingleLine | Qt::TextDontClip, shown, &used);
            painter.restore();
        }
        drawUnderline(painter, used, look, map.scale());
        if (!miniature)
            markMisspelled(painter, used, shown, font, look, map.scale());
    }

    void record(const QRect& r, const std::string& what, bool backdrop = false)
    {
        if (screen && map.identity())
            screen->drawn(r, what, backdrop);
    }

    // The dotted frame of an empty placeholder (slide coordinates), which only the editing view shows.
    void frame(const QRect& r)
    {
        if (!miniature)
            dashedFrame(painter, map(r));
    }
};

// The icon an empty picture shape shows: a small framed landscape a click on which opens the picture dialog.
void insertPictureIcon(QPainter& painter, const QRect& r)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(90, 90, 90), 1));
    painter.setBrush(QColor(245, 245, 245));
    painter.drawRect(r);
    const QRect inner = r.adjusted(4, 4, -4, -4);
    painter.fillRect(inner, QColor(170, 205, 240));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(70, 150, 70));
    painter.drawPolygon(QPolygon({inner.bottomLeft(), QPoint(inner.left() + inner.width() / 3, inner.center().y()),
                                  QPoint(inner.center().x() + 2, inner.bottom() - inner.height() / 4),
                                  QPoint(inner.right() - inner.width() / 5, inner.top() + inner.height() / 3),
                                  inner.bottomRight()}));
    painter.setBrush(QColor(250, 210, 80));
    painter.drawEllipse(QRect(inner.left() + 3, inner.top() + 2, 6, 6));
    painter.restore();
}

// The six insert icons of an empty content placeholder, two rows of three about its centre, each 40 x 36
// with 48 px between centres across and 44 down: table, chart, SmartArt; picture, clip art, media.
void drawContentIcons(Writer& w, const QRect& body)
{
    QPainter& painter = w.painter;
    const char* const names[6] { "the insert-table icon", "the insert-chart icon", "the insert-SmartArt icon",
                                 "the insert-picture icon", "the clip-art icon", "the media icon" };
    for (int k = 0; k < 6; ++k) {
        const QPoint c(body.center().x() + (k % 3 - 1) * 48, body.center().y() + (k < 3 ? -22 : 22));
        const QRect icon(c.x() - 20, c.y() - 18, 40, 36);
        const QRect face = w.map(icon.adjusted(6, 6, -6, -6));
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(w.map(icon), QColor(242, 246, 252));
        painter.setPen(QColor(170, 180, 195));
        painter.drawRect(w.map(icon));
        painter.setPen(QColor(60, 80, 110));
        if (k == 0) {
            painter.fillRect(QRect(face.left(), face.top(), face.width(), face.height() / 4), kAccent);
            for (int i = 0; i <= 3; ++i) {
                painter.drawLine(face.left() + face.width() * i / 3, face.top(), face.left() + face.width() * i / 3, face.bottom());
                painter.drawLine(face.left(), face.top() + face.height() * i / 3, face.right(), face.top() + face.height() * i / 3);
            }
        } else if (k == 1) {
            for (int i = 0; i < 3; ++i)
                painter.fillRect(QRect(face.left() + 2 + i * face.width() / 3, face.bottom() - (i + 1) * face.height() / 3,
                                       face.width() / 4, (i + 1) * face.height() / 3), i == 1 ? QColor(192, 80, 77) : kAccent);
        } else if (k == 2) {
            painter.setBrush(QColor(120, 190, 90));
            painter.drawRoundedRect(QRect(face.left(), face.top(), face.width() / 2, face.height() / 2), 2, 2);
            painter.drawRoundedRect(QRect(face.center().x(), face.center().y(), face.width() / 2, face.height() / 2), 2, 2);
        } else if (k == 3) {
            insertPictureIcon(painter, face);
        } else if (k == 4) {
            painter.setBrush(QColor(250, 200, 80));
            painter.drawEllipse(face.adjusted(face.width() / 4, 0, -face.width() / 4, -face.height() / 2));
            painter.setBrush(QColor(90, 160, 220));
            painter.drawRect(face.adjusted(face.width() / 5, face.height() / 2, -face.width() / 5, 0));
        } else {
            painter.setBrush(QColor(60, 60, 60));
            painter.drawRect(face);
            painter.setBrush(Qt::white);
            painter.drawPolygon(QPolygon({QPoint(face.center().x() - 4, face.top() + 3), QPoint(face.center().x() + 6, face.center().y()),
                                          QPoint(face.center().x() - 4, face.bottom() - 3)}));
        }
        painter.restore();
        w.record(icon, names[k]);
    }
}

// The colours of the slide's theme ("theme NAME"): the program's own for a theme it ships, else those its
// gallery cell showed; none without a theme.
std::optional<ThemePalette> slidePalette(const Scene& scene)
{
    const SceneStatement* theme = find(scene, "theme");
    if (!theme)
        return std::nullopt;
    const std::string& name = theme->words.front();
    return themePalette(name).value_or(namedChoicePalette(name));
}

// A title's colour: the theme's dark colour, else black.
QColor titleInk(const Scene& scene)
{
    const std::optional<ThemePalette> palette = slidePalette(scene);
    return palette ? palette->dark : kSlideInk;
}

// An empty placeholder: its dashed frame and its prompt, which only the editing view shows, and not under the
// edit box the learner types into there.
void emptyPlaceholder(Writer& w, const QRect& r, const char* prompt, int pixels, Qt::Alignment align, const std::string& what,
                      bool marked = false)
{
    w.record(r, what, true);
    if (w.miniature)
        return;
    // Selected or its text edited, the placeholder wears the selection's frame instead of its dotted one.
    if (!marked)
        w.frame(r);
    if (w.screen && w.screen->promptGivesWay(w.map(r)))
        return;
    w.line(align & Qt::AlignLeft ? QRect(r.left() + 28, r.top() + 8, r.width() - 36, 30) : r, QString::fromUtf8(prompt),
           pixels, align, kPrompt);
}

constexpr int kLevelIndent = 36;  // how far one level down moves a paragraph and its bullet

// A body paragraph's words and its level below the first: one level for each leading pair of ideographic
// spaces, as the sources write a demoted item.
std::pair<std::string, int> demotedParagraph(std::string paragraph)
{
    static const std::string kLevelMark = "\u3000\u3000";
    int level = 0;
    while (paragraph.starts_with(kLevelMark)) {
        paragraph.erase(0, kLevelMark.size());
        ++level;
    }
    return {paragraph, level};
}

// The slide's placeholders as its layout places them.
Placeholders placeholdersOf(const Scene& scene)
{
    const SceneStatement* layout = find(scene, "layout");
    Placeholders p = placeholdersOf(layout ? layout->words.front() : "title-body");
    // A title placeholder the source places ("titlebox=L,T,R,B"): where the class's box for typing the title
    // stands, so that the box and the placeholder it edits are one.
    if (const QRect placed = layout ? rectOption(*layout, "titlebox") : QRect(); !placed.isEmpty())
        p.title = placed;
    return p;
}

// Paragraphs set in vertical text ("body … text=vertical", 竖排): each a column read top to bottom, its bullet
// at its head, the first column at the placeholder's right; the characters close up where a column would
// run past the placeholder's foot.
void verticalParagraphs(Writer& w, const QRect& body, const std::vector<std::string>& paragraphs, TextLook look,
                        int columnWidth)
{
    int longest = 1;
    for (const std::string& paragraph : paragraphs)
        longest = std::max(longest, int(qtext(paragraph).size()));
    const int step = std::min(look.pixels + 2, (body.height() - 26) / longest);
    look.pixels = std::min(look.pixels, step - 1);
    int x = body.right() - 8 - columnWidth;
    for (const std::string& paragraph : paragraphs) {
        w.painter.save();
        w.painter.setBrush(look.ink);
        w.painter.setPen(Qt::NoPen);
        w.painter.drawEllipse(w.map(QRect(x + columnWidth / 2 - 3, body.top() + 8, 7, 7)));
        w.painter.restore();
        int y = body.top() + 20;
        for (const QChar letter : qtext(paragraph)) {
            w.line(QRect(x, y, columnWidth, step), QString(letter), look, Qt::AlignHCenter | Qt::AlignVCenter);
            y += step;
        }
        w.record(QRect(x, body.top(), columnWidth, body.height()), "a paragraph of the text");
        x -= columnWidth + 6;
    }
}

void drawPlaceholders(Writer& w, const Scene& scene)
{
    const SceneStatement* layout = find(scene, "layout");
    const Placeholders p = placeholdersOf(scene);
    QPainter& painter = w.painter;
    if (p.hasTitle) {
        if (const SceneStatement* title = placeholderWords(scene, "title")) {
            w.line(p.title, qtext(title->words.front()), textLookOf(*title, 32, titleInk(scene)), Qt::AlignCenter);
            w.record(p.title, "the title");
        } else {
            emptyPlaceholder(w, p.title, "单击此处添加标题", 28, Qt::AlignCenter, "the title placeholder", marked(scene, "title"));
        }
    }
    if (!p.hasBody)
        return;
    const SceneStatement* body = placeholderWords(scene, "body");
    if (!body && layout && layout->words.front() == "title-content") {
        emptyPlaceholder(w, p.body, "单击此处添加文本", 18, Qt::AlignLeft | Qt::AlignVCenter, "the content placeholder");
        if (!w.miniature)
            drawContentIcons(w, p.body);
        return;
    }
    if (!body) {
        emptyPlaceholder(w, p.body, p.subtitle ? "单击此处添加副标题" : "单击此处添加文本", 18, Qt::AlignCenter,
                         "the text placeholder", marked(scene, "body"));
        return;
    }
    const TextLook look = textLookOf(*body, 20, kSlideInk);
    const int rowHeight = std::max(30, look.pixels + 10);
    if (body->option("text") == "vertical") {
        verticalParagraphs(w, p.body, body->words, look, rowHeight);
        return;
    }
    int y = p.body.top() + 8;
    for (const std::string& source : body->words) {
        // Each pair of ideographic spaces a paragraph starts with demotes it one level: its bullet moves in
        // with its words, and below the first level the bullet is the theme's dash.
        const auto [paragraph, level] = demotedParagraph(source);
        const int indent = p.subtitle ? 0 : level * kLevelIndent;
        y += look.before;
        const QRect row(p.body.left() + 28 + indent, y, p.body.width() - 36 - indent, rowHeight);
        if (!p.subtitle) {
            painter.save();
            painter.setBrush(look.ink);
            painter.setPen(Qt::NoPen);
            const int left = p.body.left() + 10 + indent;
            if (level == 0)
                painter.drawEllipse(w.map(QRect(left, y + rowHeight / 2 - 3, 7, 7)));
            else
                painter.drawRect(w.map(QRect(left, y + rowHeight / 2 - 1, 9, 2)));
            painter.restore();
        }
        w.line(row, qtext(paragraph), look, p.subtitle ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
        w.record(QRect(p.body.left(), y, p.body.width(), rowHeight), "a paragraph of the text");
        y += look.lineHeight(rowHeight) + 6 + look.after;
    }
}

// A picture's face at the size it is drawn: a photograph, a texture, a clip-art drawing.
QBrush imageBrush(const QRectF& drawn, const std::function<void(QPainter&, const QRect&)>& paint,
                  const std::function<void(QImage&)>& retouch = {})
{
    const QSize logical = drawn.size().toSize().expandedTo(QSize(1, 1));
    QImage face = canvas(logical, QImage::Format_ARGB32);
    face.fill(Qt::transparent);
    QPainter painter(&face);
    paint(painter, QRect(QPoint(0, 0), logical));
    painter.end();
    if (retouch)
        retouch(face);
    return textureBrush(face, drawn.topLeft());
}

// What fills an object: "fill=none", a texture ("texture=羊皮纸"), a picture ("photo=荷花"), a gradient between
// two colours ("gradient=#f0f0f0,#4f81bd", top to bottom), else the colour "fill=" names or the fallback.
QBrush fillOf(const SceneStatement& s, const QRectF& drawn, const QColor& fallback)
{
    if (s.option("fill") == "none")
        return Qt::NoBrush;
    if (const std::string texture = s.option("texture"); !texture.empty())
        return imageBrush(drawn, [&](QPainter& p, const QRect& r) { drawTexture(p, r, texture); });
    if (const std::string photo = s.option("photo"); !photo.empty())
        return imageBrush(drawn, [&](QPainter& p, const QRect& r) { drawPhoto(p, r, photo); });
    if (const std::string gradient = s.option("gradient"); !gradient.empty()) {
        const QStringList ends = qtext(gradient).split(',');
        QLinearGradient fill(drawn.topLeft(), drawn.bottomLeft());
        fill.setColorAt(0, QColor::fromString(ends.value(0)));
        fill.setColorAt(1, QColor::fromString(ends.value(1, ends.value(0))));
        return fill;
    }
    return colourOption(s, "fill", fallback);
}

// An outline: "line=COLOUR|none", "weight=N" (slide pixels), "dash=dash|dot|dashdot".
QPen outlineOf(const SceneStatement& s, const QColor& fallback, int weight, double scale)
{
    if (s.option("line") == "none")
        return Qt::NoPen;
    QPen pen(colourOption(s, "line", fallback), std::max(1, s.number("weight", weight)) * scale);
    const std::string dash = s.option("dash");
    pen.setStyle(dash == "dash" ? Qt::DashLine : dash == "dot" ? Qt::DotLine : dash == "dashdot" ? Qt::DashDotLine : Qt::SolidLine);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// The colours of a table's cells by its style: the theme's accent (no style), a table style of the gallery
// by its name as its cell shows it, "#RRGGBB" shading, or "sheet": a worksheet's white cells and grey grid;
// another name its own colours.
struct TableColours {
    QColor head, odd, even, grid, headInk;
    QColor bodyInk { kSlideInk };
};

TableColours tableColours(const std::string& style)
{
    if (style.empty())
        return {kAccent, QColor(208, 216, 232), QColor(233, 237, 244), Qt::white, Qt::white};
    if (style == "sheet")
        return {QColor(228, 234, 242), Qt::white, Qt::white, QColor(190, 196, 206), kSlideInk};
    if (const QColor shading(QString::fromStdString(style)); style.front() == '#' && shading.isValid()) {
        const QColor ink = shading.lightness() > 150 ? kSlideInk : QColor(Qt::white);
        return {shading, shading, shading, Qt::white, ink, ink};
    }
    if (const std::optional<TableStyleColours> named = tableStyleColours(style))
        return {named->head, named->odd, named->even, named->rule, named->headInk, named->bodyInk};
    return {tintOf(style, 150, 170), tintOf(style, 45, 235), tintOf(style, 20, 248), Qt::white, Qt::white};
}

// Where a table cell's words stand: "align=left|right" (else centred) and "valign=top|middle|bottom" (else
// middle) of the table statement.
Qt::Alignment cellAlignment(const SceneStatement& s)
{
    const std::string align = s.option("align"), valign = s.option("valign");
    const Qt::Alignment across = align == "left" ? Qt::AlignLeft : align == "right" ? Qt::AlignRight : Qt::AlignHCenter;
    return across | (valign == "top" ? Qt::AlignTop : valign == "bottom" ? Qt::AlignBottom : Qt::AlignVCenter);
}

// A cell's words on one line, or wrapped at a smaller size where one line does not hold them; "text=vertical"
// stacks their characters top to bottom (竖排).
void cellWords(Writer& w, const QRect& cell, const QString& words, const QColor& ink, bool bold, Qt::Alignment align,
               bool vertical)
{
    if (vertical) {
        constexpr int kStep = 16;
        const int used = int(words.size()) * kStep;
        int y = align & Qt::AlignTop ? cell.top() + 2 : align & Qt::AlignBottom ? cell.bottom() - used - 2
                                                                                 : cell.center().y() - used / 2;
        for (QChar letter : words) {
            w.line(QRect(cell.left() + 2, y, cell.width() - 4, kStep + 2), QString(letter), 14,
                   (align & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter, ink, bold);
            y += kStep;
        }
        return;
    }
    if (w.screen && w.map.identity() && ScreenPainter::widthOf(words, runtime::kTableWordsPixels, bold) > cell.width() - 8) {
        w.screen->paragraph(cell.adjusted(2, 1, -2, -1), words, 12, ink, Qt::AlignCenter, bold);
        return;
    }
    w.line(cell.adjusted(4, 2, -4, -2), words, runtime::kTableWordsPixels, align, ink, bold);
}

// The edges of a table's rows or columns across `span` from `start`: in the shares "rowh=" or "colw=" give
// them ("1,2,1"), else equal.
std::vector<int> tableEdges(const SceneStatement& s, const std::string& key, int count, int start, int span)
{
    std::vector<int> shares(std::size_t(count), 1);
    std::istringstream in(s.option(key));
    std::size_t k = 0;
    for (std::string part; std::getline(in, part, ',') && k < shares.size(); ++k)
        shares[k] = std::max(1, std::atoi(part.c_str()));
    int total = 0;
    for (int share : shares)
        total += share;
    std::vector<int> edges { start };
    int sum = 0;
    for (int share : shares) {
        sum += share;
        edges.push_back(start + span * sum / total);
    }
    return edges;
}

// The cells "KEY=ROW,COL,ROWS,COLS" (from the row and column counted from 0) name, as one box on the
// table's edges: the cells "merge=" joins into one, the cells "cells=" selects; an empty box when the table
// names none or the cells lie outside it.
QRect cellRange(Writer& w, const SceneStatement& s, const std::string& key, const std::vector<int>& xs, const std::vector<int>& ys)
{
    const std::string range = s.option(key);
    if (range.empty())
        return {};
    std::array<int, 4> at {};
    std::istringstream in(range);
    std::size_t k = 0;
    for (std::string part; std::getline(in, part, ',') && k < at.size(); ++k)
        at[k] = std::atoi(part.c_str());
    const auto [row, col, rows, cols] = at;
    if (k != at.size() || row < 0 || col < 0 || rows < 1 || cols < 1 ||
        std::size_t(row) + std::size_t(rows) >= ys.size() || std::size_t(col) + std::size_t(cols) >= xs.size()) {
        if (w.screen)
            w.screen->problem(key + "=" + range + " names no cells of the table");
        return {};
    }
    return QRect(QPoint(xs[std::size_t(col)], ys[std::size_t(row)]),
                 QPoint(xs[std::size_t(col) + std::size_t(cols)] - 1, ys[std::size_t(row) + std::size_t(rows)] - 1));
}

// The words of the cells a merge joined, row by row: the merged cell keeps each one's as a paragraph.
std::vector<QString> mergedWords(const SceneStatement& s, const std::vector<int>& xs, const std::vector<int>& ys, const QRect& merged)
{
    std::vector<QString> words;
    const std::size_t cols = xs.size() - 1;
    for (std::size_t row = 0; row + 1 < ys.size(); ++row)
        for (std::size_t col = 0; col < cols; ++col)
            if (const std::size_t index = row * cols + col;
                merged.contains(QPoint(xs[col], ys[row])) && index < s.words.size() && !s.words[index].empty())
                words.push_back(qtext(s.words[index]));
    return words;
}

// A merged cell's paragraphs one under another, the block centred in the cell as one cell's words are.
void mergedCellWords(Writer& w, const QRect& cell, const std::vector<QString>& paragraphs, const QColor& ink, bool bold,
                     Qt::Alignment align)
{
    constexpr int kLeading = 18;
    const int used = int(paragraphs.size()) * kLeading;
    int y = align & Qt::AlignTop ? cell.top() + 2 : align & Qt::AlignBottom ? cell.bottom() - used - 2 : cell.center().y() - used / 2;
    for (const QString& words : paragraphs) {
        w.line(QRect(cell.left() + 4, y, cell.width() - 8, kLeading), words, runtime::kTableWordsPixels,
               (align & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter, ink, bold);
        y += kLeading;
    }
}

// The style's heavier rule between the header row and the body, at `y`; a cell merged across it stays whole.
void drawHeaderDivider(Writer& w, const QColor& colour, const std::vector<int>& xs, int y, const QRect& merged)
{
    constexpr int kDividerHeight = 3;
    for (std::size_t col = 0; col + 1 < xs.size(); ++col) {
        const QRect under(QPoint(xs[col], y - kDividerHeight / 2), QPoint(xs[col + 1] - 1, y + kDividerHeight / 2));
        if (merged.contains(QPoint(xs[col], y)) && merged.top() < y)
            continue;
        w.painter.fillRect(w.map(under), colour);
    }
}

// A table as its style and options draw it: "style=" (colours: a style's name, "#RRGGBB" shading, "sheet"),
// "bands=none|cols" (no banded rows, banded columns), "emph=first,last,total" (the first or last column or the
// total row set off), "head=none", "borders=all" (every cell ruled in black), "fill=pattern" (a dotted
// pattern over the shading), "gradient=COLOUR,COLOUR" (the table's fill shading from its upper left),
// "rowh=" and "colw=" (uneven rows and columns), "merge=" (cells joined into one, holding each one's words
// as a paragraph of its own), "align=", "valign=", "text=vertical", "effect=bevel" (each cell raised; with
// "emph=" only the cells set off, as the effect goes on the selected column or row).
void drawTable(Writer& w, const SceneStatement& s)
{
    const QRect r = qrectOf(*s.rect);
    const int rows = std::max(1, s.number("rows", 3)), cols = std::max(1, s.number("cols", 3));
    const TableColours colours = tableColours(s.option("style"));
    const std::string bands = s.option("bands", "rows"), emph = s.option("emph");
    const bool sheet = s.option("style") == "sheet", header = s.option("head") != "none";
    const std::vector<int> xs = tableEdges(s, "colw", cols, r.left(), r.width());
    const std::vector<int> ys = tableEdges(s, "rowh", rows, r.top(), r.height());
    const QRect merged = cellRange(w, s, "merge", xs, ys);
    // A cell bevel raises each cell on its own, as the table's effects apply it.
    ShapeEffects cellBevel;
    cellBevel.bevel = effectsOf(s).bevel;
    QPainter& painter = w.painter;
    painter.save();
    if (const std::string gradient = s.option("gradient"); !gradient.empty())
        painter.fillRect(w.map(r), fillOf(s, w.map(r), kAccent));
    for (int row = 0; row < rows; ++row)
        for (int col = 0; col < cols; ++col) {
            QRect cell(QPoint(xs[std::size_t(col)], ys[std::size_t(row)]),
                       QPoint(xs[std::size_t(col) + 1] - 1, ys[std::size_t(row) + 1] - 1));
            if (merged.contains(cell.topLeft())) {
                if (cell.topLeft() != merged.topLeft())
                    continue;
                cell = merged;
            }
            const bool head = (header && row == 0) || (sheet && col == 0);
            const bool set = (emph.find("first") != std::string::npos && col == 0) ||
                             (emph.find("last") != std::string::npos && col == cols - 1) ||
                             (emph.find("total") != std::string::npos && row == rows - 1);
            const int band = bands == "cols" ? col : bands == "none" ? 0 : row;
            QColor shade = head ? colours.head : set ? colours.head.lighter(120) : band % 2 ? colours.odd : colours.even;
            if (s.option("gradient").empty())
                painter.fillRect(w.map(cell), shade);
            if (cellBevel.bevel && (emph.empty() || set)) {
                QPainterPath face;
                face.addRect(w.map(cell));
                paintWithEffects(painter, face, Qt::NoBrush, Qt::NoPen, cellBevel, w.map.scale());
            }
            if (s.option("fill") == "pattern") {
                painter.setPen(Qt::NoPen);
                painter.setBrush(QBrush(QColor(40, 40, 40), Qt::Dense7Pattern));
                painter.drawRect(w.map(cell));
            }
            painter.setBrush(Qt::NoBrush);
            painter.setPen(s.option("borders") == "all" ? QPen(QColor(0, 0, 0), 1.5) : QPen(colours.grid));
            painter.drawRect(w.map(cell));
            const std::size_t index = std::size_t(row * cols + col);
            const QColor ink = head || set ? colours.headInk : colours.bodyInk;
            const bool bold = (header && row == 0) || set;
            if (cell == merged)
                mergedCellWords(w, cell, mergedWords(s, xs, ys, merged), ink, bold, cellAlignment(s));
            else if (index < s.words.size() && !s.words[index].empty())
                cellWords(w, cell, qtext(s.words[index]), ink, bold, cellAlignment(s), s.option("text") == "vertical");
        }
    if (header && !sheet && rows > 1 && s.option("borders") != "all")
        drawHeaderDivider(w, colours.grid, xs, ys[1], merged);
    // "borders=outer": the table's edge alone drawn dark.
    if (s.option("borders") == "outer") {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(0, 0, 0), 1.5));
        painter.drawRect(w.map(r));
    }
    painter.restore();
    w.record(r, "a table");
    // Selected cells are lit whole, edge to edge, whatever words they hold; a thumbnail shows no selection.
    if (const QRect selected = cellRange(w, s, "cells", xs, ys); !selected.isEmpty() && w.map.identity()) {
        painter.fillRect(selected, kSelectionTint);
        w.record(selected, "selected cells");
    }
}

// A motion path: a dotted curve from its start (a green mark) bending right to its end (a red mark).
void drawMotionPath(QPainter& painter, const QRect& r)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(60, 60, 60), 2, Qt::DashLine));
    painter.setBrush(Qt::NoBrush);
    QPainterPath path(r.topLeft());
    path.cubicTo(QPointF(r.right(), r.top()), QPointF(r.right(), r.bottom()), QPointF(r.left() + r.width() / 2.0, r.bottom()));
    painter.drawPath(path);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(40, 170, 60));
    painter.drawPolygon(QPolygon({r.topLeft() + QPoint(-5, -6), r.topLeft() + QPoint(-5, 6), r.topLeft() + QPoint(5, 0)}));
    painter.setBrush(QColor(210, 50, 40));
    const QPoint end(r.left() + r.width() / 2, r.bottom());
    painter.drawPolygon(QPolygon({end + QPoint(5, -6), end + QPoint(5, 6), end + QPoint(-5, 0)}));
    painter.restore();
}

// The bevel shape's sloping sides between its outer edge and its inner face: lit above and to the left,
// shaded below and to the right, a line from each corner.
void bevelSides(QPainter& painter, const QRectF& r, const QBrush& fill, const QPen& pen)
{
    const double inset = std::min(r.width(), r.height()) * 0.18;
    const QRectF face = r.adjusted(inset, inset, -inset, -inset);
    const QColor base = fill.style() == Qt::SolidPattern ? fill.color() : kAccent;
    const QPolygonF sides[4] { {r.topLeft(), r.topRight(), face.topRight(), face.topLeft()},
                               {r.topLeft(), face.topLeft(), face.bottomLeft(), r.bottomLeft()},
                               {r.bottomLeft(), face.bottomLeft(), face.bottomRight(), r.bottomRight()},
                               {r.topRight(), r.bottomRight(), face.bottomRight(), face.topRight()} };
    const QColor tones[4] { base.lighter(135), base.lighter(115), base.darker(135), base.darker(115) };
    painter.save();
    painter.setPen(QPen(pen.color(), std::max(1.0, pen.widthF() / 2)));
    for (int k = 0; k < 4; ++k) {
        painter.setBrush(tones[k]);
        painter.drawPolygon(sides[k]);
    }
    painter.setBrush(fill);
    painter.drawRect(face);
    painter.restore();
}

void drawEffectWords(Writer& w, const QRect& r, const SceneStatement& s, const TextLook& look);

// Where a shape sets each of its lines of words, in the look of its words: where the box the learner typed
// them into set them (its room), the live box and the pictures measuring the line alike, the lines after
// the first a line's pitch apart about the middle one.
std::vector<QRect> shapeWordLines(const SceneStatement& s, const TextLook& look, std::size_t count)
{
    const QRect given = rectOption(s, "room");
    const QRect room = given.isEmpty() ? qrectOf(*s.rect).adjusted(6, 0, -6, 0) : given;
    const runtime::TypedWordsLook typing { .pixels = look.pixels, .ink = 0, .centred = true, .bold = look.bold };
    const QRect middle = qrectOf(runtime::typedWordsLine(crectOf(room), typing));
    const int pitch = look.pixels + 10;
    std::vector<QRect> lines;
    for (std::size_t k = 0; k < count; ++k)
        lines.push_back(middle.translated(0, (2 * int(k) + 1 - int(count)) * pitch / 2));
    return lines;
}

// How a shape's words look: in its own ink, light on a dark fill.
TextLook shapeWordsLook(const SceneStatement& s, const QBrush& fill)
{
    const bool light = fill.style() == Qt::NoBrush || (fill.style() == Qt::SolidPattern && fill.color().lightness() > 170);
    return textLookOf(s, runtime::kShapeWordsPixels, light ? kSlideInk : platform::qColour(runtime::kShapeWordsOnFill));
}

// A shape on the slide (one of the shapes gallery's among them): its face painted with the statement's fill,
// outline and effects (a bevel, a shadow), its lone lines stroked over it.
void paintShapePaths(QPainter& painter, const QPainterPath& face, const QPainterPath& lines, const QBrush& fill,
                     const QPen& pen, const ShapeEffects& effects, double scale)
{
    paintWithEffects(painter, face, fill, pen, effects, scale);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(lines);
    painter.restore();
}

// An object shown as an icon ("显示为图标"): its file's icon, its caption (the statement's words) below it.
void drawObjectIcon(Writer& w, const SceneStatement& s)
{
    constexpr int kCaptionHeight = 20;
    const QRect r = qrectOf(*s.rect);
    const int side = std::max(8, std::min(r.width(), r.height() - kCaptionHeight) - 8);
    iconPicture(w.painter, w.map(QRect(r.center().x() - side / 2, r.top() + 4, side, side)), s.option("icon", "file"));
    if (!s.words.empty())
        w.line(QRect(r.left(), r.bottom() + 1 - kCaptionHeight, r.width(), kCaptionHeight), qtext(s.words.front()), 12,
               Qt::AlignCenter, kSlideInk);
    w.record(r, "an object shown as an icon");
}

// A line's arrowhead ("arrow=end"): a filled head at its last point, along its last stretch.
void arrowHeadAtEnd(QPainter& painter, const QPainterPath& path, const QColor& colour, double scale)
{
    if (path.elementCount() < 2)
        return;
    const QPointF end = path.elementAt(path.elementCount() - 1), before = path.elementAt(path.elementCount() - 2);
    const QPointF along = end - before;
    const double length = std::hypot(along.x(), along.y());
    if (length < 1)
        return;
    const QPointF unit = along / length, side(-unit.y(), unit.x());
    const double head = std::max(4.0, 12 * scale), half = std::max(3.0, 6 * scale);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPolygon(QPolygonF({end, end - unit * head + side * half, end - unit * head - side * half}));
    painter.restore();
}

void drawShape(Writer& w, const SceneStatement& s)
{
    const QRect r = qrectOf(*s.rect);
    const std::string type = s.option("type", "rect");
    if (type == "path") {
        drawMotionPath(w.painter, w.map(r));
        w.record(r, "a motion path");
        return;
    }
    if (type == "sound") {
        drawSoundIcon(w.painter, w.map(r));
        w.record(r, "a sound");
        return;
    }
    if (type == "icon") {
        drawObjectIcon(w, s);
        return;
    }
    // A shape named as its gallery names it ("动作按钮：声音", "流程图：预定义过程") is drawn from its own geometry.
    const int outline = knownShape(type) ? -1 : shapeOutlineOf(type);
    if (outline < 0 && !knownShape(type) && w.screen)
        w.screen->problem("no shape of type \"" + type + "\"");
    const QRectF drawn = w.map(r);
    const bool line = type == "line" || type == "elbowconnector";
    const QBrush fill = line ? QBrush(Qt::NoBrush) : fillOf(s, drawn, kAccent);
    const QPen pen = outlineOf(s, line ? kAccent : kAccentDark, line ? 3 : 2, w.map.scale());
    if (isActionButton(outline)) {
        // An action button is raised whatever effects it was given, and its sign stands over its fill (a
        // style's gradient and shadow show round it), over the whole box as one dragged out on a slide.
        ShapeEffects raised = effectsOf(s);
        raised.bevel = true;
        paintWithEffects(w.painter, shapePath(drawn, "rect"), fill, pen, raised, w.map.scale());
        drawActionButtonOver(w.painter, drawn, outline, {pen.color(), Qt::transparent, Qt::white});
    } else if (outline >= 0) {
        const ShapeOutlinePaths paths = shapeOutlinePaths(drawn, outline);
        const QTransform flip = flipOf(s, drawn);
        paintShapePaths(w.painter, flip.map(paths.face), flip.map(paths.lines), fill, pen, effectsOf(s), w.map.scale());
    } else {
        const QPainterPath path = flipOf(s, drawn).map(shapePath(drawn, type));
        paintWithEffects(w.painter, path, fill, pen, effectsOf(s), w.map.scale());
        if (line && s.option("arrow") == "end")
            arrowHeadAtEnd(w.painter, path, pen.color(), w.map.scale());
    }
    if (type == "bevel")
        bevelSides(w.painter, drawn, fill, pen);
    if (s.option("flip") == "v") {
        const QPointF c = drawn.center();
        w.painter.translate(c);
        w.painter.rotate(180);
        w.painter.translate(-c);
    }
    const TextLook look = shapeWordsLook(s, fill);
    if (!s.option("warp").empty() || s.option("texteffect") == "reflection") {
        drawEffectWords(w, r, s, look);
    } else {
        const std::vector<QRect> lines = shapeWordLines(s, look, s.words.size());
        for (std::size_t k = 0; k < lines.size(); ++k)
            w.line(lines[k], qtext(s.words[k]), look, Qt::AlignHCenter | Qt::AlignTop);
    }
    w.record(r, "a shape");
}

// The letters' outline bent as a WordArt transform bends it: "warp=wave" (波形), "wave2" (双波形, two waves
// along the line), "arch" (上弯弧), "slant" (rising to the right).
QPainterPath warped(const QPainterPath& path, const std::string& warp)
{
    if (warp.empty())
        return path;
    const QRectF r = path.boundingRect();
    QPainterPath out = path;
    for (int k = 0; k < out.elementCount(); ++k) {
        const QPainterPath::Element e = out.elementAt(k);
        const double share = r.width() > 0 ? (e.x - r.left()) / r.width() : 0;
        double dy = 0;
        if (warp == "wave" || warp == "wave2")
            dy = std::sin(share * 2 * M_PI * (warp == "wave2" ? 2 : 1)) * r.height() * 0.22;
        else if (warp == "arch")
            dy = -std::sin(share * M_PI) * r.height() * 0.35;
        else if (warp == "slant")
            dy = (0.5 - share) * r.height() * 0.6;
        else if (warp == "triangle")  // 正三角: full height at the middle, lower towards both ends, one baseline
            dy = (r.bottom() - e.y) * (1 - (0.3 + 0.7 * (1 - std::abs(2 * share - 1))));
        out.setElementPositionAt(k, e.x, e.y + dy);
    }
    return out;
}

// A shape's words given a text effect: letter outlines in the words' ink, as WordArt's are, bent by a
// transform to fill the shape ("warp=") or mirrored below ("texteffect=reflection").
void drawEffectWords(Writer& w, const QRect& r, const SceneStatement& s, const TextLook& look)
{
    const std::string warp = s.option("warp");
    const QRect room = w.map(r.adjusted(8, 8, -8, -8));
    const QString shown = shownWords(look, qtext(s.words.empty() ? std::string() : s.words.front()));
    QFont font = fontOf(look, warp.empty() ? (w.map.identity() ? look.pixels : w.pixels(look.pixels)) : room.height() * 3 / 5);
    while (font.pixelSize() > 6 && designWidth(font, shown) > room.width())
        font.setPixelSize(font.pixelSize() - 1);
    const QPainterPath path = letterOutlines(
        font, shown, QPointF(room.center().x() - int(designWidth(font, shown)) / 2,
                             room.center().y() + QFontMetrics(font).ascent() / 2 - 2));
    ShapeEffects effects;
    effects.reflection = s.option("texteffect") == "reflection";
    paintWithEffects(w.painter, warped(path, warp), look.ink, QPen(Qt::NoPen), effects, w.map.scale());
}

// WordArt: its words as letter outlines, in its fill ("fill=", "texture=", "gradient="; the default a blue
// gradient) and outline ("line=COLOUR|none"), bent by its transform and with its effects (SlideLooks.h).
void drawWordArt(Writer& w, const SceneStatement& s)
{
    // While its words are edited the live box over it shows them (placeholder or typed) in its look; drawn
    // here too they would stand twice. A thumbnail keeps them, and so does a frame whose class lays no box
    // for them ("drawn": word art just inserted, edited before anything is typed).
    if (s.flag("editing") && !s.flag("drawn") && !w.miniature) {
        w.record(qrectOf(*s.rect), "WordArt");
        return;
    }
    const QRect r = w.map(qrectOf(*s.rect));
    const QString words = qtext(s.words.front());
    const std::string warp = s.option("warp");
    QFont font;
    QPainterPath path;
    if (!s.option("in").empty()) {
        // Made of the words a shape holds: they keep the place and size the shape set them in.
        const TextLook look = textLookOf(s, runtime::kShapeWordsPixels, kSlideInk);
        const QRect line = w.map(shapeWordLines(s, look, 1).front());
        font = fontOf(look, w.map.identity() ? look.pixels : w.pixels(look.pixels));
        const qreal width = QFontMetricsF(font).horizontalAdvance(shownWords(look, words));
        path = letterOutlines(font, shownWords(look, words),
                              QPointF(line.left() + (line.width() - width) / 2, line.top() + QFontMetrics(font).ascent()));
    } else {
        TextLook look = textLookOf(s, 0, kSlideInk);
        look.bold = true;
        font = fontOf(look, std::max(8, r.height() * 7 / 10));
        if (!warp.empty())
            font.setPixelSize(font.pixelSize() * 3 / 4);
        while (font.pixelSize() > 8 && designWidth(font, words) > r.width())
            font.setPixelSize(font.pixelSize() - 1);
        const int width = int(designWidth(font, words));
        path = letterOutlines(font, shownWords(look, words),
                              QPointF(r.left() + (r.width() - width) / 2, r.center().y() + QFontMetrics(font).ascent() / 2 - 2));
    }
    QLinearGradient gradient(r.topLeft(), r.bottomLeft());
    gradient.setColorAt(0, QColor(120, 170, 240));
    gradient.setColorAt(1, QColor(30, 80, 170));
    const bool ownFill = !s.option("fill").empty() || !s.option("texture").empty() || !s.option("gradient").empty();
    const QBrush fill = ownFill ? fillOf(s, r, QColor(30, 80, 170)) : QBrush(gradient);
    paintWithEffects(w.painter, warped(path, warp), fill, outlineOf(s, QColor(20, 40, 90), 1, 1.5 * w.map.scale()),
                     effectsOf(s), w.map.scale());
    if (w.screen && w.map.identity() && font.pixelSize() < ScreenPainter::kSmallestReadable)
        w.screen->problem("the WordArt \"" + s.words.front() + "\" does not fit its box");
    w.record(qrectOf(*s.rect), "WordArt");
}

// A picture list ("piclist"): a picture frame over a caption bar per shape; the first `filled` shapes hold
// their photographs, the others the insert-picture icon at the frame's centre. The frame of shape k of n
// spans the k-th n-th of the width less 8 px each side and the upper 70 % of the height. A photograph named
// in "photos" (the file's name less its ending) is the one the picture dialog's list showed for that file,
// so the learner sees the picture chosen land in its shape.
void drawPictureList(Writer& w, const SceneStatement& s)
{
    const QRect r = qrectOf(*s.rect);
    const int n = std::max<int>(1, int(s.words.size()));
    const int filled = s.number("filled", 0);
    const std::vector<std::string> photos = splitAt(s.option("photos"), ',');
    const auto photoOf = [&](int k) {
        return std::size_t(k) < photos.size() && !photos[std::size_t(k)].empty() ? photos[std::size_t(k)]
                                                                                 : s.words[std::size_t(k)] + std::to_string(k);
    };
    QPainter& painter = w.painter;
    for (int k = 0; k < n; ++k) {
        const int left = r.left() + r.width() * k / n + 8, right = r.left() + r.width() * (k + 1) / n - 8;
        const QRect frame(left, r.top(), right - left, r.height() * 7 / 10);
        const QRect caption(left, frame.bottom() + 1, right - left, r.bottom() - frame.bottom());
        if (k < filled) {
            drawPhoto(painter, w.map(frame), photoOf(k));
        } else {
            painter.fillRect(w.map(frame), QColor(220, 230, 242));
            const QPoint c = frame.center();
            insertPictureIcon(painter, w.map(QRect(c.x() - 18, c.y() - 15, 36, 30)));
        }
        painter.fillRect(w.map(caption), kAccent);
        w.line(caption.adjusted(2, 0, -2, 0), qtext(s.words[std::size_t(k)]), 14, Qt::AlignCenter, Qt::white);
    }
    w.record(r, "a SmartArt graphic");
}

// How much room words take on the slide in their look, with a little air around them.
QSize wordsSize(const TextLook& look, const QString& words)
{
    const QFontMetrics metrics(fontOf(look, look.pixels));
    return QSize(metrics.horizontalAdvance(words) + 6, metrics.height() + 2);
}

// A box of `size` wholly inside `face`, the nearest its bounds' middle; none where the words fit nowhere.
std::optional<QRect> placeInside(const QPainterPath& face, const QSize& size)
{
    const QRect bounds = face.boundingRect().toAlignedRect();
    std::optional<QRect> best;
    long long nearest = 0;
    for (int y = bounds.top(); y + size.height() <= bounds.bottom(); y += 2)
        for (int x = bounds.left(); x + size.width() <= bounds.right(); x += 2) {
            const QRect box(QPoint(x, y), size);
            const QPoint off = box.center() - bounds.center();
            const long long distance = 1LL * off.x() * off.x() + 1LL * off.y() * off.y();
            if ((!best || distance < nearest) && face.contains(QRectF(box))) {
                best = box;
                nearest = distance;
            }
        }
    return best;
}

// The arrow in the gap between one shape of a process and the next, pointing to the next (left, where the
// graphic runs from right to left).
void drawProcessArrow(Writer& w, const QRect& from, const QRect& to)
{
    const bool left = to.center().x() < from.center().x();
    const QRect a((left ? to : from).right() + 4, from.center().y() - 8, 20, 16);
    QPainterPath arrow = shapePath(w.map(a), "arrow");
    if (left)
        arrow = QTransform().translate(w.map(a).center().x() * 2, 0).scale(-1, 1).map(arrow);
    w.painter.setBrush(QColor(170, 190, 220));
    w.painter.setPen(Qt::NoPen);
    w.painter.drawPath(arrow);
}

// A cycle's arrows: from each shape to the next, clockwise along the ring the shapes stand on, each running
// from where it leaves one shape to its head just short of the next.
void drawCycleArrows(Writer& w, const QRect& r, const std::vector<QRect>& shapes)
{
    const int n = int(shapes.size());
    if (n < 3)
        return;
    const QPointF centre = QRectF(r).center();
    // The ring's half axes, read back off the first shape (at its top) and the second (off to its right).
    const qreal ry = centre.y() - QRectF(shapes.front()).center().y();
    const qreal rx = (QRectF(shapes[1]).center().x() - centre.x()) / std::max(0.01, std::cos(-M_PI / 2 + 2 * M_PI / n));
    const auto covers = [](const QRect& shape, const QPointF& p) {
        const QRectF e = QRectF(shape).adjusted(-5, -5, 5, 5);
        const qreal dx = (p.x() - e.center().x()) / (e.width() / 2), dy = (p.y() - e.center().y()) / (e.height() / 2);
        return dx * dx + dy * dy <= 1;
    };
    QPainter& painter = w.painter;
    const QColor ink = kAccent.lighter(140);
    constexpr int kSteps = 90;
    for (int k = 0; k < n; ++k) {
        const QRect& from = shapes[std::size_t(k)];
        const QRect& to = shapes[std::size_t((k + 1) % n)];
        QPolygonF way;
        for (int step = 0; step <= kSteps; ++step) {
            const double angle = -M_PI / 2 + (k + double(step) / kSteps) * 2 * M_PI / n;
            const QPointF p(centre.x() + std::cos(angle) * rx, centre.y() + std::sin(angle) * ry);
            if (!covers(from, p) && !covers(to, p))
                way << QPointF(w.map(QRect(p.toPoint(), QSize(1, 1))).topLeft());
        }
        if (way.size() < 3)
            continue;
        const qreal scale = w.map.scale();
        const QPointF tip = way.back(), before = way[way.size() - 3];
        const QPointF along = tip - before;
        const qreal length = std::max(0.01, std::hypot(along.x(), along.y()));
        const QPointF unit = along / length, side(-unit.y(), unit.x());
        const qreal head = 9 * scale;
        way.removeLast();
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(ink, 4 * scale, Qt::SolidLine, Qt::FlatCap));
        painter.drawPolyline(way);
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawPolygon(QPolygonF({tip + unit * head * 0.4, tip - unit * head * 0.6 + side * head * 0.6,
                                       tip - unit * head * 0.6 - side * head * 0.6}));
    }
}

// What a layout draws behind its shapes: the wide arrow a continuous block process's boxes stand on, the
// pale boxes under a bullet list's headings, an organisation chart's elbows from its head to the row below
// and to its assistant.
void drawSmartArtBehind(Writer& w, const SceneStatement& s, const std::vector<QRect>& shapes, int assistant)
{
    const QRect r = qrectOf(*s.rect);
    const std::string type = s.option("type", "list");
    QPainter& painter = w.painter;
    const QColor pale = kAccent.lighter(165);
    const auto at = [&](QPoint p) { return w.map(QRect(p, QSize(1, 1))).topLeft(); };
    if (type == "arrowprocess") {
        const int head = r.height() / 2, y = r.top();
        QPolygon arrow({QPoint(r.left(), y + r.height() / 5), QPoint(r.right() - head, y + r.height() / 5), QPoint(r.right() - head, y),
                        QPoint(r.right(), r.center().y()), QPoint(r.right() - head, r.bottom()),
                        QPoint(r.right() - head, r.bottom() - r.height() / 5), QPoint(r.left(), r.bottom() - r.height() / 5)});
        if (s.flag("reverse"))
            arrow = QTransform().translate(r.left() + r.right(), 0).scale(-1, 1).map(arrow);
        painter.setPen(Qt::NoPen);
        painter.setBrush(pale);
        QPolygon drawn;
        for (const QPoint& corner : arrow)
            drawn << at(corner);
        painter.drawPolygon(drawn);
    } else if (type == "cycle") {
        drawCycleArrows(w, r, shapes);
    } else if (type == "bulletlist") {
        painter.setPen(QPen(kAccent, 1));
        painter.setBrush(pale.lighter(108));
        for (const QRect& heading : shapes)
            painter.drawRect(w.map(QRect(heading.left() + 6, heading.bottom() - 2, heading.width() - 12, r.bottom() - heading.bottom() + 2)));
    } else if (type == "org" && !shapes.empty()) {
        painter.setPen(QPen(kAccentDark, 1.5 * w.map.scale()));
        const QRect head = shapes.front();
        const auto segment = [&](QPoint from, QPoint to) { painter.drawLine(at(from), at(to)); };
        std::vector<QRect> row;
        for (std::size_t k = 1; k < shapes.size(); ++k)
            if (int(k) != assistant)
                row.push_back(shapes[k]);
        const int bar = row.empty() ? head.bottom() : row.front().top() - 10;
        segment(QPoint(head.center().x(), head.bottom()), QPoint(head.center().x(), bar));
        if (!row.empty()) {
            segment(QPoint(row.front().center().x(), bar), QPoint(row.back().center().x(), bar));
            for (const QRect& below : row)
                segment(QPoint(below.center().x(), bar), QPoint(below.center().x(), below.top()));
        }
        if (assistant > 0 && assistant < int(shapes.size())) {
            const QRect side = shapes[std::size_t(assistant)];
            segment(QPoint(head.center().x(), side.center().y()), QPoint(side.left(), side.center().y()));
        }
    }
}

void drawSmartArt(Writer& w, const SceneStatement& s)
{
    const QRect r = qrectOf(*s.rect);
    const std::string type = s.option("type", "list");
    if (type == "piclist") {
        drawPictureList(w, s);
        return;
    }
    const int n = std::max<int>(1, int(s.words.size()));
    QPainter& painter = w.painter;
    std::vector<QRect> shapes;
    const int assistant = type == "org" ? s.number("assistant", 0) - 1 : -1;
    if (type == "hierarchy" || type == "org") {
        const int top = r.height() / 3;
        shapes.push_back(QRect(r.center().x() - r.width() / 6, r.top(), r.width() / 3, top - 12));
        const int below = std::max(1, n - 1 - (assistant > 0 ? 1 : 0));
        for (int k = 1, column = 0; k < n; ++k) {
            if (k == assistant) {
                // The assistant hangs off the stem between the head and the row below, to its right.
                shapes.push_back(QRect(r.center().x() + 12, r.top() + top - 4, r.width() / 4, top * 2 / 3));
                continue;
            }
            const int row = r.top() + top + (assistant > 0 ? top * 2 / 3 + 8 : 24);
            shapes.push_back(QRect(r.left() + r.width() * column / below + 6, row, r.width() / below - 12,
                                   std::min(top, r.bottom() - row)));
            ++column;
        }
    } else if (type == "arrowprocess") {
        // Boxes standing on one wide arrow that runs the graphic's length.
        for (int k = 0; k < n; ++k)
            shapes.push_back(QRect(r.left() + r.width() * 4 / 5 * k / n + 8, r.top() + r.height() * 3 / 10,
                                   r.width() * 4 / 5 / n - 16, r.height() * 2 / 5));
    } else if (type == "bulletlist") {
        // Columns, each a heading over the pale box its bullets go in.
        for (int k = 0; k < n; ++k)
            shapes.push_back(QRect(r.left() + r.width() * k / n + 4, r.top(), r.width() / n - 8, r.height() * 2 / 5));
    } else if (type == "cycle") {
        const int side = std::min(r.width(), r.height()) / 3;
        for (int k = 0; k < n; ++k) {
            const double angle = -M_PI / 2 + k * 2 * M_PI / n;
            // Each ellipse, side * 3 / 2 wide, stays inside the graphic's frame.
            const QPoint c(r.center().x() + int(std::cos(angle) * (r.width() / 2 - side * 3 / 4 - 4)),
                           r.center().y() + int(std::sin(angle) * (r.height() / 2 - side / 2 - 4)));
            shapes.push_back(QRect(c.x() - side * 3 / 4, c.y() - side / 2, side * 3 / 2, side));
        }
    } else if (type == "venn") {
        // Circles overlapping about the centre, each pushed out towards its own side.
        const int side = std::min(r.width(), r.height()) * 3 / 5;
        for (int k = 0; k < n; ++k) {
            const double angle = -M_PI / 2 + k * 2 * M_PI / n;
            const QPoint c(r.center().x() + int(std::cos(angle) * side * 0.33), r.center().y() + int(std::sin(angle) * side * 0.3));
            shapes.push_back(QRect(c.x() - side / 2, c.y() - side / 2, side, side));
        }
    } else if (type == "radialvenn") {
        // The first shape's circle at the centre, the others around it, each overlapping it.
        const int side = std::min(r.width(), r.height()) * 2 / 5;
        const QPoint centre = r.center();
        shapes.push_back(QRect(centre.x() - side / 2, centre.y() - side / 2, side, side));
        const int around = std::max(1, n - 1);
        for (int k = 0; k < n - 1; ++k) {
            const double angle = -M_PI / 2 + k * 2 * M_PI / around;
            const QPoint c(centre.x() + int(std::cos(angle) * side * 0.75), centre.y() + int(std::sin(angle) * side * 0.7));
            shapes.push_back(QRect(c.x() - side / 2, c.y() - side / 2, side, side));
        }
    } else if (type == "pyramid") {
        for (int k = 0; k < n; ++k)
            shapes.push_back(QRect(r.left() + r.width() * (n - k - 1) / (2 * n), r.top() + r.height() * k / n,
                                   r.width() * (k + 1) / n, r.height() / n - 4));
    } else {
        const bool process = type == "process";
        for (int k = 0; k < n; ++k)
            shapes.push_back(QRect(r.left() + r.width() * k / n + (process ? 14 : 4), r.top() + r.height() / 4,
                                   r.width() / n - (process ? 28 : 8), r.height() / 2));
    }
    // Drawn from right to left ("reverse"): the layout mirrored, the first shape at the right end, the arrows
    // pointing left.
    if (s.flag("reverse"))
        for (QRect& shape : shapes)
            shape.moveLeft(r.left() + r.right() - shape.right());
    // Each shape's words stand on its face: a styled shape's front, less its block's lid and side.
    std::vector<QRect> faces = shapes;
    const QPen outline = outlineOf(s, Qt::white, 2, w.map.scale());
    const ShapeEffects effects = effectsOf(s);
    // "shape=NAME": every shape changed to a gallery shape of that name, drawn from its own geometry.
    const std::string changed = s.option("shape");
    const int changedTo = changed.empty() ? -1 : shapeOutlineOf(changed);
    if (!changed.empty() && changedTo < 0 && w.screen)
        w.screen->problem("no shape of type \"" + changed + "\"");
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    drawSmartArtBehind(w, s, shapes, assistant);
    const std::string style = s.option("style");
    std::optional<QColor> styledInk;
    for (std::size_t k = 0; k < shapes.size(); ++k) {
        if (type == "process" && k + 1 < shapes.size())
            drawProcessArrow(w, shapes[k], shapes[k + 1]);
        if (changedTo < 0 && !style.empty()) {
            const QRect drawn = w.map(shapes[k]);
            const std::optional<StyledSmartArtShape> styled = drawSmartArtStyleShape(painter, QRectF(drawn), style);
            if (!styled && w.screen)
                w.screen->problem("no SmartArt style \"" + style + "\"");
            if (styled) {
                // The face back in the slide's own coordinates, where the words are set.
                const double sx = double(shapes[k].width()) / std::max(1, drawn.width());
                const double sy = double(shapes[k].height()) / std::max(1, drawn.height());
                const QRectF face = styled->face.translated(-drawn.topLeft());
                faces[k] = QRectF(shapes[k].left() + face.left() * sx, shapes[k].top() + face.top() * sy, face.width() * sx,
                                  face.height() * sy).toAlignedRect();
                styledInk = styled->ink;
                continue;
            }
        }
        // "fill=accents": each shape in the next of the theme's accents (彩色 - 强调文字颜色); "colors=NAME": each
        // in the colour scheme of that name, as its gallery cell colours its shapes.
        const std::optional<SmartArtShapeColours> scheme = smartArtSchemeColours(s.option("colors"), int(k), int(shapes.size()));
        QBrush fill = scheme                         ? QBrush(scheme->fill)
                      : s.option("fill") == "accents" ? QBrush(kThemeAccents[k % 6])
                                                      : fillOf(s, w.map(shapes[k]), kAccent);
        const QPen shapeOutline = scheme && scheme->weight > 1 ? QPen(scheme->line, scheme->weight * w.map.scale()) : outline;
        const bool circles = type == "venn" || type == "radialvenn";
        if (circles && fill.style() == Qt::SolidPattern) {
            // The overlaps show through, as the layout's circles are half transparent.
            QColor seen = fill.color();
            seen.setAlpha(150);
            fill.setColor(seen);
        }
        ShapeOutlinePaths shape;
        if (changedTo >= 0)
            shape = shapeOutlinePaths(w.map(shapes[k]), changedTo);
        else if (type == "cycle" || circles)
            shape.face.addEllipse(w.map(shapes[k]));
        else
            shape.face.addRoundedRect(w.map(shapes[k]), 6, 6);
        paintShapePaths(painter, shape.face, shape.lines, fill, shapeOutline, effects, w.map.scale());
        if (type == "hierarchy" && k > 0 && !styledInk) {
            painter.setPen(QPen(QColor(120, 140, 170), 1));
            painter.drawLine(w.map(QRect(shapes[0].center().x(), shapes[0].bottom(), 1, 1)).topLeft(),
                             w.map(QRect(shapes[k].center().x(), shapes[k].top(), 1, 1)).topLeft());
        }
    }
    painter.restore();
    const TextLook look = textLookOf(s, 14, styledInk.value_or(Qt::white));
    for (std::size_t k = 0; k < shapes.size() && k < s.words.size(); ++k) {
        if (s.words[k].empty())
            continue;
        // A circle of a Venn diagram holds its words in the part no other circle covers.
        QRect place = faces[k].adjusted(2, 0, -2, 0);
        if (type == "venn")
            place.translate((place.center() - r.center()) * 0.6);
        if (changedTo < 0) {
            w.line(place, qtext(s.words[k]), look, Qt::AlignCenter);
            continue;
        }
        // A changed shape holds its words where they fit inside it, nearest its middle; where they fit
        // nowhere they stand on the slide's white, dark.
        const QSize words = wordsSize(look, qtext(s.words[k]));
        const std::optional<QRect> inside = placeInside(shapeOutlinePaths(QRectF(shapes[k]), changedTo).face, words);
        w.line(inside ? *inside : place, qtext(s.words[k]), inside ? look : textLookOf(s, 14, kSlideInk), Qt::AlignCenter);
    }
    w.record(r, "a SmartArt graphic");
}

// How a text box sets its paragraphs: "align=center" or "align=right", else from the left.
Qt::Alignment paragraphAlignment(const SceneStatement& s)
{
    const std::string align = s.option("align", "left");
    return align == "center" ? Qt::AlignHCenter : align == "right" ? Qt::AlignRight : Qt::AlignLeft;
}

// The height one paragraph takes in a text box: its line, px + 10 at single spacing, and the space before
// and after it.
int paragraphHeight(const TextLook& look)
{
    return look.lineHeight(look.pixels + 10) + look.before + look.after;
}

// Where a text box's first paragraph stands: at its top, or "valign=middle|bottom" with the paragraphs'
// height.
int firstParagraphTop(const SceneStatement& s, const QRect& r, const TextLook& look)
{
    const int used = int(s.words.size()) * paragraphHeight(look) - 2;
    const std::string valign = s.option("valign", "top");
    if (valign == "middle")
        return r.top() + (r.height() - used) / 2;
    if (valign == "bottom")
        return r.bottom() - 4 - used;
    return r.top() + 4;
}

double decimalOption(const SceneStatement& s, const std::string& key, double fallback)
{
    const std::string text = s.option(key);
    return text.empty() ? fallback : std::atof(text.c_str());
}

QString wordsOption(const SceneStatement& s, const std::string& key)
{
    return qtext(s.option(key)).replace('_', ' ');
}

// A chart statement's look (ChartLook in SceneDrawing.h): its type and title, its data (ChartData.h), and the
// options that place and add its parts: axis=X, plot=l,t,r,b, legend=SIDE|none, bars=PERCENT, min= max=
// major= (the value axis), units=1000|1000000 (secondunits=: the secondary axis's), 3d, markers, reverse
// (categories right to left), labels=value|outside|series,category,value, table=plain|keys,
// grid=hmajor,hminor,vmajor,vminor|none, second=K (series K on a secondary axis), trend=NAME (trendtype=average),
// axisline=COLOUR axisweight=N, fill=COLOUR, texture=NAME, xtitle= ytitle=, style=N.
ChartLook chartLookOf(const SceneStatement& s, const SlideMap& map)
{
    ChartLook look;
    look.type = s.option("type", "column");
    look.title = s.words.empty() ? QString() : qtext(s.words.front());
    look.data = chartDataOf(s);
    const int axis = s.number("axis", 0);
    look.axisX = axis > 0 ? map(QRect(axis, s.rect->top, 1, 1)).left() : 0;
    if (const QRect plot = rectOption(s, "plot"); !plot.isEmpty())
        look.plot = map(plot);
    look.legend = s.option("legend");
    look.barWidth = s.number("bars", 0) / 100.0;
    look.minimum = decimalOption(s, "min", 0);
    look.maximum = decimalOption(s, "max", 0);
    look.major = decimalOption(s, "major", 0);
    look.units = std::max(1.0, decimalOption(s, "units", 1));
    look.threeD = s.flag("3d");
    look.markers = s.flag("markers");
    look.reverse = s.flag("reverse");
    look.labels = s.option("labels");
    look.table = s.option("table");
    look.grid = s.option("grid");
    look.secondary = s.number("second", 0);
    look.secondaryUnits = std::max(1.0, decimalOption(s, "secondunits", 1));
    look.trend = wordsOption(s, "trend");
    look.trendAverage = s.option("trendtype") == "average";
    look.axisLine = colourOption(s, "axisline", QColor());
    look.axisWeight = s.number("axisweight", 1);
    look.area = colourOption(s, "fill", QColor());
    look.texture = s.option("texture");
    look.categoryTitle = wordsOption(s, "xtitle");
    look.valueTitle = wordsOption(s, "ytitle");
    look.style = s.number("style", 2);
    return look;
}

// A picture's tones as a step set them: "tint=COLOUR" (recoloured in that colour's shades), "gray",
// "bright=N" and "contrast=N" (percent, -100 to 100), "clear" (its white shows what lies behind).
void retouched(QImage& image, const SceneStatement& s)
{
    const QColor tint = colourOption(s, "tint", QColor());
    const int bright = s.number("bright", 0), contrast = s.number("contrast", 0);
    const bool gray = s.flag("gray"), clear = s.flag("clear");
    if (!tint.isValid() && !gray && !clear && bright == 0 && contrast == 0)
        return;
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            QColor c = QColor::fromRgba(row[x]);
            if (clear && c.red() > 240 && c.green() > 240 && c.blue() > 240) {
                row[x] = qRgba(0, 0, 0, 0);
                continue;
            }
            const int level = qGray(row[x]);
            if (tint.isValid())
                c = QColor::fromHsv(tint.hsvHue(), tint.hsvSaturation(), std::clamp(level + 20, 0, 255));
            else if (gray)
                c = QColor(level, level, level);
            const auto adjust = [&](int v) {
                v = 128 + (v - 128) * (100 + contrast) / 100 + bright * 255 / 100;
                return std::clamp(v, 0, 255);
            };
            row[x] = qRgba(adjust(c.red()), adjust(c.green()), adjust(c.blue()), qAlpha(row[x]));
        }
    }
}

// A photograph or clip-art drawing as the steps left it: cut to a shape ("shape=TYPE"), with a border
// ("line=COLOUR weight=N"), its tones and its effects.
// The place a cropped picture's whole image keeps ("whole=l,t,r,b"): a crop cuts the image off at the
// picture's sides rather than squeezing it into them. The picture's own place without one.
QRect wholeImageOf(const SceneStatement& s)
{
    const QRect whole = rectOption(s, "whole");
    return whole.isEmpty() ? qrectOf(*s.rect) : whole;
}

void drawPictureObject(Writer& w, const SceneStatement& s)
{
    const QRectF drawn = w.map(qrectOf(*s.rect));
    const std::string subject = s.words.empty() ? std::string(s.kind == "picture" ? "picture" : "clip") : s.words.front();
    // A movie shows its first frame: a clip's figure where its name names one.
    const bool clipFrame = s.kind == "clipart" || (s.option("media") == "movie" && clipFigureOf(subject));
    const QRect whole = wholeImageOf(s);
    // A clip whose figure stands on grass: white only above it, where the picture's background shows.
    const int ground = s.number("ground", 0);
    const double groundShare = ground > whole.top() && ground < whole.bottom()
                                   ? double(ground - whole.top()) / whole.height() : 0.0;
    const QBrush face = imageBrush(
        w.map(whole),
        [&](QPainter& p, const QRect& r) {
            if (clipFrame && groundShare > 0) {
                p.fillRect(r, Qt::white);
                const int top = r.top() + int(std::lround(r.height() * groundShare));
                const QRect grass(r.left(), top, r.width(), r.bottom() - top + 1);
                QLinearGradient lawn(grass.topLeft(), grass.bottomLeft());
                lawn.setColorAt(0, QColor(160, 210, 115));
                lawn.setColorAt(1, QColor(110, 170, 80));
                p.fillRect(grass, lawn);
                drawClipart(p, grass, subject, false);
            } else if (clipFrame) {
                drawClipart(p, r, subject);
            } else {
                drawPhoto(p, r, subject);
            }
        },
        [&](QImage& image) { retouched(image, s); });
    const QPen border = s.option("line").empty() ? QPen(Qt::NoPen) : outlineOf(s, kSlideInk, 2, w.map.scale());
    w.painter.setTransform(flipOf(s, drawn), true);
    paintWithEffects(w.painter, shapePath(drawn, s.option("shape", "rect")), face, border, effectsOf(s), w.map.scale());
    w.record(qrectOf(*s.rect), s.kind == "picture" ? "a picture" : "a clip-art drawing");
}

// A document inserted from its file ("picture … shows=page HEADING|LINE…"): the picture of its first page, a
// white sheet with its margins, the heading centred over its lines of text, the rest of the page's lines
// grey strokes down to the foot of the page.
void drawPagePicture(Writer& w, const SceneStatement& s)
{
    const QRect page = qrectOf(*s.rect);
    w.painter.fillRect(w.map(page), Qt::white);
    w.painter.setPen(QPen(QColor(150, 150, 150), 1));
    w.painter.setBrush(Qt::NoBrush);
    w.painter.drawRect(w.map(page).adjusted(0, 0, -1, -1));
    const int margin = std::max(6, page.width() / 8);
    const QRect inside = page.adjusted(margin, margin, -margin, -margin);
    int y = inside.top();
    for (std::size_t k = 0; k < s.words.size(); ++k) {
        const bool heading = k == 0;
        const int px = heading ? 16 : 12;
        w.line(QRect(inside.left(), y, inside.width(), px + 4), qtext(s.words[k]), px,
               heading ? Qt::AlignHCenter | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter, kSlideInk, heading);
        y += px + (heading ? 12 : 6);
    }
    w.painter.setPen(Qt::NoPen);
    w.painter.setBrush(QColor(200, 200, 200));
    for (int row = 0; y + 4 <= inside.bottom(); ++row, y += 10) {
        const int length = row % 5 == 4 ? inside.width() * 3 / 5 : inside.width();
        w.painter.drawRect(w.map(QRect(inside.left(), y, length, 3)));
    }
    w.record(page, "a picture");
}

// A paragraph whose bullet or number a step formatted ("marks=COLOUR", "marksize=PERCENT" of the words'
// height): the mark, the words before its first space, in its own colour and size, the rest after it.
bool markedParagraph(Writer& w, const SceneStatement& s, const TextLook& look, const QRect& row, const std::string& paragraph)
{
    const auto space = paragraph.find(' ');
    if ((s.option("marks").empty() && s.option("marksize").empty()) || space == std::string::npos)
        return false;
    TextLook mark = look;
    mark.ink = colourOption(s, "marks", look.ink);
    mark.pixels = look.pixels * s.number("marksize", 100) / 100;
    mark.underline.clear();
    const QString markWords = qtext(paragraph.substr(0, space));
    const int markWidth = QFontMetrics(fontOf(mark, mark.pixels)).horizontalAdvance(markWords);
    const int gap = QFontMetrics(fontOf(look, look.pixels)).horizontalAdvance(QLatin1Char(' '));
    const int grown = std::max(0, mark.pixels - look.pixels);
    w.line(QRect(row.left(), row.top() - grown / 2, markWidth + 2, row.height() + grown), markWords, mark,
           Qt::AlignLeft | Qt::AlignVCenter);
    w.line(row.adjusted(markWidth + gap, 0, 0, 0), qtext(paragraph.substr(space + 1)), look, Qt::AlignLeft | Qt::AlignVCenter);
    return true;
}

// A text box: its paragraphs in their look, inside its inner margins ("margin=N" slide pixels beyond the
// usual few), its fill and outline when a step gave it them ("fill=", "texture=", "line=", "weight=",
// "dash="), else the dashed frame the editing view shows.
void drawTextBox(Writer& w, const SceneStatement& s)
{
    const QRect r = qrectOf(*s.rect);
    const int margin = s.number("margin", 0);
    const QRect inner = r.adjusted(margin, margin, -margin, -margin);
    const bool filled = !s.option("fill").empty() || !s.option("texture").empty() || !s.option("gradient").empty();
    const bool outlined = !s.option("line").empty();
    if (filled || outlined) {
        QPainterPath outline;
        outline.addRect(w.map(r));
        paintWithEffects(w.painter, outline, filled ? fillOf(s, w.map(r), Qt::white) : QBrush(Qt::NoBrush),
                         outlined ? outlineOf(s, kSlideInk, 1, w.map.scale()) : QPen(Qt::NoPen), effectsOf(s), w.map.scale());
    }
    const TextLook look = textLookOf(s, 18, kSlideInk);
    int y = firstParagraphTop(s, inner, look);
    for (const std::string& paragraph : s.words) {
        y += look.before;
        const QRect row(inner.left() + 6, y, inner.width() - 12, look.pixels + 8);
        if (!markedParagraph(w, s, look, row, paragraph))
            w.line(row, qtext(paragraph), look, paragraphAlignment(s) | Qt::AlignVCenter);
        y += look.lineHeight(look.pixels + 10) + look.after;
    }
    w.record(r, "a text box");
}

void drawChartObject(Writer& w, const SceneStatement& s)
{
    const QRect r = qrectOf(*s.rect);
    w.painter.fillRect(w.map(r), Qt::white);
    if (!drawChart(w.painter, w.map(r), chartLookOf(s, w.map)) && w.screen)
        w.screen->problem("no chart of type \"" + s.option("type") + "\"");
    w.record(r, "a chart");
    if (const int axis = s.number("axis", 0); axis > 0)
        w.record(QRect(axis - 40, r.top() + 20, 48, r.height() - 60), "the chart's value axis");
}

void drawSlideText(Writer& w, const SceneStatement& s)
{
    const TextLook look = textLookOf(s, 20, kSlideInk);
    const QString words = qtext(s.words.front());
    const QRect r(QPoint(s.point->x, s.point->y),
                  QSize(QFontMetrics(fontOf(look, look.pixels)).horizontalAdvance(shownWords(look, words)) + 2, look.pixels + 8));
    w.line(r, words, look, Qt::AlignLeft | Qt::AlignVCenter);
    w.record(r, "slide text");
}

// The words of a box the class lays for typing into an object, set as that box sets them (its look, its first
// line on typedWordsLine, wrapped and aligned as its text editor lays them, a pixel in from its sides): drawn
// under the box before it opens and in its place once it closed, they stand exactly where the learner sees
// them typed.
void drawTypedWords(Writer& w, const SceneStatement& s)
{
    const QRect box = qrectOf(*s.rect);
    const std::optional<runtime::TypedWordsLook> typing = runtime::typedWordsLookNamed(s.option("look"));
    if (!typing) {
        if (w.screen)
            w.screen->problem("no typing look named \"" + s.option("look") + "\"");
        return;
    }
    TextLook look;
    look.pixels = typing->pixels;
    look.ink = platform::qColour(typing->ink);
    look.bold = typing->bold;
    const QFont font = fontOf(look, look.pixels);
    constexpr int kEditorMargin = runtime::kTypedWordsMargin;
    QTextOption option(typing->centred ? Qt::AlignHCenter : Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    const QString words = qtext(s.words.empty() ? std::string() : s.words.front());
    QTextLayout layout(words, font);
    layout.setTextOption(option);
    layout.beginLayout();
    for (qreal y = 0;;) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLeadingIncluded(true);
        line.setLineWidth(box.width() - 2 * kEditorMargin);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    const int first =
        runtime::typedWordsLine(crectOf(box), *typing).top;
    for (int k = 0; k < layout.lineCount(); ++k) {
        const QTextLine line = layout.lineAt(k);
        const QRectF set = line.naturalTextRect();
        const QRect r(box.left() + kEditorMargin + int(std::lround(set.x())), first + int(std::lround(line.y())),
                      int(std::ceil(set.width())) + 1, int(std::ceil(line.height())));
        w.line(r, words.mid(line.textStart(), line.textLength()), look, Qt::AlignLeft | Qt::AlignTop);
    }
    w.record(box, "words typed into a box");
}

void drawObject(Writer& w, const SceneStatement& s)
{
    QPainter& painter = w.painter;
    const std::string& kind = s.kind;
    const QRect r = s.rect ? qrectOf(*s.rect) : QRect();
    // A turned object (rotate=, flip=, turn=) is drawn turned about its centre (its marks turn with it, see
    // drawSelection).
    painter.save();
    if (s.rect)
        painter.setTransform(turnOf(s, w.map(r)), true);
    if (kind == "table" || (kind == "picture" && s.option("shows") == "table")) {
        drawTable(w, s);
    } else if (kind == "picture" && s.option("shows") == "page") {
        drawPagePicture(w, s);
    } else if (kind == "chart") {
        drawChartObject(w, s);
    } else if (kind == "shape") {
        drawShape(w, s);
    } else if (kind == "picture" || kind == "clipart") {
        drawPictureObject(w, s);
    } else if (kind == "wordart") {
        drawWordArt(w, s);
    } else if (kind == "smartart") {
        drawSmartArt(w, s);
    } else if (kind == "textbox") {
        drawTextBox(w, s);
    } else if (kind == "line") {
        drawSlideText(w, s);
    } else if (kind == "typed") {
        drawTypedWords(w, s);
    } else if (kind == "equation") {
        w.line(r, qtext(s.words.front()), s.number("px", 24), Qt::AlignCenter, kSlideInk);
        w.record(r, "an equation");
    } else if (kind == "handles") {
        w.record(r, "a selected part");
    } else if (kind == "box") {
        w.record(r, "a box of the slide");  // what stands in it is drawn on its own
    } else if (kind == "dashed") {
        if (!w.miniature) {
            painter.setPen(QPen(QColor(60, 60, 60), 2, Qt::DashLine));
            painter.drawRect(w.map(r));
        }
        w.record(r, "a dashed frame");
    }
    painter.restore();
}

bool isSlideObject(const std::string& kind)
{
    static const char* const kinds[] { "table", "chart", "shape", "picture", "clipart", "wordart", "smartart",
                                       "textbox", "line", "equation", "dashed", "handles", "box", "typed" };
    return std::find_if(std::begin(kinds), std::end(kinds), [&](const char* k) { return kind == k; }) != std::end(kinds);
}

// The background a style of the background styles gallery gives, as its cell shows it ("样式 9", the cell's
// label); a style named otherwise: its colour lightening toward the upper left.
void fillInStyle(QPainter& painter, const QRect& target, const std::string& name)
{
    if (const Sample numbered = sampleOf(name, Sample::Kind::BackgroundStyle); numbered.kind == Sample::Kind::BackgroundStyle) {
        painter.fillRect(target, backgroundStyleFill(numbered.variant, target));
        return;
    }
    const Sample sample = sampleOf(name);
    const QColor colour = sample.colour.isValid() ? sample.colour : tintOf(name, 90, 200);
    const auto mix = [&](int c) { return c + (255 - c) * 70 / 100; };
    QLinearGradient fill(target.topLeft(), target.bottomRight());
    fill.setColorAt(0, QColor(mix(colour.red()), mix(colour.green()), mix(colour.blue())));
    fill.setColorAt(1, colour);
    painter.fillRect(target, fill);
}

// The slide's fill: its background when one is set ("background type=texture|picture|style|gradient|solid
// NAME", a solid one in "fill=COLOUR"), else the theme's light colour; over it the theme's graphics (a band of
// an accent along the foot, a stripe of its dark colour at the left) unless the background hides them
// ("graphics=hide").
void drawSlideFill(QPainter& painter, const Scene& scene, const QRect& target)
{
    painter.fillRect(target, Qt::white);
    const SceneStatement* theme = find(scene, "theme");
    const SceneStatement* background = find(scene, "background");
    const std::optional<ThemePalette> palette = slidePalette(scene);
    if (background) {
        const std::string type = background->option("type", "solid");
        const std::string name = background->words.empty() ? type : background->words.front();
        if (type == "texture") {
            drawTexture(painter, target, name);
        } else if (type == "picture") {
            drawPhoto(painter, target, name);
        } else if (type == "style") {
            fillInStyle(painter, target, name);
        } else if (type == "gradient") {
            QLinearGradient fill(target.topLeft(), target.bottomLeft());
            fill.setColorAt(0, colourOption(*background, "from", tintOf(name, 30, 250)));
            fill.setColorAt(1, colourOption(*background, "to", tintOf(name, 90, 200)));
            painter.fillRect(target, fill);
        } else {
            const QColor named = colourNamed(name);
            painter.fillRect(target, colourOption(*background, "fill", named.isValid() ? named : tintOf(name, 40, 245)));
        }
    } else if (theme) {
        painter.fillRect(target, palette->light);
    }
    if (!theme || (background && background->option("graphics") == "hide"))
        return;
    painter.fillRect(QRect(target.left(), target.bottom() - target.height() / 12, target.width(), target.height() / 12 + 1),
                     palette->accents[0]);
    painter.fillRect(QRect(target.left(), target.top(), target.width() / 40 + 1, target.height()),
                     palette->dark);
}

// The slide's shape a page setup gave it ("slidesize W:H", "16:10", "8.5:11"): the size of that shape the
// canvas holds; the canvas's own size without one.
QSize slideSize(const Scene& scene)
{
    const SceneStatement* size = find(scene, "slidesize");
    double w = 0, h = 0;
    if (!size || std::sscanf(size->words.front().c_str(), "%lf:%lf", &w, &h) != 2 || w <= 0 || h <= 0)
        return kSlideCanvas.size();
    return QSize(int(std::lround(w * 1000)), int(std::lround(h * 1000))).scaled(kSlideCanvas.size(), Qt::KeepAspectRatio);
}

// Where the slide stands in the box it is drawn in: the whole box, or the largest box of the slide's shape,
// centred, when a page setup changed it.
QRect slideIn(const Scene& scene, const QRect& target)
{
    if (slideSize(scene) == kSlideCanvas.size())
        return target;
    QRect placed(QPoint(0, 0), slideSize(scene).scaled(target.size(), Qt::KeepAspectRatio));
    placed.moveCenter(target.center());
    return placed;
}

// The mark of a selected part of an object, or of a group's frame ("handles … of=KIND"): a group of pictures
// or shapes is sized and turned as one object, a SmartArt graphic's is its frame, a chart's parts are parts;
// a shape of a graphic ("handles … in=smartart") has the handles of a shape.
SelectionMark partMarkOf(const SceneStatement& handles)
{
    if (!handles.option("in").empty())
        return SelectionMark::Handles;  // a shape of the graphic, sized and turned on its own
    const std::string of = handles.option("of");
    if (of == "smartart")
        return SelectionMark::GraphicFrame;
    if (of.empty() || of == "chart")
        return SelectionMark::Part;
    return SelectionMark::Handles;
}

// The graphic (a SmartArt graphic or a chart, drawn whole or as the box its shapes stand in) that holds a
// shape of its own ("part=smartart|chart", "handles … in=smartart") or a part selected in it ("handles …
// of=chart"): its frame shows
// round the part's handles.
std::optional<QRect> holderOf(const Scene& scene, const SceneStatement& part)
{
    const std::string kind = part.kind != "handles" ? part.option("part") : part.option("in").empty() ? part.option("of") : part.option("in");
    if ((kind != "smartart" && kind != "chart") || !part.rect)
        return std::nullopt;
    for (const SceneStatement& s : scene.slide)
        if ((s.kind == kind || s.kind == "box") && s.rect && &s != &part && qrectOf(*s.rect).contains(qrectOf(*part.rect)))
            return qrectOf(*s.rect);
    return std::nullopt;
}

// What the program marks selected on the slide, over everything the slide shows: the objects selected, the
// graphic holding a selected shape of its own, the parts and groups selected. Recorded where the object is,
// as the learner takes hold of it there.
void drawSelection(Writer& w, const Scene& scene)
{
    std::vector<QRect> holders;  // each graphic's frame once, however many of its parts are selected
    const auto holderFrame = [&](const std::optional<QRect>& holder) {
        if (holder && std::find(holders.begin(), holders.end(), *holder) == holders.end()) {
            holders.push_back(*holder);
            drawSelectionMark(w.painter, w.map(*holder), SelectionMark::GraphicFrame);
        }
    };
    for (const SceneStatement& s : scene.slide)
        if (s.kind == "handles" && s.rect) {
            if (const SelectionMark mark = partMarkOf(s); mark == SelectionMark::GraphicFrame) {
                holderFrame(qrectOf(*s.rect));
            } else {
                holderFrame(holderOf(scene, s));
                drawSelectionMark(w.painter, w.map(qrectOf(*s.rect)), mark);
            }
        }
    for (const Selection& selected : selectionOf(scene)) {
        const SceneStatement& object = *selected.object;
        holderFrame(holderOf(scene, object));
        if (const std::optional<QRect> box = objectBox(scene, object)) {
            if (const SelectionMark mark = selectionMarkOf(object, selected.how); mark == SelectionMark::GraphicFrame)
                holderFrame(box);
            else  // flipped upside down, its handle to turn it stands below it, where its top now is
                drawSelectionMark(w.painter, w.map(*box), mark, object.number("rotate", 0) + (object.option("flip") == "v" ? 180 : 0));
            w.record(*box, selected.how == Selecting::Text ? "the box whose text is edited" : "the selected object");
        }
    }
}

void paintSlide(ScreenPainter* screen, QPainter& painter, const Scene& scene, const QRect& box, bool miniature = false)
{
    const QRect target = slideIn(scene, box);
    Writer w { screen, painter, SlideMap { kSlideCanvas, target }, miniature };
    drawSlideFill(painter, scene, target);
    drawPlaceholders(w, scene);
    for (const SceneStatement& s : scene.slide)
        if (isSlideObject(s.kind) && !(miniature && s.option("only") == "editing")) {
            drawObject(w, s);
            // An object standing off the slide shows on the workspace beside it, where the learner takes it.
            if (screen && s.rect && !target.contains(w.map(qrectOf(*s.rect))))
                screen->drawn(w.map(qrectOf(*s.rect)), "an object beside the slide", true);
        }
    if (!miniature)
        drawSelection(w, scene);
}

// Another slide of the presentation, of which the scene knows its title only: that title on a slide of the
// same shape, theme and background (unless the background is the current slide's alone, "scope=slide"), with what
// was put on every slide ("scope=all": a date and number applied to all).
Scene titledSlide(const Scene& scene, const std::string& title)
{
    Scene slide;
    for (const SceneStatement& s : scene.slide)
        if (s.kind == "theme" || s.kind == "slidesize" || (s.kind == "background" && s.option("scope") != "slide") ||
            s.option("scope") == "all")
            slide.slide.push_back(s);
    SceneStatement layout;
    layout.kind = layout.name = "layout";
    layout.words = {"title-only"};
    slide.slide.push_back(layout);
    if (!title.empty()) {
        SceneStatement words;
        words.kind = words.name = "title";
        words.words = {title};
        slide.slide.push_back(words);
    }
    return slide;
}

// The slides a list option of the "slides" statement names ("picked=1,3": selected besides the current one;
// "effects=1,3": carrying an animation or a transition).
std::vector<int> listedSlides(const SceneStatement* slides, const std::string& key)
{
    std::vector<int> listed;
    if (!slides)
        return listed;
    std::istringstream in(slides->option(key));
    for (std::string part; std::getline(in, part, ',');)
        if (!part.empty() && part.find_first_not_of("0123456789") == std::string::npos)
            listed.push_back(std::stoi(part));
    return listed;
}

bool isListed(const SceneStatement* slides, const std::string& key, int slide)
{
    const std::vector<int> listed = listedSlides(slides, key);
    return std::find(listed.begin(), listed.end(), slide) != listed.end();
}

// The title the "slides" statement gives slide k (0-based), if any.
std::string slideTitle(const SceneStatement* slides, int k)
{
    return slides && std::size_t(k) < slides->words.size() ? slides->words[std::size_t(k)] : std::string();
}

bool isPicked(const SceneStatement* slides, int slide)
{
    return isListed(slides, "picked", slide);
}

// A slide a photo album made ("slides … photos=2,3"): its pictures side by side in the album's frame shape
// ("photoframe=roundrect"; plain rectangles without), framed in a colour ("photoline=#000000", a thick
// frame), in greys where the album shows every picture in black and white ("photogray=on"), filling the slide
// ("photolayout=fit", the album's default) or below an empty title ("photolayout=titled"). They take places
// of the album's layout, as many a slide as its fullest slide holds: a last slide with fewer leaves the
// others' room empty, its pictures centred.
Scene albumSlide(const Scene& scene, const SceneStatement& slides, const std::string& words)
{
    Scene slide = titledSlide(scene, std::string());
    const std::vector<std::string> subjects = spacedWords(words);
    if (subjects.empty())
        return slide;
    const std::vector<std::string> turnedList = splitAt(slides.option("photorotate"), ',');
    const std::set<std::string> turned(turnedList.begin(), turnedList.end());
    std::size_t places = subjects.size();
    for (const int k : listedSlides(&slides, "photos"))
        places = std::max(places, spacedWords(slideTitle(&slides, k - 1)).size());
    const QRect c = kSlideCanvas;
    const bool titled = slides.option("photolayout", "fit") == "titled";
    if (!titled)
        for (SceneStatement& s : slide.slide)
            if (s.kind == "layout")
                s.words = {"blank"};
    const QRect room = titled ? QRect(c.left() + 40, c.top() + 130, c.width() - 80, c.height() - 160) : c;
    const int gap = places > 1 ? 30 : 0;
    const int n = int(subjects.size());
    const int width = (room.width() - gap * (int(places) - 1)) / int(places);
    const int first = room.left() + (room.width() - n * width - (n - 1) * gap) / 2;
    for (int k = 0; k < n; ++k) {
        SceneStatement picture;
        picture.kind = picture.name = "picture";
        picture.name += "#" + std::to_string(k + 1);
        // Side by side, each keeps a picture's shape in the middle of the room; one alone fills it.
        const int left = first + k * (width + gap);
        const int high = places > 1 ? std::min(room.height(), width * 3 / 4) : room.height();
        const int top = room.top() + (room.height() - high) / 2;
        picture.rect = CRect(left, top, left + width, top + high);
        picture.words = {subjects[std::size_t(k)]};
        if (turned.count(subjects[std::size_t(k)]) != 0) {
            // Turned a quarter clockwise in the album, it stands upright in its place: its image, drawn
            // turned about its centre, as large as its place holds it on end.
            const double fits = std::min(double(width) / high, double(high) / width);
            const int w = int(width * fits), h = int(high * fits);
            picture.rect = CRect(left + (width - w) / 2, top + (high - h) / 2, left + (width - w) / 2 + w, top + (high - h) / 2 + h);
            picture.options["rotate"] = "90";
        }
        if (const std::string shape = slides.option("photoframe"); !shape.empty())
            picture.options["shape"] = shape;
        if (const std::string frame = slides.option("photoline"); !frame.empty()) {
            picture.options["line"] = frame;
            picture.options["weight"] = "6";
        }
        if (slides.flag("photogray"))
            picture.options["gray"] = "1";
        slide.slide.push_back(picture);
    }
    return slide;
}

// Slide k (0-based) of the presentation: an album's slide with its pictures (the current one too, as the
// album made it), the current slide as the scene holds it, a slide the learner was on before as it was left,
// or a slide of which the scene knows its title only.
Scene slideOf(const Scene& scene, const SceneStatement* slides, int k)
{
    if (slides && isListed(slides, "photos", k + 1))
        return albumSlide(scene, *slides, slideTitle(slides, k));
    if (k + 1 == (slides ? slides->number("current", 1) : 1))
        return scene;
    Scene slide = titledSlide(scene, slideTitle(slides, k));
    for (SceneStatement& s : slide.slide)
        if (s.option("field") == "number")
            s.words = {std::to_string(k + s.number("start", 1))};
    const std::vector<SceneStatement>* held = nullptr;
    if (const auto left = scene.left.find(k + 1); left != scene.left.end())
        held = &left->second;
    else if (const auto ahead = scene.ahead.find(k + 1); ahead != scene.ahead.end())
        held = &ahead->second;
    if (held) {
        std::erase_if(slide.slide, [](const SceneStatement& s) { return s.kind == "layout" || s.kind == "title"; });
        slide.slide.insert(slide.slide.end(), held->begin(), held->end());
    }
    return slide;
}

// The time a rehearsal kept for the slide ("slides … times=4:5,5:7": slide 4 five seconds, slide 5 seven),
// as the sorter writes it under the slide ("00:05"); empty for a slide without one.
QString rehearsedTime(const SceneStatement* slides, int slide)
{
    if (!slides)
        return {};
    std::istringstream in(slides->option("times"));
    for (std::string part; std::getline(in, part, ',');) {
        const std::size_t colon = part.find(':');
        if (colon == std::string::npos || std::atoi(part.substr(0, colon).c_str()) != slide)
            continue;
        const int seconds = std::atoi(part.substr(colon + 1).c_str());
        return QString::asprintf("%02d:%02d", seconds / 60, seconds % 60);
    }
    return {};
}

// The text ruler's marks and numbers: a centimetre of the slide between numbers, counted both ways from the
// text box's left edge (`zero`), where the program starts them; a mark every quarter, a longer one at each half.
void rulerScale(QPainter& painter, const QRect& band, int zero)
{
    constexpr double kQuarter = 38.4 / 4;  // the course lays its slides at 38.4 pixels to the centimetre
    painter.save();
    QFont font = painter.font();
    font.setPixelSize(9);
    painter.setFont(font);
    const int before = int((zero - band.left()) / kQuarter), after = int((band.right() - zero) / kQuarter);
    for (int k = -before; k <= after; ++k) {
        const int x = zero + int(std::lround(k * kQuarter));
        if (k % 4 != 0) {
            painter.drawLine(x, band.bottom() - (k % 2 == 0 ? 5 : 3), x, band.bottom() - 2);
        } else if (k != 0) {
            painter.drawText(QRect(x - 8, band.top() + 3, 16, band.height() - 5), Qt::AlignCenter,
                             QString::number(std::abs(k / 4)));
        }
    }
    painter.restore();
}

// A slide hidden from the show ("slides … hidden=K,K"): its miniature veiled, its number boxed and struck
// through, where the program marks it in the slide pane and the sorter.
void hiddenSlideMarks(QPainter& painter, const QRect& miniature, const QRect& number)
{
    painter.save();
    painter.fillRect(miniature.adjusted(1, 1, 0, 0), QColor(255, 255, 255, 120));
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QColor(90, 90, 90));
    painter.setBrush(Qt::NoBrush);
    const QRect mark = number.adjusted(2, 2, -2, -2);
    painter.drawRect(mark);
    painter.drawLine(mark.bottomLeft(), mark.topRight());
    painter.restore();
}

// The small star under a slide's number in the slide pane: the slide has an animation or a transition.
void effectStar(QPainter& painter, const QPoint& centre)
{
    QPolygonF star;
    for (int k = 0; k < 10; ++k) {
        const double angle = -std::numbers::pi / 2 + k * std::numbers::pi / 5, radius = k % 2 ? 2.4 : 6.0;
        star << QPointF(centre.x() + radius * std::cos(angle), centre.y() + radius * std::sin(angle));
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(60, 90, 140), 1));
    painter.setBrush(QColor(250, 250, 250));
    painter.drawPolygon(star);
    painter.restore();
}

void selectionFrame(QPainter& painter, const QRect& r)
{
    painter.save();
    painter.setPen(QPen(QColor::fromRgb(kCurrentThumbnailFrame), 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(r.adjusted(-2, -2, 2, 2));
    painter.restore();
}

// The slide sorter's cells: "cols", the first cell's "left" and "top", each cell's "width" and "height",
// and the steps "dx" and "dy" from one cell to the next, as the view statement gives them.
struct SorterGrid {
    int cols, left, top, width, height, dx, dy;

    QRect cell(int k) const { return QRect(left + (k % cols) * dx, top + (k / cols) * dy, width, height); }
};

SorterGrid sorterGridOf(const SceneStatement& view)
{
    SorterGrid grid {};
    grid.cols = std::max(1, view.number("cols", 4));
    grid.left = view.number("left", 40);
    grid.top = view.number("top", 170);
    grid.width = view.number("width", 200);
    grid.height = view.number("height", 130);
    grid.dx = view.number("dx", grid.width + 40);
    grid.dy = view.number("dy", grid.height + 40);
    return grid;
}

// Every slide as a cell of the sorter, numbered below, its rehearsed time below at the right; a slide the
// "slides" statement titles shows its title, the current one what the scene holds; the current and the
// picked slides are framed as selected.
void drawSorter(ScreenPainter& screen, const Scene& scene, const SceneStatement& view, const QRect& area)
{
    QPainter& painter = screen.painter();
    const SceneStatement* slides = find(scene, "slides");
    const int count = slides ? std::max(1, slides->number("count", int(slides->words.size()))) : 3;
    const int current = slides ? slides->number("current", 1) : 1;
    const SorterGrid grid = sorterGridOf(view);
    // Cells below the view's foot are out of sight; the last row in sight may show only its top.
    painter.save();
    painter.setClipRect(area);
    int shown = 0;
    for (int k = 0; k < count && grid.cell(k).top() < area.bottom() - 16; ++k, ++shown) {
        const QRect cell = grid.cell(k);
        const QRect miniature = drawSlideThumbnail(painter, slideOf(scene, slides, k),
                                                   cell, Qt::AlignTop);
        painter.setPen(QColor(150, 150, 150));
        painter.drawRect(miniature);
        if (k + 1 == current || isPicked(slides, k + 1))
            selectionFrame(painter, miniature);
        // The number stands a little in from the cell's edge: a hint framing the cell holds it whole.
        const QRect number(cell.left() + 5, miniature.bottom() + 3, 30, 18);
        if (isListed(slides, "hidden", k + 1))
            hiddenSlideMarks(painter, miniature, number.adjusted(4, 0, -6, 0));
        if (miniature.bottom() + 21 <= area.bottom()) {
            screen.text(number, QString::number(k + 1), 12);
            if (const QString time = rehearsedTime(slides, k + 1); !time.isEmpty())
                screen.text(QRect(miniature.right() - 60, number.top(), 60, number.height()), time, 12, Qt::AlignRight | Qt::AlignVCenter);
        }
        screen.drawn(cell.intersected(area), "slide " + std::to_string(k + 1));
    }
    painter.restore();
    // Where the next paste or drop goes: a bar in the gap before slide "insert".
    if (const int insert = view.number("insert", 0); insert >= 1 && insert <= count + 1) {
        // At a row's start (or past the last slide) the bar stands after the slide before, at the row's end.
        const bool afterPrevious = insert > 1 && (insert > count || (insert - 1) % grid.cols == 0);
        const QRect before = grid.cell(afterPrevious ? insert - 2 : insert - 1);
        const int half = (grid.dx - grid.width) / 2;
        const int x = afterPrevious ? before.right() + half : before.left() - half;
        painter.fillRect(QRect(x - 1, before.top() - 4, 3, before.height() + 8), QColor(20, 20, 20));
        screen.drawn(QRect(x - 4, before.top(), 9, before.height()), "the insertion point");
    }
    // A row of cells is one strip of slides: a right click or a drop between two of them lands on the row.
    for (int first = 0; first < shown; first += grid.cols) {
        const int last = std::min(shown, first + grid.cols) - 1;
        screen.drawn(grid.cell(first).united(grid.cell(last)).intersected(area), "a row of slides");
    }
}

}  // namespace

// A photograph: sky, sun, hills and water in colours of its own.
void drawPhoto(QPainter& painter, const QRect& r, const std::string& subject)
{
    const int hue = int(hashOf(subject) % 360);
    painter.save();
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

namespace {

// The figure drawn in the square: bold outlines and flat colours, as clip art is.
void drawClipFigure(QPainter& painter, const QRectF& b, ClipFigure figure)
{
    const auto at = [&](qreal fx, qreal fy) { return QPointF(b.left() + fx * b.width(), b.top() + fy * b.height()); };
    const auto rect = [&](qreal fx, qreal fy, qreal fw, qreal fh) { return QRectF(at(fx, fy), QSizeF(fw * b.width(), fh * b.height())); };
    const auto oval = [&](QColor colour, qreal fx, qreal fy, qreal fw, qreal fh) {
        painter.setBrush(colour);
        painter.drawEllipse(rect(fx, fy, fw, fh));
    };
    const auto block = [&](QColor colour, qreal fx, qreal fy, qreal fw, qreal fh) {
        painter.setBrush(colour);
        painter.drawRect(rect(fx, fy, fw, fh));
    };
    const auto polygon = [&](QColor colour, std::initializer_list<std::pair<qreal, qreal>> points) {
        QPolygonF shape;
        for (const auto& [fx, fy] : points)
            shape << at(fx, fy);
        painter.setBrush(colour);
        painter.drawPolygon(shape);
    };
    const QColor black(40, 40, 40), white(Qt::white), brown(150, 100, 60), grey(150, 150, 160), red(210, 50, 40),
        blue(60, 120, 210), green(70, 160, 70), yellow(240, 200, 50);
    switch (figure) {
    case ClipFigure::Cat:
        polygon(QColor(240, 150, 50), {{0.22, 0.32}, {0.26, 0.05}, {0.42, 0.22}});
        polygon(QColor(240, 150, 50), {{0.78, 0.32}, {0.74, 0.05}, {0.58, 0.22}});
        oval(QColor(240, 150, 50), 0.15, 0.55, 0.7, 0.42);
        oval(QColor(240, 150, 50), 0.2, 0.15, 0.6, 0.5);
        oval(black, 0.33, 0.33, 0.08, 0.1);
        oval(black, 0.59, 0.33, 0.08, 0.1);
        break;
    case ClipFigure::Dog:
        oval(QColor(200, 160, 110), 0.22, 0.15, 0.56, 0.6);
        oval(brown, 0.08, 0.2, 0.2, 0.45);
        oval(brown, 0.72, 0.2, 0.2, 0.45);
        oval(white, 0.36, 0.5, 0.28, 0.22);
        oval(black, 0.44, 0.5, 0.12, 0.08);
        oval(black, 0.34, 0.36, 0.07, 0.08);
        oval(black, 0.59, 0.36, 0.07, 0.08);
        break;
    case ClipFigure::Bird:
        oval(blue, 0.15, 0.35, 0.6, 0.4);
        oval(blue, 0.55, 0.2, 0.3, 0.3);
        polygon(yellow, {{0.84, 0.3}, {0.98, 0.36}, {0.84, 0.42}});
        polygon(QColor(40, 80, 160), {{0.25, 0.5}, {0.5, 0.45}, {0.3, 0.2}});
        oval(black, 0.68, 0.28, 0.06, 0.06);
        break;
    case ClipFigure::Fish:
        polygon(QColor(250, 140, 40), {{0.05, 0.25}, {0.3, 0.5}, {0.05, 0.75}});
        oval(QColor(250, 140, 40), 0.22, 0.25, 0.72, 0.5);
        oval(white, 0.72, 0.38, 0.1, 0.1);
        oval(black, 0.75, 0.41, 0.05, 0.05);
        break;
    case ClipFigure::Panda:
        oval(black, 0.15, 0.1, 0.22, 0.22);
        oval(black, 0.63, 0.1, 0.22, 0.22);
        oval(white, 0.15, 0.15, 0.7, 0.65);
        oval(black, 0.28, 0.38, 0.16, 0.18);
        oval(black, 0.56, 0.38, 0.16, 0.18);
        oval(black, 0.44, 0.6, 0.12, 0.08);
        break;
    case ClipFigure::Horse:
        block(brown, 0.15, 0.4, 0.55, 0.28);
        for (const qreal leg : {0.18, 0.3, 0.52, 0.62})
            block(brown, leg, 0.65, 0.07, 0.3);
        polygon(brown, {{0.6, 0.45}, {0.72, 0.1}, {0.95, 0.2}, {0.9, 0.3}, {0.75, 0.28}, {0.7, 0.5}});
        polygon(black, {{0.15, 0.42}, {0.02, 0.7}, {0.1, 0.72}});
        break;
    case ClipFigure::Elephant:
        oval(grey, 0.08, 0.25, 0.62, 0.5);
        for (const qreal leg : {0.15, 0.5})
            block(grey, leg, 0.6, 0.12, 0.35);
        oval(grey, 0.55, 0.15, 0.35, 0.4);
        polygon(grey, {{0.78, 0.45}, {0.9, 0.45}, {0.92, 0.9}, {0.84, 0.9}});
        oval(QColor(120, 120, 130), 0.5, 0.2, 0.18, 0.3);
        break;
    case ClipFigure::Rabbit:
        oval(white, 0.3, 0.02, 0.14, 0.45);
        oval(white, 0.56, 0.02, 0.14, 0.45);
        oval(QColor(255, 190, 200), 0.34, 0.08, 0.06, 0.3);
        oval(QColor(255, 190, 200), 0.6, 0.08, 0.06, 0.3);
        oval(white, 0.22, 0.38, 0.56, 0.55);
        oval(red, 0.36, 0.55, 0.08, 0.08);
        oval(red, 0.56, 0.55, 0.08, 0.08);
        break;
    case ClipFigure::Bear:
        oval(brown, 0.12, 0.1, 0.24, 0.24);
        oval(brown, 0.64, 0.1, 0.24, 0.24);
        oval(brown, 0.18, 0.18, 0.64, 0.64);
        oval(QColor(230, 200, 160), 0.36, 0.5, 0.28, 0.22);
        oval(black, 0.45, 0.52, 0.1, 0.07);
        break;
    case ClipFigure::Butterfly:
        oval(QColor(230, 90, 160), 0.05, 0.1, 0.42, 0.45);
        oval(QColor(230, 90, 160), 0.53, 0.1, 0.42, 0.45);
        oval(QColor(250, 170, 60), 0.12, 0.5, 0.34, 0.38);
        oval(QColor(250, 170, 60), 0.54, 0.5, 0.34, 0.38);
        block(black, 0.47, 0.15, 0.06, 0.72);
        break;
    case ClipFigure::Gear: {
        QPolygonF gear;
        for (int tooth = 0; tooth < 20; ++tooth) {
            const qreal angle = tooth * 3.14159265 / 10, radius = tooth % 2 ? 0.36 : 0.47;
            gear << at(0.5 + std::cos(angle) * radius, 0.5 + std::sin(angle) * radius);
        }
        painter.setBrush(grey);
        painter.drawPolygon(gear);
        oval(white, 0.38, 0.38, 0.24, 0.24);
        break;
    }
    case ClipFigure::Ship:
        block(red, 0.35, 0.2, 0.12, 0.25);
        block(white, 0.25, 0.38, 0.5, 0.2);
        polygon(QColor(40, 70, 140), {{0.05, 0.55}, {0.95, 0.55}, {0.8, 0.78}, {0.18, 0.78}});
        polygon(blue.lighter(140), {{0, 0.82}, {1, 0.82}, {1, 0.95}, {0, 0.95}});
        break;
    case ClipFigure::Car:
        polygon(red, {{0.05, 0.5}, {0.25, 0.5}, {0.35, 0.28}, {0.68, 0.28}, {0.8, 0.5}, {0.95, 0.52}, {0.95, 0.7}, {0.05, 0.7}});
        block(QColor(190, 220, 250), 0.38, 0.33, 0.27, 0.15);
        oval(black, 0.15, 0.6, 0.2, 0.2);
        oval(black, 0.65, 0.6, 0.2, 0.2);
        break;
    case ClipFigure::Factory:
        block(QColor(110, 110, 120), 0.72, 0.1, 0.1, 0.5);
        polygon(QColor(200, 120, 80), {{0.05, 0.9}, {0.05, 0.45}, {0.25, 0.3}, {0.25, 0.45}, {0.45, 0.3}, {0.45, 0.45}, {0.65, 0.3},
                                       {0.65, 0.45}, {0.95, 0.45}, {0.95, 0.9}});
        for (const qreal window : {0.14, 0.4, 0.7})
            block(yellow, window, 0.58, 0.12, 0.12);
        oval(QColor(200, 200, 200), 0.72, 0.0, 0.18, 0.12);
        break;
    case ClipFigure::Book:
        polygon(blue, {{0.15, 0.15}, {0.75, 0.15}, {0.75, 0.85}, {0.15, 0.85}});
        block(white, 0.75, 0.2, 0.08, 0.62);
        block(QColor(30, 70, 150), 0.15, 0.15, 0.08, 0.7);
        block(yellow, 0.32, 0.3, 0.32, 0.08);
        break;
    case ClipFigure::Pencil:
        polygon(yellow, {{0.15, 0.7}, {0.65, 0.2}, {0.8, 0.35}, {0.3, 0.85}});
        polygon(QColor(240, 210, 170), {{0.15, 0.7}, {0.3, 0.85}, {0.08, 0.92}});
        polygon(QColor(240, 150, 170), {{0.65, 0.2}, {0.72, 0.13}, {0.87, 0.28}, {0.8, 0.35}});
        break;
    case ClipFigure::Lamp:
        polygon(green, {{0.3, 0.1}, {0.7, 0.1}, {0.85, 0.4}, {0.15, 0.4}});
        block(grey, 0.46, 0.4, 0.08, 0.42);
        oval(yellow, 0.4, 0.4, 0.2, 0.1);
        block(grey, 0.25, 0.82, 0.5, 0.1);
        break;
    case ClipFigure::Bookshelf:
        block(brown, 0.1, 0.05, 0.8, 0.9);
        block(QColor(240, 225, 200), 0.16, 0.1, 0.68, 0.36);
        block(QColor(240, 225, 200), 0.16, 0.52, 0.68, 0.36);
        for (int k = 0; k < 5; ++k) {
            const QColor spine = k % 2 ? red : blue;
            block(spine, 0.19 + k * 0.12, 0.14, 0.08, 0.32);
            block(k % 2 ? green : yellow, 0.19 + k * 0.12, 0.56, 0.08, 0.32);
        }
        break;
    case ClipFigure::Gift:
        block(red, 0.15, 0.4, 0.7, 0.5);
        block(red.lighter(120), 0.1, 0.28, 0.8, 0.14);
        block(yellow, 0.45, 0.28, 0.1, 0.62);
        oval(yellow, 0.28, 0.1, 0.2, 0.18);
        oval(yellow, 0.52, 0.1, 0.2, 0.18);
        break;
    case ClipFigure::Fireworks:
        painter.fillRect(b, QColor(30, 30, 70));
        for (int k = 0; k < 12; ++k) {
            const qreal angle = k * 3.14159265 / 6;
            painter.setPen(QPen(k % 2 ? yellow : red, 2));
            painter.drawLine(at(0.5, 0.45), at(0.5 + std::cos(angle) * 0.4, 0.45 + std::sin(angle) * 0.4));
        }
        break;
    case ClipFigure::Lantern:
        block(yellow, 0.38, 0.08, 0.24, 0.1);
        oval(red, 0.15, 0.15, 0.7, 0.6);
        block(yellow, 0.38, 0.73, 0.24, 0.08);
        block(yellow, 0.47, 0.8, 0.06, 0.15);
        break;
    case ClipFigure::Balloon:
        painter.drawLine(at(0.35, 0.6), at(0.5, 0.98));
        painter.drawLine(at(0.68, 0.55), at(0.5, 0.98));
        oval(red, 0.12, 0.15, 0.42, 0.48);
        oval(blue, 0.48, 0.05, 0.42, 0.48);
        break;
    case ClipFigure::River:
        painter.fillRect(b, QColor(150, 200, 110));
        polygon(blue, {{0.3, 0}, {0.5, 0}, {0.45, 0.35}, {0.7, 0.65}, {0.75, 1}, {0.45, 1}, {0.4, 0.7}, {0.22, 0.4}});
        break;
    case ClipFigure::Forest:
        for (int k = 0; k < 3; ++k) {
            const qreal left = 0.02 + k * 0.32;
            block(brown, left + 0.12, 0.75, 0.08, 0.2);
            polygon(k == 1 ? green.darker(120) : green, {{left, 0.78}, {left + 0.16, 0.12 + k % 2 * 0.08}, {left + 0.32, 0.78}});
        }
        break;
    case ClipFigure::Mountains:
        painter.fillRect(b, QColor(200, 225, 250));
        polygon(QColor(120, 140, 120), {{0, 0.9}, {0.35, 0.2}, {0.7, 0.9}});
        polygon(QColor(90, 120, 100), {{0.35, 0.9}, {0.7, 0.35}, {1, 0.9}});
        polygon(white, {{0.28, 0.34}, {0.35, 0.2}, {0.42, 0.34}});
        break;
    case ClipFigure::Globe:
        oval(blue, 0.1, 0.1, 0.8, 0.8);
        polygon(green, {{0.3, 0.25}, {0.5, 0.2}, {0.55, 0.4}, {0.4, 0.55}, {0.25, 0.45}});
        polygon(green, {{0.55, 0.55}, {0.75, 0.5}, {0.7, 0.78}, {0.58, 0.75}});
        break;
    case ClipFigure::Sign:
        oval(white, 0.1, 0.1, 0.8, 0.8);
        painter.setPen(QPen(red, std::max(2.0, b.width() / 10)));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(rect(0.14, 0.14, 0.72, 0.72));
        painter.drawLine(at(0.26, 0.26), at(0.74, 0.74));
        break;
    case ClipFigure::Clock:
        oval(red, 0.08, 0.08, 0.84, 0.84);
        oval(white, 0.16, 0.16, 0.68, 0.68);
        for (int hour = 0; hour < 12; ++hour) {
            const double angle = hour * M_PI / 6;
            const qreal inner = hour % 3 == 0 ? 0.25 : 0.28;
            painter.drawLine(at(0.5 + std::cos(angle) * inner, 0.5 + std::sin(angle) * inner),
                             at(0.5 + std::cos(angle) * 0.31, 0.5 + std::sin(angle) * 0.31));
        }
        painter.setPen(QPen(black, std::max(1.5, b.width() / 22), Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(at(0.5, 0.5), at(0.5, 0.27));  // twelve o'clock …
        painter.drawLine(at(0.5, 0.5), at(0.67, 0.5));  // … and three
        break;
    case ClipFigure::Flower:
        block(green, 0.47, 0.5, 0.06, 0.45);
        oval(green, 0.52, 0.66, 0.22, 0.1);
        for (int petal = 0; petal < 5; ++petal) {
            const double angle = petal * 2 * M_PI / 5 - M_PI / 2;
            oval(QColor(240, 110, 160), 0.39 + std::cos(angle) * 0.17, 0.24 + std::sin(angle) * 0.17, 0.22, 0.22);
        }
        oval(yellow, 0.4, 0.25, 0.2, 0.2);
        break;
    case ClipFigure::Tree:
        block(brown, 0.43, 0.55, 0.14, 0.4);
        oval(green, 0.18, 0.05, 0.64, 0.6);
        oval(green.darker(115), 0.3, 0.2, 0.22, 0.2);
        break;
    case ClipFigure::House:
        polygon(red, {{0.08, 0.48}, {0.5, 0.1}, {0.92, 0.48}});
        block(QColor(240, 220, 170), 0.18, 0.48, 0.64, 0.44);
        block(brown, 0.42, 0.64, 0.16, 0.28);
        block(QColor(170, 210, 250), 0.24, 0.56, 0.12, 0.12);
        block(QColor(170, 210, 250), 0.64, 0.56, 0.12, 0.12);
        break;
    case ClipFigure::Sun: {
        const QPen outline = painter.pen();
        painter.setPen(QPen(QColor(250, 160, 30), std::max(1.5, b.width() / 20), Qt::SolidLine, Qt::RoundCap));
        for (int ray = 0; ray < 12; ++ray) {
            const double angle = ray * M_PI / 6;
            painter.drawLine(at(0.5 + std::cos(angle) * 0.32, 0.5 + std::sin(angle) * 0.32),
                             at(0.5 + std::cos(angle) * 0.46, 0.5 + std::sin(angle) * 0.46));
        }
        painter.setPen(outline);
        oval(yellow, 0.24, 0.24, 0.52, 0.52);
        break;
    }
    }
}

}  // namespace

void drawClipart(QPainter& painter, const QRect& r, const std::string& subject, bool white)
{
    if (const auto figure = clipFigureOf(subject)) {
        const qreal side = std::min(r.width(), r.height()) * 0.85;
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        if (white)
            painter.fillRect(r, Qt::white);
        painter.setPen(QPen(QColor(40, 40, 40), std::max(1.0, side / 40)));
        drawClipFigure(painter, QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side), *figure);
        painter.restore();
        return;
    }
    if (const auto figure = colouredFigureOf(subject)) {
        const int side = std::min(r.width(), r.height()) * 3 / 5;
        const QRectF body(r.center().x() - side / 2.0, r.center().y() - side / 2.0, side, side);
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        if (white)
            painter.fillRect(r, Qt::white);
        painter.setPen(QPen(figure->first.darker(140), 1));
        painter.setBrush(figure->first);
        painter.drawPath(shapePath(body, figure->second));
        painter.restore();
        return;
    }
    const int hue = int(hashOf(subject) % 360);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    if (white)
        painter.fillRect(r, Qt::white);
    painter.setPen(QPen(QColor(40, 40, 40), 2));
    painter.setBrush(QColor::fromHsv(hue, 160, 230));
    painter.drawEllipse(r.adjusted(r.width() / 4, r.height() / 8, -r.width() / 4, -r.height() * 3 / 8));
    painter.setBrush(QColor::fromHsv((hue + 120) % 360, 160, 210));
    painter.drawRoundedRect(r.adjusted(r.width() / 6, r.height() / 2, -r.width() / 6, -r.height() / 10), 6, 6);
    painter.restore();
}

void drawTexture(QPainter& painter, const QRect& r, const std::string& name)
{
    if (drawTextureTiles(painter, r, name))
        return;
    const QColor base = name.find("羊皮") != std::string::npos ? QColor(236, 222, 184) : tintOf(name, 60, 225);
    painter.fillRect(r, base);
    painter.save();
    painter.setClipRect(r);
    painter.setPen(QPen(base.darker(112), 1));
    std::uint32_t seed = hashOf(name);
    for (int k = 0; k < r.width() * r.height() / 900; ++k) {
        seed = seed * 1664525u + 1013904223u;
        const int x = r.left() + int(seed % std::uint32_t(std::max(1, r.width())));
        const int y = r.top() + int((seed >> 12) % std::uint32_t(std::max(1, r.height())));
        painter.drawLine(x, y, x + 6, y + int(seed >> 28) % 3 - 1);
    }
    painter.restore();
}

namespace {

// The organizer's mark of a clip that moves: a strip of film.
void drawMovieMark(QPainter& painter, const QRect& r)
{
    painter.fillRect(r, QColor(50, 50, 60));
    const int holes = std::max(2, r.width() / 4);
    for (int k = 0; k < holes; ++k) {
        const int x = r.left() + 1 + k * r.width() / holes;
        painter.fillRect(QRect(x, r.top() + 1, 2, 2), Qt::white);
        painter.fillRect(QRect(x, r.bottom() - 2, 2, 2), Qt::white);
    }
    painter.fillRect(r.adjusted(2, 4, -2, -4), QColor(140, 190, 240));
}

// A sound of the clip organizer: the loudspeaker a slide's sound shows, a note beside it.
void drawSoundClip(QPainter& painter, const QRect& r)
{
    painter.fillRect(r, Qt::white);
    const int unit = std::max(1, std::min(r.width(), r.height()) / 10);
    const QPoint c(r.center().x() - unit, r.center().y());
    drawSoundIcon(painter, QRect(c.x() - 3 * unit, c.y() - 4 * unit, 8 * unit, 8 * unit));
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(40, 60, 90), 1.4));
    painter.setBrush(QColor(40, 60, 90));
    const QPointF note = QPointF(c) + QPointF(6.8 * unit, -1.5 * unit);
    painter.drawEllipse(QRectF(note.x() - 1.2 * unit, note.y() + 2.2 * unit, 1.4 * unit, unit));
    painter.drawLine(note + QPointF(0.2 * unit, 2.6 * unit), note + QPointF(0.2 * unit, -unit));
    painter.drawLine(note + QPointF(0.2 * unit, -unit), note + QPointF(1.4 * unit, -0.2 * unit));
    painter.restore();
}

}  // namespace

std::optional<QRect> objectBox(const Scene& scene, const SceneStatement& object)
{
    const std::string placeholder = object.kind == "box" ? object.option("placeholder") : object.kind;
    if (placeholder == "title" || placeholder == "body") {
        const Placeholders p = placeholdersOf(scene);
        if (placeholder == "title" ? !p.hasTitle : !p.hasBody)
            return std::nullopt;
        return placeholder == "title" ? p.title : p.body;
    }
    if (!object.rect || !isSelectable(object.kind))
        return std::nullopt;
    return qrectOf(*object.rect);
}

QRect slidePageIn(const Scene& scene, const QRect& canvas)
{
    return slideIn(scene, canvas);
}

void drawSlide(ScreenPainter& screen, const Scene& scene, const QRect& canvas, const QRect& shown)
{
    const SceneStatement* slides = find(scene, "slides");
    paintSlide(&screen, screen.painter(), slideOf(scene, slides, slides ? slides->number("current", 1) - 1 : 0), canvas);
    screen.painter().setPen(QColor(160, 160, 160));
    screen.painter().drawRect(slideIn(scene, canvas).adjusted(0, 0, -1, -1));
    screen.drawn(shown.isNull() ? slideIn(scene, canvas) : slideIn(scene, canvas).intersected(shown), "the slide", true);
}

namespace {

// The slide drawn at its size and scaled down into the box: as a miniature shows it, or as the editing view
// shows it (prompts and all).
// The slide painted at its own size, to be scaled down: text painted small reads worse than text scaled.
QImage slidePicture(const Scene& scene, bool miniature)
{
    const QSize size = slideSize(scene);
    QImage full = canvas(size);
    QPainter slide(&full);
    slide.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    paintSlide(nullptr, slide, scene, QRect(QPoint(0, 0), size), miniature);
    slide.end();
    return full;
}

QRect drawSlideSmall(QPainter& painter, const Scene& scene, const QRect& box, Qt::Alignment align, bool miniature)
{
    const QImage full = slidePicture(scene, miniature);
    QRect placed(QPoint(0, 0), platform::logicalSize(full).scaled(box.size(), Qt::KeepAspectRatio));
    placed.moveCenter(box.center());
    if (align & Qt::AlignTop)
        placed.moveTop(box.top());
    painter.drawImage(placed, scaledTo(full, placed.size()));
    return placed;
}

}  // namespace

QRect drawSlideThumbnail(QPainter& painter, const Scene& scene, const QRect& box, Qt::Alignment align)
{
    return drawSlideSmall(painter, scene, box, align, true);
}

QRect drawSlideEditedSmall(QPainter& painter, const Scene& scene, const QRect& box)
{
    return drawSlideSmall(painter, scene, box, Qt::AlignCenter, false);
}


int slidePaneWidth(const Scene& scene)
{
    const SceneStatement* slides = find(scene, "slides");
    return std::max(0, slides ? slides->number("width", kSlidePaneWidth) : kSlidePaneWidth);
}

int paneDockedAbove(const Scene& scene)
{
    int foot = 0;
    for (const SceneStatement& s : scene.slide)
        if (s.kind == "pane" && s.rect && s.option("slide") == "below")
            foot = std::max(foot, int(s.rect->bottom));
    return foot;
}

QRect slideCanvasBeside(const Scene& scene)
{
    // The part of the slide a pane beside it scales it to keep in sight: the places the frames lay on a slide
    // beside a pane follow from it.
    const QRect keptInSight(kSlideCanvas.left(), kSlideCanvas.top(), kSlideCanvas.width(), 380);
    const int gap = kSlideCanvas.left() - kSlidePaneWidth;
    int left = std::max(kSlideCanvas.left(), slidePaneWidth(scene) + gap);
    int right = kSlideCanvas.right() + 1;
    const int docked = paneDockedAbove(scene);
    // Below a pane docked across the top the view starts at the pane's foot, scrolled to the page's margin.
    const int top = docked > 0 ? std::max(int(kSlideCanvas.top()), docked + kPageMargin) : kSlideCanvas.top();
    // A pane set aside narrows the slide from its own side: one docked at the left pushes the slide right.
    for (const SceneStatement& s : scene.slide) {
        if (s.kind != "pane" || !s.rect || s.option("slide") != "aside")
            continue;
        if (qrectOf(*s.rect).center().x() < kSlideCanvas.center().x())
            left = std::max(left, int(s.rect->right) + gap);
        else
            right = std::min(right, int(s.rect->left) - gap);
    }
    if (left == kSlideCanvas.left() && right == kSlideCanvas.right() + 1 && top == kSlideCanvas.top())
        return kSlideCanvas;
    // The view shows the slide from its top at the width the room leaves it; a pane docked above pushes that top
    // down and the slide narrows so that the part the view shows still fits below the pane.
    const QRect room(left, top, right - left, keptInSight.bottom() + 1 - top);
    QRect shown(QPoint(0, 0), keptInSight.size().scaled(room.size(), Qt::KeepAspectRatio));
    shown.moveCenter(room.center());
    shown.moveTop(room.top());
    return QRect(shown.topLeft(), QSize(shown.width(), shown.width() * kSlideCanvas.height() / kSlideCanvas.width()));
}

void drawSlidePane(ScreenPainter& screen, const Scene& scene, int top, int bottom)
{
    QPainter& painter = screen.painter();
    const SceneStatement* slides = find(scene, "slides");
    const int width = slidePaneWidth(scene);
    if (width == 0)
        return;  // the pane closed: the window's face shows there
    const QRect whole(0, top, width, bottom - top);
    painter.fillRect(whole, QColor(226, 230, 236));
    drawPaneTabs(screen, whole, false);
    // Under its tabs the thumbnails, each in a room of the pane's width: a click anywhere in the room picks
    // the slide.
    const QRect pane = whole.adjusted(0, kPaneTabsHeight, 0, 0);
    const int count = slides ? std::max(1, slides->number("count", int(slides->words.size()))) : 3;
    const int current = slides ? slides->number("current", 1) : 1;
    // The pane scrolled down shows its thumbnails from slide "first" on; the last one may show only its top.
    // A pane dragged wider grows its thumbnails with it.
    const int first = slides ? std::clamp(slides->number("first", 1), 1, count) : 1;
    const int across = width - 2 * kPaneInset;
    const int pitch = (slides ? slides->number("pitch", kThumbnailPitch) : kThumbnailPitch) * across / kThumbnailWidth;
    const int high = (slides ? slides->number("height", kThumbnailHeight) : kThumbnailHeight) * across / kThumbnailWidth;
    const int firstTop = pane.top() + kFirstThumbnailGap;
    bool allShown = first == 1;
    for (int k = first - 1, row = 0; k < count; ++k, ++row) {
        const QRect thumbnail(kPaneInset + 2, firstTop + pitch * row, across, high);
        if (thumbnail.top() > bottom - 16) {
            allShown = false;
            break;
        }
        allShown = allShown && thumbnail.bottom() <= bottom;
        painter.save();
        painter.setClipRect(pane);
        const QRect miniature = drawSlideThumbnail(painter, slideOf(scene, slides, k),
                                                   thumbnail);
        painter.setPen(QColor(150, 150, 150));
        painter.drawRect(miniature);
        if (k + 1 == current || isPicked(slides, k + 1))
            selectionFrame(painter, miniature);
        if (isListed(slides, "effects", k + 1))
            effectStar(painter, QPoint(miniature.left() - 11, miniature.top() + 30));
        const QRect number(miniature.left() - 22, miniature.top(), 18, 20);
        if (isListed(slides, "hidden", k + 1))
            hiddenSlideMarks(painter, miniature, number);
        painter.restore();
        screen.text(number, QString::number(k + 1), 12, Qt::AlignCenter, QColor(90, 90, 90));
        // The miniature as shown, which a frame round it is checked against, in the room that shows it: the
        // rooms of the thumbnails share the pane's height between them, each with the gap below it.
        const QRect room = thumbnail.adjusted(0, 0, 0, pitch - high);
        screen.drawn(room.intersected(pane), "the room of slide thumbnail " + std::to_string(k + 1));
        screen.drawn(miniature.adjusted(0, 0, 1, 1).intersected(pane), "slide thumbnail " + std::to_string(k + 1));
    }
    // Where the next new slide or paste goes ("insert=K"): a line across the gap before thumbnail K.
    if (const int insert = slides ? slides->number("insert", 0) : 0; insert > first && insert <= count + 1) {
        const int below = firstTop + pitch * (insert - 1 - first) + high;  // the foot of the thumbnail before
        const int y = std::min(below + (pitch - high) / 2, bottom - 2);
        painter.fillRect(QRect(kPaneInset + 2, y - 1, across, 2), QColor(20, 20, 20));
        screen.drawn(QRect(kPaneInset + 2, y - 3, across, 6), "the insertion point");
    }
    if (!allShown)
        drawPaneScrollBar(screen, QRect(pane.right() - 13, pane.top(), 14, pane.height()), count * pitch, pane.height(),
                          (first - 1) * pitch, "the slide pane's scroll bar");
}

// The cells a worksheet shows, row by row, and how many a row: its chart's data, or where the scene has no
// chart the statement's own words; "blank=C,R" leaves the cell in column C of row R empty (1-based), the one a
// live box edits.
std::vector<std::string> worksheetCells(const SceneStatement& s, const Scene& scene, int& cols)
{
    std::vector<std::string> cells = s.words;
    cols = std::max(1, s.number("cols", 4));
    if (const SceneStatement* chart = chartOf(scene)) {
        const ChartData data = sheetDataOf(*chart);
        cells = data.cells();
        cols = data.columns();
    }
    int blank[2] {};
    if (std::sscanf(s.option("blank").c_str(), "%d,%d", &blank[0], &blank[1]) == 2 && blank[0] >= 1 && blank[1] >= 1) {
        const std::size_t index = std::size_t((blank[1] - 1) * cols + blank[0] - 1);
        if (index < cells.size())
            cells[index].clear();
    }
    return cells;
}

// The spreadsheet window a chart's data opens in, beside the slide: its title, the column letters and row
// numbers about cell A1 at `cell=X,Y`, a grid of `w` x `h` cells to the window's edges, the cells' words.
void drawWorksheet(ScreenPainter& screen, const SceneStatement& s, const Scene& scene)
{
    QPainter& painter = screen.painter();
    const QRect r = qrectOf(*s.rect);
    const std::string corner = s.option("cell");
    const auto comma = corner.find(',');
    if (comma == std::string::npos) {
        screen.problem("a worksheet needs cell=X,Y");
        return;
    }
    const QPoint a1(std::atoi(corner.c_str()), std::atoi(corner.c_str() + comma + 1));
    int cols = 0;
    const std::vector<std::string> cells = worksheetCells(s, scene, cols);
    const int w = s.number("w", 72), h = s.number("h", 18), header = 32;
    painter.fillRect(r, Qt::white);
    painter.fillRect(QRect(r.left(), r.top(), r.width(), a1.y() - h - r.top()), QColor(214, 236, 220));
    const QRect titleBar(r.left(), r.top(), r.width(), a1.y() - h - r.top());
    screen.text(titleBar.adjusted(8, 0, -3 * titleBar.height() - 8, 0), QString::fromUtf8(kWorkbookTitle), 13,
                Qt::AlignLeft | Qt::AlignVCenter, kSlideInk);
    // A window of its own: its minimise, maximise and close buttons at the title bar's end.
    int button = titleBar.right() + 1;
    for (const char* sign : {"关闭", "最大化", "最小化"}) {
        button -= titleBar.height() + 2;
        const QRect face(button, titleBar.top() + 2, titleBar.height(), titleBar.height() - 4);
        drawGlyph(painter, face.adjusted(4, 2, -4, -2), sign);
        screen.drawn(face, std::string("the worksheet's ") + sign + " button");
    }
    painter.fillRect(QRect(r.left(), a1.y() - h, r.width(), h), QColor(228, 234, 242));
    painter.fillRect(QRect(a1.x() - header, a1.y(), header, r.bottom() - a1.y()), QColor(228, 234, 242));
    painter.setPen(QColor(200, 206, 214));
    for (int x = a1.x(), k = 0; x < r.right(); x += w, ++k) {
        painter.drawLine(x, a1.y() - h, x, r.bottom());
        if (x + w <= r.right() + 1)
            screen.text(QRect(x, a1.y() - h, w, h), QString(QChar('A' + k)), 12, Qt::AlignCenter, kSlideInk);
    }
    for (int y = a1.y(), k = 1; y < r.bottom(); y += h, ++k) {
        painter.drawLine(a1.x() - header, y, r.right(), y);
        if (y + h <= r.bottom() + 1)
            screen.text(QRect(a1.x() - header, y, header, h), QString::number(k), 12, Qt::AlignCenter, kSlideInk);
    }
    for (std::size_t k = 0; k < cells.size(); ++k) {
        const QRect cell(a1.x() + int(k) % cols * w, a1.y() + int(k) / cols * h, w, h);
        if (!cells[k].empty())
            screen.text(cell.adjusted(3, 0, -3, 0), qtext(cells[k]), 12, Qt::AlignLeft | Qt::AlignVCenter, kSlideInk);
        screen.drawn(cell, "a cell");
    }
    painter.setPen(QColor(120, 150, 130));
    painter.drawRect(r.adjusted(0, 0, -1, -1));
    screen.drawn(r, "the worksheet", true);
}

void drawOrganizerClip(ScreenPainter& screen, const QRect& inner, const std::string& kind, const std::string& name)
{
    QPainter& painter = screen.painter();
    if (kind == "photo") {
        drawPhoto(painter, inner, name);
    } else if (kind == "movie") {
        // The organizer shows a movie clip as its first frame, marked in its corner as one that moves.
        drawClipart(painter, inner, name);
        drawMovieMark(painter, QRect(inner.right() - 15, inner.bottom() - 11, 16, 12));
    } else if (kind == "sound") {
        // The organizer shows a sound as its speaker, with its name under it.
        const QRect words(inner.left(), inner.bottom() - 17, inner.width(), 18);
        drawSoundClip(painter, inner.adjusted(0, 0, 0, -words.height()));
        screen.text(words, qtext(name), 12, Qt::AlignCenter);
    } else {
        drawClipart(painter, inner, name);
    }
}

namespace {

// Where selected words are lit: line by line, from the first word's ink in the lit rectangle to the last
// one's, the paragraph's short lines no farther than their words; the lines' bands meet halfway between
// them. A rectangle over no words is lit whole.
std::vector<QRect> selectionLight(const QRect& lit, const std::vector<DrawnWords>& words)
{
    struct Line {
        int top, bottom, left, right;
    };
    std::vector<Line> lines;
    for (const DrawnWords& shown : words) {
        // Words the rectangle holds at least half the height of: a neighbouring line it grazes stays unlit.
        const QRect ink = shown.ink.intersected(lit);
        if (ink.isEmpty() || 2 * ink.height() < shown.ink.height())
            continue;
        const auto same = std::find_if(lines.begin(), lines.end(), [&](const Line& line) {
            return ink.top() <= line.bottom && ink.bottom() >= line.top;
        });
        if (same == lines.end()) {
            lines.push_back({ink.top(), ink.bottom(), ink.left(), ink.right()});
        } else {
            same->top = std::min(same->top, ink.top());
            same->bottom = std::max(same->bottom, ink.bottom());
            same->left = std::min(same->left, ink.left());
            same->right = std::max(same->right, ink.right());
        }
    }
    if (lines.empty())
        return {lit};
    std::sort(lines.begin(), lines.end(), [](const Line& a, const Line& b) { return a.top < b.top; });
    std::vector<QRect> bands;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const int top = k == 0 ? lit.top() : (lines[k - 1].bottom + lines[k].top + 1) / 2;
        const int bottom = k + 1 == lines.size() ? lit.bottom() : (lines[k].bottom + lines[k + 1].top) / 2;
        // A bearing before the first ink, the paragraph's mark after the last.
        const int left = std::max(lit.left(), lines[k].left - 2), right = std::min(lit.right(), lines[k].right + 4);
        bands.push_back(QRect(QPoint(left, top), QPoint(right, bottom)));
    }
    return bands;
}

// The light over all the words an object holds, selected whole: over each of its lines exactly as wide as
// its words and as tall as the line they stand on.
std::vector<QRect> wordsSelectedWhole(const Scene& scene, const std::string& name)
{
    const SceneStatement* object = find(scene, name);
    if (!object || !object->rect)
        return {};
    const TextLook look = textLookOf(*object, runtime::kShapeWordsPixels, kSlideInk);
    const QFontMetrics metrics(fontOf(look, look.pixels));
    const std::vector<QRect> lines = shapeWordLines(*object, look, object->words.size());
    std::vector<QRect> bands;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const int width = metrics.horizontalAdvance(shownWords(look, qtext(object->words[k])));
        bands.push_back(QRect(lines[k].left() + (lines[k].width() - width) / 2, lines[k].top(), width, lines[k].height()));
    }
    return bands;
}

}  // namespace

void drawProgramParts(ScreenPainter& screen, const Scene& scene)
{
    QPainter& painter = screen.painter();
    for (const SceneStatement& s : scene.slide) {
        if (s.kind == "worksheet") {
            drawWorksheet(screen, s, scene);
        } else if (s.kind == "highlight") {
            const std::string object = s.option("in");
            const std::vector<QRect> bands =
                object.empty() ? selectionLight(qrectOf(*s.rect), screen.words()) : wordsSelectedWhole(scene, object);
            for (const QRect& band : bands) {
                painter.fillRect(band, kSelectionTint);
                screen.drawn(band, "selected text");
            }
        } else if (s.kind == "caret") {
            const QRect bar(s.point->x, s.point->y, 2, s.number("h", 24));
            painter.fillRect(bar, Qt::black);
            screen.drawn(bar, "the insertion point");
        } else if (s.kind == "ruler") {
            const QRect band(kSlideCanvas.left(), s.number("top", 150), kSlideCanvas.width(), 16);
            // A ruler set lower than the slide's top (where its markers must stand) has the window's face above
            // it, as the program keeps its ruler apart from the slide.
            if (band.top() > kSlideCanvas.top())
                painter.fillRect(QRect(band.left(), kSlideCanvas.top(), band.width(), band.top() - kSlideCanvas.top()),
                                 QColor(222, 228, 236));
            painter.fillRect(band, Qt::white);
            painter.setPen(QColor(120, 120, 120));
            painter.drawRect(band.adjusted(0, 0, -1, -1));
            const int first = s.number("first", kSlideCanvas.left() + 60);
            const int left = s.number("left", first);
            rulerScale(painter, band, s.number("zero", left));
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setBrush(QColor(230, 230, 230));
            painter.setPen(QColor(60, 60, 60));
            painter.drawPolygon(QPolygon({QPoint(first - 5, band.top()), QPoint(first + 5, band.top()), QPoint(first, band.top() + 7)}));
            painter.drawPolygon(QPolygon({QPoint(left - 5, band.bottom()), QPoint(left + 5, band.bottom()), QPoint(left, band.bottom() - 7)}));
            painter.restore();
            screen.drawn(QRect(first - 8, band.top() - 2, 17, 14), "the first-line indent marker");
            screen.drawn(QRect(left - 8, band.bottom() - 9, 17, 14), "the left indent marker");
            screen.drawn(band, "the ruler");
            if (s.option("vertical") == "on") {
                // The vertical ruler down the slide's left edge, its marks every 8 pixels.
                const QRect side(kSlideShown.left() - 18, kSlideShown.top(), 16, kSlideShown.height());
                painter.fillRect(side, Qt::white);
                painter.setPen(QColor(120, 120, 120));
                painter.drawRect(side.adjusted(0, 0, -1, -1));
                for (int y = side.top() + 8, k = 0; y < side.bottom(); y += 8, ++k)
                    painter.drawLine(side.right() - (k % 4 == 0 ? 6 : 3), y, side.right(), y);
                screen.drawn(side, "the vertical ruler");
            }
        } else if (s.kind == "gridlines") {
            // The slide's grid, dotted every N pixels of the slide ("step=0": none), and the drawing guides
            // through its centre ("guides=on"), which the editing view shows over it.
            const int step = s.number("step", 40);
            painter.save();
            painter.setClipRect(kSlideShown, Qt::IntersectClip);  // the view's part of the slide
            painter.setPen(QPen(QColor(140, 140, 140), 1, Qt::DotLine));
            for (int x = kSlideCanvas.left() + step; step >= 8 && x < kSlideCanvas.right(); x += step)
                painter.drawLine(x, kSlideCanvas.top(), x, kSlideCanvas.bottom());
            for (int y = kSlideCanvas.top() + step; step >= 8 && y < kSlideCanvas.bottom(); y += step)
                painter.drawLine(kSlideCanvas.left(), y, kSlideCanvas.right(), y);
            if (s.option("guides") == "on") {
                painter.setPen(QPen(QColor(90, 90, 90), 1, Qt::DashLine));
                painter.drawLine(kSlideCanvas.center().x(), kSlideCanvas.top(), kSlideCanvas.center().x(), kSlideCanvas.bottom());
                painter.drawLine(kSlideCanvas.left(), kSlideCanvas.center().y(), kSlideCanvas.right(), kSlideCanvas.center().y());
            }
            painter.restore();
        } else if (s.kind == "pane") {
            const QRect r = qrectOf(*s.rect);
            painter.fillRect(r, dialogs::kPaneFace);
            painter.setPen(QColor(140, 160, 190));
            painter.drawRect(r.adjusted(0, 0, -1, -1));
            painter.fillRect(QRect(r.left(), r.top(), r.width(), 24), QColor(204, 220, 242));
            // A button the class lays at the pane's corner (a panel's own menu) stands before the title.
            const int titleLeft = std::max(r.left() + 6, s.number("after", 0));
            screen.text(QRect(titleLeft, r.top(), r.right() - 42 - titleLeft, 24), qtext(s.words.front()), 13,
                        Qt::AlignLeft | Qt::AlignVCenter, kSlideInk, true);
            // The pane's menu (move, size, close) opens from the ▼ before its ×.
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(60, 60, 60));
            const QPoint menu(r.right() - 32, r.top() + 12);
            painter.drawPolygon(QPolygon({QPoint(menu.x() - 4, menu.y() - 2), QPoint(menu.x() + 4, menu.y() - 2), QPoint(menu.x(), menu.y() + 3)}));
            painter.restore();
            screen.drawn(QRect(menu.x() - 7, r.top() + 4, 14, 16), "the task pane's menu");
            screen.text(QRect(r.right() - 20, r.top(), 16, 24), QString::fromUtf8("×"), 14, Qt::AlignCenter);
            screen.drawn(r, "the task pane", true);
        } else if (s.kind == "listbox") {
            dialogs::drawPaneListBox(screen, qrectOf(*s.rect));
        } else if (s.kind == "entry") {
            dialogs::drawPaneEntry(screen, s, drawOrganizerClip);
        }
    }
}

void drawTaskBar(ScreenPainter& screen, const Scene& scene, const LabelTable& labels)
{
    const SceneStatement* bar = find(scene, "taskbar");
    if (!bar)
        return;
    QPainter& painter = screen.painter();
    const int height = bar->rect->bottom + 4 - bar->rect->top;
    const QRect strip(0, bar->rect->top - 2, 1024, height);
    painter.fillRect(strip, QColor(36, 94, 220));
    const QImage start = startButtonPicture(labels);
    painter.drawImage(QPoint(0, strip.top() + (strip.height() - platform::logicalSize(start).height()) / 2), start);
    const QRect button = qrectOf(*bar->rect);
    painter.fillRect(button, QColor(60, 130, 240));
    painter.setPen(QColor(20, 60, 160));
    painter.drawRect(button.adjusted(0, 0, -1, -1));
    screen.text(button.adjusted(6, 0, -4, 0), qtext(bar->words.front()), 12, Qt::AlignLeft | Qt::AlignVCenter, Qt::white);
    screen.drawn(button, "a window's button on the task bar");
    screen.drawn(strip, "the task bar", true);
}

// The places of `per` slides (1, 2, 3, 4, 6 or 9) a handout page lays in its area, row by row; a page
// turned landscape turns the rows into columns (six a page: three across, two down).
std::vector<QRect> handoutPlaces(const QRect& area, int per, bool upright, bool turned = false)
{
    const int across = per <= 3 ? 1 : per <= 6 ? 2 : 3;
    const int down = std::max(1, (per + across - 1) / across);
    const int columns = turned ? down : across, rows = turned ? across : down;
    std::vector<QRect> places;
    for (int k = 0; k < per; ++k) {
        const QRect cell(area.left() + area.width() * (k % columns) / columns, area.top() + area.height() * (k / columns) / rows,
                         area.width() / columns, area.height() / rows);
        QRect slide = cell.adjusted(8, 8, -8, -8);
        if (upright)
            slide.setWidth(std::min(slide.width(), slide.height() * 3 / 4));
        else
            slide.setHeight(std::min(slide.height(), slide.width() * 3 / 4));
        slide.moveCenter(cell.center());
        places.push_back(slide);
    }
    return places;
}

// What the handout master's page shows of the scene: its background, and what stands in the page's
// placeholders (the footer typed into, its words selected).
Scene handoutPageScene(const Scene& scene)
{
    Scene page;
    for (const SceneStatement& s : scene.slide) {
        const std::string mark = s.name.size() > s.kind.size() ? s.name.substr(s.kind.size()) : std::string();
        if (s.kind == "background" || s.kind == "theme" || mark == "#header" || mark == "#date" || mark == "#footer" ||
            mark == "#number")
            page.slide.push_back(s);
    }
    SceneStatement layout;
    layout.kind = layout.name = "layout";
    layout.words = {"blank"};
    page.slide.push_back(layout);
    return page;
}

// The handout master: an upright page (landscape where the handouts were turned) with the places of `per`
// slides (1, 2, 3, 4, 6 or 9), landscape or upright as the slides are, and the header, date, footer and
// number placeholders at its corners.
void drawHandoutView(ScreenPainter& screen, const Scene& scene, const SceneStatement& view, int top)
{
    const int per = view.number("per", 6);
    const bool turned = view.flag("landscape");
    const QRect page = turned ? turnedPage(kHandoutPage) : kHandoutPage;
    paperOnView(screen, page, top);
    QPainter& painter = screen.painter();
    painter.save();
    painter.setClipRect(QRect(0, top, kFrameScreenWidth, kStatusBarTop - top), Qt::IntersectClip);
    painter.save();
    painter.setClipRect(page, Qt::IntersectClip);
    paintSlide(&screen, painter, handoutPageScene(scene), kSlideCanvas);
    painter.restore();
    const QRect within(page.left() + page.width() / 10, page.top() + page.height() * 3 / 25, page.width() * 4 / 5,
                       page.height() * 37 / 50);
    for (const QRect& slide : handoutPlaces(within, per, view.flag("upright"), turned)) {
        dashedFrame(painter, slide);
        screen.drawn(slide, "a slide's place on the handout");
    }
    const char* const corners[4] { "页眉", "日期", "页脚", "‹#›" };
    for (int k = 0; k < 4; ++k) {
        const QRect corner = pageCorner(page, k);
        if (corner.top() < top)
            continue;  // scrolled above the view
        dashedFrame(painter, corner);
        // A placeholder that holds words of the scene's, or a box typing into it, shows no prompt.
        static const char* const kNames[4] { "#header", "#date", "#footer", "#number" };
        const bool taken = std::any_of(scene.slide.begin(), scene.slide.end(), [&](const SceneStatement& s) {
            return s.name.size() > s.kind.size() && s.name.substr(s.kind.size()) == kNames[k];
        });
        if (!taken && !screen.promptGivesWay(corner))
            screen.text(corner.adjusted(4, 0, -4, 0), QString::fromUtf8(corners[k]), 12,
                        k % 2 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter, kPrompt);
        screen.drawn(corner, "the handout's placeholder");
    }
    painter.restore();
}

// A notes page: the slide's picture in its upper half and the notes box below it ("view notes"), or the
// notes master's page, whose placeholders the scene's own objects stand on ("view page" under the notes
// master's ribbon).
void drawNotesPage(ScreenPainter& screen, const Scene& scene, const SceneStatement& view, int top, bool master)
{
    paperOnView(screen, kNotesPage, top);
    QPainter& painter = screen.painter();
    painter.save();
    painter.setClipRect(QRect(0, top, kFrameScreenWidth, kStatusBarTop - top), Qt::IntersectClip);
    if (master) {
        // The master's objects in their places on the page, cut to it.
        painter.setClipRect(kNotesPage, Qt::IntersectClip);
        paintSlide(&screen, painter, scene, kSlideCanvas);
        painter.restore();
        return;
    }
    const QRect image = notesPagePart(NotesPagePart::Image);
    painter.setPen(QColor(150, 150, 150));
    painter.drawRect(drawSlideThumbnail(painter, scene, image));
    screen.drawn(image, "the slide on the notes page");
    const QRect notes = notesPagePart(NotesPagePart::Body);
    dashedFrame(painter, notes);
    // The notes, or the box's prompt in the notes master's look ("view notes font= ink= px="), set where a
    // box for typing them lays its words.
    const SceneStatement* typed = find(scene, "notes");
    const bool prompt = !typed || typed->words.empty() || typed->flag("dim");
    const TextLook look = textLookOf(view, 14, kPrompt);
    const QRect words = notes.adjusted(kNotesWordsInset, 4, -6, -4);
    if (!prompt)
        screen.text(words, qtext(typed->words.front()), 14, Qt::AlignLeft | Qt::AlignTop, kSlideInk);
    else if (!screen.promptGivesWay(notes))
        screen.paragraph(words, shownWords(look, QString::fromUtf8("单击此处添加文本")), fontOf(look, look.pixels), look.ink,
                         Qt::AlignLeft | Qt::AlignTop);
    screen.drawn(notes, "the notes");
    painter.restore();
}

// The print preview's page ("view page print", or "view page handouts=N"): the paper on the preview's
// backdrop, landscape for slides and upright for handouts unless "landscape" turns it; on it the current slide
// within the paper's margins ("fit": filling the paper, as scaling to the paper prints it) or the deck's
// slides N a page, each as its thumbnail shows it, framed, in the handout's places, with what the handout's
// header and footer put on the page ("scope=page") at its own size; "gray": the page printed in grey scale.
void drawPrintedPage(ScreenPainter& screen, const Scene& scene, const SceneStatement& view, const QRect& area)
{
    Scene page, deck;
    for (const SceneStatement& s : scene.slide)
        (s.option("scope") == "page" ? page : deck).slide.push_back(s);
    const int per = view.number("handouts", 0);
    const bool landscape = per == 0 || view.flag("landscape");
    const int height = area.height() - 28;
    QRect paper(0, 0, landscape ? height * 297 / 210 : height * 210 / 297, height);
    paper.moveCenter(area.center());
    QPainter& painter = screen.painter();
    painter.fillRect(paper.translated(4, 4), QColor(150, 158, 170));
    painter.fillRect(paper, Qt::white);
    const SceneStatement* slides = find(deck, "slides");
    if (per == 0) {
        const int margin = view.flag("fit") ? paper.height() / 40 : paper.height() / 12;
        const QRect slide = drawSlideThumbnail(painter, slideOf(deck, slides, slides ? slides->number("current", 1) - 1 : 0),
                                               paper.adjusted(margin, margin, -margin, -margin));
        screen.drawn(slide, "the slide on the printed page");
    } else {
        const int count = slides ? std::max(1, slides->number("count", int(slides->words.size()))) : 3;
        const QRect within = paper.adjusted(paper.width() / 10, paper.height() / 9, -paper.width() / 10, -paper.height() / 9);
        const std::vector<QRect> places = handoutPlaces(within, per, false, landscape);
        for (int k = 0; k < std::min(count, int(places.size())); ++k) {
            painter.setPen(QColor(128, 128, 128));
            painter.drawRect(drawSlideThumbnail(painter, slideOf(deck, slides, k), places[std::size_t(k)]));
            screen.drawn(places[std::size_t(k)], "slide " + std::to_string(k + 1) + " on the handout");
        }
        for (const SceneStatement& s : page.slide)
            if (s.point && !s.words.empty()) {
                const int px = s.number("px", 12);
                const QString words = qtext(s.words.front());
                const QRect r(QPoint(s.point->x, s.point->y),
                              QSize(QFontMetrics(ScreenPainter::fontOf(px)).horizontalAdvance(words) + 2, px + 6));
                screen.text(r, words, px, Qt::AlignLeft | Qt::AlignVCenter, kSlideInk);
                screen.drawn(r, "the handout page's " + s.name.substr(s.name.find('#') + 1));
            }
    }
    if (view.flag("gray"))
        if (auto* image = dynamic_cast<QImage*>(painter.device()))
            painter.drawImage(paper.topLeft(), platform::logicalCopy(*image, paper).convertToFormat(QImage::Format_Grayscale8));
    painter.setPen(QColor(120, 120, 120));
    painter.drawRect(paper.adjusted(0, 0, -1, -1));
    screen.drawn(paper, "the printed page", true);
}

// The outline in the slide pane's place, its 大纲 tab shown: the slide's number and icon with its title beside
// them and each paragraph of its text below, as typed so far.
void drawOutlinePane(ScreenPainter& screen, const Scene& scene, int top)
{
    QPainter& painter = screen.painter();
    const QRect whole(0, top, std::max(slidePaneWidth(scene), kSlidePaneWidth), kStatusBarTop - top);
    painter.fillRect(whole, Qt::white);
    drawPaneTabs(screen, whole, true);
    const QRect pane = whole.adjusted(0, kPaneTabsHeight, 0, 0);
    const int row = pane.top() + 3;
    screen.text(QRect(2, row, 12, 18), "1", 12, Qt::AlignCenter, kSlideInk);
    painter.save();
    painter.setPen(QColor(120, 130, 150));
    painter.setBrush(Qt::white);
    painter.drawRect(QRect(15, row + 4, 13, 10));
    painter.restore();
    screen.drawn(QRect(2, row, 28, 18), "the slide's number in the outline");
    int y = row;
    if (const SceneStatement* title = placeholderWords(scene, "title")) {
        screen.text(QRect(31, y, pane.width() - 35, 18), qtext(title->words.front()), 12, Qt::AlignLeft | Qt::AlignVCenter, kSlideInk, true);
        screen.drawn(QRect(31, y, pane.width() - 35, 18), "the slide's title in the outline");
    }
    y += 20;
    if (const SceneStatement* body = placeholderWords(scene, "body"))
        for (const std::string& paragraph : body->words) {
            screen.text(QRect(43, y, pane.width() - 47, 18), qtext(paragraph), 12, Qt::AlignLeft | Qt::AlignVCenter, kSlideInk);
            y += 20;
        }
    screen.drawn(pane, "the outline pane", true);
}

// What a placeholder of a master view's thumbnail prompts for, written small in it as the program writes it;
// too small to write in (a footer's) or prompting with a picture, nothing.
enum class Prompt { Title, Subtitle, Text, Nothing };

void promptWords(QPainter& painter, const QRect& box, Prompt prompt)
{
    static const QString kTitle = QStringLiteral("单击此处编辑母版标题样式");
    static const QString kSubtitle = QStringLiteral("单击此处编辑母版副标题样式");
    static const QString kLevels[] {QStringLiteral("• 单击此处编辑母版文本样式"), QStringLiteral("– 第二级"),
                                    QStringLiteral("• 第三级")};
    if (prompt == Prompt::Nothing || box.height() < 5)
        return;
    painter.save();
    painter.setPen(QColor(60, 60, 60));
    const auto fitted = [&](const QString& words, int pixels, int room) {
        QFont font = ScreenPainter::fontOf(pixels);
        while (pixels > 3 && QFontMetrics(font).horizontalAdvance(words) > room)
            font = ScreenPainter::fontOf(--pixels);
        painter.setFont(font);
        return pixels;
    };
    if (prompt == Prompt::Text) {
        const int pixels = fitted(kLevels[0], std::max(3, box.height() / 6), box.width() - 4);
        for (int level = 0; level < 3 && (level + 1) * (pixels + 2) < box.height(); ++level)
            painter.drawText(QRect(box.left() + 2 + level * pixels, box.top() + 2 + level * (pixels + 2), box.width(), pixels + 2),
                             Qt::AlignLeft | Qt::AlignTop, kLevels[level]);
    } else {
        const QString& words = prompt == Prompt::Title ? kTitle : kSubtitle;
        fitted(words, std::max(3, box.height() * (prompt == Prompt::Title ? 45 : 35) / 100), box.width() - 4);
        painter.drawText(box, Qt::AlignCenter, words);
    }
    painter.restore();
}

// A layout's placeholders as its thumbnail in the master view's pane shows them, by the layout's name, each
// a dashed frame round what it prompts for, the date, footer and number along the foot: no two layouts alike,
// as the layout gallery draws them.
void drawLayoutPlaces(QPainter& painter, const QRect& r, const std::string& layout)
{
    const auto part = [&](double l, double t, double w, double h, Prompt prompt) {
        const QRect box(r.left() + int(r.width() * l), r.top() + int(r.height() * t), int(r.width() * w), int(r.height() * h));
        dashedFrame(painter, box);
        promptWords(painter, box, prompt);
    };
    if (layout == "标题幻灯片") {
        part(0.12, 0.30, 0.76, 0.22, Prompt::Title);
        part(0.22, 0.58, 0.56, 0.16, Prompt::Subtitle);
    } else if (layout == "节标题") {
        part(0.10, 0.34, 0.80, 0.26, Prompt::Title);
        part(0.10, 0.64, 0.80, 0.14, Prompt::Subtitle);
    } else if (layout == "两栏内容") {
        part(0.08, 0.08, 0.84, 0.20, Prompt::Title);
        part(0.08, 0.34, 0.40, 0.52, Prompt::Text);
        part(0.52, 0.34, 0.40, 0.52, Prompt::Text);
    } else if (layout == "比较") {
        part(0.08, 0.08, 0.84, 0.18, Prompt::Title);
        part(0.08, 0.30, 0.40, 0.12, Prompt::Subtitle);
        part(0.52, 0.30, 0.40, 0.12, Prompt::Subtitle);
        part(0.08, 0.46, 0.40, 0.40, Prompt::Text);
        part(0.52, 0.46, 0.40, 0.40, Prompt::Text);
    } else if (layout == "仅标题") {
        part(0.08, 0.08, 0.84, 0.20, Prompt::Title);
    } else if (layout == "内容与标题" || layout == "图片与标题") {
        const bool picture = layout == "图片与标题";
        part(picture ? 0.22 : 0.06, picture ? 0.06 : 0.08, picture ? 0.56 : 0.32, picture ? 0.52 : 0.16,
             picture ? Prompt::Nothing : Prompt::Title);
        part(picture ? 0.22 : 0.06, picture ? 0.62 : 0.28, picture ? 0.56 : 0.32, picture ? 0.12 : 0.56,
             picture ? Prompt::Title : Prompt::Text);
        part(picture ? 0.22 : 0.42, picture ? 0.76 : 0.08, picture ? 0.56 : 0.52, picture ? 0.10 : 0.78,
             picture ? Prompt::Subtitle : Prompt::Text);
    } else if (layout == "标题和竖排文字" || layout == "垂直排列标题与文本") {
        // Its text runs down the placeholder in columns, read from the right.
        const bool titleBeside = layout == "垂直排列标题与文本";
        const QRect body(r.left() + int(r.width() * 0.08), r.top() + int(r.height() * (titleBeside ? 0.08 : 0.34)),
                         int(r.width() * (titleBeside ? 0.62 : 0.84)), int(r.height() * (titleBeside ? 0.78 : 0.52)));
        if (titleBeside)
            part(0.74, 0.08, 0.18, 0.78, Prompt::Nothing);
        else
            part(0.08, 0.08, 0.84, 0.20, Prompt::Title);
        dashedFrame(painter, body);
        for (int column = 1; column <= 3; ++column)
            painter.fillRect(QRect(body.right() - column * 7, body.top() + 4, 2, body.height() * 2 / 3), QColor(120, 120, 120));
    } else if (layout != "空白") {
        part(0.08, 0.08, 0.84, 0.22, Prompt::Title);
        part(0.08, 0.36, 0.84, 0.50, Prompt::Text);
    }
    part(0.06, 0.88, 0.22, 0.06, Prompt::Nothing);
    part(0.35, 0.88, 0.30, 0.06, Prompt::Nothing);
    part(0.72, 0.88, 0.22, 0.06, Prompt::Nothing);
}

namespace {

// What a slide master gives each of its layouts: its theme, background and slide shape, and the pictures and
// shapes standing on it (a logo), without its placeholders, which each layout places its own way.
Scene masterLookOf(const Scene& scene)
{
    static const std::array kGiven {"theme", "background", "slidesize", "picture", "clipart", "shape", "wordart"};
    Scene look;
    for (const SceneStatement& s : scene.slide)
        if (std::find(kGiven.begin(), kGiven.end(), s.kind) != kGiven.end()) {
            look.slide.push_back(s);
            dropSelectionMarks(look.slide.back());
        }
    SceneStatement layout;
    layout.kind = layout.name = "layout";
    layout.words = {"blank"};
    look.slide.push_back(layout);
    return look;
}

}  // namespace

// The master view's pane: each slide master, then its layouts indented under it, each drawn with its own
// placeholders; "slides" names them (scrolled to "first", "current" selected), else the master and three.
// The thumbnails keep their places whatever the ribbon's height; the pane shows below the ribbon's foot, the
// first thumbnail shortened to stand whole below it.
void drawMasterPane(ScreenPainter& screen, const Scene& scene, int top)
{
    QPainter& painter = screen.painter();
    const QRect laid(0, 150, 180, 416);
    const QRect pane = laid.adjusted(0, std::max(0, top - laid.top()), 0, 0);
    painter.fillRect(pane, QColor(226, 230, 236));
    const SceneStatement* slides = find(scene, "slides");
    const bool named = slides && !slides->words.empty();
    const int count = named ? int(slides->words.size()) : 4;
    const int first = named ? std::clamp(slides->number("first", 1), 1, count) : 1;
    const int pitch = named ? slides->number("pitch", 92) : 92;
    const int high = named ? slides->number("height", 84) : 84;
    for (int k = first - 1, row = 0; k < count; ++k, ++row) {
        // A renamed layout ("母版样式=标题幻灯片") keeps the placeholders of the layout it was.
        std::string layout = named ? slides->words[std::size_t(k)] : std::string();
        std::string name = layout;
        if (const std::size_t equals = layout.find('='); equals != std::string::npos) {
            layout.erase(0, equals + 1);
            name.erase(equals);
        }
        const bool master = named ? layout == "幻灯片母版" : k == 0;
        QRect thumbnail(master ? 14 : 34, laid.top() + 10 + pitch * row, master ? 150 : 120,
                        master ? std::min(high, 84) : std::min(high, 72));
        // A taller ribbon would cut the first thumbnail's top: it starts below the ribbon's foot instead, its
        // foot where it was, so that it shows whole (the pane scrolled down too).
        if (row == 0 && thumbnail.top() < pane.top() + 6)
            thumbnail.setTop(pane.top() + 6);
        if (thumbnail.top() > pane.bottom() - 16)
            break;
        painter.save();
        painter.setClipRect(pane);
        // The one being edited shows what the canvas shows; the others the master's look under their own
        // placeholders.
        const bool current = named ? k + 1 == slides->number("current", 0) : k == 0;
        const QRect miniature = drawSlideThumbnail(painter, current ? scene : masterLookOf(scene), thumbnail);
        painter.setPen(QColor(150, 150, 150));
        painter.drawRect(miniature);
        if (!current)
            drawLayoutPlaces(painter, miniature, layout);
        if (current)
            selectionFrame(painter, miniature);
        painter.restore();
        // The program names each thumbnail on hover by its layout's name (the master's, "幻灯片母版").
        if (named)
            screen.named(thumbnail.intersected(pane), "a master thumbnail", name);
        else
            screen.drawn(thumbnail.intersected(pane), "a master thumbnail");
    }
    // A pane scrolled down shows its scroll bar, as the slide pane does.
    if (first > 1)
        drawPaneScrollBar(screen, QRect(pane.right() - 13, pane.top(), 14, pane.height()), count * pitch, pane.height(),
                          (first - 1) * pitch, "the master pane's scroll bar");
}

namespace {

// The sorter's scroll bar at the view's right: its rows of cells one under the other, the view showing them
// from its top.
void drawSorterScrollBar(ScreenPainter& screen, const Scene& scene, const SceneStatement& view, const QRect& area)
{
    const SceneStatement* slides = find(scene, "slides");
    const int count = slides ? std::max(1, slides->number("count", int(slides->words.size()))) : 3;
    const SorterGrid grid = sorterGridOf(view);
    const int rows = (count + grid.cols - 1) / grid.cols;
    const QRect bar(area.right() + 1 - kViewScrollWidth, area.top(), kViewScrollWidth, area.height());
    drawPaneScrollBar(screen, bar, std::max(area.height(), grid.top - area.top() + rows * grid.dy), area.height(), 0,
                      "the view's scroll bar");
}

// A master's page as its own ribbon shows it: the slide master's canvas alone, the view's scroll bar beside it.
void drawMasterPage(ScreenPainter& screen, const Scene& scene, const QRect& area)
{
    QPainter& painter = screen.painter();
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    drawSlide(screen, scene, kSlideCanvas, area);
    painter.restore();
    const QRect bar(area.right() + 1 - kViewScrollWidth, area.top(), kViewScrollWidth, area.height());
    drawPaneScrollBar(screen, bar, kSlideCanvas.height() + 16, area.height(), area.top() - kSlideCanvas.top() + 8,
                      "the view's scroll bar");
}

}  // namespace

bool drawOtherView(ScreenPainter& screen, const Scene& scene, int top)
{
    const SceneStatement* view = find(scene, "view");
    const std::string name = view ? view->words.front() : "normal";
    if (name == "normal")
        return false;
    QPainter& painter = screen.painter();
    const QRect area(0, top, 1024, kStatusBarTop - top);
    painter.fillRect(area, QColor(222, 228, 236));
    if (name == "sorter") {
        drawSorter(screen, scene, *view, area);
        drawSorterScrollBar(screen, scene, *view, area);
        return true;
    }
    if (name == "master") {
        drawMasterPane(screen, scene, top);
        drawSlideView(screen, scene, top);
        return true;
    }
    if (name == "handout") {
        drawHandoutView(screen, scene, *view, top);
        return true;
    }
    if (name == "notes") {
        drawNotesPage(screen, scene, *view, top, false);
        return true;
    }
    if (name == "page") {
        if (view->flag("print") || view->number("handouts", 0) > 0)
            drawPrintedPage(screen, scene, *view, area);
        else if (const SceneStatement* ribbon = find(scene, "ribbon"); ribbon && !ribbon->words.empty() && ribbon->words.front() == "notesmaster")
            drawNotesPage(screen, scene, *view, top, true);
        else
            drawMasterPage(screen, scene, area);
        return true;
    }
    if (name == "outline") {
        drawOutlinePane(screen, scene, top);
        drawSlideView(screen, scene, top);
        return true;
    }
    if (name == "closed") {
        screen.drawn(area, "the program window without a presentation", true);
        return true;  // no presentation open: the window's empty face
    }
    screen.problem("no view \"" + name + "\"");
    return false;
}

}  // namespace coursegen
