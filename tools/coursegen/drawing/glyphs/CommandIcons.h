#pragma once
// Which picture of the office icon set (OfficeIcons.h) a simulated control shows, chosen by what its label
// reads: one command has one picture wherever the program offers it (剪切 is "cut" on the ribbon, in every
// context menu and on every tool bar), so the tables are keyed by a label's words, not by its stems.
//  - commands: the icon of a control whose label asks for one (a label marked " *" in content/labels);
//  - choices: the picture of a gallery's choice the set draws (a shape, a chart type),
//    shown whatever the label's mark.
// A name with a '/' is a picture's path in the set ("chart2/res/pie_52x60"), any other a command's name,
// drawn at the size the control asks for. The course build's tests check every name against the set.
#include "Labels.h"

#include <span>
#include <string>
#include <string_view>

namespace coursegen {

struct IconChoice {
    std::string_view words;  // the label's words, without a trailing "..." or access key "(X)"
    std::string_view icon;
};

std::span<const IconChoice> commandIcons();
std::span<const IconChoice> choicePictures();

// The label's words as the tables key them: "新建收藏集(N)..." → "新建收藏集".
std::string iconWords(const std::string& text);

// The picture a control with that label shows; empty for none.
std::string_view iconOf(const Label& label);
// The set's picture of a gallery's choice of those words (a shape, a chart type); empty for
// none.
std::string_view choiceOf(const std::string& text);
// The picture of a command or a choice of those words; empty for none.
std::string_view iconOfWords(const std::string& words);

}  // namespace coursegen
