#include "BarPlacement.h"

#include "ButtonST.h"
#include "Frame.h"
#include "FrameMgr.h"
#include "FrameInfo.h"
#include "FinishDlg.h"
#include "FreePlace.h"
#include "Globals.h"
#include "HelpDlg.h"

#include <algorithm>
#include <optional>

namespace barplace {

namespace {

long long areaOf(const CRect& rect)
{
    return rect.IsRectEmpty() ? 0 : static_cast<long long>(rect.Width()) * rect.Height();
}

}  // namespace

bool Covers(const CRect& bar, const CRect& place)
{
    CRect both;
    if (!both.IntersectRect(bar, place))
        return false;
    const bool wide = areaOf(place) >= areaOf(bar);
    return !wide || bar.PtInRect(place.CenterPoint()) || 4 * areaOf(both) > areaOf(place);
}

namespace {

CPoint inRoom(const CRect& room, CSize bar, CPoint at)
{
    return CPoint(std::max(room.left, std::min(at.x, room.right - bar.cx)),
                  std::max(room.top, std::min(at.y, room.bottom - bar.cy)));
}

}  // namespace

CPoint OnScreen(CSize screen, CSize bar, CPoint at)
{
    return inRoom(CRect(CPoint(0, 0), screen), bar, at);
}

CRect RoomBeside(CSize screen, const CRect& stage, CSize bar)
{
    CRect room = stage;
    room.InflateRect(bar.cx, bar.cy);
    CRect onScreen;
    if (!onScreen.IntersectRect(room, CRect(CPoint(0, 0), screen)))
        return CRect(CPoint(0, 0), screen);
    return onScreen;
}

namespace {

// A place that covers none of `keepClear` and meets none of `whole`, hiding least of `inView`; none where
// every place does.
std::optional<CPoint> leavingWhole(const CRect& area, CSize bar, const std::vector<CPoint>& preferred,
                                   const std::vector<CRect>& keepClear, const freeplace::InView& inView,
                                   const std::vector<CRect>& whole)
{
    const auto isWhole = [&whole](const CRect& place) { return std::find(whole.begin(), whole.end(), place) != whole.end(); };
    const freeplace::Covers covers = [&](const CRect& box, const CRect& at) {
        return isWhole(at) ? freeplace::Overlaps(box, at) : Covers(box, at);
    };
    std::vector<CRect> clear = keepClear;
    clear.insert(clear.end(), whole.begin(), whole.end());
    const CPoint place = freeplace::Choose(area, bar, preferred, clear, inView, covers);
    const CRect box(place, bar);
    if (std::any_of(clear.begin(), clear.end(), [&](const CRect& at) { return covers(box, at); }))
        return std::nullopt;
    return place;
}

}  // namespace

CPoint Choose(const CRect& room, CSize bar, CPoint home, const std::vector<CRect>& keepClear, const freeplace::InView& inView,
              const std::vector<CRect>& keepWhole, const std::vector<CRect>& dialogs)
{
    // Home first; then the room's corners, the bottom ones first, where the stage leaves room below it on a
    // tall screen; then every place of the room, nearest home.
    home = inRoom(room, bar, home);
    const int right = std::max(room.left, room.right - bar.cx);
    const int bottom = std::max(room.top, room.bottom - bar.cy);
    const std::vector<CPoint> preferred {home, {right, bottom}, {room.left, bottom}, {(room.left + right) / 2, bottom},
                                         {right, room.top}, {room.left, room.top}};
    // A learner reads an open dialog whole: where the screen has room beside it (and beside the pop-ups), the
    // bar lies there, whatever else of the screen it then hides.
    // Where none does, the bar may lie over a dialog's edge, as over a wide place's, never over its middle: a
    // dialog's bare body is no free place, the step shows there what it opens.
    std::vector<CRect> mustReach = keepClear;
    if (!dialogs.empty()) {
        std::vector<CRect> whole = keepWhole;
        whole.insert(whole.end(), dialogs.begin(), dialogs.end());
        if (const std::optional<CPoint> place = leavingWhole(room, bar, preferred, keepClear, inView, whole))
            return *place;
        mustReach.insert(mustReach.end(), dialogs.begin(), dialogs.end());
    }
    if (keepWhole.empty())
        return freeplace::Choose(room, bar, preferred, mustReach, inView, Covers);
    const auto whole = [&keepWhole](const CRect& place) {
        return std::find(keepWhole.begin(), keepWhole.end(), place) != keepWhole.end();
    };
    std::vector<CRect> clear = mustReach;
    clear.insert(clear.end(), keepWhole.begin(), keepWhole.end());
    const CPoint place = freeplace::Choose(room, bar, preferred, clear, inView, [&](const CRect& box, const CRect& at) {
        return whole(at) ? freeplace::Overlaps(box, at) : Covers(box, at);
    });
    const CRect box(place, bar);
    if (std::none_of(keepWhole.begin(), keepWhole.end(), [&](const CRect& popup) { return freeplace::Overlaps(box, popup); }))
        return place;
    // No place leaves everything free: the pop-ups stay whole, and the rest counts as what a step needs.
    freeplace::InView rather = inView;
    rather.dearer.insert(rather.dearer.end(), mustReach.begin(), mustReach.end());
    return freeplace::Choose(room, bar, preferred, keepWhole, rather, freeplace::Overlaps);
}

namespace {

// Places the frame script gives in the current frame's coordinates, added to `into` on the screen.
void addOnScreen(std::vector<CRect>& into, const std::vector<CRect>& inFrame)
{
    CRect frame;
    g_pCurFrame->GetWindowRect(&frame);
    for (CRect place : inFrame) {
        place.OffsetRect(frame.left, frame.top);
        into.push_back(place);
    }
}

}  // namespace

std::vector<CRect> FramePlaces()
{
    if (!g_pCurTM || !g_pCurFrame)
        return {};
    std::vector<CRect> places = g_pCurTM->JudgedPlaces();
    if (const CFrameInfo* info = g_pCurFrame->m_pFrameInfo)
        addOnScreen(places, info->m_arWorkedOn);
    // The last frame's hint is never opened by the learner; one open there (automatic hints) still counts.
    const bool hintOpen = g_pCurFrame->m_pHelpDlg && g_pCurFrame->m_pHelpDlg->IsWindowVisible();
    if (hintOpen || g_pCurTM->m_nCurFrame < g_pCurTM->m_nFrameCount)
        if (const CRect hint = g_pCurFrame->HintPlace(); !hint.IsRectEmpty())
            places.push_back(hint);
    // An open hint's blinking buttons are the way it shows: a tab to open first, as much as the judged item.
    if (hintOpen)
        for (const CButtonST* button : g_pCurFrame->m_arBlink)
            if (button && button->IsWindowVisible()) {
                CRect face;
                button->GetWindowRect(&face);
                places.push_back(face);
            }
    return places;
}

std::vector<CRect> OpenDialogs()
{
    std::vector<CRect> windows;
    if (g_pCurTM && g_pCurFrame && g_pCurFrame->m_pFrameInfo)
        addOnScreen(windows, g_pCurFrame->m_pFrameInfo->m_arDialogWindows);
    return windows;
}

freeplace::InView ShownPlaces()
{
    if (!g_pCurTM || !g_pCurFrame)
        return {};
    freeplace::InView places;
    if (const CFrameInfo* info = g_pCurFrame->m_pFrameInfo) {
        addOnScreen(places.dearer, info->m_arResult);
        addOnScreen(places.read, info->m_arDialogs);
        addOnScreen(places.read, info->m_arRead);
    }
    const std::vector<CFrameInfo*>& records = g_pCurTM->m_arFrames;
    const int current = g_pCurTM->m_nCurFrame;
    const int count = std::min(g_pCurTM->m_nFrameCount, int(records.size()));
    // What a later step needs: the learner comes to it with the bar where it stands now.
    for (int later = current + 1; later <= count; ++later)
        if (const CFrameInfo* info = records[std::size_t(later - 1)])
            addOnScreen(places.dearer, info->m_arJudged);
    if (g_pCurFrame->m_pFinishDlg && g_pCurFrame->m_pFinishDlg->IsWindowVisible()) {
        CRect finish;
        g_pCurFrame->m_pFinishDlg->GetWindowRect(&finish);
        places.read.push_back(finish);
    }
    return places;
}

}  // namespace barplace
