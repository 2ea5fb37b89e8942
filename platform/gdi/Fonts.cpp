/*
 * Builds a QFont from a face name, a height and style values, first making sure Qt knows
 * kCjkFamily as the substitute for the listed faces.
 */
#include "Fonts.h"

#include <QStringList>

#include <algorithm>
#include <cstdlib>

namespace platform {

namespace {

constexpr const char* kMappedFaces[] = {
    "宋体", "黑体", "楷体", "新宋体", "微软雅黑", "仿宋", "楷体_GB2312", "仿宋_GB2312",
    "SimSun", "SimHei", "KaiTi", "NSimSun", "Microsoft YaHei",
    "MS Shell Dlg", "MS Shell Dlg 2", "MS Sans Serif", "Microsoft Sans Serif", "System", "Tahoma", "Arial",
};

constexpr int kDefaultPixelHeight = 12;

}  // namespace

void installFontSubstitutions()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    // Qt turns to a substitute only where the named face is not installed.
    for (const char* face : kMappedFaces)
        QFont::insertSubstitution(QString::fromUtf8(face), QString::fromUtf8(kCjkFamily));
}

QFont fontFor(const char* faceName, int pixelHeight, int weight, bool italic, bool underline, bool strikeOut)
{
    installFontSubstitutions();
    QFont font(QString::fromUtf8(faceName && *faceName ? faceName : "宋体"));
    // The sign is dropped, so -16 and 16 both give 16 pixels; Qt accepts only sizes above 0.
    font.setPixelSize(pixelHeight == 0 ? kDefaultPixelHeight : std::abs(pixelHeight));
    // FW_DONTCARE (0) becomes 400; other weights are held to 100 to 900, so 1000 gives 900.
    font.setWeight(QFont::Weight(std::clamp(weight == 0 ? 400 : weight, 100, 900)));
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikeOut);
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

}  // namespace platform
