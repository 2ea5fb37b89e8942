#pragma once
// What a question's class lays over a frame where a dialog stands: its live controls, and what it lays on any
// frame of the question. A dialog drawn under them takes their places and sizes (WindowDrawing.h), so that
// one control looks the same on every frame of its dialog, drawn or laid.
#include "WinTypes.h"

#include <QImage>

#include <string>
#include <utility>
#include <vector>

namespace dialogs {

// A control the class lays over the frame.
struct LiveControl {
    enum class Kind { Edit, Combo, Check, Radio, Slider, Scroll, Other };
    Kind kind { Kind::Other };
    CRect rect;
    bool multiLine { false };
    // A one-line edit box's starting text and whether the box shows it whole in the installed font: a box
    // too narrow scrolls to the text's end and cuts its first characters.
    std::string text;
    bool textCut { false };
    // An edit with no back of its own, laid on a slide object's face for the words typed into the object:
    // what lies beneath shows through it, so the screen draws no box for it.
    bool hollow { false };
};

// What the class lays on any frame of the question. A dialog drawing the same thing at the same place on
// another frame draws it as the class's own (its size, its face), so one control looks the same on every frame
// of its dialog.
struct ClassLaid {
    std::vector<CRect> checkBoxes;
    std::vector<CRect> radios;
    std::vector<LiveControl> boxes;                  // its edits and drop-down boxes
    std::vector<std::pair<CRect, QImage>> buttons;   // its image and tool buttons, as they show at rest
};

}  // namespace dialogs
