#pragma once
// The small pictures a gallery shows of its choices, drawn from the choice's name as the office program
// names it: a colour ("蓝色，强调文字颜色 1，淡色 40%"), a theme ("沉稳": a slide in its colours, or its colour
// chips on a menu line), a shape style ("强烈效果 - 强调文字颜色 5"), a WordArt style, a table style, a SmartArt
// layout or colour scheme, a slide transition, a line weight or dash, a shape the icon set lacks, a list's
// bullets or numbers, a fill, an effect of a shape, a picture's colouring or style, a background, chart or
// cell style, a conditional format, a slide layout. Choices the icon set pictures (most shapes, chart types)
// come from CommandIcons.h instead. Where one name means different choices in two galleries (a bevel and a
// WordArt transform are both "圆"), the gallery's family decides.
#include "DialogArt.h"

#include <QColor>
#include <QPainter>
#include <QRect>

#include <array>
#include <cstdint>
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
        Chart,        // a chart layout: a small chart with its title, legend and axis titles where it puts them
        Shape,        // a shape the icon set has no true picture of, from its own geometry (ShapeOutlines.h)
        Bullet,       // a list's bullets: three lines, each after its bullet
        Numbering,    // a list's numbers: three lines, each after its number
        Nothing,      // a list's choice of none, which shows its word
        Gradient,     // a gradient fill, light or dark, by the way it runs
        Texture,      // a texture fill: its grain in its colours
        Shadow,       // a shape with an outer, inner or perspective shadow
        Reflection,   // a shape with its reflection under it
        Glow,         // a shape with a glow in a colour
        SoftEdge,     // a shape whose edges fade over the width chosen
        Bevel,        // a shape with a bevel of that profile
        Rotation,     // a shape turned in 3-D
        Preset,       // a shape with a preset of bevel and turn
        Transform,    // WordArt's letters in a transform's shape
        Recolour,     // a picture in a colour mode
        PictureStyle, // a picture in a style: frame, shape, shadow, reflection, perspective…
        BackgroundStyle,  // a slide in a background style
        ChartStyle,   // a chart's columns in a style's colours and treatment
        CellStyle,    // a cell style: its name written in the style
        DataBar,      // data bars of a colour
        ColourScale,  // cells shaded along a colour scale
        IconSet,      // a conditional format's set of icons
        SmartArtColour,  // a SmartArt graphic's shapes in a colour scheme
        ThemeEffect,  // a theme's effects: shapes in its colours, plain or shaded
        ChartType,    // a chart type the icon set has no picture of: a small chart of that type
        SlideLayout,  // a slide layout: a slide with its placeholders, its name under it
        Generic,      // another choice of a gallery: a tinted tile
    };
    Sample() = default;
    Sample(Kind kind, QColor colour, int variant = 0, int amount = 0)
        : kind(kind), colour(colour), variant(variant), amount(amount)
    {
    }

    Kind kind { Kind::None };
    QColor colour;    // the choice's main colour
    int variant { 0 };  // which of its kind's arrangements (layout family, direction, dash, weight in 1/4 pt)
    int amount { 0 };   // how much of it (an offset, a glow's size, a shade)
    std::string name;   // the choice's name, for the samples that show it (a cell style, a turn)
};

// The sample a choice of that name shows in a gallery of that family (None: whatever the name says);
// Kind::None for a name that is no gallery choice.
Sample sampleOf(const std::string& words, Sample::Kind family = Sample::Kind::None);

// What a sample of that kind is, as a record names it ("shape style", "colour").
const char* sampleKindName(Sample::Kind kind);

// A colour the palettes name ("红色", "白色，背景 1，深色 15%"); invalid for other words.
QColor colourNamed(const std::string& words);

// The colours a table style gives a table's parts, as its gallery cell draws them: the header row, the body's
// odd and even rows (counted from the header), the rules, the header's words and the body's.
struct TableStyleColours {
    QColor head, odd, even, rule, headInk, bodyInk;
};
TableStyleColours tableStyleColours(const Sample& sample);
// The same for a table style by its name ("中度样式 2 - 强调 1"); none for a name that is no table style.
std::optional<TableStyleColours> tableStyleColours(const std::string& name);

// The fill and outline a SmartArt colour scheme by its name ("彩色范围 - 强调文字颜色 5 至 6") gives shape k of a
// graphic of `count`, as its gallery cell colours its shapes; none for a name that is no colour scheme.
struct SmartArtShapeColours {
    QColor fill, line;
    int weight { 1 };
};
std::optional<SmartArtShapeColours> smartArtSchemeColours(const std::string& name, int k, int count);

// Whether the sample reads best drawn wide (a line, a table) rather than square.
bool isWideSample(const Sample& sample);

// The sample filling the rectangle.
void drawSample(QPainter& painter, const QRect& rect, const Sample& sample);

// A texture by its name ("水滴") filling the area as its gallery cell shows it, tile after tile; false for a
// name that is no texture.
bool drawTextureTiles(QPainter& painter, const QRect& area, const std::string& name);
// A shape of a SmartArt graphic in the SmartArt style of that name ("砖块场景") filling the box, drawn as the
// style's gallery cell draws each of its shapes (a block's lid and side inside the box): the colour its words
// take and the face they stand on, or none for a name that is no SmartArt style.
struct StyledSmartArtShape {
    QColor ink;
    QRectF face;
};
std::optional<StyledSmartArtShape> drawSmartArtStyleShape(QPainter& painter, const QRectF& box, const std::string& style);
// The fill background style N (1-12, the gallery's order: four columns of the theme's light and dark
// colours, a row each of plain, soft and strong shading) gives an area: its gallery cell and the slide it
// is applied to are filled alike.
QBrush backgroundStyleFill(int number, const QRectF& area);

// A built-in theme's colours by its name ("沉稳", "流畅 主题"), as its sample shows them: its dark and light
// colours and its six accents; none for a name that is no built-in theme. A slide in that theme wears them.
struct ThemePalette {
    QColor dark;
    QColor light;
    std::array<QColor, 6> accents;
};
std::optional<ThemePalette> themePalette(const std::string& name);
// The colours a gallery shows a theme or template in that has no palette of its own here (an installed
// template): one hue picked by its name, the face paler, a band of the hue, its letters darker. A slide made
// from it wears the same, so the result reads as the cell chosen.
ThemePalette namedChoicePalette(const std::string& name);

// A number of the words' own (DialogArt.h).
using dialogs::hashOf;

}  // namespace coursegen
