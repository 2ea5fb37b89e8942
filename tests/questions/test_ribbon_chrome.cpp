// The ribbon's chrome as the course build draws it: a caption over each tool's tabs, arrows on the items that
// open a drop-down, boxes showing a value, check boxes with their square, and no name set one character a line.
#include "CMenu_Excel07Main.h"
#include "CMenu_PPT07Main.h"
#include "CourseFaces.h"
#include "CourseLabels.h"
#include "LabelDrawing.h"
#include "RibbonPictures.h"
#include "support/TestHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace {

std::map<std::string, ribbon::PictureSpec> presentationPictures()
{
    std::map<std::string, ribbon::PictureSpec> byName;
    for (const ribbon::PictureSpec& picture : CMenu_PPT07Main::Pictures())
        byName.emplace(picture.name, picture);
    return byName;
}

TEST(RibbonChrome, EachToolCaptionsItsTabsOnItsOwnMainBar)
{
    const struct {
        const char* mainBar;
        int left, right;  // the tool tabs' span
    } tools[] = {
        {"menu_image\\bk_main.jpg", 439, 487},  {"menu_tubiao\\bk_main.jpg", 439, 591}, {"menu_ymyj\\bk_main.jpg", 439, 487},
        {"menu_Table\\bk_main.jpg", 439, 539},  {"menu_Art\\bk_main.jpg", 439, 487},    {"menu_Smart\\bk_main.jpg", 439, 539},
        {"menu_Sjtsb\\bk_main.jpg", 439, 539},  {"menu_Sound\\bk_main.jpg", 439, 487}, {"menu_Movie\\bk_main.jpg", 439, 487},
    };
    const auto pictures = presentationPictures();
    for (const auto& tool : tools) {
        SCOPED_TRACE(tool.mainBar);
        const auto found = pictures.find(tool.mainBar);
        ASSERT_NE(found, pictures.end());
        EXPECT_EQ(found->second.toolCaption.left(), tool.left);
        EXPECT_EQ(found->second.toolCaption.right() + 1, tool.right);
        EXPECT_FALSE(courseLabels().caption(tool.mainBar).empty()) << "the caption names its tool";
    }
    // The document's bar and the views', whose own tab replaces the main tabs, carry no caption.
    for (const char* plain : {"menu_PPT07main\\bk_main.jpg", "menu_Muban\\bk_main.jpg", "menu_MubanJy\\bk_main.jpg",
                              "menu_Mubanbz\\bk_main.jpg", "menu_Print\\bk_main.jpg"}) {
        ASSERT_TRUE(pictures.contains(plain)) << plain;
        EXPECT_TRUE(pictures.at(plain).toolCaption.isEmpty()) << plain;
    }
}

TEST(RibbonChrome, EveryToolCaptionIsAtLeastAsWideAsItsNameAndStandsOverItsTabs)
{
    testsupport::ensureApplication();
    int captions = 0;
    for (const auto& [name, picture] : presentationPictures()) {
        if (picture.toolCaption.isEmpty())
            continue;
        SCOPED_TRACE(name);
        ++captions;
        const QString words = QString::fromStdString(courseLabels().caption(name));
        const QRect box = coursegen::toolCaptionBox(picture.toolCaption, words);
        EXPECT_TRUE(box.contains(picture.toolCaption)) << "the caption spans every tab of its tool";
        EXPECT_LE(std::abs((box.left() + box.right()) - (picture.toolCaption.left() + picture.toolCaption.right())), 1)
            << "widened evenly about the tabs";
        const coursegen::TextSetting set = coursegen::setText(coursegen::toolCaptionWords(box), words,
                                                              coursegen::kToolCaptionLetters);
        EXPECT_TRUE(set.whole);
        EXPECT_EQ(set.font.pixelSize(), coursegen::kToolCaptionLetters) << "not shrunk to squeeze in";
        ASSERT_EQ(set.lines.size(), 1u);
        EXPECT_TRUE(box.adjusted(2, 0, -2, 0).contains(set.lines.front().ink)) << "clear of the caption's edges";
    }
    EXPECT_GT(captions, 0);
    // A one-tab tool's name wider than its tab widens the caption; a span wider than the name is kept.
    const QRect oneTab(439, 0, 48, 52);
    EXPECT_GT(coursegen::toolCaptionBox(oneTab, "影片工具").width(), 48);
    EXPECT_EQ(coursegen::toolCaptionBox(QRect(439, 0, 152, 52), "图表工具"), QRect(439, 0, 152, 52));
}

TEST(RibbonChrome, ItemsThatOpenADropDownShowTheirArrowWhereTheirShapeLeavesRoom)
{
    enum class Arrow { None, Under, Beside, InBoxLine };
    const struct {
        const char* picture;
        Arrow arrow;
    } cases[] = {
        {"menu_PPT07main\\btn_01_01_out.jpg", Arrow::Under},   // 粘贴: a tall split button
        {"menu_PPT07main\\btn_01_25_out.jpg", Arrow::Beside},  // 编号
        {"menu_PPT07main\\btn_01_10_out.jpg", Arrow::InBoxLine},  // the font box
        {"menu_PPT07main\\btn_04_02_out.jpg", Arrow::InBoxLine},  // the animation box beside tall buttons
        {"menu_PPT07main\\btn_01_22_out.jpg", Arrow::Beside},  // 字体颜色
        {"menu_PPT07main\\btn_01_15_out.jpg", Arrow::None},    // 加粗 acts at once
        {"menu_PPT07main\\btn_03_16_out.jpg", Arrow::None},    // a check box
        // 镶边列, a check box, though the spreadsheet's table tab opens a drop-down from its place.
        {"menu_Table\\btn_10_06_out.jpg", Arrow::None},
    };
    const auto pictures = presentationPictures();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        ASSERT_TRUE(pictures.contains(c.picture));
        const ribbon::PictureSpec& picture = pictures.at(c.picture);
        const QRect all(QPoint(0, 0), picture.size);
        const QRect arrow = coursegen::ribbonArrowOf(picture);
        const QRect face = coursegen::ribbonFace(picture);
        switch (c.arrow) {
        case Arrow::None:
            EXPECT_TRUE(arrow.isEmpty());
            break;
        case Arrow::Under:
            EXPECT_EQ(arrow.width(), all.width());
            EXPECT_EQ(arrow.bottom(), all.bottom());
            EXPECT_LE(face.bottom(), arrow.top()) << "the words stay clear of the arrow";
            break;
        case Arrow::Beside:
            EXPECT_EQ(arrow.height(), all.height());
            EXPECT_EQ(arrow.right(), all.right());
            EXPECT_LE(face.right(), arrow.left()) << "the words stay clear of the arrow";
            break;
        case Arrow::InBoxLine:
            EXPECT_EQ(arrow, QRect(all.right() - 7, 0, 8, coursegen::kValueBoxLine));
            EXPECT_LE(face.right(), arrow.left()) << "the value stays clear of the arrow";
            break;
        }
    }
    // A row's small button keeps its whole face for its picture, the arrow over its lower right corner.
    const ribbon::PictureSpec small {.name = "menu_PPT07main\\btn_05_99_out.jpg", .size = QSize(22, 22), .caption = "",
                                     .launcher = false, .toolCaption = {}, .opensDropDown = true};
    EXPECT_EQ(coursegen::ribbonFace(small), QRect(0, 0, 22, 22));
    EXPECT_TRUE(QRect(14, 14, 8, 8).contains(coursegen::ribbonArrowOf(small)));
}

TEST(RibbonChrome, BoxesShowAValueAndCheckBoxesTheirStateBesideTheirWords)
{
    using Kind = coursegen::RibbonControl::Kind;
    const coursegen::RibbonControl font = coursegen::ribbonControlOf("menu_PPT07main\\btn_01_10_out.jpg");
    EXPECT_EQ(font.kind, Kind::ValueBox);
    EXPECT_STREQ(font.value, "宋体 (正文)");
    EXPECT_EQ(coursegen::ribbonControlOf("menu_ppt07main\\btn_01_11_in.jpg").kind, Kind::ValueBox) << "any look, any case";
    const struct {
        const char* picture;
        bool ticked;
    } checks[] = {
        {"menu_PPT07main\\btn_07_08_out.jpg", false},  // 标尺
        {"menu_PPT07main\\btn_03_16_out.jpg", false},  // 隐藏背景图形
        {"menu_Mubanjy\\btn_10_05_out.jpg", true},     // the handout's 页眉
    };
    const auto pictures = presentationPictures();
    for (const auto& c : checks) {
        SCOPED_TRACE(c.picture);
        const coursegen::RibbonControl control = coursegen::ribbonControlOf(c.picture);
        EXPECT_EQ(control.kind, Kind::CheckBox);
        EXPECT_EQ(control.ticked, c.ticked);
        ASSERT_TRUE(pictures.contains(c.picture));
        EXPECT_GE(coursegen::ribbonFace(pictures.at(c.picture)).left(), 14) << "the words stand after the square";
    }
    EXPECT_EQ(coursegen::ribbonControlOf("menu_PPT07main\\btn_01_15_out.jpg").kind, Kind::Toggle) << "加粗 stays held";
    EXPECT_EQ(coursegen::ribbonControlOf("menu_PPT07main\\btn_01_03_out.jpg").kind, Kind::Button);
}

// A box takes clicks on its line only: a box the band left room under (the transition speed beside two rows of
// check boxes) framed, and answered, two rows of empty band with its one-line field.
TEST(RibbonChrome, EveryBoxOfBothRibbonsEndsWithItsLineAndATallerOneIsRefused)
{
    int boxes = 0;
    for (const auto& specs : {CMenu_PPT07Main::Pictures(), CMenu_Excel07Main::Pictures()})
        for (const ribbon::PictureSpec& picture : specs) {
            if (coursegen::ribbonControlOf(picture.name).kind != coursegen::RibbonControl::Kind::ValueBox)
                continue;
            ++boxes;
            std::string error;
            EXPECT_TRUE(coursegen::boxKeepsToItsLine(picture, error)) << error;
        }
    EXPECT_GT(boxes, 0);
    const ribbon::PictureSpec tall {.name = "menu_PPT07main\\btn_04_11_out.jpg", .size = QSize(102, 51), .caption = "",
                                    .launcher = false, .toolCaption = {}, .opensDropDown = true};
    std::string error;
    EXPECT_FALSE(coursegen::boxKeepsToItsLine(tall, error));
    EXPECT_NE(error.find("btn_04_11"), std::string::npos) << error;
    const ribbon::PictureSpec button {.name = "menu_PPT07main\\btn_04_12_out.jpg", .size = QSize(60, 51), .caption = "",
                                      .launcher = false, .toolCaption = {}, .opensDropDown = false};
    EXPECT_TRUE(coursegen::boxKeepsToItsLine(button, error)) << "a tall button is no box";
}

// A small button's name set one character a line reads as a column of letters: it shows its picture instead
// (编号 and 行距 beside their arrows did). The items of the tabs' bands, btn_NN_NN in each folder.
TEST(RibbonChrome, NoBandItemSetsItsNameOneCharacterALine)
{
    testsupport::ensureApplication();
    const std::regex bandItem(R"(.*\\btn_[0-9]{2}_[0-9]{2}_(in|out)\.jpg)", std::regex::icase);
    std::vector<std::string> broken;
    for (const auto& specs : {CMenu_PPT07Main::Pictures(), CMenu_Excel07Main::Pictures()})
        for (const ribbon::PictureSpec& picture : specs) {
            const coursegen::Label* label = courseLabels().ofPicture(picture.name);
            if (!label || !std::regex_match(picture.name, bandItem) || picture.size.isEmpty() || picture.launcher)
                continue;
            const coursegen::FacePlan plan =
                coursegen::planFace(coursegen::ribbonFace(picture), *label, coursegen::ribbonFaceStyle(picture.name));
            const bool singles = plan.text.lines.size() > 1 &&
                                 std::any_of(plan.text.lines.begin(), plan.text.lines.end(),
                                             [](const coursegen::TextLine& line) { return line.text.trimmed().size() <= 1; });
            if (singles)
                broken.push_back(picture.name + " \"" + label->text + "\"");
        }
    std::string listed;
    for (std::size_t k = 0; k < broken.size() && k < 20; ++k)
        listed += "\n" + broken[k];
    EXPECT_TRUE(broken.empty()) << broken.size() << " faces:" << listed;
}

}  // namespace
