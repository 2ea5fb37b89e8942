#pragma once
// The small pictures a gallery shows of its choices, drawn from the choice's name as the office program
// names it: a colour ("蓝色，强调文字颜色 1，淡色 40%"), a theme ("沉稳": a slide in its colours, or its colour
// chips on a menu line), a shape style ("强烈效果 - 强调文字颜色 5"), a WordArt style, a table style, a SmartArt
// layout, a slide transition, a line weight or dash. Choices the icon set pictures (shapes, chart types,
// slide layouts) come from CommandIcons.h instead.
#include <QColor>
#include <QPainter>
#include <QRect>

#include <array>
#include <optional>
#include <string>

namespace coursegen {

struct Sample {
    enum class Kind {
        None,
        Colour,       // a palette cell: the colour itself
        Theme,        // a theme: a slide in its colours (a line: its colour chips)
        ShapeStyle,   // a quick style of shapes
        WordArt,      // a WordArt style: a letter in its fill and outline
        TableStyle,   // a table style: a small table in its colours
        SmartArt,     // a SmartArt layout: its boxes in their arrangement
        Transition,   // a slide transition: two slides and the way one gives way to the other
        LineWeight,   // a line of that weight
        Dash,         // a line of that dash
        Effect,       // a shadow, reflection, glow, soft edge, bevel or 3-D setting on a shape
        Picture,      // a picture style, colour mode or correction: a small picture so treated
        Chart,        // a chart style or layout: a small chart
        Generic,      // another choice of a gallery: a tinted tile
    };
    Kind kind { Kind::None };
    QColor colour;    // the choice's main colour
    int variant { 0 };  // which of its kind's arrangements (layout family, direction, dash, weight in 1/4 pt)
};

// The sample a choice of that name shows; Kind::None for a name that is no gallery choice.
Sample sampleOf(const std::string& words);

// A colour the palettes name ("红色", "白色，背景 1，深色 15%"); invalid for other words.
QColor colourNamed(const std::string& words);

// Whether the sample reads best drawn wide (a line, a table) rather than square.
bool isWideSample(const Sample& sample);

// The sample filling the rectangle.
void drawSample(QPainter& painter, const QRect& rect, const Sample& sample);

// A built-in theme's colours by its name ("沉稳", "流畅 主题"), as its sample shows them: its dark and light
// colours and its six accents; none for a name that is no built-in theme. A slide in that theme wears them.
struct ThemePalette {
    QColor dark;
    QColor light;
    std::array<QColor, 6> accents;
};
std::optional<ThemePalette> themePalette(const std::string& name);

}  // namespace coursegen
