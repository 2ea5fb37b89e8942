// A dialog is defined once, whole, in its own coordinates; a question names it, places it and sets its state.
// The course build refuses a question that describes a defined dialog's controls itself, a state naming nothing
// of the dialog, and a control of the class that does not stand on the definition's control of its kind and name.
#include "ChosenPages.h"
#include "CommandIcons.h"
#include "DefinedDialogs.h"
#include "DialogAnswers.h"
#include "DialogsOfFrames.h"
#include "DialogLook.h"
#include "CourseDialogArt.h"
#include "FileFilters.h"
#include "FrameScreens.h"
#include "LaidControls.h"
#include "OfficeIcons.h"
#include "ScreenPainter.h"
#include "WindowDrawing.h"
#include "SceneDrawing.h"

#include "CourseLabels.h"
#include "Paths.h"
#include "support/TestHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <QImage>

namespace {

// A small dialog of two pages with a box, a number box, a colour box, a box to tick, a choice greyed under it,
// words it brings, an equation's empty slot and buttons.
const char* const kDefinedOptions = R"(# a test dialog
dialog 选项
size 300,200
tabs 10,30 常规|高级 pages
page 常规 5,52,295,160
text 20,62 名称(N)：
field#名称 90,60,200,78 演示文稿1
field#份数 90,84,160,102 1 spin
field#颜色 220,84,260,106 红色 drop swatch
check 20,110 打印隐藏幻灯片(H)
radio 40,130 彩色(C) on needs=打印隐藏幻灯片(H)
text#提示 120,112 隐藏的幻灯片也打印 shownwith=打印隐藏幻灯片(H)
list#下拉 90,78,200,140 一|二|三 hidden
slot#分母 240,120,260,140
page 高级 5,52,295,160
check 20,70 使用智能剪切和粘贴(S) on
common
button 130,168,205,191 确定
button 215,168,290,191 取消
)";

// A small task pane: a button, a drop-down box with its caption and a list.
const char* const kDefinedPane = R"(pane 动画
size 200,300
button#添加 4,29,64,48 添加效果 drop
text#修改 4,54 修改：
field#速度 66,74,195,95 快速|中速|慢速 sel=0 drop
rows#效果 2,110,198,250 row=20
button 6,260,66,282 播放
)";

coursegen::DialogBook book()
{
    coursegen::DialogBook dialogs;
    std::string error;
    EXPECT_TRUE(dialogs.add("options", kDefinedOptions, error)) << error;
    EXPECT_TRUE(dialogs.add("animation", kDefinedPane, error)) << error;
    return dialogs;
}

struct Applied {
    bool accepted { false };
    std::string error;
    coursegen::QuestionSource source;
};

Applied apply(const std::string& frames)
{
    Applied applied;
    EXPECT_TRUE(coursegen::parseQuestionSource("frame a\n" + frames + "frame z\n", 3434, applied.source, applied.error))
        << applied.error;
    applied.accepted = coursegen::applyDialogs(applied.source, book(), applied.error);
    return applied;
}

// The frame's (1-based) window statement of that kind whose words start so, or null.
const coursegen::SceneStatement* shown(const Applied& applied, int frame, const std::string& kind, const std::string& words = {})
{
    const auto& scene = applied.source.frames.at(std::size_t(frame - 1)).scene;
    const auto found = std::find_if(scene.begin(), scene.end(), [&](const coursegen::SceneStatement& s) {
        return s.kind == kind && (words.empty() || (!s.words.empty() && s.words.front() == words));
    });
    return found == scene.end() ? nullptr : &*found;
}

TEST(DialogDefinitions, AFrameShowsTheWholeDefinitionWhereItStandsInTheStateItSets)
{
    const Applied applied = apply("screen dialog 100,50 options\nfield#名称 年度总结\ncheck#打印隐藏幻灯片(H) on\n");
    ASSERT_TRUE(applied.accepted) << applied.error;
    const coursegen::SourceFrame& frame = applied.source.frames.at(0);
    EXPECT_EQ(*frame.window, CRect(100, 50, 400, 250));
    EXPECT_EQ(frame.windowTitle, "选项");
    // Placed at the window's corner, every control of the page shown and the buttons of every page.
    ASSERT_NE(shown(applied, 1, "field", "年度总结"), nullptr);
    EXPECT_EQ(*shown(applied, 1, "field", "年度总结")->rect, CRect(190, 110, 300, 128));
    ASSERT_NE(shown(applied, 1, "field", "1"), nullptr);
    EXPECT_TRUE(shown(applied, 1, "field", "1")->flag("spin"));
    EXPECT_EQ(*shown(applied, 1, "text", "名称(N)：")->point, CPoint(120, 112));
    EXPECT_NE(shown(applied, 1, "button", "确定"), nullptr);
    EXPECT_EQ(shown(applied, 1, "tabs")->option("sel"), "1");
    EXPECT_EQ(shown(applied, 1, "check", "使用智能剪切和粘贴(S)"), nullptr);
    EXPECT_EQ(shown(applied, 1, "list"), nullptr);
    // The box it ticks, and the choice under it no longer greyed.
    EXPECT_TRUE(shown(applied, 1, "check", "打印隐藏幻灯片(H)")->flag("on"));
    EXPECT_EQ(shown(applied, 1, "radio", "彩色(C)")->option("ink"), "");
    // What states the state is gone: nothing placeless is left for the scene.
    EXPECT_TRUE(std::none_of(frame.scene.begin(), frame.scene.end(), coursegen::isPlaceless));
}

TEST(DialogDefinitions, AChoiceDependingOnAClearedBoxIsGreyed)
{
    const Applied applied = apply("screen dialog 100,50 options\n");
    ASSERT_TRUE(applied.accepted) << applied.error;
    EXPECT_EQ(shown(applied, 1, "radio", "彩色(C)")->option("ink"), "grey");
    EXPECT_FALSE(shown(applied, 1, "radio", "彩色(C)")->flag("needs"));
}

// What a box brings onto its page shows while the box is ticked, and is said gone as it is cleared again.
TEST(DialogDefinitions, WhatABoxBringsShowsOnlyWhileItIsTicked)
{
    const Applied applied = apply("screen dialog 100,50 options\n"
                                  "frame b\nscreen same\ncheck#打印隐藏幻灯片(H) on\n"
                                  "frame c\nscreen same\ncheck#打印隐藏幻灯片(H) off\n");
    ASSERT_TRUE(applied.accepted) << applied.error;
    EXPECT_EQ(shown(applied, 1, "text", "隐藏的幻灯片也打印"), nullptr);
    ASSERT_NE(shown(applied, 2, "text", "隐藏的幻灯片也打印"), nullptr);
    EXPECT_FALSE(shown(applied, 2, "text", "隐藏的幻灯片也打印")->flag("shownwith"));
    EXPECT_EQ(shown(applied, 3, "text", "隐藏的幻灯片也打印"), nullptr);
    const auto& scene = applied.source.frames.at(2).scene;
    EXPECT_TRUE(std::any_of(scene.begin(), scene.end(), [](const coursegen::SceneStatement& s) {
        return s.kind == "remove" && s.words == std::vector<std::string> {"text"} && s.point == CPoint(220, 162);
    }));
    // A name the definition lacks is refused, as a "needs" naming nothing is.
    coursegen::DialogBook dialogs = book();
    std::string error;
    ASSERT_TRUE(dialogs.add("strayed", "like options\ntext#迷途 20,150 无处 shownwith=无此框\n", error)) << error;
    coursegen::QuestionSource source;
    ASSERT_TRUE(coursegen::parseQuestionSource("frame a\nscreen dialog 100,50 strayed\nframe z\n", 3434, source, error)) << error;
    EXPECT_FALSE(coursegen::applyDialogs(source, dialogs, error));
    EXPECT_NE(error.find("shownwith \"无此框\""), std::string::npos) << error;
}

// "screen same" goes on from the state the frame before left; a page turned or a thing hidden since is said
// gone, so the window's continuity holds; a dialog stated afresh starts from its definition again.
TEST(DialogDefinitions, StateCarriesUnderScreenSameAndWhatWentIsSaidGone)
{
    const Applied applied = apply("screen dialog 100,50 options\nfield#名称 年度总结\nlist#下拉 shown\n"
                                  "frame b\nscreen same\nlist#下拉 hidden\n"
                                  "frame c\nscreen same\npage 高级\n"
                                  "frame d\nscreen dialog 100,50 options\n");
    ASSERT_TRUE(applied.accepted) << applied.error;
    EXPECT_NE(shown(applied, 1, "list"), nullptr);
    EXPECT_NE(shown(applied, 2, "field", "年度总结"), nullptr);
    EXPECT_EQ(shown(applied, 2, "list"), nullptr);
    ASSERT_NE(shown(applied, 2, "remove", "list"), nullptr);
    EXPECT_EQ(*shown(applied, 2, "remove", "list")->point, CPoint(190, 128));
    ASSERT_NE(shown(applied, 3, "page"), nullptr);
    EXPECT_EQ(*shown(applied, 3, "page")->rect, CRect(105, 102, 395, 210));
    EXPECT_EQ(shown(applied, 3, "tabs")->option("sel"), "2");
    EXPECT_NE(shown(applied, 3, "check", "使用智能剪切和粘贴(S)"), nullptr);
    EXPECT_EQ(shown(applied, 3, "field"), nullptr);
    EXPECT_EQ(shown(applied, 4, "field", "演示文稿1")->words.front(), "演示文稿1");
    EXPECT_EQ(shown(applied, 4, "tabs")->option("sel"), "1");
}

TEST(DialogDefinitions, TheBuildRefusesAQuestionDescribingADefinedDialogOrNamingWhatItLacks)
{
    const struct {
        const char* name;
        std::string frames;
        const char* says;
    } cases[] = {
        {"its own control lines", "screen dialog 100,50 options\nfield 190,110,300,128 年度总结\n", "describes controls of it itself"},
        {"a defined title drawn by hand", "screen window 100,50,400,250 选项\ntext 120,112 名称(N)：\n", "name it, \"screen dialog X,Y options\""},
        {"an undefined dialog drawn by hand", "screen window 100,50,400,250 打印\ntext 120,112 名称(N)：\n", "打印 is drawn from the question's own lines"},
        {"an undefined child drawn by hand", "screen dialog 100,50 options\nframe b\nscreen child 150,80,350,200 打印\nbutton 160,170,220,190 确定\n", "打印 is drawn from the question's own lines"},
        {"a control it lacks", "screen dialog 100,50 options\ncheck#打印批注 on\n", "has no such control"},
        {"a page it lacks", "screen dialog 100,50 options\npage 校对\n", "has no such page"},
        {"no such dialog", "screen dialog 100,50 printing\n", "no dialog \"printing\""},
        {"state without a dialog", "check#打印隐藏幻灯片(H) on\n", "does not draw from a definition"},
    };
    for (const auto& c : cases) {
        const Applied applied = apply(c.frames);
        EXPECT_FALSE(applied.accepted) << c.name;
        EXPECT_NE(applied.error.find(c.says), std::string::npos) << c.name << ": " << applied.error;
    }
    // A task pane's words beside the dialog are no control of it: they stay on the frame as they are.
    const Applied beside = apply("screen dialog 100,50 options\ntext 816,190 搜索文字：\nfield 816,210,940,230\n");
    EXPECT_TRUE(beside.accepted) << beside.error;
    EXPECT_NE(shown(beside, 1, "text", "搜索文字："), nullptr);
    // Every fault of the question at once, each with its frame.
    const Applied both = apply("screen dialog 100,50 options\ncheck#打印批注 on\nframe b\nscreen dialog 100,50 options\npage 校对\n");
    EXPECT_NE(both.error.find("frame 1: \"check#打印批注\""), std::string::npos) << both.error;
    EXPECT_NE(both.error.find("frame 2: \"page 校对\""), std::string::npos) << both.error;
}

// A task pane's words or the desktop's icons beside the window stay the frame's own; what reaches into the
// window is still refused.
TEST(DialogDefinitions, WhatStandsBesideTheDialogIsNoneOfItsControls)
{
    const Applied beside = apply("screen dialog 100,50 options\ntext 420,60 搜索文字：\nfield 420,80,560,98 书\n");
    ASSERT_TRUE(beside.accepted) << beside.error;
    EXPECT_NE(shown(beside, 1, "field", "书"), nullptr);
    EXPECT_NE(shown(beside, 1, "text", "搜索文字："), nullptr);
    for (const char* into : {"field 380,80,560,98 书\n", "text 390,60 搜索文字：\n"}) {
        const Applied refused = apply(std::string("screen dialog 100,50 options\n") + into);
        EXPECT_FALSE(refused.accepted) << into;
        EXPECT_NE(refused.error.find("describes controls of it itself"), std::string::npos) << refused.error;
    }
}

// A docked pane named once stays on every frame after it in the state the frames set, its list's rows drawn
// as its entries; a dialog over it hides what it covers, and the frame's state statements go to the one that
// holds the name.
TEST(DialogDefinitions, APaneStaysFromFrameToFrameInTheStateTheFramesSet)
{
    const Applied applied = apply("pane 800,160 animation\nrows#效果 1 标题 1|2 图片 2 sel=2\nfield#速度 中速\n"
                                  "frame b\nrows#效果 1 标题 1 sel=1\nbutton#添加 更改\n"
                                  "frame c\nscreen dialog 600,200 options\nfield#名称 年度总结\nfield#速度 快速\n"
                                  "frame d\nscreen show\n");
    ASSERT_TRUE(applied.accepted) << applied.error;
    ASSERT_NE(shown(applied, 1, "pane"), nullptr);
    EXPECT_EQ(*shown(applied, 1, "pane")->rect, CRect(800, 160, 1000, 460));
    EXPECT_EQ(shown(applied, 1, "pane")->words.front(), "动画");
    EXPECT_EQ(applied.source.frames[0].pane, "animation");
    ASSERT_NE(shown(applied, 1, "entry", "2 图片 2"), nullptr);
    EXPECT_EQ(*shown(applied, 1, "entry", "2 图片 2")->rect, CRect(803, 293, 997, 313));
    EXPECT_TRUE(shown(applied, 1, "entry", "2 图片 2")->flag("selected"));
    EXPECT_FALSE(shown(applied, 1, "entry", "1 标题 1")->flag("selected"));
    EXPECT_NE(shown(applied, 1, "listbox"), nullptr);
    // The next frame keeps the speed, selects the first row and says the second gone.
    EXPECT_NE(shown(applied, 2, "field", "中速"), nullptr);
    EXPECT_NE(shown(applied, 2, "button", "更改"), nullptr);
    EXPECT_TRUE(shown(applied, 2, "entry", "1 标题 1")->flag("selected"));
    ASSERT_NE(shown(applied, 2, "remove", "entry#2"), nullptr);
    // The dialog takes its own box's state, the pane the speed; the dialog covers the pane's box, not its button.
    EXPECT_NE(shown(applied, 3, "field", "年度总结"), nullptr);
    EXPECT_EQ(shown(applied, 3, "field", "快速"), nullptr);
    EXPECT_NE(shown(applied, 3, "button", "更改"), nullptr);
    EXPECT_EQ(applied.source.frames[3].pane, "");
}

// A panel naming the document it describes reads so in its title bar; closed on the frame a dialog opens, what
// it showed is said gone without counting as controls the frame writes into that dialog.
TEST(DialogDefinitions, APaneTitledByItsFrameClosesUnderTheDialogThatFollows)
{
    const Applied applied = apply("pane 100,60 animation 位置：我的文档\\年度总结.pptx after=96\nfield#速度 中速\n"
                                  "frame b\nremove pane\nscreen dialog 100,60 options\n");
    ASSERT_TRUE(applied.accepted) << applied.error;
    ASSERT_NE(shown(applied, 1, "pane"), nullptr);
    EXPECT_EQ(shown(applied, 1, "pane")->words.front(), "位置：我的文档\\年度总结.pptx");
    EXPECT_EQ(shown(applied, 1, "pane")->number("after", 0), 96);
    EXPECT_NE(shown(applied, 2, "remove"), nullptr);
    EXPECT_NE(shown(applied, 2, "field", "演示文稿1"), nullptr);
    EXPECT_EQ(applied.source.frames[1].pane, "");
}

// A child dialog's frame stands on the screen beneath it: what the dialog that opened it covers of the pane
// stays covered there, what it leaves the pane shows.
TEST(DialogDefinitions, AChildDialogLeavesThePaneCoveredWhereItsOpenerCoversIt)
{
    const Applied applied = apply("pane 800,160 animation\nfield#速度 中速\n"
                                  "frame b\nscreen dialog 600,200 options\n"
                                  "frame c\nscreen child 100,50 options\n");
    ASSERT_TRUE(applied.accepted) << applied.error;
    EXPECT_EQ(shown(applied, 2, "field", "中速"), nullptr);
    EXPECT_EQ(shown(applied, 3, "field", "中速"), nullptr);
    EXPECT_NE(shown(applied, 3, "button", "添加效果"), nullptr);
}

TEST(DialogDefinitions, TheBuildRefusesAQuestionDescribingADefinedPane)
{
    const struct {
        const char* name;
        std::string frames;
        const char* says;
    } cases[] = {
        {"its own control lines", "pane 800,160 animation\nbutton 806,420,866,442 播放\n", "describes controls of it itself"},
        {"its own rows", "pane 800,160 animation\nentry 803,273,997,293 1 标题 1\n", "describes controls of it itself"},
        {"a defined pane drawn by hand", "pane 800,160,1000,460 动画\n", "name it, \"pane X,Y animation\""},
        {"an undefined pane drawn by hand", "pane 800,160,1000,460 剪贴画\n", "the pane 剪贴画 is drawn from the question's own lines"},
        {"a control it lacks", "pane 800,160 animation\nfield#方向 自顶部\n", "does not draw from a definition"},
        {"no such pane", "pane 800,160 options\n", "no pane \"options\""},
    };
    for (const auto& c : cases) {
        const Applied applied = apply(c.frames);
        EXPECT_FALSE(applied.accepted) << c.name;
        EXPECT_NE(applied.error.find(c.says), std::string::npos) << c.name << ": " << applied.error;
    }
    coursegen::DialogBook dialogs;
    std::string error;
    EXPECT_FALSE(dialogs.add("broken", "dialog 选项\nsize 100,80\nrows#列表 2,20,98,70\n", error));
    EXPECT_NE(error.find("a task pane's list"), std::string::npos) << error;
}

TEST(DialogDefinitions, ADefinitionThatDoesNotReadIsRefusedWithItsLine)
{
    const struct {
        const char* name;
        std::string text;
        const char* says;
    } cases[] = {
        {"no size", "dialog 选项\ntext 10,40 名称\n", "\"size W,H\""},
        {"outside", "dialog 选项\nsize 100,80\nbutton 40,60,115,83 确定\n", "line 3: \"button\" stands outside"},
        {"not a dialog's", "dialog 选项\nsize 100,80\ntitle 年度总结\n", "no part of a dialog"},
        {"unknown base", "like printing\ndialog 选项\nsize 100,80\n", "no such definition"},
        {"changing nothing", "dialog 选项\nsize 100,80\ncheck#打印批注 on\n", "names nothing"},
        {"wordless button", "dialog 选项\nsize 100,80\nbutton#确定 10,40,85,63\n", "\"button#确定\" gives its words"},
        {"below a long page", "dialog 选项\nsize 100,80\npage 长 0,30,100,60 tall=60\ncheck 10,95 下\n", "line 4: \"check\" stands outside"},
        {"a page no height", "dialog 选项\nsize 100,80\npage 长 0,30,100,60 tall=0\n", "\"tall=H\""},
    };
    for (const auto& c : cases) {
        coursegen::DialogBook dialogs;
        std::string error;
        EXPECT_FALSE(dialogs.add("broken", c.text, error)) << c.name;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
    }
}

// A drop-down box lists the program's entries and holds one of them (or none yet); one that lists only the word
// it holds is refused, but for a box whose list is what was typed into it and a box greyed for good.
TEST(DialogDefinitions, ADropDownListsTheProgramsEntriesAndHoldsOneOfThem)
{
    const std::string head = "dialog 选项\nsize 200,120\n";
    const struct {
        const char* name;
        std::string lines;
        const char* says;  // the refusal's words; null: read
        std::vector<std::string> holds;
    } cases[] = {
        {"its own word alone", "field#速度 10,30,90,50 中速 drop\n", "\"速度\" lists only the word it holds", {}},
        {"no word at all", "field#速度 10,30,90,50 drop\n", "\"速度\" lists only the word it holds", {}},
        {"greyed until a box is ticked", "check 10,60 自动\nfield#速度 10,30,90,50 drop ink=grey needs=自动\n", "lists only", {}},
        {"an entry past its list", "field#速度 10,30,90,50 快速|慢速 sel=3 drop\n", "sel=3 names no entry", {}},
        {"the first entry held", "field#速度 10,30,90,50 快速|中速|慢速 drop\n", nullptr, {"快速"}},
        {"the entry sel names held", "field#速度 10,30,90,50 快速|中速|慢速 sel=3 drop\n", nullptr, {"慢速"}},
        {"none held yet", "field#速度 10,30,90,50 快速|中速 sel=0 drop\n", nullptr, {}},
        {"what was typed before", "field#文件名 10,30,190,50 年度总结 drop editable history\n", nullptr, {"年度总结"}},
        {"greyed for good", "field#运行宏 10,30,90,50 drop ink=grey\n", nullptr, {}},
        {"a colour's box", "field#颜色 10,30,50,52 红色 drop swatch\n", nullptr, {"红色"}},
        // A list that depends on what another control shows.
        {"a list for no box", "text#修改 10,10 修改：飞入\nentries 方向 修改=修改：飞入 自底部|自顶部\n", "no drop-down box of that name", {}},
        {"a list on no control", "field#方向 10,30,90,50 drop ink=grey\nentries 方向 效果=飞入 自底部|自顶部\n", "no control 效果", {}},
        {"a list of one", "text#修改 10,10 修改：飞入\nfield#方向 10,30,90,50 drop ink=grey\nentries 方向 修改=修改：飞入 自底部\n", "two or more", {}},
        {"a list on no words", "text#修改 10,10 修改：飞入\nfield#方向 10,30,90,50 drop ink=grey\nentries 方向 自底部|自顶部\n", "\"entries BOX CONTROL=WORDS A|B|C\"", {}},
    };
    for (const auto& c : cases) {
        coursegen::DialogBook dialogs;
        std::string error;
        const bool read = dialogs.add("drops", head + c.lines, error);
        EXPECT_EQ(read, c.says == nullptr) << c.name << ": " << error;
        if (c.says) {
            EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
            continue;
        }
        const coursegen::DialogDefinition* definition = dialogs.find("drops");
        ASSERT_NE(definition, nullptr) << c.name;
        EXPECT_EQ(definition->statements.back().statement.words, c.holds) << c.name;
    }

    // A member changing what the box holds gives the list that holds it; the base keeps its own.
    coursegen::DialogBook dialogs;
    std::string error;
    ASSERT_TRUE(dialogs.add("open", head + "field#文件类型 10,30,190,50 所有演示文稿|所有文件 drop\n", error)) << error;
    EXPECT_FALSE(dialogs.add("save", "like open\nfield#文件类型 演示文稿(*.pptx)\n", error));
    EXPECT_NE(error.find("holds \"演示文稿(*.pptx)\", which its list lacks"), std::string::npos) << error;
    ASSERT_TRUE(dialogs.add("save", "like open\nfield#文件类型 模板(*.potx)|演示文稿(*.pptx) sel=2\n", error)) << error;
    const coursegen::DefinedStatement* types = dialogs.find("save")->find("文件类型");
    EXPECT_EQ(types->statement.words, std::vector<std::string> {"演示文稿(*.pptx)"});
    EXPECT_EQ(types->entries, (std::vector<std::string> {"模板(*.potx)", "演示文稿(*.pptx)"}));
    EXPECT_EQ(dialogs.find("open")->find("文件类型")->entries, (std::vector<std::string> {"所有演示文稿", "所有文件"}));
}

// A family's member starts as the definition it is like, its own title, words and controls changed.
TEST(DialogDefinitions, AFamilysMemberChangesWhatItsBaseShows)
{
    coursegen::DialogBook dialogs;
    std::string error;
    ASSERT_TRUE(dialogs.add("options", kDefinedOptions, error)) << error;
    ASSERT_TRUE(dialogs.add("printoptions", "like options\ndialog 打印选项\nbutton#确定 打印\n", error)) << error;
    const coursegen::DialogDefinition* member = dialogs.find("printoptions");
    ASSERT_NE(member, nullptr);
    EXPECT_EQ(member->title, "打印选项");
    EXPECT_EQ(member->size, CSize(300, 200));
    ASSERT_NE(member->find("确定"), nullptr);
    EXPECT_EQ(member->find("确定")->statement.words.front(), "打印");
    EXPECT_EQ(dialogs.find("options")->find("确定")->statement.words.front(), "确定");
}

// A page longer than its room shows what its scroll brings into the room, whole, the bar's thumb as far down
// as the page is; each page keeps its own scroll, and a scroll past its end is refused.
TEST(DialogDefinitions, AScrolledPageShowsWhatItsScrollBringsIntoItsRoom)
{
    coursegen::DialogBook dialogs;
    std::string error;
    ASSERT_TRUE(dialogs.add("long", "dialog 选项\nsize 300,200\npage 长 10,30,290,150 tall=320\ncheck 20,40 上(A)\n"
                                    "check 20,140 中(B)\ncheck 20,330 下(C)\npage 短 10,30,290,150\ncheck 20,40 短(D)\n"
                                    "common\nbutton 200,160,280,183 确定\n",
                            error))
        << error;
    coursegen::QuestionSource source;
    ASSERT_TRUE(coursegen::parseQuestionSource("frame a\nscreen dialog 100,50 long\nframe b\nscreen same\npage 长 down=200\ncheck#下(C) on\n"
                                               "frame c\nscreen same\npage 短\nframe d\nscreen same\npage 长\nframe z\n",
                                               3434, source, error))
        << error;
    ASSERT_TRUE(coursegen::applyDialogs(source, dialogs, error)) << error;
    const auto find = [&](int frame, const std::string& kind, const std::string& words = {}) -> const coursegen::SceneStatement* {
        for (const coursegen::SceneStatement& s : source.frames.at(std::size_t(frame - 1)).scene)
            if (s.kind == kind && (words.empty() || (!s.words.empty() && s.words.front() == words)))
                return &s;
        return nullptr;
    };
    // Unscrolled: the first box whole, the one the room's foot cuts and the one below it left out.
    ASSERT_NE(find(1, "check", "上(A)"), nullptr);
    EXPECT_EQ(find(1, "check", "中(B)"), nullptr);
    EXPECT_EQ(find(1, "check", "下(C)"), nullptr);
    ASSERT_NE(find(1, "scroll"), nullptr);
    EXPECT_EQ(*find(1, "scroll")->rect, CRect(374, 80, 390, 200));
    EXPECT_EQ(find(1, "scroll")->option("at"), "0");
    // Scrolled to its end: the last box risen into the room, in the state the frame set; the room's face before
    // said gone, as a page turned.
    ASSERT_NE(find(2, "check", "下(C)"), nullptr);
    EXPECT_EQ(*find(2, "check", "下(C)")->point, CPoint(120, 180));
    EXPECT_TRUE(find(2, "check", "下(C)")->flag("on"));
    EXPECT_EQ(find(2, "check", "上(A)"), nullptr);
    ASSERT_NE(find(2, "page"), nullptr);
    EXPECT_EQ(*find(2, "page")->rect, CRect(110, 80, 390, 200));
    EXPECT_EQ(find(2, "scroll")->option("at"), "100");
    EXPECT_EQ(source.frames.at(1).dialogPageDown, 200);
    // A page that does not scroll has no bar; the long page turned back to is where it was left.
    EXPECT_EQ(find(3, "scroll"), nullptr);
    EXPECT_NE(find(4, "check", "下(C)"), nullptr);
    EXPECT_EQ(find(4, "scroll")->option("at"), "100");

    coursegen::QuestionSource past;
    ASSERT_TRUE(coursegen::parseQuestionSource("frame a\nscreen dialog 100,50 long\npage 长 down=201\nframe z\n", 3434, past, error));
    EXPECT_FALSE(coursegen::applyDialogs(past, dialogs, error));
    EXPECT_NE(error.find("\"page 长 down=201\": it scrolls from 0 to 200"), std::string::npos) << error;
}

// A member may open on a page of its own; a page it names must be there.
TEST(DialogDefinitions, AMemberOpensOnThePageItNames)
{
    coursegen::DialogBook dialogs;
    std::string error;
    ASSERT_TRUE(dialogs.add("options", kDefinedOptions, error)) << error;
    ASSERT_TRUE(dialogs.add("advanced", "like options\ndialog 高级选项\nopens 高级\n", error)) << error;
    EXPECT_FALSE(dialogs.add("broken", "like options\ndialog 高级选项\nopens 校对\n", error));
    EXPECT_NE(error.find("\"opens 校对\": no such page"), std::string::npos) << error;
    coursegen::QuestionSource source;
    ASSERT_TRUE(coursegen::parseQuestionSource("frame a\nscreen dialog 100,50 advanced\nframe b\nscreen dialog 100,50 options\nframe z\n",
                                               3434, source, error))
        << error;
    ASSERT_TRUE(coursegen::applyDialogs(source, dialogs, error)) << error;
    EXPECT_EQ(source.frames.at(0).dialogPage, "高级");
    EXPECT_EQ(source.frames.at(1).dialogPage, "常规");
}

// A frame whose step clicks a tab or a category of its dialog shows the page the step before left chosen: the
// course build refuses one that draws the clicked tab or category already chosen, by a hot spot of the source
// or by a place or button the class's judge watches, and lets a large area round the page be.
TEST(DialogDefinitions, TheTabOrCategoryAStepClicksIsNotDrawnAlreadyChosen)
{
    testsupport::ensureApplication();  // the fonts a row of tabs is measured in
    coursegen::DialogBook dialogs = book();
    std::string error;
    ASSERT_TRUE(dialogs.add("format", "dialog 设置格式\nsize 300,200\nlist#类别 6,30,96,190 填充|线条 pages row=22\n"
                                      "page 填充 100,28,295,190\nradio 110,40 纯色填充(S)\npage 线条 100,28,295,190\n"
                                      "radio 110,40 实线(S)\n",
                            error))
        << error;
    // The dialog at 100,50: the second tab, the first category (their places measured as drawn).
    const auto placeOf = [&](const std::string& dialog, const std::string& kind, std::size_t index) {
        coursegen::QuestionSource source;
        std::string fault;
        EXPECT_TRUE(coursegen::parseQuestionSource("frame a\nscreen dialog 100,50 " + dialog + "\nframe z\n", 3434, source, fault));
        EXPECT_TRUE(coursegen::applyDialogs(source, dialogs, fault)) << fault;
        for (const coursegen::SceneStatement& s : source.frames.at(0).scene)
            if (s.kind == kind) {
                const QRect r = (kind == "tabs" ? dialogs::tabPlaces(s) : dialogs::listEntryPlaces(s)).at(index);
                return CRect(r.left() + 2, r.top() + 2, r.right() - 1, r.bottom() - 1);
            }
        ADD_FAILURE() << "no " << kind;
        return CRect();
    };
    const CRect advancedTab = placeOf("options", "tabs", 1), fillEntry = placeOf("format", "list", 0);
    const struct {
        const char* name;
        std::string frame;
        CRect spot;             // a hot spot of the source
        CRect judgedButton;     // or a button the class's judge watches
        bool refused;
    } cases[] = {
        {"the tab of another page", "screen dialog 100,50 options\n", advancedTab, {}, false},
        {"the tab of the page shown", "screen dialog 100,50 options\npage 高级\n", advancedTab, {}, true},
        {"the class's button on it", "screen dialog 100,50 options\npage 高级\n", {}, advancedTab, true},
        {"the category of the page opened on", "screen dialog 100,50 format\n", fillEntry, {}, true},
        {"the category of another page", "screen dialog 100,50 format\npage 线条\n", fillEntry, {}, false},
        {"a large area round the page", "screen dialog 100,50 options\npage 高级\n", CRect(100, 50, 400, 250), {}, false},
    };
    for (const auto& c : cases) {
        coursegen::QuestionSource source;
        ASSERT_TRUE(coursegen::parseQuestionSource("frame a\n" + c.frame + "frame z\n", 3434, source, error)) << error;
        ASSERT_TRUE(coursegen::applyDialogs(source, dialogs, error)) << c.name << ": " << error;
        std::vector<coursegen::FrameSurvey> surveys(source.frames.size());
        if (!c.spot.IsRectEmpty())
            source.frames.at(0).spots.push_back({c.spot, "tab"});
        if (!c.judgedButton.IsRectEmpty())
            surveys.at(0).judgedButtons.push_back(c.judgedButton);
        const std::vector<std::string> problems = coursegen::checkJudgedPagesUnchosen(source, surveys);
        EXPECT_EQ(problems.size(), c.refused ? 1u : 0u) << c.name;
        if (c.refused && !problems.empty()) {
            EXPECT_EQ(problems.front().rfind("frame 1: the step clicks", 0), 0u) << problems.front();
        }
    }
}

// A file dialog lists the folders and the files of the type its type box holds, nothing else: the build refuses
// a frame listing a presentation under the template filter, or a document under the presentations'.
TEST(DialogDefinitions, AFileDialogListsOnlyFoldersAndFilesOfTheTypeChosen)
{
    const struct {
        const char* name;
        std::string state;
        std::size_t refused;
    } cases[] = {
        {"presentations under the template filter",
         "field#文件类型 PowerPoint 模板 (*.potx)\nfiles#文件 资料|产品介绍.pptx|年度总结.pptx\n", 2},
        {"folders and templates under it", "field#文件类型 PowerPoint 模板 (*.potx)\nfiles#文件 资料|公司.POTX\n", 0},
        {"presentations under every presentation's type", "field#文件类型 所有 PowerPoint 演示文稿\nfiles#文件 资料|产品介绍.pptx|旧版.ppt\n", 0},
        {"a document and a picture under the presentations'", "field#文件类型 所有 PowerPoint 演示文稿\nfiles#文件 报告.doc|风景.jpg|计划.pptx\n", 2},
        {"anything under every file's type", "field#文件类型 所有文件 (*.*)\nfiles#文件 报告.doc|风景.jpg\n", 0},
        {"one of the types a pattern lists", "field#文件类型 网页(*.htm; *.html)\nfiles#文件 主页.html|目录.mht\n", 1},
        {"a type the build does not know", "field#文件类型 所有东西\nfiles#文件 报告.doc\n", 1},
    };
    for (const auto& c : cases) {
        coursegen::QuestionSource source;
        std::string error;
        ASSERT_TRUE(coursegen::parseQuestionSource("frame a\nscreen dialog 22,101 saveas\n" + c.state + "frame z\n", 3434, source, error))
            << error;
        ASSERT_TRUE(coursegen::applyDialogs(source, courseDialogs(), error)) << c.name << ": " << error;
        const std::vector<std::string> problems = coursegen::checkFilesUnderTheirFilter(source);
        EXPECT_EQ(problems.size(), c.refused) << c.name << (problems.empty() ? "" : ": " + problems.front());
        for (const std::string& problem : problems)
            EXPECT_EQ(problem.rfind("frame 1: ", 0), 0u) << problem;
    }
    // A type named without its patterns gathers the files the program lists under it.
    EXPECT_TRUE(coursegen::extensionsOfFilter("所有图片")->contains("jpg"));
    EXPECT_FALSE(coursegen::extensionsOfFilter("声音文件")->contains("doc"));
    EXPECT_TRUE(coursegen::extensionsOfFilter("所有文件夹")->empty()) << "folders only";
}

// A dialog's tabs frame the page they show, as the program's tab control does: the frame runs from the tabs' foot
// round the page, and the chosen tab stands open onto it (字体's pages stood on the dialog's face unframed).
TEST(DialogDefinitions, TheTabsFrameThePageTheyShow)
{
    testsupport::ensureApplication();
    const coursegen::DialogDefinition* font = courseDialogs().find("font");
    ASSERT_NE(font, nullptr);
    dialogs::DialogState state = dialogs::freshState(*font, CPoint(0, 0), font->title);
    state.page = font->pageIndex("字符间距(R)");
    ASSERT_GE(state.page, 0);
    std::vector<std::string> faults;
    const std::vector<coursegen::SceneStatement> shown = dialogs::shownStatements(state, faults);
    ASSERT_TRUE(faults.empty()) << faults.front();
    const auto tabs = std::find_if(shown.begin(), shown.end(), [](const coursegen::SceneStatement& s) { return s.kind == "tabs"; });
    ASSERT_NE(tabs, shown.end());
    const CRect area = font->pages.at(std::size_t(state.page)).area;
    EXPECT_EQ(tabs->option("framed"), std::to_string(area.left - tabs->point->x) + ',' + std::to_string(area.right - tabs->point->x) +
                                          ',' + std::to_string(area.bottom - tabs->point->y));
    QImage image(font->size.cx, font->size.cy, QImage::Format_RGB32);
    image.fill(platform::look::kFace);
    dialogs::ScreenPainter screen(image);
    dialogs::drawWindowItems(screen, coursegen::courseArt(), {*tabs}, {});
    const std::vector<QRect> places = dialogs::tabPlaces(*tabs);
    const int foot = places.front().bottom();
    const auto framed = [&](int x, int y) { return image.pixelColor(x, y) != platform::look::kFace; };
    const int middle = (area.left + area.right) / 2;
    // The frame stands round the page's area: on its left column and just past its right and lower ends.
    EXPECT_TRUE(framed(middle, area.bottom)) << "the page's lower edge";
    EXPECT_TRUE(framed(area.left, (foot + area.bottom) / 2)) << "its left edge";
    EXPECT_TRUE(framed(area.right, (foot + area.bottom) / 2)) << "its right edge";
    EXPECT_FALSE(framed(middle, (foot + area.bottom) / 2)) << "the page itself stays the dialog's face";
    EXPECT_TRUE(framed(places.back().right() + 20, foot)) << "its upper edge past the tabs";
    EXPECT_EQ(image.pixelColor(places.at(1).center().x(), foot), QColor(Qt::white)) << "the chosen tab opens onto the page";
    EXPECT_NE(image.pixelColor(places.at(0).center().x(), foot), QColor(Qt::white)) << "the other stands behind its edge";
}

// The words each tabbed page of a definition shows standing on the frame its tabs draw round it, or against it
// with no pixel between: one line for each.
std::vector<std::string> wordsOnThePageFrame(const coursegen::DialogDefinition& definition)
{
    std::vector<std::string> crowded;
    for (int page = 0; page < int(definition.pages.size()); ++page) {
        dialogs::DialogState state = dialogs::freshState(definition, CPoint(0, 0), definition.title);
        state.page = page;
        std::vector<std::string> faults;
        const std::vector<coursegen::SceneStatement> shown = dialogs::shownStatements(state, faults);
        const auto tabs = std::find_if(shown.begin(), shown.end(), [](const coursegen::SceneStatement& s) {
            return s.kind == "tabs" && !s.option("framed").empty();
        });
        if (tabs == shown.end())
            continue;
        const int line = dialogs::tabPlaces(*tabs).front().bottom();
        const CRect area = definition.pages.at(std::size_t(page)).area;
        std::vector<coursegen::SceneStatement> texts;
        std::copy_if(shown.begin(), shown.end(), std::back_inserter(texts), [](const coursegen::SceneStatement& s) { return s.kind == "text"; });
        QImage image(definition.size.cx, definition.size.cy, QImage::Format_RGB32);
        image.fill(platform::look::kFace);
        dialogs::ScreenPainter screen(image);
        dialogs::drawWindowItems(screen, coursegen::courseArt(), texts, {});
        for (const dialogs::DrawnWords& words : screen.words())
            if (words.ink.right() >= area.left && words.ink.left() < area.right && words.ink.top() <= line + 1 && words.ink.bottom() >= line)
                crowded.push_back(definition.key + " " + definition.pages.at(std::size_t(page)).name + ": \"" +
                                  words.words.toStdString() + "\" at y " + std::to_string(words.ink.top()) + ".." +
                                  std::to_string(words.ink.bottom()) + ", the frame at y " + std::to_string(line));
    }
    return crowded;
}

// A page's words stand inside its frame, clear of the line the tabs draw along its top (字体's captions over its
// first boxes stood on it): every definition's, and a made-up page whose caption sits on the line is named.
TEST(DialogDefinitions, APagesWordsStandClearOfItsFrame)
{
    testsupport::ensureApplication();
    for (const auto& [key, definition] : courseDialogs().all())
        for (const std::string& crowded : wordsOnThePageFrame(definition))
            ADD_FAILURE() << crowded;
    coursegen::DialogBook made = book();
    std::string error;
    ASSERT_TRUE(made.add("crowded", std::string(kDefinedOptions).replace(std::string(kDefinedOptions).find("text 20,62"), 10, "text 20,45"), error))
        << error;
    EXPECT_TRUE(wordsOnThePageFrame(*made.find("options")).empty());
    const std::vector<std::string> crowded = wordsOnThePageFrame(*made.find("crowded"));
    ASSERT_EQ(crowded.size(), 1u);
    EXPECT_NE(crowded.front().find("名称(N)"), std::string::npos) << crowded.front();
}

// The family's 工具 drops its menu: drawn with its ▾ past a parting line, as the tool button a class lays there
// shows it (3414's had it, the others' were plain buttons).
TEST(DialogDefinitions, TheFileDialogsToolsButtonShowsTheArrowOfItsMenu)
{
    int tools = 0;
    for (const auto& [key, definition] : courseDialogs().all())
        for (const coursegen::DefinedStatement& s : definition.statements)
            if (s.statement.kind == "button" && !s.statement.words.empty() && s.statement.words.front() == "工具") {
                ++tools;
                EXPECT_TRUE(s.statement.flag("drop")) << key;
                EXPECT_TRUE(s.statement.flag("glyph")) << key << ": its folder before its words, as the class's button";
            }
    EXPECT_GE(tools, 2) << "the family and its tall member";
}

// A file dialog's 文件名 is a box typed into or chosen from: with the class's edit laid in it (3021's, at the
// class's place in 另存为), the box runs on past the edit to its arrow and ends where the type box under it ends
// (it stopped with the edit, the arrow's width short); a press on its words takes the keyboard, one on its arrow
// drops its list; and the class's edit stands on it.
TEST(DialogDefinitions, TheFileNameBoxRunsOnPastTheClasssEditToItsArrow)
{
    testsupport::ensureApplication();
    const coursegen::DialogDefinition* saveAs = courseDialogs().find("saveas");
    ASSERT_NE(saveAs, nullptr);
    dialogs::DialogState state = dialogs::freshState(*saveAs, CPoint(22, 101), saveAs->title);
    std::vector<std::string> faults;
    const std::vector<coursegen::SceneStatement> statements = dialogs::shownStatements(state, faults);
    ASSERT_TRUE(faults.empty()) << faults.front();
    const auto field = [&](const char* name) -> const coursegen::SceneStatement& {
        const auto found = std::find_if(statements.begin(), statements.end(),
                                        [&](const coursegen::SceneStatement& s) { return s.kind == "field" && s.name == std::string("field#") + name; });
        EXPECT_NE(found, statements.end()) << name;
        return *found;
    };
    const QRect typeBox = dialogs::qrectOf(*field("文件类型").rect);
    dialogs::LiveControl edit;
    edit.kind = dialogs::LiveControl::Kind::Edit;
    edit.rect = CRect(345, 435, 799, 448);
    dialogs::ClassLaid laid;
    laid.boxes = {edit};
    QImage image(1024, 768, QImage::Format_RGB32);
    image.fill(platform::look::kFace);
    dialogs::ScreenPainter screen(image);
    dialogs::drawWindowItems(screen, coursegen::courseArt(), {field("文件名")}, {}, laid);
    screen.painter().end();
    const auto box = std::find_if(screen.things().begin(), screen.things().end(),
                                  [](const dialogs::DrawnThing& thing) { return thing.what == "a box"; });
    ASSERT_NE(box, screen.things().end());
    EXPECT_EQ(box->rect.left(), edit.rect.left - 2);
    EXPECT_NEAR(box->rect.right(), typeBox.right(), 1) << "as long as the type box";
    const QRect arrow = platform::look::dropArrowPlace(box->rect);
    EXPECT_GT(arrow.left(), edit.rect.right) << "its arrow clear of the class's edit";
    int arrowInk = 0;
    for (int y = arrow.top(); y <= arrow.bottom(); ++y)
        for (int x = arrow.left(); x <= arrow.right(); ++x)
            arrowInk += qGray(image.pixel(x, y)) < 80;
    EXPECT_GT(arrowInk, 5) << "the ▾ of its list";

    dialogs::DialogHeld held;
    dialogs::answerPress(state, CPoint(400, 440), &held);
    EXPECT_EQ(held.typing, "文件名") << "its words take the keyboard";
    EXPECT_TRUE(held.dropped.empty());
    dialogs::answerPress(state, CPoint(arrow.center().x(), arrow.center().y()), &held);
    EXPECT_EQ(held.dropped, "文件名") << "its arrow drops its list";

    std::vector<coursegen::FrameSurvey> surveys(2);
    surveys[0].controls = {edit};
    coursegen::QuestionSource source;
    std::string error;
    ASSERT_TRUE(coursegen::parseQuestionSource("frame a\nscreen dialog 22,101 saveas\nframe z\n", 3434, source, error)) << error;
    ASSERT_TRUE(coursegen::applyDialogs(source, courseDialogs(), error)) << error;
    const std::vector<std::string> problems = coursegen::checkControlsOnDefinitions(source, surveys, courseLabels());
    EXPECT_TRUE(problems.empty()) << problems.front();
}

// The web page's 另存为 narrows 保存类型 for 发布 beside it: the box keeps to its narrowed place there though the
// class's list, laid on the frame before in the dialog as it first opens, is wider (发布 stood over its arrow).
TEST(DialogDefinitions, ADropDownBoxNarrowedForAButtonBesideItKeepsToItsPlace)
{
    testsupport::ensureApplication();
    const coursegen::DialogDefinition* web = courseDialogs().find("saveasweb");
    ASSERT_NE(web, nullptr);
    const dialogs::DialogState state = dialogs::freshState(*web, CPoint(22, 101), web->title);
    std::vector<std::string> faults;
    const std::vector<coursegen::SceneStatement> statements = dialogs::shownStatements(state, faults);
    ASSERT_TRUE(faults.empty()) << faults.front();
    const auto named = [&](const char* kind, const char* name) {
        const auto found = std::find_if(statements.begin(), statements.end(), [&](const coursegen::SceneStatement& s) {
            return s.kind == kind && s.name == std::string(kind) + "#" + name;
        });
        EXPECT_NE(found, statements.end()) << name;
        return *found;
    };
    const coursegen::SceneStatement type = named("field", "文件类型");
    const QRect publish = dialogs::qrectOf(*named("button", "发布").rect);
    dialogs::LiveControl list;
    list.kind = dialogs::LiveControl::Kind::Combo;
    list.rect = CRect(342, 454, 819, 574);  // the class's on the frame before
    dialogs::ClassLaid laid;
    laid.boxes = {list};
    QImage image(1024, 768, QImage::Format_RGB32);
    image.fill(platform::look::kFace);
    dialogs::ScreenPainter screen(image);
    dialogs::drawWindowItems(screen, coursegen::courseArt(), {type}, {}, laid);
    screen.painter().end();
    const auto box = std::find_if(screen.things().begin(), screen.things().end(),
                                  [](const dialogs::DrawnThing& thing) { return thing.what == "a box"; });
    ASSERT_NE(box, screen.things().end());
    EXPECT_LT(box->rect.right(), publish.left()) << "its arrow clear of 发布";
}

// Every one-line box takes the boxes' one face, but a box as thin as a rule is the rule the dialog draws with its
// boxes: the equation editor's fraction bar and root line stay lines, not boxes standing over the formula.
TEST(DialogDefinitions, ARuleDrawnAsABoxStaysARule)
{
    testsupport::ensureApplication();
    coursegen::QuestionSource source;
    std::string error;
    ASSERT_TRUE(coursegen::parseQuestionSource("frame a\nscreen dialog 96,100 equationeditor\nfield#分数线 shown\nfield#根号线 shown\n"
                                               "frame z\n", 3434, source, error)) << error;
    ASSERT_TRUE(coursegen::applyDialogs(source, courseDialogs(), error)) << error;
    std::vector<coursegen::SceneStatement> rules;
    for (const coursegen::SceneStatement& s : source.frames.front().scene)
        if (s.kind == "field" && (s.name == "field#分数线" || s.name == "field#根号线"))
            rules.push_back(s);
    ASSERT_EQ(rules.size(), 2u);
    QImage image(1024, 768, QImage::Format_RGB32);
    image.fill(platform::look::kFace);
    dialogs::ScreenPainter screen(image);
    dialogs::drawWindowItems(screen, coursegen::courseArt(), rules, {}, {});
    screen.painter().end();
    std::vector<QRect> drawn;
    for (const dialogs::DrawnThing& thing : screen.things())
        if (thing.what == "a box")
            drawn.push_back(thing.rect);
    ASSERT_EQ(drawn.size(), rules.size());
    for (std::size_t k = 0; k < rules.size(); ++k)
        EXPECT_EQ(drawn[k], dialogs::qrectOf(*rules[k].rect)) << rules[k].name;
}

// Each control the class lays on a defined dialog stands on the definition's control of its kind, a button on
// the button of its picture's name; every one that does not is named.
TEST(DialogDefinitions, TheClassesControlsMustStandOnTheDefinitionsControls)
{
    testsupport::ensureApplication();  // the fonts a row of tabs is measured in
    using Kind = coursegen::LiveControl::Kind;
    const auto laid = [](Kind kind, CRect rect) {
        coursegen::LiveControl control;
        control.kind = kind;
        control.rect = rect;
        return control;
    };
    Applied applied = apply("screen dialog 100,50 options\n");
    ASSERT_TRUE(applied.accepted) << applied.error;
    applied.source.pictures.push_back({"btn_ok_in.jpg", 75, 23, {}, {}});
    // A page's tab a class lays as a button of its own.
    applied.source.pictures.push_back({"btn_gaoji_in.jpg", 60, 22, "高级", {}});
    const QRect advanced = dialogs::tabPlaces(*shown(applied, 1, "tabs")).at(1);
    const CRect onTab(advanced.left(), advanced.top(), advanced.left() + 60, advanced.top() + 22);
    const struct {
        const char* name;
        std::vector<coursegen::LiveControl> controls;
        std::vector<coursegen::LaidButton> buttons;
        std::vector<std::string> problems;  // the start of each, in order
    } cases[] = {
        {"on their controls",
         {laid(Kind::Edit, CRect(192, 112, 298, 126)), laid(Kind::Check, CRect(120, 160, 132, 173)), laid(Kind::Edit, CRect(193, 136, 243, 150))},
         {{"btn_ok", CRect(230, 218, 305, 241)}, {"btn_gaoji", onTab}},
         {}},
        {"a tab's button on another tab", {}, {{"btn_gaoji", CRect(110, 80, 170, 102)}},
         {"frame 1: the class's button btn_gaoji \"高级\" at 110,80 (60x22) stands on no button"}},
        {"a box a pixel past the reach", {laid(Kind::Edit, CRect(196, 112, 298, 126))}, {}, {"frame 1: the class's edit box at 196,112"}},
        {"a box where a box to tick is", {laid(Kind::Edit, CRect(122, 162, 134, 175))}, {}, {"frame 1: the class's edit box at 122,162"}},
        // A slot has no frame: the box for typing covers it from its corner.
        {"a box on a slot", {laid(Kind::Edit, CRect(340, 170, 360, 190))}, {}, {}},
        {"a box off a slot's corner", {laid(Kind::Edit, CRect(344, 174, 358, 188))}, {}, {"frame 1: the class's edit box at 344,174"}},
        {"outside the dialog", {laid(Kind::Edit, CRect(500, 400, 560, 414))}, {}, {}},
        {"a colour button on its colour box", {}, {{"btn_color", CRect(320, 134, 360, 157)}}, {}},
        {"a colour button beside its colour box", {}, {{"btn_color", CRect(324, 134, 364, 157)}},
         {"frame 1: the class's button btn_color"}},
        {"a button of another name", {}, {{"btn_ok", CRect(315, 218, 390, 241)}},
         {"frame 1: the class's button btn_ok \"确定\" at 315,218 (75x23) stands on the button \"取消\""}},
        {"all at once", {laid(Kind::Radio, CRect(300, 100, 312, 113))}, {{"btn_ok", CRect(150, 100, 225, 123)}},
         {"frame 1: the class's radio button at 300,100", "frame 1: the class's button btn_ok"}},
    };
    for (const auto& c : cases) {
        std::vector<coursegen::FrameSurvey> surveys(2);
        surveys[0].controls = c.controls;
        surveys[0].laidButtons = c.buttons;
        const std::vector<std::string> problems = coursegen::checkControlsOnDefinitions(applied.source, surveys, courseLabels());
        ASSERT_EQ(problems.size(), c.problems.size()) << c.name << (problems.empty() ? "" : ": " + problems.front());
        for (std::size_t k = 0; k < problems.size(); ++k)
            EXPECT_EQ(problems[k].rfind(c.problems[k], 0), 0u) << c.name << ": " << problems[k];
    }
}

// The class's drop-down box on the pane stands on the pane's box; one beside it is named.
TEST(DialogDefinitions, TheClassesControlsOnAPaneMustStandOnItsDefinitionsControls)
{
    using Kind = coursegen::LiveControl::Kind;
    const Applied applied = apply("pane 800,160 animation\n");
    ASSERT_TRUE(applied.accepted) << applied.error;
    for (const auto& [rect, problems] : std::vector<std::pair<CRect, std::size_t>> {{CRect(866, 234, 995, 354), 0}, {CRect(866, 260, 995, 380), 1}}) {
        std::vector<coursegen::FrameSurvey> surveys(2);
        coursegen::LiveControl combo;
        combo.kind = Kind::Combo;
        combo.rect = rect;
        surveys[0].controls = {combo};
        const std::vector<std::string> found = coursegen::checkControlsOnDefinitions(applied.source, surveys, courseLabels());
        ASSERT_EQ(found.size(), problems) << (found.empty() ? "" : found.front());
        if (problems) {
            EXPECT_NE(found.front().find("of the pane (content/dialogs/animation.txt)"), std::string::npos) << found.front();
        }
    }
}

// What a defined dialog's statement looks like wherever it stands, its state left out: its kind and corner in
// the window, then its size, its words where no question sets them (a box's, a list's, a named thing's are
// state), and the options of its look.
std::pair<std::string, std::string> lookOf(const coursegen::SceneStatement& s, const CRect& window)
{
    static const std::set<std::string> kStated {"field", "list", "files", "grid", "gallery", "slot", "pagepreview", "themesample"};
    // A colour button's colour and a theme sample's colours are what the dialog holds now, as a box's words are;
    // so are a list's ticks and a preview's turn.
    static const std::set<std::string> kStateOptions {"on", "sel", "selected", "ink", "focus", "at", "parts", "ticked", "rotate", "gray", "swatch", "colours"};
    // A file list's view and how far it is scrolled are the learner's to change, as its entries are.
    static const std::set<std::string> kFileListState {"view", "row", "x", "y", "w", "h"};
    // So are the size of the clips a search found and the one under the pointer, with its menu's bar.
    static const std::set<std::string> kFoundClipsState {"w", "h", "arrow"};
    const CRect place = s.place();
    const std::string corner = s.kind + ' ' + std::to_string(place.left - window.left) + ',' + std::to_string(place.top - window.top);
    std::ostringstream look;
    look << place.Width() << 'x' << place.Height();
    if (!kStated.contains(s.kind) && s.name.find('#') == std::string::npos)  // a named text holds state (a message)
        for (const std::string& words : s.words)
            look << ' ' << words;
    for (const auto& [key, value] : s.options)
        if (!kStateOptions.contains(key) && !(s.kind == "files" && kFileListState.contains(key)) &&
            !(s.kind == "gallery" && s.option("type") == "clipart" && kFoundClipsState.contains(key)))
            look << ' ' << key << '=' << value;
    return {corner, look.str()};
}

// Every dialog title and docked pane the course shows in two or more questions looks the same in each, page by
// page, apart from its place and state; a variant of a definition (the classes' places leave no other way) is
// named in its file, and two dialogs under one title (a dialog and its messages) are two definitions.
TEST(DialogDefinitions, EveryDialogLooksTheSameInEveryQuestionApartFromItsPlaceAndState)
{
    namespace fs = std::filesystem;
    struct Seen {
        std::string where;  // "3373 frame 2"
        std::map<std::string, std::string> looks;  // by the kind and corner of each thing
    };
    std::map<std::string, Seen> first;  // by title, definition and page
    std::vector<std::string> differences;
    for (const auto& entry : fs::directory_iterator(fs::path(PELORIN_SOURCE_DIR) / "content" / "questions")) {
        std::string text, error;
        if (!paths::readWholeFile((entry.path() / "question.txt").string(), text))
            continue;
        const int number = std::stoi(entry.path().filename().string());
        coursegen::QuestionSource source;
        ASSERT_TRUE(coursegen::parseQuestionSource(text, number, source, error) && coursegen::applyLabels(source, courseLabels(), error) &&
                    coursegen::applyDialogs(source, courseDialogs(), error))
            << number << ": " << error;
        // Each frame's dialog and docked pane drawn from a definition: the title, the place and what its window holds.
        struct Window {
            std::string key, title, page;
            int down;  // a page scrolled shows other things at its places
            CRect area;
            std::optional<CRect> under;
        };
        for (std::size_t k = 0; k < source.frames.size(); ++k) {
            const coursegen::SourceFrame& frame = source.frames[k];
            std::vector<Window> windows;
            if (!frame.dialog.empty())
                windows.push_back({frame.dialog, frame.windowTitle, frame.dialogPage, frame.dialogPageDown, *frame.window, std::nullopt});
            if (!frame.pane.empty())
                windows.push_back({frame.pane, "pane", {}, 0, *frame.paneArea, frame.window});
            for (const Window& window : windows) {
                const coursegen::DialogDefinition* definition = courseDialogs().find(window.key);
                ASSERT_NE(definition, nullptr);
                if (!definition->variant.empty())
                    continue;  // named in its file
                Seen seen {std::to_string(number) + " frame " + std::to_string(k + 1), {}};
                for (const coursegen::SceneStatement& s : frame.scene) {
                    const CPoint corner = s.place().TopLeft();
                    if ((coursegen::belongsToWindow(s.kind) || s.kind == "listbox") && window.area.PtInRect(corner) &&
                        !(window.under && window.under->PtInRect(corner)))
                        seen.looks.insert(lookOf(s, window.area));
                }
                const auto [earlier, added] = first.try_emplace(window.title + " / " + definition->key + " / " + window.page + " / " +
                                                                    std::to_string(window.down), seen);
                if (added)
                    continue;
                // A thing only one of them shows is state (a list a box drops down); one both show looks the same.
                std::string apart;
                for (const auto& [corner, look] : seen.looks)
                    if (const auto other = earlier->second.looks.find(corner); other != earlier->second.looks.end() && other->second != look)
                        apart += "\n    " + corner + ": " + look + " against " + other->second;
                if (!apart.empty())
                differences.push_back(window.title + ": " + seen.where + " differs from " + earlier->second.where + apart);
            }
        }
    }
    std::ostringstream text;
    for (const std::string& difference : differences)
        text << "\n  " << difference;
    EXPECT_TRUE(differences.empty()) << text.str();
}

}  // namespace

// 符号 opened from 项目符号和编号 shows the font's symbols as the program does, many to a row in small cells
// under a 子集 that names the block the grid starts in, with the recently used row and the chosen symbol's name,
// code and code page; the hot spot a question judges a symbol by is exactly that symbol's cell.
TEST(DialogDefinitions, TheSymbolDialogShowsSmallCellsAndJudgesTheSymbolsOwnCell)
{
    namespace fs = std::filesystem;
    const struct {
        const char* block;
        char32_t first, last;
    } blocks[] = {{"基本拉丁语", 0x20, 0x7e}, {"几何图形符", 0x25a0, 0x25ff}};
    const struct {
        int question;
        std::size_t frame;  // 1-based: the one judging the symbol
        const char* symbol;
    } cases[] = {{3098, 3, "◇"}, {3099, 4, "◇"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.question);
        std::string text, error;
        ASSERT_TRUE(paths::readWholeFile((fs::path(PELORIN_SOURCE_DIR) / "content" / "questions" / std::to_string(c.question) / "question.txt").string(), text));
        coursegen::QuestionSource source;
        ASSERT_TRUE(coursegen::parseQuestionSource(text, c.question, source, error) && coursegen::applyLabels(source, courseLabels(), error) &&
                    coursegen::applyDialogs(source, courseDialogs(), error))
            << error;
        const coursegen::SourceFrame& frame = source.frames.at(c.frame - 1);
        const auto named = [&](const std::string& name) -> const coursegen::SceneStatement* {
            const auto found = std::find_if(frame.scene.begin(), frame.scene.end(), [&](const auto& s) { return s.name == name; });
            return found == frame.scene.end() ? nullptr : &*found;
        };
        for (const char* shown : {"grid#近期", "field#字符代码", "field#来自", "text#字符名称"})
            EXPECT_NE(named(shown), nullptr) << shown;
        const coursegen::SceneStatement* grid = named("grid#符号");
        ASSERT_NE(grid, nullptr);
        const int w = grid->number("w", 20), h = grid->number("h", 20), perRow = grid->rect->Width() / w;
        EXPECT_LE(std::max(w, h), 26) << "the program's cells are small";
        EXPECT_GE(perRow * (grid->rect->Height() / h), 100);
        const auto at = std::find(grid->words.begin(), grid->words.end(), c.symbol);
        ASSERT_NE(at, grid->words.end());
        const int k = int(at - grid->words.begin());
        const int left = grid->rect->left + k % perRow * w, top = grid->rect->top + k / perRow * h;
        ASSERT_EQ(frame.spots.size(), 1u);
        EXPECT_TRUE(frame.spots[0].rect == CRect(left, top, left + w, top + h)) << "the cell at " << left << "," << top;
        const coursegen::SceneStatement* subset = named("field#子集");
        if (subset && subset->option("ink") != "grey" && !subset->words.empty()) {
            const char32_t first = QString::fromStdString(grid->words.front()).toUcs4().front();
            const auto block = std::find_if(std::begin(blocks), std::end(blocks), [&](const auto& b) { return subset->words.front() == b.block; });
            ASSERT_NE(block, std::end(blocks)) << subset->words.front();
            EXPECT_TRUE(block->first <= first && first <= block->last) << subset->words.front() << " over " << grid->words.front();
        }
    }
}

// A gallery that prints each choice's name under its picture (the installed themes) still names the picture on
// hover, as every other gallery's choice is named, and the build's check against names printed on what their
// tip names passes it.
TEST(DialogDefinitions, AGalleryPrintingItsNamesNamesEachPictureOnHover)
{
    coursegen::SceneStatement gallery;
    std::string error;
    ASSERT_TRUE(dialogs::parseSceneStatement("gallery#模板 200,76,590,460 type=theme w=120 h=100 Office 主题|跋涉|沉稳 sel=1", gallery, error)) << error;
    QImage image(1024, 768, QImage::Format_RGB32);
    image.fill(platform::look::kFace);
    dialogs::ScreenPainter screen(image);
    dialogs::drawWindowItems(screen, coursegen::courseArt(), {gallery}, {}, {});
    screen.painter().end();
    for (const char* theme : {"Office 主题", "跋涉", "沉稳"}) {
        const auto named = std::find_if(screen.things().begin(), screen.things().end(),
                                        [&](const dialogs::DrawnThing& thing) { return thing.name == theme; });
        ASSERT_NE(named, screen.things().end()) << theme;
        EXPECT_TRUE(dialogs::qrectOf(*gallery.rect).contains(named->rect)) << theme;
    }
    EXPECT_EQ(coursegen::checkNamesLeftToTips(screen.things(), screen.words()), std::vector<std::string>());
}

// 插入图表 as the program shows it: each category with its chart's icon before its name, the column charts'
// view scrolled by its bar (more of them lie below), and a cylinder chart drawn as round cylinders, not as the
// square columns of a chart in depth.
TEST(DialogDefinitions, TheChartDialogShowsCategoryIconsAScrolledViewAndRoundCylinders)
{
    testsupport::ensureApplication();
    Applied applied;
    std::string error;
    ASSERT_TRUE(coursegen::parseQuestionSource("frame a\nscreen dialog 260,110 insertchart\nframe z\n", 3434, applied.source, error)) << error;
    ASSERT_TRUE(coursegen::applyDialogs(applied.source, courseDialogs(), error)) << error;
    const coursegen::SceneStatement* categories = shown(applied, 1, "list");
    ASSERT_NE(categories, nullptr);
    EXPECT_FALSE(categories->option("icons").empty());
    for (const std::string& category : categories->words) {
        const std::string_view icon = coursegen::iconOfWords(category);
        EXPECT_TRUE(!icon.empty() && coursegen::OfficeIcons::installed().has(icon)) << category;
    }
    EXPECT_NE(shown(applied, 1, "scroll"), nullptr) << "the column charts' bar";

    const auto sideFaces = [](const char* chart) {
        coursegen::SceneStatement gallery;
        std::string fault;
        EXPECT_TRUE(dialogs::parseSceneStatement(std::string("gallery#图表 0,0,120,90 type=chart w=116 h=84 ") + chart, gallery, fault)) << fault;
        QImage image(130, 100, QImage::Format_RGB32);
        image.fill(Qt::white);
        dialogs::ScreenPainter screen(image);
        dialogs::drawWindowItems(screen, coursegen::courseArt(), {gallery}, {}, {});
        screen.painter().end();
        const QRgb side = QColor(79, 129, 189).darker(135).rgb();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixel(x, y) == side;
        return count;
    };
    // A cylinder's shading may pass the side's colour at a pixel or two; a box's side fills a strip up each column.
    EXPECT_GT(sideFaces("三维簇状柱形图"), 40) << "a column in depth shows its side";
    for (const char* cylinders : {"簇状圆柱图", "三维圆柱图", "簇状水平圆柱图"})
        EXPECT_LT(sideFaces(cylinders), 8) << cylinders;
}
