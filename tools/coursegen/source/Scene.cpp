#include "Scene.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <sstream>

namespace coursegen {

bool isSelectable(const std::string& kind)
{
    static const std::array kSelectable {"title",   "body",    "textbox", "box",      "table",   "chart",   "shape",
                                         "picture", "clipart", "wordart", "smartart", "equation"};
    return std::find(kSelectable.begin(), kSelectable.end(), kind) != kSelectable.end();
}

void dropSelectionMarks(SceneStatement& statement)
{
    for (const char* mark : {"selected", "editing", "cells"})
        statement.options.erase(mark);
}

namespace {

// A statement standing in another object takes that object's box as its place; none while the slide holds no
// such object.
std::optional<SceneStatement> placedInItsObject(const std::vector<SceneStatement>& slide, const SceneStatement& statement)
{
    const std::string object = statement.option("in");
    if (object.empty() || statement.rect)
        return statement;
    const auto found = std::find_if(slide.begin(), slide.end(), [&](const SceneStatement& s) { return s.name == object && s.rect; });
    if (found == slide.end())
        return std::nullopt;
    SceneStatement placed = statement;
    placed.rect = found->rect;
    return placed;
}

// Statements that change the slide's objects rather than adding one.
bool isCommand(const std::string& kind)
{
    return kind == "remove" || kind == "clear" || kind == "selected" || kind == "editing" || kind == "page";
}

// Choosing one object, as a whole or to edit its text, lets every other selection go.
void letGo(std::vector<SceneStatement>& slide)
{
    for (SceneStatement& s : slide)
        dropSelectionMarks(s);
}

bool near(const CPoint& a, const CPoint& b)
{
    return std::abs(a.x - b.x) <= kSamePlaceReach && std::abs(a.y - b.y) <= kSamePlaceReach;
}

// What the frame takes away from the window the frame before left: a thing it removes, whatever stood on a
// page it turns.
void takeFromWindow(std::vector<SceneStatement>& window, const SceneStatement& statement)
{
    const auto gone = [&](const SceneStatement& s) {
        if (statement.kind == "page")
            return statement.rect->PtInRect(s.place().TopLeft());
        return s.kind == statement.words.front() && near(s.place().TopLeft(), *statement.point);
    };
    window.erase(std::remove_if(window.begin(), window.end(), gone), window.end());
}

void replaceOrAdd(std::vector<SceneStatement>& list, const SceneStatement& statement,
                  bool (*same)(const SceneStatement&, const SceneStatement&))
{
    for (SceneStatement& earlier : list)
        if (same(earlier, statement)) {
            // A statement that says nothing of the selection keeps what an earlier one said of it; a pane's row
            // its definition draws says it whole ("stated").
            const bool says = statement.flag("selected") || statement.flag("editing") || statement.flag("stated");
            const std::map<std::string, std::string> before = earlier.options;
            earlier = statement;
            for (const char* flag : {"selected", "editing"})
                if (!says && before.contains(flag))
                    earlier.options.emplace(flag, "1");
            return;
        }
    list.push_back(statement);
}

// The layout's placeholder of that kind ("title", "body") while it holds no words yet, selected or its text
// edited: nothing of its own shows (the layout draws its prompt), but it takes the marks. It bears the
// placeholder's name, so the words typed into it later take its place.
SceneStatement emptyPlaceholder(const std::string& kind, const std::string& mark)
{
    SceneStatement box;
    box.kind = "box";
    box.name = kind;
    box.options["placeholder"] = kind;
    box.options[mark] = "1";
    return box;
}

bool sameName(const SceneStatement& a, const SceneStatement& b)
{
    return a.name == b.name;
}

bool samePlace(const SceneStatement& a, const SceneStatement& b)
{
    return a.kind == b.kind && a.place().TopLeft() == b.place().TopLeft();
}


}  // namespace

bool isSlideContent(const SceneStatement& statement)
{
    static const std::array kContent {"layout", "title",   "body",     "textbox",  "line",    "table",   "chart",
                                      "shape",  "picture", "clipart",  "wordart",  "smartart", "equation", "typed"};
    if (statement.kind == "background")
        return statement.option("scope") == "slide";
    if (statement.option("scope") == "all")
        return false;  // every slide shows it from the scene itself
    if (statement.option("scope") == "page")
        return false;  // a printed page's, not a slide's
    return std::find(kContent.begin(), kContent.end(), statement.kind) != kContent.end() &&
           statement.option("only") != "editing";
}

std::vector<Selection> selectionOf(const Scene& scene)
{
    std::vector<Selection> selection;
    for (const SceneStatement& s : scene.slide)
        if (isSelectable(s.kind) && (s.flag("editing") || s.flag("selected")))
            selection.push_back({&s, s.flag("editing") ? Selecting::Text : Selecting::Whole});
    return selection;
}

int currentSlideOf(const Scene& scene)
{
    for (const SceneStatement& s : scene.slide)
        if (s.kind == "slides")
            return s.number("current", 1);
    return 1;
}

namespace {

// The slide pane's titles, the slides in order.
std::vector<std::string> slideTitlesOf(const Scene& scene)
{
    for (const SceneStatement& s : scene.slide)
        if (s.kind == "slides")
            return s.words;
    return {};
}

// What slides were left holding, renumbered after slides were added, taken away or moved: a slide is found
// again by its title where only one slide bears it, and forgotten where none or several do.
std::map<int, std::vector<SceneStatement>> renumbered(const std::map<int, std::vector<SceneStatement>>& left,
                                                      const std::vector<std::string>& before,
                                                      const std::vector<std::string>& now)
{
    std::map<int, std::vector<SceneStatement>> moved;
    for (const auto& [slide, content] : left) {
        if (slide < 1 || std::size_t(slide) > before.size())
            continue;
        const std::string& title = before[std::size_t(slide - 1)];
        if (std::count(now.begin(), now.end(), title) == 1)
            moved[int(std::find(now.begin(), now.end(), title) - now.begin()) + 1] = content;
    }
    return moved;
}

// The name of the document the program window shows; empty for the first one, which the scene leaves unnamed.
std::string documentOf(const Scene& scene)
{
    for (const SceneStatement& s : scene.slide)
        if (s.kind == "document")
            return s.words.front();
    return {};
}

bool opensAnotherPresentation(const std::vector<SceneStatement>& statements, const std::string& documentBefore)
{
    const auto clears = std::any_of(statements.begin(), statements.end(), [](const SceneStatement& s) { return s.kind == "clear"; });
    return clears && std::any_of(statements.begin(), statements.end(), [&](const SceneStatement& s) {
               return s.kind == "document" && s.words.front() != documentBefore;
           });
}

}  // namespace

void applyStatements(Scene& scene, const std::vector<SceneStatement>& statements, bool keepWindow)
{
    const int slideBefore = currentSlideOf(scene);
    const std::vector<std::string> titlesBefore = slideTitlesOf(scene);
    const std::string documentBefore = documentOf(scene);
    std::vector<SceneStatement> contentBefore;
    for (const SceneStatement& s : scene.slide)
        if (isSlideContent(s)) {
            contentBefore.push_back(s);
            dropSelectionMarks(contentBefore.back());
        }
    if (!keepWindow)
        scene.window.clear();
    // A caption belongs to the control the frame lays; the next frame lays its own.
    scene.window.erase(std::remove_if(scene.window.begin(), scene.window.end(),
                                      [](const SceneStatement& s) { return s.kind == "caption"; }),
                       scene.window.end());
    for (const SceneStatement& statement : statements)
        if (removesFromWindow(statement))
            takeFromWindow(scene.window, statement);
    for (const SceneStatement& statement : statements) {
        if (removesFromWindow(statement) || isPlaceless(statement)) {
            continue;
        } else if (statement.kind == "clear") {
            scene.slide.clear();
        } else if (statement.kind == "remove" || statement.kind == "selected" || statement.kind == "editing") {
            const std::string target = statement.words.front();
            if (statement.kind != "remove")
                letGo(scene.slide);
            bool marked = false;
            for (auto it = scene.slide.begin(); it != scene.slide.end();) {
                if (it->name != target) {
                    ++it;
                } else if (statement.kind == "remove") {
                    it = scene.slide.erase(it);
                } else {
                    it->options[statement.kind] = "1";
                    // "selected table#t cells=ROW,COL,ROWS,COLS": the table's cells selected, not the table whole.
                    if (const std::string cells = statement.option("cells"); !cells.empty())
                        it->options["cells"] = cells;
                    marked = true;
                    ++it;
                }
            }
            if (!marked && statement.kind != "remove" && (target == "title" || target == "body"))
                scene.slide.push_back(emptyPlaceholder(target, statement.kind));
        } else if (belongsToWindow(statement.kind)) {
            // A caption names the live box or button the frame lays at its corner: the drawn one an earlier
            // frame left there, with its words and its old state, would show under it twice.
            if (statement.kind == "caption")
                std::erase_if(scene.window, [&](const SceneStatement& s) {
                    return (s.kind == "radio" || s.kind == "check") && near(s.place().TopLeft(), *statement.point);
                });
            replaceOrAdd(scene.window, statement, samePlace);
        } else if (!isCommand(statement.kind)) {
            if (const std::optional<SceneStatement> placed = placedInItsObject(scene.slide, statement))
                replaceOrAdd(scene.slide, *placed, sameName);
        }
    }
    // The slide the learner goes to from another shows its own objects; the one left keeps what it held. A
    // frame that clears the slide and names another document shows a new presentation: the old one's slides
    // keep nothing there.
    if (opensAnotherPresentation(statements, documentBefore)) {
        scene.left.clear();
        return;
    }
    const int slideNow = currentSlideOf(scene);
    if (slideNow != slideBefore && !contentBefore.empty())
        scene.left[slideBefore] = std::move(contentBefore);
    if (const std::vector<std::string> titlesNow = slideTitlesOf(scene); titlesNow != titlesBefore && !titlesBefore.empty())
        scene.left = renumbered(scene.left, titlesBefore, titlesNow);
    scene.left.erase(slideNow);
}

namespace {

const SceneStatement* slidePaneOf(const Scene& scene)
{
    for (const SceneStatement& s : scene.slide)
        if (s.kind == "slides")
            return &s;
    return nullptr;
}

// Whether the scene shows slides as thumbnails of their own (normal view or the sorter), where the pane's
// words are slide titles rather than a master's layouts.
bool showsSlideThumbnails(const Scene& scene)
{
    for (const SceneStatement& s : scene.slide)
        if (s.kind == "view" && !s.words.empty())
            return s.words.front() == "normal" || s.words.front() == "sorter";
    return true;
}

// The number `slide` of the pane `later` has in the pane `then` of an earlier frame: the same while both list
// the same slides; after slides were added, taken away or moved, the place of its title in `then`, where each
// pane lists that title once; 0 when the pane cannot tell.
int sameSlideIn(const SceneStatement& then, const SceneStatement& later, int slide)
{
    if (then.words == later.words && then.option("count") == later.option("count"))
        return slide;
    if (slide < 1 || std::size_t(slide) > later.words.size())
        return 0;
    const std::string& title = later.words[std::size_t(slide - 1)];
    const auto listed = [&](const std::vector<std::string>& words) { return std::count(words.begin(), words.end(), title); };
    if (title.empty() || listed(later.words) != 1 || listed(then.words) != 1)
        return 0;
    return int(std::find(then.words.begin(), then.words.end(), title) - then.words.begin()) + 1;
}

bool slideShowsWords(const Scene& scene, const std::string& words)
{
    for (const SceneStatement& s : scene.slide)
        if (isSlideContent(s) || s.option("scope") == "all")
            for (const std::string& shown : s.words)
                if (shown.find(words) != std::string::npos)
                    return true;
    return false;
}

}  // namespace

void showSlidesBeforeTheyAreVisited(std::vector<Scene>& scenes)
{
    for (std::size_t i = 1; i < scenes.size(); ++i) {
        const int slide = currentSlideOf(scenes[i]);
        const SceneStatement* pane = slidePaneOf(scenes[i]);
        if (!pane || !showsSlideThumbnails(scenes[i]))
            continue;
        std::vector<SceneStatement> content;
        for (const SceneStatement& s : scenes[i].slide)
            if (isSlideContent(s)) {
                content.push_back(s);
                dropSelectionMarks(content.back());
            }
        if (content.empty())
            continue;
        // Followed back by its title through a pane renumbered by slides taken away or moved.
        int numbered = slide;
        const SceneStatement* later = pane;
        for (std::size_t j = i; j-- > 0;) {
            Scene& earlier = scenes[j];
            const SceneStatement* paneThen = slidePaneOf(earlier);
            numbered = paneThen ? sameSlideIn(*paneThen, *later, numbered) : 0;
            if (numbered == 0 || currentSlideOf(earlier) == numbered || earlier.left.contains(numbered) ||
                !showsSlideThumbnails(earlier))
                break;
            earlier.ahead[numbered] = content;
            later = paneThen;
        }
    }
}

std::vector<std::string> checkThumbnailsAgree(const std::vector<Scene>& scenes)
{
    std::vector<std::string> problems;
    for (std::size_t i = 1; i < scenes.size(); ++i) {
        const Scene& before = scenes[i - 1];
        const int slide = currentSlideOf(scenes[i]);
        const SceneStatement* pane = slidePaneOf(before);
        const SceneStatement* paneNow = slidePaneOf(scenes[i]);
        // Slides added, taken away or moved renumber the pane: its slide K may be another slide now.
        if (!pane || !paneNow || pane->words != paneNow->words || slide == currentSlideOf(before) ||
            before.left.contains(slide) || !showsSlideThumbnails(before) ||
            !showsSlideThumbnails(scenes[i]) || !pane->option("photos").empty() || std::size_t(slide) > pane->words.size())
            continue;
        const std::string& title = pane->words[std::size_t(slide - 1)];
        if (!title.empty() && !slideShowsWords(scenes[i], title))
            problems.push_back("frame " + std::to_string(i + 1) + ": slide " + std::to_string(slide) +
                               "'s thumbnail read \"" + title + "\" before the learner went to it, but the slide shows no such words");
    }
    return problems;
}

}  // namespace coursegen
