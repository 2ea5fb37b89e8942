/*
 * Looks up what a frame's script holds for a picture stem and applies it to the window showing
 * that picture. The three entry functions take the same path: find the frame, lower the stem's
 * case to match the stored stems, then search the frame's list. Held items give extra faces to
 * draw or another name, and chosen items give a marked copy of the picture. Both painting routes
 * for the mark end in paintChoiceMark.
 */
#include "HeldFaces.h"

#include "CDC.h"
#include "DBImage.h"
#include "Frame.h"
#include "FrameInfo.h"
#include "FrameMgr.h"
#include "PictureScale.h"

#include <QColor>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace {

// The climb starts at the parent and stops at the first CFrame. If that one lacks its info or its
// manager the result is null, and no frame further out is tried.
const CFrame* frameOf(const CWnd* wnd)
{
    const CFrame* frame = nullptr;
    for (const CWnd* up = wnd ? wnd->GetParent() : nullptr; up && !frame; up = up->GetParent())
        frame = dynamic_cast<const CFrame*>(up);
    return frame && frame->m_pFrameInfo && frame->m_pFrameMgr ? frame : nullptr;
}

// The frame whose state the window shows: its own, or for a menu's or drop-down's panel, which floats free of
// the frame, the frame the learner is on.
const CFrame* frameShowing(const CWnd* wnd)
{
    if (const CFrame* frame = frameOf(wnd))
        return frame;
    return g_pCurFrame && g_pCurFrame->m_pFrameInfo && g_pCurFrame->m_pFrameMgr ? g_pCurFrame : nullptr;
}

QColor colourOf(COLORREF c)
{
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

}  // namespace

// Faces with the same stem are all drawn in list order, a later one over an earlier; a picture
// that loads as null is skipped.
void drawHeldFaces(const CWnd* wnd, const std::string& pictureStem, CDC* pDC, CPoint origin)
{
    if (pictureStem.empty())
        return;
    const CFrame* frame = frameShowing(wnd);
    if (!frame || frame->m_pFrameInfo->m_arHeldItems.empty())
        return;
    const std::string stem = CDBImage::LowerName(pictureStem);
    for (const framescript::HeldItem& held : frame->m_pFrameInfo->m_arHeldItems)
        if (held.stem == stem)
            if (const QImage face = frame->m_pFrameMgr->GetImage(held.picture); !face.isNull())
                pDC->DrawImage(origin.x + held.at.x, origin.y + held.at.y, face);
}

// The first match that carries a name wins. An empty name is still returned as a value, so the
// caller can tell "named nothing" from "not held here".
std::optional<std::string> heldNameOf(const CWnd* wnd, const std::string& pictureStem)
{
    const CFrame* frame = pictureStem.empty() ? nullptr : frameShowing(wnd);
    if (!frame)
        return std::nullopt;
    const std::string stem = CDBImage::LowerName(pictureStem);
    for (const framescript::HeldItem& held : frame->m_pFrameInfo->m_arHeldItems)
        if (held.stem == stem && held.name)
            return held.name;
    return std::nullopt;
}

// The first chosen item with the stem decides the mark; without a match the picture comes back
// unchanged.
QImage withChoiceMarked(const CWnd* wnd, const std::string& pictureStem, const QImage& picture)
{
    if (pictureStem.empty() || picture.isNull())
        return picture;
    const CFrame* frame = frameShowing(wnd);
    if (!frame || frame->m_pFrameInfo->m_arChosen.empty())
        return picture;
    const std::string stem = CDBImage::LowerName(pictureStem);
    for (const framescript::ChosenItem& chosen : frame->m_pFrameInfo->m_arChosen)
        if (chosen.stem == stem)
            return heldfaces::markChoice(picture, chosen.mark);
    return picture;
}

namespace heldfaces {

void paintChoiceMark(QPainter& painter, const QRect& item, framescript::ChosenItem::Mark mark)
{
    using Mark = framescript::ChosenItem::Mark;
    constexpr int kColumnLeft = 2, kColumnWidth = 22;
    QRect area = item;
    if (mark != Mark::Whole) {
        // The square is centred in the column. An entry 20 high gives side 18, so it starts 2 +
        // (22 - 18) / 2 = 4 from the left and 1 from the top.
        const int side = std::min(kColumnWidth, item.height() - 2);
        area = QRect(item.left() + kColumnLeft + (kColumnWidth - side) / 2, item.top() + (item.height() - side) / 2, side, side);
    }
    painter.save();
    // Multiplying keeps the picture's ink and turns its light face the mark's colour, as the program lays the
    // mark under the picture.
    painter.setCompositionMode(QPainter::CompositionMode_Multiply);
    // White turns into the fill colour itself, black stays black, and a grey of 128 becomes about
    // (126, 108, 70).
    painter.fillRect(area, colourOf(kChosenFill));
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setPen(QPen(colourOf(kChosenEdge), 1));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle, so it is
    // shrunk by one to keep the frame on the filled area.
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    if (mark == Mark::Tick) {
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(40, 40, 40), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const QPointF c = QRectF(area).center();
        const QPointF points[] { c + QPointF(-3.5, 0.0), c + QPointF(-1.0, 2.5), c + QPointF(3.5, -2.5) };
        painter.drawPolyline(points, 3);
    }
    painter.restore();
}

QImage markChoice(const QImage& picture, framescript::ChosenItem::Mark mark)
{
    // Painting goes to a converted copy: QPainter cannot paint on indexed formats, and the
    // caller's picture must stay unmarked. The result is turned back into the caller's format once
    // the painter has ended.
    QImage marked = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&marked);
    paintChoiceMark(painter, QRect(QPoint(0, 0), platform::logicalSize(picture)), mark);
    painter.end();
    return marked.convertToFormat(picture.format());
}

}  // namespace heldfaces
