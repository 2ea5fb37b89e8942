/*
 * Turns font requests into a QFont. Separate values, a point size and a stock index are each first
 * written into a LOGFONT, and CreateFontIndirect does the rest. It keeps a copy of the request for
 * GetLogFont and has platform::fontFor make the QFont.
 */
#include "CFont.h"

#include "Fonts.h"

#include <cstring>

BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                       BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                       BYTE nQuality, BYTE nPitchAndFamily, const char* lpszFacename)
{
    LOGFONT lf;
    lf.lfHeight = nHeight;
    lf.lfWidth = nWidth;
    lf.lfEscapement = nEscapement;
    lf.lfOrientation = nOrientation;
    lf.lfWeight = nWeight;
    lf.lfItalic = bItalic;
    lf.lfUnderline = bUnderline;
    lf.lfStrikeOut = cStrikeOut;
    lf.lfCharSet = nCharSet;
    lf.lfOutPrecision = nOutPrecision;
    lf.lfClipPrecision = nClipPrecision;
    lf.lfQuality = nQuality;
    lf.lfPitchAndFamily = nPitchAndFamily;
    // The name array starts zeroed, so copying at most 31 bytes leaves a terminator.
    if (lpszFacename)
        std::strncpy(lf.lfFaceName, lpszFacename, sizeof(lf.lfFaceName) - 1);
    return CreateFontIndirect(&lf);
}

BOOL CFont::CreateFontIndirect(const LOGFONT* lpLogFont)
{
    if (!lpLogFont)
        return FALSE;
    m_logFont = *lpLogFont;
    m_logFont.lfFaceName[sizeof(m_logFont.lfFaceName) - 1] = '\0';
    // Only these fields shape the QFont; width, escapement, charset and the others are merely
    // handed back by GetLogFont.
    m_font = platform::fontFor(m_logFont.lfFaceName, m_logFont.lfHeight, m_logFont.lfWeight, m_logFont.lfItalic != 0,
                               m_logFont.lfUnderline != 0, m_logFont.lfStrikeOut != 0);
    m_bValid = true;
    return TRUE;
}

BOOL CFont::CreatePointFont(int nPointSize, const char* lpszFaceName, CDC*)
{
    LOGFONT lf;
    // Adding 360, half of 720, rounds to the nearest pixel: 100 (10 points) gives 9960 / 720 = 13,
    // stored as -13.
    lf.lfHeight = -((nPointSize * 96 + 360) / 720);
    if (lpszFaceName)
        std::strncpy(lf.lfFaceName, lpszFaceName, sizeof(lf.lfFaceName) - 1);
    return CreateFontIndirect(&lf);
}

int CFont::GetLogFont(LOGFONT* pLogFont) const
{
    if (!m_bValid || !pLogFont)
        return 0;
    *pLogFont = m_logFont;
    return int(sizeof(LOGFONT));
}

bool CFont::makeStock(int nIndex)
{
    if (nIndex != SYSTEM_FONT && nIndex != DEFAULT_GUI_FONT)
        return false;
    return CreateFont(nIndex == SYSTEM_FONT ? 16 : 12, 0, 0, 0, nIndex == SYSTEM_FONT ? FW_BOLD : FW_NORMAL, 0, 0,
                      0, DEFAULT_CHARSET, 0, 0, 0, 0, "宋体") != FALSE;
}
