#pragma once
// What a tab's band shows besides its items: its groups' names along its foot with a thin line between
// groups, and the sign on each group's dialog launcher.
#include <QColor>
#include <QRect>
#include <QSize>

#include <span>
#include <string>

class QPainter;

namespace coursegen {

// The strip along a band's foot that holds its groups' names and launchers.
extern const QColor kNameStrip;

// The groups of the band drawn on the background picture of that store name, named clear of the launchers
// at `launchers` (their left edges on the band's foot); nothing for a picture that is no band's.
void drawBandGroups(QPainter& painter, const std::string& background, QSize size, std::span<const int> launchers);

// A launcher's sign: a small box whose corner an arrow leaves towards the lower right.
void drawLauncherSign(QPainter& painter, const QRect& face, const QColor& ink);

}  // namespace coursegen
