#pragma once
// An image list and its drag image. Images are kept as QImage values of the list's size; with ILC_MASK the
// mask colour given to Add becomes transparent. The drag image floats over the whole screen (above every
// window, transparent to the mouse): BeginDrag picks the image and hot spot, DragEnter shows it over a
// window at a point relative to that window's top-left corner, DragMove moves it (same coordinates),
// DragLeave hides it, EndDrag ends the drag. One drag exists at a time: there is one mouse to drag with.
#include "CBitmap.h"
#include "ControlStyles.h"

#include <QImage>
#include <QPointer>

#include <vector>

class CDC;
class CWnd;
class QWidget;

constexpr UINT ILC_MASK = 0x0001, ILC_COLOR = 0x0000, ILC_COLORDDB = 0x00FE, ILC_COLOR4 = 0x0004,
               ILC_COLOR8 = 0x0008, ILC_COLOR16 = 0x0010, ILC_COLOR24 = 0x0018, ILC_COLOR32 = 0x0020;
constexpr UINT ILD_NORMAL = 0x0000, ILD_TRANSPARENT = 0x0001;

class CImageList {
public:
    CImageList();
    ~CImageList();
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
    BOOL DeleteImageList();
    int Add(CBitmap* pbmImage, COLORREF crMask);
    int Add(CBitmap* pbmImage, CBitmap* pbmMask);
    int GetImageCount() const { return int(m_images.size()); }
    BOOL Draw(CDC* pDC, int nImage, CPoint pt, UINT nStyle);
    QImage image(int nImage) const;

    BOOL BeginDrag(int nImage, CPoint ptHotSpot);
    static BOOL DragEnter(CWnd* pWndLock, CPoint point);
    static BOOL DragMove(CPoint pt);
    static BOOL DragLeave(CWnd* pWndLock);
    static void EndDrag();
    static BOOL DragShowNolock(BOOL bShow);

    // The floating drag image, for tests and the screen grab: null when no drag is under way.
    static QWidget* dragImageWidget();

private:
    QImage fitted(const QImage& source) const;

    bool m_bCreated { false };
    int m_cx { 0 };
    int m_cy { 0 };
    UINT m_nFlags { 0 };
    std::vector<QImage> m_images;
};
