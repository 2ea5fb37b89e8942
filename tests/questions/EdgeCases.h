#pragma once
// A question's own edge cases, pinned where they guard a real fault (an area's boundary, a literal refused,
// a spot that takes only a double click): one row per case, in one table per range of questions
// (test_edges_<first>_<last>.cpp). A row reaches its frame on the road derived from the class (the first
// methods of the steps before it), pauses as a learner reading the new frame does, plays its actions, and
// checks what they recorded; every row plays through the platform's synthetic input and through Qt's
// window-system entry.
//
//     {3371, 5, "click 209,162; click 25,180", 0, "x 25, the open left edge of the pane's category, is out"},
//
// actions: the question sources' grammar (tools/coursegen/source/QuestionSource.h: click, rclick, dblclick,
//     clicks, hover, drag, type, key, select, wait, "holding KEY"; a point "x,y" in frame client
//     coordinates, "spot I" or a component's button), separated by "; ", and "fill x,y TEXT": the text of
//     the control at that point replaced by TEXT, as a learner clears a box and types.
// method: what the actions record for `frame`, 0 when they record nothing and the frame stays shown.
// `scripts/describe N` prints the frame table the places and texts are read from.
#include "QuestionRoad.h"

#include <ostream>
#include <string>

namespace edges {

struct Row {
    int question;
    int frame;
    const char* actions;
    int method;
    const char* edge;  // the case in words, shown when the row fails
};

class EdgeCase : public roads::QuestionRoad, public ::testing::WithParamInterface<Row> {
protected:
    void SetUp() override;
    void playRow();

private:
    void fill(CQuestion& question, const std::string& action);
};

inline void PrintTo(const Row& row, std::ostream* out)
{
    *out << '{' << row.question << ", frame " << row.frame << ", \"" << row.actions << "\", method " << row.method << '}';
}

inline std::string rowName(const ::testing::TestParamInfo<Row>& info)
{
    return "Q" + std::to_string(info.param.question) + "_frame" + std::to_string(info.param.frame) + "_row" +
           std::to_string(info.index + 1);
}

}  // namespace edges
