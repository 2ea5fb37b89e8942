#pragma once
// Fonts by the face names the program uses. The Chinese faces (宋体, 黑体, 楷体, 新宋体, 微软雅黑) and the
// classic dialog faces all map to the installed CJK font through Qt's substitution table, installed once
// at start-up. Sizes are pixel heights, as the program gives them.
#include <QFont>

namespace platform {

inline constexpr const char* kCjkFamily = "WenQuanYi Zen Hei";

void installFontSubstitutions();

// `pixelHeight` is a font request's height: negative = character height, positive = cell height; both are
// taken as the pixel size here (the CJK faces have no internal leading). 0 gives the default 12 px.
QFont fontFor(const char* faceName, int pixelHeight, int weight = 400, bool italic = false,
              bool underline = false, bool strikeOut = false);

}  // namespace platform
