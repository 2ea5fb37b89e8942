#pragma once
// Whether a dialog window holds still from one frame to the next, pixel for pixel, as the program's dialogs
// do: the learner sees each frame as its screenshot with the class's controls laid over it, and where the
// same window (the same title at the same place) shows on two frames in a row, its picture may differ only
// where the step between them changed something:
//  - where the step acts: the places its judges watch, the boxes it types into, the class's controls it ticks
//    or clears (and the radio buttons of their groups);
//  - where the source says the window shows something else: a statement of the next frame replacing one of
//    the same kind at the same place (a list's selection moved, a box's words), a page turned ("page"), a
//    thing taken away ("remove");
//  - where the step acts on the window and the next frame states a thing it did not show before (the
//    options a choice brings, a palette a button opens) or no longer states one it showed, and where the class
//    lays a control on one of the frames only or draws it otherwise on the next; a control the class lays
//    the same on both frames is where the class and the statements must agree;
//  - where a component's panel (an open menu) stood over it on either frame.
// Anything else that differs (a control drawn another way by the screenshot than by the class, a text
// moved, a box appearing) is a problem of the two frames.
#include "FrameSurvey.h"
#include "QuestionSource.h"
#include "Scene.h"

#include <QImage>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace coursegen {

// A frame as the learner first sees it.
struct ShownFrame {
    QImage image;               // the screenshot with the class's controls laid over it as the frame shows them
    std::vector<CRect> acted;   // where its step acts
    std::vector<CRect> panels;  // component panels shown over it, which a pick closes
    std::vector<std::pair<CRect, QImage>> laid;  // the class's controls and faces as it lays them, by place
    std::optional<CRect> dialog;  // where its own dialog window is drawn, where that is not its stated place
};

// The frame's screenshot `screen` with the survey's shown looks laid over it, and where its step acts.
ShownFrame shownFrame(const QImage& screen, const FrameSurvey& survey);

// Channel differences up to this much are the pictures' compression, not a change.
inline constexpr int kStillTolerance = 40;

// One problem "frames K-L: TITLE differs at x A..B, y C..D (N pixels) …" for each group of differing pixels
// of a window shown on two frames in a row outside the places its step changed; `frames` holds one entry a
// frame of the source.
std::vector<std::string> checkDialogsHoldStill(const QuestionSource& source, const std::vector<Scene>& scenes,
                                               const std::vector<ShownFrame>& frames);

}  // namespace coursegen
