// Every question that lays the presentation ribbon, played as a learner plays it through the window system:
// on every frame it reaches, and after each pick in a ribbon drop-down (a cell the step refuses, then the
// one it judges), the body under the ribbon is the marked tab's, so the next click at a tab's item finds
// that item. A refused pick once left another tab's body in front of the marked one.
#include "QuestionRoad.h"

#include "HintOutlines.h"
#include "RibbonContinuity.h"
#include "SceneDrawing.h"
#include "RibbonFrame.h"
#include "Scene.h"

#include "BkDialog.h"
#include "ButtonST.h"
#include "CMenu_PPT07Main.h"
#include "Frame.h"
#include "FrameInfo.h"

#include <algorithm>
#include <set>

namespace {

using testsupport::InputRoute;

// The ribbon the current frame lays, or null.
CMenu_PPT07Main* ribbonOnFrame(const CQuestion& question)
{
    CMenu_PPT07Main* ribbon = g_pfnGetMenu_PPT07Main ? g_pfnGetMenu_PPT07Main() : nullptr;
    if (!ribbon || question.m_nCurFrame < 1 || question.m_nCurFrame > int(question.m_arFrames.size()))
        return nullptr;
    return ribbon->m_pParent == question.m_arFrames[std::size_t(question.m_nCurFrame - 1)]->m_pFrame ? ribbon : nullptr;
}

// The frames whose windows hold a ribbon of the question.
std::set<const CWnd*> framesWithRibbons(const CQuestion& question)
{
    std::set<const CWnd*> frames;
    for (const CObject* owned : question.m_arOwnedObjects)
        if (const auto* ribbon = dynamic_cast<const CMenu_PPT07Main*>(owned))
            frames.insert(ribbon->m_pParent);
    return frames;
}

// Whether the window is an item of one of the ribbon's drop-downs or sub-menus.
bool inDropDown(const CMenu_PPT07Main& ribbon, const CWnd* window)
{
    const CWnd* parent = window ? window->GetParent() : nullptr;
    for (int level : {2, 3})
        for (short slot : CMenu_PPT07Main::Tables().hideList(level))
            if (parent && ribbon.m_pPanels[slot] == parent)
                return true;
    return false;
}

// A shown item of the judged item's panel that no judge of the frame takes and that opens nothing: a pick
// the step refuses.
const CButtonST* refusedNeighbour(const CQuestion& question, int frame, const CWnd* judged)
{
    std::set<const CWnd*> taken;
    for (const kit::Satisfier& judge : question.manifest().judges.at(frame))
        taken.insert(judge.window);
    const auto* panel = dynamic_cast<const CBkDialog*>(judged->GetParent());
    if (!panel)
        return nullptr;
    for (const CWnd* child : panel->m_arChildren) {
        const auto* button = dynamic_cast<const CButtonST*>(child);
        if (button && !taken.contains(button) && button->IsWindowVisible() &&
            button->m_pfnOnClick == &CMenu_PPT07Main::OnChoiceClick && !button->m_pfnOnHover)
            return button;
    }
    return nullptr;
}

// Whether the scene is in a view that brings a ribbon of its own (a master's), which stands beside no tool
// tabs.
bool inViewWithOwnRibbon(const coursegen::Scene& scene)
{
    for (const coursegen::SceneStatement& s : scene.slide)
        if (s.kind == "view" && !s.words.empty())
            return s.words.front() == "master" || s.words.front() == "handout" || s.words.front() == "page";
    return false;
}

// A caret or selected words the slide shows in its normal view, as opposed to the notes pane's or a task
// pane's: they stand in a box whose text is being edited, which brings its tools.
bool textMarkOnSlide(const coursegen::Scene& scene)
{
    for (const coursegen::SceneStatement& s : scene.slide)
        if (s.kind == "view" && !s.words.empty() && s.words.front() != "normal")
            return false;
    const QRect canvas = coursegen::slideCanvasBeside(scene);
    for (const coursegen::SceneStatement& mark : scene.slide) {
        if (mark.kind != "caret" && mark.kind != "highlight")
            continue;
        const QPoint at = mark.kind == "caret" ? QPoint(mark.point->x, mark.point->y) : coursegen::qrectOf(*mark.rect).center();
        const bool aside = std::any_of(scene.slide.begin(), scene.slide.end(), [&](const coursegen::SceneStatement& s) {
            return (s.kind == "notes" || s.kind == "pane" || s.kind == "worksheet") && s.rect && coursegen::qrectOf(*s.rect).contains(at);
        });
        if (canvas.contains(at) && !aside)
            return true;
    }
    return false;
}

class RibbonTabsAgree : public roads::QuestionRoad, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        QuestionRoad::SetUp();
        load(GetParam());
        m_route = InputRoute::QtEvents;
    }

    void expectAgreement(const CQuestion& question, const std::string& when)
    {
        if (const CMenu_PPT07Main* ribbon = ribbonOnFrame(question)) {
            EXPECT_TRUE(ribbon->TabAndBodyAgree())
                << "frame " << question.m_nCurFrame << ", " << when << ": the body shown is not the marked tab's (tab "
                << ribbon->MarkedTab() << ")\n"
                << m_script;
        }
    }

    void click(CQuestion& question, const CWnd& window)
    {
        CRect rect;
        window.GetWindowRect(&rect);
        question.m_arFrames[std::size_t(question.m_nCurFrame - 1)]->m_pFrame->ScreenToClient(&rect);
        act(question, "click " + std::to_string(rect.CenterPoint().x) + ',' + std::to_string(rect.CenterPoint().y));
    }
};

TEST_P(RibbonTabsAgree, OnEveryFrameAndAfterEveryPickInARibbonDropDown)
{
    CQuestion& scout = fresh();
    scout.SetupAllFrames();
    const kit::Manifest scouted = scout.manifest();
    const int frameCount = scout.m_nFrameCount;
    const std::set<const CWnd*> ribbonFrames = framesWithRibbons(scout);
    std::set<int> laid;
    for (int frame = 1; frame <= frameCount; ++frame)
        if (ribbonFrames.contains(scout.m_arFrames[std::size_t(frame - 1)]->m_pFrame))
            laid.insert(frame);
    if (laid.empty())
        GTEST_SKIP() << "no frame lays the ribbon";
    for (const int frame : laid) {
        if (frame != 1 && kit::pathTo(scouted, frame, frameCount).empty())
            continue;
        SCOPED_TRACE("frame " + std::to_string(frame));
        m_script.clear();
        CQuestion& question = fresh();
        reach(question, scouted, frame);
        if (question.m_nCurFrame != frame)
            continue;
        expectAgreement(question, "as it appears");
        const auto judges = scouted.judges.find(frame);
        if (judges == scouted.judges.end())
            continue;
        for (std::size_t index = 0; index < judges->second.size(); ++index) {
            m_script.clear();
            CQuestion& picking = fresh();
            const roads::Pairs before = reach(picking, scouted, frame);
            const CMenu_PPT07Main* ribbon = ribbonOnFrame(picking);
            const kit::Satisfier& judge = picking.manifest().judges.at(frame).at(index);
            if (picking.m_nCurFrame != frame || !ribbon || !inDropDown(*ribbon, judge.window))
                continue;
            SCOPED_TRACE("judge " + std::to_string(index + 1));
            ASSERT_TRUE(openTo(picking, frame, index, judge.window)) << m_script;
            expectAgreement(picking, "with the drop-down open");
            if (const CButtonST* refused = refusedNeighbour(picking, frame, judge.window)) {
                click(picking, *refused);
                EXPECT_EQ(picking.m_nCurFrame, frame) << m_script;
                EXPECT_EQ(recorded(), before) << m_script;
                expectAgreement(picking, "after a refused pick");
            }
            std::string why;
            ASSERT_TRUE(settle(picking, frame, index, why)) << why << '\n' << m_script;
            EXPECT_EQ(picking.m_nCurFrame, kit::landingOf(judge, frame, frameCount)) << m_script;
            expectAgreement(picking, "after the judged pick");
        }
    }
}

// A ribbon stands beside the tool tabs of the object its slide has selected, and of no other, on every frame
// of the question, its finish frame included: the class's own ribbon on a frame that lays one, the one the
// course build draws on the others. A tool tab over an empty slide, or a selected picture without its
// tools, tells the learner something that is not so, and a tool tab the next steps open would come from
// nowhere. Words selected or the caret in a box select that box for its tools as a click on its border
// does: the drawing tools stood beside the ribbon for one question and not for another doing the same.
TEST_P(RibbonTabsAgree, TheToolTabsShownAreTheSelectedObjects)
{
    CQuestion& scout = fresh();
    scout.SetupAllFrames();
    coursegen::Scene scene;
    std::vector<coursegen::ToolsFrame> tools;
    std::vector<bool> drawn;  // the course build draws the frame's ribbon
    for (std::size_t frame = 1; frame <= m_source.frames.size(); ++frame) {
        const coursegen::SourceFrame& source = m_source.frames[frame - 1];
        coursegen::applyStatements(scene, source.scene, source.keepWindow);
        coursegen::ToolsFrame& shown = tools.emplace_back();
        shown.selected = coursegen::toolsContextOf(scene);
        if (textMarkOnSlide(scene)) {
            EXPECT_NE(shown.selected, 0) << "frame " << frame << ": a caret or selected words, but no box edited brings its tools";
        }
        const CWnd* window = frame <= std::size_t(scout.m_nFrameCount) ? scout.m_arFrames[frame - 1]->m_pFrame : nullptr;
        for (const CObject* owned : scout.m_arOwnedObjects)
            if (const auto* ribbon = dynamic_cast<const CMenu_PPT07Main*>(owned); ribbon && window && ribbon->m_pParent == window)
                shown.laid = ribbon->m_nContext;
        const bool programWindow = !source.sheet && !source.desktop && source.screen != "desktop" && source.screen != "show";
        drawn.push_back(programWindow && !shown.laid && !inViewWithOwnRibbon(scene));
        if (shown.laid && !coursegen::isViewContext(*shown.laid) && !source.sheet) {
            EXPECT_EQ(*shown.laid, shown.selected)
                << "frame " << frame << ": the class's ribbon's context against the tools of the object selected";
        }
        // The slide master's view carries the drawing tools' tab exactly while a placeholder of the master is
        // selected, the notes master's while an object of its page is.
        if (shown.laid && (*shown.laid == kit::kSlideMasterView || *shown.laid == kit::kSlideMasterDrawingContext)) {
            EXPECT_EQ(*shown.laid == kit::kSlideMasterDrawingContext, shown.selected == coursegen::kDrawingTools)
                << "frame " << frame << ": the slide master's ribbon's tool tab against the object selected";
        }
        if (shown.laid && (*shown.laid == kit::kNotesMasterView || *shown.laid == kit::kNotesMasterDrawingContext)) {
            EXPECT_EQ(*shown.laid == kit::kNotesMasterDrawingContext, shown.selected == coursegen::kDrawingTools)
                << "frame " << frame << ": the notes master's ribbon's tool tab against the object selected";
        }
    }
    const std::vector<int> drawnTools = coursegen::toolTabsShown(tools);
    for (std::size_t k = 0; k < tools.size(); ++k) {
        if (drawn[k]) {
            EXPECT_EQ(drawnTools[k], tools[k].selected)
                << "frame " << k + 1 << (k + 1 == tools.size() ? " (the finish frame)" : "")
                << ": the drawn ribbon's tool tabs against the tools of the object selected";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sourced, RibbonTabsAgree, ::testing::ValuesIn(sourced::questionsWithSources()),
                         sourced::questionName);

}  // namespace
