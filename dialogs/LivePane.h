#pragma once
// A docked task pane as the program draws it over its frame's picture and lets it answer: the picture keeps the
// pane's title bar and what lies around it, the pane's inside is drawn from its definition in the state the
// learner's uses left (LiveDialog.h holds it). The pane's own controls answer first: a row of its list pressed
// is selected, 重新排序's arrows move the selected row, 全部清空 empties the list, a row's eye opens or shuts and
// 全部显示/全部隐藏 open or shut every eye (the objects of the slide stay as the frame's picture holds them); a
// button whose work lies outside the pane (播放, 搜索, 全部粘贴) shows pressed while the button is down, and a
// link pressed takes the colour of one visited;
// then what it holds as a dialog does (DialogAnswers.h): a drop-down box's list drops and an entry pressed is
// chosen. Its title bar's ▼ opens the pane's menu (移动, 大小, 关闭), whose 关闭 closes the pane as its × does.
#include "DialogAnswers.h"
#include "DialogArt.h"
#include "DialogDefinitions.h"
#include "LaidControls.h"
#include "ScreenPainter.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>

#include <functional>
#include <vector>

namespace dialogs {

// The pane's inside, where its controls stand: its place less its frame and title bar.
QRect paneInside(const DialogState& state);

// A press of the left button at `point` (the frame's coordinates) on the open pane: Closed for its × and its
// menu's 关闭.
DialogAnswer answerPanePress(DialogState& state, CPoint point, DialogHeld* held = nullptr);
// The left button let go: a button held down comes up again; false where none was down.
bool answerPaneRelease(DialogHeld& held);
// The ▼ of the pane's menu and its ×, in its title bar, as the course build draws them; the menu's entries as
// it drops under the ▼ (a list of three rows).
QRect paneMenuButton(const DialogState& state);
QRect paneCloseButton(const DialogState& state);
SceneStatement paneMenu(const DialogState& state);

// The part of a frame's picture a window the program draws over it changes, drawn: shown at `at` over the
// picture, it is the picture with the window's inside drawn; only this part of the screen is drawn and painted
// again, so that a first display costs the window's room, not the screen's.
struct DrawnOverPicture {
    QImage piece;  // at the picture's resolution
    QPoint at;     // logical, on the picture
};

// A window's `inside` filled with its `face` and drawn by `draw` over the frame's picture, the places in `kept`
// keeping the picture's own pixels and the list `held` drops down drawn over all: a dialog's or a pane's.
DrawnOverPicture insideOverPicture(const QImage& picture, const DialogState& state, const QRect& inside, const QColor& face,
                                   const DialogArt& art, const std::vector<QRect>& kept, const DialogHeld& held,
                                   const std::function<void(ScreenPainter&)>& draw);

// The pane's inside drawn over the frame's picture in `state`; the places in `kept` (the controls the question
// lays there, with their frames) keep the picture's own pixels; `held` and `laid` as for a dialog.
DrawnOverPicture paneOverPicture(const QImage& picture, const DialogState& state, const DialogArt& art, const std::vector<QRect>& kept,
                                 const DialogHeld& held = {}, const ClassLaid& laid = {});

}  // namespace dialogs
