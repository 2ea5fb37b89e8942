#pragma once
// Drawing a simulated control's label: its words set whole in the control's face (on more lines, or in a
// smaller size down to 12 px, where one line does not fit), beside or under its picture from the office
// icon set (CommandIcons.h), or the small sample a gallery shows of its choice (GallerySamples.h). A large
// button shrinks its icon to keep its name under it; only a face too narrow for any name (a small button
// of a row) shows its picture alone.
#include "GallerySamples.h"
#include "Labels.h"

#include <QFont>
#include <QPainter>
#include <QRect>
#include <QString>

#include <string>
#include <utility>
#include <vector>

namespace coursegen {

// The smallest letters a learner is asked to read.
inline constexpr int kSmallestLetters = 12;

// The documents the simulated windows have open, as their title bars read them.
inline constexpr const char* kPresentationTitle = "演示文稿1 - PowerPoint";
inline constexpr const char* kWorkbookTitle = "图表中的数据 - 电子表格";

// Words set in a box: their font and their lines, each drawn from its baseline and covering its ink (what
// its letters paint).
struct TextLine {
    QString text;
    QPoint baseline;
    QRect ink;
};
struct TextSetting {
    QFont font;
    std::vector<TextLine> lines;
    bool whole { false };  // every word drawn, every letter's ink inside the box, at 12 px or more
};

// The words in the box: on one line at the largest size from maxPixels down to 12 px, else broken into as
// many lines as the box holds (between Chinese characters and at spaces, never inside a Latin word), else
// in slightly narrower letters; not whole when even that does not fit.
TextSetting setText(const QRect& box, const QString& text, int maxPixels, Qt::Alignment align = Qt::AlignCenter,
                    int maxLines = 3);
void drawText(QPainter& painter, const TextSetting& setting);

// The words fitted into the rectangle (setText), drawn whole even where they run past it.
void drawFittedText(QPainter& painter, const QRect& rect, const QString& text, int maxPixels,
                    Qt::Alignment align = Qt::AlignCenter);

// A small picture for the words: a sign where every program draws one alike (close, minimise…), the icon
// set's picture of the command, else a tinted square with the words' first letter.
void drawGlyph(QPainter& painter, const QRect& rect, const std::string& label);

// How a face lays out its label: a button centres its words, a menu entry keeps a column for its picture
// and sets its words after it, a gallery's cell is the picture of its choice alone (the program names it in
// its tooltip), in the gallery's family of samples where a name means more than one choice.
enum class FaceStyle { Button, MenuEntry, GalleryCell };
// How wide a menu entry's picture column is: its words start past it, after a clear gap that keeps them apart
// from the column's edge as the program's menus do, and its parting lines too.
inline constexpr int kMenuColumn = 22;
inline constexpr int kMenuWordsGap = 5;

// What a face shows.
struct FacePlan {
    enum class Art { None, Icon, Sample, Sign, Glyph, Swatch };
    Art art { Art::None };
    QRect artRect;
    std::string icon;   // Art::Icon: the set's name
    Sample sample;      // Art::Sample and Art::Swatch: what it draws
    TextSetting text;   // no lines: the picture alone (or nothing without a label)
};

// Where a face may set its name on another line: anywhere between Chinese characters and at spaces; or, as a
// ribbon's buttons do, only where the label table marks the name's break and at spaces, every other name
// whole (a name too long for its face whole is then broken as anywhere would, which the course build's
// chrome check refuses until the table marks it). A marked name is broken at its mark wherever it is drawn, and
// a tall button sets it on two lines even where one would hold it.
enum class LineBreaks { Anywhere, BetweenWords };

FacePlan planFace(const QRect& face, const Label& label, FaceStyle style = FaceStyle::Button,
                  Sample::Kind family = Sample::Kind::None, LineBreaks breaks = LineBreaks::Anywhere);

// What is wrong with the way the face shows its label (a tile with one letter, a menu line without its words,
// words cut or too small, a gallery's cell that is no picture of its choice); empty when nothing is.
std::string faceFault(const QRect& face, const Label& label, FaceStyle style = FaceStyle::Button,
                      Sample::Kind family = Sample::Kind::None, LineBreaks breaks = LineBreaks::Anywhere);

// Where words set on more lines break a name that may break only between words: at a place the label table
// marks, or at a space. Empty when it breaks nowhere else; else what was broken where ("页眉/和页脚").
std::string lineBreakFault(const TextSetting& text, const Label& label);

// What the face shows of its label, as a record reads it: "icon basicshapes.ellipse", "sample shape",
// "swatch", "sign", "letter tile", "words", "nothing".
std::string artText(const FacePlan& plan);
// Whether the face shows a picture of a gallery's choice (not words alone, a letter or a tinted face).
bool showsAChoice(const FacePlan& plan);
// The set's icon of that name as a face draws it in a box of `size`: centred, at the largest size the set keeps
// that fits.
QImage iconPicture(const std::string& name, QSize size);

// Whether the control of that picture shows the learner something to find it by (its label: its picture is
// chosen by its words); false with a message naming the picture when it would be a blank face. With the
// face: also whether the face shows its label well (faceFault).
bool hasFace(const LabelTable& labels, const std::string& picture, std::string& error);
bool hasFace(const LabelTable& labels, const std::string& picture, const QRect& face, FaceStyle style,
             std::string& error, Sample::Kind family = Sample::Kind::None, LineBreaks breaks = LineBreaks::Anywhere);

// A place of a column of places (a hyperlink dialog's 链接到): its command's picture above its name where the
// face is tall enough for both (the name on two lines at most), else beside it, so every place of one column is laid out alike whatever the
// length of its name.
struct PlaceFace {
    QRect art;
    std::string icon;
    TextSetting words;
};
PlaceFace planPlaceFace(const QRect& face, const Label& label);
// The places of that column, top to bottom; whether the words name one of them.
const std::vector<std::string>& linkPlaces();
bool isLinkPlace(const std::string& words);
void drawPlaceFace(QPainter& painter, const QRect& face, const Label& label, const QColor& ink);

// A dialog's colour box as the program draws it wherever it stands: the colour it holds in a white box, the ▾
// of the palette it opens past a parting line; `lit` rings it as the pointer over it does.
// A gradient's box holds its colours fading from `holds` (left) to `fadesTo` (right).
void drawColourDropBox(QPainter& painter, const QRect& all, const QColor& holds, bool lit = false, const QColor& fadesTo = {});
// The colour a colour box holds, by the words a source gives it: "红色", or "蓝" as a narrow box abbreviates
// it; white for words that name no colour.
QColor colourOfBox(const std::string& name);

// A control face's label as planned; nothing without a label.
void drawLabel(QPainter& painter, const QRect& face, const Label* label, const QColor& ink,
               FaceStyle style = FaceStyle::Button, Sample::Kind family = Sample::Kind::None,
               LineBreaks breaks = LineBreaks::Anywhere);

}  // namespace coursegen
