// The three gestures of the template: an image dragged with an image list, a rubber band drawn on a
// drawing overlay and a selection rectangle on a selection overlay.
#include "CQuestion.h"

#include "CBitmap.h"
#include "CBrush.h"
#include "CDC.h"
#include "CGdiObject.h"
#include "CImageList.h"
#include "CPen.h"
#include "FrameInfo.h"
#include "LiveDialog.h"
#include "PictureScale.h"
#include "TransWnd.h"
#include "TwoDraw.h"

#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

using namespace kit;

namespace {
constexpr COLORREF kDragMask = RGB(255, 255, 255);
constexpr COLORREF kRubberBand = RGB(255, 0, 0);
constexpr int kRubberBandWidth = 3;
}  // namespace

namespace {

constexpr COLORREF kGuideInk = RGB(64, 64, 64);

// The marker's picture over its dotted guide: a line of dots down from the middle of its foot, `length` long,
// the rest of the room the mask colour, which the drag leaves out.
QImage withGuideBelow(const QImage& marker, CSize size, int length)
{
    QImage drawn(int(size.cx), int(size.cy) + length, QImage::Format_RGB32);
    drawn.fill(QColor(GetRValue(kDragMask), GetGValue(kDragMask), GetBValue(kDragMask)));
    QPainter painter(&drawn);
    painter.drawImage(QRect(0, 0, int(size.cx), int(size.cy)), marker);
    const QColor ink(GetRValue(kGuideInk), GetGValue(kGuideInk), GetBValue(kGuideInk));
    for (int y = int(size.cy) + 1; y < drawn.height(); y += 2)
        painter.fillRect(int(size.cx) / 2, y, 1, 1, ink);
    painter.end();
    return drawn;
}

CRect spanning(CPoint a, CPoint b)
{
    return CRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}

bool nearlySame(const CRect& a, const CRect& b)
{
    constexpr int kSlack = 2;
    return std::abs(a.left - b.left) <= kSlack && std::abs(a.top - b.top) <= kSlack && std::abs(a.right - b.right) <= kSlack &&
           std::abs(a.bottom - b.bottom) <= kSlack;
}

// Logical pixels round a selected shape that its handles take.
constexpr int kHandleRoom = 6;

QRectF devicePixels(const QRect& logical, const QImage& picture)
{
    const double d = picture.devicePixelRatio();
    return QRectF(logical.x() * d, logical.y() * d, logical.width() * d, logical.height() * d);
}

QRect roomOf(const CRect& shape)
{
    return QRect(QPoint(shape.left, shape.top), QPoint(shape.right, shape.bottom)).adjusted(-kHandleRoom, -kHandleRoom, kHandleRoom, kHandleRoom);
}

// What the frame's picture shows of a shape moved from where it holds it to where the learner drew it: the
// slide as it was before the drawing where the picture has the shape, and the shape, handles and all, fitted
// to the drawn place. Drawn over the picture at `corner`.
QImage shapeMoved(const QImage& shown, const QImage& before, const CRect& pictured, const CRect& drawn, QPoint& corner)
{
    const QRect from = roomOf(pictured), to = roomOf(drawn);
    const QRect all = (from | to) & QRect(QPoint(0, 0), platform::logicalSize(shown));
    QImage moved((QSizeF(all.size()) * shown.devicePixelRatio()).toSize(), QImage::Format_RGB32);
    moved.setDevicePixelRatio(shown.devicePixelRatio());
    QPainter painter(&moved);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(-all.topLeft());
    painter.drawImage(QRectF(all), shown, devicePixels(all, shown));
    painter.drawImage(QRectF(from), before, devicePixels(from, before));
    painter.drawImage(QRectF(to), shown, devicePixels(from, shown));
    painter.end();
    corner = all.topLeft();
    return moved;
}

}  // namespace

void CQuestion::FrameShown(int nFrame)
{
    if (!m_drawnPlace || nFrame <= m_drawnPlace->frame || nFrame > int(m_arFrames.size()))
        return;
    const CFrameInfo& info = *m_arFrames[std::size_t(nFrame - 1)];
    CFrame* window = info.m_pFrame;
    const CFrame* drawnOn = m_arFrames[std::size_t(m_drawnPlace->frame - 1)]->m_pFrame;
    // A dialog over the slide is drawn on the picture, and a picture laid over it is the frame's own: the shape
    // stays where the picture holds it there. A pane beside the slide leaves it be.
    const auto* live = window ? dynamic_cast<const dialogs::LiveDialog*>(window->m_pAnswers.get()) : nullptr;
    if (!window || !drawnOn || (window->m_pAnswers && !(live && live->isPane())) || !info.m_strViceImage.empty() || info.m_ptBk != CPoint(0, 0) ||
        window->m_hBkBitmap.isNull() || drawnOn->m_hBkBitmap.isNull())
        return;
    QPoint corner;
    const QImage moved = shapeMoved(window->m_hBkBitmap, drawnOn->m_hBkBitmap, m_drawnPlace->pictured, m_drawnPlace->drawn, corner);
    window->SetOverlay(moved, corner.x(), corner.y(), TRUE);
}

void CQuestion::dragImage(const DragSpec& spec)
{
    const CPoint corner = spec.picture.value_or(CPoint(spec.source.left, spec.source.top));
    // Made on the frame's first display, from the question's image.
    const int guide = spec.guideTo > 0 ? std::max(0, spec.guideTo - int(corner.y + spec.size.cy)) : 0;
    const CSize dragged(spec.size.cx, spec.size.cy + guide);
    m_pDragImage = std::make_unique<CImageList>();
    m_pDragImage->Create(dragged.cx, dragged.cy, ILC_COLOR24 | ILC_MASK, 1, 1);
    CBitmap image(guide > 0 ? withGuideBelow(picture(spec.image), spec.size, guide) : picture(spec.image));
    m_pDragImage->Add(&image, kDragMask);
    SetupManifest().dragPictures.push_back(CRect(corner, spec.size));
    NoteOutcome(spec.outcome, {.act = Act::Drag, .area = spec.source, .from = spec.demonstratedFrom, .target = spec.drop});

    // The drag puts the arrow in force, so the cross flag goes with it: the next entry shows the cross again.
    const auto crossShown = std::make_shared<int>(0);
    // A ruler's marker keeps the row the press took it at.
    const auto heldRow = std::make_shared<std::optional<int>>();
    onLeftDown([this, source = spec.source, corner, hotSpot = spec.hotSpot, crossShown, heldRow, alongRow = spec.guideTo > 0] {
        if (!source.holdsCursor() || !g_pCurFrame)
            return false;
        m_bDragging = 1;
        *crossShown = 0;
        ShowArrow();
        // The picture stays under the pointer where the press took hold of it, as the thing itself would.
        const CPoint held = cursorInFrame();
        *heldRow = alongRow ? std::optional<int>(held.y) : std::nullopt;
        m_pDragImage->BeginDrag(0, hotSpot.value_or(CPoint(held.x - corner.x, held.y - corner.y)));
        CImageList::DragEnter(g_pCurFrame, cursorInFrame());
        g_pCurFrame->SetCapture();
        return true;
    });
    // The window system taking the capture away ends the drag at once as well.
    if (SetupWindow())
        SetupWindow()->m_pfnOnCaptureLost = &CQuestion::OnFrameCaptureLost;
    // A drag whose capture went elsewhere (another window took the mouse, the button came up outside the
    // program) ends unjudged at the next event that reaches the frame.
    const auto endDrag = [this] {
        const bool captured = CWnd::GetCapture() == g_pCurFrame;
        m_bDragging = 0;
        ReleaseCapture();
        CImageList::DragLeave(g_pCurFrame);
        CImageList::EndDrag();
        return captured;
    };
    onMouseMove([this, endDrag, heldRow, cross = crossOver({spec.source, spec.drop}, crossShown)] {
        if (!m_bDragging)
            return cross();
        if (CWnd::GetCapture() != g_pCurFrame) {
            endDrag();
            return true;
        }
        CPoint at = cursorInFrame();
        if (*heldRow)
            at.y = **heldRow;
        CImageList::DragMove(at);
        return true;
    });
    onLeftUp([this, endDrag, drop = spec.drop, outcome = spec.outcome] {
        if (!m_bDragging)
            return false;
        if (!endDrag() || !drop.holdsCursor())
            return true;  // a drop elsewhere, or after the capture was lost, records nothing
        Settle(outcome);
        return true;
    });
}

int CQuestion::OnFrameCaptureLost(CBkDialog*)
{
    CQuestion* question = Current();
    if (!question || !question->m_bDragging)
        return 0;
    question->m_bDragging = 0;
    CImageList::DragLeave(g_pCurFrame);
    CImageList::EndDrag();
    return 0;
}

void CQuestion::drawShape(const DrawSpec& spec)
{
    NoteOutcome(spec.outcome, {.act = Act::Draw, .from = spec.start, .press = square(spec.start, spec.startReach),
                               .target = spec.end, .want = spec.pressIf.want});
    onLeftDown([this, spec] {
        if (!square(spec.start, spec.startReach).holdsCursor() || !g_pCurFrame)
            return false;
        if (spec.pressIf && !spec.pressIf())
            return false;
        auto* overlay = new CTwoDraw;  // deletes itself when the button is released
        // The band goes from where the press took it, as the shape the program draws does.
        const CPoint pressed = cursorInFrame();
        overlay->m_ptStart = pressed;
        overlay->Create(g_pCurFrame);
        overlay->m_pfnOnDraw = &CQuestion::DrawRubberBand;
        overlay->m_ptTarget = spec.overlayTarget;
        overlay->m_pfnOnDone = &CQuestion::OnControl<Done>;
        m_pDrawing = overlay;
        m_drawShape = spec.shape;
        const CRect pictured = spanning(spec.start, spec.overlayTarget);
        SetControlRule(static_cast<CWnd*>(overlay), Done, [this, overlay, spec, pressed, pictured] {
            // The overlay is gone after this call: nothing may find it again, not even at a recycled address.
            m_controlRules.erase({static_cast<CWnd*>(overlay), Done});
            m_pDrawing = nullptr;
            if (!spec.end.holdsCursor())
                return false;
            ShowArrow();
            const CRect drawn = spanning(pressed, cursorInFrame());
            if (spec.landsWhereDrawn && !nearlySame(drawn, pictured) && drawn.Width() > 2 && drawn.Height() > 2)
                m_drawnPlace = DrawnPlace {m_nCurFrame, pictured, drawn};
            else
                m_drawnPlace.reset();
            Settle(spec.outcome);
            return true;
        });
        overlay->ShowWindow(SW_SHOW);
        return true;
    });
}

void CQuestion::DiscardWindow(CWnd* window)
{
    if (!window)
        return;
    m_controlRules.erase({static_cast<const void*>(window), Done});
    std::erase(m_arWindows, window);
    window->DestroyWindow();
    delete window;
}

void CQuestion::DrawRubberBand(CDC* pDC)
{
    CQuestion* question = Current();
    if (!question || !question->m_pDrawing || !pDC)
        return;
    const CPoint start = question->m_pDrawing->m_ptStart;
    CPoint cursor = cursorOnScreen();
    question->m_pDrawing->ScreenToClient(&cursor);
    CPen pen(PS_SOLID, kRubberBandWidth, kRubberBand);
    CPen* previousPen = pDC->SelectObject(&pen);
    const Outline outline = outlineOf(question->m_drawShape, start, cursor);
    for (const std::vector<CPoint>& line : outline.polylines)
        pDC->Polyline(line.data(), int(line.size()));
    if (!outline.ellipses.empty()) {
        CGdiObject* previousBrush = pDC->SelectStockObject(HOLLOW_BRUSH);
        for (const CRect& bounds : outline.ellipses)
            pDC->Ellipse(bounds.left, bounds.top, bounds.right, bounds.bottom);
        pDC->SelectObject(previousBrush);
    }
    pDC->SelectObject(previousPen);
}

void CQuestion::selectArea(const SelectSpec& spec)
{
    // Where a learner's band starts: the anchor, or the corner of its reach when the press area takes it.
    CPoint from = spec.anchor;
    if (spec.pressFirst) {
        onLeftDown(areaClick(*spec.pressFirst, spec.pressOutcome));
        if (spec.pressFirst->contains(from))
            from = CPoint(spec.anchor.x - spec.anchorReach, spec.anchor.y - spec.anchorReach);
    }
    NoteOutcome(spec.outcome, {.act = Act::Select, .from = spec.start.value_or(from),
                               .press = square(spec.anchor, spec.anchorReach), .target = spec.end});
    onLeftDown([this, spec] {
        if (!square(spec.anchor, spec.anchorReach).holdsCursor() || !g_pCurFrame)
            return false;
        DiscardSelection();
        auto* overlay = new CTransWnd(g_pCurFrame);  // in the question's window list
        m_pSelection = overlay;
        overlay->m_ptAnchor = spec.anchor;
        CRect over = spec.over;
        if (over == kWholeFrame)
            g_pCurFrame->GetClientRect(&over);
        overlay->CreateOver(over);
        overlay->m_ptTarget = spec.overlayTarget;
        overlay->m_pfnOnDone = &CQuestion::OnControl<Done>;
        SetControlRule(static_cast<CWnd*>(overlay), Done, [this, end = spec.end, outcome = spec.outcome] {
            if (!end.holdsCursor())
                return false;
            // This overlay records before it restores the arrow, unlike the drawing overlay.
            Settle(outcome);
            ShowArrow();
            return true;
        });
        overlay->ShowWindow(SW_SHOW);
        return true;
    });
}

void CQuestion::DiscardSelection()
{
    // The overlay of an earlier press only hid itself; a retry replaces it rather than piling up another.
    CTransWnd* previous = std::exchange(m_pSelection, nullptr);
    if (!previous)
        return;
    const auto owned = std::find(m_arWindows.begin(), m_arWindows.end(), static_cast<CWnd*>(previous));
    if (owned == m_arWindows.end())
        return;
    m_arWindows.erase(owned);
    m_controlRules.erase({static_cast<CWnd*>(previous), Done});
    previous->DestroyWindow();
    delete previous;
}
