/*
 * Turns a box and a look into the rectangle for one line, as tall as the font's line spacing.
 */
#include "TypedWordsLine.h"

#include "CFont.h"
#include "Fonts.h"

#include <QFontMetrics>

namespace runtime {

int typedWordsLineHeight(const TypedWordsLook& look)
{
    const QFont face = platform::fontFor("宋体", -look.pixels, look.bold ? FW_BOLD : FW_NORMAL);
    return QFontMetrics(face).lineSpacing();
}

CRect typedWordsLine(const CRect& box, const TypedWordsLook& look)
{
    const int height = typedWordsLineHeight(look);
    const int above = typedWordsTop(look, box.Height(), height);
    // With box.top 100 and above 20, the line starts at 121.
    const int top = box.top + above + kTypedWordsMargin;
    return CRect(box.left + kTypedWordsMargin, top, box.right - kTypedWordsMargin, top + height);
}

}  // namespace runtime
