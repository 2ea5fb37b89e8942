#include "Derivation.h"

#include "ButtonST.h"
#include "CButton.h"
#include "CComboBox.h"
#include "CEdit.h"
#include "ControlStyles.h"
#include "CScrollBar.h"
#include "CSliderCtrl.h"
#include "CQuestion.h"
#include "Figure.h"
#include "Frame.h"
#include "Globals.h"
#include "ScrollBarEx.h"
#include "SlideScript.h"

#include <algorithm>
#include <deque>
#include <map>
#include <sstream>

namespace kit {

namespace {

std::string pointText(CPoint p) { return std::to_string(p.x) + ',' + std::to_string(p.y); }

// An area's middle in the frame's client coordinates (a screen area taken back from the screen).
CPoint inFrame(const Area& area)
{
    CPoint p = area.middle();
    if (area.coords == Coords::Screen && g_pCurFrame)
        g_pCurFrame->ScreenToClient(&p);
    return p;
}

std::optional<CRect> rectInFrame(const CWnd* window)
{
    if (!window || !g_pCurFrame)
        return std::nullopt;
    CRect rect;
    window->GetWindowRect(&rect);
    g_pCurFrame->ScreenToClient(&rect);
    // A window reaching past the frame's edge is pressed on the part the learner sees.
    CRect client, seen;
    g_pCurFrame->GetClientRect(&client);
    if (seen.IntersectRect(rect, client))
        return seen;
    return rect;
}

CPoint centreOf(const CRect& rect) { return CPoint((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2); }

// Whether a press at the point of the frame's client area reaches the frame itself, not a window on it.
bool frameTakes(CPoint point)
{
    if (!g_pCurFrame)
        return false;
    g_pCurFrame->ClientToScreen(&point);
    return CWnd::WindowFromPoint(point) == g_pCurFrame;
}

// A point of the rectangle where the frame itself takes a press, nearest its centre; the centre when
// windows cover all of it.
CPoint frameMiddle(const CRect& rect)
{
    const CPoint centre = centreOf(rect);
    std::optional<CPoint> best;
    // Fine enough to find a strip a window leaves free at the area's edge.
    const int step = std::max(1, std::min(rect.Width(), rect.Height()) / 16);
    for (int y = rect.top; y < rect.bottom; y += step)
        for (int x = rect.left; x < rect.right; x += step)
            if (frameTakes(CPoint(x, y)) &&
                (!best || std::abs(x - centre.x) + std::abs(y - centre.y) < std::abs(best->x - centre.x) + std::abs(best->y - centre.y)))
                best = CPoint(x, y);
    return best.value_or(centre);
}

// Where a drag's demonstration takes hold: the thing asked for, where the class names one, else the source's middle.
CPoint dragStart(const Satisfier& judge) { return judge.from != CPoint() ? judge.from : inFrame(*judge.area); }

CRect rectOf(const Area& area)
{
    const CPoint from = inFrame(Area {area.left, area.top, area.left, area.top, area.edges, area.coords});
    const int open = area.edges == Edges::OpenLeftTop ? 1 : 0;
    return CRect(from.x + open, from.y + open, from.x + area.right - area.left + 1, from.y + area.bottom - area.top + 1);
}

// Where a press in the area reaches the frame.
CPoint frameMiddle(const Area& area) { return frameMiddle(rectOf(area)); }

std::optional<CRect> figureRect(int figure)
{
    if (!g_pCurFrame || figure < 0 || figure >= int(g_pCurFrame->m_arHotSpots.size()))
        return std::nullopt;
    const CFigure* spot = g_pCurFrame->m_arHotSpots[std::size_t(figure)];
    if (spot->m_nKind != CFigure::kRectangle)
        return std::nullopt;
    return spot->m_rect;
}

// " holding Ctrl" for the first key the judge wants down; the sources' grammar holds one key an action.
std::string holding(const Want& want)
{
    for (const Want* single : asked(want))
        if (!single->held.empty())
            return " holding " + slidescript::keyName(single->held.front());
    return {};
}

std::string keyChord(int modifier, int key)
{
    // A plain key judge names the key itself as its modifier.
    std::string chord = modifier && modifier != key ? slidescript::keyName(modifier) + '+' : std::string();
    return "key " + chord + slidescript::keyName(key);
}

std::size_t characters(const std::string& utf8)
{
    return std::size_t(std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The edit at the list's top takes the focus; the arrow keys then move the selection entry by entry.
std::vector<std::string> choosing(const CComboBox* combo, int entry)
{
    const CRect rect = *rectInFrame(combo);
    std::vector<std::string> actions {"click " + pointText(CPoint((rect.left + rect.right) / 2, rect.top + 8))};
    const int moves = entry - combo->GetCurSel();
    for (int k = 0; k < std::abs(moves); ++k)
        actions.push_back(moves > 0 ? "key Down" : "key Up");
    return actions;
}

// Clicks in a scroll bar's channel past the thumb, a page (6) each, paused so that no two make a double
// click, until the position reaches `wanted`.
std::vector<std::string> scrolling(const CScrollBar& bar, const CRect& rect, int wanted)
{
    constexpr int kPage = 6;
    const bool vertical = rect.Height() >= rect.Width();
    const int arrow = vertical ? rect.Width() : rect.Height();
    const CPoint channelEnd = vertical ? CPoint(rect.CenterPoint().x, rect.bottom - arrow - 3)
                                       : CPoint(rect.right - arrow - 3, rect.CenterPoint().y);
    std::vector<std::string> actions;
    for (int pos = bar.GetScrollPos(); pos < wanted; pos += kPage)
        actions.insert(actions.end(), {"click " + pointText(channelEnd), "wait 600"});
    return actions;
}

// The slider focused by a click on it, stepped down to its first position whatever the click did, then up
// to the wanted one.
std::vector<std::string> sliding(const CSliderCtrl& slider, const CRect& rect, int wanted)
{
    std::vector<std::string> actions {"click " + pointText(centreOf(rect))};
    actions.insert(actions.end(), std::size_t(slider.GetRangeMax() - slider.GetRangeMin()), "key Left");
    actions.insert(actions.end(), std::size_t(std::max(0, wanted - slider.GetRangeMin())), "key Right");
    return actions;
}

// What a single condition wants of its control: its text typed, its entry chosen, its box checked, its
// slider or bar moved.
std::vector<std::string> preparingOne(const Want& want)
{
    const CWnd* control = want.control;
    if (!want.texts.empty())
        return typingInto(*control, want.texts.front());
    if (const auto* combo = dynamic_cast<const CComboBox*>(control); combo && want.selection >= 0)
        return choosing(combo, want.selection);
    if (const auto* box = dynamic_cast<const CButton*>(control); box && want.check >= 0 && box->GetCheck() != want.check)
        return {"click " + pointText(centreOf(*rectInFrame(control)))};
    if (const auto* slider = dynamic_cast<const CSliderCtrl*>(control); slider && want.slider >= 0)
        return sliding(*slider, *rectInFrame(control), want.slider);
    if (const auto* bar = dynamic_cast<const CScrollBar*>(control); bar && want.scroll >= 0)
        return scrolling(*bar, *rectInFrame(control), want.scroll);
    return {};
}

// What the judge's condition wants of every control other than the judged one, done first, in the order
// the condition names them.
std::vector<std::string> preparing(const Want& want, const CWnd* judged)
{
    std::vector<std::string> actions;
    for (const Want* single : asked(want))
        if (single->control && single->control != judged) {
            const std::vector<std::string> more = preparingOne(*single);
            actions.insert(actions.end(), more.begin(), more.end());
        }
    return actions;
}

std::string verbOf(Act act)
{
    switch (act) {
    case Act::RightDown:
    case Act::RightUp: return "rclick ";
    case Act::DoubleClick: return "dblclick ";
    default: return "click ";
    }
}

// The centre of the window's part that lies in a trigger (a menu opened on a bar only from some of its
// width), or of the whole window when there are no triggers; none when no trigger meets the window.
std::optional<CPoint> pointOn(const CWnd* window, const std::vector<Area>& triggers)
{
    const CRect rect = *rectInFrame(window);
    if (triggers.empty())
        return centreOf(rect);
    for (const Area& trigger : triggers) {
        const CRect area = rectOf(trigger);
        const CRect both(std::max(rect.left, area.left), std::max(rect.top, area.top), std::min(rect.right, area.right),
                         std::min(rect.bottom, area.bottom));
        if (both.left < both.right && both.top < both.bottom)
            return centreOf(both);
    }
    return std::nullopt;
}

// The actions that bring up the hidden window's nearest hidden panel, or that panel's own opener first.
std::vector<std::string> revealing(const CQuestion& question, const CWnd* window, std::string& gap, int depth = 0,
                                   int openedBy = -1)
{
    const CWnd* hidden = window;
    while (hidden && (hidden->GetStyle() & WS_VISIBLE))
        hidden = hidden->GetParent();
    if (!hidden || depth > 4) {
        gap = "no way to its window";
        return {};
    }
    // The frame's own openers of the panel: a button's press, else a press of the frame itself where the
    // frame takes it.
    const auto openings = question.manifest().openings.find(question.m_nCurFrame);
    // A judge that holds only after one way of opening its menu takes that way.
    if (openings != question.manifest().openings.end() && openedBy >= 0 && openedBy < int(openings->second.size())) {
        const Opening& opening = openings->second[std::size_t(openedBy)];
        if (opening.panel == hidden && opening.button && shownOnScreen(opening.button))
            if (const std::optional<CPoint> at = pointOn(opening.button, opening.triggers))
                return {verbOf(opening.act) + pointText(*at)};
        if (opening.panel == hidden && !opening.button && !opening.triggers.empty())
            if (const CPoint at = frameMiddle(opening.triggers.front()); frameTakes(at))
                return {verbOf(opening.act) + pointText(at)};
    }
    if (openings != question.manifest().openings.end()) {
        // What the opening wants besides (a text typed into the dialog), then its press.
        auto opened = [](const Opening& opening, CPoint at) {
            std::vector<std::string> actions = preparing(opening.want, nullptr);
            actions.push_back(verbOf(opening.act) + pointText(at));
            return actions;
        };
        for (const Opening& opening : openings->second)
            if (opening.panel == hidden && opening.button && shownOnScreen(opening.button))
                if (const std::optional<CPoint> at = pointOn(opening.button, opening.triggers))
                    return opened(opening, *at);
        for (const Opening& opening : openings->second) {
            if (opening.panel != hidden || opening.button)
                continue;
            const std::optional<CPoint> at = opening.triggers.empty() ? freePoint(question)
                                                                      : std::optional(frameMiddle(opening.triggers.front()));
            if (at && frameTakes(*at))
                return opened(opening, *at);
        }
    }
    const OpenBy by = question.OpenerOf(hidden);
    if (!by.button) {
        gap = "nothing opens the panel of its window";
        return {};
    }
    if (!shownOnScreen(by.button))
        return revealing(question, by.button, gap, depth + 1);
    return {(by.hover ? "hover " : "click ") + pointText(centreOf(*rectInFrame(by.button)))};
}

std::vector<std::string> onWindow(const Satisfier& judge, std::string& gap)
{
    const CRect rect = *rectInFrame(judge.window);
    const CPoint centre = centreOf(rect);
    // What the condition asks of the judged window itself; the rest was prepared before.
    const Want* asksOwn = askedOf(judge.want, judge.window);
    const Want own = asksOwn ? *asksOwn : Want {};
    switch (judge.act) {
    case Act::LeftDown:
    case Act::LeftUp:
    case Act::RightDown:
    case Act::RightUp:
    case Act::DoubleClick: return {verbOf(judge.act) + pointText(centre) + holding(judge.want)};
    case Act::Choose: {
        const auto* combo = dynamic_cast<const CComboBox*>(judge.window);
        if (!combo || own.selection < 0) {
            gap = "a list whose wanted entry is not known";
            return {};
        }
        return choosing(combo, own.selection);
    }
    case Act::Type:
    case Act::Key: {
        if (judge.act == Act::Type && own.texts.empty()) {
            gap = "a text the judge does not fix";
            return {};
        }
        std::vector<std::string> actions = own.texts.empty() ? std::vector<std::string> {"click " + pointText(centre)}
                                                             : typingInto(*judge.window, own.texts.front());
        if (judge.act == Act::Key)
            actions.push_back(keyChord(judge.modifier, judge.key));
        return actions;
    }
    case Act::Scroll:
    case Act::Slide: {
        if (const auto* bar = dynamic_cast<const CScrollBar*>(judge.window); bar && own.scroll >= 0)
            return scrolling(*bar, rect, own.scroll);
        if (const auto* slider = dynamic_cast<const CSliderCtrl*>(judge.window); slider && own.slider >= 0)
            return sliding(*slider, rect, own.slider);
        gap = "a position the judge does not fix";
        return {};
    }
    default: gap = "a control judged on an event no learner's action names"; return {};
    }
}

std::vector<std::string> onFrame(const CQuestion& question, const Satisfier& judge, std::string& gap)
{
    if (judge.want.opaque) {
        gap = "a condition that says nothing of what satisfies it";
        return {};
    }
    std::optional<CPoint> at;
    if (judge.figure >= 0) {
        if (const auto spot = figureRect(judge.figure))
            at = frameMiddle(*spot);
    } else if (judge.area) {
        at = frameMiddle(*judge.area);
    }
    switch (judge.act) {
    case Act::Key: {
        std::vector<std::string> actions;
        if (const std::optional<Area> hovered = askedArea(judge.want))
            actions.push_back("hover " + pointText(inFrame(*hovered)));
        actions.push_back(keyChord(judge.modifier, judge.key) + holding(judge.want));
        return actions;
    }
    case Act::Drag: return {"drag " + pointText(dragStart(judge)) + " to " + pointText(inFrame(judge.target))};
    case Act::Draw:
    case Act::Select:
        return {"drag " + pointText(judge.from) + " to " + pointText(inFrame(judge.target)) + holding(judge.want)};
    case Act::Clicks:
        if (!at)
            at = freePoint(question);
        if (!at)
            break;
        return {"clicks " + std::to_string(judge.count) + ' ' + pointText(*at)};
    case Act::LeftDown:
    case Act::LeftUp:
    case Act::RightDown:
    case Act::RightUp:
    case Act::DoubleClick:
        if (!at)
            at = freePoint(question);
        if (!at)
            break;
        return {verbOf(judge.act) + pointText(*at) + holding(judge.want)};
    default: break;
    }
    gap = "an event no learner's action names";
    return {};
}

// The areas of the frame a judge or an opener watches (hot spots, areas, drag and band ends, triggers).
std::vector<CRect> watchedAreas(const CQuestion& question)
{
    std::vector<CRect> places;
    auto add = [&places](const Area& area) { places.push_back(rectOf(area)); };
    const int frame = question.m_nCurFrame;
    if (const auto judges = question.manifest().judges.find(frame); judges != question.manifest().judges.end())
        for (const Satisfier& judge : judges->second) {
            if (const auto spot = figureRect(judge.figure))
                places.push_back(*spot);
            if (judge.area)
                add(*judge.area);
            for (const Want* single : asked(judge.want))
                if (single->area)
                    add(*single->area);
            if (judge.act == Act::Drag || judge.act == Act::Draw || judge.act == Act::Select) {
                add(judge.target);
                add(square(judge.from, 30));
            }
        }
    if (const auto openings = question.manifest().openings.find(frame); openings != question.manifest().openings.end())
        for (const Opening& opening : openings->second)
            for (const Area& trigger : opening.triggers)
                add(trigger);
    return places;
}

// The shown window a learner reaches the hidden window through: the button that opens its panel, or the
// one that opens that button's panel, and so on; none when nothing shown opens it.
const CWnd* shownOpener(const CQuestion& question, const CWnd* window, int depth = 0)
{
    const CWnd* hidden = window;
    while (hidden && (hidden->GetStyle() & WS_VISIBLE))
        hidden = hidden->GetParent();
    if (!hidden || depth > 4)
        return nullptr;
    if (const auto openings = question.manifest().openings.find(question.m_nCurFrame); openings != question.manifest().openings.end())
        for (const Opening& opening : openings->second)
            if (opening.panel == hidden && opening.button && shownOnScreen(opening.button))
                return opening.button;
    const OpenBy by = question.OpenerOf(hidden);
    if (!by.button)
        return nullptr;
    return shownOnScreen(by.button) ? by.button : shownOpener(question, by.button, depth + 1);
}

}  // namespace

std::vector<std::string> typingInto(const CWnd& control, const std::string& text)
{
    std::vector<std::string> actions {"click " + pointText(centreOf(*rectInFrame(&control)))};
    const std::size_t length = characters(control.GetWindowText());
    for (std::size_t k = 0; k < length; ++k)
        actions.insert(actions.end(), {"key Delete", "key BackSpace"});
    actions.push_back("type " + text);
    return actions;
}

std::vector<std::string> actionsToward(const CQuestion& question, const Satisfier& judge, std::string& gap)
{
    if (judge.window && !shownOnScreen(judge.window)) {
        const std::vector<const Want*> singles = asked(judge.want);
        const auto opened = std::find_if(singles.begin(), singles.end(), [](const Want* w) { return w->openedBy >= 0; });
        return revealing(question, judge.window, gap, 0, opened == singles.end() ? -1 : (*opened)->openedBy);
    }
    std::vector<std::string> actions = preparing(judge.want, judge.window);
    const std::vector<std::string> own = judge.window ? onWindow(judge, gap) : onFrame(question, judge, gap);
    if (own.empty())
        return {};
    actions.insert(actions.end(), own.begin(), own.end());
    return actions;
}

namespace {

// Where a judged window shows in the frame: the window itself, or the opener the learner sees while it hides.
void addShownPlace(const CQuestion& question, const CWnd* window, std::vector<CRect>& places)
{
    if (!window)
        return;
    const CWnd* shown = shownOnScreen(window) ? window : shownOpener(question, window);
    if (const std::optional<CRect> rect = rectInFrame(shown))
        places.push_back(*rect);
}

}  // namespace

std::vector<CRect> judgedPlaces(const CQuestion& question)
{
    std::vector<CRect> places = watchedAreas(question);
    auto add = [&places, &question](const CWnd* window) { addShownPlace(question, window, places); };
    const int frame = question.m_nCurFrame;
    if (const auto judges = question.manifest().judges.find(frame); judges != question.manifest().judges.end())
        for (const Satisfier& judge : judges->second) {
            add(judge.window);
            add(judge.want.control);
            for (const Want& part : judge.want.parts)
                add(part.control);
        }
    if (const auto openings = question.manifest().openings.find(frame); openings != question.manifest().openings.end())
        for (const Opening& opening : openings->second)
            add(opening.button);
    return places;
}

namespace {

// A radio button a condition wants clear is cleared by the pick of another in its group: nothing there
// takes the learner on, so it is no place to lead them to.
bool clearedByItsGroup(const Want& want)
{
    const auto* button = dynamic_cast<const CButton*>(want.control);
    const DWORD type = button ? button->GetStyle() & BS_TYPEMASK : 0;
    return want.check == 0 && (type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON);
}

}  // namespace

std::vector<CRect> forwardPlaces(const CQuestion& question)
{
    std::vector<CRect> places;
    const int frame = question.m_nCurFrame;
    const auto judges = question.manifest().judges.find(frame);
    if (judges == question.manifest().judges.end())
        return places;
    auto addWindow = [&places, &question](const CWnd* window) { addShownPlace(question, window, places); };
    for (const Satisfier& judge : judges->second) {
        if (judge.jump != kNextFrame && judge.jump <= frame)
            continue;
        if (const auto spot = figureRect(judge.figure))
            places.push_back(*spot);
        if (judge.area)
            places.push_back(rectOf(*judge.area));
        // A drag is shown by both its ends: where to take hold and where to let go.
        if (judge.act == Act::Drag)
            places.push_back(rectOf(judge.target));
        for (const Want* single : asked(judge.want))
            if (single->area)
                places.push_back(rectOf(*single->area));
        addWindow(judge.window);
        if (!clearedByItsGroup(judge.want))
            addWindow(judge.want.control);
        for (const Want& part : judge.want.parts)
            if (!clearedByItsGroup(part))
                addWindow(part.control);
    }
    return places;
}

std::optional<CPoint> freePoint(const CQuestion& question)
{
    if (!g_pCurFrame)
        return std::nullopt;
    const std::vector<CRect> places = watchedAreas(question);
    CRect client;
    g_pCurFrame->GetClientRect(&client);
    std::vector<CPoint> candidates;
    for (int y = 10; y < std::min<int>(client.bottom, 590); y += 10)
        for (int x = 10; x < std::min<int>(client.right, 790); x += 10)
            candidates.emplace_back(x, y);
    // Nearest the middle of the slide first: the edges hold the program's own bars.
    std::stable_sort(candidates.begin(), candidates.end(), [](CPoint a, CPoint b) {
        return std::abs(a.x - 400) + std::abs(a.y - 320) < std::abs(b.x - 400) + std::abs(b.y - 320);
    });
    for (const CPoint candidate : candidates) {
        if (std::any_of(places.begin(), places.end(), [&](const CRect& r) { return r.PtInRect(candidate); }))
            continue;
        CPoint screen = candidate;
        g_pCurFrame->ClientToScreen(&screen);
        if (CWnd::WindowFromPoint(screen) == g_pCurFrame)
            return candidate;
    }
    return std::nullopt;
}

int landingOf(const Satisfier& judge, int frame, int frameCount)
{
    const int shown = judge.jump == kNextFrame ? frame + 1 : judge.thenNext ? judge.jump + 1 : judge.jump;
    return std::clamp(shown, 1, frameCount);
}

std::vector<std::pair<int, std::size_t>> pathFrom(const Manifest& manifest, int from, int target, int frameCount)
{
    // Breadth first from `from`; within a frame the lower methods are tried first, so that the path takes
    // the step's first method wherever it leads on.
    std::map<int, std::pair<int, std::size_t>> reachedBy;
    std::deque<int> queue {from};
    while (!queue.empty() && !reachedBy.count(target)) {
        const int frame = queue.front();
        queue.pop_front();
        const auto judges = manifest.judges.find(frame);
        if (judges == manifest.judges.end())
            continue;
        std::vector<std::size_t> order(judges->second.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return judges->second[a].method < judges->second[b].method;
        });
        for (const std::size_t i : order) {
            const int next = landingOf(judges->second[i], frame, frameCount);
            if (next == 1 || next == from || next == frame || reachedBy.count(next))
                continue;
            reachedBy.emplace(next, std::pair(frame, i));
            queue.push_back(next);
        }
    }
    std::vector<std::pair<int, std::size_t>> path;
    for (int frame = target; frame != from;) {
        const auto found = reachedBy.find(frame);
        if (found == reachedBy.end())
            return {};
        path.insert(path.begin(), found->second);
        frame = found->second.first;
    }
    return path;
}

std::vector<std::pair<int, std::size_t>> pathTo(const Manifest& manifest, int target, int frameCount)
{
    return pathFrom(manifest, 1, target, frameCount);
}

namespace {

// A range as the judge tests it: both ends held, an excluded edge moved one pixel in.
std::string areaText(const Area& area)
{
    const int open = area.edges == Edges::OpenLeftTop ? 1 : 0;
    std::ostringstream out;
    out << "x " << area.left + open << ".." << area.right << ", y " << area.top + open << ".." << area.bottom;
    if (area.coords == Coords::Screen)
        out << " on the screen";
    return out.str();
}

// The window's rectangle in the window it stands on, as a class places it.
CRect rectInParent(const CWnd& window)
{
    CRect rect;
    window.GetWindowRect(&rect);
    if (const CWnd* parent = window.GetParent())
        parent->ScreenToClient(&rect);
    return rect;
}

// "(left, top, right, bottom)", or "(x, y)" of the top-left corner alone.
std::string placeText(const CRect& rect, bool corner = false)
{
    const std::string topLeft = '(' + std::to_string(rect.left) + ", " + std::to_string(rect.top);
    return corner ? topLeft + ')' : topLeft + ", " + std::to_string(rect.right) + ", " + std::to_string(rect.bottom) + ')';
}

std::string kindOf(const CWnd& window)
{
    if (dynamic_cast<const CComboBox*>(&window))
        return "list";
    if (dynamic_cast<const CEdit*>(&window))
        return "edit box";
    if (dynamic_cast<const CScrollBar*>(&window))
        return "scroll bar";
    if (dynamic_cast<const CSliderCtrl*>(&window))
        return "slider";
    if (dynamic_cast<const CButton*>(&window)) {
        switch (window.GetStyle() & BS_TYPEMASK) {
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON: return "radio button";
        case BS_CHECKBOX:
        case BS_AUTOCHECKBOX:
        case BS_3STATE:
        case BS_AUTO3STATE: return "check box";
        default: return "button";
        }
    }
    return "window";
}

// What the frame table calls a window: its name, else its kind and place; an image button, sized by its
// picture, by its top-left point alone.
std::string windowText(const Manifest& manifest, const CWnd* window)
{
    if (const auto named = manifest.names.find(window); named != manifest.names.end())
        return named->second;
    if (const auto* button = dynamic_cast<const CButtonST*>(window))
        return (button->PictureStem().empty() ? std::string("image button") : button->PictureStem()) + ' ' +
               placeText(rectInParent(*window), true);
    return kindOf(*window) + ' ' + placeText(rectInParent(*window));
}

std::string quoted(const std::vector<std::string>& texts)
{
    std::string out;
    for (const std::string& text : texts)
        out += (out.empty() ? "\"" : " or \"") + text + '"';
    return out;
}

// One condition in words: each control and what it must hold ("it" for the judged window), joined by
// "and", alternatives by "or".
std::string conditionText(const Manifest& manifest, const Want& want, const Satisfier& judge, bool inJoin = false)
{
    std::vector<std::string> said;
    if (!want.parts.empty()) {
        // The judge's own area is said once, in the row; among alternatives it is one of them.
        Satisfier alternative = judge;
        alternative.area.reset();
        for (const Want& part : want.parts)
            if (std::string text = conditionText(manifest, part, want.either ? alternative : judge, true); !text.empty())
                said.push_back(std::move(text));
    } else {
        const std::string control = !want.control ? std::string()
                                    : want.control == judge.window ? std::string("it")
                                                                   : windowText(manifest, want.control);
        if (!want.texts.empty())
            said.push_back(control + " reads " + quoted(want.texts) +
                           (want.anyCase ? " (letters in any case)" : ""));
        if (want.selection >= 0) {
            std::string entry = control + " is on entry " + std::to_string(want.selection);
            if (const auto* combo = dynamic_cast<const CComboBox*>(want.control); combo && want.selection < combo->GetCount())
                entry += " \"" + combo->GetLBText(want.selection) + '"';
            said.push_back(entry);
        }
        if (want.check >= 0)
            said.push_back(control + (want.check == 1   ? " is checked"
                                      : want.check == 0 ? " is unchecked"
                                                        : " is in check state " + std::to_string(want.check)));
        if (want.scroll >= 0)
            said.push_back(control + " is at " + std::to_string(want.scroll) + " or further");
        if (want.slider >= 0)
            said.push_back(control + " is at " + std::to_string(want.slider));
        for (const int key : want.held)
            said.push_back(slidescript::keyName(key) + " is held");
        if (want.area && !(judge.area && *judge.area == *want.area))
            said.push_back("the cursor is in " + areaText(*want.area));
        if (want.openedBy >= 0)
            said.push_back("its menu came up by menu opening " + std::to_string(want.openedBy + 1));
        if (want.opaque)
            said.push_back("a condition of its own holds");
    }
    std::string text;
    for (const std::string& one : said)
        text += (text.empty() ? "" : want.either ? " or " : " and ") + one;
    return want.either && inJoin && said.size() > 1 ? '(' + text + ')' : text;
}

}  // namespace

const char* const kFrameTableHead =
    "Each judge of a frame is a row: what satisfies it, the method it records and the frame it shows then "
    "(\"next\" or a frame number). A range x a..b, y c..d holds both its ends, in the frame's client "
    "coordinates unless it says \"on the screen\": where the judge leaves out an area's left and top edges, "
    "the range starts one pixel in. A drag, rubber band or selection rectangle reads where its press must land, "
    "then where its release must (a band then the point the demonstration starts it at). An image button, a "
    "sub-menu's or a tool bar's item among them, is named by its picture stem and top-left point, a "
    "component's item by its slot, any other control by its kind and rectangle (left, top, right, bottom) in "
    "the window it stands on (a list by its closed box); a hot spot is the frame script's figure. What must "
    "hold besides follows \"while\" (\"it\" is the judged control); \"a condition of its own\" is one the "
    "class tells nothing of. The frames' menu openings follow their judges.";

std::string frameTable(const CQuestion& question)
{
    static constexpr const char* kActNames[] { "(none)", "click", "left release", "double click", "right click",
                                                "right release", "quick clicks", "cursor move", "key", "selection",
                                                "text", "drag", "rubber band", "selection rectangle", "scroll",
                                                "slider release" };
    const Manifest& manifest = question.manifest();
    std::ostringstream out;
    out << "| Frame | Judged | Method | Then |\n|-------|--------|--------|------|\n";
    for (const auto& [frame, judges] : manifest.judges)
        for (const Satisfier& judge : judges) {
            out << "| " << frame << " | " << kActNames[int(judge.act)];
            if (judge.window)
                out << " of " << windowText(manifest, judge.window);
            if (judge.figure >= 0)
                out << " in hot spot " << judge.figure;
            if (judge.area)
                out << " in " << areaText(*judge.area);
            if (judge.key)
                out << ' ' << keyChord(judge.modifier, judge.key).substr(4);
            if (judge.count)
                out << " x" << judge.count;
            if (judge.act == Act::Draw || judge.act == Act::Select)
                out << " in " << areaText(judge.press);
            if (judge.act == Act::Drag || judge.act == Act::Draw || judge.act == Act::Select)
                out << " to " << areaText(judge.target);
            if (judge.act == Act::Draw || judge.act == Act::Select || (judge.act == Act::Drag && judge.from != CPoint()))
                out << " (demonstrated from " << pointText(judge.from) << ')';
            if (const std::string condition = conditionText(manifest, judge.want, judge); !condition.empty())
                out << " while " << condition;
            out << " | " << judge.method << " | ";
            if (judge.jump == kNextFrame)
                out << "next";
            else
                out << "frame " << judge.jump << (judge.thenNext ? ", then next" : "");
            out << " |\n";
        }
    for (const auto& [frame, openings] : manifest.openings)
        for (std::size_t k = 0; k < openings.size(); ++k) {
            const Opening& opening = openings[k];
            out << "| " << frame << " | menu opening " << k + 1 << ": " << kActNames[int(opening.act)];
            if (opening.button)
                out << " of " << windowText(manifest, opening.button);
            for (std::size_t t = 0; t < opening.triggers.size(); ++t)
                out << (t ? " or " : " in ") << areaText(opening.triggers[t]);
            if (const std::string condition = conditionText(manifest, opening.want, Satisfier {}); !condition.empty())
                out << " while " << condition;
            out << " | – | – |\n";
        }
    return out.str();
}

}  // namespace kit
