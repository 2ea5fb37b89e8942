/*
 * Decorates a band picture: each group gets a strip along the foot, a separator at its right edge
 * where another can follow, and its name. The groups come from a lookup by background name; each
 * name is measured in the font chosen for it, placed by a helper that avoids launchers, and drawn
 * into the box that results. The launcher sign is a separate call that takes only its face and
 * ink.
 */
#include "BandDrawing.h"

#include "BandGroups.h"
#include "LabelDrawing.h"
#include "RibbonPictures.h"

#include <QPainter>

#include <algorithm>

namespace coursegen {

const QColor kNameStrip(204, 220, 242);

namespace {

constexpr int kNameMargin = 3;  // between a group's name and its edges or launcher
const QColor kSeparator(160, 184, 218);
const QColor kNameInk(50, 72, 110);

// Where a group's name goes: centred under the group and within the picture (a band wider than the screen
// keeps the names of its visible groups on it), moved off its launcher where the two would meet.
QRect nameBox(const ribbon::BandGroup& group, QSize size, std::span<const int> launchers, int width)
{
    int left = group.left + kNameMargin;
    int right = std::min<int>(group.right, std::min(size.width(), ribbon::kScreenWidth)) - kNameMargin;
    // Each launcher that would touch the centred name narrows the free span on its own side. For a
    // group from 100 to 200 with a launcher at 184 and a name 70 wide, the centre 150 reaches 185,
    // past 181, so the right limit becomes 181 and the centre 142.
    for (int launcher : launchers) {
        const int centre = (left + right) / 2;
        if (launcher < group.left || launcher >= group.right || centre + width / 2 <= launcher - kNameMargin ||
            centre - width / 2 >= launcher + ribbon::kLauncherSize + kNameMargin)
            continue;
        if (launcher > centre)
            right = launcher - kNameMargin;
        else
            left = launcher + ribbon::kLauncherSize + kNameMargin;
    }
    // The inner max keeps the clamp's bounds in order when the name is wider than the span; such a
    // name starts at the left limit and is cut at the group's edge below.
    const int centre = std::clamp((left + right) / 2, left + width / 2, std::max(left + width / 2, right - width / 2));
    return QRect(centre - width / 2, ribbon::kBandFoot, width, ribbon::kLauncherSize + 1)
        .intersected(QRect(group.left + 1, 0, group.right - group.left - 2, size.height()));
}

}  // namespace

void drawBandGroups(QPainter& painter, const std::string& background, QSize size, std::span<const int> launchers)
{
    const auto groups = ribbon::bandGroupsOf(background);
    for (const ribbon::BandGroup& group : groups) {
        if (group.left >= size.width())
            continue;
        const int right = std::min<int>(group.right, size.width());
        painter.fillRect(QRect(group.left + 1, ribbon::kBandFoot, right - group.left - 2, size.height() - ribbon::kBandFoot - 2),
                         kNameStrip);
        // In a picture 800 wide, a group ending at 798 gets its line at x 797, while one ending at
        // 799 or beyond gets none.
        if (right < size.width() - 1)
            painter.fillRect(QRect(right - 1, 3, 1, size.height() - 6), kSeparator);
        const QString name = QString::fromUtf8(group.name);
        const int width = QFontMetrics(setText(QRect(0, 0, 400, 20), name, kSmallestLetters).font).horizontalAdvance(name);
        painter.setPen(kNameInk);
        drawFittedText(painter, nameBox(group, size, launchers, width), name, kSmallestLetters);
    }
}

void drawLauncherSign(QPainter& painter, const QRect& face, const QColor& ink)
{
    // On a 16 by 16 face at the origin the box runs from 3 to 10, and the arrow from (6, 6) to
    // (11, 11), one pixel outside it.
    const QRect box = face.adjusted(3, 3, -5, -5);
    painter.save();
    painter.setPen(QPen(ink, 1));
    painter.drawLine(box.topLeft(), box.topRight());
    painter.drawLine(box.topLeft(), box.bottomLeft());
    const QPoint tip = box.bottomRight() + QPoint(1, 1);
    const QPoint from = box.center();
    painter.drawLine(from, tip);
    painter.drawLine(tip, tip - QPoint(3, 0));
    painter.drawLine(tip, tip - QPoint(0, 3));
    painter.restore();
}

}  // namespace coursegen
