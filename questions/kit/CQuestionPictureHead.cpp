// The ribbon a frame's picture shows where the class lays none answers its tabs as the program's do. A press
// on another of its tabs (the Office button and the quick-access arrow too) lays the ribbon live over the
// picture's, in the picture's context, and clicks that tab: its body shows, and its drop-downs and galleries
// open as on any ribbon, none of them judged. A press on the picture's own tab takes the live ribbon away
// again, so the picture's body, whose items the frame's step may judge, is in view as it was; so does a press
// on the live head where the frame's step judges the picture beneath (a tab, a title-bar button), which then
// goes to the step's judges as if the live ribbon had never been laid.
#include "CQuestion.h"

#include "Area.h"
#include "BkDialog.h"
#include "ButtonST.h"
#include "CMenu_PPT07Main.h"
#include "Frame.h"
#include "FrameInfo.h"

#include <span>

namespace {

// The band of the window's head: the title bar and the tab row, above the ribbon's body.
constexpr int kHeadBottom = 56;

CMenu_PPT07Main* ribbonLaidOn(const std::vector<CObject*>& owned, const CWnd* frame)
{
    for (CObject* object : owned)
        if (auto* ribbon = dynamic_cast<CMenu_PPT07Main*>(object); ribbon && ribbon->m_pParent == frame)
            return ribbon;
    return nullptr;
}

// The button of the ribbon's tab row under the screen point, and its index (tab number - 1).
std::pair<CButtonST*, int> tabButtonAt(const CMenu_PPT07Main& ribbon, CPoint onScreen)
{
    for (int i = 0; i < CMenu_PPT07Main::kTabButtons; ++i) {
        CButtonST* button = ribbon.m_pTabButtons[i];
        CRect place;
        if (!button)
            continue;
        button->GetWindowRect(&place);
        if (place.PtInRect(onScreen))
            return {button, i};
    }
    return {nullptr, -1};
}

CFrameInfo* shownFrame(const CQuestion& question)
{
    const int n = question.m_nCurFrame;
    return n >= 1 && n <= int(question.m_arFrames.size()) ? question.m_arFrames[std::size_t(n - 1)] : nullptr;
}

// Whether the place (frame coordinates) meets one the frame's judges watch.
bool judgedOnFrame(const CFrameInfo& info, const CRect& place)
{
    CRect both;
    for (const CRect& judged : info.m_arJudged)
        if (both.IntersectRect(judged, place))
            return true;
    return false;
}

bool cursorOnJudged(const CQuestion& question)
{
    const CFrameInfo* info = shownFrame(question);
    if (!info || !info->m_pFrame)
        return false;
    const CPoint at = kit::cursorInFrame();
    return judgedOnFrame(*info, CRect(at.x, at.y, at.x + 1, at.y + 1));
}

CRect placeInFrame(const CWnd& window, const CWnd& frame)
{
    CRect place;
    window.GetWindowRect(&place);
    frame.ScreenToClient(&place);
    return place;
}

void takeAway(CMenu_PPT07Main& ribbon)
{
    CMenu_PPT07Main::OnCloseAll(nullptr);
    for (CBkDialog* panel : ribbon.m_pPanels)
        if (panel)
            panel->ShowWindow(SW_HIDE);
    ribbon.m_pMainBar->ShowWindow(SW_HIDE);
}

}  // namespace

bool CQuestion::TurnPictureHead()
{
    const CFrameInfo* info = shownFrame(*this);
    CFrame* window = info ? info->m_pFrame : nullptr;
    if (!window || info->m_nHeadTab < 1 || info->m_nHeadTab > CMenu_PPT07Main::kTabButtons)
        return false;
    const CPoint inFrame = kit::cursorInFrame();
    if (inFrame.y < 0 || inFrame.y >= kHeadBottom)
        return false;
    CMenu_PPT07Main* ribbon = ribbonLaidOn(m_arOwnedObjects, window);
    if (!ribbon)
        ribbon = LayPictureHead(*info);
    if (ribbon->m_pMainBar->IsWindowVisible())
        return false;  // its own buttons take their presses
    const auto [button, index] = tabButtonAt(*ribbon, kit::cursorOnScreen());
    if (!button || index == info->m_nHeadTab - 1 || !button->m_pfnOnClick)
        return false;
    ribbon->m_pMainBar->ShowWindow(SW_SHOW);
    button->m_pfnOnClick(button);
    return true;
}

CMenu_PPT07Main* CQuestion::LayPictureHead(const CFrameInfo& info)
{
    // Laid as the frame's own while the press is handled, whichever frame was set up last.
    const int setupFrame = m_nSetupFrame;
    CFrame* const setupWindow = m_pSetupWindow;
    m_nSetupFrame = info.m_nFrame;
    m_pSetupWindow = info.m_pFrame;
    auto* ribbon = component<CMenu_PPT07Main>(g_pfnGetMenu_PPT07Main, kit::GetterStyle::FrameSelecting, 0, 0,
                                              info.m_nHeadContext);
    info.m_pFrame->MoveAttached();
    m_nSetupFrame = setupFrame;
    m_pSetupWindow = setupWindow;
    ribbon->m_pMainBar->ShowWindow(SW_HIDE);
    for (std::span<CButtonST*> buttons : {std::span<CButtonST*>(ribbon->m_pTabButtons), std::span<CButtonST*>(ribbon->m_pBarButtons)})
        for (CButtonST* button : buttons)
            if (button && judgedOnFrame(info, placeInFrame(*button, *info.m_pFrame)))
                button->m_pfnOnClick = &CQuestion::OnPictureHeadPress;
    if (CButtonST* own = ribbon->m_pTabButtons[info.m_nHeadTab - 1])
        own->m_pfnOnClick = &CQuestion::OnPictureHeadPress;
    ribbon->m_pMainBar->m_pfnOnBkLButtonDown = &CQuestion::OnPictureHeadBarPress<LeftDown>;
    ribbon->m_pMainBar->m_pfnOnBkRButtonDown = &CQuestion::OnPictureHeadBarPress<RightDown>;
    return ribbon;
}

int CQuestion::OnPictureHeadPress(CButtonST*)
{
    CQuestion* question = Current();
    CMenu_PPT07Main* ribbon = g_pfnGetMenu_PPT07Main ? g_pfnGetMenu_PPT07Main() : nullptr;
    if (!question || !ribbon)
        return 0;
    takeAway(*ribbon);
    if (cursorOnJudged(*question))
        Dispatch(LeftDown);
    return 0;
}

template <CQuestion::Event Press>
int CQuestion::OnPictureHeadBarPress(CBkDialog*)
{
    CQuestion* question = Current();
    CMenu_PPT07Main* ribbon = g_pfnGetMenu_PPT07Main ? g_pfnGetMenu_PPT07Main() : nullptr;
    if (!question || !ribbon || !cursorOnJudged(*question))
        return 0;
    takeAway(*ribbon);
    Dispatch(Press);
    return 0;
}
