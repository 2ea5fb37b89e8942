#pragma once
// What a video lesson draws besides the question's screens: its cards (title, what the feature does, each
// way, the summary), the caption band under the screen, the pointer, and the marks laid over the screen (the
// target the pointer rests on circled, its ribbon group framed and named, a small target shown enlarged
// beside it, the keys being pressed). Words are set whole, broken into lines and never cut: a text that
// does not fit its place even at the smallest size allowed gives nothing, and the course build refuses the
// lesson that asks for it.
#include "LessonPlan.h"
#include "QuestionSource.h"
#include "WinTypes.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <optional>
#include <string>
#include <vector>

class QPainter;

namespace coursegen {

// A target smaller than this (frame pixels) either way is shown enlarged beside the pointer.
inline constexpr int kSmallTarget = 24;

// A block of words on a card.
struct CardWords {
    enum class Kind { Heading, Title, Body, Point, Note };
    Kind kind;
    QString text;
};

QImage lessonTitleCard(const QString& heading, const QString& name);
// A card of blocks from top to bottom; nothing when they do not fit whole.
std::optional<QImage> lessonCard(const std::vector<CardWords>& blocks);
// The band under the screen: a line above in small letters (what the band is about), the caption in large
// ones; nothing when either does not fit whole.
std::optional<QImage> captionBand(const QString& above, const QString& caption, const QColor& ink);

inline const QColor kCaptionWhite {255, 255, 255};
inline const QColor kCaptionGold {255, 214, 102};

// A planned lesson's cards and bands, as its film shows them.
QImage titleCardOf(const LessonPlan& plan);
std::optional<QImage> openingCardOf(const LessonPlan& plan);
std::optional<QImage> wayCardOf(const LessonPlan& plan, std::size_t way);
std::optional<QImage> summaryCardOf(const LessonPlan& plan);
std::optional<QImage> whereBand(const LessonPlan::Where& where);
// A way's band: before its demonstration (the requirement), while the step of `frame` (1-based) plays, and
// once its result shows.
enum class WayPhase { Intro, Step, Finished };
std::optional<QImage> wayBand(const LessonPlan::Way& way, WayPhase phase, int frame = 0);
// Every card and band of the plan whose words do not fit whole, one line each; empty when all do.
std::vector<std::string> unfitWords(const LessonPlan& plan);
// "练习：1-3、1-24、1-25"
std::string practiseLine(const std::vector<std::string>& numbers);

// The arrow pointer at the film's scale; its tip is the image's (2, 2).
QImage filmPointer();

// A place of the frame on the film.
QRect onFilm(const CRect& frameRect);
QPoint onFilm(CPoint framePoint);
// The same rectangle as the two kinds write it (right and bottom inside the one, outside the other).
inline CRect asCRect(const QRect& r)
{
    return CRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1);
}
inline QRect asQRect(const CRect& r)
{
    return QRect(r.left, r.top, r.Width(), r.Height());
}

// The marks over the film's screen (film coordinates).
void circleTarget(QPainter& painter, const QRect& target);
// The group framed, and its name on a tag at `tag` (groupTagPlace).
void frameGroup(QPainter& painter, const QRect& group, const QString& name, const QRect& tag);
void frameTab(QPainter& painter, const QRect& tab);
// Where the enlarged view of `target` stands beside it, wholly on the screen (smaller where the target is too
// long to show enlarged in full otherwise): clear of the target and of every place of `keep` (what
// the step works on and what it changes), and of `rather` (the rest of what the learner reads there, such as
// the dialog the target lies in) where the screen has room; the place that covers least of them when none
// is clear.
QRect insetPlace(const QRect& target, const std::vector<QRect>& keep, const std::vector<QRect>& rather);
// Where the tag naming group `name` stands, wholly on the screen: under the group, else over the rest of the ribbon beside it, clear
// of the same places.
QRect groupTagPlace(const QRect& group, const QString& name, const std::vector<QRect>& keep, const std::vector<QRect>& rather);
// `screen` (the film's screen) round `target` enlarged with the pointer at `tip`, in the box `box`
// (insetPlace), a line joining them.
void enlargeTarget(QPainter& painter, const QImage& screen, const QRect& target, QPoint tip, const QRect& box);
// The keys being pressed ("Ctrl + K"), as key caps at the screen's lower right.
void showKeys(QPainter& painter, const QString& keys);

}  // namespace coursegen
