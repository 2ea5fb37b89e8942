/*
 * Turns a button's written name, such as "ribbon.tabs[2]", into the point at its centre by
 * building the real component on a hidden frame and measuring it. locateNamedItem parses the text,
 * looks up the component's finder, and runs it inside a Workshop, which swaps the program's
 * globals for its own while it lives. Found points are remembered, so each text is built only
 * once. All of it relies on shared global state, so two Workshops should not overlap.
 */
#include "NamedItems.h"

#include "BkDialog.h"
#include "ButtonST.h"
#include "CMenu_PPT07Main.h"
#include "DesktopHost.h"
#include "FrameMgr.h"
#include "Globals.h"
#include "KM.h"
#include "Pictures.h"
#include "Placement.h"
#include "PopupsApplyToObject.h"
#include "PopupsPizhuToZiti.h"
#include "TbXPSMenu.h"
#include "ToolButtonsPlain.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImage>

#include <functional>
#include <map>
#include <memory>
#include <regex>
#include <span>

namespace coursegen {

namespace {

constexpr int kStageWidth = 1024;
constexpr int kStageHeight = 600;

// Encoded as a BMP file in memory because the store is fed raw image bytes. Sizes are raised to at
// least 1, since a QImage with a zero side is null and cannot be saved.
QByteArray blankPicture(int width, int height)
{
    QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    image.fill(Qt::white);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    return bytes;
}

// Every picture the components name, at the size the course draws it: sizes are all that placement reads.
CKM& pictureStore()
{
    // Built on first use and kept for the life of the process, as every Workshop shares it.
    static CKM* store = [] {
        auto* made = new CKM;
        for (const ribbon::PictureSpec& picture : CMenu_PPT07Main::Pictures())
            made->AddRawImage(picture.name, blankPicture(picture.size.width(), picture.size.height()));
        for (const widgets::Picture& picture : widgets::AllPictures())
            made->AddRawImage(picture.name, blankPicture(picture.w, picture.h));
        return made;
    }();
    return *store;
}

// Windows live on a desktop; the build tool has none of its own, so a search makes one that goes with the
// application (a program that has one keeps it).
DesktopHost* g_madeDesktop = nullptr;

// Runs as a Qt post routine while the application object is being destroyed, so the window does
// not outlive it. Clearing the pointer lets a later search make a new desktop.
void dropDesktop()
{
    delete g_madeDesktop;
    g_madeDesktop = nullptr;
}

// A desktop that already exists is used as it is and never recorded in g_madeDesktop, so
// dropDesktop cannot delete one that belongs to the program.
void ensureDesktop()
{
    if (DesktopHost::instance())
        return;
    g_madeDesktop = new DesktopHost(QSize(kStageWidth, 768));
    qAddPostRoutine(dropDesktop);
}

// A hidden frame at the screen's origin with a question of its own to own what is built on it; the
// globals of whatever question is live are set aside meanwhile and put back after.
class Workshop {
public:
    // The initialisers, including the ribbon getter's in its declaration, copy the globals before
    // the body replaces them. Saving any of them later would put the Workshop's own values back at
    // the end.
    Workshop()
        : m_savedQuestion(g_pCurTM), m_savedSubject(g_pCurKM), m_savedFrame(g_pCurFrame), m_savedFont(g_pFont),
          m_restoreGetters(CInstanceGetterBase::SaveAll())
    {
        ensureDesktop();
        g_pCurKM = &pictureStore();
        g_pCurTM = new CFrameMgr;
        m_stage.CreateEx(0, nullptr, "layout", WS_POPUP, CRect(0, 0, kStageWidth, kStageHeight), nullptr, 0);
        m_frame = new CBkDialog(&m_stage);
        m_frame->Create(CBkDialog::IDD_CHILD_PANEL, &m_stage);
        QImage face(kStageWidth, kStageHeight, QImage::Format_RGB32);
        face.fill(Qt::white);
        m_frame->SetBackground(face, TRUE, TRUE);
        m_frame->FitToBackground();
    }

    // The question is deleted first, while the stage and picture store it was built on are still
    // there. The globals are put back last, so anything the teardown writes to them is
    // overwritten.
    ~Workshop()
    {
        delete g_pCurTM;
        m_stage.DestroyWindow();
        pictureStore().FreeDecodedImages();
        g_pCurTM = m_savedQuestion;
        g_pCurKM = m_savedSubject;
        g_pCurFrame = m_savedFrame;
        g_pFont = m_savedFont;
        m_restoreGetters();
        g_pfnGetMenu_PPT07Main = m_savedRibbonGetter;
    }

    Workshop(const Workshop&) = delete;
    Workshop& operator=(const Workshop&) = delete;

    CBkDialog* frame() const { return m_frame; }

    // The centre of the button in the frame's client coordinates.
    bool centreOf(CButtonST* button, CPoint& point) const
    {
        // Finders answer null for an unknown array or slot, and a slot's button may lack a window;
        // both end here as "not found", with the point left alone.
        if (!button || !button->m_hWnd)
            return false;
        CRect rect;
        button->GetWindowRect(&rect);
        m_frame->ScreenToClient(&rect);
        point = rect.CenterPoint();
        return true;
    }

private:
    CFrameMgr* m_savedQuestion;
    CKM* m_savedSubject;
    CFrame* m_savedFrame;
    CFont* m_savedFont;
    std::function<void()> m_restoreGetters;
    CMenu_PPT07Main* (*m_savedRibbonGetter)() { g_pfnGetMenu_PPT07Main };
    CWnd m_stage;
    CBkDialog* m_frame { nullptr };
};

// One parsed name. The index is kept as written: the ribbon counts its slots from 0, while menus
// and drop-downs count from 1 and subtract one before picking.
struct Request {
    std::string component;
    std::string array;
    int index { -1 };     // -1: a single button (no brackets)
    CPoint at;            // "from" / "on" point
    bool hasPoint { false };
    int limit { kit::kStagePlacement.xLimit };
};

using Finder = std::function<CButtonST*(Workshop&, const Request&)>;

// The range check also catches a missing index (-1) and a 0 given to a list counted from 1, which
// arrives as -1.
CButtonST* pick(std::span<CButtonST*> items, int index)
{
    return index >= 0 && index < int(items.size()) ? items[std::size_t(index)] : nullptr;
}

CButtonST* ribbonButton(Workshop& shop, const Request& r)
{
    auto* ribbon = new CMenu_PPT07Main(shop.frame(), 0, 0, 0);
    if (r.array == "tabs")
        return pick(ribbon->m_pTabButtons, r.index);
    if (r.array == "bars")
        return pick(ribbon->m_pBarButtons, r.index);
    if (r.array != "items" || r.index < 0)
        return nullptr;
    // The first panel row whose run of item slots holds the slot builds it.
    const auto& panels = CMenu_PPT07Main::Tables().model().panels;
    for (std::size_t row = 0; row < panels.size(); ++row) {
        const int first = panels[row].firstItem;
        // A row with firstItem 10 and 5 items holds slots 10 to 14. Slots are filled by their
        // row's builder, so it has to run before the slot is read.
        if (r.index >= first && r.index < first + ribbon::itemCount(panels[row])) {
            (ribbon->*CMenu_PPT07Main::Builders()[row])();
            shop.frame()->MoveAttached();
            return ribbon->m_pItems[r.index];
        }
    }
    return nullptr;
}

// A context menu opened at the cursor `r.at`, placed as the kit's openers place it.
template <class Popup>
CButtonST* popupButton(Workshop& shop, const Request& r)
{
    if (r.array != "items" || !r.hasPoint)
        return nullptr;
    // Built at a provisional position first, because placeMenu needs the panel's measured size to
    // work out where the menu opens for that cursor point.
    auto* popup = new Popup(shop.frame(), 23, 361);
    CRect panel;
    popup->m_pPanel->GetWindowRect(&panel);
    const CPoint at = kit::placeMenu(r.at, CSize(panel.Width(), panel.Height()),
                                     kit::Placement {.xLimit = r.limit});
    popup->ShowAt(at.x, at.y);
    return pick(popup->m_pItems, r.index - 1);
}

template <class Tool>
CButtonST* toolButton(Workshop& shop, const Request& r)
{
    if (!r.hasPoint)
        return nullptr;
    auto* tool = new Tool(shop.frame(), r.at.x, r.at.y);
    if (r.array == "button")
        return tool->m_pButton;
    if (r.array != "items")
        return nullptr;
    // The drop-down is built only if its first slot is still empty, so one already filled is not
    // built twice.
    if (!tool->m_pItems[0])
        tool->BuildDropDown();
    shop.frame()->MoveAttached();
    return pick(tool->m_pItems, r.index - 1);
}

// The menu stands at the frame's origin, so a point given in the request has no effect. The two
// program panels must be built before Items can be asked for their buttons by the same array name.
CButtonST* startButton(Workshop& shop, const Request& r)
{
    auto* menu = new CTbXPSMenu(shop.frame(), 0, 0);
    if (r.array == "button")
        return menu->m_pStartButton;
    if (r.array == "items")
        return pick(menu->m_pStartItems, r.index - 1);
    if (r.array == "prog")
        menu->BuildPanel_prog();
    else if (r.array == "prog_05")
        menu->BuildPanel_prog_05();
    else
        return nullptr;
    shop.frame()->MoveAttached();
    return pick(menu->Items(r.array.c_str()), r.index - 1);
}

const std::map<std::string, Finder>& finders()
{
    // Keys are the component part of a name and match case exactly: "Font" is found, "font" is
    // not.
    static const std::map<std::string, Finder> table {
        {"ribbon", ribbonButton},
        {"Tool", popupButton<CPopPPTTool>},
        {"Tool1", popupButton<CPopPPTTool1>},
        {"Close", popupButton<CPopPPTClose>},
        {"Open", toolButton<CTbPPTOpen>},
        {"Font", toolButton<CTbPPTFont>},
        {"start", startButton},
    };
    return table;
}

// Declared ahead because the parsing is mutually recursive: a request's point may be another named
// button, which is parsed and located in turn.
bool locatePoint(const std::string& text, CPoint& point, std::string& error);

// "Font.items[3] from 120,80 limit 700" gives component Font, array items, index 3, point (120,80)
// and limit 700. The point is a single word without blanks, so a button named there cannot carry a
// "from" of its own, and "limit" is accepted only after a point.
bool parseRequest(const std::string& text, Request& r, std::string& error)
{
    // NAME.ARRAY[K], then "from P" or "on P" (P a point "x,y" or another named button), then "limit X".
    static const std::regex grammar(
        R"(^([A-Za-z0-9_]+)\.([A-Za-z0-9_]+)(?:\[(\d+)\])?(?:\s+(from|on)\s+(\S+)(?:\s+limit\s+(\d+))?)?\s*$)");
    std::smatch m;
    if (!std::regex_match(text, m, grammar)) {
        error = "bad named button \"" + text + "\"";
        return false;
    }
    r.component = m[1];
    r.array = m[2];
    if (m[3].matched)
        r.index = std::stoi(m[3]);
    if (m[4].matched) {
        r.hasPoint = true;
        if (!locatePoint(m[5], r.at, error))
            return false;
    }
    if (m[6].matched)
        r.limit = std::stoi(m[6]);
    return true;
}

bool locatePoint(const std::string& text, CPoint& point, std::string& error)
{
    static const std::regex pair(R"(^(-?\d+),(-?\d+)$)");
    std::smatch m;
    if (std::regex_match(text, m, pair)) {
        point = CPoint(std::stoi(m[1]), std::stoi(m[2]));
        return true;
    }
    return locateNamedItem(text, point, error);
}

}  // namespace

// Tells a button's name from other text by its first dot, which must come before any blank or
// comma. "Font.items[3] from 120,80" passes; "120,80" has no dot, and "12,3.5" has its comma
// first. With no comma at all, npos compares greater than the dot and the test holds.
bool looksNamed(const std::string& text)
{
    const auto dot = text.find('.');
    const auto blank = text.find(' ');
    return dot != std::string::npos && (blank == std::string::npos || dot < blank) && text.find(',') > dot;
}

bool locateNamedItem(const std::string& text, CPoint& point, std::string& error)
{
    // Keyed by the whole text, point and limit included, since the same menu item lands elsewhere
    // when opened from another point. Failures are not kept, so they are tried again.
    static std::map<std::string, CPoint> known;
    if (const auto found = known.find(text); found != known.end()) {
        point = found->second;
        return true;
    }
    Request request;
    // Any button named as the point is located here, and its Workshop is gone before the one below
    // takes over the globals.
    if (!parseRequest(text, request, error))
        return false;
    const auto finder = finders().find(request.component);
    if (finder == finders().end()) {
        error = "no component \"" + request.component + "\"";
        return false;
    }
    Workshop shop;
    // The centre has to be taken while the Workshop lives, as its destructor destroys the windows
    // being measured.
    if (!shop.centreOf(finder->second(shop, request), point)) {
        error = "no button \"" + text + "\"";
        return false;
    }
    known[text] = point;
    return true;
}

}  // namespace coursegen
