#include "NameTip.h"

#include "ButtonST.h"
#include "CToolTipCtrl.h"
#include "DesktopHost.h"
#include "FrameMgr.h"
#include "Globals.h"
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

}  // namespace

// The tip's pop-up: its words in the system's tip colours, and the timer of the pointer's rest.
class NameTip::Window : public CWnd {
public:
    explicit Window(NameTip& owner) : m_owner(owner) {}
    ~Window() override
    {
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
    if (!m_names)
        m_names = ItemNames::load(paths::resolvePath(Globals::AppFilePath(ItemNames::kFile)));
    return m_names->find(button.PictureStem());
}

void NameTip::relay(CButtonST& button, const MSG& msg)
{
    switch (msg.message) {
    case WM_MOUSEMOVE:
        if (button.m_hWnd != m_item)
            start(button);
        return;
    case WM_MOUSELEAVE:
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
    if (window.m_hWnd && window.m_hWnd == m_item) {
        hide();
        m_item = nullptr;
    }
}

void NameTip::restOn(CWnd& over, const CRect& area, const std::string& name)
{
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
    m_areaName.clear();
    // A drag that crosses items names none of them.
    if (GetKeyState(VK_LBUTTON) < 0 || !nameOf(button))
        return;
    awaitRest(button.m_hWnd);
}

void NameTip::awaitRest(HWND item)
{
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
    const CSize size(metrics.horizontalAdvance(QString::fromStdString(*name)) + 2 * kTipPadding + 2,
                     metrics.height() + 2 * kTipPadding);
    const std::vector<CRect> judged = g_pCurTM ? g_pCurTM->JudgedPlaces() : std::vector<CRect>();
    const auto place = placeFor(size, cursor, area ? m_area : screenRectOf(*button),
                                CSize(GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)), judged);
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

std::optional<CRect> NameTip::placeFor(CSize tip, CPoint cursor, const CRect& item, CSize screen,
                                       const std::vector<CRect>& judged)
{
    std::vector<CPoint> corners {
        {cursor.x, cursor.y + kBelowPointer},
        {cursor.x, item.bottom + kTipGap},
        {item.right + kTipGap, cursor.y},
        {cursor.x, item.top - kTipGap - tip.cy},
        {item.left - kTipGap - tip.cx, cursor.y},
    };
    // A judged place round the item (a gallery a click anywhere in answers): under it or over it.
    for (const CRect& area : judged)
        if (area.PtInRect(cursor) && area != item) {
            corners.push_back({cursor.x, area.bottom + kTipGap});
            corners.push_back({cursor.x, area.top - kTipGap - tip.cy});
        }
    for (CPoint corner : corners) {
        // Kept inside the screen sideways, as the system keeps its tips.
        corner.x = std::clamp(corner.x, 0, std::max(0, screen.cx - tip.cx));
        const CRect place(corner, tip);
        if (place.top < 0 || place.bottom > screen.cy)
            continue;
        if (std::none_of(judged.begin(), judged.end(), [&](const CRect& area) { return CRect().IntersectRect(area, place); }))
            return place;
    }
    return std::nullopt;
}

}  // namespace runtime
