#pragma once
// Command pictures the office icon set lacks, drawn here after the program's own: the Chinese conversions
// (their characters and an arrow), a chart's data labels beside a bar, the minor grid lines (alone or with the
// major), the character spacings and the letter cases. Named "own:…" in the icon tables; OfficeIcons hands
// them out with the set's.
#include <QImage>

#include <string_view>

namespace coursegen {

inline constexpr std::string_view kOwnIconPrefix = "own:";

bool isOwnIcon(std::string_view name);
// The picture `side` pixels square; null for a name that is no own icon.
QImage ownIcon(std::string_view name, int side);

}  // namespace coursegen
