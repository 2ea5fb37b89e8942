#include "Derivation.h"

#include "CButton.h"
#include "CComboBox.h"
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

// " holding Ctrl" for every key the judge wants down; the sources' grammar holds one key an action.
std::string holding(const Want& want)
{
    return want.held.empty() ? std::string() : " holding " + slidescript::keyName(want.held.front());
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

// A click into the control, what it holds taken away from both sides of the caret, then the text.
std::vector<std::string> typing(const CWnd* control, const std::string& text)
{
    std::vector<std::string> actions {"click " + pointText(centreOf(*rectInFrame(control)))};
    const std::size_t length = characters(control->GetWindowText());
    for (std::size_t k = 0; k < length; ++k)
        actions.insert(actions.end(), {"key Delete", "key BackSpace"});
    actions.push_back("type " + text);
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

// What the judge's condition wants of a control other than the judged one, done first: its text typed, its
// entry chosen, its box checked.
std::vector<std::string> preparing(const Want& want, const CWnd* judged)
{
    std::vector<std::string> actions;
    for (const Want& part : want.parts)
        for (const std::string& action : preparing(part, judged))
            actions.push_back(action);
    const CWnd* control = want.control;
    if (!want.parts.empty() || !control || control == judged)
        return actions;
    if (!want.texts.empty())
        return typing(control, want.texts.front());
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
    switch (judge.act) {
    case Act::LeftDown:
    case Act::LeftUp:
    case Act::RightDown:
    case Act::RightUp:
    case Act::DoubleClick: return {verbOf(judge.act) + pointText(centre) + holding(judge.want)};
    case Act::Choose: {
        const auto* combo = dynamic_cast<const CComboBox*>(judge.window);
        if (!combo || judge.want.selection < 0) {
            gap = "a list whose wanted entry is not known";
            return {};
        }
        return choosing(combo, judge.want.selection);
    }
    case Act::Type:
    case Act::Key: {
        if (judge.act == Act::Type && judge.want.texts.empty()) {
            gap = "a text the judge does not fix";
            return {};
        }
        std::vector<std::string> actions = judge.want.texts.empty() ? std::vector<std::string> {"click " + pointText(centre)}
                                                                    : typing(judge.window, judge.want.texts.front());
        if (judge.act == Act::Key)
            actions.push_back(keyChord(judge.modifier, judge.key));
        return actions;
    }
    case Act::Scroll:
    case Act::Slide: {
        if (const auto* bar = dynamic_cast<const CScrollBar*>(judge.window); bar && judge.want.scroll >= 0)
            return scrolling(*bar, rect, judge.want.scroll);
        if (const auto* slider = dynamic_cast<const CSliderCtrl*>(judge.window); slider && judge.want.slider >= 0)
            return sliding(*slider, rect, judge.want.slider);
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
        if (judge.want.area)
            actions.push_back("hover " + pointText(inFrame(*judge.want.area)));
        actions.push_back(keyChord(judge.modifier, judge.key) + holding(judge.want));
        return actions;
    }
    case Act::Drag: return {"drag " + pointText(inFrame(*judge.area)) + " to " + pointText(inFrame(judge.target))};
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
            for (const std::optional<Area>& area : {judge.area, judge.want.area})
                if (area)
                    add(*area);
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

std::vector<std::string> actionsToward(const CQuestion& question, const Satisfier& judge, std::string& gap)
{
    if (judge.window && !shownOnScreen(judge.window))
        return revealing(question, judge.window, gap, 0, judge.want.openedBy);
    std::vector<std::string> actions = preparing(judge.want, judge.window);
    const std::vector<std::string> own = judge.window ? onWindow(judge, gap) : onFrame(question, judge, gap);
    if (own.empty())
        return {};
    actions.insert(actions.end(), own.begin(), own.end());
    return actions;
}

std::vector<CRect> judgedPlaces(const CQuestion& question)
{
    std::vector<CRect> places = watchedAreas(question);
    auto add = [&places, &question](const CWnd* window) {
        if (!window)
            return;
        const CWnd* shown = shownOnScreen(window) ? window : shownOpener(question, window);
        if (const std::optional<CRect> rect = rectInFrame(shown))
            places.push_back(*rect);
    };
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

std::vector<std::pair<int, std::size_t>> pathTo(const Manifest& manifest, int target, int frameCount)
{
    // Breadth first from frame 1; within a frame the lower methods are tried first, so that the path takes
    // the step's first method wherever it leads on.
    std::map<int, std::pair<int, std::size_t>> reachedBy;
    std::deque<int> queue {1};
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
            if (next == 1 || next == frame || reachedBy.count(next))
                continue;
            reachedBy.emplace(next, std::pair(frame, i));
            queue.push_back(next);
        }
    }
    std::vector<std::pair<int, std::size_t>> path;
    for (int frame = target; frame != 1;) {
        const auto found = reachedBy.find(frame);
        if (found == reachedBy.end())
            return {};
        path.insert(path.begin(), found->second);
        frame = found->second.first;
    }
    return path;
}

std::string frameTable(const CQuestion& question)
{
    static constexpr const char* kActNames[] { "(none)", "click", "left release", "double click", "right click",
                                                "right release", "quick clicks", "cursor move", "key", "selection",
                                                "text", "drag", "rubber band", "selection rectangle", "scroll",
                                                "slider release" };
    std::ostringstream out;
    out << "| Frame | Judged | Method | Then |\n|-------|--------|--------|------|\n";
    for (const auto& [frame, judges] : question.manifest().judges)
        for (const Satisfier& judge : judges) {
            out << "| " << frame << " | " << kActNames[int(judge.act)];
            if (const auto named = question.manifest().names.find(judge.window); named != question.manifest().names.end()) {
                out << " of " << named->second;
            } else if (dynamic_cast<const CComboBox*>(judge.window)) {
                CRect rect;
                judge.window->GetWindowRect(&rect);
                out << " of the list at " << pointText(rect.TopLeft());
            } else if (judge.window) {
                CRect rect;
                judge.window->GetWindowRect(&rect);
                out << " of the window at " << pointText(rect.TopLeft()) << " (" << rect.Width() << 'x' << rect.Height() << ')';
            }
            if (judge.figure >= 0)
                out << " in hot spot " << judge.figure;
            if (judge.area)
                out << " in x " << judge.area->left << ".." << judge.area->right << ", y " << judge.area->top << ".."
                    << judge.area->bottom;
            if (judge.key)
                out << ' ' << keyChord(judge.modifier, judge.key).substr(4);
            if (judge.count)
                out << " x" << judge.count;
            if (judge.act == Act::Draw || judge.act == Act::Select)
                out << " from " << pointText(judge.from);
            if (judge.act == Act::Drag || judge.act == Act::Draw || judge.act == Act::Select)
                out << " to x " << judge.target.left << ".." << judge.target.right << ", y " << judge.target.top
                    << ".." << judge.target.bottom;
            for (const std::string& text : judge.want.texts)
                out << " \"" << text << '"';
            if (judge.want.selection >= 0)
                out << " entry " << judge.want.selection;
            if (judge.want.check >= 0)
                out << " checked " << judge.want.check;
            if (judge.want.scroll >= 0)
                out << " to " << judge.want.scroll << " or further";
            if (judge.want.slider >= 0)
                out << " slider at " << judge.want.slider;
            for (const int key : judge.want.held)
                out << " holding " << slidescript::keyName(key);
            if (judge.want.opaque)
                out << " (and a condition of its own)";
            out << " | " << judge.method << " | ";
            if (judge.jump == kNextFrame)
                out << "next";
            else
                out << "frame " << judge.jump << (judge.thenNext ? ", then next" : "");
            out << " |\n";
        }
    for (const auto& [frame, openings] : question.manifest().openings)
        for (const Opening& opening : openings) {
            out << "| " << frame << " | a menu opens on " << kActNames[int(opening.act)];
            if (const auto named = question.manifest().names.find(opening.button); named != question.manifest().names.end())
                out << " of " << named->second;
            else if (opening.button)
                out << " of a button";
            for (const Area& trigger : opening.triggers)
                out << " in x " << trigger.left << ".." << trigger.right << ", y " << trigger.top << ".." << trigger.bottom;
            for (const std::string& text : opening.want.texts)
                out << " while a box reads \"" << text << '"';
            out << " | – | – |\n";
        }
    return out.str();
}

}  // namespace kit
