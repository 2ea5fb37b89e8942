/*
 * Draws in GDI terms through QPainter. Drawing methods ask target() for a painter: the attached
 * one if there is one, otherwise a new one opened on the selected bitmap of a memory DC; without
 * either, nothing is drawn. Selected objects, colours, modes and the current point live in the DC
 * and are put on the painter at each draw, between save and restore. The clip is the exception: on
 * an attached painter it stays there, while a memory DC keeps its own region and puts it on each
 * new painter. Image copies end in blit().
 */
#include "CDC.h"

#include "CBitmap.h"
#include "CBrush.h"
#include "CFont.h"
#include "CPen.h"
#include "ControlPaint.h"
#include "PictureScale.h"
#include "TransparentKey.h"

#include <QFontMetrics>
#include <QImage>

#include <utility>
#include <vector>

namespace {

// CRect's right and bottom are exclusive and QRect takes a width and height, so left 0 and right
// 10 become width 10, pixels 0 to 9.
QRect toQRect(const CRect& r)
{
    return {r.left, r.top, r.Width(), r.Height()};
}

// R2_BLACK, R2_WHITE and R2_NOP have no case here: they fall to plain painting, and preparePen
// gets their effect on outlines by changing the pen.
QPainter::CompositionMode modeForRop2(int rop2)
{
    switch (rop2) {
    case R2_NOT: return QPainter::RasterOp_NotDestination;
    case R2_XORPEN: return QPainter::RasterOp_SourceXorDestination;
    case R2_NOTXORPEN: return QPainter::RasterOp_NotSourceXorDestination;
    case R2_MASKPEN: return QPainter::RasterOp_SourceAndDestination;
    case R2_MERGEPEN: return QPainter::RasterOp_SourceOrDestination;
    case R2_NOTCOPYPEN: return QPainter::RasterOp_NotSource;
    case R2_NOTMASKPEN: return QPainter::RasterOp_NotSourceOrNotDestination;
    case R2_NOTMERGEPEN: return QPainter::RasterOp_NotSourceAndNotDestination;
    case R2_MASKPENNOT: return QPainter::RasterOp_SourceAndNotDestination;
    case R2_MASKNOTPEN: return QPainter::RasterOp_NotSourceAndDestination;
    case R2_MERGEPENNOT: return QPainter::RasterOp_SourceOrNotDestination;
    case R2_MERGENOTPEN: return QPainter::RasterOp_NotSourceOrDestination;
    default: return QPainter::CompositionMode_SourceOver;
    }
}

QPoint toQPoint(CPoint p)
{
    return {p.x, p.y};
}

std::vector<QPoint> toQPoints(const CPoint* points, int count)
{
    std::vector<QPoint> converted;
    converted.reserve(std::size_t(count));
    for (int i = 0; i < count; ++i)
        converted.push_back(toQPoint(points[i]));
    return converted;
}

// DrawText's DT_* flags in Qt terms.
int qtTextFlags(UINT format)
{
    int flags = 0;
    if (format & DT_CENTER)
        flags |= Qt::AlignHCenter;
    else if (format & DT_RIGHT)
        flags |= Qt::AlignRight;
    else
        flags |= Qt::AlignLeft;
    // Vertical placement applies to single lines only.
    if ((format & DT_SINGLELINE) && (format & DT_VCENTER))
        flags |= Qt::AlignVCenter;
    else if ((format & DT_SINGLELINE) && (format & DT_BOTTOM))
        flags |= Qt::AlignBottom;
    else
        flags |= Qt::AlignTop;
    if (format & DT_SINGLELINE)
        flags |= Qt::TextSingleLine;
    else if (format & DT_WORDBREAK)
        flags |= Qt::TextWordWrap;
    if (format & DT_EXPANDTABS)
        flags |= Qt::TextExpandTabs;
    if (!(format & DT_NOPREFIX))
        flags |= Qt::TextShowMnemonic;
    return flags;
}

// A null object leaves the selection as it is; either way the caller gets back what was selected before.
template <class Object>
Object* replaceSelection(Object*& selected, Object* object)
{
    Object* old = selected;
    if (object)
        selected = object;
    return old;
}

}  // namespace

CDC::CDC()
    : m_defaultPen(std::make_unique<CPen>(PS_SOLID, 1, RGB(0, 0, 0))),
      m_defaultBrush(std::make_unique<CBrush>(RGB(255, 255, 255))),
      m_defaultFont(std::make_unique<CFont>()),
      m_defaultBitmap(std::make_unique<CBitmap>())
{
    m_defaultFont->CreateFont(12, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "宋体");
    // The DC owns the defaults; the selected pointers own nothing, so a selected object must
    // outlive its selection.
    m_pPen = m_defaultPen.get();
    m_pBrush = m_defaultBrush.get();
    m_pFont = m_defaultFont.get();
    m_pBitmap = m_defaultBitmap.get();
}

CDC::~CDC()
{
    DeleteDC();
}

BOOL CDC::CreateCompatibleDC(CDC*)
{
    DeleteDC();
    m_bMemory = true;
    return TRUE;
}

// Lets go of the painter, the clip and the selected bitmap. Pen, brush, font, colours and modes
// stay as they are.
BOOL CDC::DeleteDC()
{
    m_pAttached = nullptr;
    m_bClipped = false;
    m_pBitmap = m_defaultBitmap.get();
    return TRUE;
}

// The painter stays the caller's. It must be detached before it is destroyed, since target() hands
// it out without asking whether it is still alive.
void CDC::attachPainter(QPainter* painter)
{
    m_pAttached = painter;
}

void CDC::detachPainter()
{
    m_pAttached = nullptr;
}

// Tests what target() tests, but without opening a painter or converting the image.
bool CDC::hasSurface() const
{
    return m_pAttached || (m_bMemory && m_pBitmap && !m_pBitmap->image().isNull());
}

// Qt allows one active painter per image, so only one DrawTarget at a time may be held on a
// bitmap. Methods built on others, such as FrameRect, therefore hold none themselves while calling
// them.
CDC::DrawTarget CDC::target() const
{
    DrawTarget t;
    if (m_pAttached) {
        t.painter = m_pAttached;
        return t;
    }
    if (!m_bMemory || !m_pBitmap || m_pBitmap->image().isNull())
        return t;
    QImage& image = m_pBitmap->image();
    // Painting on a shared image detaches it: the other holders keep their pixels.
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    t.own = std::make_unique<QPainter>(&image);
    if (m_bClipped)
        t.own->setClipRegion(m_clip);
    t.painter = t.own.get();
    return t;
}

QImage CDC::sourceImage() const
{
    return m_pBitmap ? m_pBitmap->image() : QImage();
}

QFont CDC::currentFont() const
{
    return m_pFont && !m_pFont->isNull() ? m_pFont->qfont() : m_defaultFont->qfont();
}

// --- selection ----------------------------------------------------------------------------------------------

CPen* CDC::SelectObject(CPen* pPen)
{
    return replaceSelection(m_pPen, pPen);
}

CBrush* CDC::SelectObject(CBrush* pBrush)
{
    return replaceSelection(m_pBrush, pBrush);
}

CFont* CDC::SelectObject(CFont* pFont)
{
    return replaceSelection(m_pFont, pFont);
}

CBitmap* CDC::SelectObject(CBitmap* pBitmap)
{
    // Only a memory DC takes a bitmap.
    return m_bMemory ? replaceSelection(m_pBitmap, pBitmap) : m_pBitmap;
}

// Finds the concrete type at run time and passes on to the matching overload. A null pointer fails
// each cast, so nothing is selected and null comes back.
CGdiObject* CDC::SelectObject(CGdiObject* pObject)
{
    if (auto* pen = dynamic_cast<CPen*>(pObject))
        return SelectObject(pen);
    if (auto* brush = dynamic_cast<CBrush*>(pObject))
        return SelectObject(brush);
    if (auto* font = dynamic_cast<CFont*>(pObject))
        return SelectObject(font);
    if (auto* bitmap = dynamic_cast<CBitmap*>(pObject))
        return SelectObject(bitmap);
    return nullptr;
}

CGdiObject* CDC::SelectStockObject(int nIndex)
{
    return SelectObject(stockObject(nIndex));
}

COLORREF CDC::SetTextColor(COLORREF crColor)
{
    return std::exchange(m_crText, crColor);
}

COLORREF CDC::SetBkColor(COLORREF crColor)
{
    return std::exchange(m_crBk, crColor);
}

int CDC::SetBkMode(int nBkMode)
{
    return std::exchange(m_nBkMode, nBkMode);
}

int CDC::SetROP2(int nDrawMode)
{
    return std::exchange(m_nRop2, nDrawMode);
}

// There is no region to subtract from while clipping is off, so the first exclusion starts from
// the whole surface: on a 100 by 50 bitmap, excluding the left 10 columns leaves x 10 to 99.
int CDC::ExcludeClipRect(const CRect* lpRect)
{
    if (!lpRect)
        return 0;
    if (QPainter* p = m_pAttached) {
        QRegion region = p->hasClipping() ? p->clipRegion() : QRegion(0, 0, p->device()->width(), p->device()->height());
        p->setClipRegion(region.subtracted(QRegion(toQRect(*lpRect))));
        return 1;
    }
    if (!m_bMemory || !m_pBitmap)
        return 0;
    if (!m_bClipped)
        m_clip = QRegion(QRect(QPoint(0, 0), platform::logicalSize(m_pBitmap->image())));
    m_clip = m_clip.subtracted(QRegion(toQRect(*lpRect)));
    m_bClipped = true;
    return 1;
}

int CDC::IntersectClipRect(const CRect* lpRect)
{
    if (!lpRect)
        return 0;
    if (QPainter* p = m_pAttached) {
        // The first rectangle becomes the clip itself; later ones can only narrow it. No save
        // surrounds this, so the clip lasts for the drawing that follows.
        p->setClipRect(toQRect(*lpRect), p->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
        return 1;
    }
    if (!m_bMemory || !m_pBitmap)
        return 0;
    m_clip = m_bClipped ? m_clip.intersected(QRegion(toQRect(*lpRect))) : QRegion(toQRect(*lpRect));
    m_bClipped = true;
    return 1;
}

void CDC::preparePen(QPainter& p) const
{
    p.setRenderHint(QPainter::Antialiasing, false);
    // This mode also governs the brush fill in drawShape, which runs in the same painter state.
    p.setCompositionMode(modeForRop2(m_nRop2));
    QPen pen = m_pPen ? m_pPen->qpen() : QPen(Qt::NoPen);
    if (pen.style() != Qt::SolidLine && pen.style() != Qt::NoPen && m_nBkMode == OPAQUE) {
        // Gaps of styled lines show the background colour unless the mode is transparent.
        p.setBackgroundMode(Qt::OpaqueMode);
        p.setBackground(platform::qColour(m_crBk));
    } else {
        p.setBackgroundMode(Qt::TransparentMode);
    }
    if (m_nRop2 == R2_BLACK)
        pen.setColor(Qt::black);
    else if (m_nRop2 == R2_WHITE)
        pen.setColor(Qt::white);
    if (m_nRop2 == R2_NOP)
        pen = QPen(Qt::NoPen);
    p.setPen(pen);
}

void CDC::prepareBrush(QPainter& p) const
{
    p.setBrush(m_pBrush ? m_pBrush->qbrush() : QBrush(Qt::NoBrush));
}

// --- drawing ------------------------------------------------------------------------------------------------

template <class Draw>
BOOL CDC::drawShape(ShapeFill fill, Draw&& draw)
{
    DrawTarget p = target();
    if (!p)
        return FALSE;
    // Everything set from here on is undone by restore(), because an attached painter belongs to
    // someone else and must not come back changed.
    p->save();
    preparePen(*p);
    if (fill == ShapeFill::Brush)
        prepareBrush(*p);
    draw(*p);
    p->restore();
    return TRUE;
}

CPoint CDC::MoveTo(int x, int y)
{
    const CPoint old = m_ptCurrent;
    m_ptCurrent = CPoint(x, y);
    return old;
}

BOOL CDC::LineTo(int x, int y)
{
    const CPoint from = m_ptCurrent;
    // The position moves even when nothing can be drawn, so the next line still starts at the
    // right place.
    m_ptCurrent = CPoint(x, y);
    return drawShape(ShapeFill::Outline, [&](QPainter& p) { p.drawLine(toQPoint(from), QPoint(x, y)); });
}

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2)
{
    DrawTarget p = target();
    if (!p)
        return FALSE;
    p->save();
    // From 0 to 10 the fill covers pixels 0 to 9. The one-pixel outline below takes width 9,
    // because drawRect strokes one pixel past its width, and so lands on 0 and 9.
    const QRect inner(x1, y1, x2 - x1, y2 - y1);
    if (m_pBrush && !m_pBrush->isHollow() && !m_pBrush->isNull()) {
        p->setCompositionMode(modeForRop2(m_nRop2));
        p->fillRect(inner, m_pBrush->qbrush());
    }
    preparePen(*p);
    // The interior is already filled. Letting drawRect fill it again would undo the first fill
    // under a mode such as R2_XORPEN.
    p->setBrush(Qt::NoBrush);
    // The outline lies inside the rectangle (right and bottom exclusive).
    p->drawRect(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
    p->restore();
    return TRUE;
}

BOOL CDC::Ellipse(int x1, int y1, int x2, int y2)
{
    return drawShape(ShapeFill::Brush, [&](QPainter& p) { p.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1)); });
}

BOOL CDC::Polyline(const CPoint* lpPoints, int nCount)
{
    if (!lpPoints || nCount < 2)
        return FALSE;
    const std::vector<QPoint> points = toQPoints(lpPoints, nCount);
    return drawShape(ShapeFill::Outline, [&](QPainter& p) { p.drawPolyline(points.data(), int(points.size())); });
}

BOOL CDC::Polygon(const CPoint* lpPoints, int nCount)
{
    if (!lpPoints || nCount < 2)
        return FALSE;
    const std::vector<QPoint> points = toQPoints(lpPoints, nCount);
    // Qt closes the figure, and areas enclosed an even number of times stay empty, such as the
    // middle of a five-pointed star drawn in one stroke.
    return drawShape(ShapeFill::Brush,
                     [&](QPainter& p) { p.drawPolygon(points.data(), int(points.size()), Qt::OddEvenFill); });
}

void CDC::FillSolidRect(const CRect* lpRect, COLORREF clr)
{
    // The fill goes through the background colour and leaves it set: opaque text drawn next takes it.
    SetBkColor(clr);
    DrawTarget p = target();
    if (!p || !lpRect)
        return;
    p->save();
    // Source mode overwrites the pixels whatever SetROP2 chose; the clip still applies.
    p->setCompositionMode(QPainter::CompositionMode_Source);
    p->fillRect(toQRect(*lpRect), platform::qColour(clr));
    p->restore();
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr)
{
    const CRect r(x, y, x + cx, y + cy);
    FillSolidRect(&r, clr);
}

void CDC::FillRect(const CRect* lpRect, CBrush* pBrush)
{
    DrawTarget p = target();
    if (!p || !lpRect || !pBrush || pBrush->isNull() || pBrush->isHollow())
        return;
    p->fillRect(toQRect(*lpRect), pBrush->qbrush());
}

void CDC::FrameRect(const CRect* lpRect, CBrush* pBrush)
{
    if (!lpRect)
        return;
    const CRect& r = *lpRect;
    const CRect edges[] = {{r.left, r.top, r.right, r.top + 1},
                           {r.left, r.bottom - 1, r.right, r.bottom},
                           {r.left, r.top, r.left + 1, r.bottom},
                           {r.right - 1, r.top, r.right, r.bottom}};
    for (const CRect& e : edges)
        FillRect(&e, pBrush);
}

void CDC::Draw3dRect(const CRect* lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight)
{
    if (!lpRect)
        return;
    const CRect& r = *lpRect;
    // Each FillSolidRect below changes the background colour, so it is kept here and put back at
    // the end.
    const COLORREF bk = m_crBk;
    FillSolidRect(r.left, r.top, r.Width() - 1, 1, clrTopLeft);
    FillSolidRect(r.left, r.top, 1, r.Height() - 1, clrTopLeft);
    // A negative extent reaches back inside: with right = 20 it covers column 19. The right and
    // bottom edges run the full length, so they own the top-right and bottom-left corners.
    FillSolidRect(r.right, r.top, -1, r.Height(), clrBottomRight);
    FillSolidRect(r.left, r.bottom, r.Width(), -1, clrBottomRight);
    m_crBk = bk;
}

COLORREF CDC::GetPixel(int x, int y) const
{
    if (!m_bMemory || !m_pBitmap || !QRect(QPoint(0, 0), platform::logicalSize(m_pBitmap->image())).contains(x, y))
        return CLR_INVALID;
    const QRgb px = platform::logicalPixel(m_pBitmap->image(), x, y);
    // A pixel made transparent at load time had the key colour.
    if (qAlpha(px) == 0)
        return kTransparentKey;
    return RGB(qRed(px), qGreen(px), qBlue(px));
}

COLORREF CDC::SetPixel(int x, int y, COLORREF crColor)
{
    DrawTarget p = target();
    if (!p)
        return CLR_INVALID;
    p->save();
    p->setCompositionMode(QPainter::CompositionMode_Source);
    // A filled unit square does not depend on the pen, and on an image with device pixel ratio 2
    // it covers the 2 by 2 stored pixels of one logical pixel.
    p->fillRect(QRect(x, y, 1, 1), platform::qColour(crColor));
    p->restore();
    return crColor;
}

BOOL CDC::TextOut(int x, int y, const std::string& text)
{
    DrawTarget p = target();
    if (!p)
        return FALSE;
    const QString s = QString::fromStdString(text);
    const QFont font = currentFont();
    const QFontMetrics fm(font);
    p->save();
    p->setFont(font);
    if (m_nBkMode == OPAQUE)
        p->fillRect(QRect(x, y, fm.horizontalAdvance(s), fm.height()), platform::qColour(m_crBk));
    p->setPen(platform::qColour(m_crText));
    // Callers give the top of the text but Qt wants the baseline: y = 10 with an ascent of 11
    // draws at 21.
    p->drawText(QPoint(x, y + fm.ascent()), s);
    p->restore();
    return TRUE;
}

int CDC::DrawText(const std::string& text, CRect* lpRect, UINT nFormat)
{
    if (!lpRect)
        return 0;
    const QString s = QString::fromStdString(text);
    const QFont font = currentFont();
    const QFontMetrics fm(font);
    const int flags = qtTextFlags(nFormat);
    const QRect area = toQRect(*lpRect);
    // For measuring, a single line may run past the right edge; wrapped text keeps the width.
    const QRect bounds = fm.boundingRect((nFormat & DT_CALCRECT) && !(nFormat & DT_WORDBREAK)
                                             ? QRect(area.left(), area.top(), 100000, 100000)
                                             : QRect(area.left(), area.top(), area.width(), 100000),
                                         flags & ~(Qt::AlignVCenter | Qt::AlignBottom), s);
    // Measuring needs no surface and moves only right and bottom: at left 10, top 5, a text of 60
    // by 12 sets them to 70 and 17 and returns 12.
    if (nFormat & DT_CALCRECT) {
        lpRect->right = lpRect->left + bounds.width();
        lpRect->bottom = lpRect->top + bounds.height();
        return bounds.height();
    }
    DrawTarget p = target();
    if (!p)
        return bounds.height();
    p->save();
    p->setFont(font);
    // Intersecting keeps the text inside a clip already set on the painter; replacing would let it
    // out.
    if (!(nFormat & DT_NOCLIP))
        p->setClipRect(area, p->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
    if (m_nBkMode == OPAQUE)
        p->fillRect(fm.boundingRect(area, flags, s).intersected(area), platform::qColour(m_crBk));
    p->setPen(platform::qColour(m_crText));
    p->drawText(area, flags, s);
    p->restore();
    return bounds.height();
}

CSize CDC::GetTextExtent(const std::string& text) const
{
    const QFontMetrics fm(currentFont());
    return {fm.horizontalAdvance(QString::fromStdString(text)), fm.height()};
}

// Both rectangles are in logical pixels, and scaling follows from their sizes. The caller holds
// the source as a shared copy: when a bitmap is copied onto itself, opening the painter detaches
// the bitmap, and the reads still see the old pixels.
void CDC::blit(const QRect& dest, const QImage& source, const QRect& sourceRect, DWORD rop)
{
    DrawTarget p = target();
    if (!p)
        return;
    p->save();
    // A dense picture meets a screen of another ratio smoothed, so that its thin strokes do not drop out;
    // an ordinary one keeps its pixels hard.
    p->setRenderHint(QPainter::SmoothPixmapTransform, source.devicePixelRatio() > 1.0);
    // The operations listed first do not look at the source, so they work with a null source DC.
    switch (rop) {
    case BLACKNESS: p->fillRect(dest, Qt::black); break;
    case WHITENESS: p->fillRect(dest, Qt::white); break;
    case DSTINVERT:
        p->setCompositionMode(QPainter::RasterOp_NotDestination);
        p->fillRect(dest, Qt::black);
        break;
    case PATCOPY:
        if (m_pBrush && !m_pBrush->isHollow())
            p->fillRect(dest, m_pBrush->qbrush());
        break;
    default:
        // A source DC with nothing to offer gives a null image; the destination then stays as it
        // was.
        if (source.isNull())
            break;
        switch (rop) {
        case SRCPAINT: p->setCompositionMode(QPainter::RasterOp_SourceOrDestination); break;
        case SRCAND: p->setCompositionMode(QPainter::RasterOp_SourceAndDestination); break;
        case SRCINVERT: p->setCompositionMode(QPainter::RasterOp_SourceXorDestination); break;
        case NOTSRCCOPY: p->setCompositionMode(QPainter::RasterOp_NotSource); break;
        // Source-over, not a plain overwrite: pixels with alpha 0 leave the destination showing,
        // which is how keyed pictures come out transparent even with SRCCOPY.
        default: p->setCompositionMode(QPainter::CompositionMode_SourceOver); break;
        }
        // drawImage reads its source rectangle in stored pixels, hence the conversion from logical
        // ones.
        p->drawImage(dest, source, platform::pixelRect(source, sourceRect));
        break;
    }
    p->restore();
}

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop)
{
    const QImage source = pSrcDC ? pSrcDC->sourceImage() : QImage();
    blit(QRect(x, y, nWidth, nHeight), source, QRect(xSrc, ySrc, nWidth, nHeight), dwRop);
    // Tells whether this DC can be drawn on, not whether the source had a picture.
    return hasSurface() ? TRUE : FALSE;
}

BOOL CDC::StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth,
                     int nSrcHeight, DWORD dwRop)
{
    const QImage source = pSrcDC ? pSrcDC->sourceImage() : QImage();
    blit(QRect(x, y, nWidth, nHeight), source, QRect(xSrc, ySrc, nSrcWidth, nSrcHeight), dwRop);
    return hasSurface() ? TRUE : FALSE;
}

BOOL CDC::TransparentBlt(int xDest, int yDest, int nDestWidth, int nDestHeight, CDC* pSrcDC, int xSrc, int ySrc,
                         int nSrcWidth, int nSrcHeight, UINT clrTransparent)
{
    if (!pSrcDC || !hasSurface())
        return FALSE;
    // Works on a cut-out copy, so keying leaves the source's own pixels alone. The copy begins at
    // 0, 0, which is why the blit below no longer uses xSrc and ySrc.
    QImage part = platform::logicalCopy(pSrcDC->sourceImage(), QRect(xSrc, ySrc, nSrcWidth, nSrcHeight));
    if (part.isNull())
        return FALSE;
    makeTransparentKey(part, kExactKey, COLORREF(clrTransparent));
    blit(QRect(xDest, yDest, nDestWidth, nDestHeight), part, QRect(QPoint(0, 0), platform::logicalSize(part)), SRCCOPY);
    return TRUE;
}

void CDC::DrawImage(int x, int y, const QImage& image)
{
    // Source and destination share one logical size, so the image is drawn unscaled however dense
    // its pixels are.
    const QRect whole(QPoint(0, 0), platform::logicalSize(image));
    blit(whole.translated(x, y), image, whole, SRCCOPY);
}
