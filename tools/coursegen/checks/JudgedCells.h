#pragma once
// What each image button a question judges shows of its picture: a gallery's cell, a menu's entry or a
// button, drawn with an icon, a sample, a swatch or its words. The course build keeps the record of every
// judged button of every question (judged-cells.txt beside screen-check.txt: a header line, then one
// tab-separated line each: question, frame, judge row, picture stem, face, art, label), and refuses a
// judged gallery cell that shows no picture of its choice or looks just like another cell of its gallery,
// which the learner could take for it.
#include "GalleryCells.h"
#include "Labels.h"

#include <QSize>

#include <string>
#include <vector>

namespace coursegen {

struct JudgedCell {
    std::string picture;  // the stem, "menu_PPT07main\\btn_01_39_1105"
    std::string face;     // "gallery cell", "menu entry" or "button"
    std::string art;      // what draws it (artText)
    std::string label;    // its label's words; empty for a picture without one
    std::vector<std::string> faults;
};

// The judged button of question `question` showing the pictures of that stem at that size.
JudgedCell judgedCell(const std::string& stem, QSize size, int question, const LabelTable& labels,
                      const GalleryFamilies& families);

// The record's first line, and the line of one judged button.
std::string judgedCellsHeader();
std::string judgedCellLine(int question, int frame, int row, const JudgedCell& cell);

}  // namespace coursegen
