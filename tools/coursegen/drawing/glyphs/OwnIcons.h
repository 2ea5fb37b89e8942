#pragma once
// Command pictures the office icon set lacks, drawn here after the program's own: the Chinese conversions
// (their characters and an arrow), a chart's data labels beside a bar, the minor grid lines (alone or with the
// major), the character spacings and the letter cases; and the pictures that tell apart the commands of one menu
// or group the set draws alike: SmartArt's chart, a table's inside borders, the trendlines, error bars and
// legend, axis, title and data-table places of a chart, the slides on a handout's page, a page's columns and
// margins, the function families and the window layouts. Named "own:…" in the icon tables; OfficeIcons hands
// them out with the set's.
#include <QImage>

#include <string_view>

namespace coursegen {

inline constexpr std::string_view kOwnIconPrefix = "own:";

bool isOwnIcon(std::string_view name);
// The picture `side` pixels square; null for a name that is no own icon.
QImage ownIcon(std::string_view name, int side);

}  // namespace coursegen
