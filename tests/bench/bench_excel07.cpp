// Costs of the spreadsheet head: constructing it with tab 2's panel built and shown, as the questions do
// (main bar, tab row, bar buttons, 28 items), and opening its largest drop-down, the 175-item gallery of
// tab 2, for the first time. Both must stay well inside one frame of 16 ms. The pictures are JPEGs as the
// course stores them.
#include "CMenu_Excel07Main.h"
#include "RibbonBench.h"
#include "support/TestHost.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using Question = bench::RibbonQuestion<CMenu_Excel07Main, g_pfnGetMenu_Excel07Main>;
CMenu_Excel07Main*& s_head = Question::s_ribbon;

void constructWithTab2(CBkDialog* frame)
{
    s_head = new CMenu_Excel07Main(frame, 0, 0, 0);
    frame->MoveAttached();
    s_head->BuildPanel_02();
    s_head->m_pPanels[35]->ShowWindow(SW_SHOW);
    s_head->SelectTab(2);
}

void BM_ConstructHeadWithTab2(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto question = std::make_unique<Question>();
        state.ResumeTiming();
        constructWithTab2(question->frame);
        state.PauseTiming();
        question.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ConstructHeadWithTab2)->Unit(benchmark::kMillisecond);

void BM_OpenTheLargestGalleryFirstTime(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto question = std::make_unique<Question>();
        constructWithTab2(question->frame);
        state.ResumeTiming();
        CMenu_Excel07Main::OnOpenPanel_02_05(nullptr);
        state.PauseTiming();
        question.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenTheLargestGalleryFirstTime)->Unit(benchmark::kMillisecond);

// The chart tools' copy of that gallery, opened from item 5 of their second tab: 175 items whose slots run
// on into the later panels' (goal: under 16 ms).
void BM_OpenTheLargestToolTabGalleryFirstTime(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto question = std::make_unique<Question>();
        s_head = new CMenu_Excel07Main(question->frame, 0, 0, 2);
        question->frame->MoveAttached();
        CMenu_Excel07Main::OnTab_Tubiao_11(nullptr);
        state.ResumeTiming();
        CMenu_Excel07Main::OnOpenPanel_02_05_ForTubiao_11_05(nullptr);
        state.PauseTiming();
        question.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenTheLargestToolTabGalleryFirstTime)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    testsupport::TestHost host(1280, 800);
    Question::pictureStore();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
