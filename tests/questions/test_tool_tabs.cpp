// A step that draws a shape leaves it selected and its tools' format tab in front, as the program brings it,
// played through the window system: where the next frame lays its own ribbon that ribbon marks the format
// tab and the learner reaches the Home tab's item by clicking the Home tab first; where the course build draws
// the ribbon its picture marks the format tab, not the Insert tab the shape was picked on.
#include "QuestionRoad.h"

#include "CMenu_PPT07Main.h"
#include "Frame.h"
#include "FrameInfo.h"
#include "PixelCount.h"
#include "QuestionSource.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

using testsupport::InputRoute;

// The ribbon the question's current frame lays, or null.
CMenu_PPT07Main* ribbonLaidOnFrame(const CQuestion& question)
{
    CMenu_PPT07Main* ribbon = g_pfnGetMenu_PPT07Main ? g_pfnGetMenu_PPT07Main() : nullptr;
    if (!ribbon || question.m_nCurFrame < 1 || question.m_nCurFrame > int(question.m_arFrames.size()))
        return nullptr;
    return ribbon->m_pParent == question.m_arFrames[std::size_t(question.m_nCurFrame - 1)]->m_pFrame ? ribbon : nullptr;
}

// How many pixels of a tab's face are the marked tab's pale face, not the tab row's blue.
int markedFace(const QImage& screen, const QRect& face)
{
    return countPixels(screen, face, [](const QColor& c) { return c.red() > 215 && c.blue() > 240; });
}

class ToolTabInFront : public roads::QuestionRoad {
protected:
    void SetUp() override
    {
        QuestionRoad::SetUp();
        m_route = InputRoute::QtEvents;
    }

    // Question `number` played through the window system on its first ways to `frame`.
    CQuestion& playedTo(int number, int frame) { return reachedFresh(number, frame); }
};

// 3158 draws a rectangle from the shapes gallery, then colours it from the Home tab's drawing group: the frame
// after the drawing lays the ribbon with the drawing tools' format tab marked, the Home tab's item behind it;
// a click on the Home tab brings the item, which the step then takes (the ribbon stood on the Insert tab the
// shape was picked on).
TEST_F(ToolTabInFront, TheFrameAfterADrawingLaysItsRibbonOnTheFormatTab)
{
    CQuestion& question = playedTo(3158, 3);
    ASSERT_EQ(question.m_nCurFrame, 3) << m_script;
    CMenu_PPT07Main* ribbon = ribbonLaidOnFrame(question);
    ASSERT_NE(ribbon, nullptr);
    EXPECT_EQ(ribbon->MarkedTab(), 10) << "the drawing tools' format tab";
    EXPECT_TRUE(ribbon->TabAndBodyAgree());
    const kit::Satisfier& judge = question.manifest().judges.at(3).at(0);
    EXPECT_FALSE(judge.window->IsWindowVisible()) << "the Home tab's item behind the format tab";
    CRect home;
    ribbon->m_pTabButtons[0]->GetWindowRect(&home);
    question.m_arFrames[2]->m_pFrame->ScreenToClient(&home);
    act(question, "click " + std::to_string(home.CenterPoint().x) + "," + std::to_string(home.CenterPoint().y));
    EXPECT_EQ(ribbon->MarkedTab(), 1) << "the Home tab clicked";
    std::string why;
    ASSERT_TRUE(settle(question, 3, 0, why)) << why << '\n' << m_script;
    EXPECT_EQ(question.m_nCurFrame, 4) << m_script;
}

// 3156 draws a connector from the Insert tab: the course build draws the frame after the drawing with the
// format tab marked; the Insert tab stands unmarked beside it.
TEST_F(ToolTabInFront, TheFrameAfterADrawingShowsTheFormatTabInItsPicture)
{
    CQuestion& question = playedTo(3156, 3);
    ASSERT_EQ(question.m_nCurFrame, 3) << m_script;
    const QImage drawn = question.GetImage(coursegen::backgroundName(3));
    const QImage picked = question.GetImage(coursegen::backgroundName(2));
    ASSERT_FALSE(drawn.isNull());
    ASSERT_FALSE(picked.isNull());
    // Strips of the tabs' faces under their names.
    const QRect insertFace(97, 48, 33, 3), formatFace(443, 48, 40, 3);
    EXPECT_GT(markedFace(picked, insertFace), 60) << "the Insert tab marked while the shape is picked";
    EXPECT_LT(markedFace(picked, formatFace), 10) << "no format tab before the shape is drawn";
    EXPECT_LT(markedFace(drawn, insertFace), 10) << "the Insert tab left behind once it is drawn";
    EXPECT_GT(markedFace(drawn, formatFace), 70) << "the format tab marked";
}

}  // namespace
