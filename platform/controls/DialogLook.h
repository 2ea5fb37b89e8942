#pragma once
// The look of a dialog's controls, drawn once: the live controls paint through dialogStyle(), the Qt style
// their widgets wear, and the course build's pictures of dialogs call the same functions, so a control looks
// the same to the pixel whether a live control or a picture shows it.
//
// Boxes keep one geometry: a box's frame is its edge pixels, and the words of an edit box, or of a drop-down
// box left of its arrow, stand where a one-line edit laid inside the frame (editPlace) lays them.
#include "WinTypes.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QPainter;
class QScrollBar;
class QSlider;
class QStyle;

namespace platform::look {

inline const QColor kFace(240, 240, 240);      // a dialog's face
inline const QColor kInk(20, 20, 20);          // words on it
inline const QColor kGreyInk(140, 140, 140);   // words of a control that cannot be used now
inline const QColor kBoxInk(0, 0, 0);          // words in a box, in the window text's colour
inline const QColor kBoxBorder(127, 157, 185);

// The font of a dialog's controls: the shared 12-pixel face the questions' controls take.
QFont dialogFont();

// Words in a box, as every drawing of the look sets them: one line, aligned in the box, never clipped.
// Returns where they stand.
QRect words(QPainter& painter, const QRect& box, const QString& text, const QFont& font, Qt::Alignment align,
            const QColor& ink);

struct ButtonState {
    bool lit { false };      // under the pointer, or a picture's "in" face
    bool pressed { false };
    bool enabled { true };
};
// A push button's face: a light gradient in a grey frame with rounded corners (warm while lit).
void pushButtonFace(QPainter& painter, const QRect& button, ButtonState state = {});
// Where its words stand, centred.
QRect pushButtonWordsPlace(const QRect& button);
// The face with its words.
void pushButton(QPainter& painter, const QRect& button, const QString& text, const QFont& font, ButtonState state = {},
                const QColor& ink = kInk);

// An edit box: white inside a one-pixel frame.
void editBox(QPainter& painter, const QRect& box, const QColor& inside = Qt::white);
// Every one-line box of a dialog shows a face of one height, whatever its kind (an edit, a closed drop-down
// box, a number's box with its spin arrows) and whatever the scale: the shared face's 16-pixel line with a
// frame pixel above and below it. The boxes' windows do not agree on a height and cannot be made to: a
// closed drop-down's window is as tall as its font asks (CComboBox::closedHeight), a class's edit is only the
// words inside the frame the screen draws round it, and a definition's rectangle is as the dialog was
// measured; their places are where the judges take clicks and typing. So the height is decided here, and
// the live controls' style and the pictures' drawing both draw a box's face with boxFace() of its window.
inline constexpr int kBoxHeight = 18;
// A box this thin or thinner is a rule drawn with the dialog's boxes (a fraction's bar), not a box to fill in.
inline constexpr int kRuleThickness = 3;
// The face of a box whose window is `window`: as wide, kBoxHeight tall. The faces of a row of boxes share
// their windows' top, which is where the program's boxes stand: a window no taller than the face holds it at
// its top, growing down, and so does a drop-down box's (`drop`) as tall as a live one's closed window, whose
// list hangs from the face (the rest of that window is room the box keeps below its face; centred in it, the
// face stood lower than the boxes beside it). Any other taller window centres the face (an odd pixel of
// difference below it). A window two lines tall or more is a box of several lines, and a rule is a rule:
// each is its own face.
QRect boxFace(const QRect& window, bool drop = false);
// The height of a live drop-down box's closed window in `font`: its line and the room round it.
int closedDropHeight(const QFont& font);
// A frameless one-line edit a question lays in a dialog's box is the words inside the face the screen draws
// round it (its window grown by the frame); one taller than that face's inside paints only the inside, so
// that the face's edges stay whole. The property its widget carries when it stands in such a box.
inline constexpr char kFacedEditProperty[] = "pelorinFacedEdit";
QRect facedEditInside(const QRect& edit);
// The width of a drop-down box's arrow button, and of a number box's spin arrows.
inline constexpr int kBoxArrowWidth = 17;
// A drop-down box: an edit box with the button of its arrow at its right end.
void dropBox(QPainter& painter, const QRect& box);
QRect dropArrowPlace(const QRect& box);
// Where a live one-line edit stands in a box (inside the frame, and left of a drop-down's arrow or of spin
// arrows, which take the same room).
QRect editPlace(const QRect& box, bool drop = false);
// A box of a number with its spin arrows, up over down, at its right end where a drop-down box has its arrow.
void spinBox(QPainter& painter, const QRect& box);
// A one-line edit at least two of its lines tall lays its line at its top, a pixel below its edge, as the
// system's edit does (a comment box writes from its top left); a lower one centres its line.
bool linesAtTop(int placeHeight, const QFont& font);
// The words of a one-line edit standing at `place`, laid out as the edit lays them: from its left margin,
// centred in its height by the font's line (at its top, where linesAtTop says).
// Returns where the words' ink stands.
QRect editWords(QPainter& painter, const QRect& place, const QString& text, const QFont& font, const QColor& ink = kBoxInk);
// The edit's left margin before its words.
inline constexpr int kEditMargin = 2;

// The mark of a box to tick (0 clear, 1 ticked, 2 neither) or of a radio button, filling `mark`.
void checkMark(QPainter& painter, const QRect& mark, int state, bool enabled = true);
void radioMark(QPainter& painter, const QRect& mark, bool on, bool enabled = true);
// Where the mark stands in its control: the whole control when it shows no words or has no room for them
// beside the mark, else a square at its left, centred in its height.
QRect markPlace(const QRect& control, bool withWords);
// Where the words after a mark begin, past the room a hint's outline round the mark takes.
inline constexpr int kWordsAfterMark = 8;

// A box to tick on the ribbon: a flat white square in a thin frame, its tick in the band's ink. A flat check box
// (BS_FLAT) a question lays over one of the ribbon's squares is that square's inside: its frame stands a pixel
// round the control, on the picture beneath, so the live box draws the square round itself, clipped to its
// own place, and shows what the ribbon's squares show.
void ribbonTickSquare(QPainter& painter, const QRect& square, bool ticked);
inline QRect ribbonSquareRound(const QRect& control)
{
    return control.adjusted(-1, -1, 1, 1);
}
// The property a flat check box's widget carries, by which the style knows to draw it so.
inline constexpr char kFlatMarkProperty[] = "pelorinFlatMark";

// A group box's frame, its title set into the frame's top edge.
void groupFrame(QPainter& painter, const QRect& group, const QString& title, const QFont& font);

// A trackbar's settings: its range, steps and position, and its style's bits (TBS_VERT, the ticks' side).
struct SliderSetting {
    int minimum { 0 };
    int maximum { 100 };
    int position { 0 };
    int page { 20 };
    int line { 1 };
    int ticFrequency { 1 };
    DWORD style { 0 };
};
// The Qt slider a live trackbar shows set to the trackbar's settings (a vertical one with its minimum at the
// top, as the system's is).
void setUpSlider(QSlider& look, const SliderSetting& setting);
// A trackbar at `place` as the live one with these settings shows it.
void slider(QPainter& painter, const QRect& place, const SliderSetting& setting);

// A scroll bar's settings: the positions it runs through, the page it shows and where its thumb stands.
struct ScrollSetting {
    int minimum { 0 };
    int maximum { 0 };   // the last position the thumb reaches
    int page { 1 };
    int position { 0 };
    bool enabled { true };
};
// The Qt scroll bar a live scroll bar shows set to its settings (vertical when `vertical`).
void setUpScrollBar(QScrollBar& look, const ScrollSetting& setting);
// A scroll bar at `place`, vertical when taller than wide, as the live one with these settings shows it.
// Returns where its thumb stands (empty for a bar without one).
QRect scrollBar(QPainter& painter, const QRect& place, const ScrollSetting& setting);

// The style the live controls' widgets wear (made once a widget application runs, owned by it).
QStyle* dialogStyle();

}  // namespace platform::look
