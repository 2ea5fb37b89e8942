#pragma once
// The samples of the galleries' larger families, for GallerySamples.cpp: how a choice's name reads as one of
// them and how its sample is drawn. Lists (bullets and numbering), fills (gradients and textures), the
// effects of a shape (shadows, reflections, glows, bevels, 3-D rotations, presets), WordArt's transforms, a
// picture's recolouring and styles, a slide's background styles, a chart's styles and layouts, the
// spreadsheet's cell styles and conditional formats, the colour schemes of SmartArt graphics and the slide layouts.
#include "EffectTiles.h"
#include "GallerySamples.h"

#include <QRectF>

namespace coursegen::samples {

// The colour mixed towards white (percent of white) or towards black (percent darker).
using dialogs::darker;
using dialogs::lighter;
// The default theme's accent 1 to 6 (0: its dark text colour).
QColor accent(int index);

// Each: the sample a name reads as in that family, Kind::None when it reads as none of it.
Sample listSample(const std::string& words, Sample::Kind family);
Sample fillSample(const std::string& words);
Sample effectSample(const std::string& words, Sample::Kind family);
Sample pictureSample(const std::string& words);
Sample styleNumberSample(const std::string& words, Sample::Kind family);
Sample spreadsheetSample(const std::string& words);
Sample smartArtColourSample(const std::string& words);
Sample chartTypeSample(const std::string& words);
Sample slideLayoutSample(const std::string& words);

// The fill and outline a SmartArt colour scheme's sample gives shape k of `count`: a range runs from its first
// accent to the next along the graphic, as the gallery's cell shows on three.
SmartArtShapeColours schemeColours(const Sample& sample, int k, int count);

// Draws a sample of the kinds above into the box; false for a kind this file does not draw.
bool drawFamilySample(QPainter& painter, const QRectF& box, const Sample& sample);

}  // namespace coursegen::samples
