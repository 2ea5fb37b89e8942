// A drop-down gallery taller than the stage, as the learner meets it in a question: opened through the window
// system, it shows its judged cell at once, scrolls by the wheel, and the judged cell, wherever scrolling has
// moved it, takes the click that moves the question on. SmartArt's 更改颜色 lists eight sections, the last
// three past the stage's foot.
#include "QuestionRoad.h"

#include "BkDialog.h"
#include "ButtonST.h"
#include "RibbonPictures.h"

namespace {

class ScrolledGallery : public roads::QuestionRoad {
protected:
    void SetUp() override
    {
        QuestionRoad::SetUp();
        m_route = testsupport::InputRoute::QtEvents;
        load(3194);
    }

    static CRect screenRect(const CWnd& window)
    {
        CRect rect;
        window.GetWindowRect(&rect);
        return rect;
    }
};

TEST_F(ScrolledGallery, TheJudgedColourShowsOnOpenAndTakesTheClickAfterScrolling)
{
    CQuestion& question = fresh();
    ASSERT_EQ(question.m_nCurFrame, 1);
    const auto* judged = dynamic_cast<const CButtonST*>(question.manifest().judges.at(1).at(0).window);
    ASSERT_NE(judged, nullptr);
    ASSERT_TRUE(openTo(question, 1, 0, judged)) << m_script;
    auto* gallery = dynamic_cast<CBkDialog*>(judged->GetParent());
    ASSERT_NE(gallery, nullptr);
    ASSERT_TRUE(gallery->Scrolls()) << "eight sections reach past the stage's foot";

    CRect frame;
    g_pCurFrame->GetWindowRect(&frame);
    const int foot = frame.top + ribbon::kStageHeight;
    EXPECT_LE(screenRect(*judged).bottom, foot) << "the judged cell shows on open";
    EXPECT_EQ(CWnd::WindowFromPoint(screenRect(*judged).CenterPoint()), judged);

    // A notch down over the cells moves them a row up; the judged cell is clicked where it then stands.
    const CRect before = screenRect(*judged);
    m_ui.wheel(screenRect(*gallery).CenterPoint(), -120);
    EXPECT_EQ(gallery->ScrollTop(), CBkDialog::kWheelStep);
    EXPECT_EQ(screenRect(*judged).top, before.top - CBkDialog::kWheelStep);
    m_ui.click(screenRect(*judged).CenterPoint());
    EXPECT_EQ(question.m_nCurFrame, 2) << "the judge moves on";
}

}  // namespace
