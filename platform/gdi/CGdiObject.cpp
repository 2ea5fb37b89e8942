/*
 * Carries out deletion and stock creation through the virtual hooks of the derived classes, and
 * holds the one shared set of stock brushes, pens and fonts.
 */
#include "CGdiObject.h"

#include "CBrush.h"
#include "CFont.h"
#include "CPen.h"

BOOL CGdiObject::DeleteObject()
{
    // Read before release(), after which the answer would be lost.
    const bool had = !isNull();
    release();
    return had ? TRUE : FALSE;
}

BOOL CGdiObject::CreateStockObject(int nIndex)
{
    return makeStock(nIndex) ? TRUE : FALSE;
}

CGdiObject* stockObject(int nIndex)
{
    static CBrush brushes[6];
    static CPen pens[3];
    static CFont fonts[2];
    static bool made = false;
    // The first call, whatever its index, fills the whole set; later calls only look up.
    if (!made) {
        made = true;
        for (int i = 0; i < 6; ++i)
            brushes[i].CreateStockObject(i);
        for (int i = 0; i < 3; ++i)
            pens[i].CreateStockObject(WHITE_PEN + i);
        fonts[0].CreateStockObject(SYSTEM_FONT);
        fonts[1].CreateStockObject(DEFAULT_GUI_FONT);
    }
    if (nIndex >= WHITE_BRUSH && nIndex <= NULL_BRUSH)
        return &brushes[nIndex];
    // Pens are numbered from WHITE_PEN (6), so BLACK_PEN (7) is pens[1].
    if (nIndex >= WHITE_PEN && nIndex <= NULL_PEN)
        return &pens[nIndex - WHITE_PEN];
    if (nIndex == SYSTEM_FONT)
        return &fonts[0];
    if (nIndex == DEFAULT_GUI_FONT)
        return &fonts[1];
    return nullptr;
}
