// Every item a question judges that the program names in a tip (a ribbon item, a gallery's cell, a swatch)
// is named so when the learner's pointer rests on it: played to its frame through the window system, the
// way to the item opened as the learner opens it, the pointer brought to rest on the item, the tip reads
// the item's label, which the requirement (or, for a way the requirement leaves open, the step's hint line)
// names, and it covers none of the frame's judged places but one round the item. The names come from the table the course build
// writes, so a cell the build leaves out of it, or a label the words do not use, fails here.
#include "CourseLabels.h"
#include "QuestionRoad.h"

#include "CourseFaces.h"

#include "ButtonST.h"
#include "CToolTipCtrl.h"
#include "ItemNames.h"
#include "NameTip.h"

#include <set>

namespace {

using runtime::ItemNames;
using runtime::NameTip;

const ItemNames& builtNames()
{
    static const ItemNames names = ItemNames::load(std::string(PELORIN_BUILD_DIR) + "/" + ItemNames::kFile);
    return names;
}

std::string plain(std::string text)
{
    std::erase(text, ' ');
    return text;
}

bool overlap(const CRect& a, const CRect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

bool holds(const CRect& outer, const CRect& inner)
{
    return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right && outer.bottom >= inner.bottom;
}

class ItemNamesShown : public roads::QuestionRoad, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        QuestionRoad::SetUp();
        load(GetParam());
        m_route = testsupport::InputRoute::QtEvents;
        NameTip::instance().setNames(builtNames());
    }

    void TearDown() override
    {
        NameTip::instance().setNames(ItemNames());
        QuestionRoad::TearDown();
    }

    // The judged item the program names in a tip; null for another judged window (a dialog's own button,
    // a menu's entry reading its words, a place of the slide).
    static const CButtonST* namedItem(const kit::Satisfier& judge)
    {
        const auto* button = dynamic_cast<const CButtonST*>(judge.window);
        return button && builtNames().find(button->PictureStem()) ? button : nullptr;
    }

    // What the words of the question expand to: the requirement and the frame's hint lines.
    std::string expanded(const std::string& text)
    {
        std::string out, error;
        EXPECT_TRUE(courseLabels().expand(text, out, error, m_number)) << error;
        return plain(out);
    }

    // Where the item stands and what lies under its middle, for a tip that did not come.
    static std::string describe(const CWnd& item)
    {
        CRect rect;
        item.GetWindowRect(&rect);
        const CWnd* under = CWnd::WindowFromPoint(rect.CenterPoint());
        std::string text = std::to_string(rect.left) + "," + std::to_string(rect.top) + "," + std::to_string(rect.right) +
                           "," + std::to_string(rect.bottom) + (under == &item ? "" : ", under another window");
        for (const CRect& place : g_pCurTM->JudgedPlaces())
            text += "; judged " + std::to_string(place.left) + "," + std::to_string(place.top) + "," +
                    std::to_string(place.right) + "," + std::to_string(place.bottom);
        return text;
    }

    // Brings the pointer to rest on the item, as a hand does: onto it, a step within it, then still.
    void restOn(const CWnd& item)
    {
        CRect rect;
        item.GetWindowRect(&rect);
        const CPoint centre = rect.CenterPoint();
        m_ui.moveTo(centre);
        m_ui.moveTo(centre + CSize(1, 0));
        m_ui.advance(NameTip::kDelayMs);
    }
};

TEST_P(ItemNamesShown, RestingOnEachJudgedItemShowsTheNameTheWordsUse)
{
    CQuestion& scout = fresh();
    scout.SetupAllFrames();
    const kit::Manifest scouted = scout.manifest();
    const int frameCount = scout.m_nFrameCount;
    std::vector<std::pair<int, std::size_t>> named;
    for (const auto& [frame, judges] : scouted.judges)
        for (std::size_t index = 0; index < judges.size(); ++index) {
            if (namedItem(judges[index])) {
                if (frame == 1 || !kit::pathTo(scouted, frame, frameCount).empty())
                    named.emplace_back(frame, index);
                continue;
            }
            // A judged picture of the ribbons, menus and tool bars left out of the table reads its words.
            const auto* button = dynamic_cast<const CButtonST*>(judges[index].window);
            if (button && button->PictureStem().find('\\') != std::string::npos) {
                EXPECT_FALSE(coursegen::namedByTip(button->PictureStem() + "_out.jpg"))
                    << "frame " << frame << ": " << button->PictureStem() << " has no name in the table";
            }
        }
    if (named.empty())
        return;
    const std::string requirement = expanded(m_source.requirement);
    for (const auto& [frame, index] : named) {
        SCOPED_TRACE("frame " + std::to_string(frame) + " judge " + std::to_string(index + 1));
        m_script.clear();
        CQuestion& question = fresh();
        reach(question, scouted, frame);
        ASSERT_EQ(question.m_nCurFrame, frame) << m_script;
        const kit::Satisfier& judge = question.manifest().judges.at(frame).at(index);
        const CButtonST* item = namedItem(judge);
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(openTo(question, frame, index, item) && item->IsWindowVisible()) << m_script;
        restOn(*item);
        // An item with a tip of its own (a palette's swatch) shows that one, in the words of its table.
        const bool ownTip = item->HasOwnTip();
        const std::string name = ownTip ? item->ToolTip()->shownText() : *builtNames().find(item->PictureStem());
        EXPECT_EQ(ownTip ? name : NameTip::instance().shownText(), *builtNames().find(item->PictureStem()))
            << item->PictureStem() << " at " << describe(*item) << '\n' << m_script;
        const std::vector<std::string>& methods = m_source.frames.at(std::size_t(frame - 1)).methods;
        const std::string hint =
            judge.method >= 1 && judge.method <= int(methods.size()) ? expanded(methods[std::size_t(judge.method - 1)]) : "";
        EXPECT_TRUE(requirement.find(plain(name)) != std::string::npos || hint.find(plain(name)) != std::string::npos)
            << "the tip reads \"" << name << "\", which neither the requirement nor the hint line names";
        // A judged place round the item (the slide's text under an opened gallery) is where the pointer is.
        CRect itemRect;
        item->GetWindowRect(&itemRect);
        for (const CRect& place : question.JudgedPlaces())
            if (!holds(place, itemRect)) {
                EXPECT_FALSE(overlap(place, NameTip::instance().shownRect())) << "the tip covers a judged place";
            }
    }
}

// Which pictures the program names in a tip: its buttons, gallery cells and the entries under a gallery as the
// ribbon draws them, not a plain menu's entry, a tab, nor the cells of the grid that picks a table's size (its
// caption "3x4 表格" names the size; a tip 表格单元格 stood there).
TEST(ItemNamesTable, TheProgramNamesButtonsAndCellsButNotTheTableGrid)
{
    const struct {
        const char* picture;
        bool named;
    } cases[] = {
        {"menu_PPT07main\\btn_03_18_out.jpg", true},     // the themes' ▾
        {"menu_image\\btn_10_03_0201_out.jpg", true},    // a cell of 重新着色
        {"menu_PPT07main\\btn_01_24_04_out.jpg", true},  // the entry under the bullets, a context menu's too
        {"menu_PPT07main\\btn_01_21_02_out.jpg", false}, // 全部小写, an entry of a plain menu: it reads its words
        {"menu_PPT07main\\btn_02_01_00_out.jpg", false}, // the table grid's cell
        {"menu_PPT07main\\btn_03_out.jpg", false},       // a tab
    };
    for (const auto& c : cases)
        EXPECT_EQ(coursegen::namedByTip(c.picture), c.named) << c.picture;
}

INSTANTIATE_TEST_SUITE_P(Sourced, ItemNamesShown, ::testing::ValuesIn(sourced::questionsWithSources()),
                         sourced::questionName);

}  // namespace

namespace {

// The cells of a picture gallery the program names on hover and does not print (a dialog's SmartArt layouts
// and chart types, the background styles' drop-down) name themselves when the pointer rests on them: the
// judged cell, a hot spot of the frame, and a cell no judge watches alike; so do the ▲ and ▼ a tab's band
// draws over a gallery's lone ▾.
class GalleryCellNames : public roads::QuestionRoad {
protected:
    void SetUp() override
    {
        QuestionRoad::SetUp();
        m_route = testsupport::InputRoute::QtEvents;
        NameTip::instance().setNames(builtNames());
    }

    void TearDown() override
    {
        NameTip::instance().setNames(ItemNames());
        QuestionRoad::TearDown();
    }

    // The pointer brought to rest on a point of the frame until a tip would show.
    void restOn(CPoint point)
    {
        ASSERT_NE(g_pCurFrame, nullptr);
        g_pCurFrame->ClientToScreen(&point);
        m_ui.moveTo(point);
        m_ui.moveTo(point + CSize(1, 0));
        m_ui.advance(NameTip::kDelayMs);
    }

    void click(CPoint point)
    {
        ASSERT_NE(g_pCurFrame, nullptr);
        g_pCurFrame->ClientToScreen(&point);
        m_ui.click(point);
        m_ui.advance(NameTip::kDelayMs);
    }
};

TEST_F(GalleryCellNames, RestingOnACellShowsItsName)
{
    const struct {
        int question;
        int frame;
        CPoint point;  // in the frame
        const char* name;
    } cases[] = {
        {3180, 3, {354, 259}, "组织结构图"},          // the judged hot spot
        {3180, 3, {438, 185}, "标注的层次结构"},
        {3237, 3, {806, 202}, "带数据标记的折线图"},  // the judged hot spot
        {3237, 3, {574, 286}, "带数据标记的百分比堆积折线图"},
        {3280, 2, {885, 195}, "样式 10"},             // the judged right click's cell
        {3270, 1, {772, 69}, "上一行"},               // the themes' ▲ and ▼ the band's picture shows over its ▾
        {3270, 1, {772, 88}, "下一行"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.question) + " frame " + std::to_string(c.frame) + " " + c.name);
        CQuestion& question = reachedFresh(c.question, c.frame);
        ASSERT_EQ(question.m_nCurFrame, c.frame) << m_script;
        ASSERT_NE(g_pCurFrame, nullptr);
        restOn(c.point);
        EXPECT_EQ(NameTip::instance().shownText(), c.name);
    }
}

// The SmartArt tools' 布局 gallery shows the layouts of the selected graphic's own kind, in the band and in
// its drop-down, and names each so; the drop-down has no cells past the kind's layouts. A list keeps the
// gallery's shared list layouts.
TEST_F(GalleryCellNames, TheLayoutGalleryShowsTheSelectedGraphicsKind)
{
    const CPoint bandCell(286, 95), more(479, 113);
    const CPoint dropDownCell[] {{508, 157}, {508, 213}, {796, 213}};  // cells 1, 7 and 11 of its rows of six
    const struct {
        int question;
        int frame;
        const char* band;
        const char* dropDown[3];
    } cases[] = {
        {3193, 2, "基本流程", {"基本流程", "重复弯曲", ""}},
        {3189, 2, "组织结构图", {"组织结构图", "层次结构列表", ""}},
        {3190, 2, "垂直项目符号列表", {"垂直项目符号列表", "线型列表", "图片题注列表"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.question) + " frame " + std::to_string(c.frame));
        CQuestion& question = reachedFresh(c.question, c.frame);
        ASSERT_EQ(question.m_nCurFrame, c.frame) << m_script;
        restOn(bandCell);
        EXPECT_EQ(NameTip::instance().shownText(), c.band) << "the band's first cell";
        click(more);
        for (std::size_t k = 0; k < std::size(dropDownCell); ++k) {
            restOn(dropDownCell[k]);
            EXPECT_EQ(NameTip::instance().shownText(), c.dropDown[k]) << "the drop-down's cell " << k;
        }
    }
}

// The layout drop-down is as long as the selected graphic's kind has layouts: rows of six as many as they fill,
// every cell it shows naming a layout under the pointer, and 其他布局 in its foot right below the last row, where a
// click on it still opens the layouts dialog.
TEST_F(GalleryCellNames, TheLayoutDropDownIsSizedToTheKindsLayouts)
{
    const CPoint more(479, 113), firstCell(508, 157);
    constexpr int kColumns = 6, kColumnStep = 72, kRowStep = 56, kGridRows = 6;
    const struct {
        int question;
        int rows;
        bool footJudged;  // the question's judge waits for 其他布局
    } cases[] = {
        {3190, kGridRows, false},  // a list keeps the shared grid whole: the height the others are measured against
        {3193, 2, true},           // 10 process layouts
        {3189, 2, false},          // 7 hierarchy layouts
    };
    int wholeHeight = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.question));
        CQuestion& question = reachedFresh(c.question, 2);
        ASSERT_EQ(question.m_nCurFrame, 2) << m_script;
        click(more);
        CPoint first = firstCell;
        g_pCurFrame->ClientToScreen(&first);
        CWnd* cell = CWnd::WindowFromPoint(first);
        ASSERT_NE(cell, nullptr);
        CWnd* dropDown = cell->GetParent();
        ASSERT_NE(dropDown, nullptr);
        ASSERT_TRUE(dropDown->IsWindowVisible());
        CRect shown;
        dropDown->GetWindowRect(&shown);
        if (c.rows == kGridRows)
            wholeHeight = shown.Height();
        EXPECT_EQ(shown.Height(), wholeHeight - (kGridRows - c.rows) * kRowStep) << "the drop-down's height";
        for (int row = 0; row < c.rows; ++row)
            for (int column = 0; column < kColumns; ++column) {
                const CPoint point = firstCell + CSize(column * kColumnStep, row * kRowStep);
                CPoint onScreen = point;
                g_pCurFrame->ClientToScreen(&onScreen);
                if (CWnd::WindowFromPoint(onScreen) == dropDown)
                    continue;  // no cell there
                restOn(point);
                EXPECT_NE(NameTip::instance().shownText(), "") << "a cell that names nothing, row " << row << " column " << column;
            }
        if (!c.footJudged)
            continue;
        CPoint foot(shown.left + 90, shown.bottom - 10);
        g_pCurFrame->ScreenToClient(&foot);
        click(foot);
        EXPECT_EQ(question.m_nCurFrame, 3) << "其他布局 at the drop-down's foot";
    }
}

}  // namespace
