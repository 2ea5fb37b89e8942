// What the ribbon's boxes and check boxes hold from frame to frame: a pick from a box's drop-down leaves the
// entry in the box, a check box's click turns it over, a source states what no pick tells, and a frame draws
// what is held where its ribbon shows the item.
#include "BandDrawing.h"
#include "BkDialog.h"
#include "ButtonST.h"
#include "CourseFaces.h"
#include "CourseLabels.h"
#include "DBImage.h"
#include "DialogLook.h"
#include "QuestionFixture.h"
#include "RibbonStates.h"
#include "Scene.h"
#include "support/TestHost.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

using coursegen::JudgedPicture;
using coursegen::RibbonItemState;
using coursegen::RibbonStates;

// How many pixels of `area` in `image` pass `test`.
template <typename Test>
int pixelsWhere(const QImage& image, QRect area, Test&& test)
{
    int found = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            found += test(image.pixelColor(x, y));
    return found;
}

std::vector<coursegen::SceneStatement> statements(std::initializer_list<const char*> lines)
{
    std::vector<coursegen::SceneStatement> parsed;
    for (const char* line : lines) {
        coursegen::SceneStatement s;
        std::string error;
        EXPECT_TRUE(coursegen::parseSceneStatement(line, s, error)) << line << ": " << error;
        parsed.push_back(s);
    }
    return parsed;
}

std::optional<RibbonItemState> heldOf(const RibbonStates& states, const std::string& key)
{
    const auto found = states.held().find(key);
    return found == states.held().end() ? std::nullopt : std::optional(found->second);
}

TEST(RibbonStates, APickLeavesItsEntryInTheBoxAndAClickTurnsACheckBoxOverFromItsStartingState)
{
    testsupport::ensureApplication();
    RibbonStates states;
    // The step's first judged picture that changes a box decides; a plain button before it changes nothing.
    states.pick({{1, "menu_PPT07main\\btn_01_03", {}}, {2, "menu_PPT07main\\btn_01_10_13", {}}}, courseLabels());
    states.pick({{1, "menu_PPT07main\\btn_01_11_15", {}}}, courseLabels());
    EXPECT_EQ(heldOf(states, "menu_ppt07main\\btn_01_10"), (RibbonItemState {"黑体"}));
    EXPECT_EQ(heldOf(states, "menu_ppt07main\\btn_01_11"), (RibbonItemState {"40"})) << "a size without its unit";
    EXPECT_FALSE(heldOf(states, "menu_ppt07main\\btn_01_03")) << "a button holds nothing";
    // The entry a class draws ticked fills its box as well.
    states.pick({{1, "menu_tubiao\\btn_11_01_01_ck", {}}}, courseLabels());
    EXPECT_EQ(heldOf(states, "menu_tubiao\\btn_11_01"), (RibbonItemState {"图表区"}));

    states.pick({{1, "menu_PPT07main\\btn_07_08", {}}}, courseLabels());  // 标尺, cleared in a new presentation
    states.pick({{1, "menu_Muban\\btn_10_08", {}}}, courseLabels());      // the master's 标题, ticked
    EXPECT_EQ(heldOf(states, "menu_ppt07main\\btn_07_08")->ticked, true);
    EXPECT_EQ(heldOf(states, "menu_muban\\btn_10_08")->ticked, false);
    states.pick({{1, "menu_PPT07main\\btn_07_08", {}}}, courseLabels());
    EXPECT_EQ(heldOf(states, "menu_ppt07main\\btn_07_08")->ticked, false) << "a second click clears it again";

    // 倾斜 stays held down after its click: the whole button shows pressed; released, the shared picture stands.
    states.pick({{1, "menu_PPT07main\\btn_01_16", {}}}, courseLabels());
    const RibbonItemState italic = *heldOf(states, "menu_ppt07main\\btn_01_16");
    EXPECT_EQ(italic.ticked, true);
    const coursegen::HeldFace pressed = coursegen::heldFaceOf("menu_PPT07main\\btn_01_16", italic, courseLabels());
    ASSERT_FALSE(pressed.image.isNull());
    EXPECT_EQ(pressed.at, QPoint(0, 0));
    EXPECT_EQ(pressed.image.pixelColor(pressed.image.width() / 2, 2), ribbon::kPressedFill) << "as the live ribbon presses it";
    EXPECT_TRUE(coursegen::heldFaceOf("menu_PPT07main\\btn_01_16", {"", false}, courseLabels()).image.isNull());

    // 格式刷 stays held down from its click until a source lets it go where the format was painted on.
    states.pick({{1, "menu_PPT07main\\btn_01_04", {}}}, courseLabels());
    const std::optional<RibbonItemState> brush = heldOf(states, "menu_ppt07main\\btn_01_04");
    ASSERT_TRUE(brush) << "格式刷 holds nothing after its click";
    EXPECT_EQ(brush->ticked, true);
    EXPECT_FALSE(coursegen::heldFaceOf("menu_PPT07main\\btn_01_04", *brush, courseLabels()).image.isNull());
    std::string error;
    ASSERT_TRUE(states.state(statements({"ribbonitem#btn_01_04"}), error)) << error;
    EXPECT_EQ(heldOf(states, "menu_ppt07main\\btn_01_04")->ticked, false);

    // 居中 stays held down after its click, as 文本右对齐 does after it and lets 居中 go; a second click keeps it.
    states.pick({{1, "menu_PPT07main\\btn_01_32", {}}}, courseLabels());
    const std::optional<RibbonItemState> centred = heldOf(states, "menu_ppt07main\\btn_01_32");
    ASSERT_TRUE(centred) << "居中 holds nothing after its click";
    EXPECT_EQ(centred->ticked, true);
    EXPECT_FALSE(coursegen::heldFaceOf("menu_PPT07main\\btn_01_32", *centred, courseLabels()).image.isNull());
    states.pick({{1, "menu_PPT07main\\btn_01_33", {}}}, courseLabels());
    states.pick({{1, "menu_PPT07main\\btn_01_33", {}}}, courseLabels());
    EXPECT_EQ(heldOf(states, "menu_ppt07main\\btn_01_33")->ticked, true);
    EXPECT_EQ(heldOf(states, "menu_ppt07main\\btn_01_32")->ticked, false);
}

TEST(RibbonStates, ASourceStatesWhatNoPickTellsAndThePicksGoOnFromIt)
{
    RibbonStates states;
    std::string error;
    // The table starts without banded rows, so the step that ticks 镶边行 leaves it ticked.
    ASSERT_TRUE(states.state(statements({"ribbonitem#menu_Table\\btn_10_03", "ribbonitem#btn_04_15 00:03",
                                         "title 标题"}),
                             error))
        << error;
    EXPECT_EQ(heldOf(states, "menu_table\\btn_10_03")->ticked, false);
    EXPECT_EQ(heldOf(states, "menu_ppt07main\\btn_04_15")->value, "00:03");
    states.pick({{1, "menu_Table\\btn_10_03", {}}}, courseLabels());
    EXPECT_EQ(heldOf(states, "menu_table\\btn_10_03")->ticked, true);

    for (const char* wrong : {"ribbonitem#btn_01_03 on", "ribbonitem#btn_01_10", "ribbonitem"}) {
        SCOPED_TRACE(wrong);
        EXPECT_FALSE(states.state(statements({wrong}), error)) << "a button, a box without its value, no item";
    }
}

TEST(RibbonStates, AFrameDrawsWhatIsHeldWhereItsRibbonShowsTheItemAndNothingElse)
{
    testsupport::ensureApplication();
    RibbonStates states;
    std::string error;
    ASSERT_TRUE(states.state(statements({"ribbonitem#btn_07_08 on", "ribbonitem#btn_01_10 黑体",
                                         "ribbonitem#menu_Sound\\btn_10_05 在单击时"}),
                             error))
        << error;
    const QColor band(200, 215, 235);
    QImage screen(400, 120, QImage::Format_RGB32);
    screen.fill(band);
    {
        QPainter painter(&screen);
        coursegen::drawRibbonStates(painter,
                                    {{"menu_PPT07main\\btn_07_08", CRect(10, 10, 90, 32)},
                                     {"menu_PPT07main\\btn_01_10", CRect(110, 10, 230, 32)},
                                     {"menu_PPT07main\\btn_07_09", CRect(250, 10, 330, 32)},
                                     {"menu_Sound\\btn_10_05", CRect(10, 60, 168, 88)}},
                                    coursegen::ribbonFacesHeld(states, {}, courseLabels()));
    }
    const auto changed = [&](QRect area) {
        return pixelsWhere(screen, area, [&](const QColor& c) { return c != band; });
    };
    const auto inked = [&](QRect area) {
        return pixelsWhere(screen, area, [](const QColor& c) { return qGray(c.rgb()) < 120; });
    };
    EXPECT_GT(inked(QRect(10, 10, 16, 30)), 4) << "the 标尺 square carries its tick";
    EXPECT_GT(inked(QRect(112, 12, 100, 18)), 10) << "the font box reads its value";
    EXPECT_EQ(changed(QRect(250, 0, 150, 120)), 0) << "an item nothing changed keeps the shared picture";
    EXPECT_EQ(changed(QRect(0, 40, 400, 18)), 0) << "nothing outside the items";
    // A box named on the band keeps its caption as the shared picture draws it; the value fills the field after it.
    const auto white = [&](QRect area) {
        return pixelsWhere(screen, area, [](const QColor& c) { return c == QColor(Qt::white); });
    };
    EXPECT_EQ(changed(QRect(10, 60, 50, 28)), 0) << "播放声音： left as drawn, not drawn twice";
    // A box whose picture reaches down beside a row of tall buttons is still one line: its field stands at the top.
    const coursegen::HeldFace tall = coursegen::heldFaceOf("menu_PPT07main\\btn_04_02", {"淡出"}, courseLabels());
    ASSERT_FALSE(tall.image.isNull());
    EXPECT_LE(tall.at.y() + tall.image.height(), coursegen::kValueBoxLine);
    EXPECT_GT(inked(QRect(90, 64, 70, 20)), 10) << "the value stated";
    EXPECT_GT(white(QRect(90, 64, 70, 20)), 200) << "in the white field";
}

// A tool's size group reads the height and width of the selected object of that tool, in centimetres as its
// size dialog reads them (343 x 238 pixels: 8.9 x 6.2 cm), or as the steps typed them, over the band's own
// blank boxes; another tool's object, or none selected, leaves the boxes blank.
TEST(RibbonStates, AToolsSizeGroupReadsTheSizeOfTheSelectedObjectOfThatTool)
{
    testsupport::ensureApplication();
    const auto facesOf = [](std::initializer_list<const char*> lines) {
        coursegen::Scene scene;
        coursegen::applyStatements(scene, statements(lines), false);
        return coursegen::ribbonFacesHeld(RibbonStates(), scene, courseLabels());
    };
    const auto bandFace = [](const auto& faces, const std::string& band) -> const coursegen::HeldFace* {
        for (const auto& [stem, face] : faces)
            if (stem == band)
                return &face;
        return nullptr;
    };
    const auto picture = facesOf({"picture#cat 424,227,767,465 小猫 selected rotate=45"});
    const coursegen::HeldFace* sizes = bandFace(picture, "menu_image\\bk_10");
    ASSERT_TRUE(sizes);
    EXPECT_EQ(QRect(sizes->at, sizes->image.size()), coursegen::sizeBoxesOn("menu_Image\\bk_10.jpg"));
    EXPECT_FALSE(bandFace(picture, "menu_art\\bk_10")) << "the drawing tools' band is not the picture's";

    // The band's own boxes, drawn with the sizes in them: the height first, as the dialog reads it.
    const auto drawn = [&](const QString& height, const QString& width) {
        QImage image(sizes->image.size(), QImage::Format_RGB32);
        image.fill(coursegen::kBandFace);
        QPainter painter(&image);
        painter.translate(-sizes->at);
        coursegen::drawSizeBoxes(painter, QRect(sizes->at, sizes->image.size()), height, width);
        return image;
    };
    EXPECT_EQ(sizes->image, drawn(QStringLiteral("6.2 厘米"), QStringLiteral("8.9 厘米")));
    EXPECT_NE(sizes->image, drawn({}, {}));
    // A size the steps typed is read as typed, whatever size the slide draws the object at.
    const auto typedFaces = facesOf({"picture#cat 424,227,767,465 小猫 selected size=10,12"});
    const coursegen::HeldFace* typed = bandFace(typedFaces, "menu_image\\bk_10");
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->image, drawn(QStringLiteral("10 厘米"), QStringLiteral("12 厘米")));

    EXPECT_TRUE(bandFace(facesOf({"shape#s 510,310,692,448 type=roundrect selected"}), "menu_art\\bk_10"));
    for (const auto& lines : {std::initializer_list<const char*> {"picture#cat 424,227,767,465 小猫"},
                              std::initializer_list<const char*> {"chart#c 300,200,600,400 type=column selected"}}) {
        SCOPED_TRACE(*lines.begin());
        const auto faces = facesOf(lines);
        EXPECT_FALSE(bandFace(faces, "menu_image\\bk_10") || bandFace(faces, "menu_art\\bk_10"));
    }
}

}  // namespace

namespace {

// A colour no drawing uses: what a screen keeps where nothing was drawn.
const QColor kUntouched(10, 200, 10);

// A screen of that colour after the drawn ribbon's items under `boxes` gave way to them.
QImage givenWayToLiveBoxes(QSize size, const std::vector<coursegen::RibbonItemShown>& items,
                           const std::vector<QRect>& boxes)
{
    testsupport::ensureApplication();
    QImage screen(size, QImage::Format_RGB32);
    screen.fill(kUntouched);
    {
        QPainter painter(&screen);
        coursegen::giveWayToLiveBoxes(painter, items, boxes, courseLabels());
    }
    return screen;
}

// A class's boxes laid over the drawn ribbon: the items beneath give way to the band's face, one cut only at
// its right keeps its label in what is left, and a value box (whose field the class's box stands in) stays.
TEST(RibbonStates, ItemsBeneathTheClasssBoxesOnTheRibbonGiveWaySoOneSetOfBoxesShows)
{
    const QImage screen =
        givenWayToLiveBoxes({400, 60},
                            {{"menu_Table\\btn_11_21", CRect(0, 0, 106, 55)},          // 单元格边距
                             {"menu_Table\\btn_11_22", CRect(110, 0, 199, 25)},        // 表格高度
                             {"menu_PPT07main\\btn_01_11", CRect(210, 0, 260, 22)},    // the size box
                             {"menu_Table\\btn_11_27", CRect(300, 0, 383, 21)}},       // 选择窗格
                            {QRect(66, 2, 40, 18), QRect(108, 0, 80, 30), QRect(212, 2, 40, 18)});
    const auto count = [&](QRect area, auto&& test) { return pixelsWhere(screen, area, test); };
    const auto isBand = [](const QColor& c) { return c == coursegen::kBandFace; };
    const auto isUntouched = [](const QColor& c) { return c == kUntouched; };
    const auto isInk = [](const QColor& c) { return qGray(c.rgb()) < 120; };
    EXPECT_EQ(count(QRect(64, 0, 42, 55), isBand), 42 * 55) << "the room the caption and box take is the band's";
    EXPECT_GT(count(QRect(0, 0, 63, 55), isInk), 20) << "单元格边距 keeps its label left of the room";
    EXPECT_EQ(count(QRect(110, 0, 89, 25), isBand), 89 * 25) << "表格高度, under a box, gives way whole";
    EXPECT_EQ(count(QRect(210, 0, 50, 22), isUntouched), 50 * 22) << "the value box the class's box types into stays";
    EXPECT_EQ(count(QRect(300, 0, 83, 21), isUntouched), 83 * 21) << "an item clear of every box stays";
}

// The band the class's boxes stand on stays whole but for the size boxes it draws, whose place the class's
// boxes take: the ribbon around them keeps its groups.
TEST(RibbonStates, TheBandBeneathTheClasssBoxesKeepsItsFaceButForItsSizeBoxes)
{
    const QImage screen = givenWayToLiveBoxes({1024, 100}, {{"menu_image\\bk_10", CRect(0, 0, 1024, 100)}},
                                              {QRect(939, 13, 62, 21), QRect(939, 48, 62, 22)});
    const int band = pixelsWhere(screen, screen.rect(), [](const QColor& c) { return c == coursegen::kBandFace; });
    const int kept = pixelsWhere(screen, screen.rect(), [](const QColor& c) { return c == kUntouched; });
    const QRect boxes = coursegen::sizeBoxesOn("menu_image\\bk_10");
    ASSERT_FALSE(boxes.isEmpty());
    EXPECT_EQ(band, boxes.width() * boxes.height()) << "only the size boxes give way";
    EXPECT_EQ(kept, 1024 * 100 - band) << "the rest of the band keeps its face";
}

// A ribbon the class lays draws what the steps before its frame left in an item over the item's shared picture,
// from the first frame after the step on, under the pointer too; the item keeps its place and its judge.
class HeldOnTheLiveRibbon : public QuestionTest {
protected:
    void open(int number, int frame)
    {
        startBuilt(number, frame);
        m_host.pump();
    }
    // The shown button of the ribbon item whose picture stem is `stem` (lower case), and where it stands.
    testsupport::UiDriver::Shown shownItem(const std::string& stem) const
    {
        for (const testsupport::UiDriver::Shown& shown : m_ui.visibleWindows())
            if (const auto* button = dynamic_cast<const CButtonST*>(shown.window);
                button && CDBImage::LowerName(button->PictureStem()) == stem)
                return shown;
        return {};
    }
    const framescript::HeldItem* heldOnFrame(const std::string& stem) const
    {
        for (const framescript::HeldItem& held : g_pCurFrame->m_pFrameInfo->m_arHeldItems)
            if (held.stem == stem)
                return &held;
        return nullptr;
    }
    // How many pixels of `area` (within the item) the screen shows otherwise than `expected` does at `from`.
    int differing(const CRect& item, const QRect& area, const QImage& expected, QPoint from) const
    {
        const QImage screen = m_ui.grabScreen();
        int count = 0;
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x) {
                const QColor seen = screen.pixelColor(item.left + area.x() + x, item.top + area.y() + y);
                const QColor meant = expected.pixelColor(from.x() + x, from.y() + y);
                count += std::abs(seen.red() - meant.red()) + std::abs(seen.green() - meant.green()) +
                             std::abs(seen.blue() - meant.blue()) > 12;
            }
        return count;
    }
};

TEST_F(HeldOnTheLiveRibbon, AnItemShowsWhatTheStepsLeftFromTheNextFrameOnAndTheSharedPictureBefore)
{
    const struct Case {
        const char* name;
        int number;
        int before;  // the frame whose step sets the item
        const char* stem;
    } cases[] = {
        {"the font box after 黑体", 3056, 3, "menu_ppt07main\\btn_01_10"},
        {"the transition speed after 中速", 3313, 2, "menu_ppt07main\\btn_04_11"},
        {"最后一列 after its click", 3212, 1, "menu_table\\btn_10_05"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(open(c.number, c.before + 1));
        const framescript::HeldItem* held = heldOnFrame(c.stem);
        ASSERT_NE(held, nullptr);
        const QImage face = g_pCurTM->GetImage(held->picture);
        ASSERT_FALSE(face.isNull());
        const QRect area(QPoint(held->at.x, held->at.y), face.size());
        testsupport::UiDriver::Shown item = shownItem(c.stem);
        ASSERT_NE(item.window, nullptr);
        const auto* button = static_cast<const CButtonST*>(item.window);
        EXPECT_EQ(differing(item.rect, area, face, {0, 0}), 0);
        EXPECT_GT(differing(item.rect, area, button->m_hBmpOut, area.topLeft()), 10) << "the shared picture shows otherwise";
        m_ui.moveTo(item.rect.CenterPoint());
        m_ui.advance(600);
        EXPECT_EQ(differing(item.rect, area, face, {0, 0}), 0) << "under the pointer";
        m_ui.moveTo(CPoint(1200, 780));

        ASSERT_NO_FATAL_FAILURE(open(c.number, c.before));
        EXPECT_EQ(heldOnFrame(c.stem), nullptr);
        item = shownItem(c.stem);
        ASSERT_NE(item.window, nullptr);
        EXPECT_EQ(differing(item.rect, area, static_cast<const CButtonST*>(item.window)->m_hBmpOut, area.topLeft()), 0)
            << "before the step: the shared picture";
    }
}

// 3063's first step switches to 演示文稿2; frame 2 lays the class's own ribbon, whose title bar is one shared
// picture every question uses: the bar names the document from that frame on.
TEST_F(HeldOnTheLiveRibbon, TheTitleBarNamesTheDocumentTheStepsLeftOpen)
{
    const std::string stem = "menu_ppt07main\\bk_main";
    auto shownBar = [&]() -> std::pair<const CBkDialog*, CRect> {
        for (const testsupport::UiDriver::Shown& shown : m_ui.visibleWindows())
            if (const auto* bar = dynamic_cast<const CBkDialog*>(shown.window);
                bar && CDBImage::LowerName(bar->PictureStem()) == stem)
                return {bar, shown.rect};
        return {nullptr, {}};
    };
    ASSERT_NO_FATAL_FAILURE(open(3063, 2));
    const framescript::HeldItem* held = heldOnFrame(stem);
    ASSERT_NE(held, nullptr);
    const QImage face = g_pCurTM->GetImage(held->picture);
    ASSERT_FALSE(face.isNull());
    const QRect area(QPoint(held->at.x, held->at.y), face.size());
    EXPECT_LT(area.bottom(), 28) << "the title bar alone";
    auto [bar, rect] = shownBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(differing(rect, area, face, {0, 0}), 0);
    EXPECT_GT(differing(rect, area, bar->m_hBkBitmap, area.topLeft()), 10) << "the shared picture reads 演示文稿1";

    ASSERT_NO_FATAL_FAILURE(open(3063, 1));
    EXPECT_EQ(heldOnFrame(stem), nullptr) << "before the switch";
    std::tie(bar, rect) = shownBar();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(differing(rect, area, bar->m_hBkBitmap, area.topLeft()), 0);
}

// 3212 f2 judges 镶边行 beside the ticked 最后一列: the face is drawn, not laid, so a click on the tick square
// of the judged item still reaches its judge.
TEST_F(HeldOnTheLiveRibbon, AHeldFaceTakesNoClickFromItsItem)
{
    ASSERT_NO_FATAL_FAILURE(open(3212, 2));
    const framescript::HeldItem* held = heldOnFrame("menu_table\\btn_10_03");
    ASSERT_NE(held, nullptr) << "镶边行 is held unticked from the first frame";
    const testsupport::UiDriver::Shown item = shownItem("menu_table\\btn_10_03");
    ASSERT_NE(item.window, nullptr);
    m_ui.click(CPoint(item.rect.left + held->at.x + 6, item.rect.top + held->at.y + 6));
    m_ui.advance(600);
    EXPECT_EQ(g_pCurTM->m_nCurFrame, 3);
}

// A box the class lays over one of the ribbon's check boxes shows the ribbon's square, not a dialog's box inside
// it: the box the step judges cannot be told from its neighbours on the band by a heavier frame, and the frame
// its click leads to shows it ticked as the ribbon ticks its boxes.
TEST_F(QuestionTest, ABoxLaidOnTheRibbonLooksLikeTheRibbonsOwnBoxes)
{
    startBuilt(3319, 5);
    m_host.pump();
    const CRect hide(135, 109, 145, 118);  // 放映时隐藏
    const CPoint corner = onScreen(hide.TopLeft());
    const QRect square = platform::look::ribbonSquareRound(QRect(corner.x, corner.y, hide.Width(), hide.Height()));
    const auto count = [&](auto&& test) { return pixelsWhere(m_ui.grabScreen(), square, test); };
    const auto darkFrame = [](const QColor& c) { return qGray(c.rgb()) < 100; };
    const auto ribbonTick = [](const QColor& c) { return c.blue() > c.red() + 50 && qGray(c.rgb()) < 100; };
    const auto dialogTick = [](const QColor& c) { return c.green() > c.red() + 40 && c.green() > c.blue() + 40; };
    EXPECT_EQ(count(darkFrame), 0) << "only white and the ribbon's thin frame, as beside it";

    clickOnFrame(hide.CenterPoint());
    ASSERT_EQ(g_pCurTM->m_nCurFrame, 6);
    EXPECT_GT(count(ribbonTick), 5) << "ticked in the ribbon's ink";
    EXPECT_EQ(count(dialogTick), 0) << "no dialog's tick";
}

}  // namespace
