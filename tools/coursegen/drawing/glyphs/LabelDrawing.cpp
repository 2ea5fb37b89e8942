#include "LabelDrawing.h"

#include "CommandIcons.h"
#include "DrawingScale.h"
#include "GallerySamples.h"
#include "GuiForDrawing.h"
#include "OfficeIcons.h"
#include "PictureScale.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPolygonF>

#include <algorithm>
#include <limits>
#include <cstdint>
#include <map>
#include <optional>

namespace coursegen {

namespace {

constexpr int kNarrowestStretch = 85;  // letters narrowed no further: still read as themselves
constexpr int kLineGap = 1;
constexpr int kSmallestFace = 10;     // a face narrower or lower shows nothing
// Faces narrower than this show a command's icon alone, as the small buttons of a row do (bold, italic,
// alignment): they cannot hold a 16 px icon beside a name of two characters at 12 px.
constexpr int kIconButtonWidth = 44;

// Signs of controls every program draws alike.
const std::map<std::string, QString>& knownSigns()
{
    static const std::map<std::string, QString> signs {
        {"关闭", QString::fromUtf8("×")}, {"最小化", QString::fromUtf8("—")}, {"最大化", QString::fromUtf8("□")},
        {"还原", QString::fromUtf8("❐")}, {"帮助", "?"},
        // The quick access bar's customize button is the small arrow at its end, not a command's picture.
        {"自定义快速访问工具栏", QString::fromUtf8("▾")},
        // A recorder's buttons: the red dot that records, the square that stops.
        {"录制", QString::fromUtf8("●")}, {"停止", QString::fromUtf8("■")},
    };
    return signs;
}

// The colour a sign is drawn in: the recording dot is red wherever it stands, every other sign in the ink of
// its control's words.
QColor signInk(const std::string& label, const QColor& ink)
{
    return label == "录制" ? QColor(210, 40, 40) : ink;
}

QColor tintOf(const std::string& label)
{
    return QColor::fromHsv(int(hashOf(label) % 360), 120, 190);
}

// A piece of words no line breaks inside: a Chinese character with the punctuation that clings to it, or
// a Latin word.
struct Token {
    QString text;
    bool spaceBefore { false };
};

bool isWide(QChar c)
{
    return c.unicode() >= 0x2E80;
}

bool clingsToPrevious(QChar c)
{
    return QStringLiteral("，。、；：？！）》」』】%．,.;:!?)…").contains(c);
}

bool clingsToNext(QChar c)
{
    return QStringLiteral("（《「『【(“\"").contains(c);
}

// `wholeWords`: only a space parts two pieces, so a Chinese name stays whole.
std::vector<Token> tokensOf(const QString& text, bool splitCamelCase = false, bool wholeWords = false)
{
    std::vector<Token> tokens;
    bool space = false, joinNext = false;
    for (const QChar c : text) {
        if (c.isSpace()) {
            space = true;
            continue;
        }
        // A Latin word joined of capitalised words ("SmartArt") may break before its inner capital, as a narrow
        // button breaks it.
        const bool innerCapital = splitCamelCase && !tokens.empty() && !space && c.isUpper() &&
                                  tokens.back().text.back().isLower();
        const bool startsToken = tokens.empty() || space || innerCapital ||
                                 (!wholeWords && (isWide(c) || isWide(tokens.back().text.back())));
        if (startsToken && !joinNext && !(clingsToPrevious(c) && !tokens.empty() && !space))
            tokens.push_back({QString(c), space && !tokens.empty()});
        else
            tokens.back().text += c;
        joinNext = clingsToNext(c);
        space = false;
    }
    return tokens;
}

QString joined(const std::vector<Token>& tokens, std::size_t from, std::size_t to)
{
    QString line;
    for (std::size_t k = from; k < to; ++k)
        line += (k > from && tokens[k].spaceBefore ? QStringLiteral(" ") : QString()) + tokens[k].text;
    return line;
}

// The words broken into at most `most` lines no wider than `width`: two lines as even as can be, more filled
// line by line. Empty when they need more.
// `apart`: never on one line, however short (a tall button's marked name).
std::vector<QString> breakLines(const std::vector<Token>& tokens, const QFontMetrics& metrics, int width, int most,
                                bool apart = false)
{
    if (tokens.empty())
        return {};
    const QString all = joined(tokens, 0, tokens.size());
    if (metrics.horizontalAdvance(all) <= width && !(apart && tokens.size() > 1))
        return {all};
    if (most < 2)
        return {};
    std::optional<std::pair<int, std::size_t>> even;  // widest line, break
    for (std::size_t at = 1; at < tokens.size(); ++at) {
        const int widest = std::max(metrics.horizontalAdvance(joined(tokens, 0, at)),
                                    metrics.horizontalAdvance(joined(tokens, at, tokens.size())));
        if (widest <= width && (!even || widest < even->first))
            even = std::make_pair(widest, at);
    }
    if (even)
        return {joined(tokens, 0, even->second), joined(tokens, even->second, tokens.size())};
    std::vector<QString> lines;
    std::size_t start = 0;
    for (std::size_t k = 1; k <= tokens.size(); ++k) {
        if (k < tokens.size() && metrics.horizontalAdvance(joined(tokens, start, k + 1)) <= width)
            continue;
        const QString line = joined(tokens, start, k);
        if (metrics.horizontalAdvance(line) > width || int(lines.size()) == most)
            return {};
        lines.push_back(line);
        start = k;
    }
    return lines;
}

// The lines in the box: the ink of the whole block centred (or at the box's top or bottom), each line at the
// alignment's side.
TextSetting placed(const QRect& box, const QFont& font, const std::vector<QString>& lines, Qt::Alignment align, bool fits)
{
    TextSetting setting;
    setting.font = font;
    const QFontMetrics metrics(font);
    const int step = metrics.height() + kLineGap;
    int top = std::numeric_limits<int>::max(), bottom = std::numeric_limits<int>::min();
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const QRect ink = metrics.tightBoundingRect(lines[k]).translated(0, int(k) * step);
        top = std::min(top, ink.top());
        bottom = std::max(bottom, ink.bottom());
    }
    int baseline = box.top() + (box.height() - (bottom - top + 1)) / 2 - top;
    if (align & Qt::AlignTop)
        baseline = box.top() + 1 - top;
    else if (align & Qt::AlignBottom)
        baseline = box.bottom() - 1 - bottom;
    bool inside = true;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        // Placed by its ink, which may reach a pixel past the letters' advance on either side.
        const int advance = metrics.horizontalAdvance(lines[k]);
        const QRect tight = metrics.tightBoundingRect(lines[k]);
        const int left = std::min(0, tight.left()), right = std::max(advance - 1, tight.right());
        int x = box.left() + (box.width() - (right - left + 1)) / 2 - left;
        if (align & Qt::AlignLeft)
            x = box.left() - left;
        else if (align & Qt::AlignRight)
            x = box.right() - right;
        const QPoint at(x, baseline + int(k) * step);
        const QRect ink = tight.translated(at);
        inside = inside && advance <= box.width() && box.contains(ink);
        setting.lines.push_back({lines[k], at, ink});
    }
    setting.whole = fits && inside;
    return setting;
}

// A label's words set in the box as `breaks` lets its name break (see LineBreaks); `apart`: a marked name on two
// lines even where one would hold it.
TextSetting setLabel(const QRect& box, const Label& label, int maxPixels, Qt::Alignment align, int maxLines,
                     LineBreaks breaks, bool apart = false);

// The picture a face shows beside or above its words.
struct FaceArt {
    FacePlan::Art art { FacePlan::Art::None };
    std::string icon;
    Sample sample;
};

// A gallery's choice shows its sample even on a control marked as a command (a colour, a theme or a style
// picked from a tool bar).
bool isChoiceSample(const Sample& sample)
{
    using Kind = Sample::Kind;
    return sample.kind != Kind::None && sample.kind != Kind::Transition && sample.kind != Kind::LineWeight &&
           sample.kind != Kind::Dash && sample.kind != Kind::Generic;
}

FaceArt artOf(const Label& label, Sample::Kind family)
{
    if (label.glyph && knownSigns().contains(label.text))
        return {FacePlan::Art::Sign, {}, {}};
    // In a gallery whose choices are of one family, the family reads the name first ("菱形" is a transition
    // among transitions, a shape among shapes).
    if (family != Sample::Kind::None)
        if (const Sample own = sampleOf(label.text, family); own.kind == family || own.kind == Sample::Kind::Nothing)
            return {FacePlan::Art::Sample, {}, own};
    // A choice the icon set pictures shows that picture; one it does not, its drawn sample.
    if (const std::string_view choice = choiceOf(label.text); !choice.empty() && OfficeIcons::installed().has(choice))
        if (!label.glyph || iconOf(label) == choice)
            return {FacePlan::Art::Icon, std::string(choice), {}};
    const Sample sample = sampleOf(label.text, family);
    const std::string_view icon = iconOf(label);
    const bool hasIcon = !icon.empty() && OfficeIcons::installed().has(icon);
    if (isChoiceSample(sample) && !(hasIcon && label.glyph))
        return {FacePlan::Art::Sample, {}, sample};
    if (hasIcon)
        return {FacePlan::Art::Icon, std::string(icon), {}};
    if (sample.kind != Sample::Kind::None && (!label.glyph || isChoiceSample(sample)))
        return {FacePlan::Art::Sample, {}, sample};
    if (label.glyph)
        return {FacePlan::Art::Glyph, {}, {}};
    return {};
}

// Samples a menu line shows beside its words: the colours, themes and lines it offers.
bool suitsALine(const Sample& sample)
{
    using Kind = Sample::Kind;
    return sample.kind == Kind::Colour || sample.kind == Kind::Theme || sample.kind == Kind::LineWeight ||
           sample.kind == Kind::Dash;
}

int iconSideFor(const QSize& room)
{
    const int side = std::min(room.width(), room.height());
    return side >= 32 ? 32 : side >= 24 ? 24 : 16;
}

QRect centred(const QRect& area, QSize size)
{
    return QRect(area.left() + (area.width() - size.width()) / 2, area.top() + (area.height() - size.height()) / 2,
                 size.width(), size.height());
}

// A gallery's cell: the picture of its choice filling the cell (an icon at the largest size it holds), or,
// for a choice without one or a slide layout with its name under it, what a button would show (which the
// face check refuses for want of a picture).
std::optional<FacePlan> galleryCell(const QRect& face, const FaceArt& art)
{
    const QRect inner = face.adjusted(2, 2, -2, -2);
    FacePlan plan;
    plan.art = art.art;
    plan.icon = art.icon;
    plan.sample = art.sample;
    switch (art.art) {
    case FacePlan::Art::Icon: {
        // A picture the set keeps at its own size (a chart type's) is scaled into the cell.
        const int side = std::min({iconSideFor(inner.size()), inner.width(), inner.height()});
        plan.artRect = art.icon.find('/') != std::string::npos ? inner : centred(inner, QSize(side, side));
        return plan;
    }
    case FacePlan::Art::Sample:
        // A slide layout is named under its picture, as the program's layout galleries name theirs.
        if (art.sample.kind == Sample::Kind::SlideLayout)
            return std::nullopt;
        if (art.sample.kind == Sample::Kind::Colour) {
            plan.art = FacePlan::Art::Swatch;
            plan.artRect = face.adjusted(1, 1, -1, -1);
        } else {
            plan.artRect = inner;
        }
        return plan;
    default:
        return std::nullopt;
    }
}

// No room for the words: the picture alone, as a narrow button shows it (a gallery's cell its sample, a
// control without an icon its tinted letter).
FacePlan pictureAlone(const QRect& inner, const Label& label, const FaceArt& art)
{
    FacePlan plan;
    plan.art = art.art == FacePlan::Art::None ? FacePlan::Art::Glyph : art.art;
    plan.sample = art.sample;
    if (plan.art == FacePlan::Art::Glyph && knownSigns().contains(label.text))
        plan.art = FacePlan::Art::Sign;  // a window's close button, however its label is marked
    plan.icon = art.icon;
    const int side = std::min({iconSideFor(inner.size()), inner.width(), inner.height()});
    plan.artRect = art.art == FacePlan::Art::Sample ? inner : centred(inner, QSize(side, side));
    return plan;
}

// A face's words beside its picture (or alone), on up to two lines; none when they do not fit whole.
// Words set one character a line beside a picture read as a column of letters, not as the command's name: the
// picture alone names it better.
bool brokenToSingleCharacters(const TextSetting& text)
{
    return text.lines.size() > 1 &&
           std::any_of(text.lines.begin(), text.lines.end(), [](const TextLine& line) { return line.text.trimmed().size() <= 1; });
}

std::optional<FacePlan> lineFace(const QRect& inner, const Label& label, const FaceArt& art, FaceStyle style, int gap,
                                 LineBreaks breaks)
{
    FacePlan plan;
    plan.art = art.art;
    plan.icon = art.icon;
    plan.sample = art.sample;
    // A tall entry of a sub-menu of effects (柔化边缘's sizes) shows the effect at its size before its name, as
    // the program pictures each choice.
    const bool effectPicture = style == FaceStyle::MenuEntry && art.art == FacePlan::Art::Sample &&
                               art.sample.kind == Sample::Kind::SoftEdge && inner.height() >= 32;
    const bool showsArt = art.art != FacePlan::Art::None &&
                          (art.art != FacePlan::Art::Sample || suitsALine(art.sample) || effectPicture);
    if (!showsArt)
        plan.art = FacePlan::Art::None;
    int artWidth = 0;
    if (effectPicture) {
        artWidth = inner.height();
        plan.artRect = QRect(inner.left(), inner.top(), artWidth, inner.height());
    } else if (showsArt) {
        const int side = std::min(16, inner.height());
        artWidth = side;
        if (art.art == FacePlan::Art::Sample && isWideSample(art.sample))
            artWidth = std::min(64, inner.width() / 2);
        else if (art.art == FacePlan::Art::Sample && art.sample.kind == Sample::Kind::Theme)
            artWidth = std::min(inner.width() / 2, 8 * (side - 2));
        plan.artRect = QRect(inner.left() + (style == FaceStyle::MenuEntry ? std::max(0, (kMenuColumn - artWidth) / 2) : 0),
                             inner.center().y() - side / 2 + (side % 2 ? 0 : 1), artWidth, side);
    }
    const int gutter = style == FaceStyle::MenuEntry ? std::max(kMenuColumn + kMenuWordsGap, artWidth + gap) : showsArt ? artWidth + gap : 0;
    const QRect words(inner.left() + gutter, inner.top(), inner.width() - gutter, inner.height());
    const bool left = style == FaceStyle::MenuEntry || showsArt;
    plan.text = setLabel(words, label, kSmallestLetters, left ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter, 2, breaks);
    if (!plan.text.whole || (showsArt && brokenToSingleCharacters(plan.text)))
        return std::nullopt;
    return plan;
}

// A large button: its picture on top, as large as leaves room for its words on up to two lines under it (a
// smaller icon where the largest leaves too little); none when the words do not fit whole under any.
std::optional<FacePlan> tallFace(const QRect& inner, const Label& label, const FaceArt& art, LineBreaks breaks)
{
    FacePlan plan;
    plan.art = art.art;
    plan.icon = art.icon;
    plan.sample = art.sample;
    if (art.art == FacePlan::Art::None) {
        plan.text = setLabel(inner, label, kSmallestLetters, Qt::AlignCenter, 3, breaks, true);
        return plan.text.whole ? std::optional(plan) : std::nullopt;
    }
    const bool sample = art.art == FacePlan::Art::Sample;
    const int lineHeight = QFontMetrics([] {
                               QFont font(kFontFamily);
                               font.setPixelSize(kSmallestLetters);
                               return font;
                           }())
                               .height();
    const int largest = iconSideFor(QSize(inner.width(), inner.height() - lineHeight - 2));
    for (const int side : {32, 24, 16}) {
        if (side > largest)
            continue;
        QSize artSize(side, side);
        if (sample)
            artSize = QSize(inner.width(), std::max(12, std::min(inner.height() - lineHeight - 2, inner.width() * 3 / 4)));
        plan.artRect = QRect(inner.left() + (inner.width() - artSize.width()) / 2, inner.top() + 1, artSize.width(),
                             artSize.height());
        const QRect under(inner.left(), plan.artRect.bottom() + 2, inner.width(), inner.bottom() - plan.artRect.bottom() - 1);
        if (under.height() < lineHeight)
            continue;
        plan.text = setLabel(under, label, kSmallestLetters, Qt::AlignHCenter | Qt::AlignTop, 2, breaks, true);
        if (plan.text.whole)
            return plan;
        if (sample)
            break;
    }
    return std::nullopt;
}

void drawSign(QPainter& painter, const QRect& rect, const QString& sign)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    drawFittedText(painter, rect, sign, std::max(kSmallestLetters, rect.height()));
    painter.restore();
}

void drawTintedLetter(QPainter& painter, const QRect& rect, const std::string& label)
{
    const int side = std::min(rect.width(), rect.height());
    const QRect box(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(tintOf(label).darker(150));
    painter.setBrush(tintOf(label));
    painter.drawRoundedRect(box.adjusted(1, 1, -1, -1), side / 5.0, side / 5.0);
    painter.setPen(Qt::white);
    QFont font(kFontFamily);
    font.setPixelSize(std::max(6, side * 2 / 3));
    painter.setFont(font);
    painter.drawText(box, Qt::AlignCenter, QString::fromStdString(label).left(1));
    painter.restore();
}

void drawIcon(QPainter& painter, const QRect& rect, const std::string& name)
{
    const int side = std::min(rect.width(), rect.height());
    const IconSize size = side >= 32 ? IconSize::Large : side >= 24 ? IconSize::Medium : IconSize::Small;
    QImage picture = OfficeIcons::installed().picture(name, size);
    if (picture.isNull())
        return;
    const QSize logical = platform::logicalSize(picture);
    if (logical.width() > rect.width() || logical.height() > rect.height() || name.find('/') != std::string::npos)
        picture = scaledTo(picture, rect.size(), Qt::KeepAspectRatio);
    painter.drawImage(centred(rect, platform::logicalSize(picture)), picture);
}

}  // namespace

// How many lines the box holds: the letters of the last need only their own height below the others' steps.
int linesIn(const QRect& box, const QFontMetrics& metrics, int most)
{
    const int letters = metrics.ascent();
    return std::clamp((box.height() - letters) / (metrics.height() + kLineGap) + 1, 1, std::max(1, most));
}

namespace {

// The tokens set in the box at the largest size from maxPixels down to 12 px, else in narrower letters.
std::optional<TextSetting> settingOf(const QRect& box, const std::vector<Token>& tokens, int maxPixels,
                                     Qt::Alignment align, int maxLines, bool apart = false)
{
    QFont font(kFontFamily);
    auto tryFont = [&]() -> std::optional<TextSetting> {
        const QFontMetrics metrics(font);
        if (const std::vector<QString> broken = breakLines(tokens, metrics, box.width(), linesIn(box, metrics, maxLines), apart);
            !broken.empty())
            if (TextSetting setting = placed(box, font, broken, align, true); setting.whole)
                return setting;
        return std::nullopt;
    };
    for (int pixels = std::max(maxPixels, kSmallestLetters); pixels >= kSmallestLetters; --pixels) {
        font.setPixelSize(pixels);
        if (auto setting = tryFont())
            return setting;
    }
    font.setPixelSize(kSmallestLetters);
    for (int stretch = 95; stretch >= kNarrowestStretch; stretch -= 5) {
        font.setStretch(stretch);
        if (auto setting = tryFont())
            return setting;
    }
    return std::nullopt;
}

}  // namespace

TextSetting setText(const QRect& box, const QString& text, int maxPixels, Qt::Alignment align, int maxLines)
{
    if (auto setting = settingOf(box, tokensOf(text), maxPixels, align, maxLines))
        return *setting;
    if (auto setting = settingOf(box, tokensOf(text, true), maxPixels, align, maxLines))
        return *setting;
    QFont font(kFontFamily);
    font.setPixelSize(kSmallestLetters);
    return placed(box, font, {text}, align, false);
}

namespace {

// The parts of a marked name, each whole.
std::vector<Token> markedTokens(const Label& label)
{
    std::vector<Token> parts;
    std::size_t from = 0;
    bool space = false;
    for (std::size_t k = 0; k <= label.lineBreaks.size(); ++k) {
        const std::size_t to = k < label.lineBreaks.size() ? label.lineBreaks[k] : label.text.size();
        const QString part = QString::fromStdString(label.text.substr(from, to - from));
        parts.push_back({part.trimmed(), space || (k > 0 && part.startsWith(' '))});
        space = part.endsWith(' ');
        from = to;
    }
    return parts;
}

TextSetting setLabel(const QRect& box, const Label& label, int maxPixels, Qt::Alignment align, int maxLines,
                     LineBreaks breaks, bool apart)
{
    if (!label.lineBreaks.empty())
        if (auto setting = settingOf(box, markedTokens(label), maxPixels, align,
                                     std::max(maxLines, int(label.lineBreaks.size()) + 1), apart))
            return *setting;
    if (breaks == LineBreaks::BetweenWords) {
        if (auto setting = settingOf(box, tokensOf(QString::fromStdString(label.text), false, true), maxPixels, align, maxLines))
            return *setting;
        QFont font(kFontFamily);
        font.setPixelSize(kSmallestLetters);
        return placed(box, font, {QString::fromStdString(label.text)}, align, false);
    }
    return setText(box, QString::fromStdString(label.text), maxPixels, align, maxLines);
}

}  // namespace

void drawText(QPainter& painter, const TextSetting& setting)
{
    painter.setFont(setting.font);
    for (const TextLine& line : setting.lines)
        painter.drawText(line.baseline, line.text);
}

void drawFittedText(QPainter& painter, const QRect& rect, const QString& text, int maxPixels, Qt::Alignment align)
{
    if (text.isEmpty() || rect.width() <= 0 || rect.height() <= 0)
        return;
    drawText(painter, setText(rect, text, maxPixels, align));
}

namespace {

// The desktop, a place of the file dialogs: a monitor showing a blue desktop with a green hill, on its stand
// (the icon set has no picture of one).
void drawDesktopPicture(QPainter& painter, const QRect& rect)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF monitor(rect.left() + 0.5, rect.top() + rect.height() * 0.08, rect.width() - 1.0, rect.height() * 0.68);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(70, 74, 84));
    painter.drawRoundedRect(monitor, 1.5, 1.5);
    const qreal bezel = std::max(1.5, rect.width() / 12.0);
    const QRectF screen = monitor.adjusted(bezel, bezel, -bezel, -bezel);
    QLinearGradient sky(screen.topLeft(), screen.bottomLeft());
    sky.setColorAt(0, QColor(70, 140, 225));
    sky.setColorAt(1, QColor(150, 200, 245));
    painter.fillRect(screen, sky);
    painter.setClipRect(screen);
    painter.setBrush(QColor(90, 170, 80));
    painter.drawEllipse(QRectF(screen.left() - screen.width() * 0.2, screen.bottom() - screen.height() * 0.35,
                               screen.width() * 1.4, screen.height() * 0.8));
    painter.setClipping(false);
    const qreal neck = rect.width() / 6.0;
    painter.setBrush(QColor(110, 114, 124));
    painter.drawRect(QRectF(rect.center().x() + 0.5 - neck / 2, monitor.bottom(), neck, rect.height() * 0.12));
    painter.drawRoundedRect(QRectF(rect.left() + rect.width() * 0.25, rect.bottom() + 1 - rect.height() * 0.1,
                                   rect.width() * 0.5, rect.height() * 0.08),
                            1, 1);
    painter.restore();
}

}  // namespace

void drawGlyph(QPainter& painter, const QRect& rect, const std::string& label)
{
    if (rect.width() < 6 || rect.height() < 6)
        return;
    if (label == "桌面") {
        drawDesktopPicture(painter, rect);
        return;
    }
    if (const auto sign = knownSigns().find(label); sign != knownSigns().end()) {
        painter.save();
        painter.setPen(signInk(label, painter.pen().color()));
        drawSign(painter, rect, sign->second);
        painter.restore();
        return;
    }
    if (const std::string_view icon = iconOfWords(label); !icon.empty() && OfficeIcons::installed().has(icon)) {
        drawIcon(painter, rect, std::string(icon));
        return;
    }
    drawTintedLetter(painter, rect, label);
}

namespace {

FacePlan planFaceBreaking(const QRect& face, const Label& label, FaceStyle style, Sample::Kind family, LineBreaks breaks);

}  // namespace

FacePlan planFace(const QRect& face, const Label& label, FaceStyle style, Sample::Kind family, LineBreaks breaks)
{
    FacePlan plan = planFaceBreaking(face, label, style, family, breaks);
    // A name too long for its face whole is drawn broken as anywhere would break it, for the chrome check to
    // refuse, rather than dropped.
    if (breaks == LineBreaks::BetweenWords && plan.text.lines.empty())
        if (FacePlan anywhere = planFaceBreaking(face, label, style, family, LineBreaks::Anywhere); !anywhere.text.lines.empty())
            return anywhere;
    return plan;
}

namespace {

FacePlan planFaceBreaking(const QRect& face, const Label& label, FaceStyle style, Sample::Kind family, LineBreaks breaks)
{
    if (face.width() < kSmallestFace || face.height() < kSmallestFace)
        return {};  // a sliver: the gap between two controls, nothing a learner reads
    const QRect inner = face.adjusted(2, 1, -2, -1);
    FaceArt art = artOf(label, family);
    // A gallery's choices show their pictures alone, in a drop-down's grid or on a tab's band.
    const bool choice = style == FaceStyle::GalleryCell ||
                        (style == FaceStyle::Button && art.art == FacePlan::Art::Sample && isChoiceSample(art.sample) &&
                         art.sample.kind != Sample::Kind::Colour);
    if (choice)
        if (std::optional<FacePlan> cell = galleryCell(face, art))
            return *cell;
    if (art.art == FacePlan::Art::Sample && art.sample.kind == Sample::Kind::Colour &&
        (inner.width() < 40 || inner.height() < 16)) {
        FacePlan swatch;
        swatch.art = FacePlan::Art::Swatch;
        swatch.artRect = face.adjusted(1, 1, -1, -1);
        swatch.sample = art.sample;
        return swatch;
    }
    if (art.art == FacePlan::Art::Glyph)
        art = {};  // a command the icon set has no picture for reads by its words alone
    // A large button shows its name under its picture; a small one, or a large one too low for that, beside
    // it, with less room around the words where the usual room leaves too little.
    const bool line = face.height() < 30 || face.width() * 2 >= face.height() * 5;
    if (!line)
        if (std::optional<FacePlan> plan = tallFace(inner, label, art, breaks))
            return *plan;
    for (const auto& [margin, gap] : {std::pair(2, 4), std::pair(1, 2)})
        if (std::optional<FacePlan> plan = lineFace(face.adjusted(margin, 1, -margin, -1), label, art, style, gap, breaks))
            return *plan;
    // A face as wide as a named button names its command even where its picture leaves the words no room.
    if (art.art != FacePlan::Art::None && face.width() >= kIconButtonWidth)
        if (std::optional<FacePlan> plan = lineFace(face.adjusted(1, 1, -1, -1), label, {}, style, 0, breaks))
            return *plan;
    return pictureAlone(inner, label, art);
}

}  // namespace

std::string faceFault(const QRect& face, const Label& label, FaceStyle style, Sample::Kind family, LineBreaks breaks)
{
    if (face.width() < kSmallestFace || face.height() < kSmallestFace)
        return {};
    const FacePlan plan = planFace(face, label, style, family, breaks);
    // Among a gallery's pictures, words alone or a letter on a tile leave the learner guessing.
    if (style == FaceStyle::GalleryCell && !showsAChoice(plan))
        return "a gallery's cell showing " + artText(plan) + ", not a picture of its choice: draw it in GallerySamples.cpp "
               "or give it the icon set's picture (CommandIcons.cpp)";
    if (plan.art == FacePlan::Art::Glyph)
        return "a tile with one letter: its words need room, or an icon (CommandIcons.cpp), or a gallery sample";
    if (plan.text.lines.empty()) {
        if (plan.art == FacePlan::Art::None)
            return "shows nothing";
        // A line of a menu is read by its words, unless it offers a sample (a line's dash or weight).
        if (style == FaceStyle::MenuEntry && face.width() >= 3 * face.height() && plan.art != FacePlan::Art::Swatch &&
            plan.art != FacePlan::Art::Sample)
            return "a menu line without its words";
        // A command's icon alone: planFace names the command wherever a face as wide as a named button holds
        // its words, so only a small button of a row, or a face too small for its name, comes here.
        return {};
    }
    if (!plan.text.whole)
        return "words do not fit";
    if (plan.text.font.pixelSize() < kSmallestLetters)
        return "letters smaller than 12 px";
    for (const TextLine& line : plan.text.lines)
        if (!face.contains(line.ink))
            return "line \"" + line.text.toStdString() + "\" cut at the face's edge";
    QString drawn;
    for (const TextLine& line : plan.text.lines)
        drawn += line.text;
    if (drawn.remove(' ') != QString::fromStdString(label.text).remove(' '))
        return "draws \"" + drawn.toStdString() + "\"";
    return {};
}

std::string artText(const FacePlan& plan)
{
    switch (plan.art) {
    case FacePlan::Art::Icon: return "icon " + plan.icon;
    case FacePlan::Art::Sample: return std::string("sample ") + sampleKindName(plan.sample.kind);
    case FacePlan::Art::Swatch: return "swatch";
    case FacePlan::Art::Sign: return "sign";
    case FacePlan::Art::Glyph: return "letter tile";
    case FacePlan::Art::None: break;
    }
    return plan.text.lines.empty() ? "nothing" : "words";
}

bool showsAChoice(const FacePlan& plan)
{
    return plan.art == FacePlan::Art::Icon || plan.art == FacePlan::Art::Swatch ||
           (plan.art == FacePlan::Art::Sample && plan.sample.kind != Sample::Kind::Generic);
}

QImage iconPicture(const std::string& name, QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    drawIcon(painter, image.rect(), name);
    painter.end();
    return image;
}

bool hasFace(const LabelTable& labels, const std::string& picture, const QRect& face, FaceStyle style, std::string& error,
             Sample::Kind family, LineBreaks breaks)
{
    if (!hasFace(labels, picture, error))
        return false;
    if (const std::string fault = faceFault(face, *labels.ofPicture(picture), style, family, breaks); !fault.empty()) {
        error = "picture " + picture + " (" + std::to_string(face.width()) + "x" + std::to_string(face.height()) +
                ", \"" + labels.ofPicture(picture)->text + "\"): " + fault;
        return false;
    }
    return true;
}

bool hasFace(const LabelTable& labels, const std::string& picture, std::string& error)
{
    if (labels.ofPicture(picture))
        return true;
    const auto [folder, stem] = pictureStem(picture);
    error = "picture " + picture + " has no label and no icon: name " + stem + " under [" +
            (folder.empty() ? std::string("question") : folder) + "] in content/labels";
    return false;
}

namespace {

// The hyperlink dialog's places, each marked where the program breaks its name on two lines, as the label
// table marks a name.
const std::vector<Label>& markedLinkPlaces()
{
    static const std::vector<Label> kPlaces = [] {
        std::vector<Label> places;
        for (const char* marked : {"原有文件|或网页", "本文档|中的位置", "新建|文档", "电子邮件|地址"}) {
            Label place {.text = {}, .glyph = true};
            for (const char* c = marked; *c; ++c)
                if (*c == kLineBreakMark)
                    place.lineBreaks.push_back(place.text.size());
                else
                    place.text += *c;
            places.push_back(place);
        }
        return places;
    }();
    return kPlaces;
}

// A place's label with the program's break: the table's own where it marks one, else the dialog's.
Label placeWithBreaks(const Label& label)
{
    if (!label.lineBreaks.empty())
        return label;
    for (const Label& place : markedLinkPlaces())
        if (place.text == label.text)
            return place;
    return label;
}

}  // namespace

const std::vector<std::string>& linkPlaces()
{
    static const std::vector<std::string> kPlaces = [] {
        std::vector<std::string> names;
        for (const Label& place : markedLinkPlaces())
            names.push_back(place.text);
        return names;
    }();
    return kPlaces;
}

bool isLinkPlace(const std::string& words)
{
    return std::find(linkPlaces().begin(), linkPlaces().end(), words) != linkPlaces().end();
}

PlaceFace planPlaceFace(const QRect& face, const Label& label)
{
    const auto planned = [&](int side, bool above, const Label& name) {
        const QRect art = above ? QRect(face.center().x() - side / 2, face.top() + 3, side, side)
                                : QRect(face.left() + 4, face.center().y() - side / 2, side, side);
        const QRect words = above ? QRect(face.left() + 2, art.bottom() + 2, face.width() - 4, face.bottom() - art.bottom() - 2)
                                  : QRect(art.right() + 3, face.top() + 1, face.right() - art.right() - 4, face.height() - 2);
        return PlaceFace {art, std::string(iconOf(Label {name.text, true})),
                          setLabel(words, placeWithBreaks(name), kSmallestLetters, Qt::AlignCenter, above ? 2 : 3,
                                   LineBreaks::Anywhere, false)};
    };
    // The column is laid out for its longest name: the largest picture above the names that leaves every
    // name whole under it on two lines, else beside them on up to three.
    for (const bool above : {true, false})
        for (int side = 16; side >= 12; --side)
            if (std::all_of(markedLinkPlaces().begin(), markedLinkPlaces().end(),
                            [&](const Label& name) { return planned(side, above, name).words.whole; }))
                return planned(side, above, label);
    return planned(16, false, label);
}

QColor colourOfBox(const std::string& name)
{
    QColor colour = colourNamed(name);
    if (!colour.isValid())
        colour = colourNamed(name + "色");
    return colour.isValid() ? colour : QColor(Qt::white);
}

void drawColourDropBox(QPainter& painter, const QRect& all, const QColor& holds, bool lit, const QColor& fadesTo)
{
    constexpr int kArrowRoom = 13;
    painter.save();
    painter.fillRect(all, Qt::white);
    painter.setPen(lit ? QColor(229, 195, 101) : QColor(127, 157, 185));
    painter.drawRect(all.adjusted(0, 0, -1, -1));
    const QRect swatch(all.left() + 4, all.top() + 4, all.width() - kArrowRoom - 8, all.height() - 8);
    if (fadesTo.isValid()) {
        QLinearGradient fade(swatch.topLeft(), swatch.topRight());
        fade.setColorAt(0, holds);
        fade.setColorAt(1, fadesTo);
        painter.fillRect(swatch, fade);
    } else {
        painter.fillRect(swatch, holds);
    }
    painter.setPen(QColor(120, 120, 120));
    painter.drawRect(swatch.adjusted(0, 0, -1, -1));
    painter.setPen(QColor(160, 160, 160));
    painter.drawLine(all.right() - kArrowRoom, all.top() + 3, all.right() - kArrowRoom, all.bottom() - 3);
    const QPointF tip(all.right() - kArrowRoom / 2.0 + 0.5, all.center().y() + 2.5);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(20, 20, 20));
    painter.drawPolygon(QPolygonF({tip + QPointF(-3.5, -3.5), tip + QPointF(3.5, -3.5), tip}));
    painter.restore();
}

void drawPlaceFace(QPainter& painter, const QRect& face, const Label& label, const QColor& ink)
{
    const PlaceFace plan = planPlaceFace(face, label);
    drawIcon(painter, plan.art, plan.icon);
    painter.save();
    painter.setPen(ink);
    drawText(painter, plan.words);
    painter.restore();
}

void drawLabel(QPainter& painter, const QRect& face, const Label* label, const QColor& ink, FaceStyle style,
               Sample::Kind family, LineBreaks breaks)
{
    if (!label)
        return;
    const FacePlan plan = planFace(face, *label, style, family, breaks);
    switch (plan.art) {
    case FacePlan::Art::None:
        break;
    case FacePlan::Art::Icon:
        drawIcon(painter, plan.artRect, plan.icon);
        break;
    case FacePlan::Art::Sample:
    case FacePlan::Art::Swatch:
        drawSample(painter, plan.artRect, plan.sample);
        break;
    case FacePlan::Art::Sign:
        painter.setPen(signInk(label->text, ink));
        drawSign(painter, plan.artRect.isEmpty() ? face : plan.artRect, knownSigns().at(label->text));
        break;
    case FacePlan::Art::Glyph:
        drawTintedLetter(painter, plan.artRect, label->text);
        break;
    }
    painter.setPen(ink);
    drawText(painter, plan.text);
}

std::string lineBreakFault(const TextSetting& text, const Label& label)
{
    if (text.lines.size() < 2)
        return {};
    // Where the label's letters may part: after the k-th letter (spaces not counted), at its mark or a space.
    const QString words = QString::fromStdString(label.text);
    std::vector<int> marks;  // where each marked part begins, in letters of `words`
    for (const std::size_t mark : label.lineBreaks)
        marks.push_back(int(QString::fromStdString(label.text.substr(0, mark)).size()));
    std::vector<bool> parts;  // parts[k]: the words may part after k letters
    for (int i = 0; i < int(words.size()); ++i) {
        if (words[i].isSpace()) {
            if (!parts.empty())
                parts.back() = true;
            continue;
        }
        parts.push_back(std::find(marks.begin(), marks.end(), i + 1) != marks.end());
    }
    std::string shown;
    bool wrong = false;
    int letters = 0;
    for (std::size_t k = 0; k < text.lines.size(); ++k) {
        letters += int(QString(text.lines[k].text).remove(' ').size());
        shown += (k > 0 ? "/" : "") + text.lines[k].text.trimmed().toStdString();
        if (k + 1 < text.lines.size())
            wrong = wrong || letters <= 0 || letters > int(parts.size()) || !parts[std::size_t(letters - 1)];
    }
    return wrong ? shown : std::string();
}

}  // namespace coursegen
