#pragma once
// Small system services: colours of the classic 3-D look, tick count from the layer's clock, MulDiv.
// (Window functions are in CWnd.h, input state in Input.h, metrics in DesktopHost.h.)
#include "Messages.h"

constexpr int COLOR_DESKTOP = 1, COLOR_ACTIVECAPTION = 2, COLOR_INACTIVECAPTION = 3, COLOR_WINDOW = 5,
              COLOR_WINDOWFRAME = 6, COLOR_WINDOWTEXT = 8, COLOR_CAPTIONTEXT = 9, COLOR_HIGHLIGHT = 13,
              COLOR_HIGHLIGHTTEXT = 14, COLOR_BTNFACE = 15, COLOR_3DFACE = 15, COLOR_BTNSHADOW = 16,
              COLOR_3DSHADOW = 16, COLOR_GRAYTEXT = 17, COLOR_BTNTEXT = 18, COLOR_BTNHIGHLIGHT = 20,
              COLOR_3DHIGHLIGHT = 20, COLOR_3DDKSHADOW = 21, COLOR_3DLIGHT = 22, COLOR_INFOTEXT = 23,
              COLOR_INFOBK = 24;

// Fixed colours (the classic scheme), so drawing is identical everywhere.
COLORREF GetSysColor(int nIndex);

// Milliseconds from the layer's clock (the manual clock in tests).
DWORD GetTickCount();

int MulDiv(int nNumber, int nNumerator, int nDenominator);
