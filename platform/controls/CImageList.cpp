/*
 * Keeps a list of equally sized pictures cut or padded from bitmaps, and floats one of them above
 * the host during a drag. Both Add methods pass their bitmap through fitted before clearing the
 * masked pixels, and refuse work until Create has set the size. Dragging runs through one state
 * shared by all lists: BeginDrag fills it, DragEnter, DragMove, DragLeave and DragShowNolock
 * place, show or hide the widget, and EndDrag clears it. Without a widget those four return FALSE.
 */
#include "CImageList.h"

#include "CDC.h"
#include "CWnd.h"
#include "DesktopHost.h"
#include "PictureScale.h"

#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

// The floating picture of the drag under way.
class DragImageWidget : public QWidget {
public:
    DragImageWidget(QWidget* host, QImage image) : QWidget(host), m_image(std::move(image))
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        resize(platform::logicalSize(m_image));
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).drawImage(0, 0, m_image); }

private:
    QImage m_image;
};

struct DragState {
    // QPointer turns null by itself when the host deletes its child widget, so the drag methods
    // test it before use.
    QPointer<DragImageWidget> widget;
    CPoint hotSpot;
    HWND lock { nullptr };
};

DragState& drag()
{
    static DragState state;
    return state;
}

QRgb rgbOf(COLORREF c)
{
    // COLORREF keeps red in its low byte, QRgb in its third: 0x000000FF becomes 0xFFFF0000.
    return qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
}

// Puts the drag image's hot spot at `point`, relative to the lock window's top-left corner.
void placeDragImage(CPoint point)
{
    DragState& state = drag();
    CWnd* lock = CWnd::FromHandle(state.lock);
    if (!state.widget)
        return;
    CPoint screen = point;
    if (lock) {
        CRect window;
        lock->GetWindowRect(&window);
        // With the lock window at (100, 50), point (20, 10) and hot spot (5, 5), the widget goes
        // to (115, 55). Without a lock window the point counts as a screen position already.
        screen = CPoint(window.left + point.x, window.top + point.y);
    }
    state.widget->move(screen.x - state.hotSpot.x, screen.y - state.hotSpot.y);
    state.widget->raise();
}

}  // namespace

CImageList::CImageList() = default;

CImageList::~CImageList() = default;

BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow)
{
    if (cx <= 0 || cy <= 0)
        return FALSE;
    m_cx = cx;
    m_cy = cy;
    m_nFlags = nFlags;
    m_images.clear();
    // A negative count turned into size_t would be huge and make reserve throw, hence the floor of
    // 0.
    m_images.reserve(std::size_t(std::max(0, nInitial)));
    m_bCreated = true;
    return TRUE;
}

BOOL CImageList::DeleteImageList()
{
    m_images.clear();
    m_bCreated = false;
    return TRUE;
}

QImage CImageList::fitted(const QImage& source) const
{
    // At the source's own ratio, so that a picture drawn for dense screens keeps every pixel.
    const int ratio = std::max(1, int(std::lround(source.devicePixelRatio())));
    QImage image = platform::scaledCanvas(QSize(m_cx, m_cy), QImage::Format_ARGB32, ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Source mode copies alpha as it is instead of blending; whatever the bitmap does not cover
    // stays transparent.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, source.convertToFormat(QImage::Format_ARGB32));
    return image;
}

int CImageList::Add(CBitmap* pbmImage, COLORREF crMask)
{
    if (!m_bCreated || !pbmImage || pbmImage->isNull())
        return -1;
    // A bitmap wider than the list's images is a strip of them: it adds one image per slice, both counted in
    // logical pixels.
    const QImage& source = pbmImage->image();
    const int width = platform::logicalSize(source).width();
    const int first = int(m_images.size());
    // A width of 50 with images of 16 gives slices at 0, 16 and 32, and the last 2 pixels are
    // dropped; a bitmap narrower than 16 still gives one padded image. Create admits only positive
    // sizes, so x advances on each round.
    for (int x = 0; x + m_cx <= std::max(width, m_cx); x += m_cx) {
        QImage image = fitted(platform::logicalCopy(source, QRect(x, 0, m_cx, m_cy)));
        if (m_nFlags & ILC_MASK) {
            const QRgb key = rgbOf(crMask);
            for (int y = 0; y < image.height(); ++y) {
                // The ARGB32 format from fitted stores one QRgb per pixel, which the cast relies
                // on. The comparison leaves alpha out because a COLORREF carries none.
                auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
                for (int px = 0; px < image.width(); ++px)
                    if ((line[px] & 0x00FFFFFF) == (key & 0x00FFFFFF))
                        line[px] = qRgba(0, 0, 0, 0);
            }
        }
        m_images.push_back(std::move(image));
        if (width <= m_cx)
            break;
    }
    return first;
}

int CImageList::Add(CBitmap* pbmImage, CBitmap* pbmMask)
{
    if (!m_bCreated || !pbmImage || pbmImage->isNull())
        return -1;
    QImage image = fitted(pbmImage->image());
    if ((m_nFlags & ILC_MASK) && pbmMask && !pbmMask->isNull()) {
        // Set mask bits (white) are transparent.
        const QImage mask = pbmMask->image().convertToFormat(QImage::Format_RGB32);
        // The mask may be smaller than the image: pixels beyond its edge keep their own colour.
        for (int y = 0; y < std::min(image.height(), mask.height()); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            const auto* bits = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
            for (int x = 0; x < std::min(image.width(), mask.width()); ++x)
                if (qGray(bits[x]) > 127)
                    line[x] = qRgba(0, 0, 0, 0);
        }
    }
    m_images.push_back(std::move(image));
    return int(m_images.size()) - 1;
}

QImage CImageList::image(int nImage) const
{
    if (nImage < 0 || nImage >= int(m_images.size()))
        return {};
    return m_images[std::size_t(nImage)];
}

BOOL CImageList::Draw(CDC* pDC, int nImage, CPoint pt, UINT)
{
    if (!pDC || nImage < 0 || nImage >= int(m_images.size()))
        return FALSE;
    pDC->DrawImage(pt.x, pt.y, m_images[std::size_t(nImage)]);
    return TRUE;
}

// --- dragging -------------------------------------------------------------------------------------------------

BOOL CImageList::BeginDrag(int nImage, CPoint ptHotSpot)
{
    DesktopHost* host = DesktopHost::instance();
    if (!host || nImage < 0 || nImage >= int(m_images.size()))
        return FALSE;
    // An earlier drag, from whichever list, is closed first. The new widget stays hidden until
    // DragEnter.
    EndDrag();
    DragState& state = drag();
    state.widget = new DragImageWidget(host, m_images[std::size_t(nImage)]);
    state.hotSpot = ptHotSpot;
    state.lock = nullptr;
    return TRUE;
}

BOOL CImageList::DragEnter(CWnd* pWndLock, CPoint point)
{
    DragState& state = drag();
    if (!state.widget)
        return FALSE;
    state.lock = pWndLock ? pWndLock->m_hWnd : nullptr;
    // Placed before it is shown, so that it does not flash at its old position.
    placeDragImage(point);
    state.widget->show();
    return TRUE;
}

BOOL CImageList::DragMove(CPoint pt)
{
    if (!drag().widget)
        return FALSE;
    placeDragImage(pt);
    return TRUE;
}

BOOL CImageList::DragLeave(CWnd*)
{
    DragState& state = drag();
    if (!state.widget)
        return FALSE;
    state.widget->hide();
    return TRUE;
}

BOOL CImageList::DragShowNolock(BOOL bShow)
{
    DragState& state = drag();
    if (!state.widget)
        return FALSE;
    state.widget->setVisible(bShow != FALSE);
    return TRUE;
}

void CImageList::EndDrag()
{
    DragState& state = drag();
    if (state.widget) {
        state.widget->hide();
        // Deletion waits for the event loop, so a widget still handling an event stays valid
        // meanwhile; clearing the pointer below lets a new drag begin at once.
        state.widget->deleteLater();
    }
    state.widget = nullptr;
    state.lock = nullptr;
}

QWidget* CImageList::dragImageWidget()
{
    return drag().widget.data();
}
