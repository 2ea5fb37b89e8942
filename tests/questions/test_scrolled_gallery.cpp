// A drop-down gallery taller than the stage, as the learner meets it in a question: opened through the window
// system, it shows its judged cell at once, scrolls by the wheel, the cells scrolling brings up name themselves
// where the pointer rests, and the judged cell, wherever scrolling has moved it, takes the click that moves the
// question on. SmartArt's 更改颜色 lists eight sections, the last three past the stage's foot.
#include "QuestionRoad.h"

#include "BkDialog.h"
#include "ButtonST.h"
#include "ItemNames.h"
#include "NameTip.h"
#include "RibbonPictures.h"

namespace {

class ScrolledGallery : public roads::QuestionRoad {
protected:
    void SetUp() override
    {
        QuestionRoad::SetUp();
        m_route = testsupport::InputRoute::QtEvents;
        load(3194);
        runtime::NameTip::instance().setNames(
            runtime::ItemNames::load(std::string(PELORIN_BUILD_DIR) + "/" + runtime::ItemNames::kFile));
    }

    void TearDown() override
    {
        runtime::NameTip::instance().setNames(runtime::ItemNames());
        QuestionRoad::TearDown();
    }

    static const CButtonST* cellShowing(const CBkDialog& gallery, const char* picture)
    {
        for (const CWnd* child : gallery.m_arChildren)
            if (const auto* cell = dynamic_cast<const CButtonST*>(child);
                cell && QString::fromStdString(cell->PictureStem()).compare(QString::fromUtf8(picture), Qt::CaseInsensitive) == 0)
                return cell;
        return nullptr;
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

// Wheeled down to its foot, the sections past the first screen show and each of their cells names itself where
// the pointer rests; wheeled back, the judged cell takes the click.
TEST_F(ScrolledGallery, TheSectionsBelowTheFirstScreenNameTheirCellsOnRest)
{
    CQuestion& question = fresh();
    const auto* judged = dynamic_cast<const CButtonST*>(question.manifest().judges.at(1).at(0).window);
    ASSERT_NE(judged, nullptr);
    ASSERT_TRUE(openTo(question, 1, 0, judged)) << m_script;
    auto* gallery = dynamic_cast<CBkDialog*>(judged->GetParent());
    ASSERT_NE(gallery, nullptr);
    CRect frame;
    g_pCurFrame->GetWindowRect(&frame);
    const int foot = frame.top + ribbon::kStageHeight;

    const struct {
        const char* picture;
        const char* name;
    } cells[] = {
        {"Menu_Smart\\btn_10_14_0601", "彩色轮廓 - 强调文字颜色 4"},
        {"Menu_Smart\\btn_10_14_0703", "渐变范围 - 强调文字颜色 5"},
        {"Menu_Smart\\btn_10_14_0805", "透明渐变范围 - 强调文字颜色 6"},
    };
    const CButtonST* last = cellShowing(*gallery, cells[std::size(cells) - 1].picture);
    ASSERT_NE(last, nullptr);
    const CPoint overCells = screenRect(*gallery).CenterPoint();
    for (int notch = 0; notch < 40 && screenRect(*last).bottom > foot; ++notch)
        m_ui.wheel(overCells, -120);
    ASSERT_LE(screenRect(*last).bottom, foot) << "the wheel brings up the gallery's foot";

    for (const auto& c : cells) {
        SCOPED_TRACE(c.picture);
        const CButtonST* cell = cellShowing(*gallery, c.picture);
        ASSERT_NE(cell, nullptr);
        const CPoint middle = screenRect(*cell).CenterPoint();
        ASSERT_EQ(CWnd::WindowFromPoint(middle), cell);
        m_ui.moveTo(middle);
        m_ui.moveTo(middle + CSize(1, 0));
        m_ui.advance(runtime::NameTip::kDelayMs);
        EXPECT_EQ(runtime::NameTip::instance().shownText(), c.name);
    }

    for (int notch = 0; notch < 40 && screenRect(*judged).top < screenRect(*gallery).top; ++notch)
        m_ui.wheel(overCells, 120);
    ASSERT_EQ(CWnd::WindowFromPoint(screenRect(*judged).CenterPoint()), judged);
    m_ui.click(screenRect(*judged).CenterPoint());
    EXPECT_EQ(question.m_nCurFrame, 2) << "the judge moves on";
}

}  // namespace
