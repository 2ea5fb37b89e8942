// A dialog is defined once, whole, in its own coordinates; a question names it, places it and sets its state.
// The course build refuses a question that describes a defined dialog's controls itself, a state naming nothing
// of the dialog, and a control of the class that does not stand on the definition's control of its kind and name.
#include "DefinedDialogs.h"
#include "DialogDefinitions.h"
#include "SceneDrawing.h"

#include "CourseLabels.h"
#include "Paths.h"
#include "support/TestHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// A small dialog of two pages with a box, a number box, a box to tick, a choice greyed under it and buttons.
const char* const kDefinedOptions = R"(# a test dialog
dialog 选项
size 300,200
tabs 10,30 常规|高级 pages
page 常规 5,52,295,160
text 20,62 名称(N)：
field#名称 90,60,200,78 演示文稿1
field#份数 90,84,160,102 1 spin
check 20,110 打印隐藏幻灯片(H)
radio 40,130 彩色(C) on needs=打印隐藏幻灯片(H)
list#下拉 90,78,200,140 一|二|三 hidden
page 高级 5,52,295,160
check 20,70 使用智能剪切和粘贴(S) on
common
button 130,168,205,191 确定
button 215,168,290,191 取消
)";

coursegen::DialogBook book()
{
    coursegen::DialogBook dialogs;
    std::string error;
    EXPECT_TRUE(dialogs.add("options", kDefinedOptions, error)) << error;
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
    // Every fault of the question at once, each with its frame.
    const Applied both = apply("screen dialog 100,50 options\ncheck#打印批注 on\nframe b\nscreen dialog 100,50 options\npage 校对\n");
    EXPECT_NE(both.error.find("frame 1: \"check#打印批注\""), std::string::npos) << both.error;
    EXPECT_NE(both.error.find("frame 2: \"page 校对\""), std::string::npos) << both.error;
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
    };
    for (const auto& c : cases) {
        coursegen::DialogBook dialogs;
        std::string error;
        EXPECT_FALSE(dialogs.add("broken", c.text, error)) << c.name;
        EXPECT_NE(error.find(c.says), std::string::npos) << c.name << ": " << error;
    }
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
    const QRect advanced = coursegen::tabPlaces(*shown(applied, 1, "tabs")).at(1);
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
        {"outside the dialog", {laid(Kind::Edit, CRect(500, 400, 560, 414))}, {}, {}},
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

// What a defined dialog's statement looks like wherever it stands, its state left out: its kind and corner in
// the window, then its size, its words where no question sets them (a box's, a list's, a named thing's are
// state), and the options of its look.
std::pair<std::string, std::string> lookOf(const coursegen::SceneStatement& s, const CRect& window)
{
    static const std::set<std::string> kStated {"field", "list", "files", "grid", "gallery", "slot", "pagepreview", "themesample"};
    static const std::set<std::string> kStateOptions {"on", "sel", "ink", "focus", "at", "parts"};
    // A file list's view and how far it is scrolled are the learner's to change, as its entries are.
    static const std::set<std::string> kFileListState {"view", "row", "x", "y", "w", "h"};
    const CRect place = s.place();
    const std::string corner = s.kind + ' ' + std::to_string(place.left - window.left) + ',' + std::to_string(place.top - window.top);
    std::ostringstream look;
    look << place.Width() << 'x' << place.Height();
    if (!kStated.contains(s.kind) && s.name.find('#') == std::string::npos)  // a named text holds state (a message)
        for (const std::string& words : s.words)
            look << ' ' << words;
    for (const auto& [key, value] : s.options)
        if (!kStateOptions.contains(key) && !(s.kind == "files" && kFileListState.contains(key)))
            look << ' ' << key << '=' << value;
    return {corner, look.str()};
}

// Every dialog title the course shows in two or more questions looks the same in each, page by page, apart from
// its place and state; a variant of a definition (the classes' places leave no other way) is named in its file,
// and two dialogs under one title (a dialog and its messages) are two definitions.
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
        for (std::size_t k = 0; k < source.frames.size(); ++k) {
            const coursegen::SourceFrame& frame = source.frames[k];
            if (frame.dialog.empty())
                continue;
            const coursegen::DialogDefinition* definition = courseDialogs().find(frame.dialog);
            ASSERT_NE(definition, nullptr);
            if (!definition->variant.empty())
                continue;  // named in its file
            Seen seen {std::to_string(number) + " frame " + std::to_string(k + 1), {}};
            for (const coursegen::SceneStatement& s : frame.scene)
                if (coursegen::belongsToWindow(s.kind))
                    seen.looks.insert(lookOf(s, *frame.window));
            const auto [earlier, added] = first.try_emplace(frame.windowTitle + " / " + definition->key + " / " + frame.dialogPage, seen);
            if (added)
                continue;
            // A thing only one of them shows is state (a list a box drops down); one both show looks the same.
            std::string apart;
            for (const auto& [corner, look] : seen.looks)
                if (const auto other = earlier->second.looks.find(corner); other != earlier->second.looks.end() && other->second != look)
                    apart += "\n    " + corner + ": " + look + " against " + other->second;
            if (!apart.empty())
                differences.push_back(frame.windowTitle + ": " + seen.where + " differs from " + earlier->second.where + apart);
        }
    }
    std::ostringstream text;
    for (const std::string& difference : differences)
        text << "\n  " << difference;
    EXPECT_TRUE(differences.empty()) << text.str();
}

}  // namespace
