// Costs of the spreadsheet head: constructing it with tab 2's panel built and shown, as the questions do
// (main bar, tab row, bar buttons, 28 items), and opening its largest drop-down, the 175-item gallery of
// tab 2, for the first time. Both must stay well inside one frame of 16 ms. The pictures are JPEGs as the
// course stores them.
#include "CMenu_Excel07Main.h"
#include "RibbonBench.h"

namespace {

using Question = bench::RibbonQuestion<CMenu_Excel07Main, g_pfnGetMenu_Excel07Main>;
CMenu_Excel07Main*& s_head = Question::s_ribbon;

void constructWithTab2(Question& question)
{
    s_head = new CMenu_Excel07Main(question.frame, 0, 0, 0);
    question.frame->MoveAttached();
    s_head->BuildPanel_02();
    s_head->m_pPanels[35]->ShowWindow(SW_SHOW);
    s_head->SelectTab(2);
}

void BM_ConstructHeadWithTab2(benchmark::State& state)
{
    Question::timeEach(state, [](Question&) {}, constructWithTab2);
}
BENCHMARK(BM_ConstructHeadWithTab2)->Unit(benchmark::kMillisecond);

void BM_OpenTheLargestGalleryFirstTime(benchmark::State& state)
{
    Question::timeEach(state, constructWithTab2, [](Question&) { CMenu_Excel07Main::OnOpenPanel_02_05(nullptr); });
}
BENCHMARK(BM_OpenTheLargestGalleryFirstTime)->Unit(benchmark::kMillisecond);

// The chart tools' copy of that gallery, opened from item 5 of their second tab: 175 items whose slots run
// on into the later panels' (goal: under 16 ms).
void BM_OpenTheLargestToolTabGalleryFirstTime(benchmark::State& state)
{
    Question::timeEach(
        state,
        [](Question& question) {
            s_head = new CMenu_Excel07Main(question.frame, 0, 0, 2);
            question.frame->MoveAttached();
            CMenu_Excel07Main::OnTab_Tubiao_11(nullptr);
        },
        [](Question&) { CMenu_Excel07Main::OnOpenPanel_02_05_ForTubiao_11_05(nullptr); });
}
BENCHMARK(BM_OpenTheLargestToolTabGalleryFirstTime)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return Question::runBenchmarks(argc, argv);
}
