#include "DialogDefinitions.h"

#include "EffectTiles.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

namespace dialogs {

namespace {

// The statement's options and words changed as another statement of its name says: its words where it gives
// any, each option replaced ("off" clearing "on", "shown" clearing "hidden").
void changedBy(SceneStatement& target, const SceneStatement& change)
{
    if (!change.words.empty())
        target.words = change.words;
    for (const auto& [key, value] : change.options) {
        if (key == "off")
            target.options.erase("on");
        else if (key == "shown")
            target.options.erase("hidden");
        else
            target.options[key] = value;
        if (key == "on")
            target.options.erase("off");
    }
}

void shiftedBy(SceneStatement& s, CPoint by)
{
    if (s.rect)
        s.rect->OffsetRect(by.x, by.y);
    if (s.point)
        *s.point = CPoint(s.point->x + by.x, s.point->y + by.y);
    // A gallery's preview pane beside it is a place of its own.
    if (const std::string pane = s.option("preview"); !pane.empty()) {
        std::vector<int> v;
        if (parseNumberList(pane, v, 4))
            s.options["preview"] = placeText(CRect(v[0] + by.x, v[1] + by.y, v[2] + by.x, v[3] + by.y));
    }
}

bool withinDialog(const CRect& place, const CSize& size)
{
    return place.left >= 0 && place.top >= 0 && place.right <= size.cx && place.bottom <= size.cy;
}

}  // namespace

// What a question calls a statement: its "#NAME", else its first words.
std::string definedName(const SceneStatement& s)
{
    if (const auto hash = s.name.find('#'); hash != std::string::npos)
        return s.name.substr(hash + 1);
    return s.words.empty() ? std::string() : s.words.front();
}

namespace {

// A box's list written "A|B|C" with "sel=K": the entries taken out, the box holding entry K (none for 0). False
// with why where K names no entry.
bool takeEntries(SceneStatement& box, std::vector<std::string>& entries, std::string& why)
{
    if (box.kind != "field" || box.words.size() < 2)
        return true;
    const int held = box.number("sel", 1);
    if (held < 0 || held > int(box.words.size())) {
        why = "\"" + definedName(box) + "\": sel=" + box.option("sel") + " names no entry of its list";
        return false;
    }
    entries = std::move(box.words);
    box.words = held > 0 ? std::vector<std::string> {boxWordsOf(entries[std::size_t(held - 1)])} : std::vector<std::string> {};
    box.options.erase("sel");
    return true;
}

// Why a drop-down box of a whole definition does not stand as the program's: it lists only the word it holds,
// or holds a word its list lacks. Empty where it stands.
std::string dropDownFault(const DefinedStatement& defined)
{
    const SceneStatement& box = defined.statement;
    if (box.kind != "field" || !box.flag("drop") || box.flag("swatch") || box.flag("history"))
        return {};
    if (box.option("ink") == "grey" && !box.flag("needs"))
        return {};
    if (defined.entries.size() < 2)
        return "\"" + defined.name + "\" lists only the word it holds: give the program's entries (A|B|C, sel=K the one it holds), "
               "or say \"history\" where its list holds only what was typed into it";
    const std::string holds = box.words.empty() ? std::string() : box.words.front();
    if (box.flag("tiles") && !isTileKind(box.option("tiles")))
        return "\"" + defined.name + "\": tiles=" + box.option("tiles") + " is no kind of tile";
    if (!holds.empty() && !box.flag("editable") && heldEntry(defined.entries, holds) == 0)
        return "\"" + defined.name + "\" holds \"" + holds + "\", which its list lacks";
    return {};
}

// "entries BOX CONTROL=WORDS A|B|C": the box's list while the control shows those words. Why it does not stand,
// empty where it does.
std::string addEntriesWhen(DialogDefinition& definition, const std::string& rest)
{
    const std::vector<std::string> parts = splitAt(rest, ' ');
    const std::string usage = "\"entries BOX CONTROL=WORDS A|B|C\"";
    if (parts.size() != 3)
        return usage;
    const auto equals = parts[1].find('=');
    if (equals == std::string::npos || equals == 0)
        return usage;
    DefinedStatement::EntriesWhen when {parts[1].substr(0, equals), parts[1].substr(equals + 1), splitAt(parts[2], '|')};
    if (when.entries.size() < 2)
        return "\"entries " + parts[0] + "\" gives a list of two or more";
    if (!definition.find(when.control))
        return "\"entries " + parts[0] + "\": no control " + when.control + " before it";
    for (DefinedStatement& box : definition.statements)
        if (box.name == parts[0] && box.statement.kind == "field" && box.statement.flag("drop")) {
            box.entriesWhen.push_back(std::move(when));
            return {};
        }
    return "\"entries " + parts[0] + "\": no drop-down box of that name before it";
}

}  // namespace

const DefinedStatement* DialogDefinition::find(const std::string& name) const
{
    const auto found = std::find_if(statements.begin(), statements.end(), [&](const DefinedStatement& s) { return s.name == name; });
    return found == statements.end() ? nullptr : &*found;
}

int DialogDefinition::pageIndex(const std::string& name) const
{
    for (std::size_t k = 0; k < pages.size(); ++k)
        if (pages[k].name == name)
            return int(k);
    return -1;
}

bool DialogBook::add(const std::string& key, const std::string& text, std::string& error)
{
    DialogDefinition definition;
    definition.key = key;
    std::istringstream lines(text);
    int lineNumber = 0;
    int page = -1;
    const auto fail = [&](const std::string& why) {
        error = key + " line " + std::to_string(lineNumber) + ": " + why;
        return false;
    };
    for (std::string raw; std::getline(lines, raw);) {
        ++lineNumber;
        const std::string line = trimmedLine(raw);
        if (line.empty() || line[0] == '#')
            continue;
        const auto [word, rest] = firstWordAndRest(line);
        std::vector<int> v;
        if (word == "dialog" || (word == "pane" && !rest.empty() && (rest[0] < '0' || rest[0] > '9'))) {
            if (rest.empty())
                return fail("\"dialog\" gives its title");
            definition.title = rest;
            definition.pane = word == "pane";
        } else if (word == "size") {
            if (!parseNumberList(rest, v, 2) || v[0] <= 0 || v[1] <= 0)
                return fail("\"size W,H\"");
            definition.size = CSize(v[0], v[1]);
        } else if (word == "like") {
            const DialogDefinition* base = find(rest);
            if (!base)
                return fail("\"like " + rest + "\": no such definition before it");
            const std::string title = definition.title;
            definition = *base;
            definition.key = key;
            definition.base = base->key;
            definition.variant.clear();
            if (!title.empty())
                definition.title = title;
        } else if (word == "page") {
            std::string placed = rest;
            int tall = 0;
            if (const auto blank = placed.rfind(' '); blank != std::string::npos && placed.compare(blank + 1, 5, "tall=") == 0) {
                if (!parseNumberList(placed.substr(blank + 6), v, 1) || v[0] <= 0)
                    return fail("\"tall=H\": how tall the page's statements stand");
                tall = v[0];
                placed = trimmedLine(placed.substr(0, blank));
            }
            const auto blank = placed.rfind(' ');
            if (blank == std::string::npos || !parseNumberList(placed.substr(blank + 1), v, 4))
                return fail("\"page NAME l,t,r,b\"");
            DialogPage shown {trimmedLine(placed.substr(0, blank)), CRect(v[0], v[1], v[2], v[3]), tall};
            page = definition.pageIndex(shown.name);
            if (page < 0) {
                page = int(definition.pages.size());
                definition.pages.push_back(shown);
            } else {
                definition.pages[std::size_t(page)] = shown;
            }
        } else if (word == "variant") {
            if (rest.empty())
                return fail("\"variant\" says why the classes' places make this one differ");
            definition.variant = rest;
        } else if (word == "common") {
            page = -1;
        } else if (word == "entries") {
            if (const std::string why = addEntriesWhen(definition, rest); !why.empty())
                return fail(why);
        } else if (word == "opens") {
            const int opening = definition.pageIndex(rest);
            if (opening < 0)
                return fail("\"opens " + rest + "\": no such page before it");
            definition.opening = opening;
        } else {
            SceneStatement statement;
            std::string why;
            // A named control may leave its words to the questions (a list's entries): read it with a stand-in.
            const bool hasName = word.find('#') != std::string::npos;
            if (!isSceneKind(word) || (!parseSceneStatement(line, statement, why) &&
                                       !(hasName && parseSceneStatement(line + " _", statement, why))))
                return fail(why.empty() ? "unknown statement \"" + word + "\"" : why);
            if (hasName && statement.words == std::vector<std::string> {"_"}) {
                // Only a box or a list may wait for its words (a box to tick may have its words beside it).
                static const std::vector<std::string> kWordsNeeded {"text", "caption", "button", "group", "tabs", "icon", "sign"};
                if (std::find(kWordsNeeded.begin(), kWordsNeeded.end(), statement.kind) != kWordsNeeded.end())
                    return fail("\"" + word + "\" gives its words");
                statement.words.clear();
            }
            if (!belongsToWindow(statement.kind))
                return fail("\"" + statement.kind + "\" is no part of a dialog");
            if (statement.kind == "rows" && !definition.pane)
                return fail("\"rows\" are a task pane's list");
            // The statement of that name on the same page, else (a change) on any.
            const std::string name = definedName(statement);
            const auto named = [&](bool samePage) {
                return std::find_if(definition.statements.begin(), definition.statements.end(), [&](const DefinedStatement& s) {
                    return !name.empty() && s.name == name && s.statement.kind == statement.kind && (!samePage || s.page == page);
                });
            };
            auto earlier = named(true);
            if (earlier == definition.statements.end() && isPlaceless(statement))
                earlier = named(false);
            std::vector<std::string> entries;
            if (!takeEntries(statement, entries, why))
                return fail(why);
            if (isPlaceless(statement)) {
                // A family's member changing what the definition it is like shows.
                if (earlier == definition.statements.end())
                    return fail("\"" + statement.name + "\" names nothing the definition it is like holds");
                changedBy(earlier->statement, statement);
                if (!entries.empty())
                    earlier->entries = std::move(entries);
                continue;
            }
            // A page taller than its room holds its statements down to its whole height.
            const CSize room = page >= 0 && definition.pages[std::size_t(page)].tall > 0
                                   ? CSize(definition.size.cx, std::max(definition.size.cy, definition.pages[std::size_t(page)].area.top +
                                                                                                 definition.pages[std::size_t(page)].tall))
                                   : definition.size;
            if (definition.size.cx > 0 && !withinDialog(statement.place(), room))
                return fail("\"" + statement.name + "\" stands outside the dialog");
            if (earlier != definition.statements.end())
                *earlier = {statement, name, page, std::move(entries), {}};
            else
                definition.statements.push_back({statement, name, page, std::move(entries), {}});
        }
    }
    if (definition.title.empty() || definition.size.cx <= 0)
        return fail("a definition gives its \"dialog TITLE\" and its \"size W,H\"");
    if (!definition.variant.empty() && definition.base.empty())
        return fail("a variant is \"like\" the definition it differs from");
    for (const DialogPage& shown : definition.pages)
        if (!withinDialog(shown.area, definition.size))
            return fail("page " + shown.name + " stands outside the dialog");
    for (const DefinedStatement& defined : definition.statements)
        if (const std::string fault = dropDownFault(defined); !fault.empty()) {
            error = key + ": " + fault;
            return false;
        }
    m_definitions[key] = std::move(definition);
    return true;
}

bool DialogBook::load(const std::filesystem::path& folder, std::string& error)
{
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(folder))
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().extension() == ".txt")
                files.push_back(entry.path());
    // A family's member is read after the definition it is like, whatever their names.
    std::map<std::string, std::string> texts;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        texts[file.stem().string()] = text.str();
    }
    return addAll(std::move(texts), folder.string(), error);
}

bool DialogBook::addAll(std::map<std::string, std::string> texts, const std::string& where, std::string& error)
{
    while (!texts.empty()) {
        bool added = false;
        for (auto it = texts.begin(); it != texts.end();) {
            std::string base;
            std::istringstream lines(it->second);
            for (std::string line; std::getline(lines, line);)
                if (trimmedLine(line).rfind("like ", 0) == 0)
                    base = trimmedLine(trimmedLine(line).substr(5));
            if (!base.empty() && !find(base) && texts.count(base)) {
                ++it;
                continue;
            }
            if (!add(it->first, it->second, error)) {
                error = where + "/" + it->first + ".txt: " + error;
                return false;
            }
            it = texts.erase(it);
            added = true;
        }
        if (!added) {
            error = where + ": definitions each like another: " + texts.begin()->first;
            return false;
        }
    }
    return true;
}

const DialogDefinition* DialogBook::find(const std::string& key) const
{
    const auto found = m_definitions.find(key);
    return found == m_definitions.end() ? nullptr : &found->second;
}

std::vector<const DialogDefinition*> DialogBook::withTitle(const std::string& title) const
{
    std::vector<const DialogDefinition*> found;
    for (const auto& [key, definition] : m_definitions)
        if (definition.title == title)
            found.push_back(&definition);
    return found;
}

int DialogState::downOfPage() const
{
    const auto found = down.find(page);
    return found == down.end() ? 0 : found->second;
}

namespace {

// Whether the box of that name on the page shown (or on every page) is ticked.
bool ticked(const DialogState& state, const std::string& name)
{
    for (const DefinedStatement& s : state.statements)
        if (s.name == name && (s.page < 0 || s.page == state.page))
            return s.statement.flag("on");
    return false;
}

// How a line of words or a box to tick stands below its corner, as a scrolled page shows it whole or not.
constexpr int kLineHeight = 16;

// Whether the statement, scrolled, stands wholly in the room its page shows.
bool withinRoom(const SceneStatement& s, const CRect& room)
{
    const CRect place = s.place();
    const int bottom = place.Height() > 0 ? place.bottom : place.top + kLineHeight;
    return place.top >= room.top && bottom <= room.bottom;
}

// A gallery longer than the room its scrolled page shows: the part in the room stands there, its cells laid on the
// whole of it as the page's scroll bar moves it ("cutabove", "cutbelow": how much of it is out of sight), those
// out of sight cut away. False for any other statement, or a gallery wholly out of the room.
bool partShown(SceneStatement& s, const CRect& room)
{
    if (s.kind != "gallery" || !s.rect || s.rect->bottom <= room.top || s.rect->top >= room.bottom)
        return false;
    s.options["cutabove"] = std::to_string(std::max(0, room.top - s.rect->top));
    s.options["cutbelow"] = std::to_string(std::max(0, s.rect->bottom - room.bottom));
    s.rect->top = std::max(s.rect->top, room.top);
    s.rect->bottom = std::min(s.rect->bottom, room.bottom);
    return true;
}

// A scrolled page's bar along its right edge, its thumb as far down as the page is.
SceneStatement pageScrollBar(const DialogPage& page, int down)
{
    constexpr int kBarWidth = 16;
    SceneStatement bar;
    bar.kind = bar.name = "scroll";
    bar.rect = CRect(page.area.right - kBarWidth, page.area.top, page.area.right, page.area.bottom);
    bar.options["at"] = std::to_string(page.scrollRoom() > 0 ? down * 100 / page.scrollRoom() : 0);
    return bar;
}

}  // namespace

DialogState freshState(const DialogDefinition& definition, CPoint corner, const std::string& title)
{
    return {&definition, corner, title, definition.pages.empty() ? -1 : definition.opening, definition.statements, {}};
}

// Sets the frame's state statements into the dialog's, the page first: a name several pages use is the shown
// page's control. A message for each that names nothing of it.
void setState(DialogState& state, const std::vector<SceneStatement>& statements, std::vector<std::string>& faults)
{
    for (const SceneStatement& s : statements) {
        if (!isPlaceless(s) || s.kind != "page")
            continue;
        const int page = state.definition->pageIndex(s.words.front());
        if (page < 0) {
            faults.push_back("\"page " + s.words.front() + "\": " + state.definition->key + " has no such page");
            continue;
        }
        state.page = page;
        if (!s.flag("down"))
            continue;
        const DialogPage& shown = state.definition->pages[std::size_t(page)];
        const int down = s.number("down", -1);
        if (down < 0 || down > shown.scrollRoom())
            faults.push_back("\"page " + s.words.front() + " down=" + s.option("down") + "\": it scrolls from 0 to " +
                             std::to_string(shown.scrollRoom()));
        else
            state.down[page] = down;
    }
    for (const SceneStatement& s : statements) {
        if (!isPlaceless(s) || s.kind == "page")
            continue;
        const std::string name = definedName(s);
        std::vector<DefinedStatement*> named;
        for (DefinedStatement& defined : state.statements)
            if (defined.name == name && defined.statement.kind == s.kind)
                named.push_back(&defined);
        if (named.size() > 1)
            std::erase_if(named, [&](const DefinedStatement* d) { return d->page >= 0 && d->page != state.page; });
        // A radio button chosen lets go of the others of its choice on its page.
        if (named.size() == 1 && s.kind == "radio" && s.flag("on"))
            for (DefinedStatement& other : state.statements)
                if (other.statement.kind == "radio" && &other != named.front() && other.page == named.front()->page &&
                    other.statement.option("choice") == named.front()->statement.option("choice"))
                    other.statement.options.erase("on");
        if (named.size() != 1) {
            faults.push_back("\"" + s.name + "\": " + state.definition->key + (named.empty() ? " has no such control" : " has several"));
            continue;
        }
        changedBy(named.front()->statement, s);
    }
}

std::string boxWordsOf(const std::string& entry)
{
    const std::size_t open = entry.rfind('(');
    if (open == std::string::npos || entry.back() != ')' || open + 2 >= entry.size())
        return entry;
    const std::string amount = entry.substr(open + 1, entry.size() - open - 2);
    return std::isdigit(static_cast<unsigned char>(amount.front())) ? amount : entry;
}

int heldEntry(const std::vector<std::string>& entries, const std::string& holds)
{
    for (std::size_t k = 0; k < entries.size(); ++k)
        if (entries[k] == holds || boxWordsOf(entries[k]) == holds)
            return int(k) + 1;
    return 0;
}

std::vector<std::string> dropEntries(const DialogState& state, const DefinedStatement& box)
{
    for (const DefinedStatement::EntriesWhen& when : box.entriesWhen)
        for (const DefinedStatement& control : state.statements)
            if (control.name == when.control && (control.page < 0 || control.page == state.page) &&
                !control.statement.words.empty() && control.statement.words.front() == when.words)
                return when.entries;
    if (!box.entries.empty())
        return box.entries;
    return {box.statement.words.empty() ? std::string() : box.statement.words.front()};
}

// The statements the frame draws, in the frame's coordinates.
std::vector<SceneStatement> shownStatements(const DialogState& state, std::vector<std::string>& faults,
                                            std::vector<int>* sources)
{
    std::vector<SceneStatement> shown;
    const DialogPage* scrolled = state.page >= 0 && state.definition->pages[std::size_t(state.page)].tall > 0
                                     ? &state.definition->pages[std::size_t(state.page)]
                                     : nullptr;
    if (scrolled) {
        SceneStatement bar = pageScrollBar(*scrolled, state.downOfPage());
        shiftedBy(bar, state.corner);
        shown.push_back(std::move(bar));
        if (sources)
            sources->push_back(-1);
    }
    for (const DefinedStatement& defined : state.statements) {
        if ((defined.page >= 0 && defined.page != state.page) || defined.statement.flag("hidden"))
            continue;
        SceneStatement s = defined.statement;
        if (scrolled && defined.page == state.page) {
            shiftedBy(s, CPoint(0, -state.downOfPage()));
            if (!withinRoom(s, scrolled->area) && !partShown(s, scrolled->area))
                continue;
        }
        // Whether the box or choice an option of the statement names is ticked; nothing where it names none.
        const auto tickedBy = [&](const char* option) -> std::optional<bool> {
            const std::string box = s.option(option);
            if (box.empty())
                return std::nullopt;
            if (!state.definition->find(box))
                faults.push_back("\"" + s.name + "\" " + option + " \"" + box + "\", which " + state.definition->key + " does not hold");
            return ticked(state, box);
        };
        // What a choice brings onto its page (a picture fill's settings) shows only while it is chosen.
        if (tickedBy("shownwith") == false)
            continue;
        if (tickedBy("needs") == false)
            s.options["ink"] = "grey";
        // A preview showing the parts whose boxes are ticked ("partsfrom=date:日期和时间(D),number:页码(P)").
        if (const std::string from = s.option("partsfrom"); !from.empty()) {
            std::string parts;
            std::istringstream pairs(from);
            for (std::string pair; std::getline(pairs, pair, ',');) {
                const auto colon = pair.find(':');
                if (colon == std::string::npos || !state.definition->find(pair.substr(colon + 1)))
                    faults.push_back("\"" + s.name + "\": \"" + pair + "\" names no box of " + state.definition->key);
                else if (ticked(state, pair.substr(colon + 1)))
                    parts += (parts.empty() ? "" : ",") + pair.substr(0, colon);
            }
            s.options["parts"] = parts;
        }
        if (s.flag("pages") && state.page >= 0) {
            const auto& words = s.words;
            const auto at = std::find(words.begin(), words.end(), state.definition->pages[std::size_t(state.page)].name);
            if (at == words.end())
                faults.push_back("\"" + s.name + "\" lists no page " + state.definition->pages[std::size_t(state.page)].name);
            else
                s.options["sel"] = std::to_string(at - words.begin() + 1);
            // A row of tabs frames the page it shows under it, from its corner as the page stands.
            if (s.kind == "tabs" && s.point) {
                const CRect& area = state.definition->pages[std::size_t(state.page)].area;
                s.options["framed"] = std::to_string(area.left - s.point->x) + ',' + std::to_string(area.right - s.point->x) + ',' +
                                      std::to_string(area.bottom - s.point->y);
            }
        }
        for (const char* own : {"needs", "shownwith", "pages", "hidden", "off", "shown", "partsfrom", "choice"})
            s.options.erase(own);
        shiftedBy(s, state.corner);
        shown.push_back(std::move(s));
        if (sources)
            sources->push_back(int(&defined - state.statements.data()));
    }
    return shown;
}

// A pane's list as the scene draws it: its white box, and under it each row an entry of its own ("entry#K"),
// saying its selection whole, the one selected with its arrow.
std::vector<SceneStatement> rowsShown(const SceneStatement& rows)
{
    SceneStatement box;
    box.kind = box.name = "listbox";
    box.rect = rows.rect;
    std::vector<SceneStatement> shown {box};
    const int height = rows.number("row", 23), top = rows.rect->top + rows.number("top", 3), selected = rows.number("sel", 0);
    const int gap = std::clamp(rows.number("gap", 0), 0, height - 1);  // between one row and the next
    for (std::size_t k = 0; k < rows.words.size(); ++k) {
        SceneStatement entry;
        entry.kind = "entry";
        entry.name = "entry#" + std::to_string(k + 1);
        entry.rect = CRect(rows.rect->left + 1, top + int(k) * height, rows.rect->right - 1, top + int(k + 1) * height - gap);
        entry.words = {rows.words[k]};
        entry.options["stated"] = "1";
        if (const std::string icon = rows.option("icons"); !icon.empty())
            entry.options["icon"] = icon;
        // Each row's eye, shown or hidden ("eyes=on,off"), where the list shows or hides its objects.
        if (std::vector<std::string> eyes = splitAt(rows.option("eyes"), ','); k < eyes.size())
            entry.options["eye"] = eyes[k];
        if (int(k + 1) == selected) {
            entry.options["selected"] = "1";
            entry.options["arrow"] = "1";
        }
        shown.push_back(std::move(entry));
    }
    return shown;
}

}  // namespace dialogs
