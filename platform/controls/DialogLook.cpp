/*
 * Draws a dialog's controls with plain painter functions and wraps the same functions in a Qt
 * style, so that live widgets and pictures share one set of colours and geometry. boxFace,
 * editPlace, dropArrowPlace and markPlace work out rectangles; the drawing functions and
 * DialogStyle's answers to Qt about sub-rectangles both rest on them, so a change there moves
 * paint and widget layout together. Sliders and scroll bars go the other way: a temporary Qt
 * widget is set up from the settings and rendered into the picture. dialogStyle() hands out the
 * one shared style object.
 */
#include "DialogLook.h"

#include "ControlStyles.h"
#include "Fonts.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLinearGradient>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPolygon>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>

namespace platform::look {

namespace {

constexpr int kWeightLight = 300;      // the questions' shared font is asked for light
constexpr int kArrowWidth = kBoxArrowWidth;
// Also the grid in which checkMark's tick points are given, so changing it rescales the tick as
// well.
constexpr int kMarkSide = 13;          // a mark beside its words
const QColor kMarkBorder(28, 81, 128);
const QColor kTick(30, 110, 30);
const QColor kGreyMark(160, 160, 160);

// A small solid arrow pointing down at the box's centre.
void downArrow(QPainter& painter, const QRect& r, const QColor& ink)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    const QPoint c = r.center();
    // Eight pixels across and five down: round a centre of (10, 10) the corners are (14, 8), (6,
    // 8) and (10, 13).
    painter.drawPolygon(QPolygon({QPoint(c.x() + 4, c.y() - 2), QPoint(c.x() - 4, c.y() - 2), QPoint(c.x(), c.y() + 3)}));
    painter.restore();
}

}  // namespace

QFont dialogFont()
{
    return fontFor("宋体", 12, kWeightLight);
}

QRect words(QPainter& painter, const QRect& box, const QString& text, const QFont& font, Qt::Alignment align, const QColor& ink)
{
    if (text.isEmpty())
        return {};
    painter.save();
    painter.setFont(font);
    painter.setPen(ink);
    QRect used;
    // With TextDontClip the words may run past the box, and `used` then reports the larger
    // rectangle they really take.
    painter.drawText(box, int(align) | Qt::TextSingleLine | Qt::TextDontClip, text, &used);
    painter.restore();
    return used;
}

// Lit is tested before pressed, so a button held down under the pointer keeps the warm gradient
// and shows the press by its shifted words. A disabled button gets the plain gradient whatever its
// other flags say.
void pushButtonFace(QPainter& painter, const QRect& button, ButtonState state)
{
    QLinearGradient fill(button.topLeft(), button.bottomLeft());
    if (state.lit && state.enabled) {
        fill.setColorAt(0, QColor(255, 240, 200));
        fill.setColorAt(1, QColor(255, 223, 140));
    } else if (state.pressed && state.enabled) {
        fill.setColorAt(0, QColor(222, 226, 232));
        fill.setColorAt(1, QColor(240, 242, 246));
    } else {
        fill.setColorAt(0, QColor(252, 252, 252));
        fill.setColorAt(1, QColor(226, 230, 236));
    }
    painter.save();
    painter.fillRect(button, fill);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(!state.enabled ? QColor(170, 170, 170) : state.lit ? QColor(214, 160, 60) : QColor(112, 112, 112));
    // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle's size,
    // hence the -1: a 100 x 23 button is outlined as 99 x 22 to stay inside itself. The other
    // frames here do the same.
    painter.drawRoundedRect(button.adjusted(0, 0, -1, -1), 2, 2);
    painter.restore();
}

QRect pushButtonWordsPlace(const QRect& button)
{
    return button.adjusted(2, 0, -2, 0);
}

void pushButton(QPainter& painter, const QRect& button, const QString& text, const QFont& font, ButtonState state,
                const QColor& ink)
{
    pushButtonFace(painter, button, state);
    QRect place = pushButtonWordsPlace(button);
    if (state.pressed)
        place.translate(1, 1);
    // A disabled button's words are grey even when the caller passed its own ink.
    words(painter, place, text, font, Qt::AlignCenter, state.enabled ? ink : kGreyInk);
}

void editBox(QPainter& painter, const QRect& box, const QColor& inside)
{
    painter.save();
    // The fill covers the edge pixels too, so the frame has to be drawn after it.
    painter.fillRect(box, inside);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(kBoxBorder);
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.restore();
}

// With a 16-pixel font line, a plain window 23 tall has 5 to spare, so its face starts 2 pixels
// down and leaves 3 below. A drop-down's window of 24 reaches closedDropHeight and keeps the face
// at its top, while one of 22 is centred, 2 down. A window of 14 gets a face that reaches 4 pixels
// below it.
QRect boxFace(const QRect& window, bool drop)
{
    // Rules and boxes of several lines leave first; fixing them at kBoxHeight would fatten a
    // fraction's bar and cut a comment box down to one line.
    if (std::min(window.width(), window.height()) <= kRuleThickness || linesAtTop(window.height(), dialogFont()))
        return window;
    const int spare = window.height() - kBoxHeight;
    const bool atTop = spare <= 0 || (drop && window.height() >= closedDropHeight(dialogFont()));
    return QRect(window.left(), window.top() + (atTop ? 0 : spare / 2), window.width(), kBoxHeight);
}

// boxFace compares a drop-down's window with this height to tell a full-size one. The 8 is the
// room round the line: a 16-pixel line gives 24.
int closedDropHeight(const QFont& font)
{
    return QFontMetrics(font).height() + 8;
}

QRect facedEditInside(const QRect& edit)
{
    // Growing the edit by 2 undoes the inset of editPlace and gives back the box's window; the
    // face's frame pixel is then taken off. With a 16-pixel line, an edit on rows 10 to 29 gives a
    // window on 8 to 31, a face on 11 to 28 and an inside on 12 to 27.
    return edit & boxFace(edit.adjusted(-2, -2, 2, 2)).adjusted(1, 1, -1, -1);
}

QRect dropArrowPlace(const QRect& box)
{
    // QRect::right() is the last pixel, not one past it. For a box on columns 0 to 99 the arrow
    // takes 82 to 98 and leaves column 99, like the top and bottom rows, to the frame.
    return QRect(box.right() - kArrowWidth, box.top() + 1, kArrowWidth, box.height() - 2);
}

void dropBox(QPainter& painter, const QRect& box)
{
    editBox(painter, box);
    const QRect arrow = dropArrowPlace(box);
    painter.fillRect(arrow, QColor(225, 232, 242));
    downArrow(painter, arrow, QColor(40, 40, 40));
}

QRect editPlace(const QRect& box, bool drop)
{
    // For a drop-down 100 wide the words get columns 2 to 80, which leaves one free column before
    // the arrow begins at 82.
    return box.adjusted(2, 2, drop ? -2 - kArrowWidth : -2, -2);
}

void spinBox(QPainter& painter, const QRect& box)
{
    editBox(painter, box);
    const QRect arrows = dropArrowPlace(box);
    const QRect up(arrows.left(), arrows.top(), arrows.width(), arrows.height() / 2);
    // The lower half takes whatever the division left over, so no row stays bare: 17 rows split
    // into 8 and 9.
    const QRect down(arrows.left(), up.bottom() + 1, arrows.width(), arrows.bottom() - up.bottom());
    for (const QRect& half : {up, down}) {
        painter.fillRect(half, QColor(225, 232, 242));
        painter.save();
        painter.setPen(QColor(160, 175, 195));
        painter.drawRect(half.adjusted(0, 0, -1, -1));
        painter.restore();
    }
    const QColor ink(40, 40, 40);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    const QPoint c = up.center();
    painter.drawPolygon(QPolygon({QPoint(c.x() + 3, c.y() + 2), QPoint(c.x() - 3, c.y() + 2), QPoint(c.x(), c.y() - 1)}));
    const QPoint d = down.center();
    painter.drawPolygon(QPolygon({QPoint(d.x() + 3, d.y() - 1), QPoint(d.x() - 3, d.y() - 1), QPoint(d.x(), d.y() + 2)}));
    painter.restore();
}

bool linesAtTop(int placeHeight, const QFont& font)
{
    // boxFace and editWords both ask this, so a box treated as several lines also has its words at
    // the top. With a 16-pixel line it turns true at a height of 32.
    return placeHeight >= 2 * QFontMetrics(font).height();
}

QRect editWords(QPainter& painter, const QRect& place, const QString& text, const QFont& font, const QColor& ink)
{
    if (text.isEmpty())
        return {};
    // As a one-line edit lays out its line: the line as high as the font's (or the words', if higher),
    // centred in the edit rounding down, the words' baseline at the font's ascent.
    const QFontMetrics metrics(font);
    // A glyph from a fallback font can stand higher than the font's own line, so the taller of the
    // two is centred.
    const int line = std::max(metrics.boundingRect(text).height(), metrics.height());
    // The +1 puts an odd spare pixel above the line: a line of 14 in a place of 17 starts 2 down
    // with 1 below. A line of 16 in a place of 14 gives -1 / 2, which is 0 in C++, so it starts at
    // the top and the clip cuts its foot.
    const int top = linesAtTop(place.height(), font) ? place.top() + 1 : place.top() + (place.height() - line + 1) / 2;
    painter.save();
    // Intersecting keeps a clip the caller has already set; replacing it could let words spill
    // outside the caller's area.
    painter.setClipRect(place, Qt::IntersectClip);
    painter.setFont(font);
    painter.setPen(ink);
    const QPoint baseline(place.left() + kEditMargin, top + metrics.ascent());
    painter.drawText(baseline, text);
    painter.restore();
    // The tight rectangle is measured from the baseline's origin, so it is moved there, then cut
    // to the place because clipped ink is not seen.
    return metrics.tightBoundingRect(text).translated(baseline).intersected(place);
}

void checkMark(QPainter& painter, const QRect& mark, int state, bool enabled)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(enabled ? kMarkBorder : kGreyMark);
    painter.setBrush(Qt::white);
    painter.drawRect(mark.adjusted(0, 0, -1, -1));
    const QColor tick = enabled ? kTick : kGreyMark;
    if (state == 1) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(tick, 2));
        // Scales a point from the 13-pixel grid to the mark's real size, dropping fractions: on a
        // 26-pixel mark (3, 6) becomes (6, 12).
        const auto at = [&](int x, int y) {
            return QPoint(mark.left() + x * mark.width() / kMarkSide, mark.top() + y * mark.height() / kMarkSide);
        };
        painter.drawPolyline(QPolygon({at(3, 6), at(5, 9), at(10, 3)}));
    } else if (state == 2) {
        // The inset leaves a 7 x 7 block in a 13-pixel mark; a mark of 6 pixels or less has no
        // room for one.
        painter.fillRect(mark.adjusted(3, 3, -3, -3), tick);
    }
    painter.restore();
}

void ribbonTickSquare(QPainter& painter, const QRect& square, bool ticked)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(square, Qt::white);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QColor(110, 130, 160));
    painter.drawRect(square.adjusted(0, 0, -1, -1));
    if (ticked) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(30, 60, 120), 2));
        // These points are fixed offsets and do not grow with the square, unlike the tick in
        // checkMark.
        painter.drawPolyline(QPolygon({square.topLeft() + QPoint(2, 6), square.topLeft() + QPoint(5, 9),
                                       square.topLeft() + QPoint(10, 3)}));
    }
    painter.restore();
}

void radioMark(QPainter& painter, const QRect& mark, bool on, bool enabled)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(enabled ? kMarkBorder : kGreyMark);
    painter.setBrush(Qt::white);
    // The ring's edge stays inside the mark: a live radio button's widget cuts whatever falls outside it.
    painter.drawEllipse(QRectF(mark).adjusted(0.5, 0.5, -0.5, -0.5));
    if (on) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(enabled ? kTick : kGreyMark);
        // Three pixels in from each side leave a dot 7 across in a 13-pixel mark. It comes after
        // the ring, whose white inside would cover it.
        painter.drawEllipse(QRectF(mark).adjusted(3, 3, -3, -3));
    }
    painter.restore();
}

QRect markPlace(const QRect& control, bool withWords)
{
    // A control with no room for words beside its mark (a question's box, its caption on the screenshot) is
    // all mark.
    if (!withWords || control.width() <= kMarkSide + kWordsAfterMark)
        return control;
    // Half of 13 is 6, so in a control on rows 0 to 19 the centre is 9 and the mark takes rows 3
    // to 15.
    return QRect(control.left(), control.center().y() - kMarkSide / 2, kMarkSide, kMarkSide);
}

void groupFrame(QPainter& painter, const QRect& group, const QString& title, const QFont& font)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QColor(200, 205, 212));
    // The top edge lies 7 pixels down so that it runs through the middle of the 16-pixel title
    // strip.
    painter.drawRect(group.adjusted(0, 7, -1, -1));
    painter.restore();
    if (title.isEmpty())
        return;
    const QRect head(group.left() + 8, group.top(), QFontMetrics(font).horizontalAdvance(title) + 6, 16);
    // Wipes the frame's line from behind the title, so it must follow the frame and precede the
    // words. It paints the dialog's face colour, which suits a group standing on that face.
    painter.fillRect(head, kFace);
    words(painter, head, title, font, Qt::AlignCenter, QColor(0, 70, 160));
}

namespace {

// The live controls' style: the look above for buttons, boxes to tick, radio buttons, group boxes, edits
// and drop-down boxes; the base style for the rest (a drop-down's list, scroll bars).
class DialogStyle : public QProxyStyle {
public:
    // Naming the base style keeps whatever is passed on below independent of the platform's
    // default. The proxy takes ownership of the created object.
    DialogStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    // Each case draws and returns when the option has the expected type; otherwise it breaks out
    // to the base style. The widget may be null, in which case dialogFont() stands in for its
    // font.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        switch (element) {
        case CE_PushButton:
            if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
                const ButtonState state {(option->state & State_MouseOver) != 0,
                                         (option->state & (State_Sunken | State_On)) != 0,
                                         (option->state & State_Enabled) != 0};
                pushButton(*painter, option->rect, button->text, widget ? widget->font() : dialogFont(), state);
                return;
            }
            break;
        case CE_CheckBox:
        case CE_RadioButton:
            if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option)) {
                if (element == CE_CheckBox && widget && widget->property(kFlatMarkProperty).toBool()) {
                    // Its words are the ribbon's, on the picture beside it.
                    ribbonTickSquare(*painter, ribbonSquareRound(option->rect), (option->state & State_On) != 0);
                    return;
                }
                const bool enabled = (option->state & State_Enabled) != 0;
                const QRect mark = markPlace(option->rect, !button->text.isEmpty());
                if (element == CE_RadioButton)
                    radioMark(*painter, mark, (option->state & State_On) != 0, enabled);
                else
                    checkMark(*painter, mark, (option->state & State_On) ? 1 : (option->state & State_NoChange) ? 2 : 0,
                              enabled);
                words(*painter, subElementRect(SE_CheckBoxContents, option, widget), button->text,
                      widget ? widget->font() : dialogFont(), Qt::AlignLeft | Qt::AlignVCenter, enabled ? kInk : kGreyInk);
                return;
            }
            break;
        case CE_ComboBoxLabel:
            if (const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
                // An editable box shows its text through its own line edit, so drawing it here as
                // well would double the words.
                if (!box->editable)
                    editWords(*painter, subControlRect(CC_ComboBox, box, SC_ComboBoxEditField, widget), box->currentText,
                              widget ? widget->font() : dialogFont(), (option->state & State_Enabled) ? kBoxInk : kGreyInk);
                return;
            }
            break;
        // Returning without painting keeps the base style's focus frame off the controls.
        case CE_FocusFrame:
            return;
        default:
            break;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        const bool enabled = (option->state & State_Enabled) != 0;
        switch (element) {
        case PE_IndicatorCheckBox:
            checkMark(*painter, option->rect, (option->state & State_On) ? 1 : (option->state & State_NoChange) ? 2 : 0,
                      enabled);
            return;
        case PE_IndicatorRadioButton:
            radioMark(*painter, option->rect, (option->state & State_On) != 0, enabled);
            return;
        case PE_PanelLineEdit:
            if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option)) {
                const QBrush base = option->palette.brush(QPalette::Base);
                // A line width above 0 marks an edit with its own frame. Without one, the edit
                // fills just its background, and inside a drawn box it stops short of the face's
                // edges.
                if (frame->lineWidth > 0)
                    editBox(*painter, boxFace(option->rect), base.color());
                else if (widget && widget->property(kFacedEditProperty).toBool())
                    painter->fillRect(facedEditInside(option->rect), base);
                else
                    painter->fillRect(option->rect, base);
                return;
            }
            break;
        // editBox has drawn the frame together with the panel, and the focus rectangle is left out
        // of this look.
        case PE_FrameLineEdit:
        case PE_FrameFocusRect:
            return;
        default:
            break;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override
    {
        if (control == CC_ComboBox) {
            // Paints the box and its arrow but no words: those come through CE_ComboBoxLabel or
            // the box's line edit.
            dropBox(*painter, boxFace(option->rect, true));
            return;
        }
        if (control == CC_GroupBox)
            if (const auto* group = qstyleoption_cast<const QStyleOptionGroupBox*>(option)) {
                groupFrame(*painter, option->rect, group->text, widget ? widget->font() : dialogFont());
                return;
            }
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }

    // Answers from the same face that drawComplexControl paints, so Qt's line edit and arrow area
    // fall where they are seen. Other parts, such as the list, go to the base style.
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override
    {
        if (control == CC_ComboBox) {
            switch (part) {
            case SC_ComboBoxEditField: return editPlace(boxFace(option->rect, true), true);
            case SC_ComboBoxArrow: return dropArrowPlace(boxFace(option->rect, true));
            case SC_ComboBoxFrame: return boxFace(option->rect, true);
            default: break;
            }
        }
        return QProxyStyle::subControlRect(control, option, part, widget);
    }

    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override
    {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        switch (element) {
        case SE_CheckBoxIndicator:
        case SE_RadioButtonIndicator:
            return markPlace(option->rect, button && !button->text.isEmpty());
        case SE_CheckBoxContents:
        case SE_RadioButtonContents: {
            const QRect mark = markPlace(option->rect, true);
            // In a control on columns 0 to 99 the mark ends at 12 and the words take 20 to 99, 80
            // wide. When the mark fills a narrow control the width would be negative, so it is
            // held at 0.
            return QRect(mark.right() + kWordsAfterMark, option->rect.top(),
                         std::max(0, option->rect.right() - mark.right() - kWordsAfterMark + 1), option->rect.height());
        }
        case SE_LineEditContents:
            if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option))
                return frame->lineWidth > 0 ? editPlace(boxFace(option->rect)) : option->rect;
            break;
        default:
            break;
        }
        return QProxyStyle::subElementRect(element, option, widget);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        // Matches the 2-pixel inset of editPlace; other widgets keep the base style's frame width.
        if (metric == PM_DefaultFrameWidth && qobject_cast<const QLineEdit*>(widget))
            return 2;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

}  // namespace

void setUpSlider(QSlider& look, const SliderSetting& setting)
{
    const bool vertical = (setting.style & TBS_VERT) != 0;
    // Setting the range and value would otherwise emit valueChanged, which a live control could
    // take for a move by the user.
    const QSignalBlocker block(look);
    look.setOrientation(vertical ? Qt::Vertical : Qt::Horizontal);
    // A vertical slider has its minimum at the top; Qt's has it at the bottom.
    look.setInvertedAppearance(vertical);
    // The range goes in before the value because Qt clamps a value to the current range: 150 set
    // first would become 99 under the default 0 to 99. A maximum below the minimum collapses the
    // range to the minimum.
    look.setRange(setting.minimum, std::max(setting.minimum, setting.maximum));
    look.setPageStep(setting.page);
    look.setSingleStep(setting.line);
    look.setValue(setting.position);
    // Qt reads an interval of 0 as leave to choose one itself, so the lowest passed on is 1.
    look.setTickInterval(std::max(1, setting.ticFrequency));
    // The order settles combined bits: no ticks beats both sides, which beats top. TBS_LEFT has
    // the value of TBS_TOP, and Qt's TicksAbove equals TicksLeft, so vertical sliders need no
    // branch of their own.
    if (setting.style & TBS_NOTICKS)
        look.setTickPosition(QSlider::NoTicks);
    else if (setting.style & TBS_BOTH)
        look.setTickPosition(QSlider::TicksBothSides);
    else if (setting.style & TBS_TOP)
        look.setTickPosition(QSlider::TicksAbove);
    else
        look.setTickPosition(QSlider::TicksBelow);
}

void slider(QPainter& painter, const QRect& place, const SliderSetting& setting)
{
    QSlider look;
    // The widget exists just to be rendered and must not appear as a window. Like any QWidget it
    // needs a running QApplication.
    look.setAttribute(Qt::WA_DontShowOnScreen);
    setUpSlider(look, setting);
    look.resize(place.size());
    // Only the slider's parts: the face under it is the dialog's, drawn already.
    look.render(&painter, place.topLeft(), QRegion(), QWidget::DrawChildren);
}

void setUpScrollBar(QScrollBar& look, const ScrollSetting& setting)
{
    const QSignalBlocker block(look);
    // Qt's maximum is likewise the last position the thumb reaches, so no page is subtracted. With
    // 0 to 90 and a page of 10, the thumb covers a tenth of its groove.
    look.setRange(setting.minimum, std::max(setting.minimum, setting.maximum));
    look.setPageStep(std::max(1, setting.page));
    look.setValue(setting.position);
    look.setEnabled(setting.enabled);
}

QRect scrollBar(QPainter& painter, const QRect& place, const ScrollSetting& setting)
{
    // The style's own options of the bar, which tell where it lays its thumb.
    struct MeasuredBar : QScrollBar {
        using QScrollBar::QScrollBar;
        using QScrollBar::initStyleOption;
    };
    MeasuredBar look(place.height() >= place.width() ? Qt::Vertical : Qt::Horizontal);
    look.setAttribute(Qt::WA_DontShowOnScreen);
    setUpScrollBar(look, setting);
    look.resize(place.size());
    look.render(&painter, place.topLeft(), QRegion(), QWidget::DrawChildren);
    // A disabled bar has been painted by now but reports an empty rectangle, so callers must allow
    // for a null result.
    if (!setting.enabled)
        return {};
    QStyleOptionSlider option;
    // Taken after the set-up and the resize, since the thumb's place depends on range, page, value
    // and size. The style answers in the bar's own coordinates, so the result is moved to `place`.
    look.initStyleOption(&option);
    return look.style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &look).translated(place.topLeft());
}

QStyle* dialogStyle()
{
    // The application owns the style and deletes it on its way out. QPointer then turns null, so a
    // later application gets a new style instead of a dangling pointer. Before an application
    // exists the function returns null.
    static QPointer<QStyle> style;
    if (!style && qApp) {
        style = new DialogStyle;
        style->setParent(qApp);
    }
    return style;
}

}  // namespace platform::look
