// What the demonstration types reaches the question as typing: the stage puts each longer text of the
// script into the focused edit, and every kind of edit reports it as a change, so the judges that watch a
// text run. Played here as the program plays it: the replay's thread posts the text, the stage's handler
// puts it in.
#include "EditEx.h"
#include "RichEditCtrlEx.h"
#include "StageHandlers.h"
#include "modes/ReplayToTheEnd.h"
#include "questions/QuestionFixture.h"
#include "support/HtmlEngineAtStart.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Reports = std::vector<std::string>;
Reports g_reported;  // the edit's text at each change it reported

// A plain edit that records its text at each EN_CHANGE reflected to it.
class ChangeRecordingEdit : public CEdit {
protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        if (message == WM_COMMAND && HIWORD(wParam) == EN_CHANGE)
            g_reported.push_back(GetWindowText());
        return CEdit::OnChildNotify(message, wParam, lParam, pResult);
    }
};

constexpr DWORD kSingleLine = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
constexpr DWORD kMultiLine = kSingleLine | ES_MULTILINE;

std::unique_ptr<CEdit> plainEdit() { return std::make_unique<ChangeRecordingEdit>(); }

// A kit edit that records its text at each change its hook is told of.
template <class HookedEdit>
std::unique_ptr<CEdit> hookedEdit()
{
    auto edit = std::make_unique<HookedEdit>();
    edit->m_pfnOnChange = [](HookedEdit* self) {
        g_reported.push_back(self->GetWindowText());
        return 0;
    };
    return edit;
}

struct EditKind {
    const char* name;
    std::function<std::unique_ptr<CEdit>()> make;
    DWORD style;
};

TEST(DemoTyping, EveryKindOfEditReportsEachTextTheStagePutsIn)
{
    testsupport::TestHost host(1024, 768);
    const EditKind kinds[] = {
        {"single-line edit", plainEdit, kSingleLine | ES_AUTOHSCROLL},
        {"multi-line edit", plainEdit, kMultiLine},
        {"kit edit, single-line", hookedEdit<CEditEx>, kSingleLine | ES_AUTOHSCROLL},
        {"kit edit, multi-line (narrow column)", hookedEdit<CEditEx>, kMultiLine},
        {"rich edit, multi-line", hookedEdit<CRichEditCtrlEx>, kMultiLine},
    };
    for (const EditKind& kind : kinds) {
        SCOPED_TRACE(kind.name);
        CWnd parent;
        parent.CreateEx(0, nullptr, "parent", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0);
        std::unique_ptr<CEdit> edit = kind.make();
        ASSERT_TRUE(edit->Create(kind.style, CRect(10, 10, 28, 200), &parent, 1));
        edit->SetFocus();
        host.pump();
        g_reported.clear();

        // The replay grows the text a character at a time; its last text also arrives again unchanged.
        for (const char* text : {"市", "市场", "市场营", "市场营销", "市场营销"})
            stage::InputText(WPARAM(text));

        EXPECT_EQ(g_reported, (Reports {"市", "市场", "市场营", "市场营销"}));
        EXPECT_EQ(edit->GetWindowText(), "市场营销");
        int start = -1, end = -1;
        edit->GetSel(start, end);
        EXPECT_EQ(start, 4);  // the caret after the last character, counted in characters
        EXPECT_EQ(end, 4);
        edit->DestroyWindow();
        parent.DestroyWindow();
    }
}

// The stage of the exercise player as far as the demonstration's messages go.
class DemonstrationStage : public CWnd {
protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (const std::optional<LRESULT> handled = stage::DemonstrationMessage(m_indicator, message, wParam, lParam))
            return *handled;
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    CTransCycleWnd* m_indicator { nullptr };
};

class DemoTypingQuestion : public QuestionTest {};

// The question types into a narrow multi-line edit, which its judge watches for the whole text.
TEST_F(DemoTypingQuestion, TheReplayedDemonstrationOfATypedMultiLineAnswerSolvesIt)
{
    constexpr int kNumber = 3068;
    ASSERT_TRUE(installBuiltArchive(kNumber));
    addRecord(kNumber);
    CFrameMgr& question = start(kNumber, true);
    DemonstrationStage stage;
    stage.CreateEx(0, nullptr, "demonstration stage", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0);
    replayToTheEnd(m_host, stage.GetSafeHwnd());
    EXPECT_EQ(question.m_nCurFrame, question.m_nFrameCount);
    stage.DestroyWindow();
}

}  // namespace
