// The rows of the edge-case tables (EdgeCases.h), played through both input routes.
#include "EdgeCases.h"

#include "Frame.h"
#include "Globals.h"

#include <cstdio>
#include <sstream>

namespace edges {

namespace {

// Cuts a row's actions at each semicolon and trims the spaces round each piece, so "fill 353,336
// 8磅; click 620,401" gives two actions. A blank piece is dropped, and a text to fill in can hold
// no semicolon.
std::vector<std::string> actionsOf(const std::string& row)
{
    std::vector<std::string> actions;
    std::istringstream in(row);
    for (std::string action; std::getline(in, action, ';');) {
        const auto first = action.find_first_not_of(' ');
        if (first != std::string::npos)
            actions.push_back(action.substr(first, action.find_last_not_of(' ') - first + 1));
    }
    return actions;
}

}  // namespace

void EdgeCase::SetUp()
{
    QuestionRoad::SetUp();
    load(GetParam().question);
}

void EdgeCase::fill(CQuestion& question, const std::string& action)
{
    CPoint at;
    int used = 0;
    // %n adds nothing to the count returned, hence 2. The blank before it skips spaces, so used is
    // where the text starts: 13 in "fill 353,357 4 磅".
    ASSERT_EQ(std::sscanf(action.c_str(), "fill %d,%d %n", &at.x, &at.y, &used), 2) << "\"" << action << "\"";
    ASSERT_TRUE(g_pCurFrame);
    // WindowFromPoint takes screen coordinates, while the row gives the frame's.
    CPoint screen = at;
    g_pCurFrame->ClientToScreen(&screen);
    const CWnd* control = CWnd::WindowFromPoint(screen);
    ASSERT_TRUE(control && control != g_pCurFrame) << "no control at " << at.x << ',' << at.y;
    for (const std::string& step : kit::typingInto(*control, action.substr(std::size_t(used))))
        act(question, step);
}

void EdgeCase::playRow()
{
    const Row& row = GetParam();
    SCOPED_TRACE(std::to_string(row.question) + " frame " + std::to_string(row.frame) + ": " + row.edge);
    // The scout sets up all its frames to yield the manifest that reach() works from; the row
    // itself plays on a second, fresh question.
    CQuestion& scout = fresh();
    scout.SetupAllFrames();
    const kit::Manifest scouted = scout.manifest();
    m_script.clear();
    CQuestion& question = fresh();
    roads::Pairs expected = reach(question, scouted, row.frame);
    ASSERT_EQ(question.m_nCurFrame, row.frame) << "no road reaches the frame\n" << m_script;
    // A pause before the row, so that its first click makes no double click with the road's last one.
    act(question, "wait 600");
    for (const std::string& action : actionsOf(row.actions)) {
        if (action.starts_with("fill "))
            fill(question, action);
        else
            act(question, action);
        // A failed ASSERT in fill() returns from fill() alone, so the loop has to stop here.
        if (HasFatalFailure())
            return;
    }
    // Method 0 adds no pair: the road's own records must then be all there is.
    if (row.method)
        expected.emplace_back(row.frame, row.method);
    EXPECT_EQ(recorded(), expected) << m_script;
    if (!row.method) {
        EXPECT_EQ(question.m_nCurFrame, row.frame) << m_script;
    }
}

TEST_P(EdgeCase, RecordsAsItsQuestionSays)
{
    playRow();
}

TEST_P(EdgeCase, RecordsAsItsQuestionSaysThroughTheWindowSystem)
{
    m_route = roads::InputRoute::QtEvents;
    playRow();
}

}  // namespace edges
