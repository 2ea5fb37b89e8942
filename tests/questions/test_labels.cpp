// The label table of the simulated programs: what it accepts, how question texts name buttons through it,
// that every button a question names or a tab panel holds reads a label, and that the catalogue shows each
// sourced question's own requirement.
#include "CMenu_PPT07Main.h"
#include "CQuestion.h"
#include "FrameInfo.h"
#include "Gbk.h"
#include "CourseLabels.h"
#include "Labels.h"
#include "Paths.h"
#include "Pictures.h"
#include "QuestionFixture.h"
#include "QuestionSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

const fs::path kContent = fs::path(PELORIN_SOURCE_DIR) / "content";

std::vector<std::pair<int, std::string>> questionSources()
{
    std::vector<std::pair<int, std::string>> sources;
    for (const auto& entry : fs::directory_iterator(kContent / "questions")) {
        std::string text;
        if (paths::readWholeFile((entry.path() / "question.txt").string(), text))
            sources.emplace_back(std::stoi(entry.path().filename().string()), text);
    }
    return sources;
}

TEST(LabelTable, RefusesLabelsALearnerCannotReadAndMalformedLines)
{
    const struct {
        const char* text;
        bool accepted;
    } cases[] = {
        {"[menu_PPT07main]\nbtn_01_03  复制 *\n", true},
        {"[menu_PPT07main]\nbtn_01_10_05  Arial\n", true},
        {"[menu_PPT07main]\nbtn_01_03  03\n", false},
        {"[menu_PPT07main]\nbtn_01_03  01_03\n", false},
        {"[menu_smenu]\nbtn_prog_05_01  btn_prog05_01_out.jpg\n", false},
        {"[menu_smenu]\nbtn_smenu_01  smenu_01\n", false},
        {"[menu_PPT07main]\nbtn_01_03\n", false},
        {"btn_01_03  复制\n", false},
        {"[menu_PPT07main\nbtn_01_03  复制\n", false},
        {"[menu_PPT07main]\nbtn_01_03  {btn_01_02}\n", false},
    };
    for (const auto& c : cases) {
        coursegen::LabelTable table;
        std::string error;
        EXPECT_EQ(table.parse(c.text, "case", error), c.accepted) << c.text << error;
    }
}

TEST(LabelTable, TextsNameButtonsByStemOnceWhateverTheirLook)
{
    coursegen::LabelTable table;
    std::string error;
    ASSERT_TRUE(table.parse("[menu_PPT07main]\nbtn_07 视图\nbtn_07_06 讲义母版 *\n"
                            "[popup_ppt07]\nbtn_font_05 字体 *\n[gjl_ppt07]\nbtn_Font_05 最小\n"
                            "[question]\nbtn_ok 确定\n",
                            "case", error))
        << error;
    EXPECT_EQ(table.caption("menu_ppt07main\\BTN_07_06_in.jpg"), "讲义母版");
    EXPECT_EQ(table.caption("menu_PPT07main\\btn_07_06_ro.jpg"), "讲义母版");
    EXPECT_EQ(table.caption("btn_ok_out.jpg"), "确定");
    EXPECT_EQ(table.caption("menu_PPT07main\\btn_07_07_in.jpg"), "");
    EXPECT_TRUE(table.find("menu_PPT07main", "btn_07_06")->glyph);

    const struct {
        const char* text;
        const char* expanded;  // null: refused
    } cases[] = {
        {"单击\"{tab 7}\"选项卡中的\"{btn_07_06}\"按钮", "单击\"视图\"选项卡中的\"讲义母版\"按钮"},
        {"单击\"{popup_ppt07\\btn_font_05}\"", "单击\"字体\""},
        {"单击\"{btn_ok}\"", "单击\"确定\""},
        {"没有按钮", "没有按钮"},
        {"{btn_font_05}", "字体"},  // two folders: the context menu's before the tool button's
        {"{btn_07_99}", nullptr},
        {"{tab 9}", nullptr},
        {"{btn_07_06", nullptr},
    };
    for (const auto& c : cases) {
        std::string out;
        EXPECT_EQ(table.expand(c.text, out, error), c.expanded != nullptr) << c.text;
        if (c.expanded) {
            EXPECT_EQ(out, c.expanded);
        }
    }
}

TEST(LabelTable, RefusesAStemLabelledTwiceDifferentlyInOneFolder)
{
    const struct {
        const char* text;
        bool accepted;
    } cases[] = {
        {"[popup_ppt07]\nbtn_tuxing_11  大小和位置 *\n[popup_ppt07]\nbtn_tuxing_11  大小和位置 *\n", true},
        {"[popup_ppt07]\nbtn_tuxing_11  大小和位置 *\n[gjl_ppt07]\nbtn_tuxing_11  设置形状格式\n", true},
        {"[popup_ppt07]\nbtn_tuxing_11  大小和位置 *\n[POPUP_ppt07]\nBTN_tuxing_11  设置形状格式 *\n", false},
        {"[popup_ppt07]\nbtn_tuxing_04  编辑文字 *\nbtn_tuxing_04  编辑文字\n", false},  // the mark differs
        {"[question]\nbtn_set  设置\n[question 3239]\nbtn_set  设置为默认图表\n", true},
    };
    for (const auto& c : cases) {
        coursegen::LabelTable table;
        std::string error;
        EXPECT_EQ(table.parse(c.text, "case", error), c.accepted) << c.text << error;
        if (!c.accepted) {
            EXPECT_NE(error.find("btn_tuxing"), std::string::npos) << error;
        }
    }
}

// A "|" marks where the program breaks a name onto another line; texts, tips and the table's other statements
// read the name whole.
TEST(LabelTable, ABreakMarkSaysWhereTheNameBreaksAndIsNoPartOfItsWords)
{
    coursegen::LabelTable table;
    std::string error;
    ASSERT_TRUE(table.parse("[menu_PPT07main]\nbtn_01_06  新建|幻灯片 *\nbtn_02_11  页眉和页脚 *\nbtn_02_11  页眉和|页脚 *\n"
                            "btn_02_06  SmartArt *\nbtn_01_37  转换为 SmartArt |图形 *\n[menu_Muban]\nbtn_10_01  插入|幻灯片|母版 *\n"
                            "[popup_ppt07]\nbtn_hdp_04  新建幻灯片 *\n",
                            "case", error))
        << error;
    const struct {
        const char* folder;
        const char* stem;
        const char* words;
        std::vector<std::size_t> lineBreaks;
    } labels[] = {
        {"menu_PPT07main", "btn_01_06", "新建幻灯片", {std::string("新建").size()}},
        {"menu_PPT07main", "btn_02_11", "页眉和页脚", {std::string("页眉和").size()}},  // marked by its second statement
        {"menu_PPT07main", "btn_02_06", "SmartArt", {}},
        {"menu_PPT07main", "btn_01_37", "转换为 SmartArt 图形", {std::string("转换为 SmartArt ").size()}},
        {"menu_Muban", "btn_10_01", "插入幻灯片母版", {std::string("插入").size(), std::string("插入幻灯片").size()}},
        {"popup_ppt07", "btn_hdp_04", "新建幻灯片", {}},  // another folder's picture of the name
    };
    for (const auto& label : labels) {
        SCOPED_TRACE(label.stem);
        const coursegen::Label* found = table.find(label.folder, label.stem);
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->text, label.words);
        EXPECT_EQ(found->lineBreaks, label.lineBreaks);
    }
    std::string out;
    ASSERT_TRUE(table.expand("单击\"{btn_01_06}\"", out, error)) << error;
    EXPECT_EQ(out, "单击\"新建幻灯片\"");

    for (const char* refused : {"[menu_PPT07main]\nbtn_01_06  |新建幻灯片\n", "[menu_PPT07main]\nbtn_01_06  新建幻灯片|\n",
                                "[menu_PPT07main]\nbtn_01_06  新建||幻灯片\n",
                                "[menu_PPT07main]\nbtn_01_06  新建|幻灯片\nbtn_01_06  新建幻灯|片\n"}) {
        coursegen::LabelTable wrong;
        EXPECT_FALSE(wrong.parse(refused, "case", error)) << refused;
    }
}

TEST(LabelTable, AQuestionsOwnPicturesReadItsOwnLabels)
{
    coursegen::LabelTable table;
    std::string error;
    ASSERT_TRUE(table.parse("[question]\nbtn_file  文件/磁盘\n[question 3283]\nbtn_file  文件\n", "case", error)) << error;
    EXPECT_EQ(table.ofPicture("btn_file_in.jpg", 3283)->text, "文件");
    EXPECT_EQ(table.ofPicture("btn_file_in.jpg", 3150)->text, "文件/磁盘");
    std::string out;
    ASSERT_TRUE(table.expand("单击\"{btn_file}\"", out, error, 3283)) << error;
    EXPECT_EQ(out, "单击\"文件\"");
    ASSERT_TRUE(table.expand("单击\"{question\\btn_file}\"", out, error, 3150)) << error;
    EXPECT_EQ(out, "单击\"文件/磁盘\"");
}

TEST(LabelTable, EverySourceStatesItsRequirementAndNamesOnlyLabelledButtons)
{
    for (const auto& [number, text] : questionSources()) {
        SCOPED_TRACE(number);
        coursegen::QuestionSource source;
        std::string error;
        ASSERT_TRUE(coursegen::parseQuestionSource(text, number, source, error)) << error;
        EXPECT_FALSE(source.requirement.empty());
        EXPECT_TRUE(coursegen::applyLabels(source, courseLabels(), error)) << error;
        for (const coursegen::SourcePicture& picture : source.pictures)
            EXPECT_TRUE(!picture.caption.empty() || courseLabels().ofPicture(picture.name, number)) << picture.name;
        // The screen no longer outlines a hot spot, so no text may point at one that way.
        EXPECT_EQ(text.find("红框"), std::string::npos);
        EXPECT_EQ(text.find("热点"), std::string::npos);
    }
}

TEST(LabelTable, EveryItemOfThePresentationWindowHeadReadsALabel)
{
    // The tab row, the title bar, the seven main tab panels, the Office-button menu and the quick-access
    // drop-down.
    const std::regex head(R"(menu_ppt07main\\btn_(0[1-9]|bar_0[1-7]|0[1-7]_[0-9]{2}|08_[0-9]{2}|09_[0-9]{2})_(in|out|ro)\.jpg)",
                          std::regex::icase);
    int checked = 0;
    for (const ribbon::PictureSpec& picture : CMenu_PPT07Main::Pictures())
        if (std::regex_match(picture.name, head)) {
            ++checked;
            EXPECT_FALSE(courseLabels().caption(picture.name).empty()) << picture.name;
        }
    EXPECT_GT(checked, 0) << "the ribbon names its item pictures";
}

TEST(LabelTable, NoDrawnItemReadsANumberOrAFileName)
{
    std::vector<std::string> names;
    for (const ribbon::PictureSpec& picture : CMenu_PPT07Main::Pictures())
        names.push_back(picture.name);
    for (const widgets::Picture& picture : widgets::AllPictures())
        names.push_back(picture.name);
    for (const std::string& name : names)
        EXPECT_FALSE(coursegen::isUnreadableCaption(courseLabels().caption(name))) << name;
    for (const char* unreadable : {"07", "01 06", "btn_prog05_01_out.jpg", "smenu_01", "bk_02.JPG"})
        EXPECT_TRUE(coursegen::isUnreadableCaption(unreadable)) << unreadable;
    for (const char* readable : {"仿宋_GB2312", "4 张幻灯片", "Arial", "PowerPoint 97-2003 演示文稿", ""})
        EXPECT_FALSE(coursegen::isUnreadableCaption(readable)) << readable;
}

// The master views' theme drop-downs list the design tab's built-in themes, four to a row at its pitch under
// the current theme (row 1), their cells named by row and column.
TEST(LabelTable, TheMasterViewsListTheDesignTabsThemes)
{
    const ribbon::RibbonModel& model = CMenu_PPT07Main::Tables().model();
    const std::regex builtInCell(R"(.*_(\d\d)(\d\d)$)");
    const auto builtIn = [&](const char* key, bool master) {
        std::multiset<std::string> names;
        for (const ribbon::PanelRow& row : model.panels)
            if (std::string_view(row.key) == key)
                for (const ribbon::ItemPlace& cell : ribbon::expandLayout(row, model.mainFolder)) {
                    std::smatch m;
                    if (!std::regex_match(cell.picture, m, builtInCell) || std::stoi(m[1]) < 2)
                        continue;
                    names.insert(courseLabels().caption(cell.picture + "_out.jpg"));
                    if (master) {
                        EXPECT_EQ(std::pair(cell.x, cell.y), std::pair(short(2 + 72 * (std::stoi(m[2]) - 1)),
                                                                      short(125 + 56 * (std::stoi(m[1]) - 2))))
                            << key << " " << cell.picture;
                    }
                }
        return names;
    };
    const std::multiset<std::string> design = builtIn("03_18", false);
    ASSERT_EQ(design.size(), 24u) << "the design tab's built-in themes";
    for (const char* key : {"Muban_10_10", "MubanJy_10_09", "MubanBz_10_10"})
        EXPECT_EQ(builtIn(key, true), design) << key;
}

// A drop-down's entries read down its column as the program lists them, an entry added in a slot of its own
// included.
TEST(LabelTable, DropDownsListTheirEntriesInTheProgramsOrder)
{
    const struct {
        const char* key;
        std::vector<std::string> entries;
    } cases[] = {
        {"Table_11_03", {"删除列", "删除行", "删除表格"}},
    };
    const ribbon::RibbonModel& model = CMenu_PPT07Main::Tables().model();
    for (const auto& c : cases)
        for (const ribbon::PanelRow& row : model.panels)
            if (std::string_view(row.key) == c.key) {
                std::vector<ribbon::ItemPlace> items = ribbon::expandLayout(row, model.mainFolder);
                std::ranges::sort(items, {}, &ribbon::ItemPlace::y);
                std::vector<std::string> entries;
                for (const ribbon::ItemPlace& item : items)
                    entries.push_back(courseLabels().caption(item.picture + "_out.jpg"));
                EXPECT_EQ(entries, c.entries) << c.key;
            }
}

// The shapes gallery's heading stands over the first row of its own section: under each heading the first
// cell shows (and is named as) that section's first shape, and the shapes questions choose keep their cells.
TEST(LabelTable, EveryShapesGalleryCellIsNamedAfterTheSectionOverIt)
{
    const struct {
        const char* cell;
        const char* name;
    } cases[] = {
        {"0301", "直线"},       {"0312", "自由曲线"},   {"0401", "矩形"},          {"0501", "横排文本框"},
        {"0508", "半闭框"},     {"0510", "斜纹"},       {"0807", "右大括号"},      {"0901", "右箭头"},
        {"1103", "环形箭头"},   {"1201", "加号"},       {"1301", "流程图：过程"},  {"1504", "流程图：显示"},
        {"1601", "爆炸形 1"},   {"1708", "双波形"},     {"1801", "矩形标注"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(courseLabels().caption(std::string("Menu_Excel07Main\\btn_02_05_") + c.cell + "_out.jpg"), c.name)
            << c.cell;
}

TEST(LabelTable, TheCatalogueShowsEachSourcedQuestionsOwnRequirement)
{
    std::string bytes;
    ASSERT_TRUE(paths::readWholeFile(std::string(PELORIN_BUILD_DIR) + "/dat/tmdb/0000.dat", bytes));
    const std::string catalogue = gbk::toUtf8(bytes);
    for (const auto& [number, text] : questionSources()) {
        coursegen::QuestionSource source;
        std::string error;
        ASSERT_TRUE(coursegen::parseQuestionSource(text, number, source, error) &&
                    coursegen::applyLabels(source, courseLabels(), error))
            << error;
        const auto line = catalogue.find("<type:tm><tmid:" + std::to_string(number) + ">");
        ASSERT_NE(line, std::string::npos) << number;
        const std::string record = catalogue.substr(line, catalogue.find('\n', line) - line);
        EXPECT_NE(record.find("<tmdesc:" + source.requirement + ">"), std::string::npos) << record;
    }
}

// The picture stems of every button of the presentation ribbon, each with the stems of the menu it sits in
// (what the learner reads beside it once the menu opens): tab-row and title-bar buttons by index, items
// by slot through the rows that build them.
struct RibbonStem {
    std::string stem;
    std::vector<std::string> panel;
};

std::map<const CButtonST*, RibbonStem> ribbonStems(const CMenu_PPT07Main& menu)
{
    static const std::map<int, RibbonStem> bySlot = [] {
        std::map<int, RibbonStem> stems;
        const ribbon::RibbonModel& model = CMenu_PPT07Main::Tables().model();
        for (const ribbon::PanelRow& row : model.panels) {
            if (row.firstItem == ribbon::kPanelOnly)
                continue;
            const std::vector<ribbon::ItemPlace> items = ribbon::expandLayout(row, model.mainFolder);
            // A menu of the main ribbon lists its entries in one column and is read entry by entry; a
            // gallery's cells may show a sample without words.
            const bool menu = !row.folder && std::all_of(items.begin(), items.end(), [&](const ribbon::ItemPlace& item) {
                return item.x == items.front().x;
            });
            std::vector<std::string> panel;
            for (const ribbon::ItemPlace& item : items)
                if (menu)
                    panel.push_back(item.picture);
            for (const ribbon::ItemPlace& item : items)
                stems[row.firstItem + item.slot] = {item.picture, panel};
        }
        return stems;
    }();
    std::map<const CButtonST*, RibbonStem> stems;
    for (int i = 0; i < 9; ++i)
        stems[menu.m_pTabButtons[i]] = {ribbon::numbered("menu_PPT07main\\btn", i + 1), {}};
    for (int j = 0; j < CMenu_PPT07Main::kBarButtons; ++j)
        stems[menu.m_pBarButtons[j]] = {ribbon::numbered("menu_PPT07main\\btn_bar", j + 1), {}};
    for (const auto& [slot, stem] : bySlot)
        stems[menu.m_pItems[slot]] = stem;
    stems.erase(nullptr);
    return stems;
}

class LabelledButtons : public QuestionTest, public ::testing::WithParamInterface<int> {};

// What a frame highlights for its step is what its texts name: every such ribbon button reads a label, and
// so does every other entry of the menu it sits in, which the learner reads to find it.
TEST_P(LabelledButtons, EveryRibbonButtonAFrameHighlightsAndItsPanelReadALabel)
{
    ASSERT_TRUE(installBuiltArchive(GetParam()));
    addRecord(GetParam());
    auto* question = dynamic_cast<CQuestion*>(&start(GetParam()));
    ASSERT_NE(question, nullptr);
    question->SetupAllFrames();
    std::map<const CButtonST*, RibbonStem> stems;
    for (CObject* owned : question->m_arOwnedObjects)
        if (const auto* menu = dynamic_cast<const CMenu_PPT07Main*>(owned))
            stems.merge(ribbonStems(*menu));
    std::set<std::string> unlabelled;
    for (const CFrameInfo* frame : question->m_arFrames)
        for (const CButtonST* button : frame->m_pFrame->m_arBlink) {
            const auto found = stems.find(button);
            if (found == stems.end())
                continue;
            EXPECT_FALSE(courseLabels().caption(found->second.stem + "_out.jpg").empty()) << found->second.stem;
            for (const std::string& sibling : found->second.panel)
                if (courseLabels().caption(sibling + "_out.jpg").empty())
                    unlabelled.insert(sibling);
        }
    std::string named;
    for (const std::string& stem : unlabelled)
        named += "\n" + stem;
    EXPECT_TRUE(unlabelled.empty()) << "menu entries without a label:" << named;
}

INSTANTIATE_TEST_SUITE_P(Sourced, LabelledButtons, ::testing::ValuesIn([] {
                             std::vector<int> numbers;
                             for (const auto& [number, text] : questionSources())
                                 numbers.push_back(number);
                             return numbers;
                         }()),
                         [](const ::testing::TestParamInfo<int>& info) { return "Q" + std::to_string(info.param); });

}  // namespace
