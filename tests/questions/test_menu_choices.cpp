// Menus, galleries and ribbon buttons mark the choice the slide holds now, as the program does: the course
// build reads it off the frame's slide, and every menu or gallery the class lays marks that entry or cell,
// played through the window system. And a gallery's choices show their pictures, not their words.
#include "QuestionRoad.h"
#include "SceneLines.h"

#include "ButtonST.h"
#include "CurrentChoices.h"
#include "DBImage.h"
#include "HeldFaces.h"
#include "PixelCount.h"
#include "QuestionSource.h"

#include <QImage>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

using testsupport::InputRoute;

bool holds(const std::vector<std::string>& chosen, const std::string& stem)
{
    return std::find(chosen.begin(), chosen.end(), stem) != chosen.end();
}

TEST(CurrentChoices, TheSlideTellsWhichEntryOrCellIsCurrent)
{
    struct Case {
        std::vector<std::string> lines;
        std::vector<std::string> chosen;
        std::vector<std::string> notChosen;
    } const cases[] = {
        // A text box keeps its words at the top, a title centres them, unless the slide says otherwise.
        {{"textbox#a 10,10,200,100 一行 selected"},
         {"menu_ppt07main\\btn_01_30_01", "menu_ppt07main\\btn_01_24_0101", "menu_ppt07main\\btn_01_25_0101",
          "menu_ppt07main\\btn_01_40_08_09"},
         {"menu_ppt07main\\btn_01_30_02", "menu_ppt07main\\btn_01_40_08_10"}},
        {{"title 标题", "selected title"}, {"menu_ppt07main\\btn_01_30_02"}, {"menu_ppt07main\\btn_01_30_01"}},
        {{"textbox#a 10,10,200,100 一行 valign=bottom editing"}, {"menu_ppt07main\\btn_01_30_03"}, {}},
        // The bullets and the numbering of the first paragraph.
        {{"textbox#a 10,10,200,100 ➢ 甲|➢ 乙 selected"}, {"menu_ppt07main\\btn_01_24_0301", "menu_ppt07main\\btn_01_25_0101"},
         {"menu_ppt07main\\btn_01_24_0101"}},
        {{"textbox#a 10,10,200,100 1) 甲|2) 乙 selected"}, {"menu_ppt07main\\btn_01_25_0103", "menu_ppt07main\\btn_01_24_0101"},
         {"menu_ppt07main\\btn_01_25_0101"}},
        // Two objects selected together align to one another.
        {{"shape#a 10,10,50,50 type=rect selected", "shape#b 60,10,90,50 type=rect selected"},
         {"menu_ppt07main\\btn_01_40_08_10", "menu_art\\btn_01_40_08_10"},
         {"menu_ppt07main\\btn_01_40_08_09"}},
        // A SmartArt graphic laid out from right to left holds its button down.
        {{"smartart 10,10,300,200 type=process reverse 甲|乙", "selected smartart"}, {"menu_smart\\btn_10_03"},
         {"menu_ppt07main\\btn_01_30_01"}},
        {{"smartart 10,10,300,200 type=process 甲|乙", "selected smartart"}, {}, {"menu_smart\\btn_10_03"}},
        // Nothing selected holds no choice.
        {{"textbox#a 10,10,200,100 1. 甲"}, {}, {"menu_ppt07main\\btn_01_25_0102", "menu_ppt07main\\btn_01_30_01"}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> chosen = coursegen::currentChoices(sceneOf(c.lines));
        for (const std::string& stem : c.chosen)
            EXPECT_TRUE(holds(chosen, stem)) << c.lines.front() << ": " << stem;
        for (const std::string& stem : c.notChosen)
            EXPECT_FALSE(holds(chosen, stem)) << c.lines.front() << ": " << stem;
    }
}

// How many pixels of the item's place on the screen are the current choice's frame.
int markPixels(const QImage& screen, const CRect& place)
{
    const QColor edge(GetRValue(heldfaces::kChosenEdge), GetGValue(heldfaces::kChosenEdge), GetBValue(heldfaces::kChosenEdge));
    return countPixels(screen, QRect(place.left, place.top, place.Width(), place.Height()), [&edge](const QColor& c) {
        return std::abs(c.red() - edge.red()) <= 3 && std::abs(c.green() - edge.green()) <= 3 &&
               std::abs(c.blue() - edge.blue()) <= 3;
    });
}

class CurrentChoiceMarked : public roads::QuestionRoad {
protected:
    void SetUp() override
    {
        QuestionRoad::SetUp();
        m_route = InputRoute::QtEvents;
    }

    // Question `number` played through the window system to `frame`, and the way to its first judge's item
    // opened (its drop-down, its sub-menu).
    CQuestion& openedOn(int number, int frame)
    {
        CQuestion& question = reachedFresh(number, frame);
        EXPECT_EQ(question.m_nCurFrame, frame) << m_script;
        const kit::Satisfier& judge = question.manifest().judges.at(frame).at(0);
        EXPECT_TRUE(openTo(question, frame, 0, judge.window)) << m_script;
        return question;
    }

    // The shown item of that picture stem ("menu_PPT07main\\btn_01_30_01"), its place on the screen.
    CRect shownItem(const std::string& stem)
    {
        const std::string lower = CDBImage::LowerName(stem);
        CButtonST* item = m_ui.find<CButtonST>([&lower](CButtonST& b) {
            return CDBImage::LowerName(b.PictureStem()) == lower && b.IsWindowVisible();
        });
        CRect place;
        if (item)
            item->GetWindowRect(&place);
        return place;
    }

    void expectMarked(const std::string& stem, bool marked)
    {
        const CRect place = shownItem(stem);
        ASSERT_FALSE(place.IsRectEmpty()) << stem << " not shown\n" << m_script;
        const int pixels = markPixels(m_ui.grabScreen(), place);
        if (marked)
            EXPECT_GT(pixels, 20) << stem << " shows no mark of the current choice";
        else
            EXPECT_EQ(pixels, 0) << stem << " marked, though it is not the current choice";
    }
};

// 对齐文本 on a text box whose words stand at its top: 顶端对齐 is marked, the entry to pick is not.
TEST_F(CurrentChoiceMarked, TheTextAlignmentMenuMarksTheAlignmentTheBoxHolds)
{
    openedOn(3107, 1);
    expectMarked("menu_PPT07main\\btn_01_30_01", true);
    expectMarked("menu_PPT07main\\btn_01_30_02", false);
}

// 对齐 with one shape selected: 对齐幻灯片 carries the tick, 对齐所选对象 none.
TEST_F(CurrentChoiceMarked, TheAlignMenuTicksAlignToSlideForOneObject)
{
    openedOn(3178, 1);
    expectMarked("menu_PPT07main\\btn_01_40_08_09", true);
    expectMarked("menu_PPT07main\\btn_01_40_08_10", false);
}

// The bullets gallery on a title without bullets marks 无; the arrow bullets to pick stand plain.
TEST_F(CurrentChoiceMarked, TheBulletsGalleryMarksTheTextsBullets)
{
    openedOn(3095, 2);
    expectMarked("menu_PPT07main\\btn_01_24_0101", true);
    expectMarked("menu_PPT07main\\btn_01_24_0301", false);
}

// The numbering gallery over numbered lines marks 1. 2. 3.
TEST_F(CurrentChoiceMarked, TheNumberingGalleryMarksTheTextsNumbering)
{
    openedOn(3102, 1);
    expectMarked("menu_PPT07main\\btn_01_25_0102", true);
    expectMarked("menu_PPT07main\\btn_01_25_0101", false);
}

// Once the graphic is laid from right to left, 从右向左 stands held on the frame after.
TEST_F(CurrentChoiceMarked, RightToLeftStandsHeldOnceTheGraphicIsReversed)
{
    CQuestion& question = openedOn(3196, 1);
    expectMarked("menu_Smart\\btn_10_03", false);
    std::string why;
    ASSERT_TRUE(settle(question, 1, 0, why)) << why << '\n' << m_script;
    ASSERT_EQ(question.m_nCurFrame, 2) << m_script;
    expectMarked("menu_Smart\\btn_10_03", true);
}

// The numbering page of the bullets-and-numbering dialog: each numbering's cell shows three numbered lines,
// as the program samples it, where one line of its marks read as words.
TEST_F(CurrentChoiceMarked, TheDialogsNumberingCellsShowThreeNumberedLines)
{
    CFrameMgr& question = startBuilt(3103, 4);
    const QImage page = question.GetImage(coursegen::backgroundName(4));
    ASSERT_FALSE(page.isNull());
    // The cell of "1) 2) 3)", third of the first row of the gallery at 246,180 (cells 113 by 84).
    const QRect cell(246 + 2 + 2 * 113 + 4, 180 + 2 + 4, 113 - 12, 84 - 12);
    std::vector<int> barRows;
    for (int y = cell.top(); y <= cell.bottom(); ++y) {
        const int grey = countPixels(page, QRect(cell.left(), y, cell.width(), 1), [](const QColor& c) {
            return std::abs(c.red() - 0xB0) <= 14 && std::abs(c.green() - 0xB0) <= 14 && std::abs(c.blue() - 0xB0) <= 14;
        });
        if (grey > cell.width() / 3 && (barRows.empty() || y > barRows.back() + 3))
            barRows.push_back(y);
    }
    EXPECT_EQ(barRows.size(), 3u) << "the numbering's three lines";
}

}  // namespace
