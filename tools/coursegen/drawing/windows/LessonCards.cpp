/*
 * Draws the still pictures and marks of a lesson film: full cards, caption bands, and the rings,
 * frames, tags, key caps and enlarged views laid over a frame. The texts of a LessonPlan pass
 * through lessonCard or captionBand, which try smaller letters until the words fit and give
 * std::nullopt when even the smallest do not. unfitWords runs the same functions just to name the
 * texts that fail. Tags and enlarged views take two steps: groupTagPlace or insetPlace chooses a
 * box in film coordinates, then frameGroup or enlargeTarget draws in it.
 */
#include "LessonCards.h"

#include "GuiForDrawing.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

#include <memory>

namespace coursegen {

namespace {

const QColor kFilmBlue {16, 84, 157};
const QColor kFilmLightBlue {24, 100, 180};
const QColor kPaleBlue {200, 222, 250};
const QColor kMarkRed {230, 40, 40};
const QColor kGroupOrange {255, 150, 20};

constexpr int kCardMargin = 110;
constexpr int kBandMargin = 40;

QFont filmFont(int pixels, bool bold = false)
{
    QFont f(kFontFamily);
    f.setPixelSize(pixels);
    f.setBold(bold);
    return f;
}

// Words set in lines `width` wide, broken between words or, where a word is wider than a line, within it.
class SetWords {
public:
    // Lays the words out once, so that their height is known before anything is drawn; the fitting
    // loops rely on this. A quarter of the font's height goes between lines and is taken off after
    // the last: three lines of 40 with 10 between end at y 150 and give a height of 140.
    SetWords(const QString& text, const QFont& font, int width) : m_layout(text, font)
    {
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        m_layout.setTextOption(option);
        const int leading = QFontMetrics(font).height() / 4;
        m_layout.beginLayout();
        qreal y = 0;
        for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, y));
            y += line.height() + leading;
        }
        m_layout.endLayout();
        m_height = int(std::ceil(y - leading));
    }

    int height() const { return m_height; }
    void draw(QPainter& painter, QPoint at) const { m_layout.draw(&painter, at); }

private:
    QTextLayout m_layout;
    int m_height { 0 };
};

QImage blueCard()
{
    QImage image(kFilmWidth, kFilmHeight, QImage::Format_RGB32);
    QLinearGradient fill(0, 0, 0, kFilmHeight);
    fill.setColorAt(0, kFilmLightBlue);
    fill.setColorAt(1, kFilmBlue);
    QPainter(&image).fillRect(image.rect(), fill);
    return image;
}

struct BlockLook {
    int pixels;
    bool bold;
    QColor ink;
    int spaceAfter;
};

// Heading and title keep their size while the other kinds follow `body`, so shrinking the body is
// what wins room. At 44 a Body block leaves 44 * 2 / 3 = 29 after it and a Point 22.
BlockLook cardBlockLook(CardWords::Kind kind, int body)
{
    switch (kind) {
    case CardWords::Kind::Heading: return {36, false, kPaleBlue, 24};
    case CardWords::Kind::Title: return {60, true, Qt::white, 44};
    case CardWords::Kind::Body: return {body, false, Qt::white, body * 2 / 3};
    case CardWords::Kind::Point: return {body, false, Qt::white, body / 2};
    case CardWords::Kind::Note: return {body, true, kCaptionGold, body / 2};
    }
    return {body, false, Qt::white, 0};
}

}  // namespace

// The heading is centred in a strip 100 high; the name hangs from y 440 and wraps downwards, so a
// second line leaves the first where it is.
QImage lessonTitleCard(const QString& heading, const QString& name)
{
    QImage image = blueCard();
    QPainter p(&image);
    p.setPen(kPaleBlue);
    p.setFont(filmFont(60));
    p.drawText(QRect(80, 300, kFilmWidth - 160, 100), Qt::AlignCenter, heading);
    p.setPen(Qt::white);
    p.setFont(filmFont(88, true));
    p.drawText(QRect(80, 440, kFilmWidth - 160, 300), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, name);
    return image;
}

// Tries body sizes from 44 down to 32 in steps of 2 and draws at the first whose total height fits
// between margins of 90. std::nullopt means that even 32 was too tall; with no blocks the card is
// plain blue.
std::optional<QImage> lessonCard(const std::vector<CardWords>& blocks)
{
    constexpr int kWidth = kFilmWidth - 2 * kCardMargin;
    constexpr int kRoom = kFilmHeight - 2 * 90;
    // The body's words as large as the card holds them, never smaller than the caption's smallest.
    for (int body = 44; body >= 32; body -= 2) {
        std::vector<std::unique_ptr<SetWords>> set;
        int height = 0;
        for (const CardWords& block : blocks) {
            const BlockLook look = cardBlockLook(block.kind, body);
            const int indent = block.kind == CardWords::Kind::Point ? body + 12 : 0;
            // QTextLayout cannot be copied, so the vector holds pointers. A Point is set narrower
            // by the indent it is drawn with below (44 + 12 = 56 at the largest size), which keeps
            // its right edge on the card's margin.
            set.push_back(std::make_unique<SetWords>(block.text, filmFont(look.pixels, look.bold), kWidth - indent));
            height += set.back()->height() + look.spaceAfter;
        }
        if (height > kRoom)
            continue;
        QImage image = blueCard();
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        // Centred, then lifted by 40, but not above the margin of 90. Words that fill the whole
        // room start at 90 and end 90 above the card's foot.
        int y = std::max(90, (kFilmHeight - height) / 2 - 40);
        for (std::size_t k = 0; k < blocks.size(); ++k) {
            const BlockLook look = cardBlockLook(blocks[k].kind, body);
            p.setPen(look.ink);
            if (blocks[k].kind == CardWords::Kind::Point) {
                p.setBrush(kCaptionGold);
                p.setPen(Qt::NoPen);
                // The dot sits beside the point's first line: at body 44 its centre is 14.7 right
                // of the margin and 27.3 below y, its radius 7.3, well short of the words at 56.
                p.drawEllipse(QPointF(kCardMargin + body / 3.0, y + body * 0.62), body / 6.0, body / 6.0);
                // The dot needed no pen, but the words are drawn with the painter's pen, so it
                // must be set again.
                p.setPen(look.ink);
                set[k]->draw(p, QPoint(kCardMargin + body + 12, y));
            } else {
                set[k]->draw(p, QPoint(kCardMargin, y));
            }
            y += set[k]->height() + look.spaceAfter;
        }
        return image;
    }
    return std::nullopt;
}

// The line above stays at 28 pixels while the caption shrinks from 40 to 30 in steps of 2, until
// its foot keeps 12 clear of the band's end. std::nullopt means it did not fit at 30.
std::optional<QImage> captionBand(const QString& above, const QString& caption, const QColor& ink)
{
    constexpr int kWidth = kFilmWidth - 2 * kBandMargin;
    constexpr int kAboveTop = 14;
    for (int pixels = 40; pixels >= 30; pixels -= 2) {
        const SetWords top(above, filmFont(28), kWidth);
        const SetWords words(caption, filmFont(pixels, true), kWidth);
        // With no line above, the caption moves up to 14 in its place; under one 35 high it starts
        // at 14 + 35 + 12 = 61.
        const int captionTop = kAboveTop + (above.isEmpty() ? 0 : top.height() + 12);
        if (captionTop + words.height() > kFilmBandHeight - 12)
            continue;
        QImage band(kFilmWidth, kFilmBandHeight, QImage::Format_RGB32);
        band.fill(kFilmBlue);
        QPainter p(&band);
        p.fillRect(QRect(0, 0, kFilmWidth, 6), kFilmLightBlue);
        p.setPen(kPaleBlue);
        top.draw(p, QPoint(kBandMargin, kAboveTop));
        p.setPen(ink);
        words.draw(p, QPoint(kBandMargin, captionTop));
        return band;
    }
    return std::nullopt;
}

namespace {

QString utf8Text(const std::string& text)
{
    return QString::fromStdString(text);
}

// Compares whole strings, as a Chinese stop is several bytes in UTF-8. Semicolons and colons count
// as stops too, and an empty sentence becomes a bare 。.
std::string sentenceWithStop(const std::string& sentence)
{
    for (const char* stop : {"。", "！", "？", "；", "：", "."})
        if (sentence.ends_with(stop))
            return sentence;
    return sentence + "。";
}

// The heading and the name of a title ("第1章第4讲", "幻灯片的编辑与视图").
std::pair<QString, QString> lessonTitleHalves(const std::string& title)
{
    // Cuts at the first space, so later ones stay in the name. A title without a space is all
    // name, with an empty heading.
    const std::size_t space = title.find(' ');
    if (space == std::string::npos)
        return {QString(), utf8Text(title)};
    return {utf8Text(title.substr(0, space)), utf8Text(title.substr(space + 1))};
}

}  // namespace

std::string practiseLine(const std::vector<std::string>& numbers)
{
    std::string line = "练习：";
    for (std::size_t k = 0; k < numbers.size(); ++k)
        line += (k ? "、" : "") + numbers[k];
    return line;
}

QImage titleCardOf(const LessonPlan& plan)
{
    const auto [heading, name] = lessonTitleHalves(plan.title);
    return lessonTitleCard(heading, name);
}

std::optional<QImage> openingCardOf(const LessonPlan& plan)
{
    std::vector<CardWords> blocks {{CardWords::Kind::Heading, utf8Text(plan.title)}, {CardWords::Kind::Title, QString::fromUtf8("这一讲学什么")}};
    for (const std::string& paragraph : plan.about)
        blocks.push_back({CardWords::Kind::Body, utf8Text(paragraph)});
    return lessonCard(blocks);
}

// `way` is an index from 0 into plan.ways, not a question number; at() throws std::out_of_range
// past the end.
std::optional<QImage> wayCardOf(const LessonPlan& plan, std::size_t way)
{
    const LessonPlan::Way& shown = plan.ways.at(way);
    return lessonCard({{CardWords::Kind::Heading, utf8Text(plan.title)},
                       {CardWords::Kind::Title, utf8Text(shown.name)},
                       {CardWords::Kind::Body, utf8Text(sentenceWithStop(shown.why))},
                       {CardWords::Kind::Note, QString::fromUtf8("本题要求：") + utf8Text(shown.requirement)}});
}

std::optional<QImage> summaryCardOf(const LessonPlan& plan)
{
    std::vector<CardWords> blocks {{CardWords::Kind::Heading, utf8Text(plan.title)}, {CardWords::Kind::Title, QString::fromUtf8("本讲小结")}};
    for (const std::string& line : plan.remember)
        blocks.push_back({CardWords::Kind::Point, utf8Text(sentenceWithStop(line))});
    blocks.push_back({CardWords::Kind::Note, utf8Text(practiseLine(plan.practise))});
    return lessonCard(blocks);
}

// The sentences are joined without spaces, so the stop given to each is what parts them.
std::optional<QImage> whereBand(const LessonPlan::Where& where)
{
    std::string caption;
    for (const std::string& sentence : where.caption)
        caption += sentenceWithStop(sentence);
    return captionBand(QString::fromUtf8("在哪里"), utf8Text(caption), kCaptionGold);
}

// Frames count from 1, so frame 1 shows captions[0]; Intro and Finished do not look at `frame`. A
// Step whose frame is out of range, or whose caption is empty, shows the fixed words that ask the
// learner to watch.
std::optional<QImage> wayBand(const LessonPlan::Way& way, WayPhase phase, int frame)
{
    switch (phase) {
    case WayPhase::Intro: return captionBand(utf8Text(way.name), QString::fromUtf8("本题要求：") + utf8Text(way.requirement), kCaptionWhite);
    case WayPhase::Finished:
        return captionBand(utf8Text(way.name), QString::fromUtf8("完成：") + utf8Text(way.requirement), kCaptionWhite);
    case WayPhase::Step: break;
    }
    const bool known = frame >= 1 && std::size_t(frame) <= way.captions.size() && !way.captions[std::size_t(frame - 1)].empty();
    return captionBand(utf8Text(way.name), known ? utf8Text(way.captions[std::size_t(frame - 1)]) : QString::fromUtf8("请看演示。"), kCaptionGold);
}

// Runs the very functions that make the cards and bands and drops their pictures, so a changed
// font or margin is judged without a second set of rules. An empty result means that all the texts
// tried here fit.
std::vector<std::string> unfitWords(const LessonPlan& plan)
{
    std::vector<std::string> unfit;
    const auto check = [&](const std::optional<QImage>& drawn, const std::string& what) {
        if (!drawn)
            unfit.push_back(plan.file + ": the words of " + what + " do not fit whole");
    };
    check(openingCardOf(plan), "the opening card");
    for (const LessonPlan::Where& where : plan.wheres)
        check(whereBand(where), "where " + std::to_string(where.question) + "'s caption");
    for (std::size_t k = 0; k < plan.ways.size(); ++k) {
        const LessonPlan::Way& way = plan.ways[k];
        const std::string name = "way " + std::to_string(way.question);
        check(wayCardOf(plan, k), name + "'s card");
        check(wayBand(way, WayPhase::Intro), name + "'s requirement");
        check(wayBand(way, WayPhase::Finished), name + "'s result");
        for (std::size_t frame = 1; frame <= way.captions.size(); ++frame)
            if (!way.captions[frame - 1].empty())
                check(wayBand(way, WayPhase::Step, int(frame)), name + "'s step " + std::to_string(frame));
    }
    check(summaryCardOf(plan), "the summary card");
    return unfit;
}

// The tip is at (2, 2), not in the corner, which leaves room for the outline reaching 1.2 beyond
// the path. Code that places this picture must take (2, 2) off the point aimed at, as
// enlargeTarget does.
QImage filmPointer()
{
    QImage image(32, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    arrow.moveTo(2, 2);
    arrow.lineTo(2, 36);
    arrow.lineTo(11, 28);
    arrow.lineTo(17, 42);
    arrow.lineTo(22, 40);
    arrow.lineTo(16, 26);
    arrow.lineTo(27, 26);
    arrow.closeSubpath();
    p.setPen(QPen(Qt::black, 2.4));
    p.setBrush(Qt::white);
    p.drawPath(arrow);
    return image;
}

// Both axes use the ratio of the widths, so shapes keep their proportions. The division drops the
// remainder: at a ratio of 3 to 2, 101 becomes 151.
QPoint onFilm(CPoint framePoint)
{
    return QPoint(framePoint.x * kFilmWidth / kFrameScreenWidth, framePoint.y * kFilmWidth / kFrameScreenWidth);
}

// CRect's right and bottom lie one past the rectangle, while a QRect built from two corners
// includes the second, hence the 1 taken off: at equal scale 10 to 30 becomes 10 to 29, still 20
// wide.
QRect onFilm(const CRect& frameRect)
{
    const QPoint topLeft = onFilm(CPoint(frameRect.left, frameRect.top));
    const QPoint bottomRight = onFilm(CPoint(frameRect.right, frameRect.bottom));
    return QRect(topLeft, bottomRight - QPoint(1, 1));
}

void circleTarget(QPainter& painter, const QRect& target)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    const QRectF ring = QRectF(target).adjusted(-12, -10, 12, 10);
    painter.setPen(QPen(QColor(255, 255, 255, 200), 9));
    painter.drawEllipse(ring);
    painter.setPen(QPen(kMarkRed, 5));
    painter.drawEllipse(ring);
    painter.restore();
}

namespace {

QString groupLabel(const QString& name)
{
    return QString::fromUtf8("“%1”组").arg(name);
}

// Shared by groupTagPlace, which measures the label, and frameGroup, which draws it; with
// different fonts the words would not match their tag.
QFont groupTagFont()
{
    return filmFont(30, true);
}

// How much of `places` a box at `box` covers; the screen's edge counts as covered.
long long coveredBy(const QRect& box, const std::vector<QRect>& places)
{
    // An overlap of 10 by 5 adds 51: the extra 1 for each place touched makes covering two places
    // slightly worse than covering one to the same extent.
    long long covered = 0;
    for (const QRect& place : places) {
        const QRect both = box.intersected(place);
        if (!both.isEmpty())
            covered += 1 + (long long)both.width() * both.height();
    }
    return covered;
}

// Where a mark's box may stand: the film's screen less the frame drawn round an enlarged view, so that the
// film, which draws its marks on the screen alone, never cuts one.
QRect markRoom()
{
    // The 8 is the reach of enlargeTarget's frame: drawn 4 outside the box with a pen 8 wide, it
    // ends 8 beyond it.
    return QRect(8, 8, kFilmWidth - 16, kFilmScreenHeight - 16);
}

// The first of `candidates` that lies on the film's screen clear of `keep`, and of `rather` where one is;
// else the one that covers least of `keep`, then of `rather`.
QRect clearestPlace(const std::vector<QRect>& candidates, const std::vector<QRect>& keep, const std::vector<QRect>& rather)
{
    const QRect screen = markRoom();
    QRect best;
    std::pair<long long, long long> least {-1, -1};
    for (QRect box : candidates) {
        // Candidates may lie off the screen and are pushed back in before they are judged. right()
        // is the last column inside, hence the + 1; the inner std::max keeps the bounds in order
        // for a box wider than the room, which then stands at its left edge.
        box.moveLeft(std::clamp(box.left(), screen.left(), std::max(screen.left(), screen.right() - box.width() + 1)));
        box.moveTop(std::clamp(box.top(), screen.top(), std::max(screen.top(), screen.bottom() - box.height() + 1)));
        const std::pair<long long, long long> cost {coveredBy(box, keep), coveredBy(box, rather)};
        // Pairs compare by their first member first, so one pixel over `keep` outweighs any amount
        // of `rather`. A negative first value means nothing is chosen yet, and on a tie the
        // earlier candidate stays.
        if (least.first < 0 || cost < least) {
            least = cost;
            best = box;
        }
        if (cost == std::pair<long long, long long> {0, 0})
            break;
    }
    return best;
}

// What an inset or tag keeps between itself and what it must leave in view: more than its drawn frame.
constexpr int kMarkMargin = 10;

// The enlarged view's size: the target with enough round it to see what it belongs to (the words beside a
// box, the neighbouring cells), at two and a half times.
constexpr double kInsetScale = 2.5;
// A target 100 by 20 takes in 280 by 100, which at 2.5 times gives a view of 700 by 250. Near the
// screen's edge the source is cut and the view shrinks with it.
QRect insetSource(const QRect& target)
{
    return target.adjusted(-90, -40, 90, 40).intersected(QRect(0, 0, kFilmWidth, kFilmScreenHeight));
}

// The enlarged view's box: less than kInsetScale where a long target (a file name's box across the dialog, a
// scroll bar down the list) would not fit the screen so enlarged.
QSize insetSize(const QRect& target)
{
    const QSize source = insetSource(target).size();
    const QRect room = markRoom();
    // One scale serves both directions, so the view is not distorted. std::max(1, ...) avoids
    // dividing by zero when the target lies off the screen and its source is empty.
    const double scale = std::min({kInsetScale, double(room.width()) / std::max(1, source.width()),
                                   double(room.height()) / std::max(1, source.height())});
    return QSize(qRound(source.width() * scale), qRound(source.height() * scale));
}

}  // namespace

// Offers twelve places in order of preference and leaves the choice to clearestPlace. The last
// four are meant to be clamped: a box put at (kFilmWidth, kFilmScreenHeight) ends up in the bottom
// right corner.
QRect insetPlace(const QRect& target, const std::vector<QRect>& keep, const std::vector<QRect>& rather)
{
    const QSize size = insetSize(target);
    const int w = size.width();
    const int h = size.height();
    const int cx = target.center().x() - w / 2;
    const int cy = target.center().y() - h / 2;
    // Below and to the right first, as the eye follows the pointer; then round the target; then the screen's
    // corners, which lie farthest from where the work goes on.
    const std::vector<QRect> candidates {
        {target.right() + 60, target.bottom() + 40, w, h},      {target.left() - 60 - w, target.bottom() + 40, w, h},
        {target.right() + 60, target.top() - 40 - h, w, h},     {target.left() - 60 - w, target.top() - 40 - h, w, h},
        {target.right() + 60, cy, w, h},                         {target.left() - 60 - w, cy, w, h},
        {cx, target.bottom() + 40, w, h},                        {cx, target.top() - 40 - h, w, h},
        {kFilmWidth, kFilmScreenHeight, w, h},                   {0, kFilmScreenHeight, w, h},
        {kFilmWidth, 0, w, h},                                   {0, 0, w, h},
    };
    // The box's frame is drawn round it: everything kept clear keeps a margin.
    std::vector<QRect> hard;
    for (const QRect& place : keep)
        hard.push_back(place.adjusted(-kMarkMargin, -kMarkMargin, kMarkMargin, kMarkMargin));
    // The target is added here because a clamped candidate can land on it. 16 and 14 are about the
    // reach of circleTarget's ring, pen included.
    hard.push_back(target.adjusted(-16 - kMarkMargin, -14 - kMarkMargin, 16 + kMarkMargin, 14 + kMarkMargin));  // and its ring
    return clearestPlace(candidates, hard, rather);
}

// The tag is the label's size plus 14 at either side and 6 above and below. The group joins what
// must stay in view, since a place pushed back onto the screen could fall over it. frameGroup
// needs the result for the same name, as it centres the label without measuring again.
QRect groupTagPlace(const QRect& group, const QString& name, const std::vector<QRect>& keep, const std::vector<QRect>& rather)
{
    const QFontMetrics metrics(groupTagFont());
    const int w = metrics.horizontalAdvance(groupLabel(name)) + 28;
    const int h = metrics.height() + 12;
    const int cx = group.center().x() - w / 2;
    // Under the group; else over the ribbon beside it, whose other groups are not what the step needs.
    const std::vector<QRect> candidates {
        {cx, group.bottom() + 10, w, h},
        {group.right() + 12, group.bottom() - h - 6, w, h},
        {group.left() - 12 - w, group.bottom() - h - 6, w, h},
        {group.right() + 12, group.top() + 6, w, h},
        {group.left() - 12 - w, group.top() + 6, w, h},
        {cx, group.top() - h - 10, w, h},
    };
    std::vector<QRect> hard;
    for (const QRect& place : keep)
        hard.push_back(place.adjusted(-kMarkMargin, -kMarkMargin, kMarkMargin, kMarkMargin));
    hard.push_back(group.adjusted(-2, -2, 2, 2));
    return clearestPlace(candidates, hard, rather);
}

void frameGroup(QPainter& painter, const QRect& group, const QString& name, const QRect& tag)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kGroupOrange, 5, Qt::DashLine));
    painter.drawRoundedRect(QRectF(group).adjusted(2, 2, -2, -2), 8, 8);
    const QFont font = groupTagFont();
    const QString label = groupLabel(name);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kGroupOrange);
    painter.drawRoundedRect(tag, 10, 10);
    painter.setPen(Qt::black);
    painter.setFont(font);
    painter.drawText(tag, Qt::AlignCenter, label);
    painter.restore();
}

void frameTab(QPainter& painter, const QRect& tab)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kGroupOrange, 5));
    // Drawn outside the tab, unlike a group's outline: at 4 and 3 out, a pen 5 wide stops 1.5 and
    // 0.5 short of the tab and leaves its words clear.
    painter.drawRoundedRect(QRectF(tab).adjusted(-4, -3, 4, 3), 8, 8);
    painter.restore();
}

// `box` should come from insetPlace for the same target: its shape then matches the source, and
// scaling without regard to proportions does not visibly stretch it.
void enlargeTarget(QPainter& painter, const QImage& screen, const QRect& target, QPoint tip, const QRect& box)
{
    const QRect around = insetSource(target).intersected(screen.rect());
    QImage seen = screen.copy(around);
    // Painted into the copy before scaling, so the pointer grows with the view and `screen` stays
    // as it was. With the tip at (500, 300) and the source starting at (410, 260), the picture
    // goes to (88, 38) and its tip to (90, 40).
    QPainter(&seen).drawImage(tip - around.topLeft() - QPoint(2, 2), filmPointer());
    const QImage enlarged = seen.scaled(box.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kMarkRed, 4));
    // Comes before the enlarged picture, which covers the line's inner end, so that it seems to
    // stop at the box's edge.
    painter.drawLine(target.center(), box.center());
    painter.drawImage(box.topLeft(), enlarged);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(Qt::white, 8));
    painter.drawRect(box.adjusted(-4, -4, 4, 4));
    painter.setPen(QPen(kMarkRed, 4));
    painter.drawRect(box.adjusted(-4, -4, 4, 4));
    painter.restore();
}

// The cap is sized to its words, with 28 at either side and 16 above and below, and its bottom
// right corner is fixed, so longer key names grow to the left.
void showKeys(QPainter& painter, const QString& keys)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont font = filmFont(44, true);
    const QFontMetrics metrics(font);
    QRect cap(0, 0, metrics.horizontalAdvance(keys) + 56, metrics.height() + 32);
    cap.moveBottomRight(QPoint(kFilmWidth - 40, kFilmScreenHeight - 80));
    painter.setPen(QPen(QColor(60, 60, 60), 3));
    painter.setBrush(QColor(250, 250, 250, 235));
    painter.drawRoundedRect(cap, 14, 14);
    painter.setPen(Qt::black);
    painter.setFont(font);
    painter.drawText(cap, Qt::AlignCenter, keys);
    painter.restore();
}

}  // namespace coursegen
