/*
 * Answers colour queries from a fixed table, reads the tick count from the current Clock and does
 * rounded integer scaling.
 */
#include "WinApi.h"

#include "Clock.h"

namespace {

struct SysColorRow {
    int index;
    COLORREF colour;
};

constexpr SysColorRow kSysColors[] = {
    {COLOR_DESKTOP, RGB(58, 110, 165)},        {COLOR_ACTIVECAPTION, RGB(10, 36, 106)},
    {COLOR_INACTIVECAPTION, RGB(128, 128, 128)}, {COLOR_WINDOW, RGB(255, 255, 255)},
    {COLOR_WINDOWFRAME, RGB(0, 0, 0)},         {COLOR_WINDOWTEXT, RGB(0, 0, 0)},
    {COLOR_CAPTIONTEXT, RGB(255, 255, 255)},   {COLOR_HIGHLIGHT, RGB(10, 36, 106)},
    {COLOR_HIGHLIGHTTEXT, RGB(255, 255, 255)}, {COLOR_BTNFACE, RGB(212, 208, 200)},
    {COLOR_BTNSHADOW, RGB(128, 128, 128)},     {COLOR_GRAYTEXT, RGB(128, 128, 128)},
    {COLOR_BTNTEXT, RGB(0, 0, 0)},             {COLOR_BTNHIGHLIGHT, RGB(255, 255, 255)},
    {COLOR_3DDKSHADOW, RGB(64, 64, 64)},       {COLOR_3DLIGHT, RGB(212, 208, 200)},
    {COLOR_INFOTEXT, RGB(0, 0, 0)},            {COLOR_INFOBK, RGB(255, 255, 225)},
};

}  // namespace

// An index without a row gives black, which a caller cannot tell from an entry that really is
// black.
COLORREF GetSysColor(int nIndex)
{
    for (const SysColorRow& row : kSysColors)
        if (row.index == nIndex)
            return row.colour;
    return RGB(0, 0, 0);
}

DWORD GetTickCount()
{
    // The cast keeps the low 32 bits, so the count wraps to 0 after about 49.7 days.
    return DWORD(Clock::current().now());
}

int MulDiv(int nNumber, int nNumerator, int nDenominator)
{
    if (nDenominator == 0)
        return -1;
    // The product is formed in 64 bits, since two ints can overflow 32. Half the divisor is added
    // to the magnitude and the sign put back last, so halves round away from zero: 7 * 1 / 2 gives
    // (7 + 1) / 2 = 4, and -7 * 1 / 2 gives -4.
    const long long product = static_cast<long long>(nNumber) * nNumerator;
    const long long half = (nDenominator < 0 ? -nDenominator : nDenominator) / 2;
    const long long magnitude = ((product < 0 ? -product : product) + half) / (nDenominator < 0 ? -nDenominator : nDenominator);
    const bool negative = (product < 0) != (nDenominator < 0);
    return int(negative ? -magnitude : magnitude);
}
