// Costs of the presentation ribbon: constructing it with the first tab panel (main bar, tab row, title bar,
// the Home tab built and shown) and opening its largest drop-down, the 169-item gallery, for the first
// time. Both must stay well inside one frame of 16 ms. The pictures are JPEGs as the course stores them.
#include "CMenu_PPT07Main.h"
#include "RibbonBench.h"

namespace {

using Question = bench::RibbonQuestion<CMenu_PPT07Main, g_pfnGetMenu_PPT07Main>;
CMenu_PPT07Main*& s_ribbon = Question::s_ribbon;

void BM_ConstructRibbonWithHomeTab(benchmark::State& state)
{
    Question::timeEach(state, [](Question&) {}, [](Question& question) {
        s_ribbon = new CMenu_PPT07Main(question.frame, 0, 0, 0);
        question.frame->MoveAttached();
        s_ribbon->BuildPanel_01();
        s_ribbon->m_pPanels[0]->ShowWindow(SW_SHOW);
        s_ribbon->SelectTab(1);
    });
}
BENCHMARK(BM_ConstructRibbonWithHomeTab)->Unit(benchmark::kMillisecond);

// A tab's largest gallery opened for the first time (goal: under 16 ms): the ribbon in the tab's context
// with its tab panel built and shown, then the gallery's open callback alone is timed.
void openToolTabGalleryFirstTime(benchmark::State& state, int context, void (CMenu_PPT07Main::*buildTab)(),
                          int tabPanelSlot, int (*openGallery)(CButtonST*))
{
    Question::timeEach(
        state,
        [&](Question& question) {
            s_ribbon = new CMenu_PPT07Main(question.frame, 0, 0, context);
            (s_ribbon->*buildTab)();
            s_ribbon->m_pPanels[tabPanelSlot]->ShowWindow(SW_SHOW);
        },
        [&](Question&) { openGallery(nullptr); });
}

void BM_OpenTheLargestGalleryFirstTime(benchmark::State& state)
{
    openToolTabGalleryFirstTime(state, 0, &CMenu_PPT07Main::BuildPanel_01, 0, &CMenu_PPT07Main::OnOpenPanel_01_39);
}
BENCHMARK(BM_OpenTheLargestGalleryFirstTime)->Unit(benchmark::kMillisecond);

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
    return Question::runBenchmarks(argc, argv);
}
