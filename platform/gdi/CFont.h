/*
 * Holds a font twice, as the LOGFONT asked for and as the QFont made from it. The Create methods
 * set both along with a validity flag, which isNull and GetLogFont test. An HFONT here is a CFont
 * pointer, so a handle is good only while its object lives.
 */
#pragma once
#include "CGdiObject.h"

#include <QFont>

#include <string>

class CDC;
class CFont;
using HFONT = CFont*;

constexpr int FW_DONTCARE = 0, FW_THIN = 100, FW_LIGHT = 300, FW_NORMAL = 400, FW_MEDIUM = 500,
              FW_SEMIBOLD = 600, FW_BOLD = 700, FW_HEAVY = 900;
constexpr BYTE ANSI_CHARSET = 0, DEFAULT_CHARSET = 1, GB2312_CHARSET = 134;

// The defaults make a usable request by themselves, so CreatePointFont sets only height and name.
struct LOGFONT {
    LONG lfHeight { 0 };
    LONG lfWidth { 0 };
    LONG lfEscapement { 0 };
    LONG lfOrientation { 0 };
    LONG lfWeight { FW_NORMAL };
    BYTE lfItalic { 0 };
    BYTE lfUnderline { 0 };
    BYTE lfStrikeOut { 0 };
    BYTE lfCharSet { DEFAULT_CHARSET };
    BYTE lfOutPrecision { 0 };
    BYTE lfClipPrecision { 0 };
    BYTE lfQuality { 0 };
    BYTE lfPitchAndFamily { 0 };
    // Room for 31 bytes and a terminator: at three bytes each, ten Chinese characters fit.
    char lfFaceName[32] {};   // UTF-8
};

class CFont : public CGdiObject {
public:
    CFont() = default;

    BOOL CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                    BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                    BYTE nQuality, BYTE nPitchAndFamily, const char* lpszFacename);
    BOOL CreateFontIndirect(const LOGFONT* lpLogFont);
    // Tenths of a point at 96 dpi.
    BOOL CreatePointFont(int nPointSize, const char* lpszFaceName, CDC* pDC = nullptr);
    int GetLogFont(LOGFONT* pLogFont) const;

    bool isNull() const override { return !m_bValid; }
    const QFont& qfont() const { return m_font; }

    operator HFONT() { return this; }
    static CFont* FromHandle(HFONT h) { return h; }

protected:
    // Only the flag is cleared: qfont() goes on returning the last font made.
    void release() override { m_bValid = false; }
    bool makeStock(int nIndex) override;

private:
    bool m_bValid { false };
    LOGFONT m_logFont;
    QFont m_font;
};
