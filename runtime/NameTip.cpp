/*
 * Shows one shared tip window for whatever named button or window area the pointer rests on.
 * Button messages and reported areas record the target in m_item and start a one-shot timer on the
 * tip window; when it fires, the state is checked afresh, the name looked up and a free place
 * chosen. A non-empty m_areaName marks the target as an area of a window rather than a button.
 * Presses hide the tip and set m_pressed, which blocks it until another target is taken up.
 */
#include "NameTip.h"

#include "BkDialog.h"
#include "ButtonST.h"
#include "CToolTipCtrl.h"
#include "DesktopHost.h"
#include "FrameMgr.h"
#include "Globals.h"
#include "HeldFaces.h"
#include "HostTeardown.h"
#include "Input.h"
#include "Paths.h"
#include "WinApi.h"

#include <QFontMetrics>

#include <algorithm>

namespace runtime {

namespace {

constexpr UINT_PTR kRestTimer = 1;
constexpr int kTipPadding = 4;
constexpr int kTipGap = 2;

CRect screenRectOf(const CWnd& window)
{
    CRect rect;
    window.GetWindowRect(&rect);
    return rect;
}

// A larger area holding all of `inner`.
bool encloses(const CRect& outer, const CRect& inner)
{
    // Equal rectangles do not count as enclosing, so a cell that is itself a judged place still
    // keeps its own tip off it.
    return outer != inner && outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
           outer.bottom >= inner.bottom;
}

}  // namespace

// The tip's pop-up: its words in the system's tip colours, and the timer of the pointer's rest.
class NameTip::Window : public CWnd {
public:
    explicit Window(NameTip& owner) : m_owner(owner) {}
    ~Window() override
    {
        // Destroyed here, while the object is still a Window: once this body ends, messages would
        // no longer reach the override below.
        if (m_hWnd)
            DestroyWindow();
    }
    std::string text;

protected:
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        case WM_PAINT: paint(); return 0;
        case WM_ERASEBKGND: return TRUE;
        case WM_TIMER:
            // A timer repeats until it is killed, so this makes each rest one attempt to show the
            // tip.
            KillTimer(wParam);
            m_owner.show();
            return 0;
        default:
            // Never in the way: the pointer passes through to what lies under the tip (WS_EX_TRANSPARENT).
            return IsMouseMessage(message) || IsKeyMessage(message) ? 0 : CWnd::DefWindowProc(message, wParam, lParam);
        }
    }

private:
    void paint()
    {
        platform::paintTipFace(*this, text, QMargins(kTipPadding, 0, kTipPadding, 0), Qt::AlignLeft | Qt::AlignVCenter);
    }

    NameTip& m_owner;
};

NameTip& NameTip::instance()
{
    static NameTip tip;
    return tip;
}

// Defaulted here rather than in the header, where Window is incomplete and the unique_ptr could
// not delete it.
NameTip::~NameTip() = default;

void NameTip::setNames(ItemNames names)
{
    m_names = std::move(names);
}

NameTip::Window* NameTip::window()
{
    if (m_window)
        return m_window.get();
    auto window = std::make_unique<Window>(*this);
    if (!window->CreateEx(WS_EX_TOPMOST | WS_EX_NOACTIVATE | WS_EX_TRANSPARENT, "tooltips_class32", "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0))
        return nullptr;
    // Stored only once creation has succeeded, so after a failure the next rest tries again.
    m_window = std::move(window);
    // The window belongs to the screen it was made on: it goes before that screen does.
    hostteardown::stopAtTeardown(this, [this] {
        m_window.reset();
        m_item = nullptr;
    });
    return m_window.get();
}

const std::string* NameTip::nameOf(const CButtonST& button)
{
    if (button.PictureStem().empty() || button.HasOwnTip())
        return nullptr;
    // A face the frame holds over the item names its own choice.
    if (std::optional<std::string> held = heldNameOf(&button, button.PictureStem())) {
        // Kept in a member because the caller gets a pointer to it; the next held name overwrites
        // it. An empty held name means no tip and does not fall back to the table.
        m_heldName = std::move(*held);
        return m_heldName.empty() ? nullptr : &m_heldName;
    }
    // Read at most once: a missing file leaves an empty table in m_names, which still counts as
    // given.
    if (!m_names)
        m_names = ItemNames::load(paths::resolvePath(Globals::AppFilePath(ItemNames::kFile)));
    return m_names->find(button.PictureStem());
}

void NameTip::relay(CButtonST& button, const MSG& msg)
{
    switch (msg.message) {
    case WM_MOUSEMOVE:
        // Moves within the same item neither restart the delay nor lift a press. An item without a
        // name leaves m_item null, so each move over it asks again.
        if (button.m_hWnd != m_item)
            start(button);
        return;
    case WM_MOUSELEAVE:
        // A leave that arrives after the pointer has already reached another item must not end
        // that item's rest.
        if (button.m_hWnd == m_item) {
            hide();
            m_item = nullptr;
        }
        return;
    default:
        if (platform::endsTip(msg.message) || msg.message == WM_MOUSEWHEEL) {
            hide();
            m_pressed = true;
        }
        return;
    }
}

void NameTip::forget(const CWnd& window)
{
    // The handle is tested first because a window without one would otherwise match a null m_item.
    if (window.m_hWnd && window.m_hWnd == m_item) {
        hide();
        m_item = nullptr;
    }
}

void NameTip::restOn(CWnd& over, const CRect& area, const std::string& name)
{
    // The same area reported again keeps its running delay, its shown tip or its press. While the
    // left button is down m_item stays null, so the first report after its release gets past this
    // test and starts the rest.
    if (over.m_hWnd == m_item && area == m_area && name == m_areaName)
        return;
    hide();
    m_item = nullptr;
    m_pressed = false;
    m_area = area;
    m_areaName = name;
    if (name.empty() || GetKeyState(VK_LBUTTON) < 0)
        return;
    awaitRest(over.m_hWnd);
}

void NameTip::pressOn(const CWnd& window)
{
    if (window.m_hWnd && window.m_hWnd == m_item) {
        hide();
        m_pressed = true;
    }
}

void NameTip::start(CButtonST& button)
{
    hide();
    m_item = nullptr;
    m_pressed = false;
    // Without this, show() would still take the target for the area last rested on.
    m_areaName.clear();
    // A drag that crosses items names none of them.
    if (GetKeyState(VK_LBUTTON) < 0 || !nameOf(button))
        return;
    awaitRest(button.m_hWnd);
}

void NameTip::awaitRest(HWND item)
{
    // The tip window must exist before the rest begins, since the timer runs on it; if it cannot
    // be made, m_item stays null and a later move tries again.
    Window* tip = window();
    if (!tip)
        return;
    m_item = item;
    tip->SetTimer(kRestTimer, kDelayMs, nullptr);
}

void NameTip::hide()
{
    if (!m_window)
        return;
    // Killed even when no tip is visible, which also cancels a rest that has not lasted long
    // enough yet.
    m_window->KillTimer(kRestTimer);
    m_window->text.clear();
    if (m_window->IsWindowVisible())
        m_window->ShowWindow(SW_HIDE);
}

void NameTip::show()
{
    CWnd* item = CWnd::FromHandle(m_item);
    auto* button = dynamic_cast<CButtonST*>(item);
    CPoint cursor;
    GetCursorPos(&cursor);
    // Half a second has passed since the rest began, so everything is checked again: the item may
    // be gone, pressed, hidden or covered by another window at the pointer.
    if (!item || m_pressed || !item->IsWindowVisible() || CWnd::WindowFromPoint(cursor) != item)
        return;
    const bool area = !m_areaName.empty();
    if (area ? !m_area.PtInRect(cursor) : !button)
        return;
    const std::string* name = area ? &m_areaName : nameOf(*button);
    if (!name)
        return;
    Window& tip = *m_window;
    const QFontMetrics metrics(tip.qtFont());
    // With a padding of 4, a name 100 pixels wide in a font 15 high gives a tip of 110 by 23.
    const CSize size(metrics.horizontalAdvance(QString::fromStdString(*name)) + 2 * kTipPadding + 2,
                     metrics.height() + 2 * kTipPadding);
    const std::vector<CRect> judged = g_pCurTM ? g_pCurTM->JudgedPlaces() : std::vector<CRect>();
    const auto place = placeFor(size, anchorOf(*item, area ? m_area : screenRectOf(*button), cursor),
                                CSize(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)), judged);
    // The timer is already killed, so an item with no free place gets no tip until the pointer
    // comes to it anew.
    if (!place)
        return;
    tip.text = *name;
    tip.SetWindowPos(HWND_TOPMOST, place->left, place->top, place->Width(), place->Height(), SWP_NOACTIVATE);
    tip.ShowWindow(SW_SHOWNA);
    tip.Invalidate();
}

std::string NameTip::shownText() const
{
    return m_window && m_window->IsWindowVisible() ? m_window->text : std::string();
}

CRect NameTip::shownRect() const
{
    return m_window && m_window->IsWindowVisible() ? screenRectOf(*m_window) : CRect();
}

CRect NameTip::namedRect() const
{
    if (shownText().empty())
        return CRect();
    if (!m_areaName.empty())
        return m_area;
    const CWnd* item = CWnd::FromHandle(m_item);
    return item ? screenRectOf(*item) : CRect();
}

// Lists candidate corners in order of preference and returns the first whose rectangle fits the
// screen and overlaps no judged place that counts.
std::optional<CRect> NameTip::placeFor(CSize tip, const Anchor& anchor, CSize screen, const std::vector<CRect>& judged)
{
    const CPoint cursor = anchor.cursor;
    const CRect& item = anchor.item;
    struct Corner {
        CPoint at;
        bool slides { true };  // kept inside the screen sideways, as the system keeps its tips
    };
    std::vector<Corner> corners;
    switch (anchor.kind) {
    case Anchor::Kind::UnderPanel:
        corners.push_back({{item.left, anchor.panel.bottom + kTipGap}});
        break;
    case Anchor::Kind::BesideCell:
        // Slid back onto the screen it would cover the cell: the other side instead.
        corners.push_back({{item.right + kTipGap, item.top}, false});
        // The tip's width is taken off so that its right edge ends at the gap: a cell at left 100
        // and a tip 60 wide give x = 38.
        corners.push_back({{item.left - kTipGap - tip.cx, item.top}, false});
        break;
    case Anchor::Kind::Pointer:
        break;
    }
    // Fallbacks for every kind, in order: under the pointer, under the item, right of it, above
    // it, left of it.
    for (CPoint at : {CPoint(cursor.x, cursor.y + kBelowPointer), CPoint(cursor.x, item.bottom + kTipGap),
                      CPoint(item.right + kTipGap, cursor.y), CPoint(cursor.x, item.top - kTipGap - tip.cy),
                      CPoint(item.left - kTipGap - tip.cx, cursor.y)})
        corners.push_back({at});
    // A judged place round the item (a gallery a click anywhere in answers): under it or over it.
    for (const CRect& area : judged)
        if (area.PtInRect(cursor) && area != item) {
            corners.push_back({{cursor.x, area.bottom + kTipGap}});
            corners.push_back({{cursor.x, area.top - kTipGap - tip.cy}});
        }
    // A cell's tip stands beside the cell whatever the gallery round it is: the pointer is in it already.
    auto keptClear = [&](const CRect& area) { return anchor.kind != Anchor::Kind::BesideCell || !encloses(area, item); };
    for (Corner corner : corners) {
        // On a screen 1024 wide, a tip 100 wide wanted at x = 980 moves to 924. The inner max
        // keeps the upper bound from dropping below 0 for a tip wider than the screen, which clamp
        // does not allow; the test below then rejects it.
        if (corner.slides)
            corner.at.x = std::clamp(corner.at.x, 0, std::max(0, screen.cx - tip.cx));
        const CRect place(corner.at, tip);
        // Nothing is slid vertically, so a tip too low is dropped here and a later corner tried.
        if (place.left < 0 || place.right > screen.cx || place.top < 0 || place.bottom > screen.cy)
            continue;
        if (std::none_of(judged.begin(), judged.end(), [&](const CRect& area) {
                return keptClear(area) && CRect().IntersectRect(area, place);
            }))
            return place;
    }
    return std::nullopt;
}

NameTip::Anchor NameTip::anchorOf(const CWnd& item, const CRect& itemRect, CPoint cursor)
{
    Anchor anchor { .kind = Anchor::Kind::Pointer, .cursor = cursor, .item = itemRect, .panel = CRect() };
    // A button by the panel it stands on; a named area of a panel's picture as the panel's buttons are.
    const bool button = dynamic_cast<const CButtonST*>(&item) != nullptr;
    // For a button the panel is its parent; for a named area it is the window itself. Where
    // neither is a CBkDialog, the cast gives null and the anchor stays at the pointer.
    const auto* panel = dynamic_cast<const CBkDialog*>(button ? item.GetParent() : &item);
    if (panel && panel->TipsUnderPanel()) {
        anchor.kind = Anchor::Kind::UnderPanel;
        anchor.panel = screenRectOf(*panel);
    } else if (button && panel && !(panel->GetStyle() & WS_CHILD)) {
        // A cell of a menu, drop-down or gallery: a pop-up panel.
        anchor.kind = Anchor::Kind::BesideCell;
    }
    return anchor;
}

}  // namespace runtime
