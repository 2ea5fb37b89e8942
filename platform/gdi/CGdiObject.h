#pragma once
// Base of pens, brushes, fonts and bitmaps. These are values here: DeleteObject releases the value
// (a bitmap shared with another holder stays alive there), and deleting twice is harmless.
#include "WinTypes.h"

constexpr int WHITE_BRUSH = 0, LTGRAY_BRUSH = 1, GRAY_BRUSH = 2, DKGRAY_BRUSH = 3, BLACK_BRUSH = 4, NULL_BRUSH = 5,
              HOLLOW_BRUSH = 5, WHITE_PEN = 6, BLACK_PEN = 7, NULL_PEN = 8, SYSTEM_FONT = 13,
              DEFAULT_GUI_FONT = 17;

class CGdiObject {
public:
    virtual ~CGdiObject() = default;

    BOOL DeleteObject();
    virtual bool isNull() const = 0;
    // Non-null while the object holds a value, for callers that test the handle.
    const void* GetSafeHandle() const { return isNull() ? nullptr : this; }
    BOOL CreateStockObject(int nIndex);

protected:
    virtual void release() = 0;
    virtual bool makeStock(int nIndex) { return false; }
};

// Shared stock objects (never deleted).
CGdiObject* stockObject(int nIndex);
