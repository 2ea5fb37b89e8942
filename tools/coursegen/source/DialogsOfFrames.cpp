#include "DialogsOfFrames.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace coursegen {

namespace {

using dialogs::DialogState;
using dialogs::definedName;
using dialogs::freshState;
using dialogs::rowsShown;
using dialogs::setState;
using dialogs::shownStatements;

// What the same window showed on the frame before that shows it and no longer shows: its page turned
// ("page" over the new page's area), and each thing gone elsewhere ("remove KIND X,Y").
std::vector<SceneStatement> goneSince(const DialogState& before, const std::vector<SceneStatement>& shownBefore,
                                      const DialogState& now, const std::vector<SceneStatement>& shownNow)
{
    std::vector<SceneStatement> gone;
    std::optional<CRect> turned;
    // A page scrolled shows another face in its room, as a page turned does.
    if ((now.page != before.page || now.downOfPage() != before.downOfPage()) && now.page >= 0) {
        CRect area = now.definition->pages[std::size_t(now.page)].area;
        area.OffsetRect(now.corner.x, now.corner.y);
        turned = area;
        SceneStatement page;
        page.kind = page.name = "page";
        page.rect = area;
        gone.push_back(page);
    }
    for (const SceneStatement& s : shownBefore) {
        const CPoint corner = s.place().TopLeft();
        const bool still = std::any_of(shownNow.begin(), shownNow.end(), [&](const SceneStatement& n) {
            return n.kind == s.kind && n.place().TopLeft() == corner;
        });
        if (still || (turned && turned->PtInRect(corner)))
            continue;
        SceneStatement remove;
        remove.kind = remove.name = "remove";
        remove.point = corner;
        remove.words = {s.kind};
        gone.push_back(remove);
    }
    return gone;
}

bool placedWindowStatement(const SceneStatement& s)
{
    return !isPlaceless(s) && (belongsToWindow(s.kind) || removesFromWindow(s));
}

bool overlapsDialog(const SceneStatement& s, const CRect& dialogBox)
{
    const CRect place = s.place();
    if (place.right == place.left && place.bottom == place.top)  // a point: a text's corner, a box to tick
        return place.left >= dialogBox.left && place.left < dialogBox.right && place.top >= dialogBox.top &&
               place.top < dialogBox.bottom;
    return place.left < dialogBox.right && dialogBox.left < place.right && place.top < dialogBox.bottom &&
           dialogBox.top < place.bottom;
}

bool showsProgramWindow(const SourceFrame& frame)
{
    return (frame.screen.empty() || frame.screen == "window") && !frame.desktop && !frame.sheet;
}

// The dialog window the frame lays over the program, if any: a defined dialog's from its definition.
std::optional<CRect> dialogWindowOf(const SourceFrame& frame, const DialogBook& book)
{
    if (!frame.window)
        return std::nullopt;
    if (frame.dialog.empty())
        return frame.window;
    const DialogDefinition* definition = book.find(frame.dialog);
    return definition ? std::optional<CRect>(CRect(frame.window->TopLeft(), definition->size)) : std::nullopt;
}

// The docked task pane of every frame: the one a frame names ("pane X,Y NAME") from its definition, in the
// state the frames so far set, on every frame after it that shows the program window, its controls under a
// dialog over it left out; what it showed on the frame before and shows no longer said gone.
class PanesOfFrames {
public:
    explicit PanesOfFrames(const DialogBook& book) : m_book(book) { }

    // Before the frame's dialog is drawn: the pane it names, and the state statements that are the pane's.
    void take(SourceFrame& frame, std::vector<std::string>& faults)
    {
        takeNamedPane(frame, faults);
        if (!m_pane)
            return;
        if (std::ranges::any_of(frame.scene, [](const SceneStatement& s) { return s.kind == "remove" && s.words.front() == "pane"; })) {
            closePane();
            return;
        }
        DialogState& pane = *m_pane;
        const DialogDefinition* dialog = frame.dialog.empty() ? nullptr : m_book.find(frame.dialog);
        // The state statements the pane holds and the frame's dialog does not.
        std::vector<SceneStatement> states;
        std::erase_if(frame.scene, [&](const SceneStatement& s) {
            if (!isPlaceless(s) || s.kind == "page" || !holds(*pane.definition, s) || (dialog && holds(*dialog, s)))
                return false;
            states.push_back(s);
            return true;
        });
        setState(pane, states, faults);
        m_stated.insert(m_stated.end(), states.begin(), states.end());
        if (!showsProgramWindow(frame))
            return;
        const CRect area(pane.corner, pane.definition->size);
        const std::optional<CRect> over = dialogWindowOf(frame, m_book);
        const auto covered = [&](const SceneStatement& s) { return over && over->PtInRect(s.place().TopLeft()); };
        const auto describes = [&](const SceneStatement& s) {
            return (placedWindowStatement(s) || s.kind == "entry" || s.kind == "listbox") && area.PtInRect(s.place().TopLeft()) && !covered(s);
        };
        // A dialog its frame still describes itself restates what the pane beside it shows: the pane's own
        // drawing takes the place of those lines.
        if (frame.window && frame.dialog.empty()) {
            std::erase_if(frame.scene, describes);
            return;
        }
        std::string described;
        for (const SceneStatement& s : frame.scene)
            if (describes(s))
                described += (described.empty() ? "" : ", ") + s.kind + " " + placeText(s.place());
        if (!described.empty())
            faults.push_back("the pane " + pane.definition->title + " is drawn from its definition (content/dialogs/" +
                             pane.definition->key + ".txt), but the frame describes controls of it itself (" + described +
                             "): set only their state");
    }

    // After the frame's dialog is drawn: the pane's statements (beneath: the dialog a child dialog's frame stands on).
    void putOn(SourceFrame& frame, const std::optional<CRect>& beneath, std::vector<std::string>& faults)
    {
        std::ranges::move(m_closed, std::back_inserter(frame.scene));
        m_closed.clear();
        if (!m_pane || !showsProgramWindow(frame))
            return;
        DialogState& pane = *m_pane;
        const CRect area(pane.corner, pane.definition->size);
        const std::optional<CRect> over = dialogWindowOf(frame, m_book);
        // A child dialog stands on the screen of the frame beneath it, where the dialog that opened it covers
        // the pane too.
        const auto covered = [&](const SceneStatement& s) {
            const CPoint corner = s.place().TopLeft();
            return (over && over->PtInRect(corner)) || (beneath && beneath->PtInRect(corner));
        };
        // What the pane holds now, a dialog over it or not: what went since the frame before is said gone, what
        // a dialog covers is hidden, not gone.
        std::vector<SceneStatement> held;
        for (SceneStatement& s : shownStatements(pane, faults)) {
            if (s.kind == "rows")
                std::ranges::move(rowsShown(s), std::back_inserter(held));
            else
                held.push_back(std::move(s));
        }
        std::vector<SceneStatement> shown;
        std::ranges::copy_if(held, std::back_inserter(shown), [&](const SceneStatement& s) { return !belongsToWindow(s.kind) || !covered(s); });
        std::vector<SceneStatement> statements;
        for (const SceneStatement& s : goneSince(m_lastState ? *m_lastState : pane, m_lastShown, pane, held))
            if (s.kind == "page" || belongsToWindow(s.words.front()))
                statements.push_back(s);
        for (const SceneStatement& s : m_lastShown)
            if (s.kind == "entry" && std::ranges::none_of(held, [&](const SceneStatement& n) { return n.name == s.name; })) {
                SceneStatement gone;
                gone.kind = gone.name = "remove";
                gone.words = {s.name};
                statements.push_back(gone);
            }
        // After the frame's own: a slide object it selects lets no row of the pane go.
        statements.insert(statements.end(), frame.scene.begin(), frame.scene.end());
        statements.push_back(m_paneStatement);
        statements.insert(statements.end(), shown.begin(), shown.end());
        frame.scene = std::move(statements);
        frame.pane = pane.definition->key;
        frame.paneArea = area;
        // Under a dialog the pane takes no use: the dialog has the program's attention.
        if (!frame.window)
            frame.livePane = dialogs::DialogOpening {pane.definition->key, pane.corner, false, m_stated};
        m_lastState = pane;
        m_lastShown = std::move(held);
    }

private:
    // "remove pane": the pane closed, with all it showed, said gone after the frame's dialog is drawn, so that
    // none of it reads as a control the frame writes into its dialog.
    void closePane()
    {
        for (const SceneStatement& s : m_lastShown) {
            SceneStatement gone;
            gone.kind = gone.name = "remove";
            if (belongsToWindow(s.kind)) {
                gone.point = s.place().TopLeft();
                gone.words = {s.kind};
            } else {
                gone.words = {s.name};
            }
            m_closed.push_back(gone);
        }
        m_pane.reset();
        m_lastState.reset();
        m_lastShown.clear();
        m_stated.clear();
    }

    static bool holds(const DialogDefinition& definition, const SceneStatement& s)
    {
        return std::ranges::any_of(definition.statements, [&](const DefinedStatement& d) {
            return d.name == definedName(s) && d.statement.kind == s.kind;
        });
    }

    void takeNamedPane(SourceFrame& frame, std::vector<std::string>& faults)
    {
        for (auto it = frame.scene.begin(); it != frame.scene.end();) {
            if (it->kind != "pane") {
                ++it;
                continue;
            }
            if (!it->point) {
                // Another pane of the frame's own drawing takes the docked one's place.
                const auto defined = std::ranges::find_if(m_book.all(), [&](const auto& entry) {
                    return entry.second.pane && entry.second.title == it->words.front();
                });
                if (defined != m_book.all().end())
                    faults.push_back("the pane " + it->words.front() + " is defined in content/dialogs (" + defined->first +
                                     "): name it, \"pane X,Y " + defined->first + "\", and set only its state");
                else
                    faults.push_back("the pane " + it->words.front() + " is drawn from the question's own lines: define it whole "
                                     "in content/dialogs and name it, \"pane X,Y NAME\"");
                m_pane.reset();
                ++it;
                continue;
            }
            // "pane X,Y NAME [TITLE]": a panel naming the document it describes says so in its title bar.
            const std::string& named = it->words.front();
            const std::string key = named.substr(0, named.find(' '));
            const std::string ownTitle = key.size() < named.size() ? named.substr(key.size() + 1) : std::string();
            const DialogDefinition* definition = m_book.find(key);
            if (!definition || !definition->pane) {
                faults.push_back("no pane \"" + key + "\" in content/dialogs");
                m_pane.reset();
            } else {
                m_pane = freshState(*definition, *it->point, definition->title);
                m_paneStatement = *it;
                m_paneStatement.point.reset();
                m_paneStatement.rect = CRect(*it->point, definition->size);
                m_paneStatement.words = {ownTitle.empty() ? definition->title : ownTitle};
                m_lastState.reset();
                m_lastShown.clear();
                m_stated.clear();
            }
            it = frame.scene.erase(it);
        }
    }

    const DialogBook& m_book;
    std::optional<DialogState> m_pane;
    SceneStatement m_paneStatement;  // "pane L,T,R,B TITLE" as the scene draws it
    std::optional<DialogState> m_lastState;
    std::vector<SceneStatement> m_lastShown;
    std::vector<SceneStatement> m_closed;  // what a pane closed on this frame showed
    std::vector<SceneStatement> m_stated;  // the state statements the frames set of the pane since it was named
};

// A window the frame states with control lines of its own instead of naming a definition.
bool describesItsOwnDialog(const SourceFrame& frame)
{
    return frame.window && frame.dialog.empty() && std::ranges::any_of(frame.scene, [](const SceneStatement& s) { return belongsToWindow(s.kind); });
}

}  // namespace

bool applyDialogs(QuestionSource& source, const DialogBook& book, std::string& error)
{
    std::vector<std::string> faults;
    std::optional<DialogState> before;  // the frame before's dialog
    // Each window's state as the last frame that showed it left it, and what it drew there.
    std::vector<std::pair<DialogState, std::vector<SceneStatement>>> lastShown;
    PanesOfFrames panes(book);
    for (std::size_t k = 0; k < source.frames.size(); ++k) {
        SourceFrame& frame = source.frames[k];
        const std::string where = "frame " + std::to_string(k + 1) + ": ";
        std::vector<std::string> frameFaults;
        panes.take(frame, frameFaults);
        for (const std::string& fault : frameFaults)
            faults.push_back(where + fault);
        frameFaults.clear();
        const std::optional<CRect> beneath =
            frame.under && *frame.under < k ? dialogWindowOf(source.frames[*frame.under], book) : std::nullopt;
        const auto paneEmitted = [&] {
            std::vector<std::string> paneFaults;
            panes.putOn(frame, beneath, paneFaults);
            for (const std::string& fault : paneFaults)
                faults.push_back(where + fault);
        };
        if (frame.dialog.empty()) {
            paneEmitted();
            before.reset();
            std::vector<const DialogDefinition*> defined = book.withTitle(frame.windowTitle);
            std::erase_if(defined, [](const DialogDefinition* d) { return d->pane; });
            if (frame.window && !defined.empty())
                faults.push_back(where + frame.windowTitle + " is defined in content/dialogs (" + defined.front()->key +
                                 "): name it, \"screen dialog X,Y " + defined.front()->key + "\", and set only its state");
            else if (describesItsOwnDialog(frame))
                faults.push_back(where + frame.windowTitle + " is drawn from the question's own lines: define it whole in "
                                 "content/dialogs and name it, \"screen dialog X,Y NAME\", setting only its state");
            for (const SceneStatement& s : frame.scene)
                if (isPlaceless(s))
                    faults.push_back(where + "\"" + s.name + "\" sets the state of a dialog the frame does not draw from a definition");
            continue;
        }
        const DialogDefinition* definition = book.find(frame.dialog);
        if (!definition || definition->pane) {
            faults.push_back(where + "no dialog \"" + frame.dialog + "\" in content/dialogs");
            paneEmitted();
            before.reset();
            continue;
        }
        const CPoint corner = frame.window->TopLeft();
        // "screen same" goes on from the state the frame before left; a dialog stated afresh from its definition's.
        DialogState state = frame.keepWindow && before && before->definition == definition
                                ? *before
                                : freshState(*definition, corner, frame.windowTitle.empty() ? definition->title : frame.windowTitle);
        // What stands wholly beside the dialog (a task pane's words, the desktop's icons) is no control of it.
        const CRect dialogBox(corner, definition->size);
        std::string described;
        for (const SceneStatement& s : frame.scene)
            if (placedWindowStatement(s) && (removesFromWindow(s) || overlapsDialog(s, dialogBox)))
                described += (described.empty() ? "" : ", ") + s.kind + " " + placeText(s.place());
        if (!described.empty())
            frameFaults.push_back(definition->title + " is drawn from its definition (content/dialogs/" + definition->key +
                                  ".txt), but the frame describes controls of it itself (" + described + "): set only their state");
        setState(state, frame.scene, frameFaults);
        dialogs::DialogOpening opening {definition->key, corner, frame.keepWindow, {}};
        std::ranges::copy_if(frame.scene, std::back_inserter(opening.state), [](const SceneStatement& s) { return isPlaceless(s); });
        frame.liveDialog = std::move(opening);
        std::vector<SceneStatement> shown = shownStatements(state, frameFaults);
        std::vector<SceneStatement> statements;
        const auto last = std::find_if(lastShown.begin(), lastShown.end(), [&](const auto& l) {
            return l.first.corner == state.corner && l.first.title == state.title;
        });
        if (last != lastShown.end() && last->first.definition == state.definition) {
            statements = goneSince(last->first, last->second, state, shown);
        } else if (last != lastShown.end()) {
            // Another dialog under the same title where the last stood (a message after the one before it):
            // all the last one showed is gone.
            SceneStatement gone;
            gone.kind = gone.name = "page";
            gone.rect = CRect(corner, definition->size);
            statements.push_back(gone);
        }
        if (last != lastShown.end())
            *last = {state, shown};
        else
            lastShown.emplace_back(state, shown);
        for (const SceneStatement& s : frame.scene)
            if (!isPlaceless(s))
                statements.push_back(s);
        statements.insert(statements.end(), shown.begin(), shown.end());
        frame.scene = std::move(statements);
        frame.window = CRect(corner, definition->size);
        frame.windowTitle = state.title;
        frame.dialogPage = state.page >= 0 ? definition->pages[std::size_t(state.page)].name : std::string();
        frame.dialogPageDown = state.downOfPage();
        for (const std::string& fault : frameFaults)
            faults.push_back(where + fault);
        paneEmitted();
        before = state;
    }
    if (faults.empty())
        return true;
    error.clear();
    for (const std::string& fault : faults)
        error += (error.empty() ? "" : "\n") + fault;
    return false;
}

}  // namespace coursegen
