// The ribbon's chrome as the course build draws it: a caption over each tool's tabs, arrows on the items that
// open a drop-down, boxes showing a value, check boxes with their square, no name set one character a line nor
// broken where the label table marks no break, small buttons as wide as their words; and the chrome check that
// refuses a frame whose ribbon frames a button at rest or breaks a name at an unmarked place.
#include "CMenu_Excel07Main.h"
#include "BandDrawing.h"
#include "BandGroups.h"
#include "CMenu_PPT07Main.h"
#include "ChromeCheck.h"
#include "CourseFaces.h"
#include "CourseLabels.h"
#include "FrameScreens.h"
#include "LabelDrawing.h"
#include "GalleryColumns.h"
#include "GalleryCells.h"
#include "QuestionSource.h"
#include "RibbonArchives.h"
#include "RibbonChrome.h"
#include "RibbonPictures.h"
#include "RibbonStates.h"
#include "support/TestHost.h"

#include <QBuffer>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <regex>
#include <set>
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
        // A sound's 幻灯片放映音量, 对齐 and 旋转 drop their lists in the program, though no question opens them.
        {"menu_Sound\\btn_10_02_out.jpg", Arrow::Under},
        {"menu_Sound\\btn_10_10_out.jpg", Arrow::Beside},
        {"menu_Sound\\btn_10_12_out.jpg", Arrow::Beside},
        {"menu_Movie\\btn_10_11_out.jpg", Arrow::Beside},
        {"menu_Sound\\btn_10_07_out.jpg", Arrow::None},  // 置于顶层 acts at once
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
    // A small button of its icon alone that drops a list grows within its place until its arrow stands beside
    // the icon (字符间距's stood over the icon's corner, unseen).
    testsupport::ensureApplication();
    const ribbon::PictureSpec& spacing = pictures.at("menu_PPT07main\\btn_01_20_out.jpg");
    ribbon::PictureSpec spacingDrawn = spacing;
    spacingDrawn.size = coursegen::ribbonPictureSize(spacing, courseLabels());
    EXPECT_GT(spacingDrawn.size.width(), spacing.size.width());
    EXPECT_LE(spacingDrawn.size.width(), spacing.room);
    const QRect spacingArrow = coursegen::ribbonArrowOf(spacingDrawn);
    EXPECT_EQ(spacingArrow.height(), spacingDrawn.size.height());
    EXPECT_EQ(spacingArrow.right(), spacingDrawn.size.width() - 1);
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
    // A band's drop-down of values is a box one line high showing its value whole (分辨率 stood as a tall
    // button of its name).
    const struct {
        const char* picture;
        const char* value;
    } boxes[] = {
        {"menu_PPT07main\\btn_05_09_out.jpg", "使用当前分辨率"},
        {"menu_PPT07main\\btn_04_10_out.jpg", "[无声音]"},
        {"menu_PPT07main\\btn_04_11_out.jpg", "快速"},
    };
    for (const auto& c : boxes) {
        SCOPED_TRACE(c.picture);
        const coursegen::RibbonControl control = coursegen::ribbonControlOf(c.picture);
        EXPECT_EQ(control.kind, Kind::ValueBox);
        EXPECT_STREQ(control.value, c.value);
        ASSERT_TRUE(pictures.contains(c.picture));
        const QSize size = pictures.at(c.picture).size;
        EXPECT_LE(size.height(), coursegen::kValueBoxLine);
        EXPECT_GE(size.width(), 12 * QString::fromUtf8(c.value).size() + 14) << "the value and the arrow fit";
    }
    // A clip's largest sound and its size are boxes one line high, their words before the field, not plain words
    // ending in the value.
    const struct {
        const char* picture;
        const char* caption;
    } clipBoxes[] = {
        {"menu_Sound\\btn_10_06_out.jpg", "最大声音文件(KB)："},
        {"menu_Sound\\btn_10_13_out.jpg", "高度："},
        {"menu_Sound\\btn_10_14_out.jpg", "宽度："},
        {"menu_Movie\\btn_10_14_out.jpg", "高度："},
        {"menu_Movie\\btn_10_15_out.jpg", "宽度："},
    };
    for (const auto& c : clipBoxes) {
        SCOPED_TRACE(c.picture);
        const coursegen::RibbonControl control = coursegen::ribbonControlOf(c.picture);
        EXPECT_EQ(control.kind, Kind::ValueBox);
        ASSERT_NE(control.caption, nullptr);
        EXPECT_STREQ(control.caption, c.caption);
        ASSERT_TRUE(pictures.contains(c.picture));
        EXPECT_LE(pictures.at(c.picture).size.height(), coursegen::kValueBoxLine);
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

// The program breaks a button's name between words and keeps a one-word name whole: every button of both
// ribbons' bands, at the size the course draws it, breaks its name only where the label table marks it or at
// a space.
TEST(RibbonChrome, EveryBandButtonBreaksItsNameOnlyWhereTheLabelTableMarksIt)
{
    testsupport::ensureApplication();
    const std::regex bandItem(R"(.*\\btn_[0-9]{2}_[0-9]{2}_out\.jpg)", std::regex::icase);
    std::vector<std::string> broken;
    int named = 0;
    for (const auto& specs : {CMenu_PPT07Main::Pictures(), CMenu_Excel07Main::Pictures()})
        for (ribbon::PictureSpec picture : specs) {
            const coursegen::Label* label = courseLabels().ofPicture(picture.name);
            if (!label || picture.room == 0 || !std::regex_match(picture.name, bandItem) || picture.launcher ||
                coursegen::ribbonLineBreaks(picture.name) != coursegen::LineBreaks::BetweenWords)
                continue;
            picture.size = coursegen::ribbonPictureSize(picture, courseLabels());
            const coursegen::FacePlan plan = coursegen::planFace(coursegen::ribbonFace(picture), *label,
                                                                 coursegen::FaceStyle::Button, coursegen::Sample::Kind::None,
                                                                 coursegen::LineBreaks::BetweenWords);
            named += plan.text.lines.size() > 1 ? 1 : 0;
            if (const std::string fault = coursegen::lineBreakFault(plan.text, *label); !fault.empty())
                broken.push_back(picture.name + " as " + fault);
            // Nor does a large button give up its picture to keep its name whole.
            const coursegen::FacePlan anywhere = coursegen::planFace(coursegen::ribbonFace(picture), *label);
            if (picture.size.height() >= 30 && plan.art != anywhere.art)
                broken.push_back(picture.name + " \"" + label->text + "\" without its picture");
        }
    EXPECT_GT(named, 0) << "some names stand on two lines";
    std::string listed;
    for (const std::string& name : broken)
        listed += "\n" + name;
    EXPECT_TRUE(broken.empty()) << broken.size() << " names broken where the table marks no break:" << listed;
}

// Where a name breaks is the label table's word, and the words themselves drawn at the size given.
TEST(RibbonChrome, ATallButtonBreaksAMarkedNameAtItsMarkAndKeepsAnUnmarkedOneWhole)
{
    testsupport::ensureApplication();
    const QRect tall(0, 0, 56, 78);
    const struct {
        coursegen::Label label;
        std::vector<QString> lines;
    } cases[] = {
        {{"新建幻灯片", true, {std::string("新建").size()}}, {"新建", "幻灯片"}},
        {{"SmartArt", true}, {"SmartArt"}},
        {{"形状", true}, {"形状"}},
        {{"转换为 SmartArt", false}, {"转换为", "SmartArt"}},  // at its space
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label.text);
        const coursegen::FacePlan plan = coursegen::planFace(tall, c.label, coursegen::FaceStyle::Button,
                                                             coursegen::Sample::Kind::None, coursegen::LineBreaks::BetweenWords);
        std::vector<QString> lines;
        for (const coursegen::TextLine& line : plan.text.lines)
            lines.push_back(line.text.trimmed());
        EXPECT_EQ(lines, c.lines);
        EXPECT_TRUE(plan.text.whole);
        EXPECT_EQ(coursegen::lineBreakFault(plan.text, c.label), "");
    }
    // A one-word name too long for its face is broken as anywhere would break it, for the check to refuse.
    const coursegen::Label unmarked {"页眉和页脚", true};
    const coursegen::FacePlan squeezed = coursegen::planFace(QRect(0, 0, 41, 78), unmarked, coursegen::FaceStyle::Button,
                                                             coursegen::Sample::Kind::None, coursegen::LineBreaks::BetweenWords);
    ASSERT_EQ(squeezed.text.lines.size(), 2u);
    EXPECT_NE(coursegen::lineBreakFault(squeezed.text, unmarked), "");
}

TEST(RibbonChrome, ASmallBandButtonIsAsWideAsItsWordsNeed)
{
    testsupport::ensureApplication();
    const struct {
        const char* stem;
        bool roomy;   // its place leaves it far more room than it needs
        int widest;
    } cases[] = {
        // 查找, 替换 and 选择 stand alone at the right end of the Home tab's 编辑 group: no bars.
        {"menu_PPT07main\\btn_01_46", true, 80},
        {"menu_PPT07main\\btn_01_47", true, 80},
        {"menu_PPT07main\\btn_01_48", true, 80},
        // 自定义动画 under the animation box: its icon beside its name, not its words alone.
        {"menu_PPT07main\\btn_04_03", false, 120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stem);
        const ribbon::PictureSpec* spec = coursegen::ribbonPictureSpec(c.stem);
        ASSERT_NE(spec, nullptr);
        if (c.roomy) {
            ASSERT_GT(spec->size.width(), 120) << "the room its place leaves it";
        }
        ribbon::PictureSpec drawn = *spec;
        drawn.size = coursegen::ribbonPictureSize(*spec, courseLabels());
        EXPECT_LT(drawn.size.width(), c.widest);
        EXPECT_EQ(drawn.size.height(), spec->size.height());
        const coursegen::FacePlan plan = coursegen::planFace(coursegen::ribbonFace(drawn), *courseLabels().ofPicture(spec->name));
        ASSERT_EQ(plan.text.lines.size(), 1u);
        EXPECT_TRUE(plan.text.whole);
        EXPECT_EQ(plan.art, coursegen::FacePlan::Art::Icon);
    }
}

// A band's box the program names or marks shows its name or sign before it, drawn on the band under it (the
// live ribbon and the frames show the same band picture).
TEST(RibbonChrome, ABandBoxShowsItsNameOrSignBeforeIt)
{
    testsupport::ensureApplication();
    const struct {
        const char* band;
        QRect name;   // where its words or sign stand, left of the box
    } cases[] = {
        {"menu_ppt07main\\bk_04.jpg", QRect(64, 18, 46, 20)},   // 动画： before 无动画
        {"menu_ppt07main\\bk_05.jpg", QRect(443, 8, 52, 18)},   // 分辨率：
        {"menu_ppt07main\\bk_04.jpg", QRect(637, 12, 16, 16)},  // the speaker before [无声音]
        {"menu_ppt07main\\bk_04.jpg", QRect(637, 35, 16, 16)},  // the stopwatch before 快速
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.band);
        QImage band(1024, 95, QImage::Format_RGB32);
        band.fill(ribbon::kBandFace);
        QPainter painter(&band);
        coursegen::drawBandGroups(painter, c.band, band.size(), 78, {});
        painter.end();
        int inked = 0;
        for (int y = c.name.top(); y <= c.name.bottom(); ++y)
            for (int x = c.name.left(); x <= c.name.right(); ++x)
                inked += qGray(band.pixel(x, y)) < 140;
        EXPECT_GT(inked, 20) << "nothing before the box";
    }
}

// The monitor group's second row names the monitor the show runs on in its list, greyed on a machine of one
// monitor, beneath the resolution's box and clear of the words before it (幻灯片放映显示于 stood alone).
TEST(RibbonChrome, TheMonitorTheShowRunsOnStandsInItsListAfterItsWords)
{
    testsupport::ensureApplication();
    QImage band(1024, 95, QImage::Format_RGB32);
    band.fill(ribbon::kBandFace);
    QPainter painter(&band);
    coursegen::drawBandGroups(painter, "menu_ppt07main\\bk_05.jpg", band.size(), 78, {});
    painter.end();
    const QRect list(562, 32, 150, 18);
    int white = 0, words = 0;
    for (int y = list.top(); y <= list.bottom(); ++y)
        for (int x = list.left(); x <= list.right(); ++x) {
            white += band.pixelColor(x, y) == QColor(Qt::white);
            words += qGray(band.pixel(x, y)) < 200;
        }
    EXPECT_GT(white, list.width() * list.height() / 2) << "a list's white field";
    EXPECT_GT(words, 20) << "the monitor's name in it";
    const auto pictures = presentationPictures();
    const char* const named = "menu_PPT07main\\btn_05_11_out.jpg";  // 幻灯片放映显示于, at 439,30 on the band
    ASSERT_TRUE(pictures.contains(named));
    EXPECT_LE(439 + pictures.at(named).size.width(), list.left()) << "its words leave the list in view";
}

// A gallery's column is its ▲, ▼ and the ▾ that opens it whole though its band laid it a little wider than a
// lone column, in the room the gallery's last cell left: 图表样式's and 其他布局's ▾ were drawn as their command's
// picture (a pen, a brush) with an arrow of its own, their ▲ and ▼ as the arrows of 上移 and 下移.
TEST(RibbonChrome, AColumnBesideAGallerysCellsIsItsScrollAndMoreButtons)
{
    testsupport::ensureApplication();
    using Button = ribbon::GalleryButton;
    const struct {
        const char* picture;
        Button which;
    } cases[] = {
        {"menu_tubiao\\btn_10_16_out.jpg", Button::Up},     // 图表样式's column
        {"menu_tubiao\\btn_10_17_out.jpg", Button::Down},
        {"menu_tubiao\\btn_10_18_out.jpg", Button::More},
        {"menu_tubiao\\btn_10_10_out.jpg", Button::More},   // 图表布局's
        {"Menu_Smart\\btn_10_13_out.jpg", Button::More},    // the SmartArt layouts'
    };
    const auto pictures = presentationPictures();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        EXPECT_EQ(coursegen::galleryButtonOf(c.picture), c.which);
        ASSERT_TRUE(pictures.contains(c.picture));
        std::string error;
        const QImage face = coursegen::ribbonItemPicture(pictures.at(c.picture), courseLabels(), error);
        ASSERT_FALSE(face.isNull()) << error;
        QRect inked;
        for (int y = 0; y < face.height(); ++y)
            for (int x = 0; x < face.width(); ++x)
                if (qGray(face.pixel(x, y)) < 120)
                    inked |= QRect(x, y, 1, 1);
        ASSERT_FALSE(inked.isEmpty());
        EXPECT_LE(inked.width(), 9) << "a small glyph alone, no picture beside an arrow";
        EXPECT_LE(std::abs(inked.center().x() - face.rect().center().x()), 1) << "centred";
    }
    // A column of three small buttons with no gallery beside it is no gallery's, however narrow.
    const auto size = [](const ribbon::ItemPlace& item) { return item.x < 100 ? QSize(50, 50) : QSize(28, 20); };
    std::vector<ribbon::ItemPlace> alone(3);
    for (std::size_t k = 0; k < alone.size(); ++k) {
        alone[k].x = 400;
        alone[k].y = short(9 + 20 * k);
    }
    EXPECT_TRUE(ribbon::galleryColumnsOf(alone, size).items.empty());
}

// A one-line button wider than its name sets its ▾ just after its words, as the program does (背景样式's stood at
// the far end of its place, apart from them).
TEST(RibbonChrome, AWideButtonsArrowFollowsItsWords)
{
    testsupport::ensureApplication();
    const auto pictures = presentationPictures();
    const char* const name = "menu_PPT07main\\btn_03_15_out.jpg";
    ASSERT_TRUE(pictures.contains(name));
    const ribbon::PictureSpec& spec = pictures.at(name);
    const coursegen::Label* label = courseLabels().ofPicture(name);
    ASSERT_NE(label, nullptr);
    const coursegen::FacePlan plan = coursegen::planFace(coursegen::ribbonFace(spec), *label, coursegen::FaceStyle::Button,
                                                         coursegen::Sample::Kind::None, coursegen::ribbonLineBreaks(name));
    ASSERT_EQ(plan.text.lines.size(), 1u);
    const int wordsEnd = plan.text.lines.front().ink.right();
    ASSERT_GT(spec.size.width() - 1 - wordsEnd, 30) << "a place wider than its name";
    QImage face(spec.size, QImage::Format_RGB32);
    face.fill(ribbon::kBandFace);
    QPainter painter(&face);
    coursegen::drawItemFace(painter, spec, label, QColor(30, 30, 30), coursegen::FaceStyle::Button, coursegen::Sample::Kind::None);
    painter.end();
    int rightmost = -1;
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x)
            if (qGray(face.pixel(x, y)) < 140)
                rightmost = std::max(rightmost, x);
    EXPECT_GT(rightmost, wordsEnd + 1) << "its arrow after the words";
    EXPECT_LE(rightmost, wordsEnd + 12) << "beside them";
    // A box keeps its arrow at the end of its field, whatever its value's length (分辨率's).
    const char* const box = "menu_PPT07main\\btn_05_09_out.jpg";
    ASSERT_TRUE(pictures.contains(box));
    const ribbon::PictureSpec& boxSpec = pictures.at(box);
    EXPECT_EQ(coursegen::arrowAfterWords(boxSpec, courseLabels().ofPicture(box), coursegen::FaceStyle::Button,
                                         coursegen::Sample::Kind::None, coursegen::ribbonArrowOf(boxSpec)),
              coursegen::ribbonArrowOf(boxSpec));
}

// A button held down shows its lit picture with the fill and frame darkened, its icon kept, though the stored
// picture comes back from its compression a little off the colours drawn.
TEST(RibbonChrome, APressedButtonDarkensItsLitFillAndKeepsItsIcon)
{
    testsupport::ensureApplication();
    QImage lit(40, 30, QImage::Format_RGB32);
    lit.fill(ribbon::kBandFace);
    {
        QPainter painter(&lit);
        ribbon::drawButtonFace(painter, lit.rect(), ribbon::FaceState::Lit);
        painter.fillRect(QRect(12, 8, 16, 14), QColor(40, 90, 170));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(lit.save(&buffer, "JPG", 92));
    const QImage stored = QImage::fromData(bytes, "JPG");
    const QImage pressed = ribbon::pressedLook(stored);
    const auto near = [](QRgb pixel, const QColor& colour) {
        return std::abs(qRed(pixel) - colour.red()) + std::abs(qGreen(pixel) - colour.green()) + std::abs(qBlue(pixel) - colour.blue()) <= 12;
    };
    EXPECT_TRUE(near(pressed.pixel(5, 15), ribbon::kPressedFill));
    EXPECT_TRUE(near(pressed.pixel(0, 15), ribbon::kPressedEdge));
    EXPECT_TRUE(near(pressed.pixel(20, 15), QColor(40, 90, 170))) << "the icon stays";
}

// The quick access bar a step changed is drawn as the ribbon draws the bar it starts with: on the frame that
// shows it, the bar's own buttons by their own pictures, the undo button keeping its list arrow, and the arrow
// that customises the bar the ribbon's own button, after the last command.
TEST(RibbonChrome, AQuickAccessBarAStepChangedKeepsTheRibbonsOwnButtonsAndArrows)
{
    testsupport::ensureApplication();
    const coursegen::LabelTable& labels = courseLabels();
    const auto pictureOf = [&](const std::string& name) {
        std::string error;
        const ribbon::PictureSpec* spec = coursegen::ribbonPictureSpec(name);
        return spec ? coursegen::ribbonItemPicture(*spec, labels, error) : QImage();
    };
    const QImage mainBar = pictureOf("menu_PPT07main\\bk_main.jpg");
    const QImage customise = pictureOf("menu_PPT07main\\btn_09_out.jpg");
    std::string own[3];
    QImage ownPictures[3];
    for (int j = 0; j < 3; ++j) {
        const std::string name = ribbon::numbered("menu_PPT07main\\btn_bar", j + 1) + "_out.jpg";
        own[j] = labels.caption(name);
        ownPictures[j] = pictureOf(name);
    }
    ASSERT_FALSE(mainBar.isNull());
    ASSERT_FALSE(customise.isNull());
    const QRect undoArrow(93, 3, 10, 20);
    const auto shows = [](const QImage& screen, QPoint at, const QImage& piece) {
        return screen.copy(QRect(at, piece.size())).convertToFormat(QImage::Format_RGB32) ==
               piece.convertToFormat(QImage::Format_RGB32);
    };
    const struct {
        const char* name;
        std::string commands;
        int undoAt;      // where the undo button stands
        int customiseAt; // where the customising arrow stands
    } cases[] = {
        {"as it starts", own[0] + "|" + own[1] + "|" + own[2], 73, 139},
        {"a command added last", own[0] + "|" + own[1] + "|" + own[2] + "|复制", 73, 161},
        {"a command added before undo", own[0] + "|新建|" + own[1] + "|" + own[2], 95, 161},
    };
    for (const auto& bar : cases) {
        SCOPED_TRACE(bar.name);
        coursegen::QuestionSource source;
        std::string error;
        ASSERT_TRUE(coursegen::parseQuestionSource("frame a\nframe b\nquickaccess " + bar.commands + "\n", 3434, source, error))
            << error;
        coursegen::Scene scene;
        for (const coursegen::SourceFrame& frame : source.frames)
            coursegen::applyStatements(scene, frame.scene, false);
        coursegen::StaticRibbon ribbon;
        ribbon.picture = mainBar;
        const coursegen::FrameScreen screen =
            coursegen::frameScreen(source, 2, scene, coursegen::FrameSurvey {}, ribbon, labels, coursegen::RibbonStates {});
        ASSERT_FALSE(screen.image.isNull());
        EXPECT_TRUE(shows(screen.image, QPoint(51, 3), ownPictures[0])) << "save";
        EXPECT_TRUE(shows(screen.image, QPoint(bar.undoAt, 3), ownPictures[1])) << "undo";
        EXPECT_TRUE(shows(screen.image, QPoint(bar.undoAt + 20, 3), mainBar.copy(undoArrow))) << "undo's list arrow";
        EXPECT_TRUE(shows(screen.image, QPoint(bar.undoAt + 32, 3), ownPictures[2])) << "redo";
        EXPECT_TRUE(shows(screen.image, QPoint(bar.customiseAt, 3), customise)) << "the customising arrow";
    }
}

// The program menu opens over the round button's lower half and the program draws the button whole over it:
// each ribbon's menu shows that half at its top left, pressed as the button stands while the menu is open, and
// its own face beside it.
TEST(RibbonChrome, TheProgramMenuShowsTheRoundButtonsLowerHalfOverItsTop)
{
    testsupport::ensureApplication();
    for (const char* menu : {"menu_PPT07main\\bk_08.jpg", "menu_Excel07main\\bk_08.jpg"}) {
        const ribbon::PictureSpec* spec = coursegen::ribbonPictureSpec(menu);
        ASSERT_NE(spec, nullptr) << menu;
        std::string error;
        const QImage drawn = coursegen::ribbonItemPicture(*spec, courseLabels(), error);
        ASSERT_FALSE(drawn.isNull()) << error;
        const QPoint underCentre(ribbon::kProgramButtonAt.x() + ribbon::kProgramButtonSize.width() / 2, 8);
        const QColor round = drawn.pixelColor(underCentre), beside = drawn.pixelColor(underCentre + QPoint(60, 0));
        EXPECT_GT(round.red() - round.blue(), 60) << menu << ": the pressed button's orange under its centre";
        EXPECT_LT(std::abs(beside.red() - beside.blue()), 30) << menu << ": the menu's own face beside it";
    }
}

namespace chrome {

const QColor kRestEdge(200, 212, 230);  // the frame every button wore at rest

// A frame of the Home tab's band with the 查找 button and the 加粗 toggle on it, as the course draws them,
// `framedAtRest` the buttons framed as they were.
struct MadeUpFrame {
    QImage image { 1024, 200, QImage::Format_RGB32 };
    std::vector<coursegen::RibbonItemShown> items;

    void place(const char* stem, QPoint at, bool framedAtRest, const coursegen::LabelTable& labels)
    {
        ribbon::PictureSpec spec = *coursegen::ribbonPictureSpec(stem);
        spec.size = coursegen::ribbonPictureSize(spec, labels);
        std::string error;
        const QImage face = coursegen::ribbonItemPicture(spec, labels, error);
        ASSERT_FALSE(face.isNull()) << error;
        QPainter painter(&image);
        painter.drawImage(at, face);
        if (framedAtRest) {
            painter.setPen(kRestEdge);
            painter.drawRect(QRect(at, spec.size).adjusted(0, 0, -1, -1));
        }
        items.push_back({stem, CRect(at.x(), at.y(), at.x() + spec.size.width(), at.y() + spec.size.height())});
    }
};

}  // namespace chrome

TEST(RibbonChromeCheck, RefusesEveryButtonFramedAtRestButAToggleHeldDown)
{
    testsupport::ensureApplication();
    const auto frameWith = [](bool framed) {
        chrome::MadeUpFrame frame;
        frame.image.fill(ribbon::kBandFace);
        frame.place("menu_PPT07main\\btn_01_46", {860, 62}, framed, courseLabels());
        frame.place("menu_PPT07main\\btn_01_47", {860, 84}, framed, courseLabels());
        frame.place("menu_PPT07main\\btn_01_15", {208, 106}, framed, courseLabels());
        return frame;
    };
    const coursegen::RibbonStates none;
    const chrome::MadeUpFrame flat = frameWith(false);
    EXPECT_EQ(coursegen::checkRibbonChrome(flat.image, flat.items, courseLabels(), none), std::vector<std::string>());

    const chrome::MadeUpFrame boxed = frameWith(true);
    const std::vector<std::string> problems = coursegen::checkRibbonChrome(boxed.image, boxed.items, courseLabels(), none);
    ASSERT_EQ(problems.size(), 3u) << "every case at once";
    EXPECT_NE(problems[0].find("btn_01_46"), std::string::npos) << problems[0];
    EXPECT_NE(problems[0].find("framed at rest"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("btn_01_47"), std::string::npos) << problems[1];

    // 加粗 held down by an earlier step stands pressed, in its frame; under a dialog nothing is read.
    coursegen::RibbonStates held;
    std::string error;
    coursegen::SceneStatement bold;
    bold.kind = "ribbonitem";
    bold.name = "ribbonitem#btn_01_15";
    bold.options["on"] = "";
    ASSERT_TRUE(held.state({bold}, error)) << error;
    EXPECT_EQ(coursegen::checkRibbonChrome(boxed.image, boxed.items, courseLabels(), held, {QRect(850, 86, 200, 20)}).size(), 1u);
}

TEST(RibbonChromeCheck, RefusesANameBrokenWhereTheLabelTableMarksNoBreak)
{
    testsupport::ensureApplication();
    const auto problemsWith = [](const char* label) {
        coursegen::LabelTable labels;
        std::string error;
        EXPECT_TRUE(labels.parse(std::string("[menu_PPT07main]\n") + label, "case", error)) << error;
        chrome::MadeUpFrame frame;
        frame.image.fill(ribbon::kBandFace);
        frame.place("menu_PPT07main\\btn_02_11", {476, 62}, false, labels);
        return coursegen::checkRibbonChrome(frame.image, frame.items, labels, coursegen::RibbonStates());
    };
    const std::vector<std::string> unmarked = problemsWith("btn_02_11  页眉和页脚 *\n");
    ASSERT_EQ(unmarked.size(), 1u);
    EXPECT_NE(unmarked.front().find("breaks its name"), std::string::npos) << unmarked.front();
    EXPECT_NE(unmarked.front().find("页眉和页脚"), std::string::npos) << unmarked.front();
    EXPECT_TRUE(problemsWith("btn_02_11  页眉和|页脚 *\n").empty());
}

// Every tab's band names each of its groups on a strip along its foot, and the strips of all tabs stand on one
// line of the screen: the animation tab's band hangs three rows lower than the others, and its strip and
// names stood three rows lower too.
TEST(RibbonChrome, EveryBandNamesItsGroupsOnAStripOnTheFirstTabsLine)
{
    const struct {
        const char* band;
        int top;  // where the screen lays the band
    } bands[] = {
        {"menu_PPT07main\\bk_01.jpg", 56}, {"menu_PPT07main\\bk_02.jpg", 56}, {"menu_PPT07main\\bk_04.jpg", 59},
        {"menu_PPT07main\\bk_05.jpg", 56}, {"menu_PPT07main\\bk_07.jpg", 56}, {"menu_image\\bk_10.jpg", 56},
        {"menu_excel07main\\bk_04.jpg", 56},
    };
    const auto stripTop = [](const QImage& band, int x) {
        for (int y = 0; y < band.height(); ++y)
            if (band.pixelColor(x, y) == coursegen::kNameStrip)
                return y;
        return -1;
    };
    std::set<int> stripLines;
    for (const auto& c : bands) {
        SCOPED_TRACE(c.band);
        const ribbon::PictureSpec* spec = coursegen::ribbonPictureSpec(c.band);
        ASSERT_NE(spec, nullptr);
        std::string error;
        const QImage band = coursegen::ribbonItemPicture(*spec, courseLabels(), error);
        ASSERT_FALSE(band.isNull()) << error;
        for (const ribbon::BandGroup& group : ribbon::bandGroupsOf(c.band)) {
            if (group.left >= band.width())
                continue;
            SCOPED_TRACE(group.name);
            const int right = std::min<int>(group.right, band.width()) - 3;
            const int top = stripTop(band, group.left + 3);
            ASSERT_GE(top, 0) << "the group has its strip";
            stripLines.insert(c.top + top);
            bool named = false;
            for (int y = top; y < band.height() && !named; ++y)
                for (int x = group.left + 3; x < right && !named; ++x)
                    named = band.pixelColor(x, y).lightness() < 150;
            EXPECT_TRUE(named) << "the strip carries the group's name";
        }
    }
    EXPECT_EQ(stripLines.size(), 1u);
}

}  // namespace
