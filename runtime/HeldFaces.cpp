#include "HeldFaces.h"

#include "CDC.h"
#include "DBImage.h"
#include "Frame.h"
#include "FrameInfo.h"
#include "FrameMgr.h"

void drawHeldFaces(const CWnd* wnd, const std::string& pictureStem, CDC* pDC, CPoint origin)
{
    if (pictureStem.empty())
        return;
    const CFrame* frame = nullptr;
    for (const CWnd* up = wnd->GetParent(); up && !frame; up = up->GetParent())
        frame = dynamic_cast<const CFrame*>(up);
    if (!frame || !frame->m_pFrameInfo || !frame->m_pFrameMgr || frame->m_pFrameInfo->m_arHeldItems.empty())
        return;
    const std::string stem = CDBImage::LowerName(pictureStem);
    for (const framescript::HeldItem& held : frame->m_pFrameInfo->m_arHeldItems)
        if (held.stem == stem)
            if (const QImage face = frame->m_pFrameMgr->GetImage(held.picture); !face.isNull())
                pDC->DrawImage(origin.x + held.at.x, origin.y + held.at.y, face);
}
