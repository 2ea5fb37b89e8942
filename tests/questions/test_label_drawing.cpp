// How the course build draws the simulated programs' controls: every label of the ribbons, menus, tool bars,
// the Start menu and the dialog pictures set whole (measured with the font's metrics) or, on a face too small
// for its words, a picture that shows the control; the icon tables naming only pictures the office icon set
// holds; and the build refusing a control that would show nothing.
#include "CMenu_Excel07Main.h"
#include "CMenu_PPT07Main.h"
#include "CommandIcons.h"
#include "CourseFaces.h"
#include "GalleryCells.h"
#include "GalleryChoices.h"
#include "GallerySamples.h"
#include "LabelDrawing.h"
#include "CourseLabels.h"
#include "Labels.h"
#include "OfficeIcons.h"
#include "Paths.h"
#include "Pictures.h"
#include "QuestionSource.h"
#include "RibbonArchives.h"
#include "SharedFaces.h"
#include "support/TestHost.h"

#include <gtest/gtest.h>

#include <set>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kCourseContent = fs::path(PELORIN_SOURCE_DIR) / "content";

// The words a setting draws, run together as the label reads them (a break between two Latin words drops
// the space between them).
QString drawnWords(const coursegen::TextSetting& setting)
{
    QString words;
    for (const coursegen::TextLine& line : setting.lines)
        words += line.text;
    return words.remove(' ');
}

TEST(LabelDrawing, TextIsBrokenBetweenCharactersAndKeptWholeOrNotAtAll)
{
    testsupport::ensureApplication();
    const struct {
        const char* text;
        QSize box;
        int lines;  // 0: does not fit
    } cases[] = {
        {"复制", {60, 20}, 1},
        {"新建幻灯片", {40, 34}, 2},                  // two lines of a tall button
        {"转换为 SmartArt 图形", {90, 34}, 2},        // "SmartArt" kept whole on one line
        {"PowerPoint 97-2003 演示文稿", {150, 20}, 1},
        {"PowerPoint 97-2003 演示文稿", {100, 20}, 0},  // one line high, too narrow: not cut
        {"显示模拟运算表和图例项标示", {40, 60}, 0},    // four lines would be needed
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const coursegen::TextSetting setting = coursegen::setText(QRect(QPoint(0, 0), c.box), QString::fromUtf8(c.text), 12,
                                                                  Qt::AlignCenter, 2);
        EXPECT_EQ(setting.whole, c.lines > 0);
        if (c.lines == 0)
            continue;
        EXPECT_EQ(int(setting.lines.size()), c.lines);
        EXPECT_EQ(drawnWords(setting), QString::fromUtf8(c.text).remove(' '));
        EXPECT_GE(setting.font.pixelSize(), coursegen::kSmallestLetters);
        for (const coursegen::TextLine& line : setting.lines) {
            EXPECT_LE(QFontMetrics(setting.font).horizontalAdvance(line.text), c.box.width()) << line.text.toStdString();
            EXPECT_TRUE(QRect(QPoint(0, 0), c.box).contains(line.ink)) << line.text.toStdString();
            EXPECT_FALSE(line.text.startsWith(' ') || line.text.endsWith(' ')) << line.text.toStdString();
            EXPECT_FALSE(line.text.contains("Smart") && !line.text.contains("SmartArt")) << line.text.toStdString();
        }
    }
}

// A large button keeps its name under a smaller icon, a small stacked one beside its icon; only a face too
// narrow for any name shows its icon alone, and none shows a letter on a tile.
TEST(LabelDrawing, FacesNameTheirCommandsWhereTheProgramDoes)
{
    testsupport::ensureApplication();
    using Art = coursegen::FacePlan::Art;
    const struct {
        const char* text;
        bool command;
        QSize face;
        Art art;
        bool words;
    } cases[] = {
        {"SmartArt", true, {41, 78}, Art::Icon, true},  // a large button: "Smart" over "Art" under its icon
        {"底纹", true, {41, 21}, Art::Icon, true},       // a small stacked button: its words beside a 16 px icon
        {"关闭计算机", true, {75, 26}, Art::Icon, true},
        {"分布行", true, {72, 32}, Art::Icon, true},     // too low for words under an icon: beside it
        {"加粗", true, {23, 20}, Art::Icon, false},      // a row's small button: its icon alone
        {"自定义动画", true, {53, 20}, Art::None, true}, // a name the icon leaves no room for: the name alone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const coursegen::Label label { c.text, c.command };
        const QRect face(QPoint(0, 0), c.face);
        const coursegen::FacePlan plan = coursegen::planFace(face, label);
        EXPECT_EQ(plan.art, c.art);
        EXPECT_EQ(!plan.text.lines.empty(), c.words);
        EXPECT_EQ(coursegen::faceFault(face, label), "");
        if (plan.art == Art::Icon && c.words) {
            EXPECT_LE(plan.artRect.width(), 32);
        }
    }
    // A command without an icon on a face too narrow for its words would show one letter on a tile.
    const coursegen::Label nameless { "没有图标的命令", true };
    EXPECT_NE(coursegen::faceFault(QRect(0, 0, 36, 20), nameless).find("tile"), std::string::npos);
    // A face wide enough for the name must not drop it for the icon.
    EXPECT_EQ(coursegen::faceFault(QRect(0, 0, 90, 21), { "复制", true }), "");
    coursegen::LabelTable labels;
    std::string error;
    ASSERT_TRUE(labels.parse("[menu_PPT07main]\nbtn_05_99  没有图标的命令 *\n", "case", error)) << error;
    EXPECT_FALSE(coursegen::hasFace(labels, "menu_PPT07main\\btn_05_99_in.jpg", QRect(0, 0, 36, 20),
                                    coursegen::FaceStyle::Button, error));
    EXPECT_NE(error.find("btn_05_99"), std::string::npos) << error;
}

// The theme-fonts menu names each theme's fonts as the font box lists them, not by the faces this machine
// happens to draw them in.
TEST(LabelDrawing, ThemeFontsAreNamedAsTheFontBoxListsThem)
{
    coursegen::LabelTable labels;
    std::string error;
    ASSERT_TRUE(labels.load(kCourseContent / "labels", error)) << error;
    std::set<std::string> offered;
    for (int k = 1; k <= 40; ++k) {
        char stem[32];
        std::snprintf(stem, sizeof stem, "btn_01_10_%02d", k);
        if (const coursegen::Label* label = labels.find("menu_PPT07main", stem))
            offered.insert(label->text);
    }
    ASSERT_FALSE(offered.empty());
    const std::vector<coursegen::ThemeFontNames> themes = coursegen::themeFontNames();
    ASSERT_FALSE(themes.empty());
    for (const coursegen::ThemeFontNames& theme : themes) {
        EXPECT_TRUE(offered.contains(theme.heading)) << theme.theme << ": " << theme.heading;
        EXPECT_TRUE(offered.contains(theme.body)) << theme.theme << ": " << theme.body;
    }
}

TEST(LabelDrawing, EveryRibbonMenuAndToolBarLabelIsDrawnWholeOrShownByItsPicture)
{
    testsupport::ensureApplication();
    const coursegen::GalleryFamilies families(courseLabels());
    std::vector<std::string> faults;
    auto check = [&](const std::string& picture, const QRect& face, coursegen::FaceStyle style) {
        const coursegen::Label* label = courseLabels().ofPicture(picture);
        if (!label) {
            faults.push_back(picture + ": no label");
            return;
        }
        if (const std::string fault = coursegen::faceFault(face, *label, style, families.of(picture)); !fault.empty())
            faults.push_back(picture + " (" + std::to_string(face.width()) + "x" + std::to_string(face.height()) + ", \"" +
                             label->text + "\"): " + fault);
    };
    for (const auto& specs : {CMenu_PPT07Main::Pictures(), CMenu_Excel07Main::Pictures()})
        for (const ribbon::PictureSpec& picture : specs)
            if (picture.name.find("\\bk_") == std::string::npos && !picture.size.isEmpty() && !picture.launcher &&
                !coursegen::galleryButtonOf(picture.name))
                check(picture.name, coursegen::ribbonFace(picture), coursegen::ribbonFaceStyle(picture.name));
    for (const widgets::Picture& picture : widgets::AllPictures())
        if (picture.kind != widgets::Picture::Kind::Panel)
            check(picture.name, coursegen::widgetFace(picture), coursegen::widgetFaceStyle(picture));
    std::string listed;
    for (std::size_t k = 0; k < faults.size() && k < 40; ++k)
        listed += "\n" + faults[k];
    EXPECT_TRUE(faults.empty()) << faults.size() << " faces:" << listed;
}

// The slide pane's menu reads as the program's: 检查更新 and 版式 lead on to sub-menus and show their ▶ (though
// no question opens one), the words clear of it; an entry that acts at once shows none.
TEST(MenuChecks, TheSlidePanesMenuShowsTheArrowOfEachEntryLeadingToASubmenu)
{
    const struct {
        const char* stem;
        bool arrow;
    } cases[] = {{"btn_hdpyj_08_", true}, {"btn_hdpyj_09_", true}, {"btn_hdpyj_07_", false}, {"btn_hdpyj_10_", false}};
    for (const auto& c : cases) {
        int seen = 0;
        for (const widgets::Picture& picture : widgets::AllPictures()) {
            if (picture.name.rfind(std::string("popup_ppt07\\") + c.stem, 0) != 0)
                continue;
            ++seen;
            const QRect arrow = coursegen::widgetSubmenuArrowOf(picture);
            EXPECT_EQ(!arrow.isEmpty(), c.arrow) << picture.name;
            if (c.arrow) {
                EXPECT_LE(coursegen::widgetFace(picture).right(), arrow.left()) << picture.name << ": the words clear of the arrow";
            }
        }
        EXPECT_GT(seen, 0) << c.stem;
    }
}

TEST(LabelDrawing, EveryDialogPictureOfTheQuestionsReadsItsLabelWhole)
{
    testsupport::ensureApplication();
    for (const auto& entry : fs::directory_iterator(kCourseContent / "questions")) {
        std::string text;
        if (!paths::readWholeFile((entry.path() / "question.txt").string(), text))
            continue;
        const int number = std::stoi(entry.path().filename().string());
        coursegen::QuestionSource source;
        std::string error;
        ASSERT_TRUE(coursegen::parseQuestionSource(text, number, source, error)) << error;
        for (const coursegen::SourcePicture& picture : source.pictures) {
            if (picture.screenAt)
                continue;  // the screen under the button, no words of its own
            if (picture.name.rfind("bk_insert", 0) == 0)
                continue;  // the insertion mark of words dragged, drawn without words
            const coursegen::Label own { picture.caption };
            const coursegen::Label* label = picture.caption.empty() ? courseLabels().ofPicture(picture.name, number) : &own;
            ASSERT_NE(label, nullptr) << number << " " << picture.name;
            EXPECT_EQ(coursegen::faceFault(QRect(0, 0, picture.width, picture.height), *label, coursegen::FaceStyle::Button), "")
                << number << " " << picture.name << " \"" << label->text << "\"";
        }
    }
}

// A hyperlink dialog's 链接到 column is one column of alike faces, the class's button among them: each place
// shows its own picture at the same spot and its name whole inside its face, at every size a dialog gives
// the column (the class's 70 x 40 button, the sources' 60 x 50 and 70 x 58 places).
TEST(LabelDrawing, EveryPlaceOfALinkColumnIsLaidOutAlikeWithItsNameWhole)
{
    testsupport::ensureApplication();
    const std::vector<std::string> places {"原有文件或网页", "本文档中的位置", "新建文档", "电子邮件地址"};
    for (const QRect face : {QRect(65, 141, 70, 40), QRect(208, 180, 60, 50), QRect(110, 120, 70, 58)}) {
        std::vector<QRect> arts;
        std::vector<std::string> icons;
        for (const std::string& place : places) {
            ASSERT_TRUE(coursegen::isLinkPlace(place)) << place;
            const coursegen::PlaceFace plan = coursegen::planPlaceFace(face, coursegen::Label {place, true});
            EXPECT_TRUE(plan.words.whole) << place << " in " << face.width() << "x" << face.height();
            EXPECT_EQ(drawnWords(plan.words), QString::fromStdString(place));
            // The program breaks this name after its first four characters, never inside 文件.
            if (place == "原有文件或网页" && plan.words.lines.size() > 1) {
                EXPECT_EQ(plan.words.lines.front().text, QString::fromUtf8("原有文件")) << face.width() << "x" << face.height();
            }
            for (const coursegen::TextLine& line : plan.words.lines)
                EXPECT_TRUE(face.contains(line.ink)) << place << " in " << face.width() << "x" << face.height();
            EXPECT_TRUE(face.contains(plan.art));
            EXPECT_FALSE(plan.words.lines.empty() || plan.art.intersects(plan.words.lines.front().ink)) << place;
            arts.push_back(plan.art);
            icons.push_back(plan.icon);
        }
        EXPECT_EQ(std::count(arts.begin(), arts.end(), arts.front()), std::ptrdiff_t(arts.size()));
        std::sort(icons.begin(), icons.end());
        EXPECT_TRUE(std::adjacent_find(icons.begin(), icons.end()) == icons.end() && !icons.front().empty())
            << "each place its own picture";
    }
    EXPECT_FALSE(coursegen::isLinkPlace("当前文件夹"));
}

TEST(CommandIcons, EveryPictureTheTablesNameIsInTheIconSet)
{
    testsupport::ensureApplication();  // some of our own pictures are written words, which need the fonts
    coursegen::OfficeIcons icons;
    std::string error;
    ASSERT_TRUE(icons.open(coursegen::OfficeIcons::installedPath(), error)) << error;
    for (const auto table : {coursegen::commandIcons(), coursegen::choicePictures()})
        for (const coursegen::IconChoice& choice : table) {
            EXPECT_TRUE(icons.has(choice.icon)) << choice.words << " -> " << choice.icon;
            EXPECT_FALSE(icons.picture(choice.icon, coursegen::IconSize::Small).isNull()) << choice.icon;
        }
    EXPECT_FALSE(icons.has("no-such-command"));
    coursegen::OfficeIcons missing;
    EXPECT_FALSE(missing.open("/nonexistent/icons.zip", error));
    EXPECT_NE(error.find("/nonexistent/icons.zip"), std::string::npos) << error;
}

TEST(CommandIcons, ALabelsWordsChooseItsPicture)
{
    const struct {
        coursegen::Label label;
        std::string_view icon;
    } cases[] = {
        {{"剪切", true}, "cut"},
        {{"剪切", false}, ""},                          // a label without the mark shows no command icon
        {{"新建收藏集(N)...", true}, ""},
        {{"椭圆", false}, "basicshapes.ellipse"},        // a gallery's choice, marked or not
        {{"比较", true}, "comparedocuments"},            // the command, not the layout of that name
        {{"比较", false}, ""},                           // the layout of that name is drawn as a sample
        {{"其他选项...", true}, "optionstreedialog"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(coursegen::iconOf(c.label), c.icon) << c.label.text << (c.label.glyph ? " *" : "");
}

TEST(GallerySamples, ChoicesAreRecognisedByTheirNames)
{
    using Kind = coursegen::Sample::Kind;
    const struct {
        const char* words;
        Kind kind;
    } cases[] = {
        {"红色", Kind::Colour},
        {"蓝色，强调文字颜色 1，淡色 40%", Kind::Colour},
        {"白色，背景 1，深色 15%", Kind::Colour},
        {"沉稳", Kind::Theme},
        {"Office 主题", Kind::Theme},
        {"凤舞九天", Kind::Theme},  // listed among the installed themes, it stood there as a tinted face
        {"公司模板", Kind::Theme},  // the course's own template, previewed as its theme
        {"强烈效果 - 强调文字颜色 5", Kind::ShapeStyle},
        {"填充 - 强调文字颜色 2，暖色粗糙棱台", Kind::WordArt},
        {"中度样式 2 - 强调 1", Kind::TableStyle},
        {"表样式中等深浅 9", Kind::TableStyle},
        {"基本循环", Kind::SmartArt},
        {"圆形图片层次结构", Kind::SmartArt},
        {"图片", Kind::None},
        {"向左擦除", Kind::Transition},
        {"2.25 磅", Kind::LineWeight},
        {"长划线-点", Kind::Dash},
        {"其他颜色...", Kind::None},
        {"复制", Kind::None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(coursegen::sampleOf(c.words).kind, c.kind) << c.words;
    EXPECT_EQ(coursegen::colourNamed("蓝色，强调文字颜色 1，淡色 40%"), QColor(0x95, 0xB3, 0xD7));
    EXPECT_EQ(coursegen::colourNamed("深红"), QColor(0xC0, 0x00, 0x00));
}

// A theme's tile shows "Aa" in the theme's dark colour over its accents, as the program's theme tiles do: a
// bar of that colour stood where the letters are.
TEST(GallerySamples, AThemesTileShowsAaOverItsAccents)
{
    testsupport::ensureApplication();
    QImage tile(120, 90, QImage::Format_RGB32);
    tile.fill(Qt::white);
    QPainter painter(&tile);
    coursegen::drawSample(painter, tile.rect(), coursegen::sampleOf("跋涉"));
    painter.end();
    const QColor dark(0x4E, 0x3B, 0x30);
    const auto isDark = [&](int x, int y) {
        const QColor c = tile.pixelColor(x, y);
        return std::abs(c.red() - dark.red()) + std::abs(c.green() - dark.green()) + std::abs(c.blue() - dark.blue()) < 60;
    };
    int inked = 0, longestRun = 0;
    for (int y = 3; y < tile.height() / 2; ++y)
        for (int x = 3, run = 0; x < tile.width() - 3; ++x) {
            run = isDark(x, y) ? run + 1 : 0;
            inked += run > 0;
            longestRun = std::max(longestRun, run);
        }
    EXPECT_GT(inked, 40) << "letters in the theme's dark colour";
    EXPECT_LT(longestRun, tile.width() / 4) << "letters, not a bar";
}

// A line of styles on a tab's band, left of its scroll buttons, is a gallery like its drop-down: each cell a
// picture of its style in the family of its neighbours, so a name that reads otherwise alone ("圆形对角，白色"
// holds a transition's word) shows its style and not its words.
TEST(GalleryCells, AStyleLineOnATabsBandIsAGalleryOfItsFamily)
{
    const coursegen::GalleryFamilies families(courseLabels());
    for (const char* cell : {"menu_image\\btn_10_07_out.jpg", "menu_image\\btn_10_12_out.jpg", "menu_image\\btn_10_13_out.jpg"}) {
        EXPECT_TRUE(coursegen::isGalleryCell(cell)) << cell;
        EXPECT_EQ(families.of(cell), coursegen::Sample::Kind::PictureStyle) << cell;
    }
    for (const char* button : {"menu_image\\btn_10_06_out.jpg", "menu_image\\btn_10_14_out.jpg", "menu_image\\btn_10_16_out.jpg"})
        EXPECT_FALSE(coursegen::isGalleryCell(button)) << button;
    const coursegen::Label* label = courseLabels().ofPicture("menu_image\\btn_10_12_out.jpg");
    ASSERT_NE(label, nullptr);
    const coursegen::FacePlan plan = coursegen::planFace(QRect(0, 0, 52, 50), *label, coursegen::FaceStyle::GalleryCell,
                                                         coursegen::Sample::Kind::PictureStyle);
    EXPECT_EQ(plan.art, coursegen::FacePlan::Art::Sample);
    EXPECT_TRUE(plan.text.lines.empty());
}

// A gallery laid on a band scrolls and opens from the narrow column beside it, drawn as ▲ ▼ ▾ whatever its
// items' labels would show; where the band holds only the ▾, its ▲ and ▼ stand on the band above it.
// 柔化边缘's sizes are pictures of the soft edge at each size beside their names, not a list of words: each
// entry of its sub-menu a picture of its own.
TEST(GalleryCells, SoftEdgeEntriesShowTheEdgeAtTheirSize)
{
    testsupport::ensureApplication();
    const coursegen::GalleryFamilies families(courseLabels());
    std::vector<QImage> pictures;
    for (const char* entry : {"menu_PPT07main\\btn_01_44_05_02_out.jpg", "menu_PPT07main\\btn_01_44_05_05_out.jpg",
                              "menu_PPT07main\\btn_01_44_05_07_out.jpg"}) {
        SCOPED_TRACE(entry);
        const coursegen::Label* label = courseLabels().ofPicture(entry);
        ASSERT_NE(label, nullptr);
        const coursegen::Sample::Kind family = families.of(entry);
        EXPECT_EQ(family, coursegen::Sample::Kind::SoftEdge);
        const QRect face(0, 0, 156, 46);
        const coursegen::FacePlan plan = coursegen::planFace(face, *label, coursegen::FaceStyle::MenuEntry, family);
        EXPECT_EQ(plan.art, coursegen::FacePlan::Art::Sample);
        EXPECT_GE(plan.artRect.height(), 32);
        EXPECT_FALSE(plan.text.lines.empty()) << "named as the program names it";
        QImage picture(face.size(), QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        coursegen::drawLabel(painter, face, label, Qt::black, coursegen::FaceStyle::MenuEntry, family);
        painter.end();
        pictures.push_back(picture.copy(plan.artRect));
    }
    EXPECT_NE(pictures[0], pictures[1]);
    EXPECT_NE(pictures[1], pictures[2]);
}

TEST(GalleryCells, ABandGallerysColumnIsItsScrollAndMoreButtons)
{
    using Button = ribbon::GalleryButton;
    const struct {
        const char* picture;
        std::optional<Button> which;
    } cases[] = {
        {"menu_image\\btn_10_14_out.jpg", Button::Up},
        {"menu_image\\btn_10_15_in.jpg", Button::Down},
        {"menu_image\\btn_10_16_out.jpg", Button::More},
        {"MENU_PPT07MAIN\\btn_03_18_out.jpg", Button::More},  // the themes' ▾ alone among the band's items
        {"menu_image\\btn_10_12_out.jpg", std::nullopt},      // a cell of the gallery
        {"menu_PPT07main\\btn_03_14_out.jpg", std::nullopt},  // 效果 beside the column
        {"menu_PPT07main\\btn_03_17_out.jpg", std::nullopt},  // the group's launcher
    };
    for (const auto& c : cases)
        EXPECT_EQ(coursegen::galleryButtonOf(c.picture), c.which) << c.picture;
    const auto drawn = coursegen::galleryButtonsOnBackground("menu_PPT07main\\bk_03.jpg");
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].which, Button::Up);
    EXPECT_EQ(drawn[1].which, Button::Down);
    EXPECT_EQ(drawn[0].place.left(), 765);
    EXPECT_EQ(drawn[0].place.bottom() + 1, drawn[1].place.top());
    EXPECT_EQ(drawn[1].place.bottom() + 1, 49) << "the ▼ ends where the ▾ starts";
    EXPECT_TRUE(coursegen::galleryButtonsOnBackground("menu_image\\bk_10.jpg").empty()) << "its column is its own items";
}

// A theme's fonts entry shows the fonts, not its name alone: the theme's name on a tinted strip over a framed
// "Aa" and the two fonts' names, each theme its own.
TEST(GalleryCells, ThemeFontEntriesShowTheirThemeOverAaAndTheFontNames)
{
    testsupport::ensureApplication();
    std::vector<QImage> entries;
    for (const char* stem : {"menu_PPT07main\\btn_03_13_01", "menu_PPT07main\\btn_03_13_04"}) {
        SCOPED_TRACE(stem);
        const ribbon::PictureSpec* spec = coursegen::ribbonPictureSpec(stem);
        ASSERT_NE(spec, nullptr);
        std::string error;
        const QImage entry = coursegen::ribbonItemPicture(*spec, courseLabels(), error);
        ASSERT_FALSE(entry.isNull()) << error;
        EXPECT_EQ(QColor(entry.pixel(entry.width() - 10, 4)), ribbon::kHeadingTint) << "the theme's name on its strip";
        EXPECT_EQ(QColor(entry.pixel(6, entry.height() * 2 / 3)), QColor(170, 170, 170)) << "the frame round Aa";
        entries.push_back(entry);
    }
    EXPECT_NE(entries[0], entries[1]);
}

// The ▾ that opens a band's gallery whole names itself as the program's does, the same over every gallery:
// its tip reads 其他, not the gallery's name (其他主题, 图片样式, …).
TEST(GalleryCells, EveryBandGallerysMoreButtonIsNamedOther)
{
    std::vector<std::string> faults;
    for (const auto& specs : {CMenu_PPT07Main::Pictures(), CMenu_Excel07Main::Pictures()})
        for (const ribbon::PictureSpec& picture : specs) {
            if (coursegen::galleryButtonOf(picture.name) != ribbon::GalleryButton::More)
                continue;
            const coursegen::Label* label = courseLabels().ofPicture(picture.name);
            if (!label || label->text != "其他")
                faults.push_back(picture.name + " \"" + (label ? label->text : std::string("no label")) + "\"");
        }
    std::string listed;
    for (const std::string& fault : faults)
        listed += "\n" + fault;
    EXPECT_TRUE(faults.empty()) << listed;
}

// Commands the icon set has no picture of are drawn as the program pictures them, each its own: the Chinese
// conversions one way, the other way and either way, a data label outside or inside its column, and the
// black-and-white view's modes, each a slide's objects in that mode's colours.
TEST(CommandIcons, CommandsOfOnePlaceShowPicturesOfTheirOwn)
{
    testsupport::ensureApplication();  // some of our own pictures are written words, which need the fonts
    const std::vector<std::vector<const char*>> families {
        {"繁转简", "简转繁", "简繁转换"},
        {"数据标签外", "数据标签内", "数据标签"},
        {"主要网格线", "次要网格线", "主要网格线和次要网格线"},
        {"主要横网格线", "主要纵网格线", "次要横网格线"},
        {"很紧", "紧密", "常规", "稀疏", "很松"},
        {"句首字母大写。", "全部小写", "全部大写", "每个单词首字母大写", "切换大小写"},
        {"自动", "灰度", "浅灰度", "逆转灰度", "灰中带白", "黑中带灰度", "黑中带白", "黑色", "白色", "不显示"},
        // The album's picture tools, side by side under its preview.
        {"增加对比度", "降低对比度", "增加亮度", "降低亮度", "向左旋转 90°", "向右旋转 90°"},
    };
    for (const auto& family : families) {
        std::vector<QImage> pictures;
        for (const char* words : family) {
            const std::string_view icon = coursegen::iconOf(coursegen::Label {words, true});
            ASSERT_FALSE(icon.empty()) << words;
            pictures.push_back(coursegen::OfficeIcons::installed().picture(icon, coursegen::IconSize::Medium));
            ASSERT_FALSE(pictures.back().isNull()) << words << " -> " << icon;
        }
        for (std::size_t a = 0; a < pictures.size(); ++a)
            for (std::size_t b = a + 1; b < pictures.size(); ++b)
                EXPECT_NE(pictures[a], pictures[b]) << family[a] << " and " << family[b] << " show one picture";
    }
}

// A learner picks a layout or a clip by its picture: the build refuses a gallery of a source whose choices it
// could not tell apart.
TEST(GallerySamples, ASourcesGalleryOfLayoutsOrClipsDrawsEachChoiceAsItsOwnPicture)
{
    const struct {
        const char* type;
        std::vector<std::string> names;
        const char* fault;  // what the refusal says, or empty
    } cases[] = {
        {"smartart", {"基本射线图", "目标图", "分离射线", "聚合射线", "基本维恩图", "线性维恩图", "堆积维恩图", "平衡"}, ""},
        {"smartart", {"层次结构", "组织结构图", "水平层次结构", "水平组织结构图", "圆形图片层次结构"}, ""},
        {"smartart", {"基本循环", "射线循环", "齿轮", "分段循环", "基本饼图"}, ""},
        {"smartart", {"图片题注列表", "图片强调", "目标图列表", "基本块列表"}, ""},
        {"smartart", {"基本列表", "重点列表"}, "\"基本列表\" and \"重点列表\" are drawn alike"},
        {"smartart", {"基本循环", "甘特图"}, "\"甘特图\" has no smartart picture of its own"},
        {"clipart", {"猫", "熊猫", "小熊", "工厂", "齿轮", "蓝色方块", "金色星星"}, ""},
        {"clipart", {"地球", "时钟"}, ""},
        {"clipart", {"狗", "小狗"}, "\"狗\" and \"小狗\" are drawn alike"},
        {"clipart", {"猫", "怪兽"}, "\"怪兽\" has no clipart picture of its own"},
        {"photo", {"怪兽", "怪兽"}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(coursegen::indistinctChoices(c.names, c.type), c.fault) << c.type << " " << c.names.back();
}

// A background style's gallery cell shows the fill the style gives the slide: the cell by its label in the
// dialog's gallery ("样式 10") or the ribbon's ("背景样式 11"), the slide by the same number; styles apart
// look apart.
TEST(GallerySamples, ABackgroundStylesCellShowsTheFillItApplies)
{
    using Kind = coursegen::Sample::Kind;
    const auto middleOf = [](const QBrush& fill, const QSize& size) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::magenta);
        QPainter painter(&image);
        painter.fillRect(image.rect(), fill);
        painter.end();
        return image.pixelColor(size.width() / 2, size.height() / 2);
    };
    const struct {
        const char* label;
        int number;
    } cases[] = {{"样式 1", 1}, {"样式 9", 9}, {"样式 10", 10}, {"背景样式 11", 11}, {"样式 12", 12}};
    std::vector<QColor> seen;
    for (const auto& c : cases) {
        const coursegen::Sample sample = coursegen::sampleOf(c.label, Kind::BackgroundStyle);
        ASSERT_EQ(sample.kind, Kind::BackgroundStyle) << c.label;
        EXPECT_EQ(sample.variant, c.number) << c.label;
        QImage cell(60, 60, QImage::Format_RGB32);
        cell.fill(Qt::magenta);
        QPainter painter(&cell);
        coursegen::drawSample(painter, cell.rect(), sample);
        painter.end();
        const QColor slide = middleOf(coursegen::backgroundStyleFill(c.number, QRectF(0, 0, 780, 380)), QSize(780, 380));
        const QColor shown = cell.pixelColor(30, 30);
        EXPECT_LE(std::abs(shown.lightness() - slide.lightness()) + std::abs(shown.hue() - slide.hue()) % 360, 24)
            << c.label << " cell " << shown.name().toStdString() << " slide " << slide.name().toStdString();
        for (const QColor& other : seen)
            EXPECT_NE(slide, other) << c.label;
        seen.push_back(slide);
    }
}

TEST(LabelDrawing, TheBuildRefusesAPictureThatWouldShowNothing)
{
    coursegen::LabelTable labels;
    std::string error;
    ASSERT_TRUE(labels.parse("[menu_PPT07main]\nbtn_01_03  复制 *\n", "case", error)) << error;
    EXPECT_TRUE(coursegen::hasFace(labels, "menu_PPT07main\\btn_01_03_in.jpg", error));
    EXPECT_FALSE(coursegen::hasFace(labels, "menu_PPT07main\\btn_01_04_in.jpg", error));
    EXPECT_NE(error.find("menu_PPT07main\\btn_01_04_in.jpg"), std::string::npos) << error;
    EXPECT_NE(error.find("btn_01_04"), std::string::npos) << error;
}

TEST(LabelDrawing, EverySharedFaceOfTheQuestionKitReadsALabel)
{
    for (const kit::SharedFace& face : kit::kSharedFaces) {
        std::string error;
        EXPECT_TRUE(coursegen::hasFace(courseLabels(), std::string(face.stem) + "_in.jpg", error)) << error;
    }
}

}  // namespace

namespace {

coursegen::LabelTable labelsOf(const std::string& text)
{
    coursegen::LabelTable labels;
    std::string error;
    EXPECT_TRUE(labels.parse(text, "test", error)) << error;
    return labels;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string all;
    for (const std::string& line : lines)
        all += line + "\n";
    return all;
}

}  // namespace

// A learner told to choose "对比度 +30%" must find one entry reading it, and a gallery of pictures has no cell of
// words alone; where a gallery shows a choice twice (the shapes used lately), it is the program's own way.
TEST(MenuChecks, RefuseADoubledEntryAndAWordCellAmongPictures)
{
    testsupport::ensureApplication();
    const coursegen::LabelTable labels = labelsOf("[menu_test]\n"
                                                  "btn_99_01  对比度 +30%\nbtn_99_02  对比度 +20%\nbtn_99_03  对比度 +30%\n"
                                                  "btn_98_01  红色\nbtn_98_02  蓝色\nbtn_98_03  第三种\n");
    const coursegen::GalleryFamilies families(labels);
    using coursegen::FaceStyle;
    const QRect line(0, 0, 160, 22), cell(0, 0, 20, 20);
    const coursegen::MenuPanel menu {"menu_test\\bk_99.jpg",
                                     {{"menu_test\\btn_99_01_out.jpg", line, FaceStyle::MenuEntry},
                                      {"menu_test\\btn_99_02_out.jpg", line, FaceStyle::MenuEntry},
                                      {"menu_test\\btn_99_03_out.jpg", line, FaceStyle::MenuEntry}}};
    const std::string doubled = joined(coursegen::menuFaults(menu, labels, families));
    EXPECT_NE(doubled.find("two entries reading \"对比度 +30%\""), std::string::npos) << doubled;
    EXPECT_NE(doubled.find("btn_99_03"), std::string::npos) << doubled;

    const coursegen::MenuPanel gallery {"menu_test\\bk_98.jpg",
                                        {{"menu_test\\btn_98_01_out.jpg", cell, FaceStyle::GalleryCell},
                                         {"menu_test\\btn_98_02_out.jpg", cell, FaceStyle::GalleryCell},
                                         {"menu_test\\btn_98_03_out.jpg", cell, FaceStyle::GalleryCell}}};
    const std::string words = joined(coursegen::menuFaults(gallery, labels, families));
    EXPECT_NE(words.find("btn_98_03_out.jpg (\"第三种\")"), std::string::npos) << words;
    EXPECT_EQ(words.find("btn_98_01_out.jpg (\""), std::string::npos) << words;

    // The same choice twice in a gallery is no fault.
    const coursegen::MenuPanel repeated {"menu_test\\bk_97.jpg",
                                         {{"menu_test\\btn_98_01_out.jpg", cell, FaceStyle::GalleryCell},
                                          {"menu_test\\btn_98_02_out.jpg", cell, FaceStyle::GalleryCell},
                                          {"menu_test\\btn_98_01_out.jpg", cell, FaceStyle::GalleryCell}}};
    EXPECT_TRUE(coursegen::menuFaults(repeated, labels, families).empty());
}

TEST(MenuChecks, RefuseOnePictureForTwoCommands)
{
    testsupport::ensureApplication();
    // 动画窗格's and 其他切换效果's names in the set are one picture through its links: the check compares what is drawn.
    const coursegen::LabelTable labels = labelsOf("[menu_test]\n"
                                                  "btn_96_01  动画窗格 *\nbtn_96_02  其他切换效果 *\nbtn_96_03  动画窗格 *\n"
                                                  "btn_96_04  效果选项 *\nbtn_96_05  切换速度\nbtn_96_06  切换方案\n");
    const coursegen::GalleryFamilies families(labels);
    const QRect line(0, 0, 160, 22);
    const auto entry = [&](const char* stem) {
        return coursegen::MenuEntry {std::string("menu_test\\") + stem + "_out.jpg", line, coursegen::FaceStyle::MenuEntry};
    };
    const coursegen::MenuPanel shared {"menu_test\\bk_96.jpg", {entry("btn_96_01"), entry("btn_96_02"), entry("btn_96_04")}};
    const std::string faults = joined(coursegen::sharedPictureFaults(shared, labels, families));
    EXPECT_NE(faults.find("\"动画窗格\" (menu_test\\btn_96_01_out.jpg"), std::string::npos) << faults;
    EXPECT_NE(faults.find("\"其他切换效果\""), std::string::npos) << faults;
    EXPECT_EQ(faults.find("效果选项"), std::string::npos) << faults;

    // One command offered twice, and entries that read their words without an icon, share nothing.
    const coursegen::MenuPanel apart {"menu_test\\bk_95.jpg",
                                      {entry("btn_96_01"), entry("btn_96_03"), entry("btn_96_05"), entry("btn_96_06")}};
    EXPECT_TRUE(coursegen::sharedPictureFaults(apart, labels, families).empty());
}

TEST(MenuChecks, BandGroupsHoldTheItemsTheySpan)
{
    testsupport::ensureApplication();
    const auto groups = coursegen::allBandGroups();
    const auto illustrations = std::find_if(groups.begin(), groups.end(), [](const coursegen::MenuPanel& group) {
        return group.background.ends_with(": 插图") &&
               std::any_of(group.entries.begin(), group.entries.end(), [](const coursegen::MenuEntry& e) {
                   return courseLabels().ofPicture(e.picture) && courseLabels().ofPicture(e.picture)->text == "SmartArt";
               });
    });
    ASSERT_NE(illustrations, groups.end());
    std::vector<std::string> words;
    for (const coursegen::MenuEntry& entry : illustrations->entries)
        words.push_back(courseLabels().ofPicture(entry.picture)->text);
    EXPECT_NE(std::find(words.begin(), words.end(), "图表"), words.end()) << illustrations->background;
}

TEST(MenuChecks, AnEntryThatOpensADialogEndsWithAnEllipsis)
{
    // "设置…格式" and "其他…选项" open a format dialog from any menu; a menu's line says so with its "...".
    std::vector<std::string> bare;
    for (const coursegen::MenuPanel& panel : coursegen::allMenuPanels())
        for (const coursegen::MenuEntry& entry : panel.entries) {
            const coursegen::Label* label = courseLabels().ofPicture(entry.picture);
            if (!label || entry.style != coursegen::FaceStyle::MenuEntry)
                continue;
            const std::string words = coursegen::iconWords(label->text);
            const bool opensADialog = (words.starts_with("设置") && words.ends_with("格式")) ||
                                      (words.starts_with("其他") && words.ends_with("选项"));
            if (opensADialog && !label->text.ends_with("..."))
                bare.push_back(entry.picture + " \"" + label->text + "\"");
        }
    EXPECT_TRUE(bare.empty()) << joined(bare);
}

TEST(MenuChecks, EveryMenuAndGalleryOfTheCoursePasses)
{
    testsupport::ensureApplication();
    const coursegen::GalleryFamilies families(courseLabels());
    std::vector<std::string> faults;
    for (const coursegen::MenuPanel& panel : coursegen::allMenuPanels())
        for (const std::string& fault : coursegen::menuFaults(panel, courseLabels(), families))
            faults.push_back(fault);
    for (const coursegen::MenuPanel& group : coursegen::allBandGroups())
        for (const std::string& fault : coursegen::sharedPictureFaults(group, courseLabels(), families))
            faults.push_back(fault);
    EXPECT_TRUE(faults.empty()) << joined(faults);
}
