#include "JudgeActions.h"

#include "CQuestion.h"
#include "Derivation.h"
#include "Frame.h"
#include "Globals.h"
#include "QuestionSource.h"

namespace coursegen {

namespace {

// A menu may have to open before the judged item shows, and a submenu before that.
constexpr int kRoundsPerJudge = 5;

// Whether the point of the current frame lies on the target's window, or on the panel that window stands
// in: a travel through it crosses no other button that would open or close a menu on its way.
bool keepsWith(CPoint corner, CPoint target)
{
    if (!g_pCurFrame)
        return true;
    auto windowAt = [](CPoint p) {
        g_pCurFrame->ClientToScreen(&p);
        return CWnd::WindowFromPoint(p);
    };
    const CWnd* aim = windowAt(target);
    const CWnd* turn = windowAt(corner);
    if (!aim || !turn)
        return false;
    const CWnd* panel = aim->GetParent();
    return turn == aim || turn == panel || (panel && turn->GetParent() == panel);
}

}  // namespace

bool followJudge(const QuestionSource& source, CQuestion& question, int frame, std::size_t index, std::string& script,
                 const std::function<void(const std::string& lines)>& play, const std::function<bool()>& arrived,
                 std::string& why)
{
    for (int round = 0; round < kRoundsPerJudge; ++round) {
        const auto judges = question.manifest().judges.find(frame);
        if (judges == question.manifest().judges.end() || index >= judges->second.size()) {
            why = "the frame set up no such judge when shown";
            return false;
        }
        const std::vector<std::string> actions = kit::actionsToward(question, judges->second[index], why);
        if (actions.empty())
            return false;
        for (const std::string& action : actions) {
            const std::size_t before = script.size();
            if (!expandAction(source, frame, action, script, why, keepsWith))
                return false;
            play(script.substr(before));
            if (arrived())
                return true;
        }
    }
    why = "its actions left the frame as it was";
    return false;
}

}  // namespace coursegen
