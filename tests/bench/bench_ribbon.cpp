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
    pictureStore();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
