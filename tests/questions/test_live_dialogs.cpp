// An open dialog the program draws from its definition answers the learner's use of its controls as the
// program's does, judged or not: the frames hand it over whole (definition, corner, state), its controls change
// only what it shows, and a judge still advances from whatever state the learner left.
#include "SourcedQuestion.h"

#include "PixelCount.h"

#include "CEdit.h"
#include "CScrollBar.h"
#include "DialogAnswers.h"
#include "DialogLook.h"
#include "DrawnAhead.h"
#include "EffectTiles.h"
#include "FrameDialogs.h"
#include "Gbk.h"
#include "LiveDialog.h"
#include "Messages.h"
#include "NameTip.h"
#include "PictureScale.h"
#include "PaintRoom.h"
#include "ScreenPainter.h"
#include "WindowDrawing.h"
#include "support/HtmlTestEngine.h"
#include "support/QtInput.h"
#include "support/TestHost.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using dialogs::DialogAnswer;
using dialogs::DialogOpening;
using dialogs::DialogState;
using dialogs::SceneStatement;

SceneStatement statement(const std::string& line)
{
    SceneStatement read;
    std::string error;
    EXPECT_TRUE(dialogs::parseSceneStatement(line, read, error)) << line << ": " << error;
    return read;
}

DialogState defined(const std::string& key, const std::vector<std::string>& lines)
{
    const dialogs::DialogDefinition* definition = dialogs::programDialogs().find(key);
    if (!definition)
        throw std::runtime_error("no dialog " + key + " among the program's");
    DialogState state = dialogs::freshState(*definition, CPoint(20, 8), definition->title);
    std::vector<SceneStatement> stated;
    for (const std::string& line : lines)
        stated.push_back(statement(line));
    std::vector<std::string> faults;
    dialogs::setState(state, stated, faults);
    EXPECT_TRUE(faults.empty()) << faults.front();
    return state;
}

DialogState options(const std::vector<std::string>& lines = {})
{
    return defined("options", lines);
}

const SceneStatement& control(const DialogState& state, const std::string& name)
{
    for (const dialogs::DefinedStatement& d : state.statements)
        if (d.name == name && (d.page < 0 || d.page == state.page))
            return d.statement;
    throw std::runtime_error("no control " + name);
}

std::string pageOf(const DialogState& state)
{
    return state.definition->pages[std::size_t(state.page)].name;
}

TEST(LiveDialogs, EveryStatementOfTheProgramsDialogsReadsBackAsWritten)
{
    const auto& all = dialogs::programDialogs().all();
    ASSERT_GE(all.size(), 100u) << "the definitions compiled into the program did not read";
    for (const auto& [key, definition] : all)
        for (const dialogs::DefinedStatement& d : definition.statements) {
            if (d.statement.words.empty())
                continue;  // a list whose entries the questions give: a frame states it with them
            const std::string text = dialogs::statementText(d.statement);
            EXPECT_EQ(statement(text), d.statement) << key << ": " << text;
        }
}

// The program draws an open dialog on a piece of the screen only, its own room: pixel for pixel that is what a
// drawing of the whole screen holds there (a shade's rounding aside), at the ordinary scale and at a dense
// screen's, and what it drew is recorded where it stands on the screen (the names on hover come from it).
TEST(LiveDialogs, EveryDialogDrawnOnAPieceOfTheScreenIsTheWholeScreensDrawingThere)
{
    testsupport::ensureApplication();
    for (const int scale : {1, 2}) {
        for (const auto& [key, definition] : dialogs::programDialogs().all()) {
            SCOPED_TRACE(key + " at " + std::to_string(scale) + "x");
            const CPoint corner(37, 23);
            QImage picture((definition.size.cx + 80) * scale, (definition.size.cy + 60) * scale, QImage::Format_RGB32);
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    picture.setPixel(x, y, qRgb(x % 251, y % 241, (x + y) % 239));
            picture.setDevicePixelRatio(scale);
            const dialogs::PictureArt art(picture);
            const DialogState state = dialogs::freshState(definition, corner, definition.title);
            std::vector<std::string> faults;
            const std::vector<SceneStatement> shown = dialogs::shownStatements(state, faults);

            QImage whole = picture.copy();
            whole.setDevicePixelRatio(scale);
            std::vector<dialogs::DrawnThing> onWhole, onPiece;
            {
                dialogs::ScreenPainter screen(whole);
                dialogs::drawWindowItems(screen, art, shown, {});
                onWhole = screen.things();
            }
            const QRect part(QPoint(corner.x, corner.y), QSize(definition.size.cx, definition.size.cy));
            QImage piece = picture.copy(platform::pixelRect(picture, part));
            piece.setDevicePixelRatio(scale);
            {
                dialogs::ScreenPainter screen(piece, part.topLeft());
                dialogs::drawWindowItems(screen, art, shown, {});
                onPiece = screen.things();
            }
            const QImage there = whole.copy(platform::pixelRect(whole, part));
            ASSERT_EQ(piece.size(), there.size());
            constexpr int kShadeRounding = 2;
            const auto near = [](QRgb a, QRgb b) {
                return std::abs(qRed(a) - qRed(b)) <= kShadeRounding && std::abs(qGreen(a) - qGreen(b)) <= kShadeRounding &&
                       std::abs(qBlue(a) - qBlue(b)) <= kShadeRounding;
            };
            for (int y = 0; y < piece.height(); ++y)
                for (int x = 0; x < piece.width(); ++x)
                    ASSERT_TRUE(near(piece.pixel(x, y), there.pixel(x, y))) << "at " << x << "," << y << " of the piece";
            ASSERT_EQ(onPiece.size(), onWhole.size());
            for (std::size_t k = 0; k < onWhole.size(); ++k)
                EXPECT_EQ(onPiece[k].rect, onWhole[k].rect) << onWhole[k].what;
        }
    }
}

TEST(LiveDialogs, AnOpeningsHeadReadsBackAndABrokenOneIsRefused)
{
    DialogOpening opening {"options-listlow", CPoint(20, -8), true, {}};
    DialogOpening read;
    ASSERT_TRUE(dialogs::parseOpeningHead(dialogs::openingHead(opening), read));
    EXPECT_EQ(read.key, "options-listlow");
    EXPECT_EQ(read.corner, CPoint(20, -8));
    EXPECT_TRUE(read.same);
    for (const char* broken : {"", "20,8", "20,8,", "x,8,options", "20,8,options,later", "20,8,options,same,more"})
        EXPECT_FALSE(dialogs::parseOpeningHead(broken, read)) << broken;
}

TEST(LiveDialogs, AStatementsLineHoldsWhatGbkCannotAndReadsBackWhole)
{
    for (const std::string words : {"gallery#项目符号 无|★|➢|√ sel=2", "field#位置 C:\\我的文档\\", "field#x 8轮辐图案(&8)",
                                    "text 1,1 \\u27a2; as typed", "text 1,1 ends in \\", "text 1,1 \\uzz; \\u;"}) {
        const std::string line = dialogs::scriptLine(words);
        bool held = false;
        EXPECT_EQ(gbk::toUtf8(gbk::fromUtf8(line, &held)), line) << words;
        EXPECT_TRUE(held) << words;
        EXPECT_EQ(dialogs::fromScriptLine(line), words);
    }
}

TEST(LiveDialogs, AFrameTheSameAsTheOneBeforeGoesOnFromItsState)
{
    const auto opened = [](bool same, std::vector<std::string> lines) {
        DialogOpening opening {"options", CPoint(20, 8), same, {}};
        for (const std::string& line : lines)
            opening.state.push_back(statement(line));
        return std::optional<DialogOpening>(opening);
    };
    const std::vector<std::optional<DialogState>> states = dialogs::statesOfFrames(
        dialogs::programDialogs(),
        {opened(false, {"page 高级 down=620"}), opened(true, {"check#后台打印(B) on"}), std::nullopt,
         opened(true, {"check#后台打印(B) on"}), opened(false, {}), DialogOpening {"no-such-dialog", CPoint(), false, {}}});
    ASSERT_EQ(states.size(), 6u);
    ASSERT_TRUE(states[1] && states[3] && states[4]);
    EXPECT_EQ(pageOf(*states[1]), "高级");
    EXPECT_EQ(states[1]->downOfPage(), 620);
    EXPECT_TRUE(control(*states[1], "后台打印(B)").flag("on"));
    EXPECT_FALSE(states[2]);
    // After a frame without it, "same" has nothing to go on from: the dialog as it opens.
    EXPECT_EQ(pageOf(*states[3]), "常用");
    EXPECT_FALSE(states[5]);
}

TEST(LiveDialogAnswers, ControlsChangeWhatTheDialogShowsAndGreyedOnesAnswerNothing)
{
    testsupport::ensureApplication();
    DialogState state = options();
    // The options' categories, 24 high from 39 + 2 inside the window at 20,8: 保存 is the third.
    EXPECT_EQ(dialogs::answerPress(state, CPoint(60, 49 + 2 * 24 + 12)), DialogAnswer::Changed);
    EXPECT_EQ(pageOf(state), "保存");
    const CPoint embed(20 + 151 + 4, 8 + 407 + 4), allCharacters(20 + 171 + 4, 8 + 455 + 4), usedOnly(20 + 171 + 4, 8 + 431 + 4);
    // Greyed until 将字体嵌入文件 is ticked.
    EXPECT_EQ(dialogs::answerPress(state, allCharacters), DialogAnswer::None);
    EXPECT_FALSE(control(state, "嵌入所有字符(适于其他人编辑)(C)").flag("on"));
    EXPECT_EQ(dialogs::answerPress(state, embed), DialogAnswer::Changed);
    EXPECT_TRUE(control(state, "将字体嵌入文件(E)").flag("on"));
    EXPECT_EQ(dialogs::answerPress(state, allCharacters), DialogAnswer::Changed);
    EXPECT_TRUE(control(state, "嵌入所有字符(适于其他人编辑)(C)").flag("on"));
    EXPECT_FALSE(control(state, "仅嵌入演示文稿中使用的字符(适于减小文件大小)(O)").flag("on"));
    EXPECT_EQ(dialogs::answerPress(state, allCharacters), DialogAnswer::None) << "a radio button chosen stays chosen";
    EXPECT_EQ(dialogs::answerPress(state, usedOnly), DialogAnswer::Changed);
    // The caption takes the click as its box does; a second click clears the box.
    EXPECT_EQ(dialogs::answerPress(state, CPoint(embed.x + 60, embed.y)), DialogAnswer::Changed);
    EXPECT_FALSE(control(state, "将字体嵌入文件(E)").flag("on"));
    // A number's spin arrows step it; a drop-down box drops its list down, and any press closes it.
    EXPECT_EQ(dialogs::answerPress(state, CPoint(20 + 341 + 40, 8 + 152 + 5)), DialogAnswer::Changed);
    EXPECT_EQ(control(state, "间隔").words.front(), "11");
    for (int press = 0; press < 2; ++press)
        EXPECT_EQ(dialogs::answerPress(state, CPoint(20 + 341 + 40, 8 + 176 - 5)), DialogAnswer::Changed);
    EXPECT_EQ(control(state, "间隔").words.front(), "9");
    dialogs::DialogHeld held;
    EXPECT_EQ(dialogs::answerPress(state, CPoint(20 + 400, 8 + 132), &held), DialogAnswer::Changed);
    EXPECT_EQ(held.dropped, "保存格式");
    const std::optional<SceneStatement> dropped = dialogs::droppedList(state, held.dropped);
    ASSERT_TRUE(dropped);
    EXPECT_EQ(dropped->words.front(), "PowerPoint 演示文稿");
    EXPECT_EQ(dropped->words.size(), 3u) << "its list names the program's kinds of file";
    EXPECT_EQ(dropped->rect->top, 8 + 141) << "it hangs from the face, not from the window's foot";
    EXPECT_EQ(dialogs::answerPress(state, CPoint(20 + 151 + 4, 8 + 407 + 4), &held), DialogAnswer::Changed);
    EXPECT_TRUE(held.dropped.empty());
    EXPECT_FALSE(control(state, "将字体嵌入文件(E)").flag("on")) << "the press that closes a list goes no further";
    EXPECT_EQ(dialogs::answerPress(state, CPoint(400, 100)), DialogAnswer::None) << "the page's bare face";
    EXPECT_EQ(dialogs::answerPress(state, CPoint(5, 5)), DialogAnswer::None) << "outside the window";
    // The title bar's ×, and 取消, close it.
    EXPECT_EQ(dialogs::answerPress(state, CPoint(20 + 830 - 20, 8 + 12)), DialogAnswer::Closed);
    EXPECT_EQ(dialogs::answerPress(state, CPoint(20 + 760, 8 + 535)), DialogAnswer::Closed);
}

TEST(LiveDialogAnswers, ABoxTakesTheKeyboardAtAPressAndTheWordsTypedUntilAPressElsewhere)
{
    testsupport::ensureApplication();
    DialogState state = options();
    dialogs::DialogHeld held;
    // 缩写 "ZM" at 251,347,351,369 and 最多可取消操作数's number nowhere on 常用: the window at 20,8.
    const CPoint initials(20 + 300, 8 + 358);
    EXPECT_EQ(dialogs::answerPress(state, initials), DialogAnswer::None) << "with nothing to hold the keyboard";
    EXPECT_EQ(dialogs::answerPress(state, initials, &held), DialogAnswer::Changed);
    EXPECT_EQ(held.typing, "缩写");
    EXPECT_EQ(dialogs::answerPress(state, initials, &held), DialogAnswer::None) << "a box that has the keyboard keeps it";
    for (const char32_t c : std::u32string(U"x张"))
        EXPECT_TRUE(dialogs::answerCharacter(state, held.typing, c));
    EXPECT_EQ(control(state, "缩写").words.front(), "ZMx张");
    EXPECT_FALSE(dialogs::answerCharacter(state, held.typing, U'\r')) << "a control character types nothing";
    for (int k = 0; k < 4; ++k)
        EXPECT_TRUE(dialogs::answerCharacter(state, held.typing, U'\b'));
    EXPECT_EQ(control(state, "缩写").words.front(), "");
    EXPECT_FALSE(dialogs::answerCharacter(state, held.typing, U'\b')) << "nothing left to take away";
    // The box takes words while it has room for them, as an edit as wide as its words allow.
    int typed = 0;
    while (typed < 200 && dialogs::answerCharacter(state, held.typing, U'W'))
        ++typed;
    EXPECT_GT(typed, 3);
    EXPECT_LT(typed, 200);
    // A caret shows where the next character goes; the state drawn without it is the dialog's own.
    EXPECT_TRUE(control(dialogs::withKeyboard(state, held), "缩写").flag("caret"));
    EXPECT_FALSE(control(state, "缩写").flag("caret"));
    // A press on the bare face takes the keyboard away: the caret's going is the change.
    EXPECT_EQ(dialogs::answerPress(state, CPoint(400, 100), &held), DialogAnswer::Changed);
    EXPECT_TRUE(held.typing.empty());
    EXPECT_EQ(dialogs::answerPress(state, CPoint(400, 100), &held), DialogAnswer::None);
    EXPECT_FALSE(dialogs::answerCharacter(state, held.typing, U'x'));
    // A drop-down box drops its list rather than take the keyboard; a number's box takes it left of its arrows.
    EXPECT_EQ(dialogs::answerPress(state, CPoint(20 + 260, 8 + 228), &held), DialogAnswer::Changed);
    EXPECT_TRUE(held.typing.empty());
    EXPECT_EQ(held.dropped, "配色方案");
}

TEST(LiveDialogAnswers, AListWithMoreEntriesThanItsBoxScrollsByTheWheelAndAPressTakesTheEntryShown)
{
    std::string entries;
    for (int k = 1; k <= 16; ++k)
        entries += (k > 1 ? "|e" : "e") + std::to_string(k);
    // 命令 at 150,115,305,389 of 自定义, rows of 20: thirteen shown; the window at 20,8.
    DialogState state = options({"page 自定义", "list#命令 " + entries + " sel=2"});
    const CPoint overList(20 + 200, 8 + 200), firstRow(20 + 200, 8 + 117 + 10);
    EXPECT_TRUE(dialogs::answerWheel(state, overList, 1));
    EXPECT_EQ(control(state, "命令").option("from"), "4") << "three entries a notch";
    EXPECT_FALSE(dialogs::answerWheel(state, overList, 1)) << "the last entry already shows at the foot";
    const SceneStatement shown = dialogs::listAsScrolled(control(state, "命令"));
    EXPECT_EQ(shown.words.front(), "e4");
    EXPECT_EQ(shown.words.size(), 13u);
    EXPECT_EQ(shown.option("sel"), "") << "the selected entry scrolled out of the box";
    EXPECT_EQ(dialogs::answerPress(state, firstRow), DialogAnswer::Changed);
    EXPECT_EQ(control(state, "命令").option("sel"), "4");
    EXPECT_EQ(dialogs::listAsScrolled(control(state, "命令")).option("sel"), "1");
    EXPECT_TRUE(dialogs::answerWheel(state, overList, -5));
    EXPECT_EQ(control(state, "命令").option("from"), "1");
    // A list its box holds whole does not scroll; the wheel over it moves nothing else either.
    EXPECT_FALSE(dialogs::answerWheel(state, CPoint(20 + 500, 8 + 200), 1));
}

TEST(LiveDialogAnswers, ADropDownListsItsDefinedEntriesAndAPressOnOneChoosesItAndClosesTheList)
{
    testsupport::ensureApplication();
    DialogState state = options();
    dialogs::DialogHeld held;
    // 配色方案 at 251,217,328,239, the window at 20,8: its list hangs from the box's foot, rows of 18.
    const CPoint box(20 + 290, 8 + 228);
    const auto entry = [](int k) { return CPoint(20 + 290, 8 + 239 + 2 + 18 * k + 9); };
    EXPECT_EQ(dialogs::answerPress(state, box, &held), DialogAnswer::Changed);
    std::optional<SceneStatement> list = dialogs::droppedList(state, held.dropped);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->words, (std::vector<std::string> {"蓝色", "银波荡漾", "黑色"}));
    EXPECT_EQ(list->option("sel"), "1");
    EXPECT_EQ(dialogs::answerPress(state, entry(1), &held), DialogAnswer::Changed);
    EXPECT_TRUE(held.dropped.empty());
    EXPECT_EQ(control(state, "配色方案").words, std::vector<std::string> {"银波荡漾"});
    // Dropped again it marks what the box holds; a press outside the window closes it, choosing nothing.
    EXPECT_EQ(dialogs::answerPress(state, box, &held), DialogAnswer::Changed);
    EXPECT_EQ(dialogs::droppedList(state, held.dropped)->option("sel"), "2");
    EXPECT_EQ(dialogs::answerPress(state, CPoint(5, 5), &held), DialogAnswer::Changed);
    EXPECT_TRUE(held.dropped.empty());
    EXPECT_EQ(control(state, "配色方案").words, std::vector<std::string> {"银波荡漾"});
    // A press on the box's own place while its list is down closes it.
    EXPECT_EQ(dialogs::answerPress(state, box, &held), DialogAnswer::Changed);
    EXPECT_EQ(dialogs::answerPress(state, box, &held), DialogAnswer::Changed);
    EXPECT_TRUE(held.dropped.empty());
    EXPECT_EQ(control(state, "配色方案").words, std::vector<std::string> {"银波荡漾"});
}

// A box of pictures drops a gallery of its choices' tiles, drawn from their names, where a box of words drops a
// list: a tile pressed is what the box holds, the gallery closes, and dropped again it frames the tile held.
TEST(LiveDialogAnswers, ABoxOfPicturesDropsAGalleryOfTilesAndATilePressedIsChosen)
{
    testsupport::ensureApplication();
    const struct {
        std::string dialog;
        std::vector<std::string> state;
        std::string box;
        std::string kind;
    } cases[] {
        {"background", {"radio#图片或纹理填充(P) on"}, "纹理", "texture"},
        {"chartareaformat", {"page 填充", "radio#图片或纹理填充(P) on"}, "纹理", "texture"},
        {"chartareaformat", {"page 三维格式"}, "顶端", "bevel"},
        {"chartareaformat", {"page 三维格式"}, "材料", "material"},
        {"chartareaformat", {"page 三维格式"}, "照明", "lighting"},
        {"chartareaformat", {"page 三维旋转"}, "预设", "rotation"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog + " " + c.box);
        DialogState state = defined(c.dialog, c.state);
        const CRect place = *control(state, c.box).rect;
        const CPoint box(state.corner.x + place.CenterPoint().x, state.corner.y + place.CenterPoint().y);
        dialogs::DialogHeld held;
        ASSERT_EQ(dialogs::answerPress(state, box, &held), DialogAnswer::Changed);
        ASSERT_EQ(held.dropped, c.box);
        std::optional<SceneStatement> gallery = dialogs::droppedList(state, held.dropped);
        ASSERT_TRUE(gallery);
        EXPECT_EQ(gallery->kind, "gallery");
        EXPECT_EQ(gallery->option("type"), c.kind);
        EXPECT_FALSE(gallery->flag("sel")) << "a box of pictures with none chosen frames no tile";
        const std::vector<dialogs::DroppedChoice> tiles = dialogs::droppedChoices(*gallery);
        ASSERT_EQ(tiles.size(), gallery->words.size()) << "every choice has its tile in view";
        EXPECT_EQ(tiles.front().place.top(), place.bottom + state.corner.y + 2) << "the gallery hangs from the box's foot";
        const dialogs::DroppedChoice& chosen = tiles.at(2);
        EXPECT_EQ(dialogs::answerPress(state, CPoint(chosen.place.center().x(), chosen.place.center().y()), &held), DialogAnswer::Changed);
        EXPECT_TRUE(held.dropped.empty());
        EXPECT_EQ(control(state, c.box).words, std::vector<std::string> {chosen.words});
        EXPECT_EQ(dialogs::answerPress(state, box, &held), DialogAnswer::Changed);
        EXPECT_EQ(dialogs::droppedList(state, held.dropped)->option("sel"), "3");
    }
}

// Every choice of every box of pictures the definitions hold has a tile of its kind: a name the tiles do not
// know would drop an empty cell.
TEST(LiveDialogAnswers, EveryChoiceOfABoxOfPicturesHasItsTile)
{
    testsupport::ensureApplication();
    QImage canvas(64, 64, QImage::Format_RGB32);
    QPainter painter(&canvas);
    int boxes = 0;
    for (const auto& [key, definition] : dialogs::programDialogs().all())
        for (const dialogs::DefinedStatement& box : definition.statements) {
            if (!box.statement.flag("tiles"))
                continue;
            ++boxes;
            for (const std::string& entry : box.entries)
                EXPECT_TRUE(dialogs::drawTile(painter, QRect(0, 0, 48, 48), box.statement.option("tiles"), entry))
                    << key << " " << box.name << ": " << entry;
        }
    EXPECT_GT(boxes, 0);
}

// A list of more entries than it shows at once drops with its bar: the wheel and the bar move it, the list staying
// down, and a press then chooses the entry shown there. A list as wide as its widest entry needs.
TEST(LiveDialogAnswers, ALongDropDownListScrollsByItsBarAndTheWheelAndChoosesTheEntryShown)
{
    testsupport::ensureApplication();
    DialogState state = options({"page 自定义"});
    dialogs::DialogHeld held;
    // 命令位置 at 150,85,305,105 with its twelve places of commands, the window at 20,8.
    EXPECT_EQ(dialogs::answerPress(state, CPoint(20 + 290, 8 + 95), &held), DialogAnswer::Changed);
    ASSERT_EQ(held.dropped, "命令位置");
    std::optional<SceneStatement> list = dialogs::droppedList(state, held.dropped, held.droppedFrom);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->words.size(), 12u);
    EXPECT_EQ(list->rect->Height(), 4 + 8 * 18) << "eight entries at once";
    EXPECT_GE(list->rect->Width(), 155);
    const std::optional<SceneStatement> bar = dialogs::droppedBar(*list);
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->option("at"), "0");
    // The bar's lower half: a list's height down, as far as it goes.
    EXPECT_TRUE(dialogs::pressDroppedBar(state, held, CPoint(bar->rect->CenterPoint().x, bar->rect->bottom - 4)));
    EXPECT_EQ(dialogs::droppedList(state, held.dropped, held.droppedFrom)->option("from"), "5");
    EXPECT_FALSE(dialogs::wheelDropped(state, held, 1)) << "at its end";
    // A press on its bar's upper half goes back up, the list staying down; the wheel moves it three a notch.
    EXPECT_EQ(dialogs::answerPress(state, CPoint(bar->rect->CenterPoint().x, bar->rect->top + 4), &held), DialogAnswer::Changed);
    EXPECT_EQ(held.dropped, "命令位置");
    EXPECT_EQ(dialogs::droppedList(state, held.dropped, held.droppedFrom)->option("from"), "1");
    EXPECT_TRUE(dialogs::wheelDropped(state, held, 1));
    EXPECT_EQ(dialogs::droppedList(state, held.dropped, held.droppedFrom)->option("from"), "4");
    // A press on its first row shown chooses the entry shown there and closes it.
    EXPECT_EQ(dialogs::answerPress(state, CPoint(20 + 200, 8 + 105 + 2 + 9), &held), DialogAnswer::Changed);
    EXPECT_TRUE(held.dropped.empty());
    EXPECT_EQ(control(state, "命令位置").words, std::vector<std::string> {"宏"});
    // Dropped again, it opens from its start, the entry it holds in view.
    EXPECT_EQ(dialogs::answerPress(state, CPoint(20 + 290, 8 + 95), &held), DialogAnswer::Changed);
    EXPECT_EQ(held.droppedFrom, 0);
    EXPECT_EQ(dialogs::droppedList(state, held.dropped, held.droppedFrom)->option("sel"), "4");
    EXPECT_EQ(dialogs::droppedList(state, held.dropped, held.droppedFrom)->option("from"), "1");
}

TEST(LiveDialogAnswers, AListPressedTakesTheKeysThatMoveItsSelectionIntoView)
{
    testsupport::ensureApplication();
    std::string entries;
    for (int k = 1; k <= 16; ++k)
        entries += (k > 1 ? "|e" : "e") + std::to_string(k);
    // 命令 at 150,115,305,389 of 自定义, rows of 20: thirteen shown; the window at 20,8.
    DialogState state = options({"page 自定义", "list#命令 " + entries + " sel=2"});
    dialogs::DialogHeld held;
    EXPECT_FALSE(dialogs::answerListKey(state, held.list, VK_DOWN)) << "no list has the keyboard yet";
    EXPECT_EQ(dialogs::answerPress(state, CPoint(20 + 200, 8 + 117 + 20 + 10), &held), DialogAnswer::Changed)
        << "its selected entry: only the keyboard's dotted frame comes to it";
    EXPECT_EQ(held.list, "命令");
    const struct {
        UINT key;
        int sel;
        int from;
    } steps[] = {
        {VK_DOWN, 3, 1}, {VK_END, 16, 4}, {VK_DOWN, 16, 4}, {VK_PRIOR, 4, 4}, {VK_UP, 3, 3}, {VK_NEXT, 15, 3}, {VK_HOME, 1, 1}, {VK_UP, 1, 1},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.key);
        const std::string before = control(state, "命令").option("sel");
        const bool moved = dialogs::answerListKey(state, held.list, step.key);
        EXPECT_EQ(control(state, "命令").number("sel", 0), step.sel);
        EXPECT_EQ(control(state, "命令").number("from", 1), step.from);
        EXPECT_EQ(moved, before != std::to_string(step.sel));
    }
    EXPECT_FALSE(dialogs::answerListKey(state, held.list, 'A')) << "a key that moves nothing";
    // A press elsewhere takes the keyboard away from the list.
    dialogs::answerPress(state, CPoint(400, 100), &held);
    EXPECT_TRUE(held.list.empty());
    // The list of pages: its keys show the page they select.
    dialogs::answerPress(state, CPoint(60, 49 + 2 * 24 + 12), &held);
    EXPECT_EQ(pageOf(state), "保存");
    EXPECT_TRUE(dialogs::answerListKey(state, held.list, VK_DOWN));
    EXPECT_EQ(pageOf(state), "高级");
}

TEST(LiveDialogAnswers, ALongPageScrollsByItsBarTheWheelAndThePageKeys)
{
    DialogState state = options({"page 高级"});
    const int room = state.definition->pages[std::size_t(state.page)].scrollRoom();
    ASSERT_GT(room, 0);
    // The bar stands along the page's right edge, 146,31,808,519 inside the window at 20,8.
    const int barX = 20 + 800, top = 8 + 31, bottom = 8 + 519;
    const struct {
        const char* use;
        std::function<bool(DialogState&)> act;
        int down;  // where the page then stands; -1: at its end
    } steps[] = {
        {"the up arrow at the top", [&](DialogState& s) { return dialogs::answerPress(s, CPoint(barX, top + 5)) != DialogAnswer::None; }, 0},
        {"the down arrow", [&](DialogState& s) { return dialogs::answerPress(s, CPoint(barX, bottom - 5)) == DialogAnswer::Changed; }, 20},
        {"the wheel a notch down", [&](DialogState& s) { return dialogs::answerWheel(s, CPoint(400, 300), 1); }, 80},
        {"the track below the thumb", [&](DialogState& s) { return dialogs::answerPress(s, CPoint(barX, bottom - 30)) == DialogAnswer::Changed; }, 80 + 468},
        {"End", [&](DialogState& s) { return dialogs::answerKey(s, VK_END); }, -1},
        {"Page Down at the end", [&](DialogState& s) { return dialogs::answerKey(s, VK_NEXT); }, -1},
        {"Page Up", [&](DialogState& s) { return dialogs::answerKey(s, VK_PRIOR); }, room - 468},
        {"Home", [&](DialogState& s) { return dialogs::answerKey(s, VK_HOME); }, 0},
        {"the wheel beside the page", [&](DialogState& s) { return dialogs::answerWheel(s, CPoint(60, 300), 1); }, 0},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.use);
        const int before = state.downOfPage();
        const bool moved = step.act(state);
        const int expected = step.down < 0 ? room : step.down;
        EXPECT_EQ(state.downOfPage(), expected);
        EXPECT_EQ(moved, expected != before);
    }
    // A bar the question lays over the page's own: the page follows it along its range.
    EXPECT_TRUE(dialogs::followBar(state, CRect(812, 39, 828, 527), 10, 20));
    EXPECT_EQ(state.downOfPage(), room / 2);
    EXPECT_FALSE(dialogs::followBar(state, CRect(500, 39, 516, 527), 20, 20)) << "a bar elsewhere is not the page's";
}

// ---- the room pieces are drawn in ----------------------------------------------------------------------------

// The piece the screen shows is never drawn over: a block is lent to one image at a time and comes back as the
// image's last copy goes; where no block is free, large enough or of four bytes a pixel, the image is fresh.
TEST(PaintRoom, ABlockIsLentToOneImageAtATimeAndComesBackAsItsLastCopyGoes)
{
    dialogs::PaintRoom room;
    room.reserve(64 * 48 * 4);
    while (room.touchSome(1000)) {
    }
    ASSERT_TRUE(room.ready());
    QImage drawn = room.lend(QSize(64, 48), QImage::Format_RGB32);
    drawn.fill(Qt::red);
    QImage shown = drawn;  // the frame's copy
    const uchar* const firstBlock = shown.constBits();
    drawn = QImage();
    QImage next = room.lend(QSize(40, 40), QImage::Format_ARGB32_Premultiplied);
    next.fill(Qt::green);
    const uchar* const secondBlock = next.constBits();
    const QImage third = room.lend(QSize(8, 8), QImage::Format_RGB32);
    EXPECT_NE(secondBlock, firstBlock);
    EXPECT_NE(third.constBits(), firstBlock);
    EXPECT_NE(third.constBits(), secondBlock);
    EXPECT_EQ(shown.pixel(10, 10), qRgb(255, 0, 0)) << "the piece shown was drawn over";
    shown = QImage();
    EXPECT_EQ(room.lend(QSize(64, 48), QImage::Format_RGB32).constBits(), firstBlock) << "the block came back";
    next = QImage();
    for (const auto& [pixels, format] : {std::pair {QSize(64, 49), QImage::Format_RGB32}, {QSize(64, 48), QImage::Format_Grayscale8}}) {
        const QImage fresh = room.lend(pixels, format);
        EXPECT_EQ(fresh.size(), pixels);
        EXPECT_NE(fresh.constBits(), firstBlock);
        EXPECT_NE(fresh.constBits(), secondBlock);
    }
}

// A block holds what the last piece drawn on it left: a list dropped below its window shows the frame's picture
// around it, not that.
TEST(PaintRoom, AListHangingBelowItsWindowShowsThePictureAroundItOnABlockUsedBefore)
{
    testsupport::ensureApplication();
    dialogs::DialogBook book;
    std::string error;
    ASSERT_TRUE(book.add("small", "dialog 小\nsize 200,60\nfield#框 10,32,150,52 甲|乙|丙|丁|戊 drop\n", error)) << error;
    const DialogState state = dialogs::freshState(*book.find("small"), CPoint(40, 40), "小");
    dialogs::DialogHeld held;
    held.dropped = "框";
    const std::optional<SceneStatement> list = dialogs::droppedList(state, held.dropped);
    ASSERT_TRUE(list && list->rect);
    ASSERT_GT(list->rect->bottom, 40 + 60) << "the list hangs below the window";
    QImage picture = platform::scaledCanvas(QSize(400, 300), QImage::Format_RGB32, 2);
    picture.fill(QColor(236, 240, 246));
    const QRgb left = qRgb(255, 0, 255);
    dialogs::PaintRoom& room = dialogs::paintRoom();
    room.reserve(std::size_t(picture.sizeInBytes()));
    while (room.touchSome(1000)) {
    }
    {
        QImage first = room.lend(picture.size(), picture.format()), second = room.lend(picture.size(), picture.format());
        first.fill(left);
        second.fill(left);
    }
    const dialogs::DrawnOverPicture drawn = dialogs::dialogOverPicture(picture, state, dialogs::PictureArt(picture), {}, held);
    ASSERT_GT(drawn.piece.height(), 2 * 60) << "the piece holds the list";
    int leftOver = 0;
    for (int y = 0; y < drawn.piece.height(); ++y)
        for (int x = 0; x < drawn.piece.width(); ++x)
            leftOver += drawn.piece.pixel(x, y) == left;
    EXPECT_EQ(leftOver, 0);
}

// ---- in a question, through the window system's entry -------------------------------------------------------

// A window of the test's own that notes how far the drawing ahead had come when a press reached it.
class PressNoted : public QWidget {
public:
    explicit PressNoted(const dialogs::DrawnAhead& ahead) : m_ahead(ahead) { resize(80, 60); }
    std::optional<std::size_t> drawnAtPress;

protected:
    void mousePressEvent(QMouseEvent*) override { drawnAtPress = m_ahead.drawn(); }

private:
    const dialogs::DrawnAhead& m_ahead;
};

// The dialogs drawn ahead at a dense screen's scale take several hundred milliseconds in all: a press that
// arrives while they are drawn is handled between two slices, long before the last, and the drawing then goes
// on to every page of every dialog.
TEST(DialogsDrawnAhead, APressArrivingMeanwhileIsHandledBetweenSlicesAndEveryPageIsDrawn)
{
    testsupport::ensureApplication();
    dialogs::DrawnAhead ahead(dialogs::programDialogs(), 2);
    ASSERT_GT(ahead.total(), dialogs::programDialogs().all().size() / 2);
    PressNoted window(ahead);
    window.show();
    ahead.startSlices();
    ASSERT_TRUE(testsupport::waitUntil([&] { return ahead.drawn() > 0; }));
    // The press comes through the window-system entry as the event loop turns, as a window system's does.
    QTimer::singleShot(0, &window, [&] { testsupport::qtinput::click(window.windowHandle(), QPointF(20, 20)); });
    ASSERT_TRUE(testsupport::waitUntil([&] { return window.drawnAtPress.has_value(); }));
    EXPECT_LT(*window.drawnAtPress, ahead.total()) << "the press waited for the whole drawing";
    ASSERT_TRUE(testsupport::waitUntil([&] { return ahead.done(); }));
    EXPECT_EQ(ahead.drawn(), ahead.total());
    EXPECT_FALSE(ahead.inSlices());
}

class LiveDialogInQuestion : public sourced::SourcedQuestion {
protected:
    void open(int number, int frame)
    {
        load(number);
        start(number);
        if (frame != 1)
            g_pCurTM->ShowFrame(frame);
        m_host.pump();
    }

    static QImage screen() { return g_pCurFrame->ShownBackground(); }


    static CScrollBar* barOfFrame()
    {
        for (CWnd* child : g_pCurFrame->GetChildWindows())
            if (auto* bar = dynamic_cast<CScrollBar*>(child))
                return bar;
        return nullptr;
    }

    void wheelOnFrame(CPoint client, int delta)
    {
        testsupport::qtinput::wheel(onScreen(client), delta);
        m_host.pump();
    }
};

// A question whose frames open a dialog has the program's dialogs drawn ahead while its first frame shows.
TEST_F(LiveDialogInQuestion, AQuestionThatOpensADialogHasTheDialogsDrawnAheadWhileItsFirstFrameShows)
{
    open(3369, 1);
    EXPECT_TRUE(testsupport::waitUntil([] { return dialogs::programDialogsDrawnAhead(); }));
}

TEST_F(LiveDialogInQuestion, TheOptionsLongPageScrollsUnjudgedUntilItsBarReachesTheEnd)
{
    open(3369, 3);
    CScrollBar* bar = barOfFrame();
    ASSERT_NE(bar, nullptr);
    const QImage before = screen();
    const QRect page(20 + 150, 8 + 60, 630, 440);
    wheelOnFrame(CPoint(400, 300), -120);
    EXPECT_EQ(g_pCurTM->m_nCurFrame, 3);
    EXPECT_EQ(bar->GetScrollPos(), 3) << "the wheel moves the bar three lines";
    EXPECT_GT(changedPixels(before, screen(), page), 1000) << "the page shows what stands further down";
    EXPECT_TRUE(recorded().empty());
    // The page's down arrow, then the wheel on to the end: the judge takes the bar at its end.
    clickOnFrame(CPoint(820, 520));
    EXPECT_EQ(bar->GetScrollPos(), 4);
    EXPECT_TRUE(recorded().empty());
    for (int notch = 0; notch < 6 && g_pCurTM->m_nCurFrame == 3; ++notch)
        wheelOnFrame(CPoint(400, 300), -120);
    EXPECT_EQ(g_pCurTM->m_nCurFrame, 4);
    EXPECT_EQ(recorded(), (sourced::Pairs {{3, 1}}));
}

// 插入图表's column charts run on below its view as the program's list does: the view's foot shows the tops of
// the next row, the wheel brings the rest up, and a chart from there is chosen by a press, unrecorded; the part
// of the list out of sight takes no press.
TEST_F(LiveDialogInQuestion, AGalleryLongerThanItsViewShowsItsCellsAsItsPageScrolls)
{
    open(3236, 2);
    const auto* dialog = dynamic_cast<const dialogs::LiveDialog*>(g_pCurFrame->m_pAnswers.get());
    ASSERT_NE(dialog, nullptr);
    // The gallery at 140,50 of the window at 260,110, cells 116 x 84; the view ends at 334.
    const QPoint corner(260 + 140 + 2, 110 + 50 + 2);
    const auto inkIn = [](const QImage& image, const QRect& area) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += QColor(image.pixel(x, y)).saturation() > 80;
        return count;
    };
    const QImage before = screen();
    EXPECT_GT(inkIn(before, QRect(corner.x(), corner.y() + 3 * 84 + 8, 4 * 116 - 20, 110 + 334 - (corner.y() + 3 * 84 + 8) - 1)), 100)
        << "the fourth row's tops at the view's foot";
    for (int notch = 0; notch < 8; ++notch)
        wheelOnFrame(CPoint(corner.x() + 200, corner.y() + 150), -120);
    const int down = dialog->state().downOfPage();
    ASSERT_GT(down, 0);
    // 三维棱锥图, the last of the nineteen: row 5, column 3.
    const QRect last(corner.x() + 2 * 116, corner.y() + 4 * 84 - down, 112, 80);
    ASSERT_GE(last.top(), 110 + 26) << "scrolled into the view";
    EXPECT_GT(inkIn(screen(), last), 100) << "its picture shows";
    clickOnFrame(CPoint(last.center().x(), last.center().y()));
    EXPECT_EQ(control(dialog->state(), "图表类型").option("sel"), "19");
    EXPECT_EQ(g_pCurTM->m_nCurFrame, 2);
    EXPECT_TRUE(recorded().empty());
}

TEST_F(LiveDialogInQuestion, TheOptionsPagesAndBoxesAnswerAndItsCrossClosesUnrecorded)
{
    open(3369, 2);
    const QImage before = screen();
    // 保存 among the categories, the row above the judged 高级 as this variant lays them: its page shows.
    clickOnFrame(CPoint(60, 8 + 64 + 2 + 2 * 24 + 12));
    EXPECT_EQ(g_pCurTM->m_nCurFrame, 2);
    const QRect page(20 + 150, 8 + 40, 630, 440);
    EXPECT_GT(changedPixels(before, screen(), page), 1000);
    // Its box to tick answers; so does the page's greyed choice, once the box ungreys it.
    const QImage shown = screen();
    clickOnFrame(CPoint(20 + 151 + 5, 8 + 407 + 5));
    EXPECT_GT(changedPixels(shown, screen(), QRect(20 + 151, 8 + 407, 13, 13)), 10);
    EXPECT_TRUE(recorded().empty());
    // The title bar's × leaves the dialog for the frame it opened from, recording nothing.
    clickOnFrame(CPoint(20 + 830 - 20, 8 + 12));
    EXPECT_EQ(g_pCurTM->m_nCurFrame, 1);
    EXPECT_TRUE(recorded().empty());
    // Opened again, it is the dialog as the frame shows it.
    g_pCurTM->ShowFrame(2);
    m_host.pump();
    EXPECT_EQ(changedPixels(before, screen(), page), 0);
}

// The boxes and radio buttons the question lays itself are the program's: drawn as their unjudged neighbours
// are, and a press on their words works them as it works the program's, the judge taking them so.
TEST_F(LiveDialogInQuestion, TheQuestionsOwnMarksLookLikeTheirNeighboursAndTheirWordsWorkThem)
{
    open(3369, 4);
    // The page stands 620 down: 后台打印 and 打印插入的对象 are the question's boxes, 打印 TrueType 字体 between them
    // the dialog's own; 使用以下打印设置 is the question's radio button.
    const auto markAt = [](int top) { return QRect(20 + 151 - 2, top - 2, 17, 17); };
    const auto wordsOf = [](int top) { return CPoint(20 + 151 + 13 + 30, top + 6); };
    constexpr int background = 126, trueType = 150, inserted = 173, ownSettings = 276;
    // The frame's picture is compressed and the question's boxes are drawn live: their inks differ a little, their
    // outlines' places must not.
    const auto outline = [](const QImage& image, const QRect& area) {
        QRect drawn;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                if (qGray(image.pixel(x, y)) < 160)
                    drawn |= QRect(x - area.left(), y - area.top(), 1, 1);
        return drawn;
    };
    const QImage seen = frameAsSeen();
    const QRect neighbour = outline(seen, markAt(trueType));
    EXPECT_EQ(neighbour.size(), QSize(13, 13));
    EXPECT_EQ(outline(seen, markAt(background)), neighbour) << "the judged box is drawn as its neighbour";
    EXPECT_EQ(outline(seen, markAt(inserted)), neighbour);

    clickOnFrame(wordsOf(background));
    EXPECT_GT(changedPixels(seen, frameAsSeen(), markAt(background)), 10) << "a press on its words ticks it";
    EXPECT_EQ(changedPixels(seen, frameAsSeen(), markAt(trueType)), 0);
    clickOnFrame(wordsOf(inserted));
    EXPECT_EQ(g_pCurTM->m_nCurFrame, 4);
    EXPECT_TRUE(recorded().empty());
    clickOnFrame(wordsOf(ownSettings));
    EXPECT_EQ(g_pCurTM->m_nCurFrame, 5);
    EXPECT_EQ(recorded(), (sourced::Pairs {{4, 1}}));
}

// 插入超链接 opens on 本文档中的位置: its list holds the places of the document, and a press takes one, unrecorded.
TEST_F(LiveDialogInQuestion, TheHyperlinksPlacesInTheDocumentAreListedAndAnswer)
{
    open(3428, 3);
    const QRect list(100 + 96, 60 + 80, 244, 220);
    const QImage shown = frameAsSeen();
    EXPECT_GT(countPixels(shown, list.adjusted(2, 2, -2, -2), [](const QColor& c) { return qGray(c.rgb()) < 128; }), 100)
        << "the list shows its entries";
    clickOnFrame(CPoint(list.left() + 40, list.top() + 2 + 2 * 18 + 9));
    EXPECT_GT(changedPixels(shown, frameAsSeen(), list), 50) << "the pressed entry is selected";
    EXPECT_EQ(g_pCurTM->m_nCurFrame, 3);
    EXPECT_TRUE(recorded().empty());
}

TEST_F(LiveDialogInQuestion, AWordBoxTakesTheWordsTypedThroughTheWindowSystemUnrecorded)
{
    open(3369, 2);
    // 用户名 "张明" at 251,317,451,339 of 常用, the window at 20,8.
    const QRect box(20 + 251, 8 + 317, 200, 22);
    const QImage before = screen();
    clickOnFrame(CPoint(box.center().x(), box.center().y()));
    EXPECT_GT(changedPixels(before, screen(), box), 0) << "the caret shows in the box";
    for (const UINT key : {UINT('A'), UINT('B'), UINT(VK_BACK), UINT('C')}) {
        testsupport::qtinput::keyDown(key);
        testsupport::qtinput::keyUp(key);
        m_host.pump();
    }
    const auto* dialog = dynamic_cast<const dialogs::LiveDialog*>(g_pCurFrame->m_pAnswers.get());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(control(dialog->state(), "用户名").words.front(), "张明ac");
    EXPECT_GT(changedPixels(before, screen(), box), 20);
    EXPECT_EQ(g_pCurTM->m_nCurFrame, 2);
    EXPECT_TRUE(recorded().empty());
    // Its judged road goes on from there: 高级 among the categories.
    clickOnFrame(CPoint(60, 159));
    EXPECT_EQ(g_pCurTM->m_nCurFrame, 3);
    EXPECT_EQ(recorded(), (sourced::Pairs {{2, 1}}));
}

TEST_F(LiveDialogInQuestion, AListsKeysAndADropDownsEntriesAnswerThroughTheWindowSystemUnrecorded)
{
    open(3369, 2);
    const auto* dialog = dynamic_cast<const dialogs::LiveDialog*>(g_pCurFrame->m_pAnswers.get());
    ASSERT_NE(dialog, nullptr);
    // 配色方案 on 常用, the window at 20,8: its list dropped down, its second entry chosen.
    const QRect scheme(20 + 251, 8 + 217, 77, 22);
    QImage before = screen();
    clickOnFrame(CPoint(scheme.center().x(), scheme.center().y()));
    EXPECT_GT(changedPixels(before, screen(), QRect(scheme.left(), scheme.bottom() + 1, scheme.width(), 3 * 18)), 200) << "the list hangs below";
    m_ui.advance(1000);
    clickOnFrame(CPoint(scheme.center().x(), scheme.bottom() + 1 + 2 + 18 + 9));
    EXPECT_EQ(control(dialog->state(), "配色方案").words.front(), "银波荡漾");
    EXPECT_GT(changedPixels(before, screen(), scheme), 20) << "the box shows the choice";
    // 自定义 among the categories, then its list of commands: a press selects 保存, the keys move on from it.
    m_ui.advance(1000);
    clickOnFrame(CPoint(60, 8 + 64 + 2 + 4 * 24 + 12));
    ASSERT_EQ(pageOf(dialog->state()), "自定义");
    m_ui.advance(1000);
    clickOnFrame(CPoint(20 + 200, 8 + 117 + 20 + 10));
    EXPECT_EQ(control(dialog->state(), "命令").option("sel"), "2");
    const QRect commands(20 + 150, 8 + 115, 155, 274);
    const struct {
        UINT key;
        const char* sel;
    } keys[] = {{VK_DOWN, "3"}, {VK_END, "13"}, {VK_HOME, "1"}};
    for (const auto& step : keys) {
        SCOPED_TRACE(step.key);
        before = screen();
        testsupport::qtinput::keyDown(step.key);
        testsupport::qtinput::keyUp(step.key);
        m_host.pump();
        EXPECT_EQ(control(dialog->state(), "命令").option("sel"), step.sel);
        EXPECT_GT(changedPixels(before, screen(), commands), 100);
    }
    EXPECT_EQ(g_pCurTM->m_nCurFrame, 2);
    EXPECT_TRUE(recorded().empty());
}

// The list that has the keyboard draws the dotted focus frame round its chosen row, on the row's edge alone: it goes
// when another list takes the keyboard, the row staying chosen.
TEST_F(LiveDialogInQuestion, TheListWithTheKeyboardFramesItsChosenRowWithDots)
{
    open(3369, 2);
    const auto* dialog = dynamic_cast<const dialogs::LiveDialog*>(g_pCurFrame->m_pAnswers.get());
    ASSERT_NE(dialog, nullptr);
    clickOnFrame(CPoint(60, 8 + 64 + 2 + 4 * 24 + 12));
    ASSERT_EQ(pageOf(dialog->state()), "自定义");
    // 命令's second row (保存), then 工具栏's first, the window at 20,8.
    const QRect row(20 + 150 + 2, 8 + 115 + 2 + 20, 155 - 4, 20);
    m_ui.advance(1000);
    clickOnFrame(CPoint(row.center().x(), row.center().y()));
    ASSERT_EQ(control(dialog->state(), "命令").option("sel"), "2");
    const QImage focused = screen();
    m_ui.advance(1000);
    clickOnFrame(CPoint(20 + 450, 8 + 115 + 2 + 10));
    ASSERT_EQ(control(dialog->state(), "工具栏").option("sel"), "1");
    const QImage left = screen();
    EXPECT_EQ(control(dialog->state(), "命令").option("sel"), "2");
    const QRect edges[] {QRect(row.left(), row.top(), row.width(), 1), QRect(row.left(), row.bottom(), row.width(), 1),
                         QRect(row.left(), row.top(), 1, row.height()), QRect(row.right(), row.top(), 1, row.height())};
    int dots = 0;
    for (const QRect& edge : edges)
        dots += changedPixels(focused, left, edge);
    EXPECT_GT(dots, row.width() / 2) << "the dots round the row go with the keyboard";
    EXPECT_EQ(changedPixels(focused, left, row.adjusted(1, 1, -1, -1)), 0) << "the row itself stays chosen";
    // 工具栏's chosen row wore the dots while it had the keyboard, and loses them to 命令 again.
    const QRect toolbarRow(20 + 395 + 2, 8 + 115 + 2, 265 - 4, 20);
    m_ui.advance(1000);
    clickOnFrame(CPoint(row.center().x(), row.center().y()));
    EXPECT_GT(changedPixels(left, screen(), QRect(toolbarRow.left(), toolbarRow.top(), toolbarRow.width(), 1)), toolbarRow.width() / 4);
    EXPECT_EQ(g_pCurTM->m_nCurFrame, 2);
    EXPECT_TRUE(recorded().empty());
}

// The table's number boxes are the question's own edits over the dialog's boxes: their spin arrows step the
// numbers they hold, and the judged 确定 takes what the arrows left.
TEST_F(LiveDialogInQuestion, TheSpinArrowsOfANumberBoxTheQuestionLaysStepItsNumber)
{
    open(3207, 2);
    std::vector<CEdit*> boxes;
    for (CWnd* child : g_pCurFrame->GetChildWindows())
        if (auto* edit = dynamic_cast<CEdit*>(child); edit && edit->IsWindowVisible())
            boxes.push_back(edit);
    ASSERT_EQ(boxes.size(), 2u);
    const auto arrows = [](const CEdit* edit) {
        CRect r;
        edit->GetWindowRect(&r);
        g_pCurFrame->ScreenToClient(&r);
        return platform::look::dropArrowPlace(dialogs::framedEdit(QRect(r.left, r.top, r.Width(), r.Height()), true));
    };
    const auto press = [&](const CEdit* edit, bool up) {
        const QRect at = arrows(edit);
        m_ui.advance(1000);
        clickOnFrame(CPoint(at.center().x(), up ? at.top() + 2 : at.bottom() - 2));
    };
    const QImage before = frameAsSeen();
    press(boxes[0], false);
    EXPECT_EQ(boxes[0]->GetWindowText(), "4");
    for (int k = 0; k < 4; ++k)
        press(boxes[0], true);
    for (int k = 0; k < 6; ++k)
        press(boxes[1], true);
    EXPECT_EQ(boxes[0]->GetWindowText(), "8");
    EXPECT_EQ(boxes[1]->GetWindowText(), "8");
    CRect first;
    boxes[0]->GetWindowRect(&first);
    g_pCurFrame->ScreenToClient(&first);
    EXPECT_GT(changedPixels(before, frameAsSeen(), QRect(first.left, first.top, first.Width(), first.Height())), 5);
    EXPECT_EQ(g_pCurTM->m_nCurFrame, 2);
    EXPECT_TRUE(recorded().empty());
    // 确定 at 434,310.
    m_ui.advance(1000);
    clickOnFrame(CPoint(434 + 20, 310 + 10));
    EXPECT_EQ(recorded(), (sourced::Pairs {{2, 1}}));
}

// A page shown again after another is drawn live where the course build's picture has it, with what the
// question lays over it: nothing of the page moves at its first live redraw.
TEST_F(LiveDialogInQuestion, APageShownAgainLiveStandsWhereThePictureHasIt)
{
    open(3310, 3);
    const QImage picture = screen().convertToFormat(QImage::Format_RGB32);
    // The dialog at 200,120: its tabs 效果 and 计时 from 10,28, each 40 wide.
    clickOnFrame(CPoint(200 + 10 + 20, 120 + 28 + 9));
    clickOnFrame(CPoint(200 + 10 + 60, 120 + 28 + 9));
    ASSERT_EQ(g_pCurTM->m_nCurFrame, 3);
    EXPECT_TRUE(recorded().empty());
    const QImage shown = screen().convertToFormat(QImage::Format_RGB32);
    // The picture is a JPEG: its ringing round sharp edges stays within this; words or lines moved a pixel do not.
    constexpr int kShadeRounding = 40;
    constexpr int kRingingLeft = 20;
    QRect differs;
    int count = 0;
    const QRect inside(201, 120 + dialogs::kWindowTitleHeight, 388, 300 - dialogs::kWindowTitleHeight - 1);
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QRgb a = picture.pixel(x, y), b = shown.pixel(x, y);
            if (std::abs(qRed(a) - qRed(b)) > kShadeRounding || std::abs(qGreen(a) - qGreen(b)) > kShadeRounding ||
                std::abs(qBlue(a) - qBlue(b)) > kShadeRounding) {
                differs |= QRect(x, y, 1, 1);
                ++count;
            }
        }
    EXPECT_LE(count, kRingingLeft) << "the live page differs from the picture in " << differs.x() << "," << differs.y() << " "
                                   << differs.width() << "x" << differs.height();
}

// A clip of the organizer shows no words: the program names it when the pointer rests on it.
TEST_F(LiveDialogInQuestion, AClipIsNamedOnHover)
{
    open(3124, 1);
    testsupport::qtinput::moveTo(onScreen(CPoint(140 + 196 + 60, 8 + 76 + 48)));
    m_host.pump();
    m_ui.advance(runtime::NameTip::kDelayMs);
    EXPECT_EQ(runtime::NameTip::instance().shownText(), "猫");
}

// Through the window system's entry, unrecorded: 三维旋转's 预设 drops its gallery of turns over the question's own
// X box, which gives way while it is down; a tile is named on hover as the program names it, and the tile pressed
// is what the box holds, the X box back.
TEST_F(LiveDialogInQuestion, AGalleryOfTilesDropsOverTheQuestionsBoxesNamesItsTilesAndChooses)
{
    open(3390, 2);
    const auto* dialog = dynamic_cast<const dialogs::LiveDialog*>(g_pCurFrame->m_pAnswers.get());
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(pageOf(dialog->state()), "三维旋转");
    // The window at 170,90, 预设 at 250,30,294,52: its gallery hangs from the box's foot, cells of 60.
    const CPoint box(170 + 272, 90 + 41);
    const auto tile = [](int k) { return CPoint(170 + 250 + 2 + 60 * k + 28, 90 + 52 + 2 + 28); };
    const auto shownEdits = [] {
        int shown = 0;
        for (CWnd* child : g_pCurFrame->GetChildWindows())
            if (dynamic_cast<CEdit*>(child) && child->IsWindowVisible())
                ++shown;
        return shown;
    };
    const int edits = shownEdits();
    const QImage before = screen();
    clickOnFrame(box);
    EXPECT_GT(changedPixels(before, screen(), QRect(tile(1).x - 20, tile(1).y - 20, 40, 40)), 200) << "the gallery drops";
    EXPECT_LT(shownEdits(), edits) << "the X box under the gallery gives way";
    testsupport::qtinput::moveTo(onScreen(tile(2)));
    m_host.pump();
    m_ui.advance(runtime::NameTip::kDelayMs);
    EXPECT_EQ(runtime::NameTip::instance().shownText(), "等长左下");
    m_ui.advance(1000);
    clickOnFrame(tile(0));
    EXPECT_EQ(control(dialog->state(), "预设").words, std::vector<std::string> {"无旋转"});
    EXPECT_EQ(shownEdits(), edits) << "the X box is back once the gallery closes";
    EXPECT_EQ(g_pCurTM->m_nCurFrame, 2);
    EXPECT_TRUE(recorded().empty());
}

}  // namespace
