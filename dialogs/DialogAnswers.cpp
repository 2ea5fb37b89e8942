#include "DialogAnswers.h"

#include "DialogLook.h"
#include "EffectTiles.h"
#include "Messages.h"
#include "ScreenPainter.h"
#include "WindowDrawing.h"

#include <QFontMetrics>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace dialogs {

namespace {

constexpr int kAnswerTextPixels = 12;  // the dialogs' words, as WindowDrawing sets them
constexpr int kBarSide = 16;           // a long page's bar: its width, and each arrow's height
constexpr int kScrollLine = 20;        // how far an arrow of the bar or of the keyboard moves the page
constexpr int kLinesPerNotch = 3;      // the wheel moves three lines a notch, as the system's does
constexpr int kDroppedRow = 18;        // a dropped-down list's rows
constexpr int kDroppedRowsShown = 8;   // how many of them it shows at once, a scroll bar beside them for more

QRect rectOf(const CRect& r)
{
    return QRect(r.left, r.top, r.Width(), r.Height());
}

QPoint pointOf(CPoint p)
{
    return QPoint(p.x, p.y);
}

bool greyed(const SceneStatement& shown)
{
    return shown.option("ink") == "grey";
}

// The page shown, where it is longer than its room; null otherwise.
const DialogPage* longPage(const DialogState& state)
{
    if (!state.definition || state.page < 0)
        return nullptr;
    const DialogPage& page = state.definition->pages[std::size_t(state.page)];
    return page.scrollRoom() > 0 ? &page : nullptr;
}

bool scrollTo(DialogState& state, int down)
{
    const DialogPage* page = longPage(state);
    if (!page)
        return false;
    down = std::clamp(down, 0, page->scrollRoom());
    if (down == state.downOfPage())
        return false;
    state.down[state.page] = down;
    return true;
}

int pageStep(const DialogPage& page)
{
    return std::max(kScrollLine, page.area.Height() - kScrollLine);
}

// A press on the long page's bar: its arrows move a line, its track on either side of the thumb a page.
bool pressBar(DialogState& state, const QRect& bar, const QPoint& at)
{
    const DialogPage* page = longPage(state);
    if (!page)
        return false;
    const int down = state.downOfPage();
    if (at.y() < bar.top() + kBarSide)
        return scrollTo(state, down - kScrollLine);
    if (at.y() > bar.bottom() - kBarSide)
        return scrollTo(state, down + kScrollLine);
    // The thumb as the bar draws it (WindowDrawing's drawScrollBar): its length a third of the track.
    const int track = std::max(0, bar.height() - 2 * kBarSide);
    const int thumbLength = std::max(kBarSide, track / 3);
    const int travel = std::max(0, track - thumbLength);
    const int thumbTop = bar.top() + kBarSide + travel * (down * 100 / page->scrollRoom()) / 100;
    if (at.y() < thumbTop)
        return scrollTo(state, down - pageStep(*page));
    if (at.y() >= thumbTop + thumbLength)
        return scrollTo(state, down + pageStep(*page));
    return false;
}

// A radio button chosen lets go of the others of its choice on its page.
void choose(DialogState& state, DefinedStatement& chosen)
{
    for (DefinedStatement& other : state.statements)
        if (other.statement.kind == "radio" && &other != &chosen && other.page == chosen.page &&
            other.statement.option("choice") == chosen.statement.option("choice"))
            other.statement.options.erase("on");
    chosen.statement.options["on"] = "1";
}

// Entry `k` (from 0) of a list or a row of tabs taken: the page it names where it shows pages, else its selection.
DialogAnswer take(DialogState& state, DefinedStatement& defined, std::size_t k)
{
    if (k >= defined.statement.words.size())
        return DialogAnswer::None;
    if (defined.statement.flag("pages")) {
        const int page = state.definition->pageIndex(defined.statement.words[k]);
        if (page < 0 || page == state.page)
            return DialogAnswer::None;
        state.page = page;
        return DialogAnswer::Changed;
    }
    const std::string entry = std::to_string(k + 1);
    if (defined.statement.option("sel") == entry)
        return DialogAnswer::None;
    defined.statement.options["sel"] = entry;
    return DialogAnswer::Changed;
}

// The box gives the learner's typing a place: it takes the keyboard (a change of the screen where another had
// it, which answerPress tells).
DialogAnswer takeKeyboard(const DefinedStatement& defined, DialogHeld* held)
{
    if (held)
        held->typing = defined.name;
    return DialogAnswer::None;
}

// A press on a box: a number's spin arrows step it, a drop-down box's arrow or face drops its list down, a box
// that takes words (a number's too, left of its arrows, and one typed into or chosen from left of its arrow)
// takes the keyboard.
std::optional<DialogAnswer> pressField(const SceneStatement& shown, DefinedStatement& defined, const QPoint& at, DialogHeld* held)
{
    const QRect box = rectOf(*shown.rect);
    if (!box.contains(at))
        return std::nullopt;
    // A preview's box shows what the dialog's choices make; it takes no words.
    if (greyed(shown) || shown.option("type") == "preview")
        return DialogAnswer::None;
    if (shown.flag("spin")) {
        const QRect arrows = platform::look::dropArrowPlace(platform::look::boxFace(box));
        if (!arrows.contains(at))
            return takeKeyboard(defined, held);
        const std::string words = steppedNumber(shown.words.empty() ? std::string() : shown.words.front(), at.y() < arrows.top() + arrows.height() / 2);
        if (!shown.words.empty() && words == shown.words.front())
            return DialogAnswer::None;
        defined.statement.words = {words};
        return DialogAnswer::Changed;
    }
    if (shown.flag("drop") && !(shown.flag("editable") && !platform::look::dropArrowPlace(platform::look::boxFace(box, true)).contains(at))) {
        if (!held)
            return DialogAnswer::None;
        held->dropped = defined.name;
        return DialogAnswer::Changed;
    }
    return takeKeyboard(defined, held);
}

// The mark of a box to tick or radio button the page shows, and where a press works it.
ShownMark markOf(const SceneStatement& shown)
{
    const int side = shown.number("mark", 13);
    const QRect mark(pointOf(*shown.point), QSize(side, side));
    const QString wording = shown.words.empty() ? QString() : QString::fromStdString(shown.words.front());
    const QRect words = captionPlace(mark, wording, true);
    const QRect row = mark.united(words);
    return {mark, mark.adjusted(-2, -2, 2, 2).united(words), QRect(row.left(), mark.top(), row.width(), mark.height()),
            greyed(shown)};
}

// What a shown control does with a press at `at`; nullopt where the press is not on it.
std::optional<DialogAnswer> pressControl(DialogState& state, const SceneStatement& shown, DefinedStatement& defined,
                                         const QPoint& at, DialogHeld* held)
{
    const std::string& kind = shown.kind;
    if ((kind == "check" || kind == "radio") && shown.point) {
        if (!markOf(shown).pressed.contains(at))
            return std::nullopt;
        if (greyed(shown))
            return DialogAnswer::None;
        if (kind == "radio") {
            if (defined.statement.flag("on"))
                return DialogAnswer::None;
            choose(state, defined);
        } else if (defined.statement.flag("on")) {
            defined.statement.options.erase("on");
        } else {
            defined.statement.options["on"] = "1";
        }
        return DialogAnswer::Changed;
    }
    if (kind == "list" && shown.rect) {
        const QRect r = rectOf(*shown.rect);
        if (!r.contains(at))
            return std::nullopt;
        const int row = std::max(1, shown.number("row", 18));
        if (greyed(shown))
            return DialogAnswer::None;
        if (held)
            held->list = defined.name;
        if (at.y() < r.top() + 2)
            return DialogAnswer::None;
        const int above = int(shown.words.size() - listAsScrolled(shown).words.size());
        return take(state, defined, std::size_t((at.y() - r.top() - 2) / row + above));
    }
    if (kind == "field" && shown.rect && !shown.flag("swatch") && !shown.flag("spectrum"))
        return pressField(shown, defined, at, held);
    if (kind == "gallery" && shown.rect) {
        const QRect r = rectOf(*shown.rect);
        if (!r.contains(at))
            return std::nullopt;
        if (greyed(shown))
            return DialogAnswer::None;
        // A cell takes the press in its whole room, the gaps between cells included; the part of a scrolled
        // page's gallery out of sight takes none.
        const int cellW = std::max(1, shown.number("w", 76)), cellH = std::max(1, shown.number("h", 64));
        const std::vector<QRect> cells = galleryCellPlaces(shown);
        for (std::size_t k = 0; k < cells.size(); ++k)
            if (QRect(cells[k].topLeft(), QSize(cellW, cellH)).contains(at))
                return take(state, defined, k);
        return DialogAnswer::None;
    }
    if (kind == "tabs" && shown.point) {
        const std::vector<QRect> tabs = tabPlaces(shown);
        for (std::size_t k = 0; k < tabs.size(); ++k)
            if (tabs[k].contains(at))
                return take(state, defined, k);
        return std::nullopt;
    }
    if (kind == "button" && shown.rect) {
        if (!rectOf(*shown.rect).contains(at))
            return std::nullopt;
        const std::string words = shown.words.empty() ? std::string() : shown.words.front();
        if (greyed(shown))
            return DialogAnswer::None;
        // A place of the column that shows a page (a hyperlink's 链接到) shows it.
        if (const int page = state.definition->pageIndex(words); page >= 0) {
            if (page == state.page)
                return DialogAnswer::None;
            state.page = page;
            return DialogAnswer::Changed;
        }
        return words.starts_with("取消") || words.starts_with("关闭") ? DialogAnswer::Closed : DialogAnswer::None;
    }
    if (shown.rect && rectOf(*shown.rect).contains(at))
        return DialogAnswer::None;  // a control that does not answer yet stands there: nothing beneath it answers
    return std::nullopt;
}

// The wheel over a list with more entries than its box shows moves them three a notch, as the system's list
// does; nullopt where the wheel is over no list.
std::optional<bool> wheelOnList(DialogState& state, const QPoint& at, int notches)
{
    std::vector<std::string> faults;
    std::vector<int> sources;
    const std::vector<SceneStatement> shown = shownStatements(state, faults, &sources);
    for (std::size_t k = shown.size(); k-- > 0;) {
        if (sources[k] < 0 || shown[k].kind != "list" || !shown[k].rect || !rectOf(*shown[k].rect).contains(at))
            continue;
        const int fits = int(listEntryPlaces(shown[k]).size());
        const int count = int(shown[k].words.size());
        // A list its box holds whole has nothing to scroll: the wheel goes on to the page it stands on.
        if (fits >= count)
            return std::nullopt;
        if (greyed(shown[k]) || notches == 0)
            return false;
        SceneStatement& list = state.statements[std::size_t(sources[k])].statement;
        const int from = std::clamp(list.number("from", 1) + notches * kLinesPerNotch, 1, count - fits + 1);
        if (from == list.number("from", 1))
            return false;
        list.options["from"] = std::to_string(from);
        return true;
    }
    return std::nullopt;
}

QRect windowOf(const DialogState& state)
{
    return QRect(pointOf(state.corner), QSize(state.definition->size.cx, state.definition->size.cy));
}

// The control of kind `kind` of the page shown (or of every page) that a question calls `name`: a place of the
// 链接到 column and the box of its page may share their words.
DefinedStatement* shownControl(DialogState& state, const std::string& name, const std::string& kind)
{
    for (DefinedStatement& defined : state.statements)
        if (defined.name == name && defined.statement.kind == kind && (defined.page < 0 || defined.page == state.page))
            return &defined;
    return nullptr;
}

// A press at `at` while a box has its list down: an entry pressed is what the box then holds.
void chooseDropped(DialogState& state, const DialogHeld& held, const QPoint& at)
{
    const std::optional<SceneStatement> list = droppedList(state, held.dropped, held.droppedFrom);
    DefinedStatement* box = shownControl(state, held.dropped, "field");
    if (!list || !box)
        return;
    for (const DroppedChoice& choice : droppedChoices(*list))
        if (choice.place.contains(at))
            box->statement.words = {boxWordsOf(choice.words)};
}

// The dropped-down list shown from entry `from` on, as far as it scrolls.
bool scrollDropped(const DialogState& state, DialogHeld& held, int from)
{
    const std::optional<SceneStatement> list = droppedList(state, held.dropped, held.droppedFrom);
    if (!list || !list->flag("bar"))
        return false;
    const int last = int(list->words.size()) - kDroppedRowsShown + 1;
    from = std::clamp(from, 1, std::max(1, last));
    if (from == list->number("from", 1))
        return false;
    held.droppedFrom = from;
    return true;
}

// A box of pictures' choices dropped under it as a gallery of tiles, so many to a row as its kind lays them, the
// one it holds (`held`, from 1; 0 for none) framed.
SceneStatement droppedGallery(const CRect& box, const std::string& kind, const std::vector<std::string>& entries, int held)
{
    const QSize cell = tileCell(kind);
    const int perRow = tilesPerRow(kind);
    const int rows = (int(entries.size()) + perRow - 1) / perRow;
    SceneStatement gallery;
    gallery.kind = gallery.name = "gallery";
    gallery.words = entries;
    gallery.rect = CRect(box.left, box.bottom, box.left + perRow * cell.width() + 4, box.bottom + rows * cell.height() + 4);
    gallery.options["type"] = kind;
    gallery.options["w"] = std::to_string(cell.width());
    gallery.options["h"] = std::to_string(cell.height());
    if (held > 0)
        gallery.options["sel"] = std::to_string(held);
    return gallery;
}

}  // namespace

std::vector<DroppedChoice> droppedChoices(const SceneStatement& dropped)
{
    std::vector<DroppedChoice> choices;
    if (dropped.kind == "gallery") {
        const std::vector<QRect> cells = galleryCellPlaces(dropped);
        for (std::size_t k = 0; k < cells.size(); ++k)
            choices.push_back({cells[k], dropped.words[k]});
        return choices;
    }
    const SceneStatement shown = listAsScrolled(dropped);
    const std::vector<QRect> entries = listEntryPlaces(shown);
    for (std::size_t k = 0; k < entries.size(); ++k)
        choices.push_back({entries[k], shown.words[k]});
    return choices;
}

DialogAnswer answerPress(DialogState& state, CPoint point, DialogHeld* held)
{
    if (!state.definition)
        return DialogAnswer::None;
    const QPoint at = pointOf(point);
    // A list dropped down closes at any press, as the program's does, the press going no further; a press on
    // one of its entries chooses it first. The list may hang below the window.
    if (held && !held->dropped.empty()) {
        if (pressDroppedBar(state, *held, point))
            return DialogAnswer::Changed;
        chooseDropped(state, *held, at);
        *held = {{}, held->typing, held->list};
        return DialogAnswer::Changed;
    }
    const QRect window = windowOf(state);
    if (!window.contains(at))
        return DialogAnswer::None;
    if (closeButtonPlace(window).contains(at))
        return DialogAnswer::Closed;
    // The keyboard leaves its box at a press anywhere else; the caret's going is a change of the screen.
    // So does a list's: its dotted frame goes, or comes to the list pressed.
    const std::string hadKeyboard = held ? std::exchange(held->typing, std::string()) : std::string();
    const std::string listHadKeyboard = held ? std::exchange(held->list, std::string()) : std::string();
    const auto answered = [&](DialogAnswer answer) {
        const bool keyboardMoved = held && (held->typing != hadKeyboard || held->list != listHadKeyboard);
        return answer == DialogAnswer::None && keyboardMoved ? DialogAnswer::Changed : answer;
    };
    std::vector<std::string> faults;
    std::vector<int> sources;
    const std::vector<SceneStatement> shown = shownStatements(state, faults, &sources);
    // The last drawn stands on top.
    for (std::size_t k = shown.size(); k-- > 0;) {
        if (sources[k] < 0) {
            if (shown[k].rect && rectOf(*shown[k].rect).contains(at))
                return answered(pressBar(state, rectOf(*shown[k].rect), at) ? DialogAnswer::Changed : DialogAnswer::None);
            continue;
        }
        if (const std::optional<DialogAnswer> answer = pressControl(state, shown[k], state.statements[std::size_t(sources[k])], at, held))
            return answered(*answer);
    }
    return answered(DialogAnswer::None);
}

std::vector<ShownMark> marksShown(const DialogState& state)
{
    std::vector<ShownMark> marks;
    if (!state.definition)
        return marks;
    std::vector<std::string> faults;
    for (const SceneStatement& shown : shownStatements(state, faults))
        if ((shown.kind == "check" || shown.kind == "radio") && shown.point)
            marks.push_back(markOf(shown));
    return marks;
}

std::optional<SceneStatement> droppedList(const DialogState& state, const std::string& dropped, int from)
{
    if (dropped.empty())
        return std::nullopt;
    std::vector<std::string> faults;
    std::vector<int> sources;
    const std::vector<SceneStatement> shown = shownStatements(state, faults, &sources);
    for (std::size_t k = 0; k < shown.size(); ++k) {
        const SceneStatement& box = shown[k];
        if (sources[k] < 0 || box.kind != "field" || !box.rect || definedName(box) != dropped)
            continue;
        const std::string holds = box.words.empty() ? std::string() : box.words.front();
        const std::vector<std::string> entries = dropEntries(state, state.statements[std::size_t(sources[k])]);
        const int held = heldEntry(entries, holds);
        if (const std::string kind = box.option("tiles"); isTileKind(kind))
            return droppedGallery(*box.rect, kind, entries, held);
        SceneStatement list;
        list.kind = list.name = "list";
        list.words = entries;
        const int count = int(list.words.size());
        const int rows = std::min(count, kDroppedRowsShown);
        const bool scrolls = count > rows;
        // As wide as the box, or as its widest entry needs, beside the bar where it has one.
        const QFontMetrics metrics(platform::look::dialogFont());
        int widest = 0;
        for (const std::string& entry : list.words)
            widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(entry)));
        const int width = std::max(box.rect->Width(), widest + 12 + (scrolls ? kBarSide : 0));
        // It hangs from the box's face, as a live box's list does.
        const int top = platform::look::boxFace(rectOf(*box.rect), true).bottom() + 1;
        list.rect = CRect(box.rect->left, top, box.rect->left + width, top + 4 + kDroppedRow * rows);
        list.options["row"] = std::to_string(kDroppedRow);
        if (held > 0)
            list.options["sel"] = std::to_string(held);
        if (scrolls) {
            const int opening = held > rows ? held - rows + 1 : 1;
            list.options["from"] = std::to_string(std::clamp(from > 0 ? from : opening, 1, count - rows + 1));
            list.options["bar"] = "1";
        }
        return list;
    }
    return std::nullopt;
}

std::optional<SceneStatement> droppedBar(const SceneStatement& list)
{
    if (!list.flag("bar") || !list.rect)
        return std::nullopt;
    SceneStatement bar;
    bar.kind = bar.name = "scroll";
    bar.rect = CRect(list.rect->right - 1 - kBarSide, list.rect->top + 1, list.rect->right - 1, list.rect->bottom - 1);
    const int room = std::max(1, int(list.words.size()) - kDroppedRowsShown);
    bar.options["at"] = std::to_string((list.number("from", 1) - 1) * 100 / room);
    return bar;
}

bool pressDroppedBar(const DialogState& state, DialogHeld& held, CPoint point)
{
    const std::optional<SceneStatement> list = droppedList(state, held.dropped, held.droppedFrom);
    const std::optional<SceneStatement> bar = list ? droppedBar(*list) : std::nullopt;
    if (!bar || !rectOf(*bar->rect).contains(pointOf(point)))
        return false;
    const int from = list->number("from", 1);
    const int step = point.y < bar->rect->top + bar->rect->Height() / 2 ? -(kDroppedRowsShown - 1) : kDroppedRowsShown - 1;
    held.droppedFrom = from;
    scrollDropped(state, held, from + step);
    return true;
}

bool wheelDropped(const DialogState& state, DialogHeld& held, int notches)
{
    const std::optional<SceneStatement> list = droppedList(state, held.dropped, held.droppedFrom);
    return list && scrollDropped(state, held, list->number("from", 1) + notches * kLinesPerNotch);
}

bool answerWheel(DialogState& state, CPoint point, int notches)
{
    if (const std::optional<bool> scrolled = wheelOnList(state, pointOf(point), notches))
        return *scrolled;
    const DialogPage* page = longPage(state);
    if (!page || notches == 0)
        return false;
    CRect room = page->area;
    room.OffsetRect(state.corner.x, state.corner.y);
    if (!room.PtInRect(point))
        return false;
    return scrollTo(state, state.downOfPage() + notches * kLinesPerNotch * kScrollLine);
}

bool answerKey(DialogState& state, unsigned virtualKey)
{
    const DialogPage* page = longPage(state);
    if (!page)
        return false;
    const int down = state.downOfPage();
    switch (virtualKey) {
    case VK_NEXT: return scrollTo(state, down + pageStep(*page));
    case VK_PRIOR: return scrollTo(state, down - pageStep(*page));
    case VK_DOWN: return scrollTo(state, down + kScrollLine);
    case VK_UP: return scrollTo(state, down - kScrollLine);
    case VK_HOME: return scrollTo(state, 0);
    case VK_END: return scrollTo(state, page->scrollRoom());
    default: return false;
    }
}

bool followBar(DialogState& state, const CRect& bar, int position, int maximum)
{
    const DialogPage* page = longPage(state);
    if (!page || maximum <= 0)
        return false;
    const CRect own(page->area.right - kBarSide + state.corner.x, page->area.top + state.corner.y,
                    page->area.right + state.corner.x, page->area.bottom + state.corner.y);
    if (std::abs(bar.left - own.left) > kSamePlaceReach || std::abs(bar.top - own.top) > kSamePlaceReach)
        return false;
    return scrollTo(state, std::clamp(position, 0, maximum) * page->scrollRoom() / maximum);
}

std::string steppedNumber(const std::string& words, bool up)
{
    // An empty box counts from 0, as the arrows of an empty number box do.
    std::size_t end = 0;
    double value = 0;
    try {
        if (!words.empty())
            value = std::stod(words, &end);
    } catch (const std::exception&) {
        return words;
    }
    const double whole = std::floor(value);
    const double next = whole == value ? value + (up ? 1 : -1) : (up ? whole + 1 : whole);
    const double kept = std::max(0.0, next);
    return std::to_string(static_cast<long long>(kept)) + words.substr(end);
}

bool answerListKey(DialogState& state, const std::string& list, unsigned virtualKey)
{
    DefinedStatement* defined = list.empty() ? nullptr : shownControl(state, list, "list");
    if (!defined || !defined->statement.rect || greyed(defined->statement))
        return false;
    SceneStatement& shown = defined->statement;
    const int count = int(shown.words.size());
    const int fits = std::max(1, int(listEntryPlaces(shown).size()));
    if (count == 0)
        return false;
    int now = shown.number("sel", 0);
    if (shown.flag("pages") && state.page >= 0) {
        const auto page = std::find(shown.words.begin(), shown.words.end(), state.definition->pages[std::size_t(state.page)].name);
        now = page == shown.words.end() ? 0 : int(page - shown.words.begin()) + 1;
    }
    int wanted = now;
    switch (virtualKey) {
    case VK_UP: wanted = now - 1; break;
    case VK_DOWN: wanted = now + 1; break;
    case VK_HOME: wanted = 1; break;
    case VK_END: wanted = count; break;
    case VK_PRIOR: wanted = now - (fits - 1); break;
    case VK_NEXT: wanted = now + (fits - 1); break;
    default: return false;
    }
    wanted = std::clamp(wanted, 1, count);
    // The entry chosen shows: the list scrolls as little as brings it into its box.
    const int from = shown.number("from", 1);
    const int shownFrom = std::clamp(wanted < from ? wanted : wanted > from + fits - 1 ? wanted - fits + 1 : from, 1, std::max(1, count - fits + 1));
    const bool scrolled = shownFrom != from;
    if (scrolled)
        shown.options["from"] = std::to_string(shownFrom);
    return take(state, *defined, std::size_t(wanted - 1)) == DialogAnswer::Changed || scrolled;
}

bool answerCharacter(DialogState& state, const std::string& typing, char32_t character)
{
    DefinedStatement* box = typing.empty() ? nullptr : shownControl(state, typing, "field");
    if (!box || !box->statement.rect || greyed(box->statement))
        return false;
    std::u32string words = QString::fromStdString(box->statement.words.empty() ? std::string() : box->statement.words.front()).toStdU32String();
    if (character == U'\b') {
        if (words.empty())
            return false;
        words.pop_back();
    } else if (character < 0x20 || character == 0x7f) {
        return false;
    } else {
        words.push_back(character);
        // Words the box has no room left for stay out, as an edit as wide as its words allow stops taking them.
        const QRect place = platform::look::editPlace(rectOf(*box->statement.rect), box->statement.flag("drop") || box->statement.flag("spin"));
        const int width = QFontMetrics(platform::look::dialogFont()).horizontalAdvance(QString::fromStdU32String(words));
        if (width + 2 * platform::look::kEditMargin > place.width())
            return false;
    }
    box->statement.words = {QString::fromStdU32String(words).toStdString()};
    return true;
}

DialogState withKeyboard(DialogState state, const DialogHeld& held)
{
    if (DefinedStatement* box = held.typing.empty() ? nullptr : shownControl(state, held.typing, "field"))
        box->statement.options["caret"] = "1";
    // The list's chosen entry (a list of pages: the page shown) wears the dotted frame of the keyboard.
    if (DefinedStatement* list = held.list.empty() ? nullptr : shownControl(state, held.list, "list")) {
        SceneStatement& shown = list->statement;
        int chosen = shown.number("sel", 0);
        if (shown.flag("pages") && state.page >= 0) {
            const auto page = std::find(shown.words.begin(), shown.words.end(), state.definition->pages[std::size_t(state.page)].name);
            chosen = page == shown.words.end() ? 0 : int(page - shown.words.begin()) + 1;
        }
        if (chosen > 0)
            shown.options["focus"] = std::to_string(chosen);
    }
    if (DefinedStatement* button = held.pressed.empty() ? nullptr : shownControl(state, held.pressed, "button"))
        button->statement.options["pressed"] = "1";
    return state;
}

}  // namespace dialogs
