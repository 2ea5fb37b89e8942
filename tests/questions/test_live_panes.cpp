// A docked task pane the program draws from its definition answers the learner's use of its controls as the
// program's pane does: the frame script hands it over in the state the frames set, the program draws it on the
// frame's first display as the course build drew it, its list's rows and arrows answer, and none of it
// records a method or moves the question on.
#include "SourcedQuestion.h"

#include "PixelCount.h"

#include "FrameInfo.h"
#include "LiveDialog.h"
#include "LivePane.h"
#include "TwinCheck.h"
#include "WindowDrawing.h"
#include "support/TestHost.h"

#include <QImage>

#include <algorithm>
#include <fstream>
#include <memory>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

using dialogs::DialogAnswer;
using dialogs::DialogState;
using dialogs::SceneStatement;

DialogState paneAt(const std::string& key, CPoint corner, const std::vector<std::string>& lines)
{
    const dialogs::DialogDefinition* definition = dialogs::programDialogs().find(key);
    if (!definition || !definition->pane)
        throw std::runtime_error("no pane " + key + " among the program's");
    DialogState state = dialogs::freshState(*definition, corner, definition->title);
    std::vector<SceneStatement> stated;
    for (const std::string& line : lines) {
        SceneStatement read;
        std::string error;
        EXPECT_TRUE(dialogs::parseSceneStatement(line, read, error)) << line << ": " << error;
        stated.push_back(read);
    }
    std::vector<std::string> faults;
    dialogs::setState(state, stated, faults);
    EXPECT_TRUE(faults.empty()) << faults.front();
    return state;
}

const SceneStatement& rowsOf(const DialogState& state)
{
    for (const dialogs::DefinedStatement& d : state.statements)
        if (d.statement.kind == "rows")
            return d.statement;
    throw std::runtime_error("the pane has no list");
}

// Where the learner presses: "row K" (its words), "eye K" (its end), "button WORDS", "field NAME", "link WORDS",
// "title" (the pane's title bar).
CPoint placeOf(const DialogState& state, const std::string& what)
{
    std::vector<std::string> faults;
    for (const SceneStatement& s : dialogs::shownStatements(state, faults)) {
        if (s.kind == "rows" && (what.starts_with("row ") || what.starts_with("eye "))) {
            const std::size_t k = std::stoul(what.substr(4));
            const std::vector<SceneStatement> drawn = dialogs::rowsShown(s);
            const CRect r = *drawn.at(k).rect;  // the list's box first, then its rows
            return what.starts_with("row ") ? CPoint(r.left + 30, r.CenterPoint().y) : CPoint(r.right - 10, r.CenterPoint().y);
        }
        if (s.kind == "button" && s.rect && what == "button " + s.words.front())
            return s.rect->CenterPoint();
        if (s.kind == "field" && s.rect && what == "field " + dialogs::definedName(s))
            return s.rect->CenterPoint();
        if (s.kind == "text" && !s.words.empty() && what == "link " + s.words.front()) {
            const QRect link = dialogs::linkPlace(s);
            return CPoint(link.center().x(), link.center().y());
        }
    }
    if (what == "title")
        return CPoint(state.corner.x + 40, state.corner.y + 10);
    if (what == "menu")
        return CPoint(dialogs::paneMenuButton(state).center().x(), dialogs::paneMenuButton(state).center().y());
    if (what == "cross")
        return CPoint(dialogs::paneCloseButton(state).center().x(), dialogs::paneCloseButton(state).center().y());
    throw std::runtime_error("nothing to press at " + what);
}

// The eyes open and shut (the objects of the slide stay as the picture holds them); the title bar answers at its
// ▼ and its × alone.
TEST(LivePaneAnswers, TheListsRowsArrowsAndEyesAnswerAndTheTitleBarAtItsButtons)
{
    testsupport::ensureApplication();
    struct Case {
        const char* key;
        const char* rows;
        const char* press;
        DialogAnswer answer;
        const char* words;  // the rows after, "|" between
        const char* eyes;
        int selected;
    };
    const Case cases[] {
        {"selection", "rows#形状 标题 1|副标题 2|图片 3 eyes=on,on,off sel=2", "row 3", DialogAnswer::Changed, "标题 1|副标题 2|图片 3", "on,on,off", 3},
        {"selection", "rows#形状 标题 1|副标题 2|图片 3 eyes=on,on,off sel=2", "row 2", DialogAnswer::None, "标题 1|副标题 2|图片 3", "on,on,off", 2},
        {"selection", "rows#形状 标题 1|副标题 2|图片 3 eyes=on,on,off sel=2", "eye 1", DialogAnswer::Changed, "标题 1|副标题 2|图片 3", "off,on,off", 2},
        {"selection", "rows#形状 标题 1|副标题 2|图片 3 eyes=on,on,off sel=2", "eye 3", DialogAnswer::Changed, "标题 1|副标题 2|图片 3", "on,on,on", 2},
        {"selection", "rows#形状 标题 1|副标题 2|图片 3 eyes=on,on,off sel=3", "button ↑", DialogAnswer::Changed, "标题 1|图片 3|副标题 2", "on,off,on", 2},
        {"selection", "rows#形状 标题 1|副标题 2|图片 3 eyes=on,on,off sel=3", "button ↓", DialogAnswer::None, "标题 1|副标题 2|图片 3", "on,on,off", 3},
        {"selection", "rows#形状 标题 1|副标题 2|图片 3 eyes=on,on,off", "button ↑", DialogAnswer::None, "标题 1|副标题 2|图片 3", "on,on,off", 0},
        {"selection", "rows#形状 标题 1|副标题 2|图片 3 eyes=on,on,off sel=1", "button 全部隐藏(H)", DialogAnswer::Changed, "标题 1|副标题 2|图片 3", "off,off,off", 1},
        {"selection", "rows#形状 标题 1|副标题 2|图片 3 eyes=on,on,off sel=1", "button 全部显示(S)", DialogAnswer::Changed, "标题 1|副标题 2|图片 3", "on,on,on", 1},
        {"selection", "rows#形状 标题 1|副标题 2|图片 3 eyes=on,on,on sel=1", "button 全部显示(S)", DialogAnswer::None, "标题 1|副标题 2|图片 3", "on,on,on", 1},
        {"selection", "rows#形状 标题 1|副标题 2|图片 3 eyes=on,on,off sel=1", "title", DialogAnswer::None, "标题 1|副标题 2|图片 3", "on,on,off", 1},
        {"selection", "rows#形状 标题 1|副标题 2|图片 3 eyes=on,on,off sel=1", "menu", DialogAnswer::Changed, "标题 1|副标题 2|图片 3", "on,on,off", 1},
        {"selection", "rows#形状 标题 1|副标题 2|图片 3 eyes=on,on,off sel=1", "cross", DialogAnswer::Closed, "标题 1|副标题 2|图片 3", "on,on,off", 1},
        {"customanimation", "rows#效果 1 标题 1|2 图片 2 sel=1 icons=entrance", "button ↓", DialogAnswer::Changed, "2 图片 2|1 标题 1", "", 2},
        {"clipboard", "rows#项目 第一项|第二项 sel=1", "button 全部清空", DialogAnswer::Changed, "", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + ": " + c.rows + ", " + c.press);
        DialogState state = paneAt(c.key, CPoint(790, 164), {c.rows});
        dialogs::DialogHeld held;
        EXPECT_EQ(dialogs::answerPanePress(state, placeOf(state, c.press), &held), c.answer);
        const SceneStatement& rows = rowsOf(state);
        std::string words;
        for (const std::string& row : rows.words)
            words += (words.empty() ? "" : "|") + row;
        EXPECT_EQ(words, c.words);
        EXPECT_EQ(rows.option("eyes"), c.eyes);
        EXPECT_EQ(rows.number("sel", 0), c.selected);
    }
}

TEST(LivePaneAnswers, ADropDownOpensAtAPressAndAnyPressClosesItAndGreyedBoxesStayShut)
{
    testsupport::ensureApplication();
    DialogState state = paneAt("customanimation", CPoint(810, 160), {"field#效果开始 单击时 ink=black"});
    dialogs::DialogHeld held;
    ASSERT_EQ(dialogs::answerPanePress(state, placeOf(state, "field 效果开始"), &held), DialogAnswer::Changed);
    EXPECT_EQ(held.dropped, "效果开始");
    EXPECT_TRUE(dialogs::droppedList(state, held.dropped));
    // Outside the pane too: the list is the program's, not the slide's.
    EXPECT_EQ(dialogs::answerPanePress(state, CPoint(300, 300), &held), DialogAnswer::Changed);
    EXPECT_TRUE(held.dropped.empty());
    // 速度's box is greyed as the pane opens.
    EXPECT_EQ(dialogs::answerPanePress(state, placeOf(state, "field 效果速度"), &held), DialogAnswer::None);
    EXPECT_TRUE(held.dropped.empty());
}

// 放大/缩小's 尺寸 drops the program's size menu: the sizes by name with their amounts, 自定义, then which way it
// grows. The box holds the amount alone, which marks its size in the menu, and a size chosen puts its amount there.
TEST(LivePaneAnswers, TheSizeOfAGrowingEffectDropsTheProgramsSizeMenuAndTheBoxShowsTheAmountChosen)
{
    testsupport::ensureApplication();
    DialogState state = paneAt("customanimation", CPoint(810, 160),
                               {"text#修改 修改：放大/缩小", "text#效果属性 尺寸：", "field#效果属性 150% ink=black"});
    dialogs::DialogHeld held;
    ASSERT_EQ(dialogs::answerPanePress(state, placeOf(state, "field 效果属性"), &held), DialogAnswer::Changed);
    const std::optional<SceneStatement> menu = dialogs::droppedList(state, held.dropped);
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->words, (std::vector<std::string> {"微小(25%)", "较小(50%)", "较大(150%)", "巨大(400%)", "自定义", "水平", "垂直", "两者"}));
    EXPECT_EQ(menu->option("sel"), "3");
    const QRect huge = dialogs::droppedChoices(*menu).at(3).place;
    ASSERT_EQ(dialogs::answerPanePress(state, CPoint(huge.center().x(), huge.center().y()), &held), DialogAnswer::Changed);
    std::vector<std::string> shown;
    for (const dialogs::DefinedStatement& d : state.statements)
        if (d.name == "效果属性" && d.statement.kind == "field")
            shown = d.statement.words;
    EXPECT_EQ(shown, std::vector<std::string> {"400%"});
    ASSERT_EQ(dialogs::answerPanePress(state, placeOf(state, "field 效果属性"), &held), DialogAnswer::Changed);
    EXPECT_EQ(dialogs::droppedList(state, held.dropped)->option("sel"), "4");
}

// ---- in a question -------------------------------------------------------------------------------------------

class PaneInQuestion : public sourced::SourcedQuestion {
protected:
    static const dialogs::LiveDialog* pane()
    {
        const auto* live = g_pCurFrame ? dynamic_cast<const dialogs::LiveDialog*>(g_pCurFrame->m_pAnswers.get()) : nullptr;
        return live && live->isPane() ? live : nullptr;
    }

    static QImage screen() { return g_pCurFrame->ShownBackground(); }

    void show(CFrameMgr& question, int frame)
    {
        question.ShowFrame(frame);
        m_host.pump();
    }

    void press(CPoint at)
    {
        m_ui.advance(1000);
        clickOnFrame(at);
    }
};

// Through the window system's entry, unrecorded: an eye the frame does not judge shuts and 全部显示 opens it; the
// ▼ drops the pane's menu, whose 关闭 closes the pane just opened to the frame it opened from, as its × does;
// where steps were taken in the pane since it opened, the × lights and the question stays; the judged road goes on.
TEST_F(PaneInQuestion, TheEyesTheMenuAndTheCrossAnswerAndCloseOnlyAPaneJustOpened)
{
    load(3415);
    CFrameMgr& question = start(3415);
    show(question, 2);
    ASSERT_TRUE(pane());
    const DialogState opened = pane()->state();
    QImage before = screen();
    press(placeOf(opened, "eye 2"));
    EXPECT_EQ(rowsOf(pane()->state()).option("eyes"), "on,off");
    const CPoint eye = placeOf(opened, "eye 2");
    EXPECT_GT(changedPixels(before, screen(), QRect(eye.x - 10, eye.y - 8, 20, 16)), 10) << "the eye shuts";
    press(placeOf(opened, "button 全部显示(S)"));
    EXPECT_EQ(rowsOf(pane()->state()).option("eyes"), "on,on");
    EXPECT_EQ(changedPixels(before, screen(), QRect(eye.x - 10, eye.y - 8, 20, 16)), 0) << "the eye open again";

    before = screen();
    press(placeOf(opened, "menu"));
    const SceneStatement menu = dialogs::paneMenu(opened);
    const QRect menuPlace(menu.rect->left, menu.rect->top, menu.rect->Width(), menu.rect->Height());
    EXPECT_GT(changedPixels(before, screen(), menuPlace), 200) << "the menu drops under the ▼";
    press(CPoint(menuPlace.center().x(), menuPlace.bottom() - 10));
    EXPECT_EQ(question.m_nCurFrame, 1) << "关闭 closes the pane to the frame it opened from";

    show(question, 2);
    press(placeOf(opened, "cross"));
    EXPECT_EQ(question.m_nCurFrame, 1);
    EXPECT_TRUE(recorded().empty());

    show(question, 3);
    before = screen();
    press(placeOf(pane()->state(), "cross"));
    EXPECT_EQ(question.m_nCurFrame, 3) << "a step taken in the pane: no frame shows the program as closing would leave it";
    const QRect cross = dialogs::paneCloseButton(pane()->state());
    EXPECT_GT(changedPixels(before, screen(), cross), 10) << "the × lights";
    press(placeOf(pane()->state(), "title"));
    EXPECT_EQ(changedPixels(before, screen(), cross), 0) << "and goes out at the next press";
    EXPECT_TRUE(recorded().empty());
    press(placeOf(pane()->state(), "eye 2"));
    EXPECT_EQ(question.m_nCurFrame, 4) << "the judged eye";
    EXPECT_EQ(recorded(), (sourced::Pairs {{3, 1}}));
}

// Through the window system's entry, unrecorded: a box of the pane drops its list and an entry pressed is what it
// then holds; 效果属性 lists what the effect 修改 names can be set to.
TEST_F(PaneInQuestion, ADropDownsEntryPressedIsChosenAndTheEffectsBoxListsItsSettings)
{
    load(3310);
    CFrameMgr& question = start(3310);
    show(question, 2);
    ASSERT_TRUE(pane());
    const struct {
        std::string box;
        std::vector<std::string> entries;
        std::string chosen;
    } cases[] {
        {"效果开始", {"单击时", "之前", "之后"}, "之后"},
        {"效果属性", {"自底部", "自左下部", "自左侧", "自左上部", "自顶部", "自右上部", "自右侧", "自右下部"}, "自左侧"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        const DialogState now = pane()->state();
        const CPoint box = placeOf(now, "field " + c.box);
        const QImage before = screen();
        press(box);
        const std::optional<SceneStatement> list = dialogs::droppedList(now, c.box);
        ASSERT_TRUE(list);
        EXPECT_EQ(list->words, c.entries);
        const std::size_t k = std::size_t(std::find(c.entries.begin(), c.entries.end(), c.chosen) - c.entries.begin());
        const QRect entry = dialogs::droppedChoices(*list).at(k).place;
        EXPECT_GT(changedPixels(before, screen(), entry), 20) << "the list drops";
        press(CPoint(entry.center().x(), entry.center().y()));
        const dialogs::DefinedStatement* held = nullptr;
        for (const dialogs::DefinedStatement& d : pane()->state().statements)
            if (d.name == c.box)
                held = &d;
        ASSERT_TRUE(held);
        EXPECT_EQ(held->statement.words, std::vector<std::string> {c.chosen});
        EXPECT_GT(changedPixels(before, screen(), QRect(box.x - 40, box.y - 6, 80, 12)), 20) << "the box shows its choice";
    }
    EXPECT_EQ(question.m_nCurFrame, 2);
    EXPECT_TRUE(recorded().empty());
}

// Through the window system's entry, unrecorded: a button whose work lies outside the pane goes down while the
// button is held and comes up at its release; a link pressed takes the colour of one visited.
TEST_F(PaneInQuestion, ButtonsWorkingOutsideThePaneGoDownAndComeUpAndALinkPressedShowsVisited)
{
    const struct {
        int question, frame;
        const char* press;
        bool stays;  // a link stays visited; a button comes up again
    } cases[] {
        {3310, 2, "button 播放", false},
        {3074, 4, "button 全部粘贴", false},
        {3120, 2, "button 搜索", false},
        {3120, 2, "link Office 网上剪辑", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.question) + ": " + c.press);
        load(c.question);
        CFrameMgr& question = start(c.question);
        show(question, c.frame);
        ASSERT_TRUE(pane());
        const CPoint at = placeOf(pane()->state(), c.press);
        const QRect around(at.x - 12, at.y - 6, 24, 12);
        const QImage before = screen();
        m_ui.advance(1000);
        testsupport::qtinput::press(onScreen(at), MouseButton::Left);
        m_host.pump();
        EXPECT_GT(changedPixels(before, screen(), around), 10) << "down";
        testsupport::qtinput::release(onScreen(at), MouseButton::Left);
        m_host.pump();
        if (c.stays)
            EXPECT_GT(changedPixels(before, screen(), around), 10) << "visited";
        else
            EXPECT_EQ(changedPixels(before, screen(), around), 0) << "up again";
        EXPECT_EQ(question.m_nCurFrame, c.frame);
        EXPECT_TRUE(recorded().empty());
    }
}

// Every question that names a pane ("pane X,Y NAME") in its source.
std::vector<int> questionsWithPanes()
{
    std::vector<int> numbers;
    const std::regex named(R"(^pane -?\d+,-?\d+ [A-Za-z0-9_-]+)");
    for (int number : sourced::questionsWithSources()) {
        std::ifstream in(sourced::sourceOf(number));
        for (std::string line; std::getline(in, line);)
            if (std::regex_search(line, named)) {
                numbers.push_back(number);
                break;
            }
    }
    return numbers;
}

class LivePaneInQuestion : public sourced::SourcedQuestion, public ::testing::WithParamInterface<int> {};

// The frame's first display draws the pane from the state its frame script gives, over the picture the course
// build drew it in: the two show the same, as a twin shows its ordinary picture.
TEST_P(LivePaneInQuestion, EachFrameShowingThePaneDrawsItAsTheCourseBuildDid)
{
    load(GetParam());
    CFrameMgr& question = start(GetParam());
    int live = 0;
    for (int n = 1; n <= int(question.m_arFrames.size()); ++n) {
        const CFrameInfo& info = *question.m_arFrames[std::size_t(n - 1)];
        // The build gives a frame its pane where no dialog stands over the program.
        EXPECT_EQ(!info.m_strLivePane.empty(), m_source.frames[std::size_t(n - 1)].livePane.has_value()) << "frame " << n;
        if (info.m_strLivePane.empty())
            continue;
        ++live;
        SCOPED_TRACE("frame " + std::to_string(n));
        question.ShowFrame(n);
        m_host.pump();
        ASSERT_EQ(question.m_nCurFrame, n);
        const auto* pane = dynamic_cast<const dialogs::LiveDialog*>(g_pCurFrame->m_pAnswers.get());
        ASSERT_TRUE(pane && pane->isPane());
        const QImage picture = question.GetImage(info.m_strBkImage).convertToFormat(QImage::Format_RGB32);
        const QImage shown = g_pCurFrame->ShownBackground().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(shown.size(), picture.size());
        EXPECT_NE(shown.copy(dialogs::paneInside(pane->state())), picture.copy(dialogs::paneInside(pane->state())))
            << "the pane is the picture's, not drawn";
        QImage twin = shown.scaled(shown.size() * 2);
        twin.setDevicePixelRatio(2);
        const std::optional<coursegen::TwinDifference> difference = coursegen::twinDifference(picture, twin);
        EXPECT_FALSE(difference) << "the live pane differs from the picture at " << difference->place.x() << ','
                                 << difference->place.y() << ' ' << difference->place.width() << 'x' << difference->place.height();
    }
    EXPECT_GT(live, 0) << "no frame shows the pane live";
}

// Each box of a pane the learner can drop holds an entry of the list it drops (for 效果属性, the list of the effect
// 修改 names): a word its list lacks would drop a list with nothing chosen, the box's own word missing from it.
TEST_P(LivePaneInQuestion, EachBoxHoldsAnEntryOfTheListItDrops)
{
    load(GetParam());
    CFrameMgr& question = start(GetParam());
    for (int n = 1; n <= int(question.m_arFrames.size()); ++n) {
        const std::unique_ptr<CFrameAnswers> answers = dialogs::liveDialogOf(question.m_arFrames, n);
        const auto* pane = dynamic_cast<const dialogs::LiveDialog*>(answers.get());
        if (!pane || !pane->isPane())
            continue;
        const DialogState& state = pane->state();
        for (const dialogs::DefinedStatement& box : state.statements) {
            const SceneStatement& s = box.statement;
            if (s.kind != "field" || !s.flag("drop") || s.option("ink") == "grey" || s.words.empty() || s.words.front().empty())
                continue;
            const std::vector<std::string> list = dialogs::dropEntries(state, box);
            EXPECT_GE(list.size(), 2u) << "frame " << n << ": " << box.name << " drops its own word alone";
            EXPECT_GT(dialogs::heldEntry(list, s.words.front()), 0)
                << "frame " << n << ": " << box.name << " holds " << s.words.front() << ", which its list lacks";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Panes, LivePaneInQuestion, ::testing::ValuesIn(questionsWithPanes()), sourced::questionName);

}  // namespace
