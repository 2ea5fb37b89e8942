#include "LivePane.h"

#include "DrawnThings.h"
#include "PaneRows.h"
#include "PictureScale.h"
#include "PaintRoom.h"
#include "ScreenPainter.h"
#include "WindowDrawing.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace dialogs {

namespace {

constexpr int kEyeWidth = 20;  // the eye at a row's end, as drawPaneEntry draws it
constexpr int kMenuRow = 20;   // the pane menu's rows
constexpr int kMenuWidth = 96;

bool paneGreyed(const SceneStatement& shown)
{
    return shown.option("ink") == "grey";
}

std::vector<std::string> eyesOf(const SceneStatement& rows)
{
    return rows.option("eyes").empty() ? std::vector<std::string> {} : splitAt(rows.option("eyes"), ',');
}

void setEyes(SceneStatement& rows, const std::vector<std::string>& eyes)
{
    std::string joined;
    for (const std::string& eye : eyes)
        joined += (joined.empty() ? "" : ",") + eye;
    rows.options["eyes"] = joined;
}

// The selected row moved `by` places, its eye with it, the selection following it.
bool moveSelectedRow(SceneStatement& rows, int by)
{
    const int count = int(rows.words.size()), selected = rows.number("sel", 0);
    const int to = selected - 1 + by;
    if (selected < 1 || selected > count || to < 0 || to >= count)
        return false;
    std::swap(rows.words[std::size_t(selected - 1)], rows.words[std::size_t(to)]);
    if (std::vector<std::string> eyes = eyesOf(rows); std::max(selected - 1, to) < int(eyes.size())) {
        std::swap(eyes[std::size_t(selected - 1)], eyes[std::size_t(to)]);
        setEyes(rows, eyes);
    }
    rows.options["sel"] = std::to_string(to + 1);
    return true;
}

// The pane's list: the first of the page shown.
SceneStatement* paneRows(DialogState& state)
{
    for (DefinedStatement& defined : state.statements)
        if (defined.statement.kind == "rows" && (defined.page < 0 || defined.page == state.page))
            return &defined.statement;
    return nullptr;
}

// What a button of the pane does to its list, by its words; nullopt for a button that leaves the list be.
std::optional<DialogAnswer> pressPaneButton(DialogState& state, const std::string& words)
{
    SceneStatement* rows = paneRows(state);
    if (!rows)
        return std::nullopt;
    const auto changed = [](bool change) { return change ? DialogAnswer::Changed : DialogAnswer::None; };
    if (words == "↑" || words == "↓")
        return changed(moveSelectedRow(*rows, words == "↑" ? -1 : 1));
    // Every eye opened or shut; the objects they stand for stay as the frame's picture shows them.
    if (words.starts_with("全部显示") || words.starts_with("全部隐藏")) {
        std::vector<std::string> eyes = eyesOf(*rows);
        const std::vector<std::string> before = eyes;
        std::fill(eyes.begin(), eyes.end(), words.starts_with("全部显示") ? "on" : "off");
        setEyes(*rows, eyes);
        return changed(eyes != before);
    }
    if (words == "全部清空") {
        const bool change = !rows->words.empty();
        rows->words.clear();
        rows->options.erase("sel");
        rows->options.erase("eyes");
        return changed(change);
    }
    return std::nullopt;
}

// A press on the list `shown` (as drawn) of the definition's `rows`: a row is selected; its eye opens or shuts.
DialogAnswer pressRows(const SceneStatement& shown, SceneStatement& rows, const QPoint& at)
{
    int k = 0;
    for (const SceneStatement& entry : rowsShown(shown)) {
        if (entry.kind != "entry")
            continue;
        const QRect r = qrectOf(*entry.rect);
        const int row = k++;
        if (!r.contains(at))
            continue;
        if (std::vector<std::string> eyes = eyesOf(rows); row < int(eyes.size()) && at.x() > r.right() - kEyeWidth) {
            eyes[std::size_t(row)] = eyes[std::size_t(row)] == "on" ? "off" : "on";
            setEyes(rows, eyes);
            return DialogAnswer::Changed;
        }
        if (rows.number("sel", 0) == row + 1)
            return DialogAnswer::None;
        rows.options["sel"] = std::to_string(row + 1);
        return DialogAnswer::Changed;
    }
    return DialogAnswer::None;
}

// A link of the pane (its words in blue), pressed: it takes the colour of a link visited.
std::optional<DialogAnswer> pressLink(const SceneStatement& shown, SceneStatement& link, const QPoint& at)
{
    if (!shown.point || shown.words.empty() || !linkPlace(shown).contains(at))
        return std::nullopt;
    link.options["ink"] = "visited";
    return DialogAnswer::Changed;
}

// The pane's own answer to a press at `at` in its inside; nullopt where the press is on none of its own controls.
std::optional<DialogAnswer> pressPaneControl(DialogState& state, const QPoint& at, DialogHeld* held)
{
    std::vector<std::string> faults;
    std::vector<int> sources;
    const std::vector<SceneStatement> shown = shownStatements(state, faults, &sources);
    for (std::size_t k = shown.size(); k-- > 0;) {
        const SceneStatement& s = shown[k];
        if (sources[k] < 0)
            continue;
        if (s.kind == "text" && (s.option("ink") == "blue" || s.option("ink") == "visited")) {
            if (const std::optional<DialogAnswer> answer = pressLink(s, state.statements[std::size_t(sources[k])].statement, at))
                return answer;
            continue;
        }
        if (!s.rect || !qrectOf(*s.rect).contains(at))
            continue;
        if (s.kind == "rows")
            return paneGreyed(s) ? DialogAnswer::None : pressRows(s, state.statements[std::size_t(sources[k])].statement, at);
        if (s.kind != "button" || paneGreyed(s) || s.words.empty())
            return std::nullopt;
        if (const std::optional<DialogAnswer> answer = pressPaneButton(state, s.words.front()))
            return answer;
        // What the button does lies outside the pane (the slide played, the clips searched, every item pasted):
        // the button goes down under the pointer, as the program's does.
        if (!held || s.flag("drop"))
            return std::nullopt;
        held->pressed = definedName(s);
        return DialogAnswer::Changed;
    }
    return std::nullopt;
}

}  // namespace

bool answerPaneRelease(DialogHeld& held)
{
    return !std::exchange(held.pressed, std::string()).empty();
}

QRect paneMenuButton(const DialogState& state)
{
    const int right = state.corner.x + state.definition->size.cx - 1;
    return QRect(right - 32 - 7, state.corner.y + 4, 14, 16);
}

QRect paneCloseButton(const DialogState& state)
{
    const int right = state.corner.x + state.definition->size.cx - 1;
    return QRect(right - 20, state.corner.y, 16, kPaneTitleBarHeight);
}

SceneStatement paneMenu(const DialogState& state)
{
    SceneStatement menu;
    menu.kind = menu.name = "list";
    menu.words = {"移动(M)", "大小(S)", "关闭(C)"};
    const int right = state.corner.x + state.definition->size.cx - 1;
    const int top = state.corner.y + kPaneTitleBarHeight;
    menu.rect = CRect(right - kMenuWidth, top, right, top + 4 + kMenuRow * int(menu.words.size()));
    menu.options["row"] = std::to_string(kMenuRow);
    return menu;
}

QRect paneInside(const DialogState& state)
{
    const CSize size = state.definition->size;
    return QRect(state.corner.x + 1, state.corner.y + kPaneTitleBarHeight, size.cx - 2, size.cy - kPaneTitleBarHeight - 1);
}

DialogAnswer answerPanePress(DialogState& state, CPoint point, DialogHeld* held)
{
    if (!state.definition)
        return DialogAnswer::None;
    const QPoint at(point.x, point.y);
    // A list dropped down answers as a dialog's: an entry pressed is chosen, any press closes it.
    if (held && !held->dropped.empty())
        return answerPress(state, point, held);
    // The pane's menu closes at any press; its 关闭 closes the pane.
    if (held && std::exchange(held->paneMenu, false)) {
        const std::vector<QRect> entries = listEntryPlaces(paneMenu(state));
        return entries.size() == 3 && entries[2].contains(at) ? DialogAnswer::Closed : DialogAnswer::Changed;
    }
    // A × pressed in vain stays lit until the next press.
    const bool crossWasLit = held && std::exchange(held->paneCross, false);
    if (paneCloseButton(state).contains(at))
        return DialogAnswer::Closed;
    if (paneMenuButton(state).contains(at)) {
        if (held)
            held->paneMenu = true;
        return held ? DialogAnswer::Changed : DialogAnswer::None;
    }
    if (crossWasLit) {
        (void)answerPanePress(state, point, held);
        return DialogAnswer::Changed;
    }
    if (!paneInside(state).contains(at)) {
        if (held && !held->typing.empty()) {
            held->typing.clear();
            return DialogAnswer::Changed;
        }
        return DialogAnswer::None;
    }
    if (const std::optional<DialogAnswer> own = pressPaneControl(state, at, held)) {
        const bool hadKeyboard = held && !std::exchange(held->typing, std::string()).empty();
        return hadKeyboard ? DialogAnswer::Changed : *own;
    }
    // Its boxes, boxes to tick and gallery answer as a dialog's; nothing of it closes it.
    const DialogAnswer answer = answerPress(state, point, held);
    return answer == DialogAnswer::Closed ? DialogAnswer::None : answer;
}

namespace {

// Room beside a dropped-down list for its frame's outer line at any scale.
constexpr int kListFrameRoom = 4;

// The part of the picture the window's drawing may change: its inside, and a dropped-down list hanging below it.
QRect changedPart(const QImage& picture, const QRect& inside, const std::optional<SceneStatement>& list)
{
    QRect part = inside;
    if (list && list->rect)
        part |= qrectOf(*list->rect).adjusted(-kListFrameRoom, -kListFrameRoom, kListFrameRoom, kListFrameRoom);
    return part & QRect(QPoint(0, 0), platform::logicalSize(picture));
}

}  // namespace

DrawnOverPicture insideOverPicture(const QImage& picture, const DialogState& state, const QRect& inside, const QColor& face,
                                   const DialogArt& art, const std::vector<QRect>& kept, const DialogHeld& held,
                                   const std::function<void(ScreenPainter&)>& draw)
{
    const std::optional<SceneStatement> list = droppedList(state, held.dropped, held.droppedFrom);
    const QRect part = changedPart(picture, inside, list);
    // Drawn in the room kept for pieces: no copy of the picture, no fresh pages to fault in on a first display.
    DrawnOverPicture drawn {paintRoom().lend(platform::pixelRect(picture, part).size(), picture.format()), part.topLeft()};
    drawn.piece.setDevicePixelRatio(picture.devicePixelRatio());
    {
        ScreenPainter screen(drawn.piece, part.topLeft());
        QPainter& painter = screen.painter();
        // The inside is filled whole below; only a list hanging out of it shows the picture around it.
        if (part != inside)
            painter.drawImage(part, picture, platform::pixelRect(picture, part));
        painter.setClipRect(inside);
        painter.fillRect(inside, face);
        draw(screen);
        for (const QRect& place : kept)
            painter.drawImage(place, picture, platform::pixelRect(picture, place));
        // A dropped-down list hangs below the window where its entries need the room.
        if (list) {
            painter.setClipping(false);
            std::vector<SceneStatement> drawn {*list};
            if (const std::optional<SceneStatement> bar = droppedBar(*list))
                drawn.push_back(*bar);
            drawWindowItems(screen, art, drawn, {});
        }
    }
    return drawn;
}

namespace {

// The pane's inside drawn over the picture, its title bar as the picture holds it.
DrawnOverPicture paneInsideOverPicture(const QImage& picture, const DialogState& state, const DialogArt& art,
                                       const std::vector<QRect>& kept, const DialogHeld& held, const ClassLaid& laid)
{
    return insideOverPicture(picture, state, paneInside(state), kPaneFace, art, kept, held, [&](ScreenPainter& screen) {
        const ClipDrawing clip = [&art](ScreenPainter& on, const QRect& inner, const std::string& kind, const std::string& name) {
            art.organizerClip(on, inner, kind, name);
        };
        // The list first, the rest over it, as the course build draws the pane.
        std::vector<std::string> faults;
        std::vector<SceneStatement> items;
        for (SceneStatement& s : shownStatements(withKeyboard(state, held), faults)) {
            if (s.kind != "rows") {
                items.push_back(std::move(s));
                continue;
            }
            for (const SceneStatement& row : rowsShown(s)) {
                if (row.kind == "listbox")
                    drawPaneListBox(screen, qrectOf(*row.rect));
                else
                    drawPaneEntry(screen, row, clip);
            }
        }
        drawWindowItems(screen, art, items, {}, laid);
    });
}

}  // namespace

DrawnOverPicture paneOverPicture(const QImage& picture, const DialogState& state, const DialogArt& art,
                                 const std::vector<QRect>& kept, const DialogHeld& held, const ClassLaid& laid)
{
    DrawnOverPicture drawn = paneInsideOverPicture(picture, state, art, kept, held, laid);
    if (!held.paneMenu && !held.paneCross)
        return drawn;
    // The lit × and the dropped menu stand outside the pane's inside: the part drawn grows to hold them.
    const QRect inside(drawn.at, drawn.piece.deviceIndependentSize().toSize());
    QRect part = inside;
    if (held.paneCross)
        part |= paneCloseButton(state);
    if (held.paneMenu)
        part |= qrectOf(*paneMenu(state).rect).adjusted(0, 0, 1, 1);
    DrawnOverPicture grown {picture.copy(platform::pixelRect(picture, part)), part.topLeft()};
    grown.piece.setDevicePixelRatio(picture.devicePixelRatio());
    {
        ScreenPainter screen(grown.piece, part.topLeft());
        screen.painter().drawImage(QRectF(inside), drawn.piece);
        if (held.paneCross) {
            // The × lit as the program lights a title bar's button under the pointer.
            const QRect cross = paneCloseButton(state).adjusted(0, 3, 0, -3);
            screen.painter().fillRect(cross, QColor(255, 226, 140));
            screen.painter().setPen(QColor(200, 150, 60));
            screen.painter().drawRect(cross.adjusted(0, 0, -1, -1));
            screen.text(cross, QString::fromUtf8("×"), 14, Qt::AlignCenter);
        }
        if (held.paneMenu)
            drawWindowItems(screen, art, {paneMenu(state)}, {});
    }
    return grown;
}

}  // namespace dialogs
