#pragma once
// What a tab's band shows besides its items: its groups' names along its foot with a thin line between
// groups, and the sign on each group's dialog launcher.
#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>

#include <span>
#include <string>

class QPainter;

namespace coursegen {

// The strip along a band's foot that holds its groups' names and launchers.
extern const QColor kNameStrip;

// The groups of the band drawn on the background picture of that store name, their names on the strip from
// `nameStripTop` down, clear of the launchers at `launchers` (their left edges on the band's foot); nothing for
// a picture that is no band's.
void drawBandGroups(QPainter& painter, const std::string& background, QSize size, int nameStripTop,
                    std::span<const int> launchers);

// Where a tool's size group sets its height and width boxes on the band of that background picture (with or
// without its ".jpg", any case); empty for a band without them.
QRect sizeBoxesOn(const std::string& background);
// The height box over the width box in `area`, each with the sign of its dimension and the size it holds
// ("7.5 厘米"; empty: a blank field).
void drawSizeBoxes(QPainter& painter, const QRect& area, const QString& height, const QString& width);

// A launcher's sign: a small box whose corner an arrow leaves towards the lower right.
void drawLauncherSign(QPainter& painter, const QRect& face, const QColor& ink);

}  // namespace coursegen
