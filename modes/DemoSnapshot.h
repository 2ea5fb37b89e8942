#pragma once
// What a demonstration replay needs of its question, copied on the UI thread before the replay's thread
// starts: the user-interface thread may delete the question at any time (next question, redo, the end of
// an exam), and the replay must never read it after that.
#include "DemoStep.h"

#include <cstdint>
#include <vector>

class CFrameMgr;

class DemoSnapshot {
public:
    // UI thread. The question's demonstration steps, its script read first when its event list is empty
    // (an unknown command shows its message box here, on the UI thread). No question: no steps.
    static DemoSnapshot take(CFrameMgr* question);

    // UI thread. Whether the question taken is still the current one (g_pCurTM), and not another one made
    // where it was.
    bool isCurrent() const;

    std::vector<DemoStep> m_steps;
    int m_questionId { 0 };  // the question's number, for the origin correction

private:
    const CFrameMgr* m_question { nullptr };  // identity only, never dereferenced
    std::uint64_t m_serial { 0 };
};
