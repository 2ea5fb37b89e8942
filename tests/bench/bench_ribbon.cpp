// Costs of the presentation ribbon: constructing it with the first tab panel (main bar, tab row, title bar,
// the Home tab built and shown) and opening its largest drop-down, the 169-item gallery, for the first
// time. Both must stay well inside one frame of 16 ms. The pictures are JPEGs as the course stores them.
#include "BenchSupport.h"
#include "BkDialog.h"
#include "CMenu_PPT07Main.h"
#include "FrameMgr.h"
#include "Globals.h"
#include "KM.h"
#include "support/TestHost.h"

#include <QImage>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

CMenu_PPT07Main* s_ribbon = nullptr;

CKM& pictureStore()
{
    static CKM* store = [] {
        auto* made = new CKM;
        for (const ribbon::PictureSpec& picture : CMenu_PPT07Main::Pictures()) {
            QImage image(picture.size, QImage::Format_RGB32);
            image.fill(QColor(220, 228, 240));
            made->AddRawImage(picture.name, QByteArray::fromStdString(bench::jpegBytes(image)));
        }
        return made;
    }();
    return *store;
}

// A question with one frame; the ribbon goes with it.
struct Question {
    Question()
    {
        g_pCurTM = new CFrameMgr;
        g_pCurKM = &pictureStore();
        frame = new CBkDialog(&stage());
        frame->Create(CBkDialog::IDD_CHILD_PANEL, &stage());
        frame->ShowWindow(SW_SHOW);
        g_pfnGetMenu_PPT07Main = [] { return s_ribbon; };
    }
    ~Question()
    {
        g_pfnGetMenu_PPT07Main = nullptr;
        s_ribbon = nullptr;
        delete g_pCurTM;
        g_pCurTM = nullptr;
        pictureStore().FreeDecodedImages();
    }
    static CWnd& stage()
    {
        static CWnd* made = [] {
            auto* wnd = new CWnd;
            wnd->CreateEx(0, nullptr, "stage", WS_POPUP | WS_VISIBLE, CRect(0, 0, 1024, 768), nullptr, 0);
            return wnd;
        }();
        return *made;
    }
    CBkDialog* frame { nullptr };
};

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

// The picture tools' gallery of item 17: 169 items (goal: under 16 ms).
void BM_OpenTheLargestToolTabGalleryFirstTime(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto question = std::make_unique<Question>();
        s_ribbon = new CMenu_PPT07Main(question->frame, 0, 0, 1);
        s_ribbon->BuildPanel_Image_10();
        s_ribbon->m_pPanels[76]->ShowWindow(SW_SHOW);
        state.ResumeTiming();
        CMenu_PPT07Main::OnOpenPanel_02_05(nullptr);
        state.PauseTiming();
        question.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenTheLargestToolTabGalleryFirstTime)->Unit(benchmark::kMillisecond);

// The chart tools' gallery of item 5 on their second tab: 175 items (goal: under 16 ms).
void BM_OpenTheChartToolsGalleryFirstTime(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto question = std::make_unique<Question>();
        s_ribbon = new CMenu_PPT07Main(question->frame, 0, 0, 2);
        s_ribbon->BuildPanel_Tubiao_11();
        s_ribbon->m_pPanels[101]->ShowWindow(SW_SHOW);
        state.ResumeTiming();
        CMenu_PPT07Main::OnOpenPanel_Excel07Main_02_05_ForTubiao_11_05(nullptr);
        state.PauseTiming();
        question.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenTheChartToolsGalleryFirstTime)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    testsupport::TestHost host(1280, 800);
    pictureStore();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
