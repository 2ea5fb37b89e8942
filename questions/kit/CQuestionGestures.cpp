// The three gestures of the template: an image dragged with an image list, a rubber band drawn on a
// drawing overlay and a selection rectangle on a selection overlay.
#include "CQuestion.h"

#include "CBitmap.h"
#include "CBrush.h"
#include "CDC.h"
#include "CGdiObject.h"
#include "CImageList.h"
#include "CPen.h"
#include "TransWnd.h"
#include "TwoDraw.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

using namespace kit;

namespace {
constexpr COLORREF kDragMask = RGB(255, 255, 255);
constexpr COLORREF kRubberBand = RGB(255, 0, 0);
constexpr int kRubberBandWidth = 3;
}  // namespace

void CQuestion::dragImage(const DragSpec& spec)
{
    // Made on the frame's first display, from the question's image.
    m_pDragImage = std::make_unique<CImageList>();
    m_pDragImage->Create(spec.size.cx, spec.size.cy, ILC_COLOR24 | ILC_MASK, 1, 1);
    CBitmap image(picture(spec.image));
    m_pDragImage->Add(&image, kDragMask);
    const CPoint corner = spec.picture.value_or(CPoint(spec.source.left, spec.source.top));
    SetupManifest().dragPictures.push_back(CRect(corner, spec.size));
    NoteOutcome(spec.outcome, {.act = Act::Drag, .area = spec.source, .target = spec.drop});

    // The drag puts the arrow in force, so the cross flag goes with it: the next entry shows the cross again.
    const auto crossShown = std::make_shared<int>(0);
    onLeftDown([this, source = spec.source, corner, hotSpot = spec.hotSpot, crossShown] {
        if (!source.holdsCursor() || !g_pCurFrame)
            return false;
        m_bDragging = 1;
        *crossShown = 0;
        ShowArrow();
        // The picture stays under the pointer where the press took hold of it, as the thing itself would.
        const CPoint held = cursorInFrame();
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
    onMouseMove([this, endDrag, cross = crossOver({spec.source, spec.drop}, crossShown)] {
        if (!m_bDragging)
            return cross();
        if (CWnd::GetCapture() != g_pCurFrame)
            endDrag();
        else
            CImageList::DragMove(cursorInFrame());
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
        overlay->m_ptStart = spec.start;
        overlay->Create(g_pCurFrame);
        overlay->m_pfnOnDraw = &CQuestion::DrawRubberBand;
        overlay->m_ptTarget = spec.overlayTarget;
        overlay->m_pfnOnDone = &CQuestion::OnControl<Done>;
        m_pDrawing = overlay;
        m_drawShape = spec.shape;
        SetControlRule(static_cast<CWnd*>(overlay), Done, [this, overlay, end = spec.end, outcome = spec.outcome] {
            // The overlay is gone after this call: nothing may find it again, not even at a recycled address.
            m_controlRules.erase({static_cast<CWnd*>(overlay), Done});
            m_pDrawing = nullptr;
            if (!end.holdsCursor())
                return false;
            ShowArrow();
            Settle(outcome);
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
