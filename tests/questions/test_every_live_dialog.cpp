// Every defined dialog a question's frame opens answers there through the window system's entry: each of its
// pages shows when its tab, category or place is picked, and on each page every control the frame does not judge
// is used once (a box ticked, a choice taken, an entry selected, a list dropped down and closed, a number
// stepped, words typed, a long page scrolled) with no method recorded and the question still on its frame; then
// the question's judged road plays on from the state the learner left to its end, recording exactly its methods.
// One question's frame for each definition.
#include "QuestionRoad.h"

#include "PixelCount.h"

#include "CQuestion.h"
#include "DialogAnswers.h"
#include "DialogLook.h"
#include "Derivation.h"
#include "LiveDialog.h"
#include "LivePane.h"
#include "WindowDrawing.h"
#include "support/QtInput.h"

#include <QImage>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Opening {
    std::string key;
    int question { 0 };
    int frame { 0 };
};

void PrintTo(const Opening& opening, std::ostream* out)
{
    *out << opening.key << " in " << opening.question << " frame " << opening.frame;
}

// The first frame of a question that opens each definition ("screen dialog X,Y NAME", "screen child X,Y NAME"), or
// that names it in the lines `pattern` reads (the definition's name its last group).
std::vector<Opening> firstOpenings(const char* pattern = R"(^screen (dialog|child) -?\d+,-?\d+ ([A-Za-z0-9_-]+))")
{
    std::map<std::string, Opening> first;
    const std::regex named(pattern);
    for (int number : sourced::questionsWithSources()) {
        std::ifstream in(sourced::sourceOf(number));
        int frame = 0;
        for (std::string line; std::getline(in, line);) {
            if (line.starts_with("frame "))
                ++frame;
            std::smatch match;
            if (std::regex_search(line, match, named) && !first.contains(match[match.size() - 1]))
                first[match[match.size() - 1]] = {match[match.size() - 1], number, frame};
        }
    }
    std::vector<Opening> openings;
    for (const auto& [key, opening] : first)
        openings.push_back(opening);
    return openings;
}

QRect qrect(const CRect& r)
{
    return QRect(r.left, r.top, r.Width(), r.Height());
}

CPoint centreOf(const QRect& r)
{
    return CPoint(r.center().x(), r.center().y());
}

// One use of a control: where the learner acts, what is done there, and where the screen shows it.
struct Use {
    Use(std::string what_, CPoint at_, std::function<void()> act_, QRect changes_, bool restores_ = false, std::string chosen_ = {})
        : what(std::move(what_)), at(at_), act(std::move(act_)), changes(changes_), restores(restores_), chosen(std::move(chosen_))
    {
    }

    std::string what;
    CPoint at;
    std::function<void()> act;
    QRect changes;
    bool restores { false };  // the place shows again what it showed before the use before it (a list closed)
    std::string chosen;       // the words the box `changes` stands for then holds (an entry of its list chosen)
};

// Uses that rightly change nothing on the screen, by dialog and use, with the reason.
struct Unchanged {
    const char* dialog;
    const char* use;
    const char* why;
};
constexpr Unchanged kUnchanged[] {
    {"", "", ""},
};

bool excused(const std::string& dialog, const std::string& use)
{
    return std::any_of(std::begin(kUnchanged), std::end(kUnchanged),
                       [&](const Unchanged& u) { return *u.dialog && dialog == u.dialog && use == u.use; });
}

class EveryLiveDialog : public roads::QuestionRoad, public ::testing::WithParamInterface<Opening> {
protected:
    void openAt(const Opening& opening)
    {
        m_script.clear();
        fresh();
        if (opening.frame != 1)
            g_pCurTM->ShowFrame(opening.frame);
        m_host.pump();
    }

    static const dialogs::LiveDialog* live()
    {
        return g_pCurFrame ? dynamic_cast<const dialogs::LiveDialog*>(g_pCurFrame->m_pAnswers.get()) : nullptr;
    }

    static CQuestion& question() { return dynamic_cast<CQuestion&>(*g_pCurTM); }

    // Whether a window the question lays, or a place it judges or opens a menu from, covers the point: what
    // stands there is the question's, not the drawing's.
    bool questionsAt(CPoint point) const
    {
        for (CWnd* child : g_pCurFrame->GetChildWindows()) {
            CRect r;
            child->GetWindowRect(&r);
            g_pCurFrame->ScreenToClient(&r);
            if (child->IsWindowVisible() && r.PtInRect(point))
                return true;
        }
        return std::any_of(m_judged.begin(), m_judged.end(), [&](const CRect& r) { return r.PtInRect(point); });
    }

    // Whether a window the question lays stands over the place (with the room its frame takes): there the
    // screen shows the question's control, whatever the drawing beneath it shows.
    static bool laidOver(const QRect& place)
    {
        for (CWnd* child : g_pCurFrame->GetChildWindows()) {
            CRect r;
            child->GetWindowRect(&r);
            g_pCurFrame->ScreenToClient(&r);
            if (child->IsWindowVisible() && qrect(r).adjusted(-3, -3, 3, 3).intersects(place))
                return true;
        }
        return false;
    }


    static std::string rectText(const QRect& r)
    {
        return std::to_string(r.left()) + "," + std::to_string(r.top()) + "," + std::to_string(r.right() + 1) + "," +
               std::to_string(r.bottom() + 1);
    }

    // The words the live dialog's box standing at `box` holds.
    static std::string wordsOfBoxAt(const QRect& box)
    {
        std::vector<std::string> faults;
        for (const dialogs::SceneStatement& s : dialogs::shownStatements(live()->state(), faults))
            if (s.kind == "field" && s.rect && qrect(*s.rect) == box)
                return s.words.empty() ? std::string() : s.words.front();
        return "(no box there)";
    }


    // A second press at once at the same place would be a double click to the window system: the clock moves on.
    void clickApart(CPoint at)
    {
        m_ui.advance(1000);
        clickOnFrame(at);
    }

    void typeKey(UINT vk)
    {
        testsupport::qtinput::keyDown(vk);
        testsupport::qtinput::keyUp(vk);
        m_host.pump();
    }

    // The point that picks each page: an entry of the dialog's row of tabs or list of pages, or a place naming it.
    static std::map<std::string, CPoint> pagePickers(const dialogs::DialogState& state)
    {
        std::map<std::string, CPoint> pickers;
        std::vector<std::string> faults;
        for (const dialogs::SceneStatement& s : dialogs::shownStatements(state, faults)) {
            if (s.kind == "tabs" && s.point) {
                const std::vector<QRect> tabs = dialogs::tabPlaces(s);
                for (std::size_t k = 0; k < tabs.size() && k < s.words.size(); ++k)
                    pickers.emplace(s.words[k], centreOf(tabs[k]));
            } else if (s.kind == "list" && s.rect) {
                const std::vector<QRect> entries = dialogs::listEntryPlaces(s);
                for (std::size_t k = 0; k < entries.size() && k < s.words.size(); ++k)
                    pickers.emplace(s.words[k], CPoint(entries[k].left() + 20, entries[k].center().y()));
            } else if (s.kind == "button" && s.rect && !s.words.empty()) {
                pickers.emplace(s.words.front(), s.rect->CenterPoint());
            }
        }
        std::erase_if(pickers, [&](const auto& p) { return state.definition->pageIndex(p.first) < 0; });
        return pickers;
    }

    // The uses of the controls of the page shown that answer a learner: boxes to tick, choices not taken, entries
    // not selected, drop-down boxes, numbers, boxes that take words, galleries' cells and a long page.
    std::vector<Use> usesOf(const dialogs::DialogState& state)
    {
        std::vector<Use> uses;
        std::vector<std::string> faults;
        const QRect window(state.corner.x, state.corner.y, state.definition->size.cx, state.definition->size.cy);
        const auto click = [this](CPoint at) { return [this, at] { clickApart(at); }; };
        std::vector<int> sources;
        const std::vector<dialogs::SceneStatement> shown = dialogs::shownStatements(state, faults, &sources);
        for (std::size_t index = 0; index < shown.size(); ++index) {
            const dialogs::SceneStatement& s = shown[index];
            // A list or row of tabs that shows the pages picks them (showPage), as the drawing no longer says.
            if (s.option("ink") == "grey" || (sources[index] >= 0 && state.definition->statements[std::size_t(sources[index])].statement.flag("pages")))
                continue;
            const std::string name = dialogs::definedName(s);
            if ((s.kind == "check" || (s.kind == "radio" && !s.flag("on"))) && s.point) {
                const int side = s.number("mark", 13);
                const CPoint at(s.point->x + side / 2, s.point->y + side / 2);
                uses.push_back({s.kind + " " + name, at, click(at), QRect(s.point->x, s.point->y, side, side)});
            } else if (s.kind == "list" && s.rect) {
                const std::vector<QRect> entries = dialogs::listEntryPlaces(s);
                const int selected = s.number("sel", 0);
                for (std::size_t k = 0; k < entries.size() && k < s.words.size(); ++k)
                    if (int(k) + 1 != selected) {
                        const CPoint at(entries[k].left() + 20, entries[k].center().y());
                        uses.push_back({"list " + name + " entry " + std::to_string(k + 1), at, click(at), entries[k]});
                        break;
                    }
            } else if (s.kind == "field" && s.rect && !s.flag("swatch") && !s.flag("spectrum") && s.option("type") != "preview") {
                const QRect box = qrect(*s.rect);
                if (s.flag("spin")) {
                    const QRect arrows = platform::look::dropArrowPlace(box);
                    const CPoint up(arrows.center().x(), arrows.top() + 2);
                    uses.push_back({"spin " + name, up, click(up), box});
                } else if (s.flag("drop")) {
                    const std::optional<dialogs::SceneStatement> list = dialogs::droppedList(state, name);
                    // A box that also takes words drops its list from its arrow alone; a press on its words types.
                    const CPoint at = centreOf(s.flag("editable") ? platform::look::dropArrowPlace(box) : box);
                    const QRect dropped = list ? qrect(*list->rect) : box;
                    // Dropped down, then closed by a press on its box again: the list under it comes and goes. Twice:
                    // the second time the screen it closes to is the program's drawing, not the stored picture.
                    for (const char* time : {"", " again"}) {
                        uses.push_back({"drop-down " + name + " opened" + time, at, click(at), dropped});
                        uses.push_back({"drop-down " + name + " closed" + time, at, click(at), dropped, *time != 0});
                    }
                    // An entry it does not hold chosen from its list as far as it opens scrolled, or a tile from its
                    // gallery of pictures: the box shows it.
                    const std::vector<dialogs::DroppedChoice> choices = list ? dialogs::droppedChoices(*list) : std::vector<dialogs::DroppedChoice> {};
                    const std::string holds = s.words.empty() ? std::string() : s.words.front();
                    for (std::size_t k = 0; k < choices.size(); ++k)
                        if (dialogs::boxWordsOf(choices[k].words) != holds) {
                            const CPoint entry = centreOf(choices[k].place);
                            if (questionsAt(entry))
                                break;
                            uses.push_back({"drop-down " + name + " entry " + std::to_string(k + 1) + " chosen", at,
                                            [this, at, entry] {
                                                clickApart(at);
                                                clickApart(entry);
                                            },
                                            box, false, dialogs::boxWordsOf(choices[k].words)});
                            break;
                        }
                } else {
                    const CPoint at = centreOf(box);
                    uses.push_back({"words typed into " + name, at, [this, at] {
                                        clickApart(at);
                                        typeKey('A');
                                    },
                                    box});
                }
            } else if (s.kind == "gallery" && s.rect && !s.words.empty()) {
                const int w = std::max(1, s.number("w", 76)), h = std::max(1, s.number("h", 64));
                const int cell = s.number("sel", 1) == 1 ? 1 : 0;
                const int perRow = std::max(1, (s.rect->Width() - 4) / w);
                if (std::size_t(cell) < s.words.size() && cell < perRow) {
                    const QRect place(s.rect->left + 2 + cell * w, s.rect->top + 2, w, h);
                    uses.push_back({"gallery " + name + " cell " + std::to_string(cell + 1), centreOf(place), click(centreOf(place)), place});
                }
            }
        }
        if (state.page >= 0) {
            const dialogs::DialogPage& page = state.definition->pages[std::size_t(state.page)];
            if (page.scrollRoom() > state.downOfPage()) {
                const QRect room = qrect(page.area).translated(state.corner.x, state.corner.y);
                const CPoint at(room.left() + 20, room.center().y());
                uses.push_back({"the wheel on the long page", at, [this, at] {
                                    testsupport::qtinput::wheel(onScreen(at), -120);
                                    m_host.pump();
                                },
                                room});
            }
        }
        // A list left dropped down would take the press after it whatever it falls on: the drop-down boxes come
        // after the other controls, and the wheel, which moves everything of a long page, last of all.
        std::stable_partition(uses.begin(), uses.end(), [](const Use& use) { return !use.what.starts_with("drop-down"); });
        std::stable_partition(uses.begin(), uses.end(), [](const Use& use) { return !use.what.starts_with("the wheel"); });
        std::erase_if(uses, [&](const Use& use) {
            return !window.contains(use.at.x, use.at.y) || questionsAt(use.at) || laidOver(use.changes);
        });
        return uses;
    }

    // Shows the page by its picker, from the dialog as the frame opens it; false where the question takes the
    // pick as a step of its own or nothing of the drawing can pick it.
    bool showPage(const Opening& opening, const std::string& page)
    {
        const dialogs::DialogState opened = live()->state();
        const int index = opened.definition->pageIndex(page);
        if (index == opened.page)
            return true;
        const std::map<std::string, CPoint> pickers = pagePickers(opened);
        const auto picker = pickers.find(page);
        if (picker == pickers.end() || questionsAt(picker->second))
            return false;
        const QImage before = g_pCurFrame->ShownBackground();
        clickApart(picker->second);
        if (g_pCurTM->m_nCurFrame != opening.frame || !recorded().empty()) {
            ADD_FAILURE() << "the pick of page " << page << " was taken as a step";
            openAt(opening);
            return false;
        }
        EXPECT_EQ(live()->state().page, index) << page;
        const QRect window(opened.corner.x, opened.corner.y, opened.definition->size.cx, opened.definition->size.cy);
        EXPECT_GT(changedPixels(before, g_pCurFrame->ShownBackground(), qrect(opened.definition->pages[std::size_t(index)].area).translated(window.topLeft())), 0)
            << "page " << page;
        return true;
    }

    // The question's judged road from `frame`, where the learner left it, to its end: exactly its methods recorded.
    void playRoadOn(const kit::Manifest& scouted, int frame, int frameCount)
    {
        const auto road = kit::pathFrom(scouted, frame, frameCount, frameCount);
        ASSERT_TRUE(!road.empty() || frame == frameCount) << "no judged road leads on from the frame";
        sourced::Pairs expected;
        for (const auto& [step, index] : road) {
            std::string why;
            ASSERT_EQ(question().m_nCurFrame, step) << m_script;
            ASSERT_TRUE(settle(question(), step, index, why)) << "frame " << step << ": " << why << '\n' << m_script;
            expected.emplace_back(step, scouted.judges.at(step).at(index).method);
        }
        EXPECT_EQ(recorded(), expected) << m_script;
        EXPECT_EQ(g_pCurTM->m_nCurFrame, frameCount);
    }

    std::vector<CRect> m_judged;  // the places the frame judges or opens a menu from
};

TEST_P(EveryLiveDialog, EveryControlAnswersUnrecordedAndTheJudgedRoadGoesOnFromWhereItLeftThem)
{
    const Opening& opening = GetParam();
    load(opening.question);
    CQuestion& scout = fresh();
    scout.SetupAllFrames();
    const kit::Manifest scouted = scout.manifest();
    const int frameCount = scout.m_nFrameCount;
    openAt(opening);
    ASSERT_EQ(g_pCurTM->m_nCurFrame, opening.frame);
    ASSERT_NE(live(), nullptr) << "the frame opens no live dialog";
    const dialogs::DialogState opened = live()->state();
    ASSERT_EQ(opened.definition->key, opening.key);
    // Read on a question of their own: finding them sets the frame up again, laying its controls afresh.
    m_judged = kit::judgedPlaces(question());

    // Each page, the one the frame shows last, so that the road goes on from the page it judges.
    std::vector<std::string> pages;
    for (const dialogs::DialogPage& page : opened.definition->pages)
        if (opened.page < 0 || page.name != opened.definition->pages[std::size_t(opened.page)].name)
            pages.push_back(page.name);
    pages.push_back(opened.page >= 0 ? opened.definition->pages[std::size_t(opened.page)].name : std::string());
    for (const std::string& page : pages) {
        SCOPED_TRACE("page " + page);
        openAt(opening);
        if (!page.empty() && !showPage(opening, page))
            continue;
        QImage earlier;
        for (const Use& use : usesOf(live()->state())) {
            SCOPED_TRACE(use.what);
            // A use before it may have taken the control away (a choice that shows other settings).
            const std::vector<Use> now = usesOf(live()->state());
            if (std::none_of(now.begin(), now.end(), [&](const Use& u) { return u.what == use.what && u.at == use.at; }))
                continue;
            const QImage before = frameAsSeen();
            use.act();
            ASSERT_EQ(g_pCurTM->m_nCurFrame, opening.frame) << "an unjudged use moved the question on";
            ASSERT_TRUE(recorded().empty()) << "an unjudged use recorded a method";
            const QImage after = frameAsSeen();
            const QRect around = use.changes.adjusted(-2, -2, 2, 2);
            if (changedPixels(before, after, around) == 0 && !excused(opening.key, use.what))
                ADD_FAILURE() << "nothing changed on the screen where the use shows, " << rectText(around);
            if (use.restores) {
                EXPECT_EQ(changedPixels(earlier, after, around), 0) << "the place does not show again what it showed before";
            }
            if (!use.chosen.empty()) {
                EXPECT_EQ(wordsOfBoxAt(use.changes), use.chosen);
            }
            earlier = before;
        }
    }

    // The judged road from the state the learner left, to the question's end.
    playRoadOn(scouted, opening.frame, frameCount);
}

INSTANTIATE_TEST_SUITE_P(Defined, EveryLiveDialog, ::testing::ValuesIn(firstOpenings()),
                         [](const ::testing::TestParamInfo<Opening>& info) {
                             std::string name = info.param.key;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });


// ---- task panes ------------------------------------------------------------------------------------------
// Every defined pane a question's frame shows answers there as a dialog does, through the window system's entry:
// each control of it the frame does not judge is used once (a row selected, a row moved by 重新排序's arrows, the
// list cleared, a box ticked, a list dropped down and closed, words typed, a gallery's cell chosen), the screen
// changing where the control stands, with no method recorded and the question still on
// its frame; then the judged road plays on from there to the question's end. One question for each definition
// (the first that names it), on its frame whose pane lists the most rows.

class EveryLivePane : public EveryLiveDialog {
protected:
    static const dialogs::DialogState* paneOf(const CFrameAnswers* answers)
    {
        const auto* pane = dynamic_cast<const dialogs::LiveDialog*>(answers);
        return pane && pane->isPane() ? &pane->state() : nullptr;
    }

    static std::size_t rowCount(const dialogs::DialogState& state)
    {
        std::size_t rows = 0;
        for (const dialogs::DefinedStatement& defined : state.statements)
            if (defined.statement.kind == "rows")
                rows += defined.statement.words.size();
        return rows;
    }

    // The frame from `from` on that shows the pane live with the most rows in its list.
    static int framePicked(const CQuestion& question, const std::string& key, int from)
    {
        int picked = 0;
        std::size_t most = 0;
        for (int n = from; n <= int(question.m_arFrames.size()); ++n) {
            const std::unique_ptr<CFrameAnswers> answers = dialogs::liveDialogOf(question.m_arFrames, n);
            const dialogs::DialogState* pane = paneOf(answers.get());
            if (pane && pane->definition->key == key && (!picked || rowCount(*pane) > most)) {
                picked = n;
                most = rowCount(*pane);
            }
        }
        return picked;
    }

    // The uses of the pane's controls that answer a learner, each with the place its change shows.
    std::vector<Use> paneUses(const dialogs::DialogState& state)
    {
        std::vector<Use> uses;
        std::vector<std::string> faults;
        const auto click = [this](CPoint at) { return [this, at] { clickApart(at); }; };
        const QRect inside = dialogs::paneInside(state);
        const std::vector<dialogs::SceneStatement> shown = dialogs::shownStatements(state, faults);
        QRect list;
        // The list's own buttons go first, each where it changes the list: the selected row moved the way it
        // can go first, then back; the list cleared last.
        std::vector<std::string> order;
        bool filled = false;
        for (const dialogs::SceneStatement& s : shown) {
            if (s.option("ink") == "grey" || s.kind != "rows")
                continue;
            list = qrect(*s.rect);
            const int sel = s.number("sel", 0), count = int(s.words.size());
            filled = count > 0;
            if (sel >= 1 && sel <= count && count > 1)
                order = sel > 1 ? std::vector<std::string> {"button ↑", "button ↓"} : std::vector<std::string> {"button ↓", "button ↑"};
            int k = 0;
            for (const dialogs::SceneStatement& entry : dialogs::rowsShown(s)) {
                if (entry.kind != "entry" || ++k == sel)
                    continue;
                const QRect r = qrect(*entry.rect);
                const CPoint at(r.left() + 30, r.center().y());
                uses.push_back({"row " + std::to_string(k), at, click(at), r});
                break;
            }
        }
        for (const dialogs::SceneStatement& s : shown) {
            if (s.option("ink") == "grey")
                continue;
            const std::string name = dialogs::definedName(s);
            if (s.kind == "check" && s.point) {
                const CPoint at(s.point->x + 6, s.point->y + 6);
                uses.push_back({"check " + name, at, click(at), QRect(s.point->x, s.point->y, 13, 13)});
            } else if (s.kind == "button" && s.rect && !s.words.empty() && !list.isEmpty()) {
                const std::string what = "button " + s.words.front();
                if (std::ranges::find(order, what) != order.end() || (what == "button 全部清空" && filled))
                    uses.push_back({what, centreOf(qrect(*s.rect)), click(centreOf(qrect(*s.rect))), list});
            } else if (s.kind == "field" && s.rect && s.flag("drop")) {
                const std::optional<dialogs::SceneStatement> dropped = dialogs::droppedList(state, name);
                uses.push_back({"drop-down " + name, centreOf(qrect(*s.rect)), click(centreOf(qrect(*s.rect))),
                                dropped ? qrect(*dropped->rect) : qrect(*s.rect)});
            } else if (s.kind == "field" && s.rect) {
                const CPoint at = centreOf(qrect(*s.rect));
                uses.push_back({"words typed into " + name, at, [this, at] {
                                    clickApart(at);
                                    typeKey('A');
                                },
                                qrect(*s.rect)});
            } else if (s.kind == "gallery" && s.rect && !s.words.empty()) {
                const int w = std::max(1, s.number("w", 76)), h = std::max(1, s.number("h", 64));
                const QRect cell(s.rect->left + 2 + (s.number("sel", 1) == 1 ? w : 0), s.rect->top + 2, w, h);
                if (s.words.size() > 1 || s.number("sel", 0) != 1)
                    uses.push_back({"gallery " + name, centreOf(cell), click(centreOf(cell)), cell});
            }
        }
        order.push_back("button 全部清空");
        const auto rank = [&](const Use& use) {
            const auto at = std::ranges::find(order, use.what);
            return at == order.end() ? 0 : at + 1 == order.end() ? 99 : int(at - order.begin()) - 50;
        };
        std::ranges::stable_sort(uses, {}, rank);
        std::erase_if(uses, [&](const Use& use) { return !inside.contains(use.at.x, use.at.y) || questionsAt(use.at) || laidOver(use.changes); });
        return uses;
    }
};

TEST_P(EveryLivePane, EveryControlAnswersUnrecordedAndTheJudgedRoadGoesOnFromWhereItLeftThem)
{
    load(GetParam().question);
    CQuestion& scout = fresh();
    scout.SetupAllFrames();
    const kit::Manifest scouted = scout.manifest();
    const int frameCount = scout.m_nFrameCount;
    Opening opening = GetParam();
    opening.frame = framePicked(scout, opening.key, opening.frame);
    ASSERT_GT(opening.frame, 0) << "no frame shows the pane with no dialog over it";
    openAt(opening);
    ASSERT_EQ(g_pCurTM->m_nCurFrame, opening.frame);
    ASSERT_NE(paneOf(g_pCurFrame->m_pAnswers.get()), nullptr) << "the frame shows no live pane";
    m_judged = kit::judgedPlaces(question());
    openAt(opening);

    const std::vector<Use> uses = paneUses(*paneOf(g_pCurFrame->m_pAnswers.get()));
    EXPECT_FALSE(uses.empty()) << "nothing of the pane answers on frame " << opening.frame;
    for (const Use& use : uses) {
        SCOPED_TRACE(use.what);
        const QImage before = g_pCurFrame->ShownBackground();
        use.act();
        ASSERT_EQ(g_pCurTM->m_nCurFrame, opening.frame) << "an unjudged use moved the question on";
        ASSERT_TRUE(recorded().empty()) << "an unjudged use recorded a method";
        EXPECT_GT(changedPixels(before, g_pCurFrame->ShownBackground(), use.changes), 0) << "the screen did not change where the control is";
        // A list dropped down closes at the next press on its box, the screen back as it was there.
        if (use.what.starts_with("drop-down")) {
            clickApart(use.at);
            EXPECT_EQ(changedPixels(before, g_pCurFrame->ShownBackground(), use.changes), 0) << "the list stayed down";
        }
    }

    playRoadOn(scouted, opening.frame, frameCount);
}

INSTANTIATE_TEST_SUITE_P(Defined, EveryLivePane, ::testing::ValuesIn(firstOpenings(R"(^pane -?\d+,-?\d+ ([A-Za-z0-9_-]+))")),
                         [](const ::testing::TestParamInfo<Opening>& info) {
                             std::string name = info.param.key;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
