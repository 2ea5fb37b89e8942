// Costs of the presentation ribbon: constructing it with the first tab panel (main bar, tab row, title bar,
// the Home tab built and shown) and opening its largest drop-down, the 169-item gallery, for the first
// time. Both must stay well inside one frame of 16 ms. The pictures are JPEGs as the course stores them.
#include "CMenu_PPT07Main.h"
#include "RibbonBench.h"
#include "support/TestHost.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using Question = bench::RibbonQuestion<CMenu_PPT07Main, g_pfnGetMenu_PPT07Main>;
CMenu_PPT07Main*& s_ribbon = Question::s_ribbon;

void BM_ConstructRibbonWithHomeTab(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto question = std::make_unique<Question>();
        state.ResumeTiming();
        s_ribbon = new CMenu_PPT07Main(question->frame, 0, 0, 0);
        question->frame->MoveAttached();
        s_ribbon->BuildPanel_01();
        s_ribbon->m_pPanels[0]->ShowWindow(SW_SHOW);
        s_ribbon->SelectTab(1);
        state.PauseTiming();
        question.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ConstructRibbonWithHomeTab)->Unit(benchmark::kMillisecond);

void BM_OpenTheLargestGalleryFirstTime(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto question = std::make_unique<Question>();
        s_ribbon = new CMenu_PPT07Main(question->frame, 0, 0, 0);
        s_ribbon->BuildPanel_01();
        s_ribbon->m_pPanels[0]->ShowWindow(SW_SHOW);
        state.ResumeTiming();
        CMenu_PPT07Main::OnOpenPanel_01_39(nullptr);
        state.PauseTiming();
        question.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenTheLargestGalleryFirstTime)->Unit(benchmark::kMillisecond);

// A contextual tab's largest gallery opened for the first time (goal: under 16 ms): the ribbon in the
// tab's context with its tab panel built and shown, then the gallery's open callback alone is timed.
void openToolTabGalleryFirstTime(benchmark::State& state, int context, void (CMenu_PPT07Main::*buildTab)(),
                                 int tabPanelSlot, int (*openGallery)(CButtonST*))
{
    for (auto _ : state) {
        state.PauseTiming();
        auto question = std::make_unique<Question>();
        s_ribbon = new CMenu_PPT07Main(question->frame, 0, 0, context);
        (s_ribbon->*buildTab)();
        s_ribbon->m_pPanels[tabPanelSlot]->ShowWindow(SW_SHOW);
        state.ResumeTiming();
        openGallery(nullptr);
        state.PauseTiming();
        question.reset();
        state.ResumeTiming();
    }
}
// The picture tools' gallery of item 17: 169 items.
BENCHMARK_CAPTURE(openToolTabGalleryFirstTime, PictureTools, 1, &CMenu_PPT07Main::BuildPanel_Image_10, 76,
                  &CMenu_PPT07Main::OnOpenPanel_02_05)
    ->Unit(benchmark::kMillisecond);
// The chart tools' gallery of item 5 on their second tab: 175 items.
BENCHMARK_CAPTURE(openToolTabGalleryFirstTime, ChartTools, 2, &CMenu_PPT07Main::BuildPanel_Tubiao_11, 101,
                  &CMenu_PPT07Main::OnOpenPanel_Excel07Main_02_05_ForTubiao_11_05)
    ->Unit(benchmark::kMillisecond);
// The drawing tools' colour gallery of item 09: 175 items.
BENCHMARK_CAPTURE(openToolTabGalleryFirstTime, DrawingTools, 5, &CMenu_PPT07Main::BuildPanel_Art_10, 161,
                  &CMenu_PPT07Main::OnOpenPanel_Art_10_09)
    ->Unit(benchmark::kMillisecond);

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
