#pragma once
// A device context over a QPainter: on a window during WM_PAINT (CPaintDC), or on a bitmap selected into
// a memory DC (CreateCompatibleDC + SelectObject(CBitmap*)). Each drawing call applies this DC's pen,
// brush, font, colours and mix mode, so several DCs may share one painter.
//
// Blits: SRCCOPY draws the source over the destination, so pixels that are transparent in the source
// (the key colour made alpha at load time) leave the destination as it was; the other raster operations
// (SRCAND, SRCPAINT, SRCINVERT, NOTSRCCOPY, DSTINVERT, BLACKNESS, WHITENESS, PATCOPY) combine the bits of
// source, destination and brush as their names say. TransparentBlt additionally treats one colour of the
// source as transparent.
#include "Messages.h"

#include <QPainter>
#include <QRegion>

#include <memory>
#include <string>

class CBitmap;
class CBrush;
class CFont;
class CGdiObject;
class CPen;
class QImage;

constexpr DWORD SRCCOPY = 0x00CC0020, SRCPAINT = 0x00EE0086, SRCAND = 0x008800C6, SRCINVERT = 0x00660046,
                NOTSRCCOPY = 0x00330008, DSTINVERT = 0x00550009, BLACKNESS = 0x00000042, WHITENESS = 0x00FF0062,
                PATCOPY = 0x00F00021;
constexpr int TRANSPARENT = 1, OPAQUE = 2;
constexpr int R2_BLACK = 1, R2_NOTMERGEPEN = 2, R2_MASKNOTPEN = 3, R2_NOTCOPYPEN = 4, R2_MASKPENNOT = 5, R2_NOT = 6,
              R2_XORPEN = 7, R2_NOTMASKPEN = 8, R2_MASKPEN = 9, R2_NOTXORPEN = 10, R2_NOP = 11, R2_MERGENOTPEN = 12,
              R2_COPYPEN = 13, R2_MERGEPENNOT = 14, R2_MERGEPEN = 15, R2_WHITE = 16;
constexpr UINT DT_TOP = 0x0000, DT_LEFT = 0x0000, DT_CENTER = 0x0001, DT_RIGHT = 0x0002, DT_VCENTER = 0x0004,
               DT_BOTTOM = 0x0008, DT_WORDBREAK = 0x0010, DT_SINGLELINE = 0x0020, DT_EXPANDTABS = 0x0040,
               DT_NOCLIP = 0x0100, DT_CALCRECT = 0x0400, DT_NOPREFIX = 0x0800, DT_END_ELLIPSIS = 0x8000;
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

class CDC {
public:
    CDC();
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC GetSafeHdc() { return this; }
    operator HDC() { return this; }
    static CDC* FromHandle(HDC hdc) { return hdc; }

    BOOL CreateCompatibleDC(CDC* pDC);
    BOOL DeleteDC();

    // --- objects and state ---------------------------------------------------------------------------
    CPen* SelectObject(CPen* pPen);
    CBrush* SelectObject(CBrush* pBrush);
    CFont* SelectObject(CFont* pFont);
    CBitmap* SelectObject(CBitmap* pBitmap);
    CGdiObject* SelectObject(CGdiObject* pObject);
    CGdiObject* SelectStockObject(int nIndex);
    CPen* GetCurrentPen() const { return m_pPen; }
    CBrush* GetCurrentBrush() const { return m_pBrush; }
    CFont* GetCurrentFont() const { return m_pFont; }
    CBitmap* GetCurrentBitmap() const { return m_pBitmap; }

    COLORREF SetTextColor(COLORREF crColor);
    COLORREF GetTextColor() const { return m_crText; }
    COLORREF SetBkColor(COLORREF crColor);
    COLORREF GetBkColor() const { return m_crBk; }
    int SetBkMode(int nBkMode);
    int GetBkMode() const { return m_nBkMode; }
    int SetROP2(int nDrawMode);
    int GetROP2() const { return m_nRop2; }
    int ExcludeClipRect(const CRect* lpRect);
    int IntersectClipRect(const CRect* lpRect);

    // --- drawing -------------------------------------------------------------------------------------
    CPoint MoveTo(int x, int y);
    CPoint MoveTo(CPoint point) { return MoveTo(point.x, point.y); }
    BOOL LineTo(int x, int y);
    BOOL LineTo(CPoint point) { return LineTo(point.x, point.y); }
    BOOL Rectangle(int x1, int y1, int x2, int y2);
    BOOL Rectangle(const CRect* lpRect) { return Rectangle(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom); }
    BOOL Ellipse(int x1, int y1, int x2, int y2);
    BOOL Ellipse(const CRect* lpRect) { return Ellipse(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom); }
    BOOL Polyline(const CPoint* lpPoints, int nCount);
    BOOL Polygon(const CPoint* lpPoints, int nCount);
    void FillSolidRect(const CRect* lpRect, COLORREF clr);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF clr);
    void FillRect(const CRect* lpRect, CBrush* pBrush);
    void FrameRect(const CRect* lpRect, CBrush* pBrush);
    void Draw3dRect(const CRect* lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight);
    COLORREF GetPixel(int x, int y) const;
    COLORREF SetPixel(int x, int y, COLORREF crColor);

    BOOL TextOut(int x, int y, const std::string& text);
    // Returns the height of the text; with DT_CALCRECT, sets the rectangle's right/bottom instead of drawing.
    int DrawText(const std::string& text, CRect* lpRect, UINT nFormat);
    CSize GetTextExtent(const std::string& text) const;

    BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop);
    BOOL StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth,
                    int nSrcHeight, DWORD dwRop);
    BOOL TransparentBlt(int xDest, int yDest, int nDestWidth, int nDestHeight, CDC* pSrcDC, int xSrc, int ySrc,
                        int nSrcWidth, int nSrcHeight, UINT clrTransparent);
    // Draws an image directly (convenience for code that holds QImages).
    void DrawImage(int x, int y, const QImage& image);

    // --- for the layer -------------------------------------------------------------------------------
    void attachPainter(QPainter* painter);
    void detachPainter();
    // The painter of the paint in progress this DC is attached to (null for memory DCs).
    QPainter* painter() const { return m_pAttached; }
    bool hasSurface() const;
    // What this DC shows, as a blit source (the selected bitmap of a memory DC; the screen under a
    // window DC).
    virtual QImage sourceImage() const;

protected:
    QFont currentFont() const;

private:
    // What a drawing call paints with: the attached painter, or a painter opened on the selected bitmap
    // for the length of the call (so a bitmap may be released or destroyed between calls).
    struct DrawTarget {
        QPainter* painter { nullptr };
        std::unique_ptr<QPainter> own;
        explicit operator bool() const { return painter != nullptr; }
        QPainter* operator->() const { return painter; }
        QPainter& operator*() const { return *painter; }
    };
    DrawTarget target() const;

    void preparePen(QPainter& p) const;
    void prepareBrush(QPainter& p) const;
    // Lines and shapes: the selected pen, plus the selected brush inside a closed shape; the painter's
    // state is given back afterwards. FALSE where there is nothing to draw on.
    enum class ShapeFill { Outline, Brush };
    template <class Draw>
    BOOL drawShape(ShapeFill fill, Draw&& draw);
    void blit(const QRect& dest, const QImage& source, const QRect& sourceRect, DWORD rop);

    QPainter* m_pAttached { nullptr };
    QRegion m_clip;
    bool m_bClipped { false };
    bool m_bMemory { false };
    CPen* m_pPen { nullptr };
    CBrush* m_pBrush { nullptr };
    CFont* m_pFont { nullptr };
    CBitmap* m_pBitmap { nullptr };
    std::unique_ptr<CPen> m_defaultPen;
    std::unique_ptr<CBrush> m_defaultBrush;
    std::unique_ptr<CFont> m_defaultFont;
    std::unique_ptr<CBitmap> m_defaultBitmap;
    COLORREF m_crText { RGB(0, 0, 0) };
    COLORREF m_crBk { RGB(255, 255, 255) };
    int m_nBkMode { OPAQUE };
    int m_nRop2 { R2_COPYPEN };
    CPoint m_ptCurrent;
};
