/*
 * Reads from a live question's windows and its manifest what a frame lays, what its judges watch
 * and what its step will change. The judge and opener rows yield places, pictures, typed boxes and
 * changed controls, while a walk over the frame's child windows yields the laid controls, faces
 * and ribbon. Positions from both go through inFrame into the frame's client coordinates, so they
 * can be compared with one another. The answers follow the state the windows are in at the call,
 * so the ribbon and tab functions depend on when they are asked.
 */
#include "FrameSurveyLive.h"

#include "BkDialog.h"
#include "ButtonST.h"
#include "CButton.h"
#include "CComboBox.h"
#include "CEdit.h"
#include "CMenu_Excel07Main.h"
#include "CMenu_PPT07Main.h"
#include "CQuestion.h"
#include "ChecksLeft.h"
#include "CScrollBar.h"
#include "CSliderCtrl.h"
#include "ControlStyles.h"
#include "EditEx.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QStyle>

#include <algorithm>
#include <iterator>
#include <type_traits>

namespace coursegen {

namespace {

using Kind = JudgedPlace::Kind;

// The tab-row buttons that are no tabs, by their index in the ribbon's tab-button array.
constexpr int kOfficeButton = 7;
constexpr int kQuickAccessArrow = 8;

// An area's right and bottom belong to it, while a CRect's lie just outside: an area from 10 to 19
// becomes a rectangle from 10 to 20, ten pixels wide.
CRect rectOf(const kit::Area& area)
{
    return CRect(area.left, area.top, area.right + 1, area.bottom + 1);
}

// GetWindowRect answers in screen coordinates; the frame's own ScreenToClient brings them into its
// client area.
CRect inFrame(const CWnd& frame, const CWnd& window)
{
    CRect rect;
    window.GetWindowRect(&rect);
    frame.ScreenToClient(&rect);
    return rect;
}

// Image buttons are ruled out before the button styles are read, so one whose style bits match a
// check box still counts as Other. A null window fails every cast and is Other too.
LiveControl::Kind controlKind(const CWnd* window)
{
    if (dynamic_cast<const CButtonST*>(window))
        return LiveControl::Kind::Other;
    if (dynamic_cast<const CEdit*>(window))
        return LiveControl::Kind::Edit;
    if (dynamic_cast<const CComboBox*>(window))
        return LiveControl::Kind::Combo;
    if (dynamic_cast<const CSliderCtrl*>(window))
        return LiveControl::Kind::Slider;
    if (dynamic_cast<const CScrollBar*>(window))
        return LiveControl::Kind::Scroll;
    if (const auto* button = dynamic_cast<const CButton*>(window)) {
        switch (button->GetStyle() & BS_TYPEMASK) {
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE: return LiveControl::Kind::Check;
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON: return LiveControl::Kind::Radio;
        default: break;
        }
    }
    return LiveControl::Kind::Other;
}

// The line a one-line edit box draws its text in.
const QLineEdit* lineEditOf(const CWnd& edit)
{
    const QWidget* client = edit.clientWidget();
    return client ? client->findChild<const QLineEdit*>() : nullptr;
}

// Whether the box shows a text whole from its first character: the text fits between the box's frame and
// the margins the line keeps inside it.
bool showsWhole(const QLineEdit& line, const QString& text)
{
    constexpr int kLineMargins = 4;  // the two pixels either side that the line keeps clear of its frame
    const QMargins margins = line.textMargins();
    const int frame = line.hasFrame() ? 2 * line.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &line) : 0;
    // A box 100 pixels wide with a one-pixel frame and no text margins leaves 100 - 2 - 4 = 94
    // pixels for the text.
    const int room = line.width() - frame - margins.left() - margins.right() - kLineMargins;
    // A password box draws a dot for each character, so the dots are measured, not the letters,
    // whose widths differ.
    const QString shown = line.echoMode() == QLineEdit::Password ? QString(text.size(), QChar(0x25CF)) : text;
    return QFontMetrics(line.font()).horizontalAdvance(shown) <= room;
}

// Whether a box of several lines shows a text whole: its lines, wrapped as the box wraps them, stand inside
// the box's margins, the last to the foot of its characters' ink (about nine tenths of the font's size; the
// line's own spacing below it may fall outside, as a box sized to one line of its font lets it).
bool showsWhole(const QPlainTextEdit& box, const QString& text)
{
    const int margin = int(box.document()->documentMargin());
    const QRect room = box.contentsRect().adjusted(margin, margin, -margin, -margin);
    const int flags = box.lineWrapMode() == QPlainTextEdit::NoWrap ? 0 : int(Qt::TextWordWrap);
    const QFontMetrics metrics(box.font());
    // The height of 1 << 20 is only there to be out of the way: the text wraps at the room's width
    // and runs down as far as it needs. Without wrapping a long line goes past the room, which the
    // width test below catches.
    const QRect laid = metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), flags, text);
    // Adding half a line rounds to the nearest count: with a spacing of 16, a height of 33 gives
    // (33 + 8) / 16 = 2 lines. An empty text still counts as one.
    const int lines = std::max(1, (laid.height() + metrics.lineSpacing() / 2) / metrics.lineSpacing());
    // Two lines at a spacing of 16 in a 12-pixel font need 16 + 10 = 26 pixels here, not the full
    // 32.
    const int ink = (lines - 1) * metrics.lineSpacing() + QFontInfo(box.font()).pixelSize() * 9 / 10;
    return laid.width() <= room.width() && ink <= room.height();
}

// The several-line editor is looked for first. A window with neither kind of editor counts as
// showing its text whole, so it is not reported as cut.
bool showsWhole(const CWnd& edit, const QString& text)
{
    const QWidget* client = edit.clientWidget();
    if (const auto* box = client ? client->findChild<const QPlainTextEdit*>() : nullptr)
        return showsWhole(*box, text);
    const QLineEdit* line = lineEditOf(edit);
    return !line || showsWhole(*line, text);
}

bool isControl(const CWnd* window)
{
    return window && controlKind(window) != LiveControl::Kind::Other;
}

// A template because both ribbon classes keep an m_pPanels array. It compares pointers alone, so
// any window may be asked about, and a null ribbon owns nothing.
template <class Ribbon>
bool owns(const Ribbon* ribbon, const CWnd* panel)
{
    return ribbon && std::find(std::begin(ribbon->m_pPanels), std::end(ribbon->m_pPanels), panel) != std::end(ribbon->m_pPanels);
}

template <class Ribbon>
std::optional<RibbonOnFrame> ribbonLaidOn(const Ribbon* ribbon, const CWnd& frame)
{
    // The ribbon is reached through a getter shared by the frames, so it counts only if its parent
    // is this very frame and its main bar is in view.
    if (!ribbon || !ribbon->m_pMainBar || !ribbon->m_pMainBar->IsWindowVisible() || ribbon->m_pParent != &frame)
        return std::nullopt;
    RibbonOnFrame found;
    found.band = inFrame(frame, *ribbon->m_pMainBar);
    // The -1 tells the spreadsheet's ribbon from the presentation's, whatever its own m_nContext
    // holds; the marked tab carries the same value.
    found.context = std::is_same_v<Ribbon, CMenu_PPT07Main> ? ribbon->m_nContext : -1;
    found.tabAndBodyAgree = ribbon->TabAndBodyAgree();
    found.marked = {found.context, ribbon->MarkedTab()};
    // The tab panel hangs from the bar: the band reaches down to the lowest panel that touches the bar (the
    // animation tab's panel hangs three pixels below it).
    for (const CBkDialog* panel : ribbon->m_pPanels) {
        if (!panel || !panel->IsWindowVisible())
            continue;
        const CRect rect = inFrame(frame, *panel);
        // The band grows with each panel taken, so the order of m_pPanels matters: a later panel
        // is measured against the grown band. With the bar's foot at 50, a panel starting at 53
        // joins, and if it ends at 140, a next one may start as low as 144. A panel that fails the
        // test adds neither its area nor its items.
        if (rect.top <= found.band.bottom + 4 && rect.top >= found.band.top) {
            found.band.right = std::max(found.band.right, rect.right);
            found.band.bottom = std::max(found.band.bottom, rect.bottom);
            // The band's own picture, which holds faces too (a size group's boxes).
            if (!panel->PictureStem().empty())
                found.items.push_back({panel->PictureStem(), rect});
            // The buttons go in after their panel's own picture, so the list runs from the back to
            // the front. A button without a stem has no shared picture to name and is left out.
            for (const CWnd* child : panel->GetChildWindows())
                if (const auto* item = dynamic_cast<const CButtonST*>(child);
                    item && (item->GetStyle() & WS_VISIBLE) != 0 && !item->PictureStem().empty())
                    found.items.push_back({item->PictureStem(), inFrame(frame, *item)});
        }
    }
    // The band is taken from the frame's left edge, wherever the bar itself begins.
    found.band.left = 0;
    return found;
}

// The panel a button stands on, by its parents.
const CWnd* panelOf(const CWnd* button)
{
    return button ? button->GetParent() : nullptr;
}

}  // namespace

// The switch has no default, so a compiler that checks enums can point out a new kind without a
// name; the last return serves values outside the enum.
std::string kindName(JudgedPlace::Kind kind)
{
    switch (kind) {
    case Kind::Spot: return "hot spot";
    case Kind::Press: return "press area";
    case Kind::Trigger: return "menu trigger";
    case Kind::DragFrom: return "drag start";
    case Kind::DragTo: return "drop area";
    case Kind::BandFrom: return "band start";
    case Kind::DrawFrom: return "drawing start";
    case Kind::BandTo: return "band end";
    case Kind::Control: return "control";
    }
    return "place";
}

// One judge may add several places, all under its own row. Rows are counted even for a judge that
// adds none, and the openers carry on from there: after three judges the first opening is row 4.
std::vector<JudgedPlace> judgedPlaces(const kit::Manifest& manifest, int frame, const std::vector<CRect>& spots,
                                      const CWnd* frameWindow)
{
    std::vector<JudgedPlace> places;
    int row = 0;
    if (const auto judges = manifest.judges.find(frame); judges != manifest.judges.end())
        for (const kit::Satisfier& judge : judges->second) {
            ++row;
            auto add = [&](Kind kind, const CRect& rect) { places.push_back({kind, rect, row}); };
            // The figure is an index into the spots; a negative one, or one past their end, gives
            // no hot spot.
            if (judge.figure >= 0 && judge.figure < int(spots.size()))
                add(Kind::Spot, spots[std::size_t(judge.figure)]);
            const bool moves = judge.act == kit::Act::Drag || judge.act == kit::Act::Draw || judge.act == kit::Act::Select;
            // The area means a start for a drag and a landing place for any other act, drawing and
            // selecting included.
            if (judge.area)
                add(judge.act == kit::Act::Drag ? Kind::DragFrom : Kind::Press, rectOf(*judge.area));
            if (judge.want.area)
                add(Kind::Press, rectOf(*judge.want.area));
            if (moves) {
                // A drag already has its start from its area. Drawing and selecting start at a
                // point, which becomes a square nine pixels wide around it: x = 100 gives 96 to
                // 105, the right edge lying outside.
                if (judge.act != kit::Act::Drag)
                    add(judge.act == kit::Act::Draw ? Kind::DrawFrom : Kind::BandFrom,
                        CRect(judge.from.x - 4, judge.from.y - 4, judge.from.x + 5, judge.from.y + 5));
                add(judge.act == kit::Act::Drag ? Kind::DragTo : Kind::BandTo, rectOf(judge.target));
            }
            // Without a frame window there is nothing to state a control's position against, so
            // controls are left out.
            if (frameWindow && isControl(judge.window))
                add(Kind::Control, inFrame(*frameWindow, *judge.window));
        }
    if (const auto openings = manifest.openings.find(frame); openings != manifest.openings.end())
        for (const kit::Opening& opening : openings->second) {
            ++row;
            for (const kit::Area& trigger : opening.triggers)
                places.push_back({Kind::Trigger, rectOf(trigger), row});
        }
    return places;
}

std::vector<JudgedPicture> judgedPictures(const kit::Manifest& manifest, int frame)
{
    std::vector<JudgedPicture> pictures;
    const auto judges = manifest.judges.find(frame);
    if (judges == manifest.judges.end())
        return pictures;
    int row = 0;
    for (const kit::Satisfier& judge : judges->second) {
        // Counted before the test below can skip the judge, so that the row agrees with the one
        // judgedPlaces gives.
        ++row;
        const auto* button = dynamic_cast<const CButtonST*>(judge.window);
        if (!button || button->PictureStem().empty())
            continue;
        CRect rect;
        // Only the size is taken from this rectangle, so it can stay in screen coordinates.
        button->GetWindowRect(&rect);
        pictures.push_back({row, button->PictureStem(), QSize(rect.Width(), rect.Height())});
    }
    return pictures;
}

// A button with an empty rectangle is passed over. One that several judges watch is listed once
// for each of them.
std::vector<CRect> judgedButtons(const kit::Manifest& manifest, int frame, const CWnd& frameWindow)
{
    std::vector<CRect> buttons;
    if (const auto judges = manifest.judges.find(frame); judges != manifest.judges.end())
        for (const kit::Satisfier& judge : judges->second)
            if (dynamic_cast<const CButtonST*>(judge.window))
                if (const CRect rect = inFrame(frameWindow, *judge.window); !rect.IsRectEmpty())
                    buttons.push_back(rect);
    return buttons;
}

std::vector<CRect> controlsTheStepSets(const kit::Manifest& manifest, int frame, const CWnd& frameWindow)
{
    std::vector<CRect> controls;
    // The condition's own control comes first; the judge's window stands in only when the act is
    // typing, as for other acts it need not be a control whose state changes. Duplicates are told
    // by rectangle, so two controls in exactly the same place count as one.
    for (const auto& [judge, want] : firstWayWants(manifest, frame))
        if (const CWnd* control = want->control ? want->control : judge->act == kit::Act::Type ? judge->window : nullptr)
            if (const CRect rect = inFrame(frameWindow, *control); std::find(controls.begin(), controls.end(), rect) == controls.end())
                controls.push_back(rect);
    // A radio button the step clicks clears the others of its group.
    if (const auto judges = manifest.judges.find(frame); judges != manifest.judges.end())
        for (const kit::Satisfier& judge : judges->second) {
            const auto* radio = dynamic_cast<const CButton*>(judge.window);
            // Anything that is no button gets type 0, which is a plain push button and so is
            // skipped with the rest. This loop takes the judges of every method, not just the
            // first way's.
            const UINT type = radio ? radio->GetStyle() & BS_TYPEMASK : 0;
            if (type != BS_RADIOBUTTON && type != BS_AUTORADIOBUTTON)
                continue;
            for (const CButton* other : radio->RadioGroup())
                if (const CRect rect = inFrame(frameWindow, *other); std::find(controls.begin(), controls.end(), rect) == controls.end())
                    controls.push_back(rect);
        }
    return controls;
}

std::vector<TypedBox> typedBoxes(const kit::Manifest& manifest, int frame, const CWnd& frameWindow)
{
    std::vector<TypedBox> boxes;
    for (const auto& [judge, want] : firstWayWants(manifest, frame)) {
        // Chosen by the same rule as in controlsTheStepSets, so a box found here has its rectangle
        // in that list too.
        const CWnd* box = want->control ? want->control : judge->act == kit::Act::Type ? judge->window : nullptr;
        if (!box || want->texts.empty() || !dynamic_cast<const CEdit*>(box))
            continue;
        const CRect rect = inFrame(frameWindow, *box);
        // The first condition for a box decides its text, and later ones for the same rectangle
        // are dropped. Whether the text is cut is measured on that same first text, not on what
        // the box holds now.
        if (std::none_of(boxes.begin(), boxes.end(), [&](const TypedBox& typed) { return typed.rect == rect; }))
            boxes.push_back({rect, want->texts.front(), (box->GetStyle() & ES_PASSWORD) != 0,
                             !showsWhole(*box, QString::fromStdString(want->texts.front()))});
    }
    return boxes;
}

// Buttons without a picture stem are left out here, though liveControls still counts them among
// the faces.
std::vector<LaidButton> laidButtons(const CWnd& frame)
{
    std::vector<LaidButton> buttons;
    for (const CWnd* child : frame.GetChildWindows())
        if (const auto* button = dynamic_cast<const CButtonST*>(child);
            button && (child->GetStyle() & WS_VISIBLE) != 0 && !button->PictureStem().empty())
            buttons.push_back({button->PictureStem(), inFrame(frame, *child)});
    return buttons;
}

std::vector<const CWnd*> laidWindows(const CWnd& frame)
{
    std::vector<const CWnd*> laid;
    for (const CWnd* child : frame.GetChildWindows()) {
        // The frame itself is not shown while it is surveyed: what it will show is what is marked visible.
        if ((child->GetStyle() & WS_VISIBLE) == 0)
            continue;
        // An image button is of kind Other, as controlKind sees it, so it needs a test of its own,
        // and so does a panel. Other children, such as plain labels, are dropped.
        if (controlKind(child) != LiveControl::Kind::Other || dynamic_cast<const CButtonST*>(child) ||
            dynamic_cast<const CBkDialog*>(child))
            laid.push_back(child);
    }
    return laid;
}

// Adds to both lists without clearing them, so a caller that wants this frame alone must pass them
// empty. An image button goes into both lists, a panel into liveFaces only, and neither into the
// returned controls.
std::vector<LiveControl> liveControls(const CWnd& frame, std::vector<CRect>& liveFaces, std::vector<CRect>& liveButtons)
{
    std::vector<LiveControl> controls;
    for (const CWnd* child : laidWindows(frame)) {
        const LiveControl::Kind kind = controlKind(child);
        const CRect rect = inFrame(frame, *child);
        if (kind != LiveControl::Kind::Other) {
            // The text starts empty and uncut, and stays so for a control that has no one-line
            // editor, a box of several lines among them.
            controls.push_back({kind, rect, kind == LiveControl::Kind::Edit && (child->GetStyle() & ES_MULTILINE) != 0, {}, false});
            if (const QLineEdit* line = kind == LiveControl::Kind::Edit ? lineEditOf(*child) : nullptr) {
                controls.back().text = line->text().toStdString();
                controls.back().textCut = !showsWhole(*line, line->text());
            }
            if (const auto* edit = dynamic_cast<const CEditEx*>(child))
                controls.back().hollow = edit->m_bHollow;
        } else {
            liveFaces.push_back(rect);
            if (dynamic_cast<const CButtonST*>(child))
                liveButtons.push_back(rect);
        }
    }
    return controls;
}

// A ribbon that is given decides alone: if it does not stand on the frame the answer is none, and
// the shared ones are not tried. Otherwise the presentation's ribbon is asked before the
// spreadsheet's. A getter that is not set counts as no ribbon.
std::optional<RibbonOnFrame> ribbonOn(const CWnd& frame, const CMenu_PPT07Main* given)
{
    if (given)
        return ribbonLaidOn(given, frame);
    if (auto found = ribbonLaidOn(g_pfnGetMenu_PPT07Main ? g_pfnGetMenu_PPT07Main() : nullptr, frame))
        return found;
    return ribbonLaidOn(g_pfnGetMenu_Excel07Main ? g_pfnGetMenu_Excel07Main() : nullptr, frame);
}

namespace {

// The tab whose body holds a ribbon item, through the drop-downs that open from that body, and the body
// itself; none for an item on no tab (a tab button, the Office menu, the quick-access list, a control off
// the ribbon).
struct ItemTab {
    // Both members are set together or both are null, so callers may test either one.
    const CWnd* button { nullptr };
    const CWnd* body { nullptr };
};

// Climbs from the item to its panel, from the panel to the button that opens it, and on to that
// button's panel, until the opener is a tab button. For an item in a drop-down, the first round
// finds the drop-down's button on the tab's body, and the second finds the tab button, giving that
// button and that body.
ItemTab tabHolding(const CQuestion& question, const CMenu_PPT07Main& ribbon, const CWnd* item)
{
    const auto isTab = [&ribbon](const CWnd* button) {
        return std::find(std::begin(ribbon.m_pTabButtons), std::end(ribbon.m_pTabButtons), button) !=
               std::end(ribbon.m_pTabButtons);
    };
    // The Office button and the quick-access arrow open a menu over the tab panel and leave the tab shown.
    const auto opensAMenu = [&ribbon](const CWnd* button) {
        return button == ribbon.m_pTabButtons[kOfficeButton] || button == ribbon.m_pTabButtons[kQuickAccessArrow];
    };
    if (isTab(item))
        return {};
    const CWnd* panel = panelOf(item);
    // The climb ends at a panel the ribbon does not own, and after six rounds at the latest, so
    // openers that lead back to each other cannot keep it going.
    for (int depth = 0; depth < 6 && owns(&ribbon, panel); ++depth) {
        const kit::OpenBy by = question.OpenerOf(panel);
        if (!by.button)
            return {};
        // Whatever hangs from the Office button or the quick-access arrow ends here with an empty
        // answer, just like an item off the ribbon.
        if (isTab(by.button))
            return opensAMenu(by.button) ? ItemTab {} : ItemTab {by.button, panel};
        panel = panelOf(by.button);
    }
    return {};
}

}  // namespace

// Tests whether a tab's body is visible now, so it must be asked while the ribbon still shows the
// tab the frame starts with.
const CWnd* tabTheStepLeaves(const CQuestion& question, int frame)
{
    const auto judges = question.manifest().judges.find(frame);
    const CMenu_PPT07Main* ribbon = g_pfnGetMenu_PPT07Main ? g_pfnGetMenu_PPT07Main() : nullptr;
    if (judges == question.manifest().judges.end() || judges->second.empty() || !ribbon)
        return nullptr;
    // The learner works in the tab in view: a step that takes an item there, or none on any tab, leaves it.
    bool onSomeTab = false;
    // All judges are gone through before a tab is chosen, since one item on the visible body,
    // whatever its method, is enough to keep the tab in view.
    for (const kit::Satisfier& judge : judges->second) {
        const ItemTab tab = tabHolding(question, *ribbon, judge.window);
        if (tab.body && tab.body->IsWindowVisible())
            return nullptr;
        onSomeTab = onSomeTab || tab.button;
    }
    if (!onSomeTab)
        return nullptr;
    // Takes the lowest method number there is, which need not be 1; of several judges with that
    // number min_element gives the first in table order.
    const auto first = std::min_element(judges->second.begin(), judges->second.end(),
                                        [](const kit::Satisfier& a, const kit::Satisfier& b) { return a.method < b.method; });
    // Still null when this judge's item lies on no tab, even though another judge's does.
    return tabHolding(question, *ribbon, first->window).button;
}

RibbonTab tabTheStepOpens(const CQuestion& question, int frame)
{
    const auto judges = question.manifest().judges.find(frame);
    const CMenu_PPT07Main* ribbon = g_pfnGetMenu_PPT07Main ? g_pfnGetMenu_PPT07Main() : nullptr;
    if (judges == question.manifest().judges.end() || !ribbon)
        return {};
    // Tabs are numbered from 1 and the array from 0, so a match at index 2 is returned as tab 3.
    // The first judge that matches decides. A judge without a window is ruled out first, as it
    // could otherwise match an empty slot of the array.
    for (const kit::Satisfier& judge : judges->second)
        for (int n = 1; n <= CMenu_PPT07Main::kTabButtons; ++n)
            if (judge.window && judge.window == ribbon->m_pTabButtons[n - 1] && n - 1 != kOfficeButton &&
                n - 1 != kQuickAccessArrow)
                return {ribbon->m_nContext, n};
    return {};
}

}  // namespace coursegen
