#pragma once
// The defined dialog a frame opens, drawn by the program from its definition and answering the learner's use
// of its controls (DialogAnswers.h) as the program's dialog does: the frame's picture holds the window and what
// lies behind it, and the dialog's inside is drawn over it, in the state the learner's uses left, with the
// drawing the course build drew the picture with (WindowDrawing.h). Nothing of it records a method or moves
// the question on: only the question's judges do that. 取消, 关闭 and the title bar's × close the dialog back
// to the frame it opened from, unrecorded. A box it draws takes the learner's typing once pressed. A docked task
// pane the frame shows with no dialog over it is held and answers the same way (LivePane.h).
#include "DialogAnswers.h"
#include "DialogArt.h"
#include "DialogDefinitions.h"
#include "FrameAnswers.h"
#include "FrameDialogs.h"
#include "LivePane.h"

#include <QImage>

#include <memory>
#include <string>
#include <vector>

class CFrameInfo;
class CWnd;

namespace dialogs {

// The program's own definitions of the dialogs it draws (content/dialogs, compiled into the program).
const DialogBook& programDialogs();
// Starts reading them on a worker thread, once a process, so that the first frame that opens a dialog does
// not read them all on its display; a frame that asks before the worker is done waits for its reading.
void readProgramDialogsAhead();
// Whether the worker has started reading them and not finished.
bool programDialogsBeingRead();

// The pictures a dialog's things show, taken from the frame's picture where the course build drew them: the
// dialog's icons, samples and photographs stand where they stood when the frame was drawn, whatever the
// learner changed around them.
class PictureArt final : public DialogArt {
public:
    explicit PictureArt(QImage picture) : m_picture(std::move(picture)) {}

    void glyph(QPainter& painter, const QRect& rect, const std::string&) const override { copy(painter, rect); }
    SampleKind sampleKind(const std::string&, SampleKind wanted) const override { return wanted; }
    void sample(QPainter& painter, const QRect& rect, const std::string&, SampleKind) const override { copy(painter, rect); }
    ChoiceColours choiceColours(const std::string&) const override;
    std::string choicesFault(const std::vector<std::string>&, const std::string&) const override { return {}; }
    void photo(QPainter& painter, const QRect& rect, const std::string&) const override { copy(painter, rect); }
    void organizerClip(ScreenPainter& screen, const QRect& inner, const std::string&, const std::string&) const override;
    QRect slideMiniature(QPainter& painter, const QRect& box, const std::string&) const override;
    void fileIcon(QPainter& painter, const QRect& rect, const std::string&) const override { copy(painter, rect); }
    void colourBox(QPainter& painter, const QRect& rect, const QColor&, const QColor&) const override { copy(painter, rect); }
    QColor colourOf(const std::string&) const override { return QColor(Qt::white); }
    void dropButton(QPainter& painter, const QRect& rect, const std::string&, bool) const override { copy(painter, rect); }
    bool isLinkPlace(const std::string& words) const override;
    void placeFace(QPainter& painter, const QRect& rect, const std::string&, bool) const override { copy(painter, rect); }
    void contextMenu(ScreenPainter& screen, const SceneStatement& menu) const override;

private:
    void copy(QPainter& painter, const QRect& rect) const;

    QImage m_picture;
};

// The dialog's inside drawn over the frame's picture in `state`; the places in `kept` (the controls the question
// lays there, with their frames) keep the picture's own pixels.
// `held`: the box whose list is dropped down, drawn over the rest; the box with the keyboard, with its caret.
// `laid`: what the question's class lays over it on any frame, drawn as the course build drew the picture.
DrawnOverPicture dialogOverPicture(const QImage& picture, const DialogState& state, const DialogArt& art, const std::vector<QRect>& kept,
                                   const DialogHeld& held = {}, const ClassLaid& laid = {});

class LiveDialog final : public CFrameAnswers {
public:
    // `closesTo`: the frame (from 1) a close shows, the one the dialog opened from; 0 for none. `laid`: the
    // frame's LAID_n line, what the class lays over the window on any frame.
    LiveDialog(DialogState opened, int closesTo, std::string laid = {});

    void Shown(CFrame& frame) override;
    bool Pressed(CFrame& frame, CPoint point) override;
    bool Released(CFrame& frame, CPoint point) override;
    bool Wheeled(CFrame& frame, CPoint point, int delta) override;
    bool KeyDown(CFrame& frame, UINT virtualKey) override;
    bool Typed(CFrame& frame, UINT character) override;
    void Scrolled(CFrame& frame, CScrollBar& bar) override;
    const std::vector<framescript::NamedArea>& NamedNow() const override { return m_named; }

    const DialogState& state() const { return m_state; }
    // A docked task pane beside the slide (LivePane.h), not a dialog over the program.
    bool isPane() const { return m_state.definition && m_state.definition->pane; }

private:
    void redraw(CFrame& frame);
    // While a list or gallery is dropped down, the question's own controls beneath it give way, as what a dropped
    // list covers does, and come back when it closes; a gallery's tiles are named on hover.
    void showDropped(CFrame& frame);
    // A press on the spin arrows beside a number's box the question lays itself steps the number that box
    // holds, as the program's arrows do; false where the press is on no such arrows.
    bool stepLaidNumber(CFrame& frame, CPoint point);
    // A press on the words of a box to tick or radio button the question lays itself, in its mark's row,
    // clicks that control, as the program's words work their box; false where the press is on no such words.
    bool pressLaidMark(CFrame& frame, CPoint point);
    // The scroll bar the question lays over the long page's own, if any.
    CScrollBar* barOverPage(CFrame& frame) const;

    DialogState m_opened;
    DialogState m_state;
    DialogHeld m_held;  // the box whose list the learner dropped down, the box or list that has the keyboard
    int m_closesTo { 0 };
    ClassLaid m_laid;  // what the class lays over the window, its buttons' faces as the picture shows them
    std::vector<framescript::NamedArea> m_named;  // the dropped gallery's tiles
    std::vector<CWnd*> m_covered;                 // the question's controls the dropped list covers, hidden
};

// Whether any of the frames opens a defined dialog or shows a defined pane, which the program draws itself.
bool drawsWindows(const std::vector<CFrameInfo*>& frames);

// The live dialog of frame `n` (from 1) of the frames' infos, else the docked pane it shows; none where it opens
// no defined dialog and shows no defined pane.
std::unique_ptr<CFrameAnswers> liveDialogOf(const std::vector<CFrameInfo*>& frames, int n);

}  // namespace dialogs
